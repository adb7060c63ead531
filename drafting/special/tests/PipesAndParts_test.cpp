/*
 * Exercises pipes, parts, risers and joints in the started program, from the stored records to the
 * figures drawn. Most tests follow the path of a drawing command: create the element, which gives
 * a group name, write its record under that name, let the update functions react at a point, and
 * read the record back. Work mode, length rule, part cache, toolbox catalogue and grabbed elements
 * are shared by the whole program, so the fixture or the test itself sets them and puts them back.
 * The last tests work on riser records alone, without a drawing.
 */
#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlToolboxCatalog.h"
#include "data/mdlZsh.h"
#include "data/mdlZshGrab.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPartWater.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeSewer.h"
#include "special/mdlSelmPipeWater.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <gtest/gtest.h>

using namespace mdlSelmPipe;
using namespace mdlSelmPart;

namespace {

struct PipesAndParts : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    PipeLengthRule savedRule;
    void SetUp() override
    {
        StartedProgram::SetUp();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
        savedRule = CurrentPipeLengthRule();
        // Displayed lengths depend on this shared rule, so it is fixed here to make the expected
        // values certain and restored in TearDown.
        CurrentPipeLengthRule() = PipeLengthRule{2, 0, 1};
        mdlManageFileIO::ClearPartInfoCache();
    }
    void TearDown() override
    {
        CurrentPipeLengthRule() = savedRule;
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        mdlManageFileIO::ClearPartInfoCache();
        StartedProgram::TearDown();
    }
    // A straight water pipe drawn and recorded as a pipe command leaves it.
    QString pipe(double x1, double y1, double x2, double y2, double height, double endHeight = -1, short joint = 0,
                 short code = 100)
    {
        PipeRecord r;
        r.AxisType = 2;
        r.StartX = x1, r.StartY = y1, r.EndX = x2, r.EndY = y2;
        r.PipeName = QStringLiteral("VP");
        r.Diameter = 20;
        r.PipeHeight = height;
        // The default of -1 means a level pipe. From 0 upwards the value becomes the height of the
        // far end and the pipe is marked as sloping, so this helper cannot draw a slope that ends
        // below 0.
        if (endHeight >= 0) {
            r.SlopeFlg = 1;
            r.EpntHeight = endHeight;
        }
        r.JointFlag = joint;
        r.JointScale = 1;
        QString name;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(CreatePipeElement(r, code, pw, name, count, elms));
        EXPECT_TRUE(WritePipeGroup(name, code, r, pw));
        return name;
    }
    QStringList groupsOfCode(int code)
    {
        QStringList out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            // A group is counted through its record element, whose first integer holds the code.
            // Deleted elements are asked for separately, so that a removed pipe or riser is not
            // counted as present.
            if (e.Type() == mdlZsh::ElmGroupRecord && e.GetUserAreaInt(0) == code && !doc->IsDeleted(e.ElmNo()))
                out << e.GetGroupData();
        }
        return out;
    }
};

TEST_F(PipesAndParts, PipeLengthFollowsItsAxisAndSlopeUnlessFixed)
{
    const QString g = pipe(0, 0, 3000, 0, 1000, 1400);
    short code = 0;
    PipeRecord r;
    ASSERT_TRUE(ReadPipeGroup(g, code, r, pw));
    EXPECT_EQ(code, 100);
    // The length follows the slope: 3000 along the axis and 400 of rise give about 3026.549, shown
    // as 3026.55 under the fixture's rule. No length was passed in.
    EXPECT_DOUBLE_EQ(r.DispLength, 3026.55);
    EXPECT_EQ(r.DispLengthSet, 1);

    // With the length fixed, writing the record must not work it out again, so 1234 survives
    // although the geometry still gives 3026.55.
    r.LengthFixed = 1;
    r.DispLength = 1234;
    ASSERT_TRUE(WritePipeGroup(g, code, r, pw));
    ASSERT_TRUE(ReadPipeGroup(g, code, r, pw));
    EXPECT_DOUBLE_EQ(r.DispLength, 1234);

    // The group holds the axis and its record; a sewer pipe with end points also its points.
    double x1, y1, x2, y2;
    EXPECT_GT(GetGroupArcEnds(g, x1, y1, x2, y2, pw), 0);
    EXPECT_DOUBLE_EQ(x2, 3000);
    PipeRecord s;
    s.AxisType = 2;
    s.EndX = 500;
    s.EndPointsFlag = 1;
    s.PipeName = QStringLiteral("VU");
    QString sg;
    int count = 0;
    std::vector<int> elms;
    ASSERT_TRUE(CreatePipeElement(s, 300, pw, sg, count, elms));
    // The axis and its two end points make three. The record element is not among them, because
    // only WritePipeGroup adds it and that is not called here.
    EXPECT_EQ(count, 3);
    // The flag is set again so that the water case does not depend on what the first call left in
    // the record.
    s.EndPointsFlag = 1;
    QString wg;
    ASSERT_TRUE(CreatePipeElement(s, 100, pw, wg, count, elms));
    EXPECT_EQ(count, 1) << "water pipes never get end points";
}

