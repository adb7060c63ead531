#pragma once
// 複数図面表示: the drawings chosen in the dialog shown side by side with the current one.
#include "core/clsCommand.h"

class clsCmdSWOtVisDrawFrm : public clsCommand {
public:
    static constexpr int Number = 1055;
    clsCmdSWOtVisDrawFrm();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
