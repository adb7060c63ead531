/*
 * Keeps a drawing's information record as text in the user area of its document and moves layer
 * states between that record, the document and two process-wide flag lists. Reading decodes into a
 * fresh record and hands it over only on success; storing reads the old record first, refreshes
 * the layers, paper and scale, and writes everything back. The global drawing settings take part
 * only when the control is the active one, apart from a direct call of LoadCurrentDrawingSettings.
 * The flag lists belong to no particular drawing, so they hold the states of whichever drawing was
 * loaded last until something changes them.
 */
#include "mdlDrawingHeader.h"

#include "plotweaver/Plotweaver.h"
#include "mdlGlobal.h"

namespace mdlDrawingHeader {

namespace {

// The record is kept as key and value lines in one user-area text; unknown keys are skipped,
// so a record of a later level still reads.
QString encode(const DrawingInfoRecord& r)
{
    QStringList lines;
    // Backslashes are doubled before line breaks are replaced. In the other order the backslash of
    // a new \n would be doubled too, and the break would come back as two plain characters.
    auto esc = [](QString s) {
        s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        return s;
    };
    lines << QStringLiteral("VERSION=") + esc(r.Version);
    lines << QStringLiteral("KIND=%1").arg(r.Kind);
    // Seventeen significant digits let a double survive the trip through text unchanged.
    lines << QStringLiteral("SCALE=%1").arg(r.Scale, 0, 'g', 17);
    lines << QStringLiteral("PAPER=%1").arg(r.Paper);
    lines << QStringLiteral("PROJECTION=%1,%2,%3").arg(r.Projection).arg(r.ProjectionAngle1, 0, 'g', 17)
                 .arg(r.ProjectionAngle2, 0, 'g', 17);
    lines << QStringLiteral("ELEVATION=") + esc(r.ElevationSettings.join(QLatin1Char('\t')));
    lines << QStringLiteral("FREEFLOOR=") + esc(r.FreeFloorReference);
    lines << QStringLiteral("FRAME=") + esc(r.FrameName);
    lines << QStringLiteral("INFO=") + esc(r.Information);
    lines << QStringLiteral("METER=%1").arg(r.MeterWaterUse, 0, 'g', 17);
    for (int i = 0; i < 256; ++i) {
        const LayerState& l = r.Layers[size_t(i)];
        // The name goes last because it may hold commas, and it is appended after the arg calls so
        // that a % in it is not taken for a place mark.
        lines << QStringLiteral("LAYER%1=%2,%3,%4,%5,").arg(i).arg(l.Visible).arg(l.Selectable).arg(l.State).arg(l.Print) +
                     esc(l.Name);
    }
    return lines.join(QLatin1Char('\n'));
}

// Undoes esc in one pass from the left, so an escaped backslash followed by n stays a backslash
// and an n instead of becoming a line break. A lone backslash at the end is kept.
QString unescape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            ++i;
            out += s[i] == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : s[i];
        } else {
            out += s[i];
        }
    }
    return out;
}