TEST_F(PipesAndParts, EndSymbolsBecomePartElementsOfThePipe)
{
    PipeRecord r;
    r.AxisType = 2;
    r.EndX = 1000;
    r.EndY = 1000;
    r.PipeName = QStringLiteral("VP");
    r.EndPartName[2] = QStringLiteral("止水栓");
    QString g;
    int count = 0;
    std::vector<int> elms;
    ASSERT_TRUE(CreatePipeElement(r, 100, pw, g, count, elms));
    auto parts = [&]() {
        std::vector<int> out;
        // The element set is a temporary that is gone once the loop's range has been worked out,
        // so its numbers are copied into a vector that lasts for the whole loop.
        for (int n : std::vector<int>(doc->ElementsOfGroup(g).numbers()))
            if (doc->ElementByNo(n).Type() == mdlZsh::ElmPart)
                out.push_back(n);
        return out;
    };
    ASSERT_EQ(parts().size(), 1u);
    // The definition joins the group name, the symbol's name, its slot 2 and 45 with ":_:". The 45
    // matches the direction of a pipe from (0, 0) to (1000, 1000).
    EXPECT_EQ(r.EndPartDef[2], g + QStringLiteral(":_:止水栓:_:2:_:45"));
    EXPECT_TRUE(r.EndPartDef[0].isEmpty());
    EXPECT_EQ(groupsOfCode(200).size(), 0) << "the symbol's own group is gone";
    QString name;
    int pos = 0, n = 0;
    std::vector<double> x, y;
    double angle = 0, scale = 0;
    bool mirror = false;
    ASSERT_TRUE(doc->ElementByNo(parts()[0]).GetPartData(name, pos, n, x, y, angle, scale, mirror));
    // The part element carries the definition text as its name, which ties a drawn symbol to its
    // slot in the pipe's record.
    EXPECT_EQ(name, r.EndPartDef[2]);

    // Redrawn after a move, the symbol is put in again from its definition.
    r.EndX = 2000;
    int axis = 0;
    ASSERT_TRUE(DrawPipeEndParts(g, 100, r, pw, axis));
    ASSERT_EQ(parts().size(), 1u);
    // The stored definition is used again as it stands: it keeps 45, although the changed end
    // point alone would give about 26.6 degrees. One symbol remains because the earlier one is
    // replaced, not added to.
    EXPECT_EQ(r.EndPartDef[2], g + QStringLiteral(":_:止水栓:_:2:_:45"));

    // An arc pipe is left alone.
    r.AxisType = 4;
    // For an arc the call still reports success, and the symbol already drawn is neither removed
    // nor doubled.
    ASSERT_TRUE(DrawPipeEndParts(g, 100, r, pw, axis));
    EXPECT_EQ(parts().size(), 1u);
}

// A command started from a catalogue item fills the new records from the item's options.
struct RecordFromItem : clsCommand {
    // The command object is made by the registered factory and handed to the command manager, so
    // the test has no hold on it. Static members let it read the results after the run.
    static inline bool pipeOk = false, partOk = false;
    static inline short pipeCode = 0, partCode = 0;
    static inline PipeRecord pipe;
    static inline PartRecord part;
    bool Execute(FrmDraw*) override
    {
        pipe = PipeRecord();
        part = PartRecord();
        // The two calls take no command or item, only the record to fill, so they have to run
        // while this command is the current one.
        pipeOk = InitPipeRecordFromCommand(pipe, pipeCode);
        partOk = InitPartRecordFromCommand(part, partCode);
        return true;
    }
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};

TEST_F(PipesAndParts, RecordsFromTheRunningCommandsItem)
{
    auto& cat = mdlToolboxCatalog::Catalog(0);
    const auto saved = cat;
    struct Row {
        // Of these heights only 1499 is changed, to 1500; 1498 and 1503 stay as typed. Text that
        // is not a number gives 0 and does not make the call fail.
        const char* height;
        double expected;
    } rows[] = {{"1499", 1500}, {"1498", 1498}, {"1503", 1503}, {"x", 0}};
    mdlManageCommand::RegisterCommand(1101, [] { return std::make_unique<RecordFromItem>(); });
    for (const Row& row : rows) {
        cat = saved;
        mdlToolboxCatalog::CatalogEntry e;
        e.Name = QStringLiteral("試験管");
        // The count must reach past index 17, the highest option set below.
        e.Option.OptionCount = 18;
        auto set = [&](int i, const QString& t) {
            e.Option.Present[size_t(i)] = 1;
            e.Option.Text[size_t(i)] = t;
        };
        set(0, QStringLiteral("止水栓"));
        set(1, QStringLiteral("1"));
        set(2, QString::fromLatin1(row.height));
        set(3, QStringLiteral("25"));
        set(17, QStringLiteral("HIVP"));
        cat << e;
        CommandStartRecord start;
        start.CMDID = 1101;
        start.HasCatalogEntry = true;
        // Only the entry's name goes into the start record, so the option values have to be found
        // through that name in the catalogue. That is why the entry is added before the command
        // starts.
        start.Catalog.PartName = e.Name;
        mdlManageCommand::ExecuteCommand(start);
        ASSERT_TRUE(RecordFromItem::pipeOk) << row.height;
        EXPECT_EQ(RecordFromItem::pipeCode, 100);
        EXPECT_DOUBLE_EQ(RecordFromItem::pipe.PipeHeight, row.expected) << row.height;
        // Option 17 gives the pipe name, option 1 the put kind, option 3 the diameter and option 2
        // the height. The part record takes its name from option 0.
        EXPECT_EQ(RecordFromItem::pipe.PipeName, QStringLiteral("HIVP"));
        EXPECT_EQ(RecordFromItem::pipe.PutKind, 1);
        EXPECT_DOUBLE_EQ(RecordFromItem::pipe.Diameter, 25);
        EXPECT_TRUE(RecordFromItem::partOk) << "the part file 止水栓 is bundled";
        EXPECT_EQ(RecordFromItem::part.PartName, QStringLiteral("止水栓"));
        // The command is ended before the next row, so that the next start does not meet one that
        // is still running.
        mdlManageCommand::CancelAllCommands();
    }
    cat = saved;
}

