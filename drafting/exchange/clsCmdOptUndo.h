#pragma once
// 元に戻す / やり直し: one step of the drawing's own history, then the layer names brought into
// line with what the layers hold. Both end at once.
#include "core/clsCommand.h"

class clsCmdOptUndo : public clsCommand {
public:
    static constexpr int Number = 500;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};

class clsCmdOptRedo : public clsCommand {
public:
    static constexpr int Number = 501;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};
