#pragma once
// 印刷枠終了: every tab of the print screen closed, each frame saved or dropped, and the floor
// drawings' tabs back.
#include "core/clsCommand.h"

class clsCmdSWFrmEnd : public clsCommand {
public:
    static constexpr int Number = 1002;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
