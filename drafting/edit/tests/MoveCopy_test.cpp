/*
 * Moves and copies figures with commands 320 and 330 through simulated clicks, then checks which
 * elements remain in the document. A run goes in a fixed order: start the command, pick a figure,
 * click the source point, then click targets until a right click or escape ends it. The guidance
 * text tells which step the command has reached. Pipes get a test of their own because their group
 * names must stay right as well as their lines.
 */
#include "EditFixture.h"

#include "bars/frmEditTrim.h"

struct PlaceCommand : EditCommand {
    void open(int number)
    {
        // The filter is set on the command's strip, so the command has to be started first.
        start(number);
        chooseFilter<frmEditTrim>(3);
    }
    // Start points of the shown lines, sorted.
    std::vector<std::pair<double, double>> shownLines() const
    {
        // Coordinates are rounded to three decimals and sorted, so the exact comparisons in the
        // tests depend neither on floating point noise nor on drawing order.
        std::vector<std::pair<double, double>> v;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() != 2 || !e.Visible())
                continue;
            double x1, y1, x2, y2;
            e.GetLineData(x1, y1, x2, y2);
            v.emplace_back(std::round(x1 * 1000) / 1000, std::round(y1 * 1000) / 1000);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(PlaceCommand, MoveToThreeTargetsLeavesTheLastOnly)
{
    const int line = lineOn(0, 0, 0, 10, 0);
    open(320);
    click(5, 0);
    EXPECT_EQ(guidance(), QStringLiteral("平行移動元の点を指定してください。"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("平行移動先の点を指定してください。(右ｸﾘｯｸ:終了)"));
    // Each further target replaces the placement before it, so 50 and 100 leave nothing behind and
    // the line ends at y 150.
    click(0, 50);
    click(0, 100);
    click(0, 150);
    EXPECT_EQ(shownLines(), (std::vector<std::pair<double, double>>{{0, 150}}));
    escape();
    EXPECT_TRUE(doc->IsDeleted(line));
    EXPECT_EQ(shownLines(), (std::vector<std::pair<double, double>>{{0, 150}}));
    // This count ignores visibility, so a source or an earlier placement that was merely hidden
    // would raise it above 1.
    int lines = 0;
    const PwElements all = doc->AllElements();
    for (int i = 0; i < all.Count(); ++i)
        lines += all.Item(i).Type() == 2;
    EXPECT_EQ(lines, 1);
}

TEST_F(PlaceCommand, RestartKeyTakesPlacementsBackOneByOne)
{
    lineOn(0, 0, 0, 10, 0);
    open(320);
    click(5, 0);
    click(0, 0);
    click(0, 50);
    click(0, 100);
    click(0, 150);
    // Two restarts take back the targets at 150 and 100, which leaves the line at 50. Ending the
    // command then keeps that position.
    restartKey();
    restartKey();
    EXPECT_EQ(shownLines(), (std::vector<std::pair<double, double>>{{0, 50}}));
    escape();
    EXPECT_EQ(shownLines(), (std::vector<std::pair<double, double>>{{0, 50}}));
}

TEST_F(PlaceCommand, EndingAMoveBeforeAnyTargetChangesNothing)
{
    const int line = lineOn(0, 0, 0, 10, 0);
    open(320);
    click(5, 0);
    click(0, 0);
    escape();
    EXPECT_FALSE(doc->IsDeleted(line));
    // A source that stayed hidden after the cancelled move would pass the deletion check, so
    // visibility is tested too.
    EXPECT_TRUE(doc->ElementByNo(line).Visible());
}

TEST_F(PlaceCommand, CopyToThreeTargetsChainsFromTheLastCopy)
{
    lineOn(0, 0, 0, 10, 0);
    open(330);
    click(5, 0);
    EXPECT_EQ(guidance(), QStringLiteral("コピー元の点を指定してください"));
    click(0, 0);
    click(0, 50);
    click(0, 100);
    click(0, 150);
    // The right click ends the placing but not the command, which asks for the next figure. The
    // source at y 0 stays beside its three copies.
    rightClick();
    EXPECT_EQ(shownLines(), (std::vector<std::pair<double, double>>{{0, 0}, {0, 50}, {0, 100}, {0, 150}}));
    EXPECT_EQ(guidance(), QStringLiteral("コピー図形またはコピー領域1点目を指定してください"));
}

TEST_F(PlaceCommand, RotateKeyTurnsTheNextPlacement)
{
    mdlSystemSettings::Values().DragStepAngle = 90;
    lineOn(0, 0, 0, 10, 0);
    open(330);
    click(5, 0);
    click(0, 0);
    // The key turns the waiting figure by DragStepAngle, here 90 degrees. The flat line of length
    // 10 therefore lands upright, with an x difference of 0 and a y difference of 10 in either
    // direction.
    text(QStringLiteral("_key_code_rot"));
    click(0, 50);
    escape();
    const PwElement copy = doc->ElementByNo(lastNumber());
    double x1, y1, x2, y2;
    ASSERT_TRUE(copy.GetLineData(x1, y1, x2, y2));
    EXPECT_NEAR(x2 - x1, 0, 1e-6);
    EXPECT_NEAR(std::abs(y2 - y1), 10, 1e-6);
}

#include "special/mdlSelmPipe.h"

namespace {
QString placePipe(Plotweaver* pw)
{
    // The pipe runs 100 units along x from the origin. The checks are EXPECT because ASSERT can't
    // be used in a function that returns a value.
    mdlSelmPipe::PipeRecord r;
    r.AxisType = 2;
    r.EndX = 100;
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
QStringList groupsOfLines(PwDocument* doc)
{
    // Lines without group data are skipped and a name is listed once, however many lines of the
    // pipe carry it.
    QStringList names;
    const PwElements all = doc->AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).Type() == 2 && !all.Item(i).GetGroupData().isEmpty() &&
            !names.contains(all.Item(i).GetGroupData()))
            names << all.Item(i).GetGroupData();
    return names;
}
}  // namespace

TEST_F(PlaceCommand, MovedPipeKeepsItsGroupAndACopyGetsItsOwn)
{
    const QString name = placePipe(pw);
    open(320);
    click(50, 0);
    click(0, 0);
    click(0, 60);
    escape();
    EXPECT_EQ(groupsOfLines(doc), QStringList{name});
    EXPECT_TRUE(doc->GroupRecordElement(name).IsValid());

    open(330);
    // The pipe now lies at y 60 after the move, so the pick and the source point are taken there.
    click(50, 60);
    click(0, 60);
    click(0, 120);
    escape();
    const QStringList after = groupsOfLines(doc);
    ASSERT_EQ(after.size(), 2);
    EXPECT_TRUE(after.contains(name));
}

// Figures selected before the command starts skip the selection steps.
TEST_F(PlaceCommand, PreselectionGoesStraightOn)
{
    struct Case {
        int addSel;
        QString guidance;
    };
    const Case cases[] = {{0, QStringLiteral("平行移動元の点を指定してください。")},
                          {1, QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)")}};
    const int line = lineOn(0, 0, 0, 10, 0);
    for (const Case& c : cases) {
        mdlSystemSettings::Values().AddSel = c.addSel;
        doc->AddSelect(line);
        open(320);
        EXPECT_EQ(guidance(), c.guidance) << c.addSel;
        escape();
        // Without this the line would still be selected when the next case begins.
        doc->ClearSelect();
    }
}
