#pragma once
// 他階参照: the floor reference dialog on the current drawing.
#include "core/clsCommand.h"

class clsCmdSWOtFloorRef : public clsCommand {
public:
    static constexpr int Number = 703;
    clsCmdSWOtFloorRef();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