bool decode(const QString& text, DrawingInfoRecord& r)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The version line has to come first. An empty user area or a text of another kind fails here,
    // before any field is changed.
    if (lines.isEmpty() || !lines.front().startsWith(QLatin1String("VERSION=Ver-")))
        return false;
    for (const QString& line : lines) {
        // Splits at the first equals sign, so a value may contain more of them. Lines without a
        // key are passed over.
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq), value = line.mid(eq + 1);
        if (key == QLatin1String("VERSION")) {
            r.Version = unescape(value);
        } else if (key == QLatin1String("KIND")) {
            r.Kind = short(value.toInt());
        } else if (key == QLatin1String("SCALE")) {
            bool ok = false;
            const double s = value.toDouble(&ok);
            // A scale that is unreadable, zero or negative leaves the record's default in place,
            // since other code uses it as a denominator.
            if (ok && s > 0)
                r.Scale = s;
        } else if (key == QLatin1String("PAPER")) {
            r.Paper = short(value.toInt());
        } else if (key == QLatin1String("PROJECTION")) {
            const QStringList v = value.split(QLatin1Char(','));
            // value gives an empty string for a missing part, which reads as 0, so a shortened
            // line does no harm.
            r.Projection = short(v.value(0).toInt());
            r.ProjectionAngle1 = v.value(1).toDouble();
            r.ProjectionAngle2 = v.value(2).toDouble();
        } else if (key == QLatin1String("ELEVATION")) {
            const QString v = unescape(value);
            // Splitting an empty text would give a list with one empty entry, so the empty list is
            // restored explicitly.
            r.ElevationSettings = v.isEmpty() ? QStringList() : v.split(QLatin1Char('\t'));
        } else if (key == QLatin1String("FREEFLOOR")) {
            r.FreeFloorReference = unescape(value);
        } else if (key == QLatin1String("FRAME")) {
            r.FrameName = unescape(value);
        } else if (key == QLatin1String("INFO")) {
            r.Information = unescape(value);
        } else if (key == QLatin1String("METER")) {
            r.MeterWaterUse = value.toDouble();
        } else if (key.startsWith(QLatin1String("LAYER"))) {
            bool ok = false;
            const int i = key.mid(5).toInt(&ok);
            // The number becomes an array index, so LAYER256 or LAYERx is skipped before Layers is
            // touched.
            if (!ok || i < 0 || i > 255)
                continue;
            const QStringList v = value.split(QLatin1Char(','));
            LayerState& l = r.Layers[size_t(i)];
            l.Visible = short(v.value(0).toInt());
            l.Selectable = short(v.value(1).toInt());
            l.State = short(v.value(2).toInt());
            l.Print = short(v.value(3).toInt());
            // Puts a name with commas together again: 1,1,0,1,A,B splits into six parts, and those
            // from the fifth on give A,B.
            l.Name = unescape(QStringList(v.mid(4)).join(QLatin1Char(',')));
        }
    }
    return true;
}

}  // namespace

// Gives 12 for Ver-12, and 0 when the prefix is missing or the rest is no whole number, so such a
// record ranks below any positive level.
int HeaderVersionNumber(const DrawingInfoRecord& rec)
{
    if (!rec.Version.startsWith(QLatin1String("Ver-")))
        return 0;
    return rec.Version.mid(4).toInt();
}

// Leaves rec untouched on failure, so callers can pass a default record and go on with it. The two
// counters are not used.
bool ReadDrawingHeader(::Plotweaver* control, DrawingInfoRecord& rec, int&, int&)
{
    if (!control)
        return false;
    DrawingInfoRecord r;
    if (!decode(control->Doc().GetUserAreaStr(HeaderOffset), r))
        return false;
    rec = r;
    return true;
}

bool WriteDrawingHeader(::Plotweaver* control, const DrawingInfoRecord& rec, int&)
{
    return control && control->Doc().SetUserAreaStr(HeaderOffset, encode(rec));
}

void UpgradeDrawingHeader(::Plotweaver* control, short kind)
{
    DrawingInfoRecord r;
    int count = 0, flag = 0;
    // Also false for a null control. The steps below then skip the draw area, and the write fails
    // without effect.
    const bool had = ReadDrawingHeader(control, r, count, flag);
    if (!had) {
        // The kind passed in applies to a new record only; an existing one keeps its own.
        r.Kind = kind;
        // A drawing without a record is at the scale its own draw area gives.
        double x1, y1, x2, y2, scale = 0;
        if (control)
            control->GetDrawArea(x1, y1, x2, y2, scale);
        if (scale > 0)
            r.Scale = scale;
    }
    // A drawing without a record gets one; a current record stays as it is.
    if (had && HeaderVersionNumber(r) >= CurrentHeaderLevel)
        return;
    // Only the version is raised. The fields that were read are written back as they came, and
    // those the old text lacked get their defaults.
    r.Version = DrawingInfoRecord().Version;
    WriteDrawingHeader(control, r, count);
}

// One text per layer number, "0" or "1", all on at first. LoadDrawingLayerState writes by index,
// so the list must keep its 256 entries.
QStringList& LayerPrintFlags()
{
    static QStringList l = QStringList(256, QStringLiteral("1"));
    return l;
}

QStringList& LayerStateList()
{
    static QStringList l = QStringList(256, QStringLiteral("1"));
    return l;
}

