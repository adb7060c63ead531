/*
 * Drives the batch adjust, command 364, through simulated clicks and checks which figures are left
 * in the drawing. A test draws its references and targets, then clicks the targets, one or two
 * references and a direction point, called D in the case names. The fixture's adjust helper runs
 * that sequence for a single target; the last two tests click it out themselves, because they need
 * several targets or the restart key. The selection add mode is a setting shared beyond the
 * fixture, so it is saved, fixed at 0 and put back around each test.
 */
#include "StretchFixture.h"
#include "settings/mdlSystemSettings.h"

namespace {

struct BatchAdjust : StretchDrawing {
    struct Pt {
        double x, y;
    };
    int savedAdd = 0;
    void SetUp() override
    {
        StretchDrawing::SetUp();
        savedAdd = mdlSystemSettings::SelectionAddMode();
        mdlSystemSettings::SelectionAddMode() = 0;
    }
    void TearDown() override
    {
        // Put back before the base fixture is torn down, so a test that switches the mode to 1
        // does not affect the next one.
        mdlSystemSettings::SelectionAddMode() = savedAdd;
        StretchDrawing::TearDown();
    }
    static short confirm() { return ButtonTable::Get(3); }
    // One target picked, one or two references, then the direction point.
    void adjust(Pt target, Pt ref1, const Pt* ref2, Pt dir)
    {
        start(364);
        click(target.x, target.y);
        click(ref1.x, ref1.y);
        // A second reference completes the reference step by itself. With only one, a click with
        // the confirm button ends the step, and its position (0, 0) is not meant as a pick.
        if (ref2)
            click(ref2->x, ref2->y);
        else
            click(0, 0, confirm());
        click(dir.x, dir.y);
        // The command is still running after the direction click, so it has to be cancelled before
        // the next case can start afresh.
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 364);
        mdlManageCommand::CancelAllCommands();
    }
    void adjust(Pt target, Pt ref1, Pt ref2, Pt dir) { adjust(target, ref1, &ref2, dir); }
    void adjust(Pt target, Pt ref1, Pt dir) { adjust(target, ref1, nullptr, dir); }
};

