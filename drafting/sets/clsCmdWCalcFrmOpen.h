#pragma once
// 印刷枠選択, 印刷枠終了 and 表紙位置設定: a print frame opened as a print drawing (the floor
// drawings lose their tabs meanwhile), the print screen ended with each frame saved or dropped,
// and the frames' output offsets.
#include "core/clsCommand.h"

class clsCmdWCalcFrmOpen : public clsCommand {
public:
    static constexpr int Number = 1080;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
    // The chosen frame as a new print drawing; False when it could not be opened.
    static bool OpenFrame(const QString& path, const QString& name, short kind);
};

class clsCmdSWFrmEnd : public clsCommand {
public:
    static constexpr int Number = 1002;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};

class clsCmdSWCoverPosi : public clsCommand {
public:
    static constexpr int Number = 1099;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return false; }
};
