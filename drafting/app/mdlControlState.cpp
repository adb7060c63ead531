#include "mdlControlState.h"

#include "FrmDraw.h"
#include "Plotweaver.h"
#include "frmMain.h"
#include "mdlManageCommand.h"
#include "mdlZsh2.h"

namespace mdlControlState {

namespace {
bool g_markKeep = false;
}

void SetMarkKeep(bool keep) { g_markKeep = keep; }
bool MarkKeep() { return g_markKeep; }

void ResetControlState(short)
{
    using namespace mdlManageCommand;
    ICommandHost* host = CommandHost();
    FrmDraw* draw = host ? host->DrawWindow() : nullptr;
    if (::Plotweaver* pw = draw ? draw->ActiveControl() : nullptr) {
        pw->ResetGrabPoint(0);
        pw->ResetDrag();
        pw->ResetRubber();
        pw->Doc().ClearElementMask();
        pw->Doc().ClearSelect();
        pw->SetAngleMode(false);
        if (!g_markKeep)
            pw->MarkClear();
        pw->ReDraw();
    }
    if (CommandLevel* lv = CurrentLevel()) {
        lv->Angle = AngleData{};
        lv->InputPoints.clear();
        lv->Rubber = LevelRubber{};
    }
    if (auto* w = dynamic_cast<frmMain*>(host))
        w->SetInputKeyMode(false);  // also empties the input box
    ClearSnapPoint();
    // An open candidate choice is cancelled.
    if (CandidateRelay* relay = CurrentCandidateRelay(); relay && relay->CandidateCount() > 0)
        relay->CycleCandidateHighlight(-1);
    SnapSuppressed = 0;
    mdlZsh2::DimSettings().ValueText.clear();
}

}  // namespace mdlControlState
