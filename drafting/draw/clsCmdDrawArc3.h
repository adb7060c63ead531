#pragma once
// Command 231: an arc through a start point, a point on the arc and an end point.
#include "clsCmdDraw.h"

class clsCmdDrawArc3 : public clsCmdDraw {
public:
    clsCmdDrawArc3();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;

private:
    double x_[2] = {0, 0}, y_[2] = {0, 0};
};
