#pragma once
// Command 280: every click adds a point element.
#include "clsCmdDraw.h"

class clsCmdDrawPoint : public clsCmdDraw {
public:
    clsCmdDrawPoint();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
};