TEST_F(PipesAndParts, SewerPipesByKindAndPartsByJointMark)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    auto sewerPipe = [&](double y, short kind) {
        PipeRecord r;
        r.AxisType = 2;
        r.StartY = r.EndY = y;
        r.EndX = 1000;
        r.PipeName = QStringLiteral("VU");
        r.SewerKind = kind;
        QString g;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(CreatePipeElement(r, 310, pw, g, count, elms));
        EXPECT_TRUE(WritePipeGroup(g, 310, r, pw));
        return g;
    };
    const QString foul = sewerPipe(0, 0), rain = sewerPipe(0.05, 1);
    // The filter is the pipe's kind plus one: 1 finds kind 0 and 2 finds kind 1, while 0 finds
    // both. The two pipes lie 0.05 apart, so a single search point reaches them both.
    struct Row {
        short filter;
        QStringList names;
    } rows[] = {{0, {foul, rain}}, {1, {foul}}, {2, {rain}}};
    for (const Row& row : rows) {
        int count = 0;
        QStringList names;
        ASSERT_TRUE(mdlSelmPipeSewer::FindSewerPipesAt(pw, 500, 0, 1, 0, row.filter, count, names));
        names.sort();
        QStringList want = row.names;
        want.sort();
        EXPECT_EQ(names, want) << row.filter;
    }
    // The water finders and joints below need water mode, so the switch has to come before
    // anything more is drawn.
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);

    // A joint part and a fixture at one point: kind 3 finds the joint only, -1 the fixture only.
    pipe(-1000, 0, 0, 0, 0, -1, 1);
    pipe(0, 0, 0, 1000, 0, -1, 1);
    // Two pipes with the joint flag end at (0, 0), which is what lets the rebuild place a joint
    // part there. The fixture is drawn on the same point afterwards.
    ASSERT_TRUE(RebuildPipeJointAt(0, 0, pw, false, 1));
    PartRecord p;
    p.PartName = QStringLiteral("止水栓");
    short code = 200;
    QString fixture;
    int count = 0;
    std::vector<int> elms;
    ASSERT_TRUE(CreatePartElement(p, code, 0, 0, pw, fixture, count, elms));
    ASSERT_TRUE(WritePartGroup(fixture, code, p, pw));
    QStringList names;
    ASSERT_TRUE(mdlSelmPartWater::FindWaterPartsAt(pw, 0, 0, true, 3, 0, count, names));
    ASSERT_EQ(names.size(), 1);
    EXPECT_NE(names[0], fixture);
    ASSERT_TRUE(mdlSelmPartWater::FindWaterPartsAt(pw, 0, 0, true, -1, 0, count, names));
    EXPECT_EQ(names, QStringList{fixture});
}

TEST_F(PipesAndParts, LabelAngleReadsLeftToRight)
{
    struct Row {
        double dx, dy, angle;
    } rows[] = {{-100, 0, 360}, {100, 0, 0}, {0, 100, 90}, {-100, -1e-9, 360}};
    // A pipe drawn from right to left runs at 180 degrees; its label is turned by half a turn to
    // 360, so the text is not upside down. The last row is a hair past 180 and must give 360 as
    // well, not 0. An upright pipe keeps 90.
    for (const Row& row : rows) {
        mdlZsh::ElementGeometry g;
        g.Shape.X[1] = row.dx;
        g.Shape.Y[1] = row.dy;
        double a = 0, x = 0, y = 0;
        ASSERT_TRUE(GetPipeLabelPosition(pw, 2, g, a, x, y));
        EXPECT_NEAR(a, row.angle, 1e-6) << row.dx << "," << row.dy;
        // The label stands at the middle of the axis, so -100 gives x = -50.
        EXPECT_DOUBLE_EQ(x, row.dx / 2);
    }
    mdlZsh::ElementGeometry g;
    double a, x, y;
    EXPECT_FALSE(GetPipeLabelPosition(pw, 5, g, a, x, y));
}

