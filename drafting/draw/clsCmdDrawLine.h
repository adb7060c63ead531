#pragma once
// Command 200: one line segment from two points, then the next, until the user ends it.
#include "clsCmdDraw.h"

class clsCmdDrawLine : public clsCmdDraw {
public:
    clsCmdDrawLine();
    bool Execute(FrmDraw* Form) override;

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;

private:
    double startX_ = 0, startY_ = 0;
};
