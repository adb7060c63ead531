/*
 * Shows the automatic piping settings dialog modally and ends at once, so no drawing events are
 * needed.
 */
#include "clsCmdSWPipeAutoSet.h"

#include "frmSWPipeAuto.h"

#include "core/mdlManageCommand.h"
#include "sys/MessageService.h"

#include <QApplication>
#include <QGuiApplication>

clsCmdSWPipeAutoSet::clsCmdSWPipeAutoSet()
{
    mdlManageCommand::SetCommandName(QStringLiteral("自動配管設定"));
    mdlManageCommand::SetGuidance(QStringLiteral("自動配管の設定を行ってください"));
}

bool clsCmdSWPipeAutoSet::Execute(FrmDraw*)
{
    // A busy override cursor would otherwise stay on over the dialog while the user works.
    QGuiApplication::restoreOverrideCursor();
    frmSWPipeAuto dlg(QApplication::activeWindow());
    psys::runModal(&dlg);
    return true;
}

bool clsCmdSWPipeAutoSet::EventAction(FrmDraw*, short, const QString&, double, short, double&, double&)
{
    return true;
}
