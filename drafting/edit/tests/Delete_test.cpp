/*
 * Drives the delete command, number 310, through single picks, windows, confirmed selections and a
 * selection made beforehand, and checks which elements remain. Tests draw their elements first,
 * then call open(), set options on the strip, and click. Prompts and beeps show which step the
 * command has reached. The pipe tests also put recorders in place of the repair functions in
 * mdlEditRepair, to see at which points a deletion asks for repairs.
 */
#include "EditFixture.h"

#include "bars/frmEditDelete.h"
#include "edit/mdlEditRepair.h"

#include <QCheckBox>

struct DeleteCommand : EditCommand {
    // The command has to be started first, because chooseFilter looks for the strip that is
    // current once the command runs.
    void open()
    {
        start(310);
        chooseFilter<frmEditDelete>(3);
    }
    frmEditDelete* strip() const { return bar<frmEditDelete>(); }
};

TEST_F(DeleteCommand, ClickRemovesTheLineAndWaitsAgain)
{
    const int keep = lineOn(0, 0, 50, 100, 50);
    const int line = lineOn(0, 0, 0, 100, 0);
    open();
    click(50, 0);
    EXPECT_FALSE(live(line));
    EXPECT_TRUE(live(keep));
    EXPECT_EQ(guidance(), QStringLiteral("削除図形または削除領域1点目を指定してください"));
    escape();
    // bar() gives null when no strip of this type is current, so a null here shows that escape has
    // closed the command.
    EXPECT_EQ(strip(), nullptr);
}

TEST_F(DeleteCommand, OneLineOfAGroupTakesTheWholeGroupWithItsLabel)
{
    const int a = lineOn(0, 0, 0, 100, 0);
    const int b = lineOn(0, 100, 0, 100, 40);
    const int loose = lineOn(0, 0, 80, 100, 80);
    doc->SetGroup(a, QStringLiteral("G1"));
    doc->SetGroup(b, QStringLiteral("G1"));
    open();
    // The click touches line a alone; b must go with it purely because both carry the group name
    // G1.
    click(50, 0);
    EXPECT_FALSE(live(a));
    EXPECT_FALSE(live(b));
    EXPECT_TRUE(live(loose));
}

TEST_F(DeleteCommand, AddRemoveStepTogglesPicksAndConfirmDeletes)
{
    // With AddSel at 1 a pick is collected and waits for the right click. The fixture sets it to
    // 0, where a pick deletes at once, and puts the user's value back afterwards.
    mdlSystemSettings::Values().AddSel = 1;
    const int a = lineOn(0, 0, 0, 100, 0);
    const int b = lineOn(0, 0, 40, 100, 40);
    open();
    // A window dragged to the right takes both lines wholly inside it.
    click(-10, -10);
    click(110, 50);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    EXPECT_EQ(doc->SelectedElements().Count(), 2);
    // At this step a click on a selected line takes it out again, so the count falls from 2 to 1
    // and the confirmation deletes line a alone.
    click(50, 40);  // the second line leaves the selection
    EXPECT_EQ(doc->SelectedElements().Count(), 1);
    rightClick();
    EXPECT_FALSE(live(a));
    EXPECT_TRUE(live(b));
}

TEST_F(DeleteCommand, ConfirmWithNothingSelectedBeeps)
{
    mdlSystemSettings::Values().AddSel = 1;
    lineOn(0, 0, 0, 100, 0);
    open();
    click(50, 0);
    click(50, 0);  // deselects it again
    ASSERT_EQ(doc->SelectedElements().Count(), 0);
    // The beep counter is a running total, so it is read just before the right click and compared
    // as a difference.
    const int beeps = script.beeps();
    rightClick();
    EXPECT_EQ(script.beeps(), beeps + 1);
}

TEST_F(DeleteCommand, CutWindowWithoutAreaIsRefused)
{
    const int line = lineOn(0, 0, 0, 100, 0);
    open();
    strip()->chkNorTrim->setChecked(true);
    click(20, 0);  // with 切取 a click starts a window even on a line
    EXPECT_EQ(guidance(), QStringLiteral("削除領域の2点目(対角点)を指定してください"));
    click(80, 0);
    EXPECT_TRUE(shownWith(script, QStringLiteral("切取ONで面積の全く無い領域指定をすることは出来ません。"),
                          QStringLiteral("削除 不正")));
    EXPECT_TRUE(live(line));
    EXPECT_EQ(guidance(), QStringLiteral("削除図形または削除領域1点目を指定してください"));
}

