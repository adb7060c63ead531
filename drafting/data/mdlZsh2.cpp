/*
 * Keeps extra data of dimensions and hatches in their user areas, and turns dimension values into
 * text and back. Each write and read pair must agree on the byte offsets, because the reals follow
 * a text of variable length. ReadDimensionDefaults loads an element's style into the shared
 * DimSettings record, FormatDimensionValue builds a text from such a record, and
 * ParseDimensionText works out unit and number from a text already drawn. The routines that take
 * an element branch on the control's dimension kind, which is numbered differently from the kind
 * given to FormatDimensionValue.
 */
#include "mdlZsh2.h"

#include "plotweaver/PwDocument.h"
#include "core/mdlGlobal.h"
#include "settings/mdlNumber.h"
#include "mdlZsh.h"

#include <cmath>

namespace mdlZsh2 {

namespace {

using Vd = std::vector<double>;

PwDocument* use(PwDocument* pw) { return pw ? pw : mdlGlobal::ActiveDocument(); }

// The element whose user area a routine works on; invalid for a number of 0 or less.
PwElement elementOf(PwDocument* pw, int elmNo)
{
    PwDocument* d = use(pw);
    if (!d || elmNo <= 0)
        return PwElement();
    return d->ElementByNo(elmNo);
}

// Needs a non-null document and must not be copied, since each guard pops once when it goes out of
// scope.
struct AttrGuard {
    PwDocument* d;
    explicit AttrGuard(PwDocument* doc) : d(doc) { d->PushAttr(); }
    ~AttrGuard() { d->PopAttr(); }
};

// Number text with exactly n decimals, half away from zero at the last one.
QString fixedText(double v, int n, bool leadingZeroSup)
{
    if (n < 0)
        n = 0;
    // Rounding works on the absolute value, which makes halves go away from zero for both signs.
    const double p = std::pow(10.0, n);
    double r = std::round(std::fabs(v) * p) / p;
    QString t = QString::number(r, 'f', n);
    // The sign is added after rounding, so -0.004 with two decimals gives 0.00 and not -0.00.
    if (v < 0 && r != 0)
        t.prepend(QLatin1Char('-'));
    // Turns 0.5 into .5 and -0.5 into -.5. A plain 0 without decimals has no point and stays.
    if (leadingZeroSup) {
        if (t.startsWith(QLatin1String("0.")))
            t.remove(0, 1);
        else if (t.startsWith(QLatin1String("-0.")))
            t.remove(1, 1);
    }
    return t;
}

// Type 1 puts a comma before every third digit from the right, while type 2 puts one space before
// the last three digits only: 1234567.89 becomes 1,234,567.89 or 1234 567.89. Sign and decimals
// are set aside first and put back unchanged, and other types return the number as it is.
QString groupDigits(const QString& number, short sepType)
{
    if (sepType != 1 && sepType != 2)
        return number;
    int start = number.startsWith(QLatin1Char('-')) ? 1 : 0;
    int point = int(number.indexOf(QLatin1Char('.')));
    if (point < 0)
        point = int(number.size());
    const QString intPart = number.mid(start, point - start);
    if (intPart.size() <= 3)
        return number;
    QString grouped;
    if (sepType == 1) {
        for (int i = 0; i < intPart.size(); ++i) {
            if (i > 0 && (intPart.size() - i) % 3 == 0)
                grouped += QLatin1Char(',');
            grouped += intPart.at(i);
        }
    } else {
        grouped = intPart.left(intPart.size() - 3) + QLatin1Char(' ') + intPart.right(3);
    }
    return number.left(start) + grouped + number.mid(point);
}

bool isNumeric(const QString& s, double& v)
{
    bool ok = false;
    v = s.trimmed().toDouble(&ok);
    return ok && !s.trimmed().isEmpty();
}

}  // namespace

// One record for the whole program, handed out by reference: a change made through it is seen by
// every later caller, and ReadDimensionDefaults overwrites it.
DimensionAttrRecord& DimSettings()
{
    static DimensionAttrRecord r;
    return r;
}

bool WriteDimensionUserArea(int elmNo, const DimensionAttrRecord& rec, PwDocument* pw)
{
    PwElement e = elementOf(pw, elmNo);
    if (!e.IsValid())
        return false;
    // Three integers at bytes 0, 2 and 4 come before the text, which takes two bytes a character.
    // For the text 1200 the angle therefore stands at 6 + 2 * 4 = 14.
    e.SetUserAreaInt(0, rec.LeadingZeroSup);
    e.SetUserAreaInt(2, rec.Unit);
    e.SetUserAreaInt(4, rec.UnitShown);
    // No byte after the text here: the real follows at 6 + 2n.
    if (!e.SetUserAreaStr(6, rec.ValueText))
        return false;
    return e.SetUserAreaDouble(6 + 2 * int(rec.ValueText.size()), rec.TextAngle);
}

// The offset of the angle is worked out from the length of the text just read, so the text has to
// come first.
bool ReadDimensionUserArea(int elmNo, DimensionAttrRecord& rec, PwDocument* pw)
{
    PwElement e = elementOf(pw, elmNo);
    if (!e.IsValid())
        return false;
    const int lz = e.GetUserAreaInt(0), unit = e.GetUserAreaInt(2), shown = e.GetUserAreaInt(4);
    rec.ValueText = e.GetUserAreaStr(6);
    rec.TextAngle = e.GetUserAreaDouble(6 + 2 * int(rec.ValueText.size()));
    // A negative stored value leaves the record's field alone, so the caller's settings serve as
    // defaults.
    if (lz >= 0)
        rec.LeadingZeroSup = short(lz);
    if (unit >= 0)
        rec.Unit = short(unit);
    if (shown >= 0)
        rec.UnitShown = short(shown);
    return true;
}

// The name takes 2n bytes, one byte is left after it, and the two reals of eight bytes follow. A
// name of five characters puts the angle at 11 and the scale at 19. ReadHatchUserArea uses the
// same sums, so change both together.
bool WriteHatchUserArea(int elmNo, const QString& patternName, double angle, double scale, PwDocument* pw)
{
    PwElement e = elementOf(pw, elmNo);
    if (!e.IsValid())
        return false;
    const int n = int(patternName.size());
    return e.SetUserAreaStr(0, patternName) && e.SetUserAreaDouble(2 * n + 1, angle) &&
           e.SetUserAreaDouble(2 * n + 9, scale);
}

bool ReadHatchUserArea(int elmNo, QString& patternName, double& angle, double& scale, PwDocument* pw)
{
    PwElement e = elementOf(pw, elmNo);
    if (!e.IsValid())
        return false;
    // Both offsets depend on the length of this name, so it must be read before the angle and the
    // scale.
    patternName = e.GetUserAreaStr(0);
    const int n = int(patternName.size());
    angle = e.GetUserAreaDouble(2 * n + 1);
    scale = e.GetUserAreaDouble(2 * n + 9);
    return true;
}

// Fills the shared DimSettings record from the style of an existing dimension. If the element's
// attributes can't be set, the control's current values are what gets read.
void ReadDimensionDefaults(PwDocument* pw, int elmNo)
{
    PwDocument* d = use(pw);
    if (!d)
        return;
    AttrGuard guard(d);
    mdlZsh::ApplyElementAttr(d, elmNo);
    DimensionAttrRecord& r = DimSettings();
    r.TextHeight = d->DimTextHeight2();
    r.TextWidth = d->DimTextWidth2();
    r.TextDist = d->DimTextDist2();
    r.TextPitch = d->DimTextPitch2();
    r.TextFont = d->DimTextFont();
    r.TextItalic = d->DimTextItalic() ? 1 : 0;
    r.ToleStr1 = d->DimToleStr1();
    r.ToleStr2 = d->DimToleStr2();
    r.BeforeStr = d->DimBeforeStr();
    r.AfterStr = d->DimAfterStr();
    r.Decimals = short(d->DimDecimal());
    r.RndType = short(d->DimRndType());
    r.TextSepType = short(d->DimTextSepType());
    r.ZeroSup = d->DimZeroSup() ? 1 : 0;
    r.RadiusMark = d->DimRadiusMark() ? 1 : 0;
    r.DiameterMark = d->DimDiameterMark() ? 1 : 0;
    r.FilletMark = d->DimFilletMark() ? 1 : 0;
    r.AngleMode = short(d->DimAngleMode());
    r.ArrowType = short(d->DimArrowType());
    r.ArrowSize = d->DimArrowSize2();
    r.SlineDist = d->DimSlineDist2();
    r.SlineOver = d->DimSlineOver2();
    r.SlineS = d->DimSlineS() ? 1 : 0;
    r.SlineE = d->DimSlineE() ? 1 : 0;
    r.TextColor = short(d->DimTextColor());
    r.ArrowColor = short(d->DimArrowColor());
    r.ArrowLnType = short(d->DimArrowLnType());
    r.ArrowLnWidth = short(d->DimArrowLnWidth());
    r.SlineColor = short(d->DimSlineColor());
    r.SlineLnType = short(d->DimSlineLnType());
    r.SlineLnWidth = short(d->DimSlineLnWidth());
    // Unit, unit display, leading zero, value text and text angle are not among the control values
    // above; they come from the element's user area into the same record.
    ReadDimensionUserArea(elmNo, r, d);
}

QString FormatDimensionValue(const DimensionAttrRecord& rec, int kind, double x1, double y1, double x2, double y2,
                             PwDocument*)
{
    double v = 0;
    switch (kind) {
    case 1: case 11: v = std::fabs(x1 - x2); break;
    case 2: case 12: v = std::fabs(y1 - y2); break;
    case 3: case 4: case 5: case 13: case 14: case 15: v = std::hypot(x2 - x1, y2 - y1); break;
    // For a 45 degree cut the value is the length along one side, not the slanted distance: from
    // (0,0) to (10,10) the 14.142 divided by the root of 2 gives 10.
    case 8: v = std::hypot(x2 - x1, y2 - y1) / std::sqrt(2.0); break;
    default: v = 0; break;
    }
    // Lengths are taken as millimetres. 1500 becomes 1.5 for unit 0 and 150 for unit 1; an unknown
    // unit leaves the value as it is, without a unit text.
    QString unitText;
    switch (rec.Unit) {
    case 0: v /= 1000; unitText = QStringLiteral("m"); break;
    case 1: v /= 10; unitText = QStringLiteral("cm"); break;
    case 2: unitText = QStringLiteral("mm"); break;
    default: break;
    }
    // Rounding follows the conversion, so Decimals counts places of the shown unit. For other
    // RndType values fixedText still rounds to that many places.
    switch (rec.RndType) {
    case 0: v = mdlNumber::RoundDecimal(v, rec.Decimals, 5); break;
    case 1: v = mdlNumber::RoundDecimal(v, rec.Decimals, 0); break;
    case 2: v = mdlNumber::RoundDecimal(v, rec.Decimals, 9); break;
    default: break;
    }
    QString t = fixedText(v, rec.Decimals, rec.LeadingZeroSup == 1);
    if (std::fabs(v) >= 1000)
        t = groupDigits(t, rec.TextSepType);
    // Trailing zeros go only after a decimal point, so the integer digits stay.
    if (rec.ZeroSup == 1 && t.contains(QLatin1Char('.')))
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
    // Dropping zeros can leave a bare point: 2.000 has become "2." and ends as 2.
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    if (kind == 4 && rec.RadiusMark == 1)
        t.prepend(QStringLiteral("R"));
    else if (kind == 5 && rec.DiameterMark == 1)
        t.prepend(QStringLiteral("φ"));
    else if (kind == 8 && rec.FilletMark == 1)
        t.prepend(QStringLiteral("C"));
    // The mark stands inside the surrounding strings and the unit before the closing one: with "("
    // and ")" a radius of 50 mm reads (R50mm) when the unit is shown.
    return rec.BeforeStr + t + (rec.UnitShown == 1 ? unitText : QString()) + rec.AfterStr;
}

bool ParseDimensionText(int elmNo, short& unit, short& unitShown, QString& valueText, double& x1, double& y1,
                        double& x2, double& y2, short& leadingZero, PwDocument* pw)
{
    // A unit of -1 means not determined. It stays so for angles and when the text can't be read as
    // a number.
    unit = -1;
    unitShown = -1;
    valueText.clear();
    PwDocument* d = use(pw);
    if (!d)
        return false;
    // The texts before and after the value are read from the control, so the element's attributes
    // are loaded first and the previous ones restored on return.
    AttrGuard guard(d);
    mdlZsh::ApplyElementAttr(d, elmNo);
    const QString before = d->DimBeforeStr(), after = d->DimAfterStr();
    PwElement e = d->ElementByNo(elmNo);
    int kind = -1;
    if (!e.IsValid() || !e.GetDimKind(kind))
        return false;
    QString shown;
    double measured = 0;
    if (kind >= 0 && kind <= 2) {
        int type = 0, nDef = 0, nDsp = 0;
        Vd dx(2), dy(2), sx(1), sy(1);
        if (!e.GetLenDimData(type, nDef, dx, dy, 2, nDsp, sx, sy, 1, shown) || nDef < 2)
            return false;
        measured = std::hypot(dx[1] - dx[0], dy[1] - dy[0]);
        x1 = dx[0], y1 = dy[0], x2 = dx[1], y2 = dy[1];
    } else if (kind >= 3 && kind <= 5) {
        int type = 0, nDef = 0, nDsp = 0;
        double cx = 0, cy = 0, r = 0;
        Vd dx, dy, sx, sy;
        if (!e.GetRadDimData(type, cx, cy, r, nDef, dx, dy, nDsp, sx, sy, shown))
            return false;
        // A circle has no two measured points, so a pair is made whose distance equals the value.
        // A radius of 50 about (100,20) gives (100,20) and (150,20), a diameter of 100 gives
        // (100,20) and (200,20).
        measured = type == 1 ? r : type == 2 ? 2 * r : 0;
        x1 = cx, y1 = cy, x2 = cx + measured, y2 = cy;
    } else if (kind == 6) {
        double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;
        int nDef = 0, nDsp = 0;
        Vd dx, dy, px, py;
        if (!e.GetAngDimData(sx, sy, cx, cy, ex, ey, nDef, dx, dy, nDsp, px, py, shown))
            return false;
    } else if (kind == 7) {
        double sx = 0, sy = 0, ex = 0, ey = 0;
        int nDef = 0;
        Vd dx, dy;
        if (!e.GetFilDimData(sx, sy, ex, ey, nDef, dx, dy, shown))
            return false;
        measured = std::hypot(ex - sx, ey - sy) / std::sqrt(2.0);
        x1 = sx, y1 = sy, x2 = ex, y2 = ey;
    } else {
        return false;
    }

    // An angle has no length unit, so unit stays -1, valueText stays empty and the four
    // coordinates keep what the caller passed in.
    if (kind != 6) {
        QString clean = shown;
        if (!before.isEmpty())
            clean.remove(before);
        if (!after.isEmpty())
            clean.remove(after);
        for (const char* s : {"φ", "±", " ", ",", "m", "c", "C"})
            clean.remove(QString::fromUtf8(s));
        if (kind >= 3 && kind <= 5)
            clean.remove(QStringLiteral("R"));
        // Zero is refused because the measured length is divided by the number next.
        double number = 0;
        if (!isNumeric(clean, number) || number == 0)
            return false;
        // The unit is found by comparing the measured length with the number shown. The tests run
        // from metres down and a later one overrides: 1500 shown as 1.5 has ratio 1000 and passes
        // only the first (0), shown as 150 it has ratio 10 and ends at 1, and shown as 1500 it
        // passes all three and ends at 2. In another order a ratio of 1 would end as metres.
        const double ratio = measured / number;
        if (std::fabs(ratio / 1000) < 3)
            unit = 0;
        if (std::fabs(ratio / 10) < 3)
            unit = 1;
        if (std::fabs(ratio) < 3)
            unit = 2;
        valueText = clean;
    }

    unitShown = 0;
    QString t = shown;
    // The closing string has to go first, or a unit in front of it would not be at the end of the
    // text.
    if (!after.isEmpty() && t.endsWith(after))
        t.chop(after.size());
    if (t.endsWith(QLatin1Char('m'))) {
        unitShown = 1;
        const QString up = t.toUpper();
        if (unit == 0 && up.endsWith(QLatin1Char('M')))
            t.chop(1);
        else if (unit == 1 && t.size() > 1 && up.endsWith(QLatin1String("CM")))
            t.chop(2);
        else if (unit == 2 && t.size() > 1 && up.endsWith(QLatin1String("MM")))
            t.chop(2);
    }
    // The opening string is taken off before looking for the point, so "(.5" with "(" in front
    // counts as a suppressed leading zero.
    leadingZero = 0;
    if (!before.isEmpty() && t.startsWith(before))
        t.remove(0, before.size());
    if (t.startsWith(QLatin1Char('.')))
        leadingZero = 1;
    return true;
}

// Adds a new dimension with the geometry of an existing one and returns its number, or 0 on
// failure or for an unknown kind. The old dimension is not deleted here, and no attributes are
// loaded, so a caller that wants the old look must apply them first.
int RecreateDimension(int elmNo, QString& text, PwDocument* pw, bool replacePoints, double x1, double y1, double x2,
                      double y2, bool ownText)
{
    PwDocument* d = use(pw);
    if (!d)
        return 0;
    PwElement e = d->ElementByNo(elmNo);
    int kind = -1;
    if (!e.IsValid() || !e.GetDimKind(kind))
        return 0;
    QString own;
    int made = 0;
    // Must be called only after the element's data has been read, since own is empty until then.
    // With ownText the old text is used and also handed back through text; otherwise the caller's
    // text is used.
    auto pick = [&]() -> const QString& {
        if (ownText)
            text = own;
        return text;
    };
    if (kind >= 0 && kind <= 2) {
        int type = 0, nDef = 0, nDsp = 0;
        Vd dx(10), dy(10), sx(10), sy(10);
        if (!e.GetLenDimDataEx(type, nDef, dx, dy, nDsp, sx, sy, own))
            return 0;
        // The first two definition points are the measured ends. Replacing them keeps the
        // remaining points, and with fewer than two the request is passed over without an error.
        if (replacePoints && nDef >= 2)
            dx[0] = x1, dy[0] = y1, dx[1] = x2, dy[1] = y2;
        made = d->AddLenDim(type, nDef, dx, dy, nDsp, sx, sy, pick());
    } else if (kind >= 3 && kind <= 5) {
        int type = 0, nDef = 0, nDsp = 0;
        double cx = 0, cy = 0, r = 0;
        Vd dx, dy, sx, sy;
        if (!e.GetRadDimData(type, cx, cy, r, nDef, dx, dy, nDsp, sx, sy, own))
            return 0;
        if (replacePoints && nDef >= 2)
            dx[0] = x1, dy[0] = y1, dx[1] = x2, dy[1] = y2;
        made = d->AddRadDim(type, cx, cy, r, nDef, dx, dy, nDsp, sx, sy, pick());
    } else if (kind == 6) {
        double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;
        int nDef = 0, nDsp = 0;
        Vd dx, dy, px, py;
        if (!e.GetAngDimData(sx, sy, cx, cy, ex, ey, nDef, dx, dy, nDsp, px, py, own))
            return 0;
        if (replacePoints && nDef >= 2)
            dx[0] = x1, dy[0] = y1, dx[1] = x2, dy[1] = y2;
        made = d->AddAngDim(sx, sy, cx, cy, ex, ey, nDef, dx, dy, nDsp, px, py, pick());
    } else if (kind == 7) {
        double sx = 0, sy = 0, ex = 0, ey = 0;
        int nDef = 0;
        Vd dx, dy;
        if (!e.GetFilDimData(sx, sy, ex, ey, nDef, dx, dy, own))
            return 0;
        if (replacePoints && nDef >= 2)
            dx[0] = x1, dy[0] = y1, dx[1] = x2, dy[1] = y2;
        made = d->AddFilDim(sx, sy, ex, ey, nDef, dx, dy, pick());
    }
    return made;
}

bool GetDimensionGeometry(int elmNo, double& x, double& y, PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    PwElement e = d->ElementByNo(elmNo);
    int kind = -1;
    if (!e.IsValid() || !e.GetDimKind(kind))
        return false;
    QString t;
    if (kind >= 0 && kind <= 2) {
        int type = 0, nDef = 0, nDsp = 0;
        Vd dx(10), dy(10), sx(10), sy(10);
        if (!e.GetLenDimDataEx(type, nDef, dx, dy, nDsp, sx, sy, t))
            return false;
        // Without a point in sx and sy the third definition point is used, because entries 0 and 1
        // are the measured ends. With neither, the result is false.
        if (nDsp > 0)
            x = sx[0], y = sy[0];
        else if (nDef >= 3)
            x = dx[2], y = dy[2];
        else
            return false;
        return true;
    }
    if (kind >= 3 && kind <= 6) {
        int nDef = 0, nDsp = 0;
        Vd dx, dy, sx, sy;
        bool ok = false;
        if (kind == 6) {
            double a, b, c, dd, f, g;
            ok = e.GetAngDimData(a, b, c, dd, f, g, nDef, dx, dy, nDsp, sx, sy, t);
        } else {
            int type = 0;
            double cx, cy, r;
            ok = e.GetRadDimData(type, cx, cy, r, nDef, dx, dy, nDsp, sx, sy, t);
        }
        if (!ok)
            return false;
        // Radial and angular dimensions fall back on the first definition point instead.
        if (nDsp > 0 && !sx.empty())
            x = sx[0], y = sy[0];
        else if (nDef > 0 && !dx.empty())
            x = dx[0], y = dy[0];
        else
            return false;
        return true;
    }
    if (kind == 7) {
        double sx = 0, sy = 0, ex = 0, ey = 0;
        int nDef = 0;
        Vd dx, dy;
        if (!e.GetFilDimData(sx, sy, ex, ey, nDef, dx, dy, t))
            return false;
        // This kind returns no sx and sy list, so the second definition point is taken, or the
        // first if there is just one.
        if (nDef >= 2)
            x = dx[1], y = dy[1];
        else if (nDef >= 1)
            x = dx[0], y = dy[0];
        else
            return false;
        return true;
    }
    // A kind outside 0 to 7 gives the origin and true, so true alone doesn't prove that a position
    // was found.
    x = 0, y = 0;
    return true;
}

}  // namespace mdlZsh2
