#pragma once
// The tracking snap: from a base point the user walks along the two axes of the reference angle
// and the confirm button hands down the last point reached.
#include "core/clsCommand.h"

#include <vector>

class clsCmdSnapTrack : public clsCommand {
public:
    clsCmdSnapTrack();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

private:
    struct TrackPoint {
        double x, y, dir;
    };
    void EndCommand();
    void lock(double cx, double cy);
    void unlock();
    std::vector<TrackPoint> points_;
    bool unlocked_ = true;
    double radius_ = 0;
    double lastX_ = 0, lastY_ = 0;
    double reference_ = 0;
    bool savedAngleMode_ = false;
    double savedInfo_[4] = {0, 0, 0, 0};
};
