/*
 * Runs the phase switch service with argument 1 and, only if that succeeds, applies the display
 * layers to the open floor drawings and clears their modified marks.
 */
#include "clsHusCompCopy.h"

#include "mdlLayerDisplay.h"
#include "mdlSetsCommands.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"

clsHusCompCopy::clsHusCompCopy()
{
    mdlManageCommand::SetCommandName(QStringLiteral("計画⇒完成コピー"));
    mdlManageCommand::SetGuidance(QString());
}

bool clsHusCompCopy::Execute(FrmDraw*)
{
    if (mdlDrawingTable::CurrentDrawingKind() == mdlDrawingTable::KindPrint)
        return true;
    const auto& s = mdlSetsCommands::Services().SwitchDrawingPhase;
    if (s && s(1))
        mdlLayerDisplay::ApplyDisplayLayersToAll(true);
    return true;
}