TEST_F(PipesAndParts, FindersTellPassingFromEndingPipes)
{
    const QString g = pipe(0, 0, 1000, 0, 0);
    int count = 0;
    QStringList names;
    // The value 1 asks for pipes that run through the point and 2 for pipes that end there. The
    // same pipe is found by one or the other, never by both: at x = 500 it passes, at x = 1000 it
    // ends.
    ASSERT_TRUE(mdlSelmPipeWater::FindWaterPipesAt(pw, 500, 0, 1, 0, count, names));
    EXPECT_EQ(names, QStringList{g});
    ASSERT_TRUE(mdlSelmPipeWater::FindWaterPipesAt(pw, 500, 0, 2, 0, count, names));
    EXPECT_TRUE(names.isEmpty());
    ASSERT_TRUE(mdlSelmPipeWater::FindWaterPipesAt(pw, 1000, 0, 2, 0, count, names));
    EXPECT_EQ(names, QStringList{g});
    ASSERT_TRUE(mdlSelmPipeWater::FindWaterPipesAt(pw, 1000, 0, 1, 0, count, names));
    EXPECT_TRUE(names.isEmpty());
    EXPECT_EQ(doc->SelectedElements().Count(), 0) << "the finders leave the selection as it was";
}

// A level extent above 0.25 at a point needs a riser; exactly 0.25 does not.
TEST_F(PipesAndParts, RiserOnlyWhereLevelsDifferByMoreThanAQuarter)
{
    struct Row {
        double upper;
        bool riser;
    } rows[] = {{0.25, false}, {0.3, true}, {0, false}};
    for (const Row& row : rows) {
        // Pipes and risers of the previous row would add their levels at (1000, 0), so the drawing
        // is emptied first.
        doc->Clear();
        const QString low = pipe(0, 0, 1000, 0, 0);
        pipe(1000, 0, 1000, 1000, row.upper);
        LevelSpan span;
        ASSERT_TRUE(GetLevelSpanAtWaterPoint(pw, 1000, 0, QString(), true, span));
        // The span is read before the connections are updated, while no riser exists yet: -1
        // reports that one is needed and 0 that none is.
        EXPECT_EQ(span.State, row.riser ? -1 : 0) << row.upper;
        ASSERT_TRUE(UpdatePipeConnections(pw, 1000, 0, QString(), QString::number(row.upper), false, 0, true, false));
        const QStringList risers = groupsOfCode(220);
        ASSERT_EQ(risers.size(), row.riser ? 1 : 0) << row.upper;
        // Only the row with 0.3 goes on from here, which is why the checks below use 0.3 directly.
        if (!row.riser)
            continue;
        short code = 0;
        RiserRecord r;
        ASSERT_TRUE(ReadPartPlacement(risers[0], code, r, pw));
        EXPECT_DOUBLE_EQ(r.BottomLevel, 0);
        EXPECT_DOUBLE_EQ(r.TopLevel, 0.3);
        // One entry covers the whole riser: it starts at the bottom level 0 and its segment of 0.3
        // reaches the top.
        ASSERT_EQ(r.Entries.size(), 1);
        EXPECT_EQ(r.Entries[0].PieceName[0], QStringLiteral("VP"));
        EXPECT_NEAR(r.Entries[0].SegLength, 0.3, 1e-9);
        EXPECT_DOUBLE_EQ(r.X, 1000);
        EXPECT_EQ(r.RiserMark, -1);
        Q_UNUSED(low);
    }
}

TEST_F(PipesAndParts, RiserJointArcLeavesItsGapTowardsTheHigherPipe)
{
    // Two joint pipes meeting at a riser; the higher one leaves at 350 degrees.
    pipe(-1000, 0, 0, 0, 0, -1, 1);
    QString rg;
    RiserRecord riser;
    riser.X = riser.Y = 0;
    // The riser is drawn before the higher pipe exists, so the rebuild has to find it at the point
    // and change its figure.
    riser.TopLevel = 500;
    PartOption seg;
    seg.PieceName[0] = QStringLiteral("VP");
    riser.Entries << seg;
    ASSERT_TRUE(CreateRiserElement(riser, 220, pw, rg));
    // The riser's joint circle lies on the riser figure layer the program draws joints on.
    for (int n : std::vector<int>(doc->ElementsOfGroup(rg).numbers())) {
        PwElement e = doc->ElementByNo(n);
        double cx, cy, r;
        // Smaller circles of the group are passed over; only the large one is the joint figure.
        // Its other attributes are read first and written back, so that just the layer changes.
        if (e.GetCircleData(cx, cy, r) && r > 1) {
            int col, lt, wd, layer;
            double v;
            e.GetAttr(col, lt, wd, v, layer);
            e.SetAttr(col, lt, wd, 13);
        }
    }
    double ex, ey;
    doc->GetAngPos(0, 0, 350, 1000, ex, ey);
    pipe(0, 0, ex, ey, 500, -1, 1);

    ASSERT_TRUE(RebuildPipeJointAt(0, 0, pw, false, 1));
    short code = 0;
    RiserRecord back;
    ASSERT_TRUE(ReadPartPlacement(rg, code, back, pw));
    // The gap is 45 degrees wide about the higher pipe's direction: 350 - 22.5 = 327.5 and 350 +
    // 22.5 = 372.5, which is 12.5. The arc starts at 12.5 and runs anticlockwise to 327.5.
    EXPECT_NEAR(back.JointStartAngle, 12.5, 1e-6);
    EXPECT_NEAR(back.JointEndAngle, 327.5, 1e-6);
    EXPECT_EQ(back.JointFlag, 1);
    bool arc = false;
    for (int n : std::vector<int>(doc->ElementsOfGroup(rg).numbers())) {
        double cx, cy, r, s, t;
        if (doc->ElementByNo(n).GetArcData(cx, cy, r, s, t)) {
            arc = true;
            EXPECT_NEAR(s, 12.5, 1e-6);
            EXPECT_NEAR(r, 40, 1e-9);
            EXPECT_EQ(doc->ElementByNo(n).GetUserAreaInt(0), 1) << "marked as the joint figure";
        }
    }
    EXPECT_TRUE(arc);
    // One elbow joint part stands at the corner, also after a second rebuild.
    ASSERT_TRUE(RebuildPipeJointAt(0, 0, pw, false, 1));
    int count = 0;
    QStringList joints;
    ASSERT_TRUE(mdlSelmPartWater::FindWaterPartsAt(pw, 0, 0, true, 3, 0, count, joints));
    EXPECT_EQ(joints.size(), 1);
}

