/*
 * Sets the command's name, clears the guidance and runs one modal dialog, whose result is ignored.
 */
#include "clsCmdSWCoverPosi.h"

#include "bars/frmPriCoverSetting.h"
#include "core/mdlManageCommand.h"
#include "sys/MessageService.h"

bool clsCmdSWCoverPosi::Execute(FrmDraw*)
{
    mdlManageCommand::SetCommandName(QStringLiteral("表紙位置設定"));
    mdlManageCommand::SetGuidance(QString());
    frmPriCoverSetting dlg;
    psys::runModal(&dlg);
    return true;
}
