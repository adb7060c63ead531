#pragma once
// 印刷枠選択: a print frame chosen in the frame picker and opened as a new print drawing; the
// floor drawings lose their tabs until the print screen ends.
#include "core/clsCommand.h"

class clsCmdWCalcFrmOpen : public clsCommand {
public:
    static constexpr int Number = 1080;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
    // The chosen frame as a new print drawing; False when it could not be opened.
    static bool OpenFrame(const QString& path, const QString& name, short kind);
};
