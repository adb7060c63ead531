/*
 * Drives the hatching command (260) in its three modes: figures picked or traced (0), a window of
 * two corners (1) and a list of points (2). Each mode first builds an outline, then asks for a
 * base point, and the click there makes the hatching or shows the failure box. Tests draw their
 * figures first, move the before mark past them, and only then call begin, so that the counts
 * cover just what the command made.
 */
#include "FigureFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawHatch.h"
#include "data/mdlZsh2.h"

#include <QRadioButton>

namespace {

// Prompts are compared exactly, so the trailing spaces and the full stop matter. The base point
// prompt differs by mode: kBaseFigure after figures, kBaseOther after a window or a point list.
const QString kFigurePrompt = QStringLiteral("ハッチングを構成する要素を選択してください ");
const QString kBaseFigure = QStringLiteral("ハッチング作成基準点を入力してください ");
const QString kBaseOther = QStringLiteral("ハッチング作成基準点を入力してください。");
const QString kBranch = QStringLiteral("候補を選択してください(左クリック：切り替え　右クリック：確定) ");

// Holds the drawing scale at 100 during a test, so that the scale text "2" is recorded as 2 / 100
// = 0.02.
struct Hatching : FigureCommand {
    frmDrawHatch* bar = nullptr;
    double savedScale = 1;
    void SetUp() override
    {
        FigureCommand::SetUp();
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        doc->GetDrawArea(x1, y1, x2, y2, savedScale);
        doc->SetDrawArea(x1, y1, x2, y2, 100);
    }
    void TearDown() override
    {
        // The area is read again because only the scale is to be put back; s just receives the
        // current one.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, s = 0;
        doc->GetDrawArea(x1, y1, x2, y2, s);
        doc->SetDrawArea(x1, y1, x2, y2, savedScale);
        FigureCommand::TearDown();
    }
    // The command must be started first, since the strip is looked up as the current one. A failed
    // assertion here leaves only begin, so the test would go on with bar possibly null.
    void begin(short mode, const char* scale = "2", const char* angle = "30")
    {
        start(260);
        bar = strip<frmDrawHatch>();
        ASSERT_NE(bar, nullptr);
        bar->imnHatch[0]->setEditText(QString::fromUtf8(scale));
        bar->imnHatch[1]->setEditText(QString::fromUtf8(angle));
        bar->gcHatchName = QStringLiteral("斜線");
        bar->opt1[mode]->click();
    }
    // Four lines of the square (0,0)-(100,100); the bottom line first.
    std::vector<int> square()
    {
        // Each line starts where the last one ended, so the outline closes. A braced list is
        // evaluated left to right, which keeps the numbers in drawing order.
        return {doc->AddLine(0, 0, 100, 0), doc->AddLine(100, 0, 100, 100), doc->AddLine(100, 100, 0, 100),
                doc->AddLine(0, 100, 0, 0)};
    }
    std::vector<PwElement> hatchings() const { return madeOfType(15); }
    void toLayer(int no, int layer)
    {
        // SetAttr takes colour, type and width along with the layer, so the present ones are read
        // and handed back.
        int color = 0, type = 0, width = 0, was = 0;
        double pitch = 0;
        PwElement e = doc->ElementByNo(no);
        e.GetAttr(color, type, width, pitch, was);
        e.SetAttr(color, type, width, layer);
    }
};

TEST_F(Hatching, TracedSquareGetsOneHatchingWithItsPatternRecord)
{
    square();
    // Taken after the square is drawn, so its four lines do not count as made by the command.
    before = lastNumber();
    begin(0);
    EXPECT_EQ(guidance(), kFigurePrompt);
    click(10, 0);
    EXPECT_EQ(guidance(), kBaseFigure);
    EXPECT_EQ(doc->SelectedElements().Count(), 4) << "the traced outline shows selected";
    EXPECT_FALSE(bar->opt1[1]->isEnabled()) << "the mode is fixed once an outline is begun";
    click(50, 50);
    ASSERT_EQ(hatchings().size(), 1u);
    QString name;
    double angle = 0, scale = 0;
    ASSERT_TRUE(mdlZsh2::ReadHatchUserArea(hatchings()[0].ElmNo(), name, angle, scale, doc));
    EXPECT_EQ(name, QStringLiteral("斜線"));
    EXPECT_DOUBLE_EQ(angle, 30);
    EXPECT_DOUBLE_EQ(scale, 0.02) << "the scale text over the drawing scale";
    EXPECT_EQ(madeOfType(1).size(), 0u) << "the base-point marker is gone";
    EXPECT_EQ(guidance(), kFigurePrompt);
    EXPECT_TRUE(bar->opt1[1]->isEnabled());
}

TEST_F(Hatching, OpenOutlinesFail)
{
    const struct {
        const char* name;
        std::function<void(PwDocument*)> make;
    } cases[] = {
        {"open U", [](PwDocument* d) {
             d->AddLine(0, 0, 100, 0);
             d->AddLine(100, 0, 100, 100);
             d->AddLine(0, 100, 0, 0);
         }},
        {"lone line", [](PwDocument* d) { d->AddLine(0, 0, 100, 0); }},
    };
    for (const auto& c : cases) {
        // Empties the drawing so that lines of the previous case cannot close or extend this
        // outline.
        for (int no : doc->AllElements().numbers())
            doc->Delete(1, {no});
        c.make(doc);
        before = lastNumber();
        begin(0);
        // Boxes from the earlier case are still recorded, so exactly one more than this count is
        // expected.
        const int boxes = int(script.shown().size());
        click(50, 0);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(int(script.shown().size()), boxes + 1);
        EXPECT_TRUE(shownWith(script, QStringLiteral("図形ﾊｯﾁﾝｸﾞに失敗しました。"), QStringLiteral("図形ﾊｯﾁﾝｸﾞ 不正")));
        EXPECT_EQ(guidance(), kFigurePrompt);
        EXPECT_TRUE(hatchings().empty());
        escape();
    }
}

// A fifth line leaving the corner (100,100): the tracing offers both ways on and the user picks.
TEST_F(Hatching, BranchCandidatesAreCycledAndConfirmed)
{
    square();
    const int spur = doc->AddLine(100, 100, 150, 150);
    before = lastNumber();
    begin(0);
    click(10, 0);
    EXPECT_EQ(guidance(), kBranch);
    // The candidates, top edge and spur, are shown in the candidate colours.
    click(0, 0);
    click(0, 0);
    rightClick();
    // Back on the first candidate (the top edge) the outline closes.
    EXPECT_EQ(guidance(), kBaseFigure);
    EXPECT_EQ(doc->SelectedElements().Count(), 4);
    EXPECT_FALSE(doc->isSelected(spur));
    click(50, 50);
    EXPECT_EQ(hatchings().size(), 1u);
}

// A spur from the middle of the top edge leads nowhere.
TEST_F(Hatching, BranchAlongTheSpurEndsOpen)
{
    square();
    // The spur touches the top edge at (50,100), between its ends, and the tracing must offer a
    // branch there too.
    doc->AddLine(50, 100, 50, 150);
    before = lastNumber();
    begin(0);
    click(10, 0);
    // One left click moves from the first candidate to the second. Its position does not matter at
    // this step.
    click(0, 0);  // the spur
    rightClick();
    EXPECT_TRUE(shownWith(script, QStringLiteral("図形ﾊｯﾁﾝｸﾞに失敗しました。"), QStringLiteral("図形ﾊｯﾁﾝｸﾞ 不正")));
    EXPECT_TRUE(hatchings().empty());
}

// An arc closed by one line is an outline of two elements.
TEST_F(Hatching, ArcClosedByOneLine)
{
    // The arc runs from (50,0) over the top to (-50,0), the two ends of the line below.
    doc->AddArc2(0, 0, 50, 0, 180);
    doc->AddLine(-50, 0, 50, 0);
    before = lastNumber();
    begin(0);
    click(0, 0);
    EXPECT_EQ(guidance(), kBaseFigure);
    click(0, 20);
    EXPECT_EQ(hatchings().size(), 1u);
}

TEST_F(Hatching, TwoCirclesAddedOneByOneGetOneHatchingEach)
{
    // With AddSel on, picks gather until the right button confirms them; with it off, the first
    // pick leads straight to the base point.
    mdlSystemSettings::Values().AddSel = 1;
    doc->AddCircle(0, 0, 20);
    doc->AddCircle(100, 0, 20);
    const int ref = doc->AddCircle(0, 100, 20);
    toLayer(ref, 24);
    before = lastNumber();
    begin(0);
    click(20, 0);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    click(120, 0);
    click(20, 100);  // floor reference layer: never taken
    // (120,0) lies on the second circle, already selected. Taken as a pick, the click would let
    // that circle go and leave one.
    rightClick(120, 0);
    EXPECT_EQ(doc->SelectedElements().Count(), 2) << "the confirm click picks nothing";
    EXPECT_EQ(guidance(), kBaseFigure);
    click(50, 50);
    EXPECT_EQ(hatchings().size(), 2u);
}

// The circle alone could be hatched, but the two-point line from (40,0) to (80,0) encloses
// nothing. The command is all or nothing, so the circle gets no hatching either.
TEST_F(Hatching, FiguresThatCannotBeHatchedWholeLeaveNothing)
{
    mdlSystemSettings::Values().AddSel = 1;
    doc->AddCircle(0, 0, 20);
    doc->AddPoly(2, {40, 80}, {0, 0});
    before = lastNumber();
    begin(0);
    click(20, 0);
    click(60, 0);
    rightClick(300, 300);
    click(50, 50);
    EXPECT_TRUE(hatchings().empty());
    EXPECT_TRUE(shownWith(script, QStringLiteral("図形ﾊｯﾁﾝｸﾞに失敗しました。"), QStringLiteral("図形ﾊｯﾁﾝｸﾞ 不正")));
}

TEST_F(Hatching, WindowWithTemporaryOutlineAndBackStep)
{
    begin(1);
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング領域の始点を指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング領域の終点を指定してください"));
    // A second corner this close to the first is refused with a beep, and the command still waits
    // for the end point.
    click(0.1, 0.1);
    EXPECT_EQ(script.beeps(), 1);
    click(80, 40);
    EXPECT_EQ(guidance(), kBaseOther);
    ASSERT_EQ(madeOfType(5).size(), 1u) << "the temporary outline";
    expectPoints(vertices(madeOfType(5)[0]), {{0, 0}, {80, 0}, {80, 40}, {0, 40}, {0, 0}});
    // The step back removes the temporary outline and the end corner but keeps the start (0,0), so
    // one click is enough for the new window.
    restartKey();
    EXPECT_TRUE(madeOfType(5).empty());
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング領域の終点を指定してください"));
    click(60, 30);
    click(10, 10);
    ASSERT_EQ(hatchings().size(), 1u);
    EXPECT_TRUE(madeOfType(5).empty());
    EXPECT_TRUE(madeOfType(1).empty());
}

// The right button is ignored while there is one point, whereas Enter beeps. Three points are
// enough: the temporary outline stays open with 3 vertices, and the hatching is still made.
TEST_F(Hatching, PointListClosedByTheConfirmButton)
{
    begin(2);
    EXPECT_EQ(guidance(), QStringLiteral("点列の始点を指定してください"));
    click(0, 0);
    rightClick();
    EXPECT_EQ(guidance(), QStringLiteral("点列の構成点を指定してください(右ｸﾘｯｸ:指定終了)")) << "one point: nothing";
    enter();
    EXPECT_EQ(script.beeps(), 1) << "Enter with one point beeps";
    click(100, 0);
    click(100, 100);
    click(50, 150);
    restartKey();  // takes (50,150) back
    rightClick();
    EXPECT_EQ(guidance(), kBaseOther);
    ASSERT_EQ(madeOfType(5).size(), 1u);
    EXPECT_EQ(vertices(madeOfType(5)[0]).size(), 3u) << "the outline of the list, not closed";
    // "119" at the base point takes the temporary outline and the last point back.
    restartKey();
    EXPECT_TRUE(madeOfType(5).empty());
    // Two points were left after the step back, so this click brings the list to three again.
    click(100, 100);
    rightClick();
    click(50, 20);
    EXPECT_EQ(hatchings().size(), 1u);
}

// A scale or angle that is no number, or a drawing without a scale, makes no hatching and says so.
TEST_F(Hatching, UnreadableValuesShowTheFailureBox)
{
    for (const char* scale : {"abc", ""}) {
        begin(1, scale);
        click(0, 0);
        click(50, 50);
        // The bad text does not stop the window from being drawn; the failure shows at the base
        // point, and the command returns to its first step.
        click(10, 10);
        EXPECT_TRUE(hatchings().empty()) << scale;
        EXPECT_TRUE(shownWith(script, QStringLiteral("図形ﾊｯﾁﾝｸﾞに失敗しました。"), QStringLiteral("図形ﾊｯﾁﾝｸﾞ 不正")));
        EXPECT_EQ(guidance(), QStringLiteral("ハッチング領域の始点を指定してください"));
        escape();
    }
}

TEST_F(Hatching, ModeChangeWaitsForTheNextOutline)
{
    begin(1);
    click(0, 0);
    EXPECT_FALSE(bar->opt1[2]->isEnabled());
    // The mode buttons are disabled by now, so the test sets the mode on the strip and sends the
    // keyword itself. The strip's value turns to 10, but the window is finished and hatched first,
    // and only then does the point list prompt appear.
    bar->gnHatchTipe = 2;
    text(QStringLiteral("オプションボタン"));
    EXPECT_EQ(bar->gnHatchTipe, 10);
    click(50, 50);
    EXPECT_EQ(guidance(), kBaseOther) << "the window goes on";
    click(10, 10);
    EXPECT_EQ(guidance(), QStringLiteral("点列の始点を指定してください"));
}

}  // namespace
