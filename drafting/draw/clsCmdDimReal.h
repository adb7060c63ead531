#pragma once
// Command 259: an aligned dimension of the true distance between two points.
#include "clsCmdDimTwoPoint.h"

class clsCmdDimReal : public clsCmdDimTwoPoint {
public:
    clsCmdDimReal();

protected:
    void place(Flags& f, double x, double y) override;
};
