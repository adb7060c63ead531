/*
 * Runs the dimension commands as a user would, with clicks, cursor moves, strip settings and
 * dialogs, and compares the stored points, kind and text of each result. startPlain starts a
 * command and fixes the number format, after which the clicks have to follow the order of the
 * prompts. The tests see new dimensions through dims, which rests on made and so on the number
 * held in before; tests that draw figures first or run several commands set it again. The
 * dimension settings are shared and are restored after each test.
 */
#include "DrawFixture.h"

#include "core/mdlGlobal.h"

#include "data/mdlZsh2.h"
#include "envdialogs/frmDimString.h"
#include "envdialogs/frmEditDim.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QRadioButton>

#include <cmath>

namespace {

// The definition points (dx, dy) are what is measured; the display points (sx, sy) place the
// dimension line.
struct LenDim {
    int kind = 0, defCount = 0, dspCount = 0;
    std::vector<double> dx, dy, sx, sy;
    QString text;
};

// EXPECT and not ASSERT, because a function that returns a value cannot use the ASSERT macros.
LenDim lenDim(const PwElement& e)
{
    LenDim d;
    EXPECT_TRUE(e.GetLenDimData(d.kind, d.defCount, d.dx, d.dy, 10, d.dspCount, d.sx, d.sy, 10, d.text));
    return d;
}

// The dimension commands with their strip docked; snapping off, the measured value in whole
// millimetres without marks.
struct Dimensions : DrawCommand {
    void SetUp() override
    {
        DrawCommand::SetUp();
        savedDim = mdlZsh2::DimSettings();
    }
    void TearDown() override
    {
        DrawCommand::TearDown();
        mdlZsh2::DimSettings() = savedDim;
    }
    mdlZsh2::DimensionAttrRecord savedDim;