// A riser standing at a point grows to the level of a pipe that now ends there.
TEST_F(PipesAndParts, ExistingRiserGrowsToANewPipe)
{
    pipe(0, 0, 1000, 0, 0);
    pipe(1000, 0, 1000, 1000, 300);
    // Levels 0 and 300 give a riser from 0 to 300 with a single entry, the state from which the
    // next pipe makes it grow.
    ASSERT_TRUE(UpdatePipeConnections(pw, 1000, 0, QString(), QStringLiteral("300"), false, 0, true, false));
    pipe(1000, 0, 2000, 0, 800);
    ASSERT_TRUE(UpdatePipeConnections(pw, 1000, 0, QString(), QStringLiteral("800"), false, 0, true, false));
    const QStringList risers = groupsOfCode(220);
    ASSERT_EQ(risers.size(), 1) << "the riser is updated, not doubled";
    short code = 0;
    RiserRecord r;
    ASSERT_TRUE(ReadPartPlacement(risers[0], code, r, pw));
    EXPECT_DOUBLE_EQ(r.TopLevel, 800);
    EXPECT_DOUBLE_EQ(r.BottomLevel, 0);
    // The old top becomes a boundary: the first entry still starts at 0, and a second one starts
    // at 300 with 800 - 300 = 500 as its segment.
    ASSERT_EQ(r.Entries.size(), 2);
    EXPECT_DOUBLE_EQ(r.Entries[1].Level, 300);
    EXPECT_DOUBLE_EQ(r.Entries[1].SegLength, 500);

    // A fixed riser is left as it is.
    r.InfoFixed = 1;
    ASSERT_TRUE(StorePartRecord(risers[0], 220, r, pw));
    pipe(1000, 0, 1000, -1000, 1200);
    ASSERT_TRUE(UpdatePipeConnections(pw, 1000, 0, QString(), QStringLiteral("1200"), false, 0, true, false));
    ASSERT_TRUE(ReadPartPlacement(risers[0], code, r, pw));
    EXPECT_DOUBLE_EQ(r.TopLevel, 800);
    EXPECT_EQ(groupsOfCode(220).size(), 1);
}

// The resin layouts pass "True" as a level text; it counts as 0, so no end matches a riser at 300.
TEST_F(PipesAndParts, LevelTextTrueCountsAsZero)
{
    pipe(0, 0, 1000, 0, 300);
    pipe(1000, 0, 1000, 1000, 0);
    // The empty second text names no level, so any match reported has to come from "True".
    ASSERT_TRUE(UpdatePipeConnections(pw, 1000, 0, QStringLiteral("True"), QString(), false, 0, true, false));
    const QStringList risers = groupsOfCode(220);
    ASSERT_EQ(risers.size(), 1);
    short code = 0;
    RiserRecord r;
    ASSERT_TRUE(ReadPartPlacement(risers[0], code, r, pw));
    EXPECT_EQ(r.EndMatch, 1) << "0 lies within 1 of the lowest level 0";
    EXPECT_DOUBLE_EQ(r.TopLevel, 300);
}

TEST_F(PipesAndParts, SingleJointPipeMakesNoJoint)
{
    pipe(0, 0, 1000, 0, 0, -1, 1);
    // One flagged pipe alone has nothing to be joined to. The call reports false and leaves no
    // code-200 part behind.
    EXPECT_FALSE(RebuildPipeJointAt(1000, 0, pw, false, 1));
    EXPECT_TRUE(groupsOfCode(200).isEmpty());
}