// The references stand at x = 300 and x = 700, and D counts by its x. For the line from 0 to 1000,
// D at 500 removes 300 to 700, while D at 900 leaves just that piece.
TEST_F(BatchAdjust, LinesAgainstTwoReferences)
{
    struct Case {
        const char* name;
        Seg line;
        Pt pick, dir;
        std::vector<Seg> left;
    } cases[] = {
        {"crossing both, D between: the middle goes", {0, 0, 1000, 0}, {100, 0}, {500, 200},
         {{300, 0, 0, 0}, {700, 0, 1000, 0}}},
        {"crossing both, D outside: only the middle stays", {0, 0, 1000, 0}, {100, 0}, {900, 200},
         {{300, 0, 700, 0}}},
        {"wholly between, D outside: out to both", {400, 0, 600, 0}, {500, 0}, {900, 200}, {{300, 0, 700, 0}}},
        {"wholly between, D inside: removed", {400, 0, 600, 0}, {500, 0}, {500, 200}, {}},
        {"beyond one, D across the nearer only", {800, 0, 900, 0}, {850, 0}, {500, 200}, {{700, 0, 900, 0}}},
        {"beyond one, D across both", {800, 0, 900, 0}, {850, 0}, {100, 200}, {{300, 0, 900, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->Clear();
        doc->AddLine(300, -500, 300, 500);
        doc->AddLine(700, -500, 700, 500);
        doc->AddLine(c.line.x1, c.line.y1, c.line.x2, c.line.y2);
        // The references are picked at y = 400, well away from the target on y = 0, so the picks
        // cannot be confused.
        adjust(c.pick, {300, 400}, {700, 400}, c.dir);
        std::vector<Seg> got;
        // The references are vertical and the targets horizontal, so comparing the x values leaves
        // the references out of the count.
        for (const Seg& s : lines())
            if (s.x1 != s.x2)
                got.push_back(s);
        ASSERT_EQ(got.size(), c.left.size());
        for (const Seg& s : c.left)
            EXPECT_TRUE(hasLine(s)) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    }
}

TEST_F(BatchAdjust, ALineAgainstOneReference)
{
    struct Case {
        const char* name;
        Seg line;
        Pt dir;
        std::vector<Seg> left;
    } cases[] = {
        {"short of it, D beyond: extended", {0, 0, 200, 0}, {500, 100}, {{300, 0, 0, 0}}},
        {"short of it, D on its side: unchanged", {0, 0, 200, 0}, {100, 100}, {{0, 0, 200, 0}}},
        {"crossing it: the D side goes", {0, 0, 600, 0}, {500, 100}, {{300, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->Clear();
        doc->AddLine(300, -500, 300, 500);
        doc->AddLine(c.line.x1, c.line.y1, c.line.x2, c.line.y2);
        // The pick at x = 100 lies on the target in all three cases, and on the part that is to
        // stay.
        adjust({100, 0}, {300, 400}, c.dir);
        std::vector<Seg> got;
        for (const Seg& s : lines())
            if (s.x1 != s.x2)
                got.push_back(s);
        ASSERT_EQ(got.size(), c.left.size());
        for (const Seg& s : c.left)
            EXPECT_TRUE(hasLine(s));
    }
}

// The reference runs through the centre, so it cuts the circle at 0 and 180 degrees. D at (0, 300)
// takes the upper half, and the circle is replaced by a single arc.
TEST_F(BatchAdjust, ACircleKeepsTheArcAwayFromTheDirection)
{
    doc->AddLine(-1000, 0, 1000, 0);
    doc->AddCircle(0, 0, 500);
    adjust({0, -500}, {-800, 0}, {0, 300});
    EXPECT_TRUE(live(3).empty());
    const auto arcs = live(4);
    ASSERT_EQ(arcs.size(), 1u);
    double cx, cy, r, s, e;
    arcs[0].GetArcData(cx, cy, r, s, e);
    // The lower half: from 180 round to 360.
    EXPECT_NEAR(std::fmod(s + 360, 360), 180, 1e-6);
    EXPECT_NEAR(std::fmod(e + 360, 360), 0, 1e-6);
}

TEST_F(BatchAdjust, AClosedPolylineKeepsItsClosingSide)
{
    // A square crossed by a vertical reference; D on the right takes the right half away.
    doc->AddLine(500, -500, 500, 1500);
    // The fifth point repeats the first, so the left side from (0, 1000) to (0, 0) is the closing
    // one. It is also the side picked, and it must survive as a line of its own.
    doc->AddPoly(5, {0, 1000, 1000, 0, 0}, {0, 0, 1000, 1000, 0});
    adjust({0, 500}, {500, 1400}, {800, 500});
    EXPECT_TRUE(live(5).empty());
    EXPECT_TRUE(hasLine({0, 0, 500, 0}));
    EXPECT_TRUE(hasLine({500, 1000, 0, 1000}));
    EXPECT_TRUE(hasLine({0, 1000, 0, 0}));
    EXPECT_EQ(lines().size(), 4u);  // with the reference
}

// The pipe must keep its group and a readable record after growing from 1000 to 1500. Taking the
// larger and smaller x leaves open which end the record calls the start.
TEST_F(BatchAdjust, APipeIsExtendedAndStaysAPipe)
{
    doc->AddLine(1500, -500, 1500, 500);
    const QString g = pipe(0, 0, 1000, 0);
    adjust({500, 0}, {1500, 400}, {1800, 100});
    ASSERT_TRUE(exists(g));
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    ASSERT_TRUE(mdlSelmPipe::ReadPipeGroup(g, code, rec, pw));
    EXPECT_NEAR(std::max(rec.StartX, rec.EndX), 1500, 1e-6);
    EXPECT_NEAR(std::min(rec.StartX, rec.EndX), 0, 1e-6);
}

// With the add mode at 1 the target step stays open until a confirm click, so the button is needed
// twice here: once after the targets and once after the single reference.
TEST_F(BatchAdjust, TheAddStepCollectsSeveralTargetsAndAReferenceIsNeverOne)
{
    mdlSystemSettings::SelectionAddMode() = 1;
    doc->AddLine(300, -500, 300, 500);
    doc->AddLine(0, 0, 200, 0);
    doc->AddLine(0, 100, 200, 100);
    doc->AddLine(0, 200, 200, 200);
    start(364);
    click(100, 0);
    click(100, 100);
    click(100, 200);
    click(100, 200);  // a second pick takes it out again
    click(300, 0);    // the reference itself, as a target
    click(0, 0, confirm());
    click(300, 400);
    click(0, 0, confirm());
    click(500, 100);
    EXPECT_TRUE(hasLine({300, 0, 0, 0}));
    EXPECT_TRUE(hasLine({300, 100, 0, 100}));
    EXPECT_TRUE(hasLine({0, 200, 200, 200}));
    EXPECT_TRUE(hasLine({300, -500, 300, 500}));
}

// Two restarts lead from the direction step back to the first reference, while the target stays
// picked. Had the reference at 300 still counted, D at 900 would have left 300 to 700 instead of 0
// to 700.
TEST_F(BatchAdjust, TheRestartKeyStepsBackFromTheDirectionToTheReferences)
{
    doc->AddLine(300, -500, 300, 500);
    doc->AddLine(700, -500, 700, 500);
    doc->AddLine(0, 0, 1000, 0);
    start(364);
    click(100, 0);
    click(300, 400);
    click(700, 400);
    key(CommandKeyword::Restart);  // reference 2 again
    key(CommandKeyword::Restart);  // reference 1 again
    click(700, 400);
    click(0, 0, confirm());
    click(900, 100);
    // Only the reference at 700 was used: the part beyond it goes.
    EXPECT_TRUE(hasLine({700, 0, 0, 0}));
}

}  // namespace