    static frmEditDim* strip() { return frmEditDim::Current(); }
    // The strip belongs to the running command, so it can be looked up only after the start.
    // Without unit, prefix, suffix, separator and decimals a measured 100 reads exactly 100.
    void startPlain(int number)
    {
        start(number);
        ASSERT_NE(strip(), nullptr) << number;
        strip()->txtDimDecimal->setEditText(QStringLiteral("0"));
        strip()->txtSlineAng->setEditText(QStringLiteral("0"));
        auto& s = mdlZsh2::DimSettings();
        s.Unit = 2;
        s.UnitShown = 0;
        s.BeforeStr.clear();
        s.AfterStr.clear();
        s.Decimals = 0;
        s.TextSepType = 0;
    }
    // Keeps to the new elements of type 9, so figures and point markers do not count.
    std::vector<PwElement> dims() const
    {
        std::vector<PwElement> out;
        for (const PwElement& e : made())
            if (e.Type() == 9)
                out.push_back(e);
        return out;
    }
};

TEST_F(Dimensions, FreeModeTakesTheDirectionFromTheCursorSide)
{
    struct Case {
        double cx, cy;
        int kind;
        const char* value;
    };
    // P1 (0, 0), P2 (100, 50): the midpoint is (50, 25).
    const Case cases[] = {
        {50, 200, 1, "100"},  // 90°: above, the width
        {200, 25, 2, "50"},   // 0°: beside, the height
        {60, 35, 1, "100"},   // exactly 45°
        {40, 35, 2, "50"},    // 135°
        {60, 15, 2, "50"},    // 315°
    };
    startPlain(250);
    strip()->optDimMode[2]->click();
    for (const Case& c : cases) {
        // A local count that hides the fixture's before; dims goes on using the fixture's own.
        const size_t before = dims().size();
        click(0, 0);
        click(100, 50);
        EXPECT_EQ(guidance(), QStringLiteral("引き出し位置を指定してください"));
        click(c.cx, c.cy);
        EXPECT_EQ(dims().size(), before) << "no direction before the cursor has moved";
        // The direction comes from the moved cursor, not from the click, so the same click works
        // now and did nothing before.
        move(c.cx, c.cy);
        click(c.cx, c.cy);
        ASSERT_EQ(dims().size(), before + 1) << c.cx << "," << c.cy;
        const LenDim d = lenDim(dims().back());
        EXPECT_EQ(d.kind, c.kind) << c.cx << "," << c.cy;
        EXPECT_EQ(d.text, QString::fromUtf8(c.value)) << c.cx << "," << c.cy;
        EXPECT_EQ(guidance(), QStringLiteral("水平垂直寸法線の始点を指定してください"));
    }
    EXPECT_EQ(script.beeps(), 0);
}

TEST_F(Dimensions, HorizontalVerticalEdgeCases)
{
    startPlain(250);
    // A nearly level pair is horizontal whatever the cursor says.
    strip()->optDimMode[2]->click();
    click(0, 0);
    click(100, 0.005);
    // From the midpoint the cursor is straight to the right, which would mean vertical; the height
    // difference of 0.005 is too small for that.
    move(200, 0);
    click(200, 0);
    ASSERT_EQ(dims().size(), 1u);
    EXPECT_EQ(lenDim(dims()[0]).kind, 1);
    // 垂直 on a level pair measures 0.
    strip()->optDimMode[1]->click();
    click(0, 0);
    click(100, 0);
    move(50, 50);
    click(50, 50);
    ASSERT_EQ(dims().size(), 2u);
    EXPECT_EQ(lenDim(dims()[1]).kind, 2);
    EXPECT_EQ(lenDim(dims()[1]).text, QStringLiteral("0"));
    // A second point too close beeps; 0.25 away is taken.
    click(0, 0);
    click(0.2, 0);
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(guidance(), QStringLiteral("水平垂直寸法線の終点を指定してください"));
    // The refused point left the step open, so this click is again an attempt at the second point.
    click(0.25, 0);
    EXPECT_EQ(guidance(), QStringLiteral("引き出し位置を指定してください"));
    // 119 steps back to the second point, then restarts.
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("水平垂直寸法線の終点を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 14);
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("水平垂直寸法線の始点を指定してください"));
    EXPECT_EQ(dims().size(), 2u);
}

TEST_F(Dimensions, TrueLengthAndEndingGiveTheAngleBack)
{
    // A value of its own, set before the start, so that the end of the test can tell whether the
    // command gives it back.
    doc->DimAngle(7);
    startPlain(259);
    strip()->txtSlineAng->setEditText(QStringLiteral("95"));
    // Above the limit the angle is cut to 89, and both the field and the document take the cut
    // value at once.
    EXPECT_EQ(strip()->txtSlineAng->currentText(), QStringLiteral("89.000"));
    EXPECT_DOUBLE_EQ(doc->DimAngle(), 89);
    strip()->txtSlineAng->setEditText(QStringLiteral("0"));
    click(0, 0);
    // (30, 40) lies 50 from the origin, so the text 50 is the true length and neither the width
    // nor the height.
    click(30, 40);
    click(0, 50);
    ASSERT_EQ(dims().size(), 1u);
    const LenDim d = lenDim(dims()[0]);
    EXPECT_EQ(d.kind, 3);
    EXPECT_EQ(d.text, QStringLiteral("50"));
    // The value text is stored at offset 6; an empty one takes no room, so the angle starts there
    // itself.
    EXPECT_DOUBLE_EQ(dims()[0].GetUserAreaDouble(6), 0) << "no typed value: the angle right after it";
    escape();
    EXPECT_DOUBLE_EQ(doc->DimAngle(), 7);
    EXPECT_EQ(frmEditDim::Current(), nullptr);
}

TEST_F(Dimensions, NamedLayerTakesTheDimensionAndTheActiveLayerStays)
{
    doc->SetLayerNoInfo(60, QStringLiteral("寸法"), false, true, true);
    startPlain(259);
    QComboBox* layers = strip()->cmbLayer;
    ASSERT_GE(layers->count(), 3);
    EXPECT_EQ(layers->itemText(0), QStringLiteral("カレント"));
    // Gives the active layer's name, which is compared before and after each dimension.
    auto activeLayer = [this] {
        QString name;
        bool cur = false, disp = false, f3 = false;
        int no = 0;
        mdlZsh2::FindCurrentLayer(name, cur, disp, f3, doc, no);
        return name;
    };
    const QString active = activeLayer();
    QString target;
    // Takes the first named layer that is not active. Entry 0 is skipped because it stands for the
    // current layer.
    for (int i = 1; i < layers->count() && target.isEmpty(); ++i)
        if (layers->itemText(i) != active)
            target = layers->itemText(i);
    ASSERT_FALSE(target.isEmpty());
    for (const QString& chosen : {QStringLiteral("カレント"), target}) {
        layers->setCurrentIndex(layers->findText(chosen));
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so
        // the signal is sent by hand.
        emit layers->activated(layers->currentIndex());
        click(0, 0);
        click(100, 0);
        click(50, 10);
        int c = 0, t = 0, width = 0, layer = 0;
        double v = 0;
        ASSERT_TRUE(dims().back().GetAttr(c, t, width, v, layer));
        int want = 0;
        bool a = false, vis = false, sel = false;
        // For the entry カレント the dimension must lie on the active layer, otherwise on the chosen
        // one; the name is turned into its number for the comparison.
        ASSERT_TRUE(doc->GetLayerNameInfo(chosen == target ? target : active, want, a, vis, sel));
        EXPECT_EQ(layer, want) << chosen.toStdString();
        EXPECT_EQ(activeLayer(), active) << "the layer of before is active again";
    }
}

TEST_F(Dimensions, TypedValueIsWrittenAndKeptInTheUserArea)
{
    startPlain(261);
    strip()->txtSlineAng->setEditText(QStringLiteral("15"));
    // The handler holds this by reference: clearing it later makes the same handler cancel the
    // second dialog.
    QString typed = QStringLiteral("abc");
    script.onDialog([&typed](QDialog* d) {
        auto* f = qobject_cast<frmDimString*>(d);
        if (!f)
            return int(QDialog::Rejected);
        f->txtDim->setText(typed);
        if (typed.isEmpty()) {
            f->reject();
            return int(QDialog::Rejected);
        }
        f->accept();
        return int(QDialog::Accepted);
    });
    click(0, 0);
    click(100, 0);
    click(50, 20);
    ASSERT_EQ(dims().size(), 1u);
    const PwElement e = dims()[0];
    EXPECT_EQ(lenDim(e).text, QStringLiteral("abc"));
    EXPECT_EQ(e.GetUserAreaStr(6), QStringLiteral("abc"));
    // Three characters of two bytes each push the angle from offset 6 to 12.
    EXPECT_DOUBLE_EQ(e.GetUserAreaDouble(12), 15) << "three characters: the angle at offset 12";
    EXPECT_TRUE(mdlZsh2::DimSettings().ValueText.isEmpty()) << "the next dimension has no typed text";
    // Cancelling adds nothing and says nothing.
    typed.clear();
    click(0, 0);
    click(100, 0);
    click(50, 20);
    EXPECT_EQ(dims().size(), 1u);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(guidance(), QStringLiteral("直接入力寸法線の始点を指定してください"));
}

TEST_F(Dimensions, SeriesAndParallelRows)
{
    // The points are clicked in the given order at y = 0. A row number of 1 means one spacing
    // above the position that was clicked.
    struct Case {
        int command;
        bool sum;
        std::vector<double> order;  // x of the clicked points
        double px;
        std::vector<std::pair<const char*, int>> values;  // value and its row (0: at y = 50)
    };
    // The series is sorted by position, so clicking 250, 0, 100 still gives 100 and 150. With the
    // sum, the total 250 stands one row higher. Command 264 measures from the first point each
    // time, hence 100 and 250.
    const Case cases[] = {
        {251, false, {0, 100, 250}, 120, {{"100", 0}, {"150", 0}}},
        {251, false, {250, 0, 100}, 175, {{"100", 0}, {"150", 0}}},
        {251, true, {0, 100, 250}, 120, {{"100", 0}, {"150", 0}, {"250", 1}}},
        {264, false, {0, 100, 250}, 120, {{"100", 0}, {"250", 1}}},
    };
    for (const Case& c : cases) {
        // Earlier rows leave their dimensions in the drawing; counting starts after them.
        before = lastNumber();
        startPlain(c.command);
        if (c.command == 251)
            strip()->chkSum->setChecked(c.sum);
        // The spacing is a length on paper; multiplied by the scale denominator it becomes drawing
        // units.
        const double spacing = frmEditDim::ParallelSpacing() * mdlGlobal::DrawingScaleDenominator();
        for (double x : c.order)
            click(x, 0);
        // The right click ends the points and opens the position step; it does not place the
        // dimensions itself.
        rightClick(c.px, 50);
        EXPECT_EQ(guidance(), QStringLiteral("寸法線の表示位置を指定してください"));
        click(c.px, 50);
        const auto ds = dims();
        ASSERT_EQ(ds.size(), c.values.size()) << c.command;
        EXPECT_EQ(made().size(), ds.size()) << "the point markers are gone";
        for (size_t i = 0; i < ds.size(); ++i) {
            const LenDim d = lenDim(ds[i]);
            EXPECT_EQ(d.kind, 1);
            EXPECT_EQ(d.text, QString::fromUtf8(c.values[i].first)) << c.command << " " << i;
            ASSERT_GE(d.sy.size(), 1u);
            // In row 0 the line lies at the clicked y = 50, in row 1 one spacing above it.
            EXPECT_NEAR(d.sy[0], 50 + c.values[i].second * spacing, 1e-9) << c.command << " " << i;
        }
        EXPECT_FALSE(script.shown().size()) << c.command;
        escape();
    }
}

TEST_F(Dimensions, SeriesFreeAngleFollowsThePositionClick)
{
    startPlain(251);
    strip()->chkSum->setChecked(false);
    strip()->chkDimSerFreeAng->click();
    // Points along a 30° line; the position lies 100 away at 120°, across the row.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    for (double d : {0.0, 100.0, 250.0})
        click(d * c, d * s);
    rightClick(0, 0);
    // 120° is the row's 30° plus 90°, so the position lies straight across from the first point
    // and the lines must run at 30°.
    click(100 * std::cos(2 * M_PI / 3), 100 * std::sin(2 * M_PI / 3));
    const auto ds = dims();
    ASSERT_EQ(ds.size(), 2u);
    const char* values[] = {"100", "150"};
    for (size_t i = 0; i < ds.size(); ++i) {
        const LenDim d = lenDim(ds[i]);
        EXPECT_EQ(d.kind, 3);
        EXPECT_EQ(d.text, QString::fromUtf8(values[i]));
        ASSERT_EQ(d.dspCount, 2) << "two points give the line its direction";
        // The direction is taken from the two display points, since the text would be the same at
        // any line angle.
        EXPECT_NEAR(std::atan2(d.sy[1] - d.sy[0], d.sx[1] - d.sx[0]) * 180 / M_PI, 30, 1e-6);
    }
}

TEST_F(Dimensions, SeriesStepsBackAndRefusesOnePoint)
{
    startPlain(251);
    click(0, 0);
    // With one point the right click is ignored and the command goes on asking for points.
    rightClick(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("寸法線作成の作成点を指定してください (右ｸﾘｯｸ:点設定終了)"))
        << "one point cannot be dimensioned";
    click(100, 0);
    click(200, 0);
    EXPECT_EQ(made().size(), 2u) << "a marker for each point after the first";
    // Each press removes the last point with its marker. Three points have two markers, and two
    // more presses lead back to the first prompt.
    restartKey();
    EXPECT_EQ(made().size(), 1u);
    restartKey();
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("寸法線作成の開始点(１点目)を指定してください"));
    EXPECT_TRUE(made().empty());
}

