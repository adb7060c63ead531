/*
 * Steps the active drawing's history back once, redraws it and then has mdlLayerNameUndo repair
 * the layer names. The null test comes first in the condition, so having no active drawing gives
 * the same message as an exhausted history.
 */
#include "clsCmdOptUndo.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "sets/mdlLayerNameUndo.h"
#include "sys/MessageService.h"

bool clsCmdOptUndo::Execute(FrmDraw*)
{
    mdlManageCommand::SetCommandName(QStringLiteral("UNDO"));
    mdlManageCommand::SetGuidance(QString());
    Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (!pw || !pw->Doc().IsCanUndo()) {
        psys::MessageBox(QStringLiteral("これ以上戻せません。"), QStringLiteral("戻る"), psys::MB_OK);
        return true;
    }
    pw->Doc().Undo();
    pw->ReDraw();
    mdlLayerNameUndo::RepairAfterUndo(&pw->Doc());
    // The drawing changed, so it has to be saved or asked about.
    mdlDrawingTable::SetDrawingModified(pw);
    return true;
}
