/*
 * Declares a command whose work is all in Execute; its event handler ignores input and returns
 * true.
 */
#pragma once
// 階コピー: the floor copy dialog, modal.
#include "core/clsCommand.h"

class clsCmdSWOtFloorCopy : public clsCommand {
public:
    static constexpr int Number = 702;
    clsCmdSWOtFloorCopy();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
