#pragma once
// 名前を付けて保存: a copy of the current drawing written to a file the user chooses; the
// drawing, its tab and its own file stay as they were.
#include "core/clsCommand.h"

#include <QString>

class QFileDialog;

class clsCmdSWCurSaveName : public clsCommand {
public:
    static constexpr int Number = 707;
    clsCmdSWCurSaveName();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
    // The file proposed for the current drawing: a print or frame drawing as <tab>.drf, any
    // other as <project name><tab>.sdr, both in the project folder.
    static QString ProposedPath(bool& frame);
};

namespace mdlSetsCommands {
// Set when the user cancelled a file dialog of a file command.
bool& FileCommandQuietEnd();
}