// A sump figure is scaled to the sump's bore unless they already agree within a thousandth.
TEST_F(PipesAndParts, SumpFigureFollowsItsBore)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    // The part file goes into the fixture's own program folder, under the drainage parts, before
    // its name is first asked for.
    QFile f(root.dir.path() + QStringLiteral("/SystemInf/Part/DRAINAGE/角桝.sif"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A square of side 300 whose sides run in mixed directions.
    f.write("FILEVERSION::Ver1.12\r\n::DATABLOCK\r\nDATACOUNT::0\r\nANGLETYPE::0\r\n::DRAWBLOCK\r\nBASEPCOUNT::1\r\n"
            "BASEPNT::1#0#0#0\r\nELMCOUNT::4#0\r\n"
            "ELMTYPE::2\r\nELMATTR::1#0#1#0#0#0#0#\r\nELMDATAINF::-150#-150#0#150#-150#0#\r\n"
            "ELMTYPE::2\r\nELMATTR::1#0#1#0#0#0#0#\r\nELMDATAINF::150.1#150#0#150#-150#0#\r\n"
            "ELMTYPE::2\r\nELMATTR::1#0#1#0#0#0#0#\r\nELMDATAINF::-150#150#0#150#150#0#\r\n"
            "ELMTYPE::2\r\nELMATTR::1#0#1#0#0#0#0#\r\nELMDATAINF::-150#-150#0#-150#150#0#\r\n");
    f.close();
    Definition def;
    ASSERT_TRUE(LoadPartDefinition(400, QStringLiteral("角桝"), def, true));
    // One corner is written as 150.1 instead of 150, and the figure still counts as a square of
    // 300, so the corners need not meet exactly.
    EXPECT_DOUBLE_EQ(def.FigureSize, 300);

    // A bore of 450 scales the figure by 1.5, so half a side becomes 225. For 300.2 the ratio is
    // about 1.0007, within a thousandth, and the figure keeps its size of 300.
    struct Row {
        double bore, half;
    } rows[] = {{450, 225}, {300.2, 150}, {300, 150}};
    for (const Row& row : rows) {
        PartRecord p;
        p.PartName = QStringLiteral("角桝");
        p.SumpDiameter = row.bore;
        short code = 400;
        QString g;
        int count = 0;
        std::vector<int> elms;
        ASSERT_TRUE(CreatePartElement(p, code, 1000, 1000, pw, g, count, elms));
        ASSERT_TRUE(WritePartGroup(g, code, p, pw));
        double maxX = -1e9;
        for (int n : elms) {
            double x1, y1, x2, y2;
            if (doc->ElementByNo(n).GetLineData(x1, y1, x2, y2))
                maxX = std::max({maxX, x1, x2});
        }
        // The tolerance leaves room for the corner at 150.1, which lands at 225.15 when scaled by
        // 1.5.
        EXPECT_NEAR(maxX - 1000, row.half, 0.2) << row.bore;
        short back = 0;
        PartRecord r;
        ASSERT_TRUE(ReadPartGroup(g, back, r, pw));
        // The position is read back from the drawn group, so scaling must act about the base point
        // and leave the marker itself in place.
        EXPECT_DOUBLE_EQ(r.X, 1000) << "the base marker stays at the base point";
        EXPECT_DOUBLE_EQ(r.Height, 0);
    }
}

TEST_F(PipesAndParts, FigureOutlinesAndNames)
{
    FigureView v;
    auto line = [&](double a, double b, double c, double d) {
        FigureElement e;
        e.Type = 2;
        e.X1 = a, e.Y1 = b, e.X2 = c, e.Y2 = d;
        v.Elements << e;
    };
    line(0, 0, 100, 0);
    line(0, 50, 100, 50);  // a rectangle, not a square
    line(100, 0, 100, 50);
    line(0, 0, 0, 50);
    int count = 0;
    std::vector<int> members;
    double size = -1;
    ASSERT_TRUE(MeasureFigureOutline(0, v, count, members, size));
    // A rectangle of 100 by 50 has no single size, so the result is 0 and only the element asked
    // about is listed. The call still succeeds.
    EXPECT_EQ(size, 0);
    EXPECT_EQ(members, std::vector<int>{0});
    FigureElement circle;
    circle.Type = 3;
    circle.R = 40;
    v.Elements << circle;
    ASSERT_TRUE(MeasureFigureOutline(4, v, count, members, size));
    // A circle's size is its diameter: radius 40 gives 80.
    EXPECT_EQ(size, 80);

    EXPECT_TRUE(IsSumpKindName(0, QStringLiteral("副管")));
    EXPECT_FALSE(IsSumpKindName(0, QStringLiteral("掃除口")));
    EXPECT_FALSE(IsSumpKindName(5, QStringLiteral("WH")));
    EXPECT_EQ(PipeCodeOfCommand(1101), 100);
    EXPECT_EQ(PartCodeOfCommand(1211), 420);
}

TEST_F(PipesAndParts, HeaderNamesTakeHeaderCodes)
{
    PartRecord p;
    p.PartName = QStringLiteral("ﾍｯﾀﾞ8");
    short code = 201;
    QString g = QStringLiteral("201_h0");
    // The group is made by hand: the line joins it because it is current while drawn, and it is
    // closed again so that later elements stay out.
    doc->SetCurrentGroup(g);
    doc->AddLine(0, 0, 1, 1);
    doc->SetCurrentGroup(QString());
    ASSERT_TRUE(WritePartGroup(g, code, p, pw));
    // WritePartGroup changes the code it is given: the name makes 201 into 211. A caller has to go
    // on with the returned code, since the one it passed in may no longer fit the group.
    EXPECT_EQ(code, 211);
}

TEST_F(PipesAndParts, PropertyPanelDescribesTheGrabbedPipe)
{
    const QString g = pipe(0, 0, 1000, 0, 0.4);
    int axis = 0;
    // A grabbed pipe is listed by the number of its axis element, not by its group name, so the
    // axis has to be looked up first.
    ASSERT_TRUE(GetPipeAxisElement(g, axis, pw));
    auto& grab = mdlZshGrab::Grab();
    grab.GrabbedElements.clear();
    grab.GrabbedSpecialElements = {axis};
    ASSERT_TRUE(mdlZshGrab::UpdatePropertyText(pw));
    const QString t = mdlZshGrab::LastPropertyText();
    EXPECT_TRUE(t.startsWith(QStringLiteral(" [選択要素数]\r\n 通常要素：0\r\n 特殊要素：1\r\n+++++++++++++++++")));
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n 要素種別：給水管\r\n")));
    // The height of 0.4 is printed as ±0.0, and zero coordinates as .00 without a leading zero.
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n 管名称：VP\r\n 管種別：新設\r\n 口径：20.00\r\n 配置高さ：±0.0\r\n 始点X：.00")));
    EXPECT_TRUE(t.endsWith(QStringLiteral(" 終点Y：.00")));
    QLineEdit* panel = nullptr;
    // The panel is found among the window's line edits by its placeholder text, so changing that
    // text breaks this search.
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->placeholderText() == QStringLiteral("プロパティ情報"))
            panel = e;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), t) << "the main window's property panel shows it";

    // A pipe whose record is gone shows the text up to the dashes.
    doc->GroupRecordElement(g).SetUserAreaInt(0, 100);
    doc->GroupRecordElement(g).SetUserAreaStr(2, QString());
    grab.GrabbedSpecialElements = {axis, axis};
    ASSERT_TRUE(mdlZshGrab::UpdatePropertyText(pw));
    grab.GrabbedSpecialElements.clear();
    // Nothing calls UpdatePropertyText after the list was cleared, so the zero counts show that
    // the reset refreshes the text itself.
    ASSERT_TRUE(mdlZshGrab::ResetDrawingInput(pw, true));
    EXPECT_EQ(mdlZshGrab::LastPropertyText(), QStringLiteral(" [選択要素数]\r\n 通常要素：0\r\n 特殊要素：0\r\n"));

    struct Row {
        // Two decimals are printed, and a zero before the point is dropped while the sign stays,
        // so -0.25 becomes -.25.
        double v;
        const char* text;
    } rows[] = {{0.5, ".50"}, {0, ".00"}, {-3, "-3.00"}, {1.2, "1.20"}, {-0.25, "-.25"}};
    for (const Row& r : rows)
        EXPECT_EQ(mdlZshGrab::PropertyNumber(r.v), QString::fromLatin1(r.text));
}

