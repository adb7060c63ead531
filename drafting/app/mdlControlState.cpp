#include "mdlControlState.h"

#include "FrmDraw.h"
#include "plotweaver/Plotweaver.h"
#include "frmMain.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"

#include <QSet>

namespace mdlControlState {

namespace {
bool g_markKeep = false;
}

bool MergeSelection(::Plotweaver* pw, bool bKeep, const PwElements& picked, int& nCount, PwElements& selection,
                    bool bGroup, bool)
{
    nCount = 0;
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    // What a pick toggles: the element, or with bGroup the group it belongs to.
    auto key = [bGroup](const PwElement& e) {
        const QString g = bGroup ? e.GetGroupData() : QString();
        return g.isEmpty() ? QString::number(e.ElmNo()) : QStringLiteral("g:") + g;
    };
    QSet<QString> pickedKeys, selectedKeys;
    for (int i = 0; i < picked.Count(); ++i)
        pickedKeys.insert(key(picked.Item(i)));
    if (bKeep)
        for (int i = 0; i < selection.Count(); ++i)
            selectedKeys.insert(key(selection.Item(i)));

    doc.ClearSelect();
    if (bKeep)
        for (int i = 0; i < selection.Count(); ++i) {
            const PwElement e = selection.Item(i);
            if (!pickedKeys.contains(key(e)))
                doc.AddSelect(e.ElmNo());
        }
    for (int i = 0; i < picked.Count(); ++i) {
        const PwElement e = picked.Item(i);
        if (!selectedKeys.contains(key(e)))
            doc.AddSelect(e.ElmNo());
    }
    selection = doc.SelectedElements();
    nCount = selection.Count();
    return true;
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
