#pragma once
// Command 201: a line at a typed angle to a picked base line, from a start point to a click or
// a typed length.
#include "clsCmdDraw.h"

class clsCmdDrawLineAngle : public clsCmdDraw {
public:
    clsCmdDrawLineAngle();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    void pickBase(bool answer, double x, double y);
    double referenceEnd(int elmNo, double x, double y);
    int base_ = 0;
    int marker_ = 0;
    double rx_ = 0, ry_ = 0, ex_ = 0, ey_ = 0;
    double alpha_ = 0, delta_ = 0;
    double p1x_ = 0, p1y_ = 0;
    bool band_ = false;
};
