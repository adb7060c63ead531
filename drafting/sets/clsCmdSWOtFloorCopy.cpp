/*
 * Runs the floor copy dialog to its end inside Execute, then has the controls reset if that
 * service is set, and returns true whatever the dialog's outcome.
 */
#include "clsCmdSWOtFloorCopy.h"

#include "frmSWFrmDrawCopy.h"
#include "mdlSetsCommands.h"
#include "core/mdlManageCommand.h"
#include "sys/MessageService.h"

clsCmdSWOtFloorCopy::clsCmdSWOtFloorCopy()
{
    mdlManageCommand::SetCommandName(QStringLiteral("階コピー"));
    mdlManageCommand::SetGuidance(QStringLiteral("階コピー設定を行ってください"));
}

bool clsCmdSWOtFloorCopy::Execute(FrmDraw*)
{
    {
        frmSWFrmDrawCopy dlg;
        psys::runModal(&dlg);
    }
    if (mdlSetsCommands::Services().ResetControlState)
        mdlSetsCommands::Services().ResetControlState();
    return true;
}
