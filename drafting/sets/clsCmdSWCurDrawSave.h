#pragma once
// 上書き保存: every modified drawing of the project written to its own file.
#include "core/clsCommand.h"

class clsCmdSWCurDrawSave : public clsCommand {
public:
    static constexpr int Number = 701;
    clsCmdSWCurDrawSave();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
