/*
 * Runs the reference dialog modally, then gives the keyboard focus to the active drawing control
 * if there is one. The inner block destroys the dialog before the focus moves.
 */
#include "clsCmdSWOtFloorRef.h"

#include "bars/frmSWFrmDrawPutSub.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

clsCmdSWOtFloorRef::clsCmdSWOtFloorRef()
{
    mdlManageCommand::SetCommandName(QStringLiteral("他階参照"));
    mdlManageCommand::SetGuidance(QStringLiteral("参照する他階図面を選択してください"));
}

bool clsCmdSWOtFloorRef::Execute(FrmDraw*)
{
    {
        frmSWFrmDrawPutSub dlg;
        psys::runModal(&dlg);
    }
    if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl())
        pw->setFocus();
    return true;
}
