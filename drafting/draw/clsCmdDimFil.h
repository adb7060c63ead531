#pragma once
// Command 254: a chamfer dimension on a picked line, its leg length written at one or two
// clicked positions.
#include "clsCmdDimBase.h"

class clsCmdDimFil : public clsCmdDimBase {
public:
    clsCmdDimFil();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;

private:
    bool CreateChamferDimension(int n, bool& made);
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    double qx_[2] = {}, qy_[2] = {};
};