TEST_F(Dimensions, RadiusEndIsHeldToTheCircleSide)
{
    struct Case {
        double px, ex, kx, wantX;
    };
    // The end may go inwards freely but not outwards. From a start at 100, outside the circle, it
    // stops at the radius 50: 80 becomes 50. From a start at 20, inside, it stops at the start: 40
    // becomes 20.
    const Case cases[] = {
        {100, 20, 20, 20}, {100, 80, 80, 50}, {20, 10, 10, 10}, {20, 40, 40, 20},
    };
    doc->AddCircle(0, 0, 50);
    before = lastNumber();
    startPlain(257);
    for (const Case& c : cases) {
        // Picks the circle at its top point, away from the positions on the x axis.
        click(0, 50);
        ASSERT_EQ(guidance(), QStringLiteral("寸法作成位置を指定してください"));
        click(c.px, 0);
        click(c.kx, 0);
        const auto ds = dims();
        ASSERT_FALSE(ds.empty());
        int type = 0, defCount = 0, dspCount = 0;
        double cx = 0, cy = 0, r = 0;
        std::vector<double> dx, dy, sx, sy;
        QString text;
        ASSERT_TRUE(ds.back().GetRadDimData(type, cx, cy, r, defCount, dx, dy, dspCount, sx, sy, text));
        EXPECT_EQ(type, 1);
        ASSERT_EQ(defCount, 2);
        EXPECT_DOUBLE_EQ(dx[0], c.px);
        EXPECT_NEAR(dx[1], c.wantX, 1e-9) << c.px << " " << c.kx;
        EXPECT_NEAR(dy[1], 0, 1e-9);
        // Only the end is compared, because a mark may stand in front of the number.
        EXPECT_TRUE(text.endsWith(QStringLiteral("50"))) << text.toStdString();
    }
    // A right click leaves the end out; the diameter reads twice the radius.
    click(0, 50);
    click(100, 0);
    rightClick(90, 0);
    escape();
    before = lastNumber();
    startPlain(282);
    click(0, 50);
    rightClick(0, 0);  // at the position step: centred at once
    ASSERT_EQ(dims().size(), 1u);
    int type = 0, defCount = 0, dspCount = 0;
    double cx = 0, cy = 0, r = 0;
    std::vector<double> dx, dy, sx, sy;
    QString text;
    ASSERT_TRUE(dims()[0].GetRadDimData(type, cx, cy, r, defCount, dx, dy, dspCount, sx, sy, text));
    EXPECT_EQ(type, 2);
    // Twice the radius of 50.
    EXPECT_TRUE(text.endsWith(QStringLiteral("100"))) << text.toStdString();
}

