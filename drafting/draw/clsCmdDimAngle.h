#pragma once
// Command 252: the angle between two picked lines (a polyline by its segment nearest the pick),
// on the side the user clicks, with the arc through a clicked point.
#include "clsCmdDimBase.h"

class clsCmdDimAngle : public clsCmdDimBase {
public:
    clsCmdDimAngle();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override;

private:
    void pickLine(bool answer, double x, double y);
    bool vertex(double& vx, double& vy) const;
    bool ResolveAngleSide();
    bool CreateAngleDimension(double x, double y);

    int l1_ = 0, l2_ = 0, temp1_ = 0, temp2_ = 0;
    double pickX_[3] = {}, pickY_[3] = {};
    double lastX_ = 0, lastY_ = 0;
    double defX_[3] = {}, defY_[3] = {};
};
