/*
 * Checks the path of the command defaults from file to drawing: value lists under a block and key
 * are read into records, written back, committed, loaded into process-wide records, copied to the
 * current settings and applied to a PwDocument. The early tests work on local CommandDefaults
 * objects, while the later ones go through accessors that return references to shared state. That
 * state outlives a test, so a test first assigns the shared records it is going to check. The
 * odd-valued record builders feed both halves, which lets one set of expected numbers follow a
 * field from text to control.
 */
#include "plotweaver/Plotweaver.h"
#include "mdlCommandDefaults.h"
#include "settings/mdlSystemSettings.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh2.h"

#include <functional>
#include <gtest/gtest.h>

using namespace mdlCommandDefaults;
using mdlSystemFile::CommandDefaults;

namespace {

// Loads the shipped defaults from the source tree. The path is joined by literal concatenation, so
// VORN_SOURCE_DIR has to be a string literal macro. The check is EXPECT_TRUE because the ASSERT
// macros need a function returning void; after a failed load the object is still returned and the
// caller's own checks run on it.
CommandDefaults bundled()
{
    CommandDefaults d;
    QString error;
    EXPECT_TRUE(d.File.load(QStringLiteral(VORN_SOURCE_DIR "/data/SystemInf/NorCmdEnv.vrn"), &error)) << error.toStdString();
    return d;
}

// A record with every field away from its default, so a misplaced field shows.
TextSettingsRecord oddText()
{
    // The fractions are sums of powers of two, such as 3.125 = 3 + 1/8, so a trip through decimal
    // text can give back exactly the same double and whole records can be compared with ==.
    TextSettingsRecord t;
    t.Height = 4.25, t.Width = 3.125, t.Pitch = 0.5, t.LinePitch = 1.5, t.Angle = 30;
    t.Italic = 1, t.Underline = 1, t.Vertical = 1, t.BasePoint = 7, t.Font = "ＭＳ 明朝";
    t.ArrowType = -3, t.ArrowSize = 1.75, t.FrameFixed = 1, t.FrameType = 6, t.FrameSize = 8.5;
    // The nine colour, line type and width values run from 2 to 10 without a repeat, so two
    // swapped fields cannot cancel out.
    t.TextColor = 2, t.TextLnType = 3, t.TextLnWidth = 4, t.FrameColor = 5, t.FrameLnType = 6, t.FrameLnWidth = 7;
    t.ArrowColor = 8, t.ArrowLnType = 9, t.ArrowLnWidth = 10;
    t.PopIn = 1, t.LineGap = 0.75, t.LeaderPoints = 2, t.LayerName = "文字レイヤ", t.AllColours = 1;
    t.LeaderUnderline = 1, t.KeepLastValues = 1;
    return t;
}

// The dimension counterpart of oddText, with empty-by-nature strings filled in so that their
// places in the value list are tested too.
DimDefaultsRecord oddDim()
{
    DimDefaultsRecord r;
    r.TextHeight = 3.5, r.TextWidth = 2.75, r.TextPitch = 0.25, r.TextFont = "ＭＳ 明朝", r.TextItalic = 1;
    r.ToleStr1 = "+0.5", r.ToleStr2 = "-0.5", r.BeforeStr = "約", r.AfterStr = "以上";
    // Zero is a real stored value for the marks here; it has to come back as 0 and not be taken
    // for an absent value.
    r.Decimals = -2, r.RndType = 2, r.TextSepType = 1, r.ZeroSup = 1, r.RadiusMark = 0, r.DiameterMark = 0;
    r.FilletMark = 0, r.AngleMode = 3, r.TextDist = 1.25, r.Unit = 0, r.UnitShown = 1, r.LeadingZeroSup = 1;
    r.ArrowType = 11, r.ArrowSize = 3.25, r.ArrowLnType = 4, r.ArrowLnWidth = 5, r.SlineDist = 2.5, r.SlineOver = 1.5;
    r.SlineS = 0, r.SlineE = 0, r.TextColor = 6, r.ArrowColor = 7, r.SlineColor = 8, r.SlineLnType = 9;
    r.SlineLnWidth = 10, r.ParallelDist = 9.5, r.LayerName = "寸法", r.Mode = 2, r.AllColours = 1;
    r.SlineAngle = -45.5, r.FreeAngle = 1, r.KeepLastValues = 1;
    return r;
}

// The general counterpart, whose arrays matter most: neighbouring elements differ, so a list read
// one place too early or too late gives a different record.
GeneralDefaultsRecord oddGeneral()
{
    GeneralDefaultsRecord g;
    // Line type 12 is the highest one accepted; the malformed cases below show 13 being refused.
    g.WidthLineName = "幅線A", g.CentreColour = 3, g.CentreLayer = "中心線", g.CentreLineType = 12;
    g.CentreOvershoot = 2.5, g.PolygonCorners = 6, g.PolygonMode = 1, g.HatchName = "斜線";
    g.HatchScale = 2.5, g.HatchAngle = 45, g.HatchMode = 2, g.HatchColour = 4, g.PaintColour = 5, g.PaintMode = 1;
    g.PartScale = 0.5, g.PartPopIn = 1, g.LinePartScale = 0.25, g.LinePartPopIn = 1, g.RegionPartPopIn = 1;
    g.MovePopIn = {1, 0, 1}, g.MoveScale = {2, 3, 4}, g.CopyPopIn = {0, 1, 0, 1}, g.CopyScale = {5, 6, 7, 8};
    g.PopOutPopIn = 1, g.PopOutMode = 1, g.PopOutScale = 1.5, g.DivisionMode = 1, g.DivisionCount = 12;
    g.MaskTrim = 1, g.MaskKind = 4, g.CornerStart = 1, g.ShowBasePoints = 1;
    g.Preview = {1, 0, 1, 0, 1, 0, 1, 0, 1};
    // 70000 does not fit in 16 bits, so this count must keep a wider type through reading and
    // writing.
    g.DragSimple = 1, g.DragSimpleCount = 70000, g.KeepLastValues = 1;
    return g;
}

// Reads the shipped file into records, checks known values, then writes the records into copies
// and compares the raw value lists as well as the records read again.
TEST(CommandDefaults, BundledFileReadsIntoTheRecordsAndWritesBackUnchanged)
{
    const CommandDefaults in = bundled();
    const TextSettingsRecord text = ReadTextDefaults(in);
    EXPECT_DOUBLE_EQ(text.Height, 3.5);
    EXPECT_DOUBLE_EQ(text.ArrowSize, 2.5);
    EXPECT_EQ(text.Font, "ＭＳ ゴシック");
    EXPECT_EQ(text.ArrowType, 1);
    EXPECT_DOUBLE_EQ(text.FrameSize, 1);
    EXPECT_EQ(text.TextColor, 1);
    EXPECT_EQ(text.ArrowLnWidth, 1);

    const DimDefaultsRecord dim = ReadDimDefaults(in);
    const GeneralDefaultsRecord general = ReadGeneralDefaults(in);
    ChamferDefaultsRecord chamfer;
    RoundDefaultsRecord round;
    ReadCornerDefaults(in, chamfer, round);
    // The bundled data lines sit where the records read them.
    EXPECT_EQ(dim.TextFont, "ＭＳ ゴシック");
    // Empty strings still take up their places in the line. If they were dropped, later fields
    // such as Unit and ParallelDist would be read from the wrong positions.
    EXPECT_TRUE(dim.BeforeStr.isEmpty() && dim.AfterStr.isEmpty());
    EXPECT_EQ(dim.Unit, 2);
    EXPECT_DOUBLE_EQ(dim.ParallelDist, 7);
    EXPECT_EQ(general.PolygonCorners, 3);
    EXPECT_DOUBLE_EQ(general.PartScale, 1);
    EXPECT_EQ(general.DragSimpleCount, 100);
    EXPECT_DOUBLE_EQ(round.Radius, 5);
    EXPECT_DOUBLE_EQ(chamfer.Length2, 5);
    // Each pass writes all three record groups into a fresh copy but compares only one block, so a
    // failure names the block that changed.
    for (const char* block : {"DEFDIMBLOCK", "DEFNORCMDBLOCK", "DEFFILLETBLOCK"}) {
        CommandDefaults again = in;
        WriteDimDefaults(again, dim);
        WriteGeneralDefaults(again, general);
        WriteCornerDefaults(again, chamfer, round);
        EXPECT_EQ(again.values(block, "DATA"), in.values(block, "DATA")) << block;
    }
    const LinePitchList pitch = mdlSystemFile::LinePitchTable(in);
    // ASSERT stops the test here, because indexing a shorter list below would be out of range.
    ASSERT_EQ(pitch.size(), 4);
    EXPECT_EQ(pitch[1].LineType, 2);
    EXPECT_EQ(pitch[1].Name, "一点鎖線");

    // The writers work on a copy so that the loaded object stays as the reference for the
    // comparisons below.
    CommandDefaults out = in;
    WriteTextDefaults(out, text);
    WriteDimDefaults(out, dim);
    WriteGeneralDefaults(out, general);
    WriteCornerDefaults(out, chamfer, round);
    WriteLinePitchTable(out, pitch);

    EXPECT_EQ(ReadTextDefaults(out), text);
    EXPECT_EQ(ReadDimDefaults(out), dim);
    EXPECT_EQ(ReadGeneralDefaults(out), general);
    ChamferDefaultsRecord chamfer2;
    RoundDefaultsRecord round2;
    ReadCornerDefaults(out, chamfer2, round2);
    EXPECT_EQ(chamfer2, chamfer);
    EXPECT_EQ(round2, round);
    // Lines whose every value was read come back as they were.
    for (const char* key : {"TXTATTR", "ARWATTR", "FRMATTR"})
        EXPECT_EQ(out.values("DEFTEXTBLOCK", key), in.values("DEFTEXTBLOCK", key)) << key;
    // The shipped line has no more than nine values, while the written one may carry further
    // fields behind them, so only the first nine are compared.
    EXPECT_EQ(out.values("DEFTEXTBLOCK", "BSATTR").mid(0, 9), in.values("DEFTEXTBLOCK", "BSATTR"));
    // The pitch table is kept as a count and parallel lists of types, names and pitches, which
    // must agree in order.
    for (const char* key : {"LINECNT", "LINETYPE", "LINENAME", "LINEPITCH"})
        EXPECT_EQ(out.values("DEFPITCHBLOCK", key), in.values("DEFPITCHBLOCK", key)) << key;
    // The other blocks are untouched.
    EXPECT_EQ(out.values("DEFHOUSECMDBLOCK", "WALLATTR"), in.values("DEFHOUSECMDBLOCK", "WALLATTR"));
}

// Starts with no blocks at all, so the writers must create each line themselves. In a copy of the
// shipped file a field the writer left out could go unnoticed, because the old value would still
// be there.
TEST(CommandDefaults, EveryFieldSurvivesAWriteIntoAnEmptyFile)
{
    CommandDefaults d;
    WriteTextDefaults(d, oddText());
    WriteDimDefaults(d, oddDim());
    WriteGeneralDefaults(d, oddGeneral());
    ChamferDefaultsRecord c{1, 2.5, 3.5, 0, 1};
    RoundDefaultsRecord r{7.5, 1, 0};
    WriteCornerDefaults(d, c, r);
    const LinePitchList table{{1, "破線", 2.5}, {5, "点線", 0.5}};
    WriteLinePitchTable(d, table);

    EXPECT_EQ(ReadTextDefaults(d), oddText());
    EXPECT_EQ(ReadDimDefaults(d), oddDim());
    EXPECT_EQ(ReadGeneralDefaults(d), oddGeneral());
    ChamferDefaultsRecord c2;
    RoundDefaultsRecord r2;
    ReadCornerDefaults(d, c2, r2);
    EXPECT_EQ(c2, c);
    EXPECT_EQ(r2, r);
    const LinePitchList back = mdlSystemFile::LinePitchTable(d);
    ASSERT_EQ(back.size(), 2);
    // The second entry is checked because it shows that the parallel lists stay aligned beyond the
    // first one.
    EXPECT_EQ(back[1].LineType, 5);
    EXPECT_EQ(back[1].Name, "点線");
    EXPECT_DOUBLE_EQ(back[1].Pitch, 0.5);
}

// Pins the absolute positions. A round trip alone would still pass if reader and writer shared the
// same wrong order, yet existing files would then be misread.
TEST(CommandDefaults, FieldsSitWhereTheFileKeepsThem)
{
    CommandDefaults d;
    WriteTextDefaults(d, oddText());
    WriteGeneralDefaults(d, oddGeneral());
    WriteDimDefaults(d, oddDim());
    const QStringList txt = d.values("DEFTEXTBLOCK", "TXTATTR");
    ASSERT_EQ(txt.size(), 10);
    EXPECT_EQ(txt[4], "30");          // angle
    EXPECT_EQ(txt[8], "7");           // base point
    EXPECT_EQ(txt[9], "ＭＳ 明朝");   // font last
    EXPECT_EQ(d.values("DEFTEXTBLOCK", "FRMATTR"), QStringList({"1", "6", "8.5"}));
    // Values 14-18 are the user part placements, as in the NorCmd list of Settings.ini.
    const QStringList gen = d.values("DEFNORCMDBLOCK", "DATA");
    // Guards the slice below: places 14 to 18 need at least 19 values.
    ASSERT_GT(gen.size(), 18);
    EXPECT_EQ(gen.mid(14, 5), QStringList({"0.5", "1", "0.25", "1", "1"}));
    EXPECT_EQ(gen.last(), "1");
    // The drag count is second from the end, so a field appended to this line moves it and breaks
    // this check.
    EXPECT_EQ(gen[gen.size() - 2], "70000");
    const QStringList dim = d.values("DEFDIMBLOCK", "DATA");
    ASSERT_GT(dim.size(), 5);
    EXPECT_EQ(dim[3], "ＭＳ 明朝");   // font after the three sizes
}

// One row of the table: a single value list to put into an empty file, and a predicate that is
// true when the bad value fell back to the default. Several predicates also check that good
// neighbours were still read.
struct MalformedCase {
    const char* name;
    const char* block;
    const char* key;
    QStringList values;
    std::function<bool(const CommandDefaults&)> keepsDefault;
};

TEST(CommandDefaults, MalformedValuesKeepTheDefault)
{
    // The predicates capture these default records by reference, so they must be declared before
    // the table and live as long as it does.
    const TextSettingsRecord td;
    const DimDefaultsRecord dd;
    const GeneralDefaultsRecord gd;
    // Each bad value costs only its own field. Out-of-range numbers are refused, not wrapped or
    // clamped: 70000 cut to 16 bits would be 70000 - 65536 = 4464, and the colour must be the
    // default instead. Unit is the 19th value of its line, hence the long row of fillers before
    // the 3.
    const MalformedCase cases[] = {
        {"non-numeric real", "DEFTEXTBLOCK", "TXTATTR", {"abc", "4"},
         [&](const CommandDefaults& d) { auto r = ReadTextDefaults(d); return r.Height == td.Height && r.Width == 4; }},
        {"empty real", "DEFTEXTBLOCK", "TXTATTR", {"", "4"},
         [&](const CommandDefaults& d) { return ReadTextDefaults(d).Height == td.Height; }},
        {"infinite real", "DEFTEXTBLOCK", "ARWATTR", {"1", "inf"},
         [&](const CommandDefaults& d) { return ReadTextDefaults(d).ArrowSize == td.ArrowSize; }},
        {"fraction in a whole number", "DEFTEXTBLOCK", "TXTATTR", {"1", "1", "0", "0", "0", "0.5"},
         [&](const CommandDefaults& d) { return ReadTextDefaults(d).Italic == td.Italic; }},
        {"base point out of range", "DEFTEXTBLOCK", "TXTATTR", {"1", "1", "0", "0", "0", "0", "0", "0", "9", "F"},
         [&](const CommandDefaults& d) { auto r = ReadTextDefaults(d); return r.BasePoint == td.BasePoint && r.Font == "F"; }},
        {"short record keeps the rest", "DEFTEXTBLOCK", "BSATTR", {"4", "5"},
         [&](const CommandDefaults& d) {
             // Only two values are given; fields past the end of the list keep their defaults.
             auto r = ReadTextDefaults(d);
             return r.TextColor == 4 && r.TextLnType == 5 && r.LayerName == td.LayerName && r.KeepLastValues == td.KeepLastValues;
         }},
        {"16-bit overflow", "DEFTEXTBLOCK", "BSATTR", {"70000"},
         [&](const CommandDefaults& d) { return ReadTextDefaults(d).TextColor == td.TextColor; }},
        {"dimension unit out of range", "DEFDIMBLOCK", "DATA",
         {"1", "1", "0", "F", "0", "", "", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "1", "3"},
         [&](const CommandDefaults& d) { return ReadDimDefaults(d).Unit == dd.Unit; }},
        {"decimals beyond five", "DEFDIMBLOCK", "DATA", {"1", "1", "0", "F", "0", "", "", "", "", "6"},
         [&](const CommandDefaults& d) { return ReadDimDefaults(d).Decimals == dd.Decimals; }},
        {"general line type above 12", "DEFNORCMDBLOCK", "DATA", {"幅線", "1", "L", "13"},
         [&](const CommandDefaults& d) {
             // The 13 at place 3 is refused, while the name at place 0 and the layer at place 2
             // are still taken.
             auto r = ReadGeneralDefaults(d);
             return r.CentreLineType == gd.CentreLineType && r.WidthLineName == "幅線" && r.CentreLayer == "L";
         }},
        {"cut flag not 0 or 1", "DEFFILLETBLOCK", "DATA", {"0", "5", "5", "5", "1", "abc", "1", "0"},
         [&](const CommandDefaults& d) {
             ChamferDefaultsRecord c;
             RoundDefaultsRecord r;
             ReadCornerDefaults(d, c, r);
             return c.Line1 == ChamferDefaultsRecord().Line1 && c.Line2 == 1 && r.Radius == RoundDefaultsRecord().Radius;
         }},
        {"record missing", "DEFFILLETBLOCK", "OTHER", {"1"},
         [&](const CommandDefaults& d) {
             // The block exists but has no DATA line, which must leave both records wholly at
             // their defaults.
             ChamferDefaultsRecord c;
             RoundDefaultsRecord r;
             ReadCornerDefaults(d, c, r);
             return c == ChamferDefaultsRecord() && r == RoundDefaultsRecord();
         }},
    };
    for (const MalformedCase& c : cases) {
        // A new object for each row keeps values of one case from reaching the next.
        CommandDefaults d;
        d.setValues(c.block, c.key, c.values);
        EXPECT_TRUE(c.keepsDefault(d)) << c.name;
    }
}

// Follows the full cycle: the shared records are stored, committed, wiped and loaded again, and
// loading also refreshes the current settings.
TEST(CommandDefaults, StoredRecordsAreCommittedAndLoadedBack)
{
    mdlSystemFile::CommandDefaultsEdited() = bundled();
    mdlSystemFile::CommandDefaultsCommitted() = bundled();
    TextDefaults() = oddText();
    DimDefaults() = oddDim();
    GeneralDefaults() = oddGeneral();
    ChamferDefaults() = {1, 2, 3, 0, 0};
    RoundDefaults() = {9, 0, 0};
    LinePitchTable() = {{3, "二点鎖線", 4}};
    StoreCommandDefaultRecords();
    ASSERT_TRUE(mdlSystemFile::CommitCommandDefaults(false));

    // Without this wipe the checks below would pass on the values assigned above, even if loading
    // did nothing.
    TextDefaults() = {};
    DimDefaults() = {};
    GeneralDefaults() = {};
    ChamferDefaults() = {};
    RoundDefaults() = {};
    LinePitchTable().clear();
    LoadCommandDefaultRecords();
    EXPECT_EQ(TextDefaults(), oddText());
    EXPECT_EQ(DimDefaults(), oddDim());
    EXPECT_EQ(GeneralDefaults(), oddGeneral());
    // The outer parentheses are needed because the preprocessor would split the braced list at its
    // commas into extra macro arguments.
    EXPECT_EQ(ChamferDefaults(), (ChamferDefaultsRecord{1, 2, 3, 0, 0}));
    EXPECT_EQ(RoundDefaults(), (RoundDefaultsRecord{9, 0, 0}));
    ASSERT_EQ(LinePitchTable().size(), 1);
    EXPECT_DOUBLE_EQ(LinePitchTable()[0].Pitch, 4);
    // The current settings start from the defaults.
    EXPECT_EQ(TextSettings(), oddText());
    // The extension-line angle of the defaults record, SlineAngle, arrives in the settings as
    // TextAngle.
    EXPECT_DOUBLE_EQ(mdlZsh2::DimSettings().TextAngle, -45.5);
    EXPECT_EQ(mdlZsh2::DimSettings().AfterStr, "以上");
    EXPECT_EQ(DimExtra().AllColours, 1);
    EXPECT_DOUBLE_EQ(DimExtra().ParallelDist, 9.5);
}

// The user's lists are laid over the shipped file value by value: a readable entry wins, while an
// unreadable, missing or absent one leaves the file's value.
TEST(CommandDefaults, SettingsIniStandsOverTheShippedFile)
{
    mdlSystemFile::CommandDefaultsCommitted() = bundled();
    auto& user = mdlSystemSettings::Values();
    // A copy, since user refers to the shared settings themselves.
    const mdlSystemSettings::SystemSettingsValues saved = user;
    // The places match the DATA line: the name is at 0, the colour at 1 and the polygon corners at
    // 5. So "x" leaves the colour at the file's 0, and "6" replaces the file's 3 corners.
    user.NorCmd = QStringList{"太線", "x", "", "", "", "6"};   // bad numbers keep the file's value
    user.Corner.clear();
    user.Fillet = QStringList{"0", "12", "5", "5", "0", "0", "1", "0"};
    LoadCommandDefaultRecords();
    // Restored before the checks, so a failed one cannot leave the altered lists behind, and the
    // second load below runs on the original settings.
    user = saved;
    EXPECT_EQ(GeneralDefaults().WidthLineName, "太線");
    EXPECT_EQ(GeneralDefaults().CentreColour, 0);
    EXPECT_EQ(GeneralDefaults().PolygonCorners, 6);
    EXPECT_EQ(GeneralDefaults().DragSimpleCount, 100);   // past the list: the file's value
    EXPECT_DOUBLE_EQ(RoundDefaults().Radius, 12);
    EXPECT_EQ(RoundDefaults().Line1, 0);
    EXPECT_EQ(RoundDefaults().Line2, 1);
    EXPECT_DOUBLE_EQ(ChamferDefaults().Length1, 5);      // no "Corner": the file's
    // Loading again must start from the file and not from the records of the last load, so the
    // radius goes from 12 back to 5.
    LoadCommandDefaultRecords();
    EXPECT_DOUBLE_EQ(RoundDefaults().Radius, 5);
}

// The argument chooses which underline flag is copied: true takes LeaderUnderline, false takes
// Underline. The two are set to opposite values so that a mix-up shows.
TEST(CommandDefaults, UnderlinedLeaderTakesItsOwnUnderline)
{
    TextDefaults() = {};
    TextDefaults().Underline = 0;
    TextDefaults().LeaderUnderline = 1;
    CopyTextDefaultsToSettings(true);
    EXPECT_EQ(TextSettings().Underline, 1);
    CopyTextDefaultsToSettings(false);
    EXPECT_EQ(TextSettings().Underline, 0);
}

// A line type with a positive pitch in the table uses it as the scale. A zero or negative pitch,
// or a type not in the table such as 3 or 0, gives 1.
TEST(CommandDefaults, LineScaleFollowsThePitchOfTheLineType)
{
    Plotweaver pw;
    LinePitchTable() = {{1, "破線", 2.5}, {2, "一点鎖線", 0}, {4, "点線", -1}};
    const struct {
        int lineType;
        double scale;
    } cases[] = {{1, 2.5}, {2, 1}, {4, 1}, {3, 1}, {0, 1}};
    for (const auto& c : cases) {
        // The 7 is no expected result, so a scale left unset by the call is noticed.
        pw.Doc().LineScale(7);
        pw.Doc().LineType(c.lineType);
        ApplyLineScale(&pw.Doc());
        EXPECT_DOUBLE_EQ(pw.Doc().LineScale(), c.scale) << c.lineType;
    }
}

// Millimetres become whole tenths by rounding: 4.25 gives 42.5 and then 43, so halves go up and
// not to the even 42, while 3.125 gives 31.25 and then 31.
TEST(CommandDefaults, TextDefaultsGoIntoTheControlInPaperTenths)
{
    Plotweaver pw;
    TextDefaults() = oddText();
    // Switched off so that frame and leader keep their own colours, 5 and 8, and do not take the
    // text colour 2.
    TextDefaults().AllColours = 0;
    // ApplyTextDefaults is called without a document and finds its target through this shared
    // pointer. It is cleared right after the call, before pw is destroyed, and the clearing also
    // sets up the last call, which has no target.
    mdlGlobal::SetActiveDocument(&pw.Doc());
    ApplyTextDefaults();
    mdlGlobal::SetActiveDocument(nullptr);
    const PwDocument& d = pw.Doc();
    EXPECT_EQ(d.TextHeight(), 43);   // 4.25 mm
    EXPECT_EQ(d.TextWidth(), 31);
    EXPECT_EQ(d.TextPitch(), 5);
    EXPECT_EQ(d.TextLinePitch(), 15);
    EXPECT_EQ(d.TextFrameSize(), 85);
    EXPECT_EQ(d.TextFont(), "ＭＳ 明朝");
    EXPECT_DOUBLE_EQ(d.TextAngle(), 30);
    EXPECT_EQ(d.TextDir(), 1);
    EXPECT_EQ(d.TextFrameType(), 6);
    EXPECT_TRUE(d.TextFrameFixed());
    EXPECT_EQ(d.TextArrowType(), -3);
    EXPECT_FLOAT_EQ(d.TextArrowSize(), 1.75f);
    EXPECT_EQ(d.TextColor(), 2);
    EXPECT_EQ(d.TextFrameColor(), 5);
    EXPECT_EQ(d.TextArrowColor(), 8);
    EXPECT_TRUE(d.TextItalic());
    EXPECT_TRUE(d.TextUnderLine());
    // With no control and no active drawing nothing happens.
    ApplyTextDefaults();
}

// Frame and leader take line type 5 and width 3 from the document's current line, not the 6, 7, 9
// and 10 held in the record. The properties whose names end in 2 take the sizes in unrounded
// millimetres.
TEST(CommandDefaults, TextCommandSettingsTakeTheLineAttributesForFrameAndLeader)
{
    Plotweaver pw;
    PwDocument& d = pw.Doc();
    d.LineType(5);
    d.LineWidth(3);
    for (short all : {0, 1}) {
        TextSettings() = oddText();
        TextSettings().AllColours = all;
        mdlGlobal::SetActiveDocument(&d);
        ApplyLineAttrToText();
        mdlGlobal::SetActiveDocument(nullptr);
        EXPECT_EQ(d.TextFrameLnType(), 5);
        EXPECT_EQ(d.TextArrowLnType(), 5);
        EXPECT_EQ(d.TextFrameLnWidth(), 3);
        EXPECT_EQ(d.TextArrowLnWidth(), 3);
        EXPECT_DOUBLE_EQ(d.TextHeight2(), 4.25);
        EXPECT_DOUBLE_EQ(d.TextWidth2(), 3.125);
        EXPECT_DOUBLE_EQ(d.TextFrameSize2(), 8.5);
        EXPECT_DOUBLE_EQ(d.TextArrowSize2(), 1.75);
        EXPECT_DOUBLE_EQ(d.TextPitch2(), 0.5);
        EXPECT_DOUBLE_EQ(d.TextLinePitch2(), 1.5);
        EXPECT_EQ(d.TextPosition(), 7);
        EXPECT_EQ(d.TextColor(), 2);
        // With AllColours on, the text colour 2 replaces the separate frame and leader colours.
        EXPECT_EQ(d.TextFrameColor(), all ? 2 : 5) << all;
        EXPECT_EQ(d.TextArrowColor(), all ? 2 : 8) << all;
    }
    // With a document passed in and none active, the settings go to that document only; the first
    // control must keep its font.
    Plotweaver other;
    TextSettings().Font = "ＭＳ Ｐゴシック";
    ApplyTextCommandSettings(&other.Doc());
    EXPECT_EQ(other.Doc().TextFont(), "ＭＳ Ｐゴシック");
    EXPECT_NE(d.TextFont(), "ＭＳ Ｐゴシック");
}

// Takes the dimension defaults through the current settings into a control, once with separate
// colours and once with the text colour used for arrows and extension lines.
TEST(CommandDefaults, DimensionSettingsGoIntoTheControl)
{
    DimDefaults() = oddDim();
    CopyDimDefaultsToSettings();
    for (short all : {0, 1}) {
        // Changed after the copy, because ApplyDimDefaults reads the flag from the current
        // settings and not from the defaults record.
        DimExtra().AllColours = all;
        // A new control for each pass, so no value checked below can be left over from the pass
        // before.
        Plotweaver pw;
        ApplyDimDefaults(&pw.Doc());
        const PwDocument& d = pw.Doc();
        EXPECT_DOUBLE_EQ(d.DimTextHeight2(), 3.5);
        EXPECT_DOUBLE_EQ(d.DimTextWidth2(), 2.75);
        EXPECT_DOUBLE_EQ(d.DimTextPitch2(), 0.25);
        EXPECT_DOUBLE_EQ(d.DimTextDist2(), 1.25);
        EXPECT_EQ(d.DimTextFont(), "ＭＳ 明朝");
        EXPECT_TRUE(d.DimTextItalic());
        EXPECT_EQ(d.DimToleStr1(), "+0.5");
        EXPECT_EQ(d.DimToleStr2(), "-0.5");
        EXPECT_EQ(d.DimBeforeStr(), "約");
        EXPECT_EQ(d.DimAfterStr(), "以上");
        EXPECT_EQ(d.DimDecimal(), -2);
        EXPECT_EQ(d.DimRndType(), 2);
        EXPECT_EQ(d.DimTextSepType(), 1);
        EXPECT_TRUE(d.DimZeroSup());
        EXPECT_FALSE(d.DimRadiusMark());
        EXPECT_FALSE(d.DimDiameterMark());
        EXPECT_FALSE(d.DimFilletMark());
        EXPECT_EQ(d.DimAngleMode(), 3);
        EXPECT_EQ(d.DimArrowType(), 11);
        EXPECT_DOUBLE_EQ(d.DimArrowSize2(), 3.25);
        EXPECT_EQ(d.DimArrowLnType(), 4);
        EXPECT_EQ(d.DimArrowLnWidth(), 5);
        EXPECT_EQ(d.DimSlineLnType(), 9);
        EXPECT_EQ(d.DimSlineLnWidth(), 10);
        EXPECT_DOUBLE_EQ(d.DimSlineDist2(), 2.5);
        EXPECT_DOUBLE_EQ(d.DimSlineOver2(), 1.5);
        EXPECT_FALSE(d.DimSlineS());
        EXPECT_FALSE(d.DimSlineE());
        EXPECT_EQ(d.DimTextColor(), 6);
        EXPECT_EQ(d.DimArrowColor(), all ? 6 : 7) << all;
        EXPECT_EQ(d.DimSlineColor(), all ? 6 : 8) << all;
        EXPECT_DOUBLE_EQ(d.DimAngle(), -45.5);   // the extension-line angle
    }
}

} // namespace
