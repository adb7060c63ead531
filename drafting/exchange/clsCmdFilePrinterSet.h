#pragma once
// プリンタの設定: the printer set-up dialog; the chosen printer and paper become the program's.
#include "core/clsCommand.h"

class clsCmdFilePrinterSet : public clsCommand {
public:
    static constexpr int Number = 112;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
