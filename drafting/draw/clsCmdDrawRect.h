#pragma once
// Command 211: a rectangle by two opposite corners, along the reference angle of the angle
// settings when that is neither 0 nor 180 degrees (then by start, direction and corner).
#include "clsCmdDraw.h"

class clsCmdDrawRect : public clsCmdDraw {
public:
    clsCmdDrawRect();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override { angled_ = false; }

private:
    bool addRectangle(double qx, double qy, bool angled);
    static double referenceAngle();
    bool angled_ = false;
    double rho_ = 0;
    double p0x_ = 0, p0y_ = 0, p2x_ = 0, p2y_ = 0;
};