TEST_F(PipesAndParts, OldDrawingsGetTheFieldsLaterLevelsIntroduced)
{
    const QString g = pipe(0, 0, 1000, 0, 0);
    short code = 0;
    PipeRecord r;
    ASSERT_TRUE(ReadPipeGroup(g, code, r, pw));
    // A scale of 0 stands for a record in which the field was not yet filled. The upgrade from
    // level 104 turns it into 1, while the same value at level 106 has to survive.
    r.PartScale = 0;
    ASSERT_TRUE(WritePipeGroup(g, code, r, pw));
    ASSERT_TRUE(UpgradeSpecialRecords(pw, 0, 104));
    ASSERT_TRUE(ReadPipeGroup(g, code, r, pw));
    EXPECT_DOUBLE_EQ(r.PartScale, 1);
    r.PartScale = 0;
    ASSERT_TRUE(WritePipeGroup(g, code, r, pw));
    ASSERT_TRUE(UpgradeSpecialRecords(pw, 0, 106));
    ASSERT_TRUE(ReadPipeGroup(g, code, r, pw));
    EXPECT_DOUBLE_EQ(r.PartScale, 0) << "a current drawing is left alone";
}

// With VORN_SCREENSHOT set, the program after pipes, a riser and a joint were made is saved there.
TEST_F(PipesAndParts, ScreenshotOfPipesAndARiser)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    w->resize(1280, 860);
    w->show();
    pipe(0, 0, 1000, 0, 0, -1, 1);
    pipe(1000, 0, 1000, 800, 300, -1, 1);
    pipe(1000, 800, 2000, 800, 300);
    ASSERT_TRUE(UpdatePipeConnections(pw, 1000, 0, QString(), QStringLiteral("300"), false, 0, true, false));
    EXPECT_EQ(groupsOfCode(100).size(), 3);
    // Only (1000, 0) gets a riser, between levels 0 and 300; at (1000, 800) both pipes lie at 300.
    EXPECT_EQ(groupsOfCode(220).size(), 1);
    pw->SetViewArea(-200, -400, 2200, 1200);
    int axis = 0;
    GetPipeAxisElement(groupsOfCode(100).value(0), axis, pw);
    mdlZshGrab::Grab().GrabbedSpecialElements = {axis};
    mdlZshGrab::UpdatePropertyText(pw);
    pw->ReDraw();
    // Showing and redrawing only queue work for the window, so events are handled several times
    // before the screen is grabbed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
    mdlZshGrab::Grab().GrabbedSpecialElements.clear();
}

}  // namespace

