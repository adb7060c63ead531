#pragma once
// Command 222: an ellipse by its centre, a point on one axis and a point or typed length for
// the other.
#include "clsCmdDraw.h"

class clsCmdDrawEllips : public clsCmdDraw {
public:
    clsCmdDrawEllips();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;

private:
    bool addEllipse(double bx, double by);
    double x_[2] = {0, 0}, y_[2] = {0, 0};
};
