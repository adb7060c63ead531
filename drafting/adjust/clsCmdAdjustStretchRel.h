#pragma once
// Relative stretch: what a window catches is stretched by the vector from a base point to a
// target point; ends, vertices and definition points inside the window move, the rest stays.
#include "clsCmdAdjustEdit.h"

#include <QStringList>

class clsCmdAdjustStretchRel : public clsCmdAdjustEdit {
public:
    clsCmdAdjustStretchRel();
    bool SelectStretchWindow(double x1, double x2, double y1, double y2);
    bool StretchWindowContents();
    bool RepairStretchedEnds();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    struct Moved {
        double ox, oy, nx, ny;
        QString group;
        int oldElm, newElm;
        bool first;
    };
    double c1x_ = 0, c1y_ = 0, c2x_ = 0, c2y_ = 0;
    double bx_ = 0, by_ = 0, tx_ = 0, ty_ = 0;
    std::vector<Moved> moved_;
};
