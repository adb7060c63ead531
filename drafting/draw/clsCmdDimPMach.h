#pragma once
// Command 255: the dimension lines of the picked length dimensions moved to pass through one
// clicked point, each along its own extension-line direction.
#include "clsCmdDimBase.h"

class clsCmdDimPMach : public clsCmdDimBase {
public:
    clsCmdDimPMach();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override { history_.clear(); }

private:
    bool PickLengthDimensions(double x, double y);
    // False when a dimension could not be moved.
    bool AlignDimensionLines(double kx, double ky);
    Vi history_;
};
