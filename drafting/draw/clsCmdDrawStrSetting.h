#pragma once
// Command 245: opens the text style dialog over the current text settings and ends.
#include "core/clsCommand.h"

class clsCmdDrawStrSetting : public clsCommand {
public:
    clsCmdDrawStrSetting();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;
};
