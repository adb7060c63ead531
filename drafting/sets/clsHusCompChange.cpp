/*
 * Switches the drawing phase and the layers shown, then applies them to the open floor drawings.
 * Execute has two paths: started with the text "ラベル" it switches at once, otherwise a dialog
 * supplies phase and mode and only a difference is acted on. Both paths hold the active drawing
 * locked meanwhile.
 */
#include "clsHusCompChange.h"

#include "frmHusCompChange.h"
#include "mdlLayerDisplay.h"
#include "mdlSetsCommands.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QRadioButton>

namespace {

// A service that is not set gives false just like a switch that did not take place, so callers
// need only one test.
bool switchPhase()
{
    const auto& s = mdlSetsCommands::Services().SwitchDrawingPhase;
    return s && s(0);
}

// Holds the drawing still while every tab changes.
struct Locked {
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    // The control is remembered here, so the one unlocked at the end is the one locked, even if
    // another drawing has become active.
    Locked()
    {
        if (pw)
            pw->DrawLock(true);
    }
    ~Locked()
    {
        if (pw)
            pw->DrawLock(false);
    }
};

}  // namespace

clsHusCompChange::clsHusCompChange()
{
    mdlManageCommand::SetCommandName(QStringLiteral("計画⇔完成切替"));
    mdlManageCommand::SetGuidance(QString());
}

bool clsHusCompChange::Execute(FrmDraw*)
{
    if (mdlDrawingTable::CurrentDrawingKind() == mdlDrawingTable::KindPrint)
        return true;
    const CommandLevel* level = mdlManageCommand::CurrentLevel();
    if (level && level->CommandRecordText == QStringLiteral("ラベル")) {
        bool switched = false;
        {
            Locked lock;
            // A switch the user cancelled leaves the drawings and their marks alone.
            switched = switchPhase();
            if (switched)
                mdlLayerDisplay::ApplyDisplayLayersToAll(true);
        }
        if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl())
            pw->ReDraw();
        return true;
    }

    short phase = 0, mode = 0;
    {
        frmHusCompChange dlg;
        dlg.optDraw[mdlSystemPath::DrawingPhase() == 1 ? 1 : 0]->setChecked(true);
        const short now = mdlLayerDisplay::LayerDisplayMode();
        dlg.optLay[now >= 0 && now <= 2 ? now : 0]->setChecked(true);
        psys::runModal(&dlg);
        if (dlg.gnRet != 1)
            return true;
        phase = dlg.ChosenPhase();
        mode = dlg.ChosenMode();
    }
    // A stored phase other than 1 counts as 0, the same reading that preset the dialog.
    const bool phaseChanged = phase != (mdlSystemPath::DrawingPhase() == 1 ? 1 : 0);
    if (!phaseChanged && mode == mdlLayerDisplay::LayerDisplayMode())
        return true;
    Locked lock;
    if (phaseChanged && !switchPhase())
        return true;
    // Stored only after the phase switch has succeeded; a cancelled switch keeps the old mode too.
    mdlLayerDisplay::LayerDisplayMode() = mode;
    mdlLayerDisplay::ApplyDisplayLayersToAll(phaseChanged);
    return true;
}
