#pragma once
// 計画⇔完成切替: the drawing phase and the shown work's layers, from the dialog or, started
// with the parameter "ラベル", a switch to the other phase at once.
#include "core/clsCommand.h"

class clsHusCompChange : public clsCommand {
public:
    static constexpr int Number = 1093;
    clsHusCompChange();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
