#pragma once
// Command 220: a circle by its centre and a point on it, or a typed radius.
#include "clsCmdDraw.h"

class clsCmdDrawCircle : public clsCmdDraw {
public:
    clsCmdDrawCircle();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;

private:
    double cx_ = 0, cy_ = 0;
};
