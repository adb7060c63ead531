/*
 * Changes the attributes of the selected dimensions by making each one again and then deleting the
 * old ones together. prepare loads the first dimension's record into the shared DimSettings and
 * flags the attributes on which the others agree with it. ApplyDimensionAttributes runs the
 * dialog, then loads each dimension's own attributes into the control, lays the ones set in the
 * dialog over them, formats the value again and recreates the dimension. The control's attributes
 * are pushed at the start and popped on the way out, so these changes last only for the run.
 */
#include "clsCmdDimAttr.h"

#include "envdialogs/frmEditDim.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "envdialogs/frmSettingDim.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlNumber.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using mdlZsh2::DimensionAttrRecord;

namespace {
// The tag of a dialog widget whose attribute is left blank; with another tag the widget's
// attribute overrides the dimension's own.
const QString kNo = QStringLiteral("無");
bool set(const QWidget* w) { return frmSettingDim::Tag(w) != kNo; }
bool near(double a, double b) { return std::fabs(a - b) < 5e-5; }

bool numeric(const QString& t, double& v)
{
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok && !t.trimmed().isEmpty();
}

QString grouped(const QString& digits, short sep)
{
    if (sep != 1 && sep != 2)
        return digits;
    QString out;
    const int n = int(digits.size());
    // left is the number of digits still to come: in 1234567 it is 6 after the 1 and 3 after the
    // 4, which gives 1,234,567. A sign or decimal point would be counted as a digit, so the text
    // must be the bare whole part.
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += sep == 1 ? QLatin1Char(',') : QLatin1Char(' ');
    }
    return out;
}

// The record of a dimension's attributes and user area, as the dimension defaults read it.
DimensionAttrRecord recordOf(PwDocument* d, int elm)
{
    // ReadDimensionDefaults writes into the shared settings, so they are kept aside and put back;
    // the caller gets the dimension's values only in the returned copy.
    DimensionAttrRecord& s = mdlZsh2::DimSettings();
    const DimensionAttrRecord kept = s;
    mdlZsh2::ReadDimensionDefaults(d, elm);
    DimensionAttrRecord r = s;
    s = kept;
    d->PushAttr();
    mdlZsh::ApplyElementAttr(d, elm);
    bool cur = false, disp = false, f3 = false;
    int no = 0;
    mdlZsh2::FindCurrentLayer(r.LayerName, cur, disp, f3, d, no);
    d->PopAttr();
    return r;
}
}  // namespace

clsCmdDimAttr::clsCmdDimAttr()
    : clsCmdSetPick(262, QStringLiteral("寸法属性変更"),
                    {QStringLiteral("属性変更寸法または属性変更領域1点目を指定してください"),
                     QStringLiteral("属性変更領域の2点目(対角点)を指定してください"),
                     QStringLiteral("追加または解除する寸法を指定してください(右ｸﾘｯｸ:確定)")},
                    Dimensions, false, true)
{
}

QString clsCmdDimAttr::ToMillimetres(const QString& text, const DimensionAttrRecord& rec)
{
    double v = 0;
    if (!numeric(text, v))
        return text;
    // 1.5 in metres becomes 1500, and 1.5 in centimetres 15. Fifteen digits are asked for because
    // the default six would turn 1234.567 m into 1.23457e+06.
    if (rec.Unit == 0)
        return QString::number(v * 1000, 'g', 15);
    if (rec.Unit == 1)
        return QString::number(v * 10, 'g', 15);
    return text;
}

