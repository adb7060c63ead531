/*
 * Replaces a clicked dimension by a new one whose text and attributes were edited in a modal
 * dialog. Dispatch picks the element and hands it to EditDimension, which loads the element's
 * properties into the shared record of DimSettings, shows the bare value made by
 * StripDimensionText and, once the dialog is accepted, builds the final text with
 * ComposeDimensionText. The old element is deleted here only after a new one exists. Attribute
 * changes are bracketed by PushAttr and PopAttr.
 */
#include "clsCmdDimEdit.h"

#include "mdlDrawCommands.h"

#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "envdialogs/frmGeneralExc.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlNumber.h"
#include "sys/MessageService.h"

#include <QLineEdit>

#include <cmath>

namespace {
const QString kEditing = QStringLiteral("寸法値を編集して下さい");

bool isNumber(const QString& t, double& v)
{
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok && !t.trimmed().isEmpty() && std::isfinite(v);
}

// Expects bare digits without sign or fraction, because the position is counted from the right
// end: in 1234567 the marks follow the digits with 6 and 3 places left, giving 1,234,567.
// Separator codes other than 1 and 2 return the digits as they came.
QString groupThousands(const QString& digits, short sep)
{
    if (sep != 1 && sep != 2)
        return digits;
    const QChar mark = sep == 1 ? QLatin1Char(',') : QLatin1Char(' ');
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += mark;
    }
    return out;
}
}  // namespace

clsCmdDimEdit::clsCmdDimEdit()
    : clsCmdDimBase(QStringLiteral("寸法値編集"), QStringLiteral("寸法値編集を行なう寸法線を指定してください"), false,
                    true, 0, false)
{
    if (PwDocument* d = doc())
        d->ClearSelect();
    guidance(firstPrompt_);
}

