#pragma once
// Command 230: an arc by centre, radius, start and end angle, each clicked or, from the radius
// on, typed.
#include "clsCmdDraw.h"

class clsCmdDrawArc : public clsCmdDraw {
public:
    clsCmdDrawArc();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override;

private:
    void takeRadius(double rx, double ry, double r);
    void takeStart(double angle);
    bool endAngleFits(double angle) const;
    bool addByBand();
    double cx_ = 0, cy_ = 0, sx_ = 0, sy_ = 0, rx_ = 0, ry_ = 0;
    double r_ = 0, as_ = 0, ae_ = 0;
};
