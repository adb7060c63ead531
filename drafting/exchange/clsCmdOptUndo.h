#pragma once
// 元に戻す: one step back in the drawing's own history, then the layer names brought into line
// with what the layers hold. Ends at once.
#include "core/clsCommand.h"

class clsCmdOptUndo : public clsCommand {
public:
    static constexpr int Number = 500;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
