/*
 * Runs the text settings dialog modally from Execute and then clears drag, rubber band and
 * selection.
 */
#include "clsCmdDrawStrSetting.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "envdialogs/frmSettingString.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QGuiApplication>
#include <memory>

clsCmdDrawStrSetting::clsCmdDrawStrSetting()
{
    mdlManageCommand::SetCommandName(QStringLiteral("文字列設定"));
    mdlManageCommand::SetGuidance(QString());
}

bool clsCmdDrawStrSetting::Execute(FrmDraw*)
{
    try {
        auto dialog = std::make_unique<frmSettingString>(mdlDialogHost::MainWindow());
        psys::runModal(dialog.get());
    } catch (...) {
    }
    // Whatever the answer, the drawing is left at rest.
    try {
        // Kept in a try block of its own, so the drawing is reset even when the dialog threw.
        if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl()) {
            pw->ResetDrag();
            pw->ResetRubber();
            pw->Doc().ClearSelect();
            pw->ReDraw();
        }
    } catch (...) {
    }
    return true;
}

bool clsCmdDrawStrSetting::EventAction(FrmDraw*, short, const QString&, double, short, double&, double&)
{
    // Override cursors are stacked and each call takes off one, so the loop runs until none is
    // left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    return true;
}
