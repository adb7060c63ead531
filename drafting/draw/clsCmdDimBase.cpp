/*
 * Gives the dimension commands their common frame. The constructor and Execute take over grid
 * snapping, the option strip, the automatic snap and the extension-line angle; EndCommand(true)
 * gives them back, while EndCommand(false) only clears the run and prompts again. In between, a
 * command picks elements through candidatePick and wraps its add call in beginFrame and endFrame,
 * which must stay paired because they push and pop the control's attributes.
 */
#include "clsCmdDimBase.h"

#include "mdlDrawCommands.h"

#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

clsCmdDimBase::clsCmdDimBase(const QString& title, const QString& firstPrompt, bool keyInputOn, bool picking,
                             short extras, bool withStrip)
    : clsCmdDraw(title, firstPrompt, keyInputOn), keyOn_(keyInputOn), picking_(picking), extras_(extras),
      withStrip_(withStrip)
{
    if (picking_)
        mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdDimBase::Execute(FrmDraw*)
{
    if (!withStrip_)
        return false;
    if (PwDocument* d = doc())
        savedDimAngle_ = d->DimAngle();
    const auto& s = mdlDrawCommands::CurrentDimensionStrip();
    if (s.Dock)
        s.Dock(extras_);
    // The returned setting is kept for EndCommand; savedAutoSnap_ stays at -1 when nothing was
    // switched, and then nothing is restored.
    if (autoSnap_ && s.SetAutoSnap)
        savedAutoSnap_ = s.SetAutoSnap(1);
    return false;
}

void clsCmdDimBase::EndCommand(bool bEnd)
{
    ResetControlState();
    // A typed value belongs to the one dimension it was typed for.
    mdlZsh2::DimSettings().ValueText.clear();
    step_ = 0;
    picked_.clear();
    ClearRun();
    if (bEnd) {
        if (picking_)
            mdlZsh2::SetGridSuspend(1, control());
        if (withStrip_) {
            const auto& s = mdlDrawCommands::CurrentDimensionStrip();
            if (s.Release)
                s.Release();
            if (savedAutoSnap_ >= 0 && s.SetAutoSnap)
                s.SetAutoSnap(savedAutoSnap_);
            if (PwDocument* d = doc())
                d->DimAngle(savedDimAngle_);
        }
        keyInput(false);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(firstPrompt_);
        if (keyOn_)
            keyInput(true);
    }
    redraw();
}

void clsCmdDimBase::beginFrame(bool decimals)
{
    PwDocument* d = doc();
    d->PushAttr();
    // The defaults go in first so that the strip's layer and decimals can override them. An empty
    // layer text or カレント is resolved to the name of the current layer, and a decimals text that is
    // no whole number leaves the count as it was.
    const auto& s = mdlDrawCommands::CurrentDimensionStrip();
    if (s.ApplyDimDefaults)
        s.ApplyDimDefaults(d);
    QString layer = s.LayerText ? s.LayerText() : QStringLiteral("カレント");
    if (layer.isEmpty() || layer == QStringLiteral("カレント")) {
        bool cur = false, disp = false, f3 = false;
        int no = 0;
        mdlZsh2::FindCurrentLayer(layer, cur, disp, f3, d, no);
    }
    int no = 0;
    bool active = false, visible = true, select = true;
    if (d->GetLayerNameInfo(layer, no, active, visible, select))
        d->SetLayerNameInfo(layer, true, visible, select);
    if (decimals && s.DecimalText) {
        bool ok = false;
        const int n = s.DecimalText().trimmed().toInt(&ok);
        if (ok)
            d->DimDecimal(n);
    }
}

void clsCmdDimBase::endFrame()
{
    if (PwDocument* d = doc())
        d->PopAttr();
}

void clsCmdDimBase::writeUserArea(int elmNo)
{
    if (elmNo > 0)
        mdlZsh2::WriteDimensionUserArea(elmNo, mdlZsh2::DimSettings(), doc());
}

void clsCmdDimBase::histories(bool series)
{
    const auto& s = mdlDrawCommands::CurrentDimensionStrip();
    if (s.RememberHistories)
        s.RememberHistories(series);
}

bool clsCmdDimBase::choiceOpen() { return mdlZshSelect::CandidateCount() >= 2; }

int clsCmdDimBase::candidatePick(bool answer, double x, double y, const std::function<bool(double, double)>& pick)
{
    if (answer)
        return mdlZshSelect::AcceptedElement();
    PwDocument* d = doc();
    // A failed pick clears the selection, so the count test turns it into 0 instead of passing on
    // an element selected earlier.
    picked_.clear();
    if (!pick(x, y))
        d->ClearSelect();
    if (d->SelectedElements().Count() == 0)
        return 0;
    short cycling = -1;
    const int chosen = mdlZshSelect::SelectCandidate(0, x, y, int(picked_.size()), picked_, cycling, control());
    // A value other than 0 left in cycling means the choice is still open; the element then comes
    // with a later call that has answer set.
    return cycling ? -1 : chosen;
}

bool clsCmdDimBase::PickFirstElementOfKind(double x, double y, const Vi& types)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    // The mask is cleared so that the hit test is not limited by type, then set to filter the
    // hits, and cleared again so that it does not narrow later picks. The result tells only
    // whether the hit test succeeded: it can be true with nothing selected, when no hit has a
    // wanted type.
    d.ClearElementMask();
    d.ClearSelect();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, -1, 0, 0);
    if (ok) {
        d.ClearElementMask();
        d.SetElementMask(1, int(types.size()), types);
        const PwElements masked = found.MaskedItems();
        picked_.clear();
        if (masked.Count() > 0) {
            const int no = masked.Item(0).ElmNo();
            d.AddSelect(no);
            picked_.push_back(no);
        }
    }
    d.ClearElementMask();
    return ok;
}