QString clsCmdDimAttr::FormatDimensionValueForKind(const DimensionAttrRecord& rec, int kind, double x1, double y1,
                                                   double x2, double y2, const QString& text, const PwDocument& d)
{
    double v = 0;
    // Codes 1 to 5 measure like 11 to 15. Code 8 divides the distance by the root of two: points
    // (0,0) and (5,5) lie 7.07 apart and give 5. A code not listed gives 0.
    if (text.isEmpty()) {
        switch (kind) {
        case 1: case 11: v = std::fabs(x1 - x2); break;
        case 2: case 12: v = std::fabs(y1 - y2); break;
        case 3: case 4: case 5: case 13: case 14: case 15: v = std::hypot(x2 - x1, y2 - y1); break;
        case 8: v = std::hypot(x2 - x1, y2 - y1) / std::sqrt(2.0); break;
        default: break;
        }
    } else if (!numeric(text, v)) {
        v = 0;
    }
    QString unitText = QStringLiteral("mm");
    if (rec.Unit == 0)
        v /= 1000, unitText = QStringLiteral("m");
    else if (rec.Unit == 1)
        v /= 10, unitText = QStringLiteral("cm");
    const int decimals = d.DimDecimal();
    switch (d.DimRndType()) {
    case 0: v = mdlNumber::RoundDecimal(v, decimals, 5); break;
    case 1: v = mdlNumber::RoundDecimal(v, decimals, 0); break;
    case 2: v = mdlNumber::RoundDecimal(v, decimals, 9); break;
    default: break;
    }
    // The sign is left off here and put back after grouping. 1234.5 with two decimals prints as
    // 1234.50, splits into 1234 and .50, and with separator 1 and zero suppression ends as
    // 1,234.5. A negative decimal count prints no decimal places.
    const QString s = QString::number(std::fabs(v), 'f', std::max(0, decimals));
    const int dot = int(s.indexOf(QLatin1Char('.')));
    QString whole = dot >= 0 ? s.left(dot) : s, fraction = dot >= 0 ? s.mid(dot) : QString();
    if (whole == QStringLiteral("0") && rec.LeadingZeroSup == 1)
        whole.clear();
    else if (std::fabs(v) >= 1000)
        whole = grouped(whole, rec.TextSepType);
    if (d.DimZeroSup())
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    if (fraction == QStringLiteral("."))
        fraction.clear();
    QString t = (v < 0 ? QStringLiteral("-") : QString()) + whole + fraction;
    // Only the plain codes carry a mark; 14 and 15 are measured like 4 and 5 but get none.
    if (kind == 4 && d.DimRadiusMark())
        t.prepend(QStringLiteral("R"));
    else if (kind == 5 && d.DimDiameterMark())
        t.prepend(QStringLiteral("φ"));
    else if (kind == 8 && d.DimFilletMark())
        t.prepend(QStringLiteral("C"));
    return d.DimBeforeStr() + t + (rec.UnitShown == 1 ? unitText : QString()) + d.DimAfterStr();
}

// The list must not be empty, which ApplyDimensionAttributes checks. Each flag starts true and a
// single difference from the first dimension clears it for good, so with one dimension they all
// stay true. FormInitialize comes last, when the flags and the shared record are complete.
void clsCmdDimAttr::prepare(frmSettingDim& g, const std::vector<int>& list)
{
    PwDocument* d = doc();
    for (bool* b : {&g.bDimTextSize0, &g.bDimTextSize1, &g.bDimTextDist0, &g.bDimTextDist1, &g.bDimTextFont,
                    &g.bDimTextItalic, &g.bDimBeforeStr, &g.bDimAfterStr, &g.bDimDecimal, &g.bDimRndType,
                    &g.bDimTextSepType, &g.bDimZeroSup, &g.bDimZeroSupLeft, &g.bDimRadiusMark, &g.bDimDiamtMark,
                    &g.bDimFilletMark, &g.bDimAngleMode, &g.bDimTani, &g.bDimTaniVis, &g.bDimLayerName,
                    &g.bDimArwType, &g.bDimArwSize, &g.bDimSlineDist, &g.bDimSlineOver, &g.bDimSlineUse0,
                    &g.bDimSlineUse1, &g.bDimBsAttr0C, &g.bDimBsAttr1C, &g.bDimBsAttr1T, &g.bDimBsAttr1W,
                    &g.bDimBsAttr2C, &g.bDimBsAttr2T, &g.bDimBsAttr2W, &g.bDimSlineAng})
        *b = true;
    mdlZsh2::DimSettings() = recordOf(d, list.front());
    const DimensionAttrRecord& s = mdlZsh2::DimSettings();
    for (size_t i = 1; i < list.size(); ++i) {
        const DimensionAttrRecord e = recordOf(d, list[i]);
        g.bDimTextSize0 &= near(e.TextHeight, s.TextHeight);
        g.bDimTextSize1 &= near(e.TextWidth, s.TextWidth);
        g.bDimTextDist0 &= near(e.TextDist, s.TextDist);
        g.bDimTextDist1 &= near(e.TextPitch, s.TextPitch);
        g.bDimTextFont &= e.TextFont == s.TextFont;
        g.bDimTextItalic &= e.TextItalic == s.TextItalic;
        g.bDimBeforeStr &= e.BeforeStr == s.BeforeStr;
        g.bDimAfterStr &= e.AfterStr == s.AfterStr;
        g.bDimDecimal &= e.Decimals == s.Decimals;
        g.bDimRndType &= e.RndType == s.RndType;
        g.bDimTextSepType &= e.TextSepType == s.TextSepType;
        g.bDimZeroSup &= e.ZeroSup == s.ZeroSup;
        g.bDimRadiusMark &= e.RadiusMark == s.RadiusMark;
        g.bDimDiamtMark &= e.DiameterMark == s.DiameterMark;
        g.bDimFilletMark &= e.FilletMark == s.FilletMark;
        g.bDimAngleMode &= e.AngleMode == s.AngleMode;
        g.bDimArwType &= e.ArrowType == s.ArrowType;
        g.bDimArwSize &= near(e.ArrowSize, s.ArrowSize);
        g.bDimSlineDist &= near(e.SlineDist, s.SlineDist);
        g.bDimSlineOver &= e.SlineOver == s.SlineOver;
        g.bDimBsAttr0C &= e.TextColor == s.TextColor;
        g.bDimBsAttr1C &= e.ArrowColor == s.ArrowColor;
        g.bDimBsAttr1T &= e.ArrowLnType == s.ArrowLnType;
        g.bDimBsAttr1W &= e.ArrowLnWidth == s.ArrowLnWidth;
        g.bDimBsAttr2C &= e.SlineColor == s.SlineColor;
        g.bDimBsAttr2T &= e.SlineLnType == s.SlineLnType;
        g.bDimBsAttr2W &= e.SlineLnWidth == s.SlineLnWidth;
        g.bDimSlineUse0 &= e.SlineS == s.SlineS;
        g.bDimSlineUse1 &= e.SlineE == s.SlineE;
        g.bDimSlineAng &= near(e.TextAngle, s.TextAngle);
        g.bDimLayerName &= e.LayerName == s.LayerName;
        g.bDimTani &= e.Unit == s.Unit;
        g.bDimTaniVis &= e.UnitShown == s.UnitShown;
        g.bDimZeroSupLeft &= e.LeadingZeroSup == s.LeadingZeroSup;
    }
    g.FormInitialize();
}

