/*
 * Moves default command values between the defaults file's blocks, the program-wide records and a
 * drawing document. LoadCommandDefaultRecords fills the records from the committed defaults, lays
 * user settings over some of them and copies the text and dimension values to the working
 * settings; StoreCommandDefaultRecords writes the records to the edited defaults. The Apply
 * functions set a document's properties from the text defaults, the working settings or the pitch
 * table. The field lists fix the order of the stored values, and reader and writer both walk them.
 */
#include "mdlCommandDefaults.h"

#include "plotweaver/PwDocument.h"
#include "core/mdlGlobal.h"
#include "settings/mdlRecordFile.h"
#include "settings/mdlSystemSettings.h"
#include "data/mdlZsh2.h"

#include <algorithm>
#include <cmath>
#include <limits>

using mdlSystemFile::CommandDefaults;

namespace mdlCommandDefaults {

namespace {

// These two are references to records held elsewhere, so assigning to them changes the shared text
// records themselves. The records below them live here and are handed out by the accessors.
TextSettingsRecord& g_textDefaults = TextDefaults();
TextSettingsRecord& g_textSettings = TextSettings();
DimDefaultsRecord g_dimDefaults;
DimSettingsExtra g_dimExtra;
GeneralDefaultsRecord g_general;
ChamferDefaultsRecord g_chamfer;
RoundDefaultsRecord g_round;
LinePitchList g_pitch;

const QString kTextBlock = QStringLiteral("DEFTEXTBLOCK");
const QString kDimBlock = QStringLiteral("DEFDIMBLOCK");
const QString kGeneralBlock = QStringLiteral("DEFNORCMDBLOCK");
const QString kFilletBlock = QStringLiteral("DEFFILLETBLOCK");
const QString kPitchBlock = QStringLiteral("DEFPITCHBLOCK");
const QString kData = QStringLiteral("DATA");

constexpr int kShortMin = std::numeric_limits<short>::min();
constexpr int kShortMax = std::numeric_limits<short>::max();

// One list of fields serves reading and writing, so the two cannot drift apart.
class FieldIo {
public:
    virtual ~FieldIo() = default;
    virtual void real(double& v) = 0;
    // The default range belongs to this declaration; the overrides give none, so the field lists
    // have to call through FieldIo&.
    virtual void whole(short& v, int lo = kShortMin, int hi = kShortMax) = 0;
    virtual void whole32(int& v) = 0;
    virtual void text(QString& v) = 0;
    void flag(short& v) { whole(v, 0, 1); }
};

// Takes values by position. A missing, unreadable or out-of-range number leaves the field as it
// was but still uses up its place, so the later fields stay aligned: with BasePoint limited to
// 0..8, a stored 9 keeps the earlier value. This is what lets a short or partly blank list be laid
// over a filled record.
class FieldReader : public FieldIo {
public:
    explicit FieldReader(const QStringList& values) : v_(values) {}
    void real(double& v) override
    {
        bool ok = false;
        const double d = next().toDouble(&ok);
        if (ok && std::isfinite(d))
            v = d;
    }
    void whole(short& v, int lo, int hi) override
    {
        bool ok = false;
        const int n = next().toInt(&ok);
        if (ok && n >= lo && n <= hi)
            v = short(n);
    }
    void whole32(int& v) override
    {
        bool ok = false;
        const int n = next().toInt(&ok);
        if (ok)
            v = n;
    }
    // A text that is present but empty does replace the field, and it is not trimmed as numbers
    // are; just a missing place keeps the old text.
    void text(QString& v) override
    {
        if (i_ < v_.size())
            v = v_.at(i_);
        ++i_;
    }

private:
    // Past the end the answer is an empty string, which the number conversions refuse, so the
    // field keeps its value.
    QString next()
    {
        const int i = i_++;
        return i < v_.size() ? v_.at(i).trimmed() : QString();
    }
    const QStringList& v_;
    int i_ = 0;
};

// Collects the values as text in the order of the calls. The ranges are ignored here; they take
// effect when FieldReader reads the list.
class FieldWriter : public FieldIo {
public:
    QStringList out;
    void real(double& v) override { out << mdlRecordFile::fmtDouble(v); }
    void whole(short& v, int, int) override { out << QString::number(v); }
    void whole32(int& v) override { out << QString::number(v); }
    void text(QString& v) override { out << v; }
};

// One call handles one keyed line, and the case number must match the key's place in kTextKeys: 0
// is TXTATTR, 1 ARWATTR, 2 FRMATTR, and 3 reaches the default branch as BSATTR.
void textLine(int line, FieldIo& f, TextSettingsRecord& r)
{
    switch (line) {
    case 0:
        f.real(r.Height), f.real(r.Width), f.real(r.Pitch), f.real(r.LinePitch), f.real(r.Angle);
        f.flag(r.Italic), f.flag(r.Underline), f.flag(r.Vertical);
        f.whole(r.BasePoint, 0, 8);
        f.text(r.Font);
        break;
    case 1:
        f.whole(r.ArrowType, -9, 9), f.real(r.ArrowSize);
        break;
    case 2:
        f.flag(r.FrameFixed), f.whole(r.FrameType, 0, 8), f.real(r.FrameSize);
        break;
    default:
        f.whole(r.TextColor), f.whole(r.TextLnType), f.whole(r.TextLnWidth);
        f.whole(r.FrameColor), f.whole(r.FrameLnType), f.whole(r.FrameLnWidth);
        f.whole(r.ArrowColor), f.whole(r.ArrowLnType), f.whole(r.ArrowLnWidth);
        f.flag(r.PopIn), f.real(r.LineGap), f.whole(r.LeaderPoints, 0, 2), f.text(r.LayerName);
        f.flag(r.AllColours), f.flag(r.LeaderUnderline), f.flag(r.KeepLastValues);
        break;
    }
}
const char* const kTextKeys[4] = {"TXTATTR", "ARWATTR", "FRMATTR", "BSATTR"};

// The order of the calls is the layout of the DATA line. A field put in the middle would shift the
// meaning of the values behind it in lists already saved; one put at the end is simply missing
// there and keeps its initial value.
void dimFields(FieldIo& f, DimDefaultsRecord& r)
{
    f.real(r.TextHeight), f.real(r.TextWidth), f.real(r.TextPitch);
    f.text(r.TextFont), f.flag(r.TextItalic);
    f.text(r.ToleStr1), f.text(r.ToleStr2), f.text(r.BeforeStr), f.text(r.AfterStr);
    f.whole(r.Decimals, -5, 5), f.whole(r.RndType, 0, 2), f.whole(r.TextSepType, 0, 2);
    f.flag(r.ZeroSup), f.flag(r.RadiusMark), f.flag(r.DiameterMark), f.flag(r.FilletMark);
    f.whole(r.AngleMode, 0, 3), f.real(r.TextDist);
    f.whole(r.Unit, 0, 2), f.flag(r.UnitShown), f.flag(r.LeadingZeroSup);
    f.whole(r.ArrowType, 0, 11), f.real(r.ArrowSize), f.whole(r.ArrowLnType), f.whole(r.ArrowLnWidth);
    f.real(r.SlineDist), f.real(r.SlineOver), f.flag(r.SlineS), f.flag(r.SlineE);
    f.whole(r.TextColor), f.whole(r.ArrowColor), f.whole(r.SlineColor);
    f.whole(r.SlineLnType), f.whole(r.SlineLnWidth);
    f.real(r.ParallelDist), f.text(r.LayerName), f.whole(r.Mode, 0, 2), f.flag(r.AllColours);
    f.real(r.SlineAngle), f.flag(r.FreeAngle), f.flag(r.KeepLastValues);
}

// Serves the DATA line and the user's NorCmd list alike, so a change here alters both layouts.
// Places count from 0: WidthLineName is 0, PaintMode 13, PartScale 14. The array loops take one
// place an element, so another array length moves the fields behind it.
void generalFields(FieldIo& f, GeneralDefaultsRecord& r)
{
    f.text(r.WidthLineName), f.whole(r.CentreColour), f.text(r.CentreLayer), f.whole(r.CentreLineType, 0, 12);
    f.real(r.CentreOvershoot);
    f.whole(r.PolygonCorners, 3, kShortMax), f.whole(r.PolygonMode, 0, 1);
    f.text(r.HatchName), f.real(r.HatchScale), f.real(r.HatchAngle), f.whole(r.HatchMode, 0, 2);
    f.whole(r.HatchColour), f.whole(r.PaintColour), f.whole(r.PaintMode, 0, 2);
    // Values 14-18: the user part placements (the same places as Settings.ini's NorCmd list).
    f.real(r.PartScale), f.flag(r.PartPopIn), f.real(r.LinePartScale), f.flag(r.LinePartPopIn);
    f.flag(r.RegionPartPopIn);
    for (short& v : r.MovePopIn)
        f.flag(v);
    for (double& v : r.MoveScale)
        f.real(v);
    for (short& v : r.CopyPopIn)
        f.flag(v);
    for (double& v : r.CopyScale)
        f.real(v);
    f.flag(r.PopOutPopIn), f.whole(r.PopOutMode, 0, 1), f.real(r.PopOutScale);
    f.whole(r.DivisionMode, 0, 1), f.whole(r.DivisionCount, 1, kShortMax);
    f.flag(r.MaskTrim), f.whole(r.MaskKind, 0, 4), f.whole(r.CornerStart, 0, 1), f.flag(r.ShowBasePoints);
    for (short& v : r.Preview)
        f.flag(v);
    f.flag(r.DragSimple), f.whole32(r.DragSimpleCount), f.flag(r.KeepLastValues);
}

// Chamfer and round share one line: places 0 to 4 belong to the chamfer, 5 to 7 to the round.
void cornerFields(FieldIo& f, ChamferDefaultsRecord& c, RoundDefaultsRecord& r)
{
    f.whole(c.Mode, 0, 1), f.real(c.Length1), f.real(c.Length2), f.flag(c.Line1), f.flag(c.Line2);
    f.real(r.Radius), f.flag(r.Line1), f.flag(r.Line2);
}

// A null argument means the active document. There may be none, so the callers test the result
// before they use it.
PwDocument* use(PwDocument* pw) { return pw ? pw : mdlGlobal::ActiveDocument(); }

// Rounds to the nearest tenth: 3.5 mm gives 35 and 2.54 mm gives 25. Converting a double outside
// the range of int is undefined, so values from 2e9 up, in either direction, give 0, as do NaN and
// infinity.
int tenthsOf(double mm)
{
    const double t = std::round(mm * 10.0);
    return std::isfinite(t) && std::fabs(t) < 2e9 ? int(t) : 0;
}

// With AllColours at 1 the frame and the arrow take the text colour, while FrameColor and
// ArrowColor stay unchanged in the record.
void applyTextColours(PwDocument* d, const TextSettingsRecord& s)
{
    d->TextColor(s.TextColor);
    d->TextFrameColor(s.AllColours == 1 ? s.TextColor : s.FrameColor);
    d->TextArrowColor(s.AllColours == 1 ? s.TextColor : s.ArrowColor);
}

} // namespace

DimDefaultsRecord& DimDefaults() { return g_dimDefaults; }
DimSettingsExtra& DimExtra() { return g_dimExtra; }
GeneralDefaultsRecord& GeneralDefaults() { return g_general; }
ChamferDefaultsRecord& ChamferDefaults() { return g_chamfer; }
RoundDefaultsRecord& RoundDefaults() { return g_round; }
LinePitchList& LinePitchTable() { return g_pitch; }

// Starts from a fresh record, so a missing key or value leaves its field at the record's initial
// value instead of one loaded earlier.
TextSettingsRecord ReadTextDefaults(const CommandDefaults& d)
{
    TextSettingsRecord r;
    for (int line = 0; line < 4; ++line) {
        const QStringList v = d.values(kTextBlock, QString::fromLatin1(kTextKeys[line]));
        FieldReader f(v);
        textLine(line, f, r);
    }
    return r;
}

void WriteTextDefaults(CommandDefaults& d, const TextSettingsRecord& rec)
{
    // The field lists take non-const references because the reader writes through them, so a const
    // record has to be copied before it can be written.
    TextSettingsRecord r = rec;
    for (int line = 0; line < 4; ++line) {
        // Each key needs its own writer, since out would otherwise still hold the values of the
        // line before.
        FieldWriter f;
        textLine(line, f, r);
        d.setValues(kTextBlock, QString::fromLatin1(kTextKeys[line]), f.out);
    }
}

namespace {

// A record kept as the one DATA line of its block, its fields listed once for both ways.
template <class Record>
Record readDataLine(const CommandDefaults& d, const QString& block, void (*fields)(FieldIo&, Record&))
{
    Record r;
    const QStringList values = d.values(block, kData);   // the reader keeps a reference
    FieldReader f(values);
    fields(f, r);
    return r;
}

template <class Record>
void writeDataLine(CommandDefaults& d, const QString& block, Record r, void (*fields)(FieldIo&, Record&))
{
    FieldWriter f;
    fields(f, r);
    d.setValues(block, kData, f.out);
}

} // namespace

DimDefaultsRecord ReadDimDefaults(const CommandDefaults& d) { return readDataLine(d, kDimBlock, dimFields); }
void WriteDimDefaults(CommandDefaults& d, const DimDefaultsRecord& r) { writeDataLine(d, kDimBlock, r, dimFields); }
GeneralDefaultsRecord ReadGeneralDefaults(const CommandDefaults& d)
{
    return readDataLine(d, kGeneralBlock, generalFields);
}
void WriteGeneralDefaults(CommandDefaults& d, const GeneralDefaultsRecord& r)
{
    writeDataLine(d, kGeneralBlock, r, generalFields);
}

void ReadCornerDefaults(const CommandDefaults& d, ChamferDefaultsRecord& chamfer, RoundDefaultsRecord& round)
{
    // Both records are reset first: the reader leaves alone what the line lacks, and the caller's
    // old values would otherwise remain.
    chamfer = {};
    round = {};
    const QStringList v = d.values(kFilletBlock, kData);
    FieldReader f(v);
    cornerFields(f, chamfer, round);
}

void WriteCornerDefaults(CommandDefaults& d, const ChamferDefaultsRecord& chamfer, const RoundDefaultsRecord& round)
{
    ChamferDefaultsRecord c = chamfer;
    RoundDefaultsRecord r = round;
    FieldWriter f;
    cornerFields(f, c, r);
    d.setValues(kFilletBlock, kData, f.out);
}

// Three parallel lists carry the table: place i in each belongs to entry i, and LINECNT holds the
// number of entries. The table's order is kept, which matters to ApplyLineScale, where the first
// entry of a line type decides.
void WriteLinePitchTable(CommandDefaults& d, const LinePitchList& table)
{
    QStringList types, names, pitches;
    for (const mdlSystemFile::LinePitchEntry& e : table) {
        types << QString::number(e.LineType);
        names << e.Name;
        pitches << mdlRecordFile::fmtDouble(e.Pitch);
    }
    d.setValues(kPitchBlock, QStringLiteral("LINECNT"), {QString::number(table.size())});
    d.setValues(kPitchBlock, QStringLiteral("LINETYPE"), types);
    d.setValues(kPitchBlock, QStringLiteral("LINENAME"), names);
    d.setValues(kPitchBlock, QStringLiteral("LINEPITCH"), pitches);
}

// The text and dimension records must be read before the two copies at the end, which take their
// values from them. User settings are laid over the general, chamfer and round records, so these
// must be read from the file first.
void LoadCommandDefaultRecords()
{
    const CommandDefaults& d = mdlSystemFile::CommandDefaultsCommitted();
    g_textDefaults = ReadTextDefaults(d);
    g_dimDefaults = ReadDimDefaults(d);
    g_general = ReadGeneralDefaults(d);
    ReadCornerDefaults(d, g_chamfer, g_round);
    g_pitch = mdlSystemFile::LinePitchTable(d);
    // The user's own settings in Settings.ini stand over the shipped file's, value by value.
    const mdlSystemSettings::SystemSettingsValues& user = mdlSystemSettings::Values();
    if (!user.NorCmd.isEmpty()) {
        // Places that are blank for a number keep the file's value. If the list begins "A", "",
        // "B", the line name becomes A and the centre layer B, while the centre colour stays as
        // the file gave it.
        FieldReader f(user.NorCmd);
        generalFields(f, g_general);
    }
    if (!user.Corner.isEmpty()) {
        const mdlSystemSettings::CornerDefaults c = mdlSystemSettings::GetCornerDefaults();
        // A mode outside 0..1 is pulled to the nearer end, so 5 becomes 1, where the field reader
        // would have kept the earlier value. The cut values become plain 0 or 1 flags below.
        g_chamfer.Mode = short(std::clamp(c.Mode, 0, 1));
        g_chamfer.Length1 = c.Length1;
        g_chamfer.Length2 = c.Length2;
        g_chamfer.Line1 = short(c.Cut1 != 0);
        g_chamfer.Line2 = short(c.Cut2 != 0);
    }
    if (!user.Fillet.isEmpty()) {
        const mdlSystemSettings::FilletDefaults f = mdlSystemSettings::GetFilletDefaults();
        // The fillet settings carry the radius in Length1.
        g_round.Radius = f.Length1;
        g_round.Line1 = short(f.Cut1 != 0);
        g_round.Line2 = short(f.Cut2 != 0);
    }
    // Commands that run before any option strip has loaded start from the defaults too.
    CopyTextDefaultsToSettings();
    CopyDimDefaultsToSettings();
}

// Writes to the edited set, while LoadCommandDefaultRecords reads the committed one, so a reload
// sees these values once the committed set holds them.
void StoreCommandDefaultRecords()
{
    CommandDefaults& d = mdlSystemFile::CommandDefaultsEdited();
    WriteTextDefaults(d, g_textDefaults);
    WriteDimDefaults(d, g_dimDefaults);
    WriteGeneralDefaults(d, g_general);
    WriteCornerDefaults(d, g_chamfer, g_round);
    WriteLinePitchTable(d, g_pitch);
}

// Overwrites the working dimension settings, so values a command changed there are lost.
// ParallelDist, Mode, AllColours and FreeAngle go to g_dimExtra instead of the dimension record,
// and KeepLastValues is not copied.
void CopyDimDefaultsToSettings()
{
    const DimDefaultsRecord& s = g_dimDefaults;
    mdlZsh2::DimensionAttrRecord& r = mdlZsh2::DimSettings();
    r.TextHeight = s.TextHeight;
    r.TextWidth = s.TextWidth;
    r.TextDist = s.TextDist;
    r.TextPitch = s.TextPitch;
    r.TextFont = s.TextFont;
    r.TextItalic = s.TextItalic;
    r.ToleStr1 = s.ToleStr1;
    r.ToleStr2 = s.ToleStr2;
    r.BeforeStr = s.BeforeStr;
    r.AfterStr = s.AfterStr;
    r.Decimals = s.Decimals;
    r.RndType = s.RndType;
    r.TextSepType = s.TextSepType;
    r.ZeroSup = s.ZeroSup;
    r.RadiusMark = s.RadiusMark;
    r.DiameterMark = s.DiameterMark;
    r.FilletMark = s.FilletMark;
    r.AngleMode = s.AngleMode;
    r.Unit = s.Unit;
    r.UnitShown = s.UnitShown;
    r.LeadingZeroSup = s.LeadingZeroSup;
    r.ArrowType = s.ArrowType;
    r.ArrowSize = s.ArrowSize;
    r.SlineDist = s.SlineDist;
    r.SlineOver = s.SlineOver;
    r.SlineS = s.SlineS;
    r.SlineE = s.SlineE;
    r.TextColor = s.TextColor;
    r.ArrowColor = s.ArrowColor;
    r.ArrowLnType = s.ArrowLnType;
    r.ArrowLnWidth = s.ArrowLnWidth;
    r.SlineColor = s.SlineColor;
    r.SlineLnType = s.SlineLnType;
    r.SlineLnWidth = s.SlineLnWidth;
    r.LayerName = s.LayerName;
    r.TextAngle = s.SlineAngle;
    g_dimExtra.ParallelDist = s.ParallelDist;
    g_dimExtra.Mode = s.Mode;
    g_dimExtra.AllColours = s.AllColours;
    g_dimExtra.FreeAngle = s.FreeAngle;
}

// Works on the document's current line type, so it has to run again when that type changes. The
// first entry of the type decides: a pitch of 2.5 sets 2.5, while a pitch of 0, or a type that is
// not in the table, sets 1.0, so no scale from an earlier type remains.
void ApplyLineScale(PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return;
    double scale = 1.0;
    const int type = d->LineType();
    for (const mdlSystemFile::LinePitchEntry& e : g_pitch)
        if (e.LineType == type) {
            if (std::isfinite(e.Pitch) && e.Pitch > 0)
                scale = e.Pitch;
            break;
        }
    d->LineScale(scale);
}

void ApplyTextDefaults(PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return;
    const TextSettingsRecord& s = g_textDefaults;
    d->TextFont(s.Font);
    d->TextAngle(s.Angle);
    d->TextDir(s.Vertical);
    // The defaults are paper millimetres; the whole-number properties take tenths on paper.
    d->TextHeight(tenthsOf(s.Height));
    d->TextWidth(tenthsOf(s.Width));
    d->TextFrameType(s.FrameType);
    d->TextFrameFixed(s.FrameFixed == 1);
    d->TextFrameSize(tenthsOf(s.FrameSize));
    d->TextArrowType(s.ArrowType);
    // The arrow size is passed in the record's own unit as a float, without the step to tenths.
    d->TextArrowSize(float(s.ArrowSize));
    applyTextColours(d, s);
    d->TextItalic(s.Italic == 1);
    d->TextUnderLine(s.Underline == 1);
    d->TextPitch(tenthsOf(s.Pitch));
    d->TextLinePitch(tenthsOf(s.LinePitch));
}

// Sends the working text settings, not the defaults, through setters that take the record's values
// unrounded: a height of 2.54 goes out as 2.54, where ApplyTextDefaults would send 25. It also
// sets the base point, which ApplyTextDefaults leaves alone.
void ApplyTextCommandSettings(PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return;
    const TextSettingsRecord& s = g_textSettings;
    // Frame and arrow lines follow the document's current line type and width, not the matching
    // fields of the record, so this has to run again when the current line attributes change.
    d->TextFrameLnType(d->LineType());
    d->TextArrowLnType(d->LineType());
    d->TextFrameLnWidth(d->LineWidth());
    d->TextArrowLnWidth(d->LineWidth());
    d->TextFont(s.Font);
    d->TextAngle(s.Angle);
    d->TextDir(s.Vertical);
    d->TextHeight2(s.Height);
    d->TextWidth2(s.Width);
    d->TextFrameFixed(s.FrameFixed == 1);
    d->TextFrameSize2(s.FrameSize);
    d->TextFrameType(s.FrameType);
    d->TextArrowType(s.ArrowType);
    d->TextArrowSize2(s.ArrowSize);
    d->TextPosition(s.BasePoint);
    applyTextColours(d, s);
    d->TextItalic(s.Italic == 1);
    d->TextUnderLine(s.Underline == 1);
    d->TextPitch2(s.Pitch);
    d->TextLinePitch2(s.LinePitch);
}

void ApplyLineAttrToText() { ApplyTextCommandSettings(mdlGlobal::ActiveDocument()); }

// Reads the working settings in spite of its name. Changed defaults reach a document through here
// after CopyDimDefaultsToSettings has copied them.
void ApplyDimDefaults(PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return;
    const mdlZsh2::DimensionAttrRecord& s = mdlZsh2::DimSettings();
    d->DimTextHeight2(s.TextHeight);
    d->DimTextWidth2(s.TextWidth);
    d->DimTextPitch2(s.TextPitch);
    d->DimTextFont(s.TextFont);
    // Flags are kept as short in the record; comparing with 1 turns them into bool and treats
    // other values as off.
    d->DimTextItalic(s.TextItalic == 1);
    d->DimToleStr1(s.ToleStr1);
    d->DimToleStr2(s.ToleStr2);
    d->DimBeforeStr(s.BeforeStr);
    d->DimAfterStr(s.AfterStr);
    d->DimDecimal(s.Decimals);
    d->DimRndType(s.RndType);
    d->DimTextSepType(s.TextSepType);
    d->DimZeroSup(s.ZeroSup == 1);
    d->DimRadiusMark(s.RadiusMark == 1);
    d->DimDiameterMark(s.DiameterMark == 1);
    d->DimFilletMark(s.FilletMark == 1);
    d->DimAngleMode(s.AngleMode);
    d->DimTextDist2(s.TextDist);
    d->DimArrowLnType(s.ArrowLnType);
    d->DimArrowLnWidth(s.ArrowLnWidth);
    d->DimArrowSize2(s.ArrowSize);
    d->DimArrowType(s.ArrowType);
    d->DimSlineLnType(s.SlineLnType);
    d->DimSlineLnWidth(s.SlineLnWidth);
    d->DimSlineDist2(s.SlineDist);
    d->DimSlineOver2(s.SlineOver);
    d->DimTextColor(s.TextColor);
    // This switch is kept in g_dimExtra, not in the record s. When it is on, arrows and extension
    // lines are drawn in the dimension text's colour, and their own colours stay in the record for
    // when it is off.
    const bool all = g_dimExtra.AllColours == 1;
    d->DimArrowColor(all ? s.TextColor : s.ArrowColor);
    d->DimSlineColor(all ? s.TextColor : s.SlineColor);
    d->DimSlineS(s.SlineS == 1);
    d->DimSlineE(s.SlineE == 1);
    // The record's angle is the extension-line angle.
    d->DimAngle(s.TextAngle);
}

} // namespace mdlCommandDefaults