// Works from the outside in, the reverse of how ComposeDimensionText assembles a text: prefix and
// suffix go first, because a mark or unit can be recognised only once it stands at the end of the
// string.
QString clsCmdDimEdit::StripDimensionText(const QString& text, const mdlZsh2::DimensionAttrRecord& rec)
{
    QString t = text;
    if (!rec.BeforeStr.isEmpty() && t.startsWith(rec.BeforeStr))
        t.remove(0, rec.BeforeStr.size());
    if (!rec.AfterStr.isEmpty() && t.endsWith(rec.AfterStr))
        t.chop(rec.AfterStr.size());
    if (rec.RadiusMark == 1 && t.startsWith(QStringLiteral("R")))
        t.remove(0, 1);
    if (rec.DiameterMark == 1 && t.startsWith(QStringLiteral("φ")))
        t.remove(0, 1);
    if (rec.FilletMark == 1 && t.startsWith(QStringLiteral("C")))
        t.remove(0, 1);
    // mm has to be tried before m; the other way round 12mm would lose one letter and end as 12m.
    if (rec.UnitShown == 1)
        for (const QString& u : {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m")})
            if (t.endsWith(u))
                t.chop(u.size());
    const QString half = QStringLiteral(" "), full = QStringLiteral("　");
    if (!t.startsWith(half) && !t.startsWith(full) && !t.endsWith(half) && !t.endsWith(full)) {
        t.remove(half);
        t.remove(full);
    }
    t.remove(QLatin1Char(','));
    return t;
}

QString clsCmdDimEdit::ComposeDimensionText(int kind, const QString& typed, const PwDocument& d,
                                            const mdlZsh2::DimensionAttrRecord& rec)
{
    if (kind > 10)
        kind -= 10;
    const QString unitText = rec.Unit == 0 ? QStringLiteral("m") : rec.Unit == 1 ? QStringLiteral("cm") : QStringLiteral("mm");
    QString t = typed, head;
    // A leading ± or φ is set aside so that the rest can parse as a number, then put back in
    // front: φ12.5 is rounded as 12.5.
    if (t.startsWith(QStringLiteral("±")) || t.startsWith(QStringLiteral("φ"))) {
        head = t.left(1);
        t.remove(0, 1);
    }
    double v = 0;
    // Free text is returned as typed, with no rounding, marks, prefix, suffix or unit.
    if (!isNumber(t, v))
        return head + t;
    QString value;
    if (kind == 6) {
        value = head + t;
    } else {
        const int decimals = d.DimDecimal();
        switch (d.DimRndType()) {
        case 0: v = mdlNumber::RoundDecimal(v, decimals, 5); break;
        case 1: v = mdlNumber::RoundDecimal(v, decimals, 0); break;
        case 2: v = mdlNumber::RoundDecimal(v, decimals, 9); break;
        default: break;
        }
        // The digits are made from the absolute value so that zero suppression and grouping see no
        // minus sign; it is put back when the parts are joined.
        QString s = QString::number(std::fabs(v), 'f', std::max(0, decimals));
        QString whole = s, fraction;
        if (const int dot = int(s.indexOf(QLatin1Char('.'))); dot >= 0) {
            whole = s.left(dot);
            fraction = s.mid(dot);
        }
        if (whole == QStringLiteral("0") && rec.LeadingZeroSup == 1)
            whole.clear();
        else if (std::fabs(v) >= 1000)
            whole = groupThousands(whole, rec.TextSepType);
        // With two decimals, the fraction of 12.50 ends as .5 after this loop; that of 12.00 is
        // cut down to a lone point, which the next test removes, leaving 12.
        if (d.DimZeroSup() && !fraction.isEmpty())
            while (fraction.endsWith(QLatin1Char('0')))
                fraction.chop(1);
        if (fraction == QStringLiteral("."))
            fraction.clear();
        s = (v < 0 ? QStringLiteral("-") : QString()) + whole + fraction;
        value = head + s;
        if (kind == 3 && d.DimRadiusMark())
            value.prepend(QStringLiteral("R"));
        else if (kind == 4 && d.DimDiameterMark() && !value.startsWith(QStringLiteral("φ")))
            value.prepend(QStringLiteral("φ"));
        else if (kind == 7 && d.DimFilletMark() && !value.startsWith(QStringLiteral("C")))
            value.prepend(QStringLiteral("C"));
    }
    return d.DimBeforeStr() + value + (rec.UnitShown == 1 && kind < 6 ? unitText : QString()) + d.DimAfterStr();
}

void clsCmdDimEdit::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                             double& dY)
{
    if (isRestart(nEvtID, cString)) {
        f.Restart = true;
        return;
    }
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID != EvtButtonDown && !answer)
        return;
    if (step_ != 0) {
        beep();
        f.Restart = true;
        return;
    }
    const int elm = candidatePick(answer, dX, dY, [this](double x, double y) {
        ::Plotweaver* pw = control();
        PwDocument& d = pw->Doc();
        // The hit test runs without a mask and only elements of type 9 are then taken from what
        // was found. The mask is cleared again so that it does not narrow later searches.
        d.ClearElementMask();
        d.ClearSelect();
        int count = 0;
        PwElements found;
        const bool ok = mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, -1, 0, 0);
        if (ok) {
            d.SetElementMask(1, 1, {9});
            const PwElements masked = found.MaskedItems();
            for (int i = 0; i < masked.Count(); ++i) {
                const int no = masked.Item(i).ElmNo();
                d.AddSelect(no);
                picked_.push_back(no);
            }
        }
        d.ClearElementMask();
        return ok;
    });
    if (elm <= 0)
        return;
    f.Result = EditDimension(elm);
}