TEST_F(Dimensions, AngleSideChoosesTheSweep)
{
    struct Case {
        double sx, sy;
        double wantSx, wantSy, wantEx, wantEy;
    };
    // A side click between the legs gives an angle from (50, 0) to (0, 50). A click on the
    // opposite side swaps start and end, so the angle runs the other way round.
    const Case cases[] = {{30, 30, 50, 0, 0, 50}, {-30, -30, 0, 50, 50, 0}};
    doc->AddLine(0, 0, 100, 0);
    doc->AddLine(0, 0, 0, 100);
    before = lastNumber();
    startPlain(252);
    for (const Case& c : cases) {
        click(50, 0);
        click(0, 50);
        ASSERT_EQ(guidance(), QStringLiteral("求める角度の方向を指定してください"));
        click(c.sx, c.sy);
        ASSERT_EQ(guidance(), QStringLiteral("寸法線配置位置を指定してください"));
        // Same direction as the side click but further out, so the position does not contradict
        // the chosen side.
        click(c.sx * 1.5, c.sy * 1.5);
        const auto ds = dims();
        ASSERT_FALSE(ds.empty());
        double s[2], v[2], e[2];
        int defCount = 0, dspCount = 0;
        std::vector<double> dx, dy, px, py;
        QString text;
        // s, v and e receive the start, the vertex and the end. Start and end are the points where
        // the lines were clicked.
        ASSERT_TRUE(ds.back().GetAngDimData(s[0], s[1], v[0], v[1], e[0], e[1], defCount, dx, dy, dspCount, px, py, text));
        EXPECT_NEAR(s[0], c.wantSx, 1e-9);
        EXPECT_NEAR(s[1], c.wantSy, 1e-9);
        EXPECT_NEAR(e[0], c.wantEx, 1e-9);
        EXPECT_NEAR(e[1], c.wantEy, 1e-9);
        // The lines meet at the origin, which has to be the vertex.
        EXPECT_NEAR(v[0], 0, 1e-9);
    }
    escape();
    // Parallel lines have no vertex: the side click beeps and the step stays.
    doc->AddLine(0, 200, 100, 200);
    doc->AddLine(0, 220, 100, 220);
    before = lastNumber();
    startPlain(252);
    // The lines at y = 200 and y = 220 are parallel; the third click lies between them.
    click(50, 200);
    click(50, 220);
    click(50, 210);
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(guidance(), QStringLiteral("求める角度の方向を指定してください"));
    EXPECT_TRUE(dims().empty());
}

