#pragma once
// Replaces a picked line, circle or arc by a typed number of equal pieces.
#include "core/clsCommand.h"

#include <vector>

class clsCmdAdjustCapcut : public clsCommand {
public:
    clsCmdAdjustCapcut();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    bool SelectDivisibleAt(double x1, double x2, double y1, double y2);
    bool DivideElement(double value);
    int element = 0;

private:
    void EndCommand(bool bEnd);
    int step_ = 0;
    std::vector<int> picked_;
};