bool clsCmdDimEdit::EditDimension(int elm)
{
    PwDocument* d = doc();
    d->ClearSelect();
    d->AddSelect(elm);
    guidance(kEditing);
    edited_ = elm;
    auto& rec = mdlZsh2::DimSettings();
    frmGeneralExc dlg(control() ? control()->window() : nullptr);
    dlg.ApplyDimDefaults = mdlDrawCommands::CurrentDimensionStrip().ApplyDimDefaults;
    dlg.glselElm = elm;
    mdlZsh2::ReadDimensionDefaults(d, elm);
    {
        // Applying the element's attributes makes its layer the current one, which is how the name
        // is found for the dialog; PopAttr then brings the earlier settings back.
        d->PushAttr();
        mdlZsh::ApplyElementAttr(d, elm);
        QString layer;
        bool cur = false, disp = false, f3 = false;
        int no = 0;
        if (mdlZsh2::FindCurrentLayer(layer, cur, disp, f3, d, no))
            rec.LayerName = layer;
        d->PopAttr();
    }
    PwElement e = d->ElementByNo(elm);
    // If the kind cannot be read it stays -1, no branch below matches and the dialog opens with an
    // empty value.
    int kind = -1;
    e.GetDimKind(kind);
    if (kind > 10)
        kind -= 10;
    {
        d->PushAttr();
        QString shown;
        std::vector<double> ax, ay, bx, by;
        int type = 0, n1 = 0, n2 = 0;
        double p = 0, q = 0, r = 0, s = 0, t = 0, u = 0;
        if (kind >= 0 && kind <= 2)
            e.GetLenDimData(type, n1, ax, ay, 10, n2, bx, by, 10, shown);
        else if (kind >= 3 && kind <= 5)
            e.GetRadDimData(type, p, q, r, n1, ax, ay, n2, bx, by, shown);
        else if (kind == 6)
            e.GetAngDimData(p, q, r, s, t, u, n1, ax, ay, n2, bx, by, shown);
        else if (kind == 7)
            e.GetFilDimData(p, q, r, s, n1, ax, ay, shown);
        mdlZsh::ApplyElementAttr(d, elm);
        dlg.txtSunpou->setText(StripDimensionText(shown, rec));
        d->PopAttr();
    }
    dlg.txtKou1->setText(rec.ToleStr1);
    dlg.txtKou2->setText(rec.ToleStr2);
    dlg.FormInitialize(0, elm);
    dlg.gbText = false;
    dlg.gbReset = false;
    psys::runModal(&dlg);
    if (dlg.gnRet == 1) {
        step_ = 0;
        EndCommand(false);
        return true;
    }
    bool ok = false;
    d->PushAttr();
    try {
        // An emptied box becomes a single blank, which is no number and so passes through
        // ComposeDimensionText unchanged as a blank text.
        QString typed = dlg.txtSunpou->text();
        if (typed.isEmpty())
            typed = QStringLiteral(" ");
        d->ClearSelect();
        // The tolerance boxes are the dimension's own: they reach the new dimension.
        rec.ToleStr1 = dlg.txtKou1->text();
        rec.ToleStr2 = dlg.txtKou2->text();
        if (const auto& apply = mdlDrawCommands::CurrentDimensionStrip().ApplyDimDefaults)
            apply(d);
        // Set after apply has run, so the dialog's tolerances are the last to reach the document.
        d->DimToleStr1(rec.ToleStr1);
        d->DimToleStr2(rec.ToleStr2);
        // The layer is looked up by name among numbers 0 to 255 and made active before the new
        // dimension is created; its visible and select states are passed back unchanged.
        for (int n = 0; n <= 255; ++n) {
            QString name;
            bool active = false, visible = false, select = false;
            if (d->GetLayerNoInfo(n, name, active, visible, select) && !name.isEmpty() && name == rec.LayerName) {
                d->SetLayerNoInfo(n, name, true, visible, select);
                break;
            }
        }
        if (dlg.gbReset)
            rec.ValueText.clear();
        else if (dlg.gbText)
            rec.ValueText = typed;
        // Reads prefix, suffix, rounding and marks from the document, so it has to follow apply.
        QString text = ComposeDimensionText(kind, typed, *d, rec);
        const int made = mdlZsh2::RecreateDimension(elm, text, d, false, 0, 0, 0, 0, false);
        if (made > 0) {
            if (kind != 5)
                mdlZsh2::WriteDimensionUserArea(made, rec, d);
            if (!d->IsDeleted(elm))
                d->Delete(1, {elm});
            ok = true;
        }
    } catch (...) {
        ok = false;
    }
    // Reached after an exception too, which keeps the pushed attributes balanced.
    d->PopAttr();
    // Each edited dimension is an undo step of its own.
    d->BeginCmd();
    redraw();
    return ok;
}
