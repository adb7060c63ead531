#pragma once
// Command 250: a horizontal or vertical dimension; the strip's mode or, in the free mode, the
// cursor's side of the two points chooses which.
#include "clsCmdDimTwoPoint.h"

class clsCmdDim : public clsCmdDimTwoPoint {
public:
    clsCmdDim();

protected:
    void onSecondPoint() override;
    void onMove(double x, double y) override;
    void place(Flags& f, double x, double y) override;
    void ClearRun() override;

private:
    bool CreateHVDimension(double x, double y);
    short shown_ = 0;
    bool chosen_ = false;
};