TEST_F(DeleteCommand, CutWindowRemovesThePieceInside)
{
    lineOn(0, 0, 0, 100, 0);
    open();
    strip()->chkNorTrim->setChecked(true);
    // The window covers x 40 to 60 of a line from 0 to 100. That leaves 0..40 and 60..100, two
    // pieces with a total length of 80.
    click(40, -10);
    click(60, 10);
    double length = 0;
    int pieces = 0;
    // The lambda builds the list of line elements once, and the range-for keeps that temporary
    // vector alive until the loop ends.
    for (const PwElement& e : [&] {
             std::vector<PwElement> v;
             const PwElements all = doc->AllElements();
             for (int i = 0; i < all.Count(); ++i)
                 if (all.Item(i).Type() == 2)
                     v.push_back(all.Item(i));
             return v;
         }()) {
        double x1, y1, x2, y2;
        e.GetLineData(x1, y1, x2, y2);
        // The pieces are horizontal, so the difference in x is the full length.
        length += std::abs(x2 - x1);
        ++pieces;
    }
    EXPECT_EQ(pieces, 2);
    EXPECT_NEAR(length, 80, 1e-6);
}

TEST_F(DeleteCommand, OutsideDeletesWhatTheWindowMissed)
{
    const int inside = lineOn(0, 0, 0, 10, 0);
    const int outside = lineOn(0, 200, 0, 210, 0);
    open();
    // Without the cut option lines are kept or deleted whole: 0..10 lies inside the window of
    // -5..15, and 200..210 lies beyond it.
    strip()->chkOutArea->setChecked(true);
    click(-5, -5);
    click(15, 5);
    EXPECT_TRUE(live(inside));
    EXPECT_FALSE(live(outside));
}

#include "special/mdlSelmPipe.h"

namespace {
// Builds a pipe in two steps whose order matters: CreatePipeElement draws it and fills in the
// group name, and WritePipeGroup stores the record under that name. EXPECT is used because ASSERT
// cannot return from a function that has a result.
QString drawPipe(Plotweaver* pw, double x1, double y1, double x2, double y2)
{
    mdlSelmPipe::PipeRecord r;
    r.AxisType = 2;
    r.StartX = x1, r.StartY = y1, r.EndX = x2, r.EndY = y2;
    r.PipeName = QStringLiteral("VP");
    r.Diameter = 20;
    r.JointScale = 1;
    QString name;
    int count = 0;
    std::vector<int> elms;
    EXPECT_TRUE(mdlSelmPipe::CreatePipeElement(r, 100, pw, name, count, elms));
    EXPECT_TRUE(mdlSelmPipe::WritePipeGroup(name, 100, r, pw));
    return name;
}
}  // namespace

// A pick on one line of a pipe deletes the pipe with its record and repairs the pipes at both
// of its ends, each repair once per end and the merge once over both.
TEST_F(DeleteCommand, PipeGoesWholeAndItsEndsAreRepaired)
{
    std::vector<std::pair<double, double>> sumps, joints, rebuilt;
    int merges = 0;
    // The replacements capture local variables by reference, so ResetToServices has to run before
    // this test ends; otherwise later calls would reach variables that no longer exist.
    mdlEditRepair::Current().UpdateSumps = [&](Plotweaver*, double x, double y) { sumps.emplace_back(x, y); };
    mdlEditRepair::Current().RemoveRedundantJoint = [&](Plotweaver*, double x, double y) { joints.emplace_back(x, y); };
    mdlEditRepair::Current().UpdateConnections = [](Plotweaver*, double, double, double) {};
    // The ends arrive as parallel lists of x and y, so the number of x values is added: 2 when
    // both ends of the pipe are handed over.
    mdlEditRepair::Current().UpdatePipes = [&](Plotweaver*, const std::vector<short>&, const std::vector<double>& xs,
                                               const std::vector<double>&) { merges += int(xs.size()); };
    mdlEditRepair::Current().RebuildJoint = [&](Plotweaver*, double x, double y) { rebuilt.emplace_back(x, y); };
    const QString gone = drawPipe(pw, 0, 0, 100, 0);
    // This pipe starts at (100, 0), where the deleted one ends, so that one end has a neighbour
    // and the other, (0, 0), has none.
    const QString stays = drawPipe(pw, 100, 0, 100, 80);
    open();
    click(50, 0);
    mdlEditRepair::ResetToServices();
    EXPECT_EQ(doc->ElementsOfGroup(gone).Count(), 0);
    EXPECT_FALSE(doc->GroupRecordElement(gone).IsValid());
    EXPECT_GT(doc->ElementsOfGroup(stays).Count(), 0);
    // Comparing vectors checks order and number as well as position: the start point first, then
    // the end point, with no repeats.
    const std::vector<std::pair<double, double>> ends{{0, 0}, {100, 0}};
    EXPECT_EQ(sumps, ends);
    EXPECT_EQ(joints, ends);
    EXPECT_EQ(rebuilt, ends);
    EXPECT_EQ(merges, 2);
}