bool clsCmdDimAttr::ApplyDimensionAttributes()
{
    PwDocument* d = doc();
    if (!d)
        return false;
    // Each return from here on needs its PopAttr, or attributes loaded for a dimension would stay
    // current in the control.
    d->PushAttr();
    std::vector<int> list = d->SelectedElements().numbers();
    if (list.empty()) {
        d->PopAttr();
        return false;
    }
    const bool keep = frmEditDim::CurrentExtras().KeepLastValues != 0;
    mdlGlobal::DimensionEditFlag() = false;
    ::Plotweaver* pw = control();
    frmSettingDim g(pw ? pw->window() : nullptr);
    bool result = false;
    try {
        prepare(g, list);
        if (keep)
            g.ReadAttrChgRWDlgPosiAnData();
        // Cleared so that a 1 can only be set while the dialog runs; a 1 ends the command with
        // true and no dimension made again.
        g.gnRet = 0;
        psys::runModal(&g);
        if (g.gnRet == 1) {
            d->PopAttr();
            return true;
        }
        if (keep)
            g.WriteAttrChgRWDlgPosiAnData();
    } catch (...) {
        d->PopAttr();
        return false;
    }
    DimensionAttrRecord& s = mdlZsh2::DimSettings();
    list = d->SelectedElements().numbers();
    std::vector<int> done;
    for (int e : list) {
        // Each dimension is handled on its own: one that throws is skipped and keeps its original,
        // since only the numbers in done are deleted.
        try {
            if (d->ElementByNo(e).Type() != 9)
                continue;
            // An attribute not set below keeps the value loaded here, and the next dimension loads
            // its own over what this one changed. The overrides have to come before the value is
            // formatted, because the formatter reads decimals, rounding, marks, prefix and suffix
            // from the control.
            mdlZsh::ApplyElementAttr(d, e);
            DimensionAttrRecord own;
            mdlZsh2::ReadDimensionUserArea(e, own, d);
            // Height and ratio are read before the new height goes in, since the width below
            // depends on the old ones. A zero height gives the ratio 1.
            const double h0 = d->DimTextHeight2();
            const double a = h0 != 0 ? d->DimTextWidth2() / h0 : 1;
            if (set(g.txtLetterHeight))
                d->DimTextHeight2(s.TextHeight);
            if (set(g.txtLineDistrict))
                d->DimTextDist2(s.TextDist);
            if (set(g.txtLetterPitchi))
                d->DimTextPitch2(s.TextPitch);
            if (set(g.cmbFont))
                d->DimTextFont(s.TextFont);
            if (set(g.chkTextItalic))
                d->DimTextItalic(s.TextItalic == 1);
            if (set(g.txtBeforeText))
                d->DimBeforeStr(s.BeforeStr);
            if (set(g.txtAfterText))
                d->DimAfterStr(s.AfterStr);
            if (set(g.txtDimDecimal))
                d->DimDecimal(s.Decimals);
            if (set(g.cmbDimRndType))
                d->DimRndType(s.RndType);
            if (set(g.cmbDimTextSepType))
                d->DimTextSepType(s.TextSepType);
            if (set(g.chkDimZeroSup))
                d->DimZeroSup(s.ZeroSup == 1);
            if (set(g.chkDimRadiusMark))
                d->DimRadiusMark(s.RadiusMark == 1);
            if (set(g.chkDimDiameterMark))
                d->DimDiameterMark(s.DiameterMark == 1);
            if (set(g.chkDimFilletMark))
                d->DimFilletMark(s.FilletMark == 1);
            if (set(g.cmbAngle))
                d->DimAngleMode(s.AngleMode);
            if (set(g.cmbStrArw))
                d->DimArrowType(s.ArrowType);
            if (set(g.txtArSize))
                d->DimArrowSize2(s.ArrowSize);
            if (set(g.txtDistance))
                d->DimSlineDist2(s.SlineDist);
            if (set(g.txtSlineOver))
                d->DimSlineOver2(s.SlineOver);
            if (set(g.cmdTxtColor))
                d->DimTextColor(s.TextColor);
            if (set(g.cmdArColor))
                d->DimArrowColor(s.ArrowColor);
            if (set(g.cmbDimArrType))
                d->DimArrowLnType(s.ArrowLnType);
            if (set(g.txtLineWidth))
                d->DimArrowLnWidth(s.ArrowLnWidth);
            if (set(g.cmdSlineColor))
                d->DimSlineColor(s.SlineColor);
            if (set(g.cmbDimSlType))
                d->DimSlineLnType(s.SlineLnType);
            if (set(g.txtSlineWidth))
                d->DimSlineLnWidth(s.SlineLnWidth);
            if (set(g.chkHoAri[0]))
                d->DimSlineS(s.SlineS == 1);
            if (set(g.chkHoAri[1]))
                d->DimSlineE(s.SlineE == 1);
            // The width box holds a ratio to the height. From height 3 and width 2.4, a new height
            // of 5 alone gives 4 (ratio 0.8), a ratio of 1.2 alone gives 3.6, and both together
            // give 6. With neither set the width stays.
            const double ratio = g.txtLetterWidth->text().toDouble();
            const bool hSet = set(g.txtLetterHeight), rSet = set(g.txtLetterWidth);
            if (hSet && rSet)
                d->DimTextWidth2(s.TextHeight * ratio);
            else if (hSet)
                d->DimTextWidth2(s.TextHeight * a);
            else if (rSet)
                d->DimTextWidth2(h0 * ratio);
            // The first layer of that name becomes active with its visible and select states
            // unchanged. An empty or unknown name leaves the layer as loaded from the dimension.
            const QString layer = g.cmbLayer->currentText();
            if (set(g.cmbLayer) && !layer.isEmpty())
                for (int n = 0; n <= 255; ++n) {
                    QString name;
                    bool active = false, visible = false, select = false;
                    if (d->GetLayerNoInfo(n, name, active, visible, select) && name == layer) {
                        d->SetLayerNoInfo(n, name, true, visible, select);
                        break;
                    }
                }
            // s is written to the new user area, so for a blank angle it must hold the dimension's
            // own.
            if (set(g.txtSlineAng))
                d->DimAngle(s.TextAngle);
            else
                s.TextAngle = own.TextAngle;
            short unit = 0, unitShown = 0, lz = 0;
            QString t;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            const bool parsed = mdlZsh2::ParseDimensionText(e, unit, unitShown, t, x1, y1, x2, y2, lz, d);
            int k = -1;
            d->ElementByNo(e).GetDimKind(k);
            // Kinds above 10 fold onto the plain ones, and the formatter's codes are one higher:
            // 13 becomes 3 and is formatted as code 4, the one with the R mark.
            if (k > 10)
                k -= 10;
            if (parsed && k != 5) {
                if (!set(g.optTani[0]))
                    s.Unit = own.Unit;
                if (!set(g.chkTanki))
                    s.UnitShown = own.UnitShown;
                if (!set(g.chkDimZeroSupLeft))
                    s.LeadingZeroSup = own.LeadingZeroSup;
                double v = 0;
                // Conversion uses the old unit and formatting the new one: 1.5 in metres becomes
                // 1500, then 150 when the dialog sets centimetres.
                if (numeric(t, v)) {
                    if (k != 6)
                        t = ToMillimetres(t, own);
                    t = FormatDimensionValueForKind(s, k + 1, x1, y1, x2, y2, t, *d);
                }
            }
            // A free text (no number to parse) stays as the dimension shows it.
            const int made = mdlZsh2::RecreateDimension(e, t, d, false, 0, 0, 0, 0, !parsed);
            // The original is listed for deletion only after its replacement and the user area are
            // written. ValueText comes from the dimension's own record, so one dimension's value
            // is not stored with another.
            if (made > 0) {
                if (k != 5) {
                    s.ValueText = own.ValueText;
                    mdlZsh2::WriteDimensionUserArea(made, s, d);
                }
                done.push_back(e);
            }
        } catch (...) {
        }
    }
    result = !done.empty() && d->Delete(int(done.size()), done);
    d->PopAttr();
    return result;
}
