#pragma once
// What the rotate move and rotate copy share after the selection: the centre (shown by a
// marker), the source point or a typed angle, then targets or typed angles, each turning the
// last placement about the centre once more.
#include "clsCmdEditPlace.h"

class clsCmdEditRotate : public clsCmdEditPlace {
public:
    struct RotateTexts {
        Texts Place;
        QString Source;
    };
    clsCmdEditRotate(bool move, RotateTexts texts);
    bool Execute(FrmDraw* Form) override;

protected:
    bool Moves() const override { return move_; }
    bool StepEvent(short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                   double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    bool rotateToPoint(double x, double y);
    bool rotateByAngle(double angle);
    bool placeTurned(const std::vector<int>& figures, double angle, double refX, double refY);
    void rotateGhost(double scale);
    void deleteMarker();

    bool move_;
    QString source_;
    double centreX_ = 0, centreY_ = 0;
    int marker_ = 0;
    bool placed_ = false;  // a placement was made since the scale was last taken from the strip
};
