#pragma once
// 計画⇒完成コピー: the plan drawings copied into the completion drawings, the shown work's
// layers applied to them.
#include "core/clsCommand.h"

class clsHusCompCopy : public clsCommand {
public:
    static constexpr int Number = 1094;
    clsHusCompCopy();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
