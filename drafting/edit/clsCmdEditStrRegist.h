#pragma once
// Command 271: the phrase categories of the text library ("区分追加"); it ends when the
// dialog closes.
#include "core/clsCommand.h"

class clsCmdEditStrRegist : public clsCommand {
public:
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
