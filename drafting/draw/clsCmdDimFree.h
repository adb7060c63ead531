#pragma once
// Command 261: an aligned dimension that writes the value the user types instead of the
// measured one, and keeps that text in its user area.
#include "clsCmdDimTwoPoint.h"

class clsCmdDimFree : public clsCmdDimTwoPoint {
public:
    clsCmdDimFree();

protected:
    void place(Flags& f, double x, double y) override;
    void backToSecond() override;
    void ClearRun() override;

private:
    double x3_ = 0, y3_ = 0;
};
