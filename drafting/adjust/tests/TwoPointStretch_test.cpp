/*
 * Checks command 351, which takes a pick on a figure and a target point and moves one end of the
 * figure to the target. For lines the target's position decides whether the picked or the far end
 * changes; for arcs the picked side changes. The figure is replaced by a new one that keeps its
 * tag, or its group and record in the case of a pipe. Parts and reference lines are left alone,
 * and in sewer work the sumps at the pipe are computed again.
 */
#include "StretchFixture.h"

namespace {

struct TwoPointStretch : StretchDrawing {
    void stretch(double px, double py, double tx, double ty)
    {
        start(351);
        click(px, py);
        click(tx, ty);
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 351);
    }
};

// The pick at 900 is nearer to the end at 1000, so that end goes to 1200, 700 or 900 while 0
// stays. A target of -300 lies beyond the far end, so 0 is the end that changes and 1000 stays.
// The result starts at the target in the first cases, and hasLine() checks that order too.
TEST_F(TwoPointStretch, ALineChangesAtThePickedEndOrAtTheFarOne)
{
    struct Case {
        const char* name;
        double tx;
        Seg left;
    } cases[] = {
        {"beyond the picked end", 1200, {1200, 0, 0, 0}},
        {"between the ends", 700, {700, 0, 0, 0}},
        {"beyond the far end", -300, {1000, 0, -300, 0}},
        {"at the pick", 900, {900, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->Clear();
        doc->SetCurrentTag(5);
        const int old = doc->AddLine(0, 0, 1000, 0);
        doc->SetCurrentTag(0);
        stretch(900, 0, c.tx, 0);
        ASSERT_EQ(lines().size(), 1u);
        EXPECT_TRUE(hasLine(c.left));
        EXPECT_TRUE(doc->IsDeleted(old));
        // The current tag is 0 during the stretch, so the 5 has to come from the replaced line.
        EXPECT_EQ(live(2)[0].GetTag(), 5);
        mdlManageCommand::CancelAllCommands();
    }
}

// On the arc from 0 to 90 a pick at 85 degrees changes the end and one at 5 changes the start. A
// target of 330 therefore lengthens it backwards past 0, giving 330 to 90.
TEST_F(TwoPointStretch, AnArcLengthensOrShortensOnThePickedSide)
{
    struct Case {
        const char* name;
        double pickAngle, targetAngle, start, end;
    } cases[] = {
        {"lengthened at the end", 85, 120, 0, 120},
        {"shortened at the end", 85, 60, 0, 60},
        {"lengthened at the start", 5, 330, 330, 90},
        {"shortened at the start", 5, 30, 30, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->Clear();
        doc->AddArc2(0, 0, 500, 0, 90);
        double px, py, tx, ty;
        doc->GetAngPos(0, 0, c.pickAngle, 500, px, py);
        doc->GetAngPos(0, 0, c.targetAngle, 500, tx, ty);
        stretch(px, py, tx, ty);
        const auto arcs = live(4);
        ASSERT_EQ(arcs.size(), 1u);
        double cx, cy, r, s, e;
        arcs[0].GetArcData(cx, cy, r, s, e);
        EXPECT_NEAR(r, 500, 1e-6);
        // Adding 360 before the remainder makes an angle such as -30 compare as 330.
        EXPECT_NEAR(std::fmod(s + 360, 360), c.start, 1e-6);
        EXPECT_NEAR(std::fmod(e + 360, 360), c.end, 1e-6);
        mdlManageCommand::CancelAllCommands();
    }
}

// The pick at (1000, 900) is on the second segment near its upper end, so only that end moves,
// from y = 1000 to 1200.
TEST_F(TwoPointStretch, APolylineBecomesLinesWithOnlyThePickedSegmentChanged)
{
    doc->AddPoly(3, {0, 1000, 1000}, {0, 0, 1000});
    stretch(1000, 900, 1000, 1200);
    EXPECT_TRUE(live(5).empty());
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_TRUE(hasLine({0, 0, 1000, 0}));
    EXPECT_TRUE(hasLine({1000, 0, 1000, 1200}));
}

TEST_F(TwoPointStretch, APipeKeepsItsGroupAndRecord)
{
    const QString g = pipe(0, 0, 1000, 0);
    stretch(900, 0, 1300, 0);
    ASSERT_TRUE(exists(g));
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    ASSERT_TRUE(mdlSelmPipe::ReadPipeGroup(g, code, rec, pw));
    EXPECT_EQ(code, 100);
    // The larger and smaller x are compared because the record's direction is not part of this
    // rule.
    EXPECT_NEAR(std::max(rec.StartX, rec.EndX), 1300, 1e-6);
    EXPECT_NEAR(std::min(rec.StartX, rec.EndX), 0, 1e-6);
    EXPECT_EQ(rec.PipeName, QStringLiteral("VP"));
}

TEST_F(TwoPointStretch, PartsAndFloorReferencesAreNotTaken)
{
    part(500, 500);
    // An unchanged count of figures shows that neither click did anything to the part.
    const int before = int(doc->DrawElements().numbers().size());
    start(351);
    click(500, 500);
    click(900, 900);
    EXPECT_EQ(int(doc->DrawElements().numbers().size()), before);

    mdlManageCommand::CancelAllCommands();
    doc->Clear();
    const int line = doc->AddLine(0, 0, 1000, 0);
    // The attribute value 24 is what keeps this line from being taken; an ordinary line stretches
    // with the same clicks.
    doc->AttrChange(line, -1, -1, -1, 24);
    stretch(900, 0, 1200, 0);
    EXPECT_FALSE(doc->IsDeleted(line));
}

}  // namespace

#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

namespace {

// A pipe joins two sumps at x = 0 and x = 1000. Pulling its right end back to 600 leaves the
// second sump without the pipe, and the test looks for the new numbering on the sump at the
// origin.
TEST_F(TwoPointStretch, InSewerWorkTheSumpsWhereAPipeEndLeftAreRecomputed)
{
    // The work data is shared by the whole program, so a copy is kept and put back at the end.
    const mdlWorkFile::WorkData saved = mdlWorkFile::Current();
    mdlWorkFile::Current().Sump = {};
    mdlWorkFile::Current().Sump.GL = 10000;
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    mdlManageFileIO::ClearPartInfoCache();
    const auto sump = [&](double x, short kind, double depth) {
        mdlSelmPart::PartRecord p;
        p.PartName = p.IdentName = QStringLiteral("汚水桝");
        p.SumpDiameter = 300;
        p.SumpKind = kind;
        p.SumpDepth = depth;
        short code = 400;
        QString g;
        int count = 0;
        std::vector<int> elms;
        // Creating the figures yields the group name under which the record is then written, so
        // the two calls cannot change places.
        EXPECT_TRUE(mdlSelmPart::CreatePartElement(p, code, x, 0, pw, g, count, elms));
        EXPECT_TRUE(mdlSelmPart::WritePartGroup(g, code, p, pw));
        return g;
    };
    const QString origin = sump(0, 0, 1000);
    sump(1000, 2, 1600);
    mdlSelmPipe::PipeRecord r;
    r.StartX = 0, r.EndX = 1000;
    r.PipeName = QStringLiteral("VU");
    r.Diameter = 150;
    r.RouteNo = 1;
    r.Slope = 1;
    pipeOf(r, 300);
    short code = 0;
    mdlSelmPart::PartRecord before;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(origin, code, before, pw));
    // The number is still 0 before the stretch, so a positive one afterwards comes from the
    // recomputation.
    ASSERT_EQ(before.SumpNo, 0);
    stretch(900, 0, 600, 0);
    mdlSelmPart::PartRecord after;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(origin, code, after, pw));
    EXPECT_GT(after.SumpNo, 0);
    mdlWorkFile::Current() = saved;
}

}  // namespace
