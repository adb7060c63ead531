#pragma once
// 他図面参照: another drawing file loaded into the current drawing as plain reference figures.
#include "core/clsCommand.h"

class Plotweaver;

class clsCmdSWOtFileRef : public clsCommand {
public:
    static constexpr int Number = 720;
    clsCmdSWOtFileRef();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
    // The file's figures added to the control: off their groups, in colour 26 on the layer; the
    // file's own floor references dropped. False, nothing added, when the file cannot be read.
    static bool LoadReference(::Plotweaver* control, const QString& path, int layer);
};