// Deleting outside the window leaves the floor references and the system layer alone, and
// repairs the pipes around the special elements it removed.
TEST_F(DeleteCommand, OutsideKeepsFloorLayersAndRepairsAroundRemovedPipes)
{
    int repaired = 0;
    // Counts calls without looking at the points. The functions replaced below do nothing, so the
    // drawing is not altered by them while the count is taken.
    mdlEditRepair::Current().RemoveRedundantJoint = [&](Plotweaver*, double, double) { ++repaired; };
    mdlEditRepair::Current().UpdateConnections = [](Plotweaver*, double, double, double) {};
    mdlEditRepair::Current().UpdatePipes = [](Plotweaver*, const std::vector<short>&, const std::vector<double>&,
                                              const std::vector<double>&) {};
    mdlEditRepair::Current().RebuildJoint = [](Plotweaver*, double, double) {};
    const int inside = lineOn(0, 0, 0, 10, 0);
    const int floor = lineOn(24, 100, 0, 110, 0);
    const int system = lineOn(27, 100, 20, 110, 20);
    const QString pipe = drawPipe(pw, 100, 50, 150, 50);
    open();
    strip()->chkOutArea->setChecked(true);
    click(-5, -5);
    click(15, 5);
    mdlEditRepair::ResetToServices();
    EXPECT_TRUE(live(inside));
    EXPECT_TRUE(live(floor));
    EXPECT_TRUE(live(system));
    EXPECT_EQ(doc->ElementsOfGroup(pipe).Count(), 0);
    // The removed pipe has ends at (100, 50) and (150, 50), which gives one call for each.
    EXPECT_EQ(repaired, 2);
}

TEST_F(DeleteCommand, FreeTextInAGroupGoesAlone)
{
    const int line = lineOn(0, 0, 0, 100, 0);
    const int text = textOn(0, 50, 60);
    // Text and line share a group, yet a pick on the text must not spread to the line as it does
    // between two lines of a group.
    doc->SetGroup(line, QStringLiteral("G2"));
    doc->SetGroup(text, QStringLiteral("G2"));
    double x = 0, y = 0;
    {
        int n = 0;
        std::vector<double> xs, ys;
        QString s;
        // The first call serves to learn the number of points n, and the second passes n back to
        // fetch them. Their average gives a click position in the middle of the text, which need
        // not be its insertion point.
        doc->ElementByNo(text).GetTextPoints(n, 0, xs, ys, s);
        doc->ElementByNo(text).GetTextPoints(n, n, xs, ys, s);
        for (int i = 0; i < n; ++i)
            x += xs[size_t(i)] / n, y += ys[size_t(i)] / n;
    }
    open();
    click(x, y);
    EXPECT_FALSE(live(text));
    EXPECT_TRUE(live(line));
}

TEST_F(DeleteCommand, PreselectionIsDeletedAtOnceWithoutAddSteps)
{
    const int line = lineOn(0, 0, 0, 10, 0);
    // The line must be selected before the command starts, since the deletion is expected during
    // open() with no click at all.
    doc->AddSelect(line);
    open();
    EXPECT_FALSE(live(line));
    EXPECT_EQ(guidance(), QStringLiteral("削除図形または削除領域1点目を指定してください"));
}
