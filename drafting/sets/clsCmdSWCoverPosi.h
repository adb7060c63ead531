#pragma once
// 表紙位置設定: the output offsets of the district's frames.
#include "core/clsCommand.h"

class clsCmdSWCoverPosi : public clsCommand {
public:
    static constexpr int Number = 1099;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return false; }
};