TEST_F(Dimensions, AnAngleTheControlRefusesIsTold)
{
    // The first line is picked at the vertex itself: the angle has no leg there.
    doc->AddLine(0, 0, 100, 0);
    // Starts at (0, 10) and not at the origin, so the click at (0, 0) finds the first line alone.
    doc->AddLine(0, 10, 0, 100);
    before = lastNumber();
    startPlain(252);
    click(0, 0);
    click(0, 50);
    click(30, 30);
    click(40, 40);
    EXPECT_TRUE(dims().empty());
    // Every step was accepted, so the failure shows itself only at the end; it is reported and the
    // command begins again.
    EXPECT_TRUE(failureShown(QStringLiteral("角度寸法線作成")));
    EXPECT_EQ(guidance(), QStringLiteral("角度を構成する線分を選択してください(1つ目)"));
}

TEST_F(Dimensions, ChamferValueIsTheLegLength)
{
    doc->AddLine(0, 0, 10, 10);
    doc->AddCircle(100, 0, 20);
    before = lastNumber();
    startPlain(254);
    // Without the mark the text is the bare number, so it can be compared whole.
    mdlZsh2::DimSettings().FilletMark = 0;
    click(100, 20);
    EXPECT_EQ(guidance(), QStringLiteral("面取り寸法を作成する線分を選択してください")) << "a circle is not picked";
    click(5, 5);
    rightClick(20, 5);  // a right click is the first position
    EXPECT_EQ(guidance(), QStringLiteral("寸法値を作成する位置2を指定してください(右ｸﾘｯｸ:省略)"));
    // Leaves out the second position, so the dimension has the single point checked below.
    rightClick(0, 0);
    ASSERT_EQ(dims().size(), 1u);
    double sx = 0, sy = 0, ex = 0, ey = 0;
    int n = 0;
    std::vector<double> dx, dy;
    QString text;
    ASSERT_TRUE(dims()[0].GetFilDimData(sx, sy, ex, ey, n, dx, dy, text));
    EXPECT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(dx[0], 20);
    // The line runs from (0, 0) to (10, 10): its legs are 10, while its own length would be about
    // 14.1.
    EXPECT_EQ(text, QStringLiteral("10"));
}

