#pragma once
// Command 1066 "自動配管設定": the automatic piping settings dialog, shown once.
#include "core/clsCommand.h"

class clsCmdSWPipeAutoSet : public clsCommand {
public:
    clsCmdSWPipeAutoSet();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;
};
