#pragma once
// やり直し: one step forward in the drawing's history, the layer names brought back with it.
#include "core/clsCommand.h"

class clsCmdOptRedo : public clsCommand {
public:
    static constexpr int Number = 501;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