namespace {
// Only the current drawing's record speaks for the current drawing settings.
bool isCurrent(const ::Plotweaver* control) { return control && control == mdlGlobal::ActiveDrawingControl(); }
}  // namespace

// Returns false when the drawing has no record, yet may still have taken the scale from the draw
// area, so false does not mean that nothing changed.
bool LoadCurrentDrawingSettings(::Plotweaver* control)
{
    if (!control)
        return false;
    mdlGlobal::DrawingSettings& cur = mdlGlobal::CurrentDrawingSettings();
    DrawingInfoRecord r;
    int count = 0, flag = 0;
    if (!ReadDrawingHeader(control, r, count, flag)) {
        double x1, y1, x2, y2, scale = 0;
        control->GetDrawArea(x1, y1, x2, y2, scale);
        if (scale > 0)
            cur.ScaleDenominator = scale;
        return false;
    }
    // A paper number outside 1 to 23 leaves the current paper as it is.
    if (r.Paper >= 1 && r.Paper <= 23)
        cur.Paper = r.Paper;
    if (r.Scale > 0)
        cur.ScaleDenominator = r.Scale;
    return true;
}

bool LoadDrawingLayerState(::Plotweaver* control)
{
    DrawingInfoRecord r;
    int count = 0, flag = 0;
    // Without a record the document's layers and both flag lists stay as they are.
    if (!ReadDrawingHeader(control, r, count, flag))
        return false;
    if (isCurrent(control))
        LoadCurrentDrawingSettings(control);
    PwDocument& doc = control->Doc();
    for (int i = 0; i < 256; ++i) {
        const LayerState& l = r.Layers[size_t(i)];
        QString name;
        bool active = false, vis = true, sel = true;
        // Read before it is set, because the record does not hold the active flag, and because a
        // layer with no stored name keeps the document's own.
        doc.GetLayerNoInfo(i, name, active, vis, sel);
        doc.SetLayerNoInfo(i, l.Name.isEmpty() ? name : l.Name, active, l.Visible != 0, l.Selectable != 0);
        LayerPrintFlags()[i] = l.Print ? QStringLiteral("1") : QStringLiteral("0");
        LayerStateList()[i] = l.State ? QStringLiteral("1") : QStringLiteral("0");
    }
    return true;
}

bool StoreDrawingLayerState(::Plotweaver* control, short, short, bool upgraded)
{
    if (!control)
        return false;
    DrawingInfoRecord r;
    int count = 0, flag = 0;
    // The result is ignored on purpose: with a record, fields such as the frame name and
    // information survive the rewrite, and without one the defaults are written.
    ReadDrawingHeader(control, r, count, flag);
    if (upgraded)
        r.Version = DrawingInfoRecord().Version;
    PwDocument& doc = control->Doc();
    for (int i = 0; i < 256; ++i) {
        LayerState& l = r.Layers[size_t(i)];
        bool active = false, vis = true, sel = true;
        // Puts the document's name straight into the record, while the two flags pass through bool
        // variables first.
        doc.GetLayerNoInfo(i, l.Name, active, vis, sel);
        l.Visible = vis ? 1 : 0;
        l.Selectable = sel ? 1 : 0;
        // Only an exact "0" turns the flag off. A missing entry reads as an empty text and counts
        // as on.
        l.Print = LayerPrintFlags().value(i) == QLatin1String("0") ? 0 : 1;
        l.State = LayerStateList().value(i) == QLatin1String("0") ? 0 : 1;
    }
    // For the active drawing the paper and scale come from the current settings. Another drawing
    // must not receive those, so it takes the scale of its own draw area and keeps the paper it
    // had.
    if (isCurrent(control)) {
        const mdlGlobal::DrawingSettings& cur = mdlGlobal::CurrentDrawingSettings();
        r.Paper = cur.Paper;
        r.Scale = cur.ScaleDenominator;
    } else {
        double x1, y1, x2, y2, scale = 0;
        control->GetDrawArea(x1, y1, x2, y2, scale);
        if (scale > 0)
            r.Scale = scale;
    }
    return WriteDrawingHeader(control, r, count);
}

}  // namespace mdlDrawingHeader
