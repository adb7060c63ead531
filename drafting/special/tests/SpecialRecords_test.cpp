/*
 * Writes pipe, part and riser records into a fresh drawing and checks what was stored, both
 * through the matching reader and at raw offsets of the record element's user area. The class code
 * sits at offset 0 and decides which layout follows, so several tests run the same record under a
 * water code and a sewer code. The writers take the record by reference and change it: lengths and
 * angles are settled while writing, so some tests look at the passed record as well as the stored
 * one. The expected sizes are exact, so adding or widening a stored field makes the size rows
 * fail.
 */
#include "plotweaver/PwDocument.h"
#include "mdlSelmPart.h"
#include "mdlSelmPipe.h"

#include <gtest/gtest.h>

using namespace mdlSelmPipe;
using namespace mdlSelmPart;

namespace {

// A drawing with one special element whose record element is ready to take a record.
struct Drawing {
    PwDocument doc;
    QString group = QStringLiteral("100_配管_1");
    // The group exists through its one line: giving that line the group name is what lets
    // GroupRecordElement find an element. The writers refuse a name that no element of the drawing
    // carries, so without this step every write would fail.
    Drawing()
    {
        const int line = doc.AddLine(0, 0, 1000, 0);
        doc.SetGroup(line, group);
    }
    // Looks the element up anew on each call. The returned PwElement acts as a handle on the
    // drawing, so a SetUserAreaInt made through it is seen by the next read; the tests that plant
    // a foreign code or a damaged count depend on that.
    PwElement record() { return doc.GroupRecordElement(group); }
};

TEST(PipeRecord, StoredSizeFollowsTheClassAndTheTexts)
{
    // With empty texts a sewer record is 42 larger than a water one (279 - 237). The body starts
    // 30 later (40 instead of 10), and the other 12 belong to sewer fields further on. Texts add 2
    // per character: "VP" gives 237 + 4 = 241, and two more characters in the part name give 245.
    struct Row {
        short code;
        QString pipeName;
        QString partName;
        int size;
    } rows[] = {
        {100, "", "", 237},
        {300, "", "", 279},
        {105, "", "", 237},          // inside the water range though not a real code
        {100, "VP", "", 241},        // each character moves every later field by 2
        {100, "VP", "継手", 245},
        {321, "HI", "", 283},
    };
    for (const Row& r : rows) {
        Drawing d;
        PipeRecord rec;
        rec.PipeName = r.pipeName;
        rec.PartName = r.partName;
        // Keeps the length calculation out of this test: with the flag set the write leaves
        // DispLength as entered instead of deriving it from the geometry, which is not filled in
        // here.
        rec.LengthFixed = 1;
        ASSERT_TRUE(WritePipeRecord(&d.doc, d.group, r.code, rec)) << r.code;
        EXPECT_EQ(d.record().GetUserAreaSize(), r.size) << r.code << " " << r.pipeName.toStdString();
    }
}

TEST(PipeRecord, BodyStartsAt10ForWaterAnd40ForSewer)
{
    for (short code : {short(100), short(300)}) {
        Drawing d;
        PipeRecord rec;
        rec.AxisType = 4;
        rec.LengthFixed = 1;
        ASSERT_TRUE(WritePipeRecord(&d.doc, d.group, code, rec));
        EXPECT_EQ(d.record().GetUserAreaInt(0), code);
        EXPECT_DOUBLE_EQ(d.record().GetUserAreaDouble(2), 1.1);
        // AxisType is the first field of the body, so finding the 4 here proves where the body
        // begins. The offsets are literal on purpose: a round trip alone would still pass if
        // writer and reader moved the field together.
        EXPECT_EQ(d.record().GetUserAreaInt(code == 100 ? 10 : 40), 4);
    }
}

TEST(PipeRecord, RoundTripKeepsEveryField)
{
    for (short code : {short(100), short(301)}) {
        Drawing d;
        PipeRecord in;
        // The sewer fields are filled in for the water code too. The writer accepts them there
        // without complaint, and the checks below expect them to be missing from what is read
        // back.
        in.SewerKind = 1, in.RouteNo = 7, in.Slope = 2.5, in.SewerReserved = 9, in.EndPointsFlag = 1;
        in.BranchFlag = 1, in.PipeNo = 123456, in.ActualLength = 4321.5;
        in.AxisType = 2, in.StartX = 1, in.StartY = 2, in.EndX = 301, in.EndY = 402;
        in.SupplyKind = 1, in.PutKind = 3, in.PipeHeight = -600, in.PipeGL = 50, in.Diameter = 20;
        in.SlopeFlg = 1, in.EpntHeight = -500, in.PipeName = "HIVP管";
        in.DispLength = 999, in.DispLengthSet = 1, in.PartName = "エルボ", in.TallyName = "給水管";
        in.HeaderValue = 0.5, in.RiserTop = 3000, in.RiserBottom = 100, in.RiserMatch = 11, in.BaseHeight = -600;
        in.RiserFlag = 1, in.FloorNo = 2, in.PlanStartX = 5, in.PlanStartY = 6, in.PlanEndX = 7, in.PlanEndY = 8;
        // LengthFixed must be 1 for the DispLength of 999 to survive. Otherwise the write would
        // replace it with a length taken from the end points, whose plan distance is 500 (300
        // across and 400 up).
        in.LengthFixed = 1, in.ConnPipeFlag = 1, in.PillarAvoid = 1, in.DropHeight = 250, in.DropSumpKind = 5;
        in.JointFlag = 1, in.JointScale = 1.5;
        in.EndPartName[0] = "A", in.EndPartName[2] = "止水栓";
        in.EndPartDef[1] = "DEF_1";
        in.MainPipeFlag = 1, in.MirrorFlag = 1, in.PartScale = 2;
        ASSERT_TRUE(WritePipeRecord(&d.doc, d.group, code, in));

        PipeRecord out;
        short got = 0;
        ASSERT_TRUE(ReadPipeRecord(&d.doc, d.group, got, out));
        EXPECT_EQ(got, code);
        // A water record has no room for these fields, so after reading code 100 they stand at 0
        // although the written record held values. Code 301 must bring them back unchanged.
        const bool sewer = code >= 300;
        EXPECT_EQ(out.SewerKind, sewer ? 1 : 0);
        EXPECT_EQ(out.PipeNo, sewer ? 123456 : 0);
        EXPECT_EQ(out.ConnPipeFlag, sewer ? 1 : 0);
        EXPECT_EQ(out.DropSumpKind, sewer ? 5 : 0);
        EXPECT_DOUBLE_EQ(out.DropHeight, sewer ? 250 : 0);
        EXPECT_DOUBLE_EQ(out.EndX, 301);
        EXPECT_DOUBLE_EQ(out.PipeHeight, -600);
        EXPECT_EQ(out.PipeName, in.PipeName);
        EXPECT_EQ(out.PartName, in.PartName);
        EXPECT_EQ(out.TallyName, in.TallyName);
        EXPECT_DOUBLE_EQ(out.DispLength, 999);
        EXPECT_EQ(out.RiserMatch, 11);
        EXPECT_DOUBLE_EQ(out.PlanEndY, 8);
        EXPECT_EQ(out.PillarAvoid, 1);
        EXPECT_DOUBLE_EQ(out.JointScale, 1.5);
        EXPECT_EQ(out.EndPartName[2], "止水栓");
        EXPECT_EQ(out.EndPartDef[1], "DEF_1");
        EXPECT_EQ(out.MirrorFlag, 1);
        EXPECT_DOUBLE_EQ(out.PartScale, 2);
    }
}

TEST(PipeRecord, OtherCodesAreRefused)
{
    Drawing d;
    PipeRecord rec;
    EXPECT_FALSE(WritePipeRecord(&d.doc, d.group, 200, rec));
    EXPECT_EQ(d.record().GetUserAreaSize(), 0) << "nothing written, not even the code";
    EXPECT_FALSE(WritePipeRecord(&d.doc, QString(), 100, rec));
    EXPECT_FALSE(WritePipeRecord(&d.doc, "no such group", 100, rec));

    // Plants a part code by hand, since the pipe writer refuses to store one. The reader must
    // report the code it found, so that a caller can tell which format it met, and must leave the
    // passed record alone.
    d.record().SetUserAreaInt(0, 200);
    short code = 0;
    rec.PipeName = "untouched";
    EXPECT_FALSE(ReadPipeRecord(&d.doc, d.group, code, rec));
    EXPECT_EQ(code, 200) << "the code is handed out";
    EXPECT_EQ(rec.PipeName, "untouched");
}

TEST(PipeRecord, LengthFollowsTheGeometryUnlessFixed)
{
    // The rounding rule is shared state that the pipe writer consults, so it has to be set before
    // the first write. The expected lengths below hold for this rule alone.
    CurrentPipeLengthRule() = PipeLengthRule{0, 0, 1};  // whole millimetres, half up
    struct Row {
        short code;
        short axis;
        short slope;
        short fixed;
        double expected;
    } rows[] = {
        {100, 2, 0, 0, 3000},    // straight
        {100, 2, 1, 0, 3027},    // sloped: hypotenuse of 3000 and 400 (3026.5) rounded
        {101, 2, 1, 0, 3000},    // on an elevation drawing the plan length stands
        {100, 4, 0, 0, 1571},    // quarter arc of radius 1000 (the chord would be 1414)
        {100, 2, 0, 1, 12.5},    // fixed: as entered
    };
    for (const Row& r : rows) {
        Drawing d;
        PipeRecord rec;
        rec.AxisType = r.axis;
        rec.SlopeFlg = r.slope;
        rec.LengthFixed = r.fixed;
        rec.PipeHeight = 0;
        rec.EpntHeight = 400;
        // A start value that none of the calculated rows expects. It shows whether the write
        // replaced the length (3000, 3027 or 1571) or, in the fixed row, left it as it was,
        // without even rounding the 12.5.
        rec.DispLength = 12.5;
        if (r.axis == 4) {
            // An arc's length comes from its radius and angles: 1000 times a quarter turn is
            // 1570.8, rounded to 1571. The end points are still set to match, so a calculation
            // that used the chord would give 1414 and fail.
            rec.CenterX = 0, rec.CenterY = 0, rec.Radius = 1000;
            rec.StartX = 1000, rec.StartY = 0, rec.EndX = 0, rec.EndY = 1000;
            rec.StartAngle = 0, rec.EndAngle = 90;
        } else {
            rec.StartX = 0, rec.StartY = 0, rec.EndX = 3000, rec.EndY = 0;
        }
        ASSERT_TRUE(WritePipeRecord(&d.doc, d.group, r.code, rec));
        EXPECT_DOUBLE_EQ(rec.DispLength, r.expected) << r.code << "/" << r.axis << "/" << r.slope;
        // DispLengthSet tells a calculated length from an entered one: the write sets it to 1 when
        // it worked the length out and leaves it at 0 for a fixed length.
        EXPECT_EQ(rec.DispLengthSet, r.fixed ? 0 : 1);
        PipeRecord back;
        short code;
        ASSERT_TRUE(ReadPipeRecord(&d.doc, d.group, code, back));
        EXPECT_DOUBLE_EQ(back.DispLength, r.expected);
    }
}

TEST(PartRecord, StoredSizes)
{
    // The sewer codes take 89 more than the water codes (210 - 121). Texts cost 2 per character
    // here as well, so the three characters in the 211 row make 121 + 6 = 127.
    struct Row {
        short code;
        QString name;
        int size;
    } rows[] = {{200, "", 121}, {400, "", 210}, {211, "ヘッダ", 127}, {431, "", 210}};
    for (const Row& r : rows) {
        Drawing d;
        PartRecord rec;
        rec.PartName = r.name;
        ASSERT_TRUE(WritePartRecord(&d.doc, d.group, r.code, rec));
        EXPECT_EQ(d.record().GetUserAreaSize(), r.size) << r.code;
    }
}

TEST(PartRecord, RoundTripAndTheSewerBlock)
{
    Drawing d;
    PartRecord in;
    in.SewerKind = 1, in.SumpKind = 2, in.TrapKind = 3, in.SumpDiameter = 300, in.SumpDepth = 650;
    in.SealDepth = 50, in.DropStep = 20, in.MudDepth = 150, in.InvertIn = -700, in.CoverDepth = 400;
    in.SumpNo = -1, in.ShownSumpNo = 12, in.OutPipeLength = 1500, in.OutPipeGroup = "300_屋外管_3";
    in.DropStep2 = 20, in.X = 10, in.Y = 20, in.Angle = 90, in.Scale = 1.5, in.Diameter = 150;
    in.PutKind = 1, in.Height = -650, in.GL = 30, in.PartName = "小口径桝", in.CatPartName = "桝";
    in.TallyName = "汚水桝", in.IdentName = "MS", in.StyleAttr4 = 4, in.KindName = "D-1";
    in.DropHeight = 100, in.DropHeight2 = 50, in.SumpWork = 1, in.SumpWorkFlag = 1, in.AutoFlag = 1;
    in.JointPartMark = 1, in.MainPipeFlag = 1, in.MirrorFlag = 1, in.ExtraDepth = 25;
    ASSERT_TRUE(WritePartRecord(&d.doc, d.group, 400, in));
    PartRecord out;
    short code = 0;
    ASSERT_TRUE(ReadPartRecord(&d.doc, d.group, code, out));
    EXPECT_EQ(code, 400);
    // Neither SumpSewerKind nor DisplayName was set above. The first comes back as 1, the value
    // given to SewerKind, and the second repeats PartName, so a caller need not fill them before
    // writing.
    EXPECT_EQ(out.SumpSewerKind, 1);
    EXPECT_EQ(out.SumpNo, -1);
    EXPECT_EQ(out.OutPipeGroup, in.OutPipeGroup);
    EXPECT_EQ(out.PartName, "小口径桝");
    EXPECT_EQ(out.DisplayName, "小口径桝");
    EXPECT_EQ(out.KindName, "D-1");
    EXPECT_DOUBLE_EQ(out.ExtraDepth, 25);
    EXPECT_DOUBLE_EQ(out.InvertIn, -700);
    EXPECT_EQ(out.MirrorFlag, 1);

    // The water class has no sewer block: the body starts at 10.
    Drawing w;
    ASSERT_TRUE(WritePartRecord(&w.doc, w.group, 200, in));
    EXPECT_DOUBLE_EQ(w.record().GetUserAreaDouble(14), 10) << "X of the body";
    ASSERT_TRUE(ReadPartRecord(&w.doc, w.group, code, out));
}

TEST(PartRecord, AnglesAreNormalisedOnceOnWriting)
{
    // At most one full turn is added or taken off, and a result close to 360 then becomes 0. So
    // 720 gives 360 and then 0, but 730 gives 370 and -400 gives -40: callers must not rely on a
    // value between 0 and 360.
    struct Row {
        double in, out;
    } rows[] = {{-90, 270}, {359.95, 0}, {360.05, 0.05}, {720, 0}, {730, 370}, {-400, -40}, {45, 45}};
    for (const Row& r : rows) {
        EXPECT_NEAR(NormalizeRecordAngle(r.in), r.out, 1e-9) << r.in;
        Drawing d;
        PartRecord rec;
        rec.Angle = r.in;
        ASSERT_TRUE(WritePartRecord(&d.doc, d.group, 200, rec));
        EXPECT_NEAR(rec.Angle, r.out, 1e-9) << "normalised in place";
    }
}

TEST(PartRecord, ReadersRefuseOtherFormats)
{
    Drawing d;
    RiserRecord riser;
    // Riser code 220 lies in the same hundred as the part codes 200 and 211, so the hundreds digit
    // does not tell the formats apart. The part reader has to refuse it by the exact class, while
    // still handing the code out.
    ASSERT_TRUE(WriteRiserRecord(&d.doc, d.group, 220, riser));
    PartRecord part;
    short code = 0;
    EXPECT_FALSE(ReadPartRecord(&d.doc, d.group, code, part));
    EXPECT_EQ(code, 220);
    PartRecord p;
    EXPECT_FALSE(WritePartRecord(&d.doc, d.group, 100, p));
}

TEST(RiserRecord, SizesEntriesAndFlags)
{
    // An empty riser record takes 100 and each entry without texts adds 92, so three entries give
    // 100 + 276 = 376.
    struct Row {
        int entries;
        int size;
    } rows[] = {{0, 100}, {1, 192}, {3, 376}};
    for (const Row& r : rows) {
        Drawing d;
        RiserRecord rec;
        for (int i = 0; i < r.entries; ++i)
            rec.Entries.append(PartOption{});
        ASSERT_TRUE(WriteRiserRecord(&d.doc, d.group, 440, rec));
        EXPECT_EQ(d.record().GetUserAreaSize(), r.size) << r.entries;
    }

    Drawing d;
    RiserRecord in;
    in.HeaderPipe = true, in.PutKind = 2, in.RiserMark = -1, in.TopLevel = 3000, in.BottomLevel = -500;
    in.EndMatch = 1, in.X = 100, in.Y = 200, in.RiserKind = 2, in.InfoFixed = 1, in.JointFlag = 1;
    in.JointStartAngle = 10, in.JointEndAngle = 350, in.FigureName = "立管", in.FigureScale = 2;
    in.RiserGL = 15, in.CatPartName = "立て管", in.JointScale = 1.2;
    PartOption seg;
    seg.Angle = -90, seg.PutKind = 1, seg.Level = 0, seg.PillarAvoid = true, seg.SupplyKind = 1;
    seg.SewerPipeKind = 2, seg.PieceName[0] = "VP", seg.PieceName[4] = "VU";
    seg.PieceLength[0] = 1000, seg.PieceLength[4] = 1000, seg.SegLength = 2500, seg.Diameter = 75;
    seg.EntryText = "直管", seg.EntryFilePath = "部品/a.sif";
    PartOption part;
    part.PartEntry = true, part.Angle = 30, part.EntryPartName = "チーズ", part.Level = 1200;
    part.EntryCatPartName = "継手", part.EntryTallyName = "継手類";
    in.Entries = {seg, part};
    ASSERT_TRUE(WriteRiserRecord(&d.doc, d.group, 440, in));
    EXPECT_DOUBLE_EQ(in.Entries[0].Angle, 270) << "entry angles normalised in place";

    RiserRecord out;
    short code = 0;
    ASSERT_TRUE(ReadRiserRecord(&d.doc, d.group, code, out));
    EXPECT_EQ(code, 440);
    EXPECT_TRUE(out.HeaderPipe);
    EXPECT_EQ(out.RiserMark, -1);
    ASSERT_EQ(out.Entries.size(), 2);
    EXPECT_FALSE(out.Entries[0].PartEntry);
    EXPECT_TRUE(out.Entries[0].PillarAvoid);
    EXPECT_EQ(out.Entries[0].PieceName[4], "VU");
    EXPECT_DOUBLE_EQ(out.Entries[0].SegLength, 2500);
    EXPECT_EQ(out.Entries[0].EntryText, "直管");
    EXPECT_EQ(out.Entries[0].EntryFilePath, "部品/a.sif");
    EXPECT_TRUE(out.Entries[1].PartEntry);
    EXPECT_EQ(out.Entries[1].EntryPartName, "チーズ");
    EXPECT_EQ(out.Entries[1].EntryTallyName, "継手類");
    EXPECT_EQ(out.FigureName, "立管");
    EXPECT_DOUBLE_EQ(out.JointScale, 1.2);

    // Only an exact 1 is a header pipe; any non-zero value is a part entry.
    d.record().SetUserAreaInt(10, 2);
    d.record().SetUserAreaInt(52, 2);
    ASSERT_TRUE(ReadRiserRecord(&d.doc, d.group, code, out));
    EXPECT_FALSE(out.HeaderPipe);
    EXPECT_TRUE(out.Entries[0].PartEntry);
}

TEST(RiserRecord, DamagedEntryCountIsRefused)
{
    Drawing d;
    RiserRecord rec;
    ASSERT_TRUE(WriteRiserRecord(&d.doc, d.group, 220, rec));
    // The stored record has no entries, so neither count matches its size: 30000 entries of at
    // least 92 each would run far past its end. The reader must refuse such a count instead of
    // reading entries by it.
    d.record().SetUserAreaInt(50, -3);
    short code;
    EXPECT_FALSE(ReadRiserRecord(&d.doc, d.group, code, rec));
    d.record().SetUserAreaInt(50, 30000);
    EXPECT_FALSE(ReadRiserRecord(&d.doc, d.group, code, rec));
}

}  // namespace