TEST_F(Dimensions, AlignmentMovesEveryPickedDimensionLine)
{
    // Side by side, so that each click finds one dimension.
    const double ys[] = {10, 20, 35}, xs[] = {-180, -60, 60};
    std::vector<int> originals;
    for (int i = 0; i < 3; ++i)
        originals.push_back(
            doc->AddLenDim(1, 2, {xs[i], xs[i] + 100}, {0, 0}, 1, {xs[i] + 50}, {ys[i]}, QStringLiteral("100")));
    // Picked and then dropped again, so it must survive while the picked ones are replaced.
    const int vertical = doc->AddLenDim(2, 2, {170, 170}, {0, 40}, 1, {190}, {20}, QStringLiteral("40"));
    before = lastNumber();
    start(255);
    EXPECT_EQ(guidance(), QStringLiteral("位置合わせを行なう寸法線を指定してください(右ｸﾘｯｸ:確定)"));
    rightClick();
    EXPECT_EQ(script.beeps(), 1) << "nothing picked yet";
    for (int i = 0; i < 3; ++i)
        click(xs[i] + 50, ys[i]);
    click(190, 20);
    click(190, 20);  // picked twice: deselected
    EXPECT_EQ(doc->SelectedElements().Count(), 3);
    rightClick();
    EXPECT_EQ(guidance(), QStringLiteral("寸法値表示位置を指定してください"));
    // The y of this click becomes the common height of the lines; its x lies beside their text
    // points.
    click(80, 50);
    const auto ds = dims();
    ASSERT_EQ(ds.size(), 3u);
    for (const PwElement& e : ds) {
        const LenDim d = lenDim(e);
        EXPECT_EQ(d.kind, 1);
        EXPECT_EQ(d.text, QStringLiteral("100"));
        ASSERT_FALSE(d.sy.empty());
        EXPECT_NEAR(d.sy[0], 50, 1e-9);
    }
    // The aligned dimensions are new elements, so the old numbers must be deleted or each one
    // would be there twice.
    for (int no : originals)
        EXPECT_TRUE(doc->IsDeleted(no));
    EXPECT_FALSE(doc->IsDeleted(vertical));
    EXPECT_FALSE(failureShown(QStringLiteral("寸法位置合わせ")));
}

TEST_F(Dimensions, DrawMenuStartsEveryDimensionCommand)
{
    // Pairs of menu text and the name that the started command must carry.
    const std::pair<const char*, const char*> wanted[] = {
        {"水平垂直寸法", "水平垂直寸法線作成"}, {"2点間寸法", "2点間寸法線作成"}, {"直接入力寸法", "直接入力寸法線作成"},
        {"直列寸法", "直列寸法コマンド"},       {"並列寸法", "並列寸法コマンド"}, {"半径寸法", "半径寸法線作成"},
        {"直径寸法", "直径寸法線作成"},         {"角度寸法", "角度寸法線作成"},   {"面取り寸法", "面取り寸法線作成"},
        {"寸法位置合わせ", "寸法位置合わせ"}};
    for (const auto& [item, title] : wanted) {
        // Ends the command of the previous row, so the level read below belongs to the item just
        // triggered.
        mdlManageCommand::CancelAllCommands();
        QAction* found = nullptr;
        // Compares the visible text; if several actions carry it, the last one found is used.
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(item))
                found = a;
        ASSERT_NE(found, nullptr) << item;
        found->trigger();
        // Lets events queued by the trigger run before the command level is read.
        QCoreApplication::processEvents();
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        ASSERT_NE(lv, nullptr) << item;
        EXPECT_EQ(lv->CommandName, QString::fromUtf8(title)) << item;
    }
}

}  // namespace
