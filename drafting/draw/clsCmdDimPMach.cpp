/*
 * Moves the selected length dimensions so that their dimension lines pass through one clicked
 * point. In step 0 Dispatch toggles dimensions through PickLengthDimensions and keeps the order of
 * picks in history_, so that a restart can take back the last one; a confirm with something
 * selected leads to step 1. There the click goes to AlignDimensionLines, which creates shifted
 * copies of the dimensions and deletes the originals it could replace.
 */
#include "clsCmdDimPMach.h"

#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

#include <algorithm>

namespace {
const QString kFirst = QStringLiteral("位置合わせを行なう寸法線を指定してください(右ｸﾘｯｸ:確定)");
const QString kPlace = QStringLiteral("寸法値表示位置を指定してください");
}  // namespace

clsCmdDimPMach::clsCmdDimPMach() : clsCmdDimBase(QStringLiteral("寸法位置合わせ"), kFirst, false, true, 0, false) {}

bool clsCmdDimPMach::PickLengthDimensions(double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    // Each selected number is paired with a flag for being hit again. The selection is emptied for
    // the hit test and rebuilt from this list, so that picking a dimension twice takes it out.
    std::vector<std::pair<int, bool>> kept;
    const PwElements sel = d.SelectedElements();
    for (int i = 0; i < sel.Count(); ++i)
        kept.emplace_back(sel.Item(i).ElmNo(), false);
    d.ClearSelect();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, -1, 0, 0);
    picked_.clear();
    if (ok) {
        d.SetElementMask(1, 1, {9});
        const PwElements masked = found.MaskedItems();
        for (int i = 0; i < masked.Count(); ++i) {
            const int no = masked.Item(i).ElmNo();
            auto it = std::find_if(kept.begin(), kept.end(), [no](const auto& k) { return k.first == no; });
            if (it != kept.end()) {
                it->second = true;  // picked again: it leaves the selection
                continue;
            }
            // Only kinds 0 to 2 can join the selection; others at the same point are passed over.
            int kind = -1;
            if (!masked.Item(i).GetDimKind(kind) || kind < 0 || kind > 2)
                continue;
            d.AddSelect(no);
            picked_.push_back(no);
        }
    }
    for (const auto& [no, again] : kept)
        if (!again)
            d.AddSelect(no);
    d.ClearElementMask();
    return ok;
}

bool clsCmdDimPMach::AlignDimensionLines(double kx, double ky)
{
    PwDocument* d = doc();
    d->PushAttr();
    Vi replaced;
    bool ok = true;
    try {
        const PwElements sel = d->SelectedElements();
        Vi numbers;
        for (int i = 0; i < sel.Count(); ++i)
            numbers.push_back(sel.Item(i).ElmNo());
        for (int elm : numbers) {
            // The element's attributes and user area become the current ones, so the copy made
            // below carries them on.
            mdlZsh::ApplyElementAttr(d, elm);
            mdlZsh2::ReadDimensionUserArea(elm, mdlZsh2::DimSettings(), d);
            int kind = 0, defCount = 0, dspCount = 0;
            Vd dx, dy, sx, sy;
            QString text;
            if (!d->ElementByNo(elm).GetLenDimData(kind, defCount, dx, dy, 10, dspCount, sx, sy, 10, text)) {
                ok = false;
                continue;
            }
            // theta is the direction of the measured length: fixed at 0 or 90 for kinds 1 and 2
            // and their variants ten higher, otherwise taken from the first two definition points.
            double theta = 0;
            if (kind == 1 || kind == 11)
                theta = 0;
            else if (kind == 2 || kind == 12)
                theta = 90;
            else if (dx.size() >= 2)
                theta = d->GetVectAngle(dx[1] - dx[0], dy[1] - dy[0]);
            // The present position comes from the display point or, without one, from the third
            // definition point; in that case 11 becomes 1 with two definition points, since the
            // new position is passed as a display point.
            double px = 0, py = 0;
            if (dspCount > 0 && !sx.empty()) {
                px = sx[0];
                py = sy[0];
            } else if (dx.size() >= 3) {
                px = dx[2];
                py = dy[2];
                kind -= 10;
                defCount = 2;
            } else {
                continue;
            }
            // The dimension may slide only at right angles to theta. With theta 0, a position of
            // (50, 20) and a click at (80, 35), the line runs through x = 50 and the foot of the
            // click on it is (50, 35).
            double p2x = 0, p2y = 0, fx = 0, fy = 0;
            d->GetAngPos(px, py, theta + 90, 100.0, p2x, p2y);
            if (d->GetOnPoint(px, py, p2x, p2y, kx, ky, fx, fy) < 0)
                continue;
            // Index 2 is written next, so both arrays need at least three entries even when two
            // came back.
            dx.resize(std::max<size_t>(dx.size(), 3));
            dy.resize(dx.size());
            dx[2] = fx;
            dy[2] = fy;
            const int made = d->AddLenDim(kind, defCount, dx, dy, 1, {fx}, {fy}, text);
            if (made > 0) {
                replaced.push_back(elm);
                mdlZsh2::WriteDimensionUserArea(made, mdlZsh2::DimSettings(), d);
            } else {
                ok = false;
            }
        }
    } catch (...) {
        ok = false;
    }
    // Each dimension ends once: the originals of those already re-created go, also after an error.
    if (!replaced.empty())
        d->Delete(int(replaced.size()), replaced);
    d->PopAttr();
    return ok;
}

void clsCmdDimPMach::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                              double& dY)
{
    PwDocument* d = doc();
    if (isRestart(nEvtID, cString)) {
        if (choiceOpen()) {
            f.Restart = true;
        } else if (step_ == 0 && history_.size() > 1) {
            d->RemoveSelect(history_.back());
            history_.pop_back();
        } else if (step_ == 0) {
            f.Restart = true;
        } else {
            guidance(kFirst);
            step_ = 0;
            keyInput(false);
        }
        return;
    }
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID != EvtButtonDown && !answer)
        return;
    if (step_ == 0) {
        if (answer) {
            if (const int chosen = mdlZshSelect::AcceptedElement(); chosen > 0)
                history_.push_back(chosen);
            return;
        }
        if (isConfirm(nButton)) {
            if (d->SelectedElements().Count() == 0) {
                beep();
                return;
            }
            guidance(kPlace);
            step_ = 1;
            keyInput(true);
            return;
        }
        if (!PickLengthDimensions(dX, dY))
            d->ClearSelect();
        if (picked_.empty())
            return;
        // While cycling is set several candidates are still open and the choice arrives later as
        // an answer event; only a settled pick goes into history_ here.
        short cycling = -1;
        const int chosen = mdlZshSelect::SelectCandidate(-1, dX, dY, int(picked_.size()), picked_, cycling, control());
        if (!cycling && chosen > 0)
            history_.push_back(chosen);
        return;
    }
    if (answer || isConfirm(nButton) || !takePoint(nButton, dX, dY))
        return;
    f.Result = AlignDimensionLines(dX, dY);
    setAngleMode(false);
    rubber(1, dX, dY, 0);
    f.Restart = true;
}
