#pragma once
// ツールボックス改ページ (721): the second toolbox shows the page the starting item names.
#include "core/clsCommand.h"

class clsCmdSWToolBoxChange : public clsCommand {
public:
    static constexpr int Number = 721;
    clsCmdSWToolBoxChange();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
