#pragma once
// Command 215: a rectangle by a base point, a second point giving the first side and a third
// point or typed length for the other side, held at right angles.
#include "clsCmdDraw.h"

class clsCmdDrawRectAngle : public clsCmdDraw {
public:
    clsCmdDrawRectAngle();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override;

private:
    bool addRectangle(double qx, double qy);
    double x_[2] = {0, 0}, y_[2] = {0, 0};
    double alpha_ = 0;
    int guideLine_ = 0;
    bool band_ = false;
};
