/*
 * Edits the wording of one picked text. Dispatch turns a click into a selection through
 * PickTextToEdit, waits for a further answer if several texts lie there, and then calls
 * EditTextElement. That method runs the dialog and replaces the old element with a new one. While
 * the dialog is open, events come back into Dispatch, which then only records the answer in
 * dialogOK_; inDialog_ tells the two situations apart.
 */
#include "clsCmdEditString.h"

#include "bars/frmMakeText.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "sys/MessageService.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kFirst = QStringLiteral("編集文字列を指定してください");
}  // namespace

clsCmdEditString::clsCmdEditString() : clsCmdDraw(QStringLiteral("文字列編集"), kFirst, false)
{
    if (PwDocument* d = doc())
        d->ClearSelect();
    // Paired with the call with 1 in EndCommand, which is made only when the command really ends,
    // not on a restart.
    mdlZsh2::SetGridSuspend(-1, control());
}

// Returns true when something was found at the point, even if every text was then filtered out, so
// the caller must still check the selection. The element mask is cleared on both outcomes.
bool clsCmdEditString::PickTextToEdit(bool keep, const Vd& xs, const Vd& ys)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    bool ok = false;
    d.ClearElementMask();
    int count = 0;
    PwElements found;
    if (mdlZshSelect::SelectAtPoint(xs, ys, count, found, pw, -1, 0, 0)) {
        d.ClearElementMask();
        d.SetElementMask(1, 1, {11});
        const PwElements texts = found.MaskedItems();
        // With keep, found texts are toggled against the selection: 5 and 8 selected, 8 and 9
        // found, leaves 5 and 9. Without keep the set starts empty.
        std::vector<int> chosen = keep ? d.SelectedElements().numbers() : std::vector<int>{};
        for (int i = 0; i < texts.Count(); ++i) {
            const int no = texts.Item(i).ElmNo();
            const auto at = std::find(chosen.begin(), chosen.end(), no);
            if (at != chosen.end())
                chosen.erase(at);
            else
                chosen.push_back(no);
        }
        d.ClearSelect();
        picked_.clear();
        for (int no : chosen) {
            int c = 0, t = 0, w = 0, layer = 0;
            double p = 0;
            d.ElementByNo(no).GetAttr(c, t, w, p, layer);
            // Part texts and texts on layers 23 to 25 cannot be edited here, so they reach neither
            // the selection nor picked_.
            if (mdlZsh::IsPartText(no, &d) || (layer >= 23 && layer <= 25))
                continue;
            d.AddSelect(no);
            picked_.push_back(no);
        }
        ok = true;
    }
    d.ClearElementMask();
    return ok;
}

void clsCmdEditString::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                double& dY)
{
    PwDocument* d = doc();
    if (!d)
        return;
    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::DialogOK || cString == CommandKeyword::DialogUp) {
            dialogOK_ = true;
        } else if (cString == QStringLiteral("コンボリスト区別")) {
            mdlGlobal::DimensionEditFlag() = true;
        } else if (cString == CommandKeyword::Restart && !inDialog_) {
            f.Restart = true;
        }
        return;
    }
    // The nested events of the open dialog only carry its answer.
    if (inDialog_)
        return;
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (!answer) {
        if (nEvtID != EvtButtonDown || isConfirm(nButton))
            return;
        // The same point is passed twice because the search takes coordinate lists. A failed
        // search also drops the earlier selection.
        if (!PickTextToEdit(false, {dX, dX}, {dY, dY}))
            d->ClearSelect();
        if (d->SelectedElements().Count() > 0) {
            short cycling = 1;
            mdlZshSelect::SelectCandidate(0, dX, dY, int(picked_.size()), picked_, cycling, control());
            // With two or more candidates the command waits. The answer arrives as a later event,
            // which skips the picking above and edits what is then selected.
            if (mdlZshSelect::CandidateCount() >= 2)
                return;
        }
    }
    if (d->SelectedElements().Count() == 0) {
        beep();
        return;
    }
    f.Result = EditTextElement();
    f.Restart = true;
}

bool clsCmdEditString::EditTextElement()
{
    PwDocument* d = doc();
    d->PushAttr();
    bool result = false;
    frmMakeText* dlg = nullptr;
    try {
        const std::vector<int> list = d->SelectedElements().numbers();
        if (!list.empty()) {
            const int t = list.front();
            const PwElement old = d->ElementByNo(t);
            int n = 0;
            Vd xs, ys;
            QString wording;
            // Room for 99 points is tried first; only a text with more is read a second time with
            // its full count.
            bool read = old.GetTextPoints(n, 99, xs, ys, wording);
            if (read && n > 99)
                read = old.GetTextPoints(n, n, xs, ys, wording);
            if (read) {
                mdlZsh::ApplyElementAttr(d, t);
                // Cleared before each dialog, so that an earlier confirmation cannot count for
                // this one.
                dialogOK_ = false;
                mdlGlobal::DimensionEditFlag() = true;
                ::Plotweaver* pw = control();
                dlg = new frmMakeText(pw ? pw->window() : nullptr);
                dlg->SettingEditString(wording);
                dlg->cmdAttr->show();
                dlg->glElm = t;
                inDialog_ = true;
                const int answer = psys::runModal(dlg);
                inDialog_ = false;
                // Only 確定 applies the edit; the window's close box is a cancel.
                if ((dialogOK_ || answer == QDialog::Accepted) && !dlg->gbCancel) {
                    const QString wordingNew = dlg->txtString->toPlainText();
                    result = true;
                    // Confirming an empty wording adds nothing and leaves result true, so the old
                    // text is simply deleted below.
                    if (!wordingNew.isEmpty()) {
                        const QString group = old.GetGroup();
                        // Without its arrow the text keeps only its last point, as a one-point
                        // text.
                        if (dlg->gbArrowNot && n > 1) {
                            xs = {xs[size_t(n - 1)]};
                            ys = {ys[size_t(n - 1)]};
                            n = 1;
                        }
                        int e = d->AddString(n, xs, ys, wordingNew);
                        if (e == 0) {
                            result = false;
                        } else {
                            if (!group.isEmpty())
                                e = d->SetGroup(e, group);
                            PwElement made = d->ElementByNo(e);
                            const int size = old.GetUserAreaSize();
                            for (int m = 0; m + 1 < size; m += 2)
                                made.SetUserAreaInt(m, old.GetUserAreaInt(m));
                        }
                    }
                    // The old text goes only after its replacement exists; if AddString gave 0 it
                    // stays.
                    if (result)
                        result = d->Delete(1, {t});
                } else {
                    // Cancelling is a normal outcome, not a failure.
                    result = true;
                }
            }
        }
    } catch (...) {
        result = false;
    }
    // Also resets the flag after an exception during the dialog; left set, it would make Dispatch
    // ignore every later click.
    inDialog_ = false;
    d->PopAttr();
    delete dlg;
    return result;
}

void clsCmdEditString::EndCommand(bool bEnd)
{
    // An exception while resetting must not keep the rest of the clean-up from running.
    try {
        ResetControlState();
    } catch (...) {
    }
    step_ = 0;
    picked_.clear();
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, control());
    } else {
        // A restart begins a new command step in the document and shows the first prompt again.
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(kFirst);
    }
    mdlGlobal::DimensionEditFlag() = false;
    redraw();
}
