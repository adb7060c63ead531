/*
 * Steps the active drawing's history forward once, then has mdlLayerNameUndo repair the layer
 * names and marks the drawing modified. With no drawing or nothing to redo, it only shows a
 * message.
 */
#include "clsCmdOptRedo.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "sets/mdlLayerNameUndo.h"
#include "sys/MessageService.h"

bool clsCmdOptRedo::Execute(FrmDraw*)
{
    Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (!pw || !pw->Doc().IsCanRedo()) {
        psys::MessageBox(QStringLiteral("これ以上やり直し出来ません。"), QStringLiteral("進む"), psys::MB_OK);
        return true;
    }
    pw->Doc().Redo();
    mdlLayerNameUndo::RepairAfterRedo(&pw->Doc());
    mdlDrawingTable::SetDrawingModified(pw);
    return true;
}
