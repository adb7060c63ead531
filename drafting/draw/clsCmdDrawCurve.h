#pragma once
// Commands 235 and 236: a row of points, then one free curve through them (spline) or over them
// (Bezier). The two differ only in the control call and the least number of points.
#include "clsCmdDraw.h"

class clsCmdDrawCurve : public clsCmdDraw {
protected:
    clsCmdDrawCurve(int leastPoints);
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override;
    // The control call that makes the curve; the element number, 0 for none.
    virtual int AddCurve(int count, const Vd& x, const Vd& y) = 0;

private:
    bool addCurve();
    void anchorBand();
    const int least_;
    Vd x_, y_;
};

class clsCmdDrawSpline : public clsCmdDrawCurve {
public:
    clsCmdDrawSpline() : clsCmdDrawCurve(4) {}

protected:
    int AddCurve(int count, const Vd& x, const Vd& y) override;
};

class clsCmdDrawBezier : public clsCmdDrawCurve {
public:
    clsCmdDrawBezier() : clsCmdDrawCurve(3) {}

protected:
    int AddCurve(int count, const Vd& x, const Vd& y) override;
};