namespace {

// Builds a riser whose entries start at the given levels, in the given order. The first one
// becomes the bottom, so the levels must ascend. Segment lengths are not filled in, and an empty
// list leaves the bottom level at its default.
RiserRecord riserOf(std::initializer_list<double> lowerLevels, double top, short kind = 0)
{
    RiserRecord r;
    r.RiserKind = kind;
    r.TopLevel = top;
    for (double l : lowerLevels) {
        PartOption o;
        o.Level = l;
        o.PieceName[0] = QStringLiteral("VP");
        r.Entries << o;
    }
    if (!r.Entries.isEmpty())
        r.BottomLevel = r.Entries[0].Level;
    return r;
}

std::vector<double> levelsOf(const RiserRecord& r)
{
    std::vector<double> v;
    for (const PartOption& o : r.Entries)
        v.push_back(o.Level);
    return v;
}

TEST(RiserLevels, InsertSplitsExtendsOrRefuses)
{
    // A level inside splits an entry, and one within 0.2 of a boundary adds nothing. Above the
    // top, the old top becomes a boundary, so 1500 gives entries at 0 and 1000; below the bottom,
    // a new first entry is added. Where false is returned, the levels are unchanged.
    struct Row {
        const char* what;
        RiserRecord riser;
        double level;
        bool ok;
        std::vector<double> levels;
        double bottom, top;
    } rows[] = {
        {"split", riserOf({0}, 1000), 400, true, {0, 400}, 0, 1000},
        {"near a boundary", riserOf({0, 400}, 1000), 400.2, true, {0, 400}, 0, 1000},
        {"500 above", riserOf({0}, 1000), 1500, true, {0, 1000}, 0, 1500},
        {"500 below", riserOf({0}, 1000), -500, true, {-500, 0}, -500, 1000},
        {"stopped riser at its top", riserOf({0}, 1000, 1), 1000, false, {0}, 0, 1000},
        {"stopped riser inside", riserOf({0}, 1000, 1), 300, true, {0, 300}, 0, 1000},
        {"no entries", riserOf({}, 1000), 300, false, {}, 0, 1000},
    };
    for (Row& row : rows) {
        RiserRecord r = row.riser;
        EXPECT_EQ(InsertRiserLevel(r, row.level), row.ok) << row.what;
        EXPECT_EQ(levelsOf(r), row.levels) << row.what;
        EXPECT_DOUBLE_EQ(r.BottomLevel, row.bottom) << row.what;
        EXPECT_DOUBLE_EQ(r.TopLevel, row.top) << row.what;
    }
    RiserRecord r = riserOf({0}, 1000);
    ASSERT_TRUE(InsertRiserLevel(r, 1500));
    // The lengths are worked out again as well: the new entry runs from 1000 to 1500 and the old
    // one from 0 to 1000.
    EXPECT_DOUBLE_EQ(r.Entries[1].SegLength, 500);
    EXPECT_DOUBLE_EQ(r.Entries[0].SegLength, 1000);
}

TEST(RiserLevels, MovingAnEndKeepsBranchesAndTurnsOver)
{
    // The top moved from 10 to 4 with a branch at 5: the riser ends at 5 again, with a boundary at 4.
    RiserRecord r = riserOf({0, 5}, 10);
    ASSERT_TRUE(MoveRiserLevel(r, 0, 4));
    EXPECT_DOUBLE_EQ(r.TopLevel, 5);
    EXPECT_EQ(levelsOf(r), (std::vector<double>{0, 4}));

    // Below its bottom it turns over.
    r = riserOf({0, 5}, 10);
    ASSERT_TRUE(MoveRiserLevel(r, 0, -3));
    EXPECT_DOUBLE_EQ(r.BottomLevel, -3);

    r = riserOf({0, 5}, 10);
    // This moves the inner boundary from 5 to 7. The bottom and top stay, so the last segment
    // shrinks to 10 - 7 = 3.
    ASSERT_TRUE(MoveRiserLevel(r, 2, 7, 5));
    EXPECT_EQ(levelsOf(r), (std::vector<double>{0, 7}));
    EXPECT_DOUBLE_EQ(r.Entries[1].SegLength, 3);

    r = riserOf({0}, 10, 2);
    // The target equals the present top of this riser of kind 2; the move is refused and the top
    // keeps its value.
    EXPECT_FALSE(MoveRiserLevel(r, 0, 10));
    EXPECT_DOUBLE_EQ(r.TopLevel, 10);
}

}  // namespace
