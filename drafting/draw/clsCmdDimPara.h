#pragma once
// Command 258 "平行寸法作成": picked parallel lines (or polyline segments) get a chain of length
// dimensions across them, at right angles to the first picked figure, at a clicked position.
#include "clsCmdDimBase.h"

class clsCmdDimPara : public clsCmdDimBase {
public:
    clsCmdDimPara();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override;

private:
    bool toggleFirst(double x, double y);
    bool setUp();
    bool create(double cx, double cy);
    int segmentLine(int poly, double x, double y);
    void orderPoints();
    void backToFigures();

    double fx_ = 0, fy_ = 0, lx_ = 0, ly_ = 0;
    Vi list_;   // picked figures in order
    Vi temps_;  // temporary segment lines
    double rx1_ = 0, ry1_ = 0, rx2_ = 0, ry2_ = 0;  // the reference line
    Vd px_, py_;
};
