/*
 * Tests command 258, which dimensions the distances between picked parallel lines. The clicks pick
 * the figures, a right click confirms them, and the next click places the dimensions. A polyline
 * segment joins through a temporary line, which the tests follow by counting lines and selected
 * elements. Each test opens the command with open, which also fixes the number format, so that the
 * texts can be compared exactly.
 */
#include "DrawFixture.h"

#include "data/mdlZsh2.h"
#include "envdialogs/frmEditDim.h"

#include <QComboBox>

#include <cmath>

namespace {

// Keeps a copy of the shared dimension settings, because open overwrites several of them.
struct DimPara : DrawCommand {
    void SetUp() override
    {
        DrawCommand::SetUp();
        saved = mdlZsh2::DimSettings();
    }
    void TearDown() override
    {
        DrawCommand::TearDown();
        mdlZsh2::DimSettings() = saved;
    }
    mdlZsh2::DimensionAttrRecord saved;

    // The strip exists only after the start. The values set here give whole millimetres without
    // unit, prefix, suffix or separator, so a distance of 30 reads 30.
    void open()
    {
        start(258);
        ASSERT_NE(frmEditDim::Current(), nullptr);
        frmEditDim::Current()->txtDimDecimal->setEditText(QStringLiteral("0"));
        frmEditDim::Current()->txtSlineAng->setEditText(QStringLiteral("0"));
        auto& s = mdlZsh2::DimSettings();
        s.Unit = 2;
        s.UnitShown = 0;
        s.BeforeStr.clear();
        s.AfterStr.clear();
        s.Decimals = 0;
        s.TextSepType = 0;
    }
    // The two definition points and the text of one dimension; kind is 1 for horizontal and 3 for
    // sloped ones.
    struct Dim {
        int kind;
        double x1, y1, x2, y2;
        QString text;
    };
    std::vector<Dim> dims() const
    {
        std::vector<Dim> out;
        for (const PwElement& e : made())
            if (e.Type() == 9) {
                Dim d{};
                int n1 = 0, n2 = 0;
                std::vector<double> a, b, c, dd;
                e.GetLenDimData(d.kind, n1, a, b, 10, n2, c, dd, 10, d.text);
                d.x1 = a[0], d.y1 = b[0], d.x2 = a[1], d.y2 = b[1];
                out.push_back(d);
            }
        return out;
    }
    // Counts every line in the drawing, so a temporary line shows up as one more.
    int lines() const
    {
        int n = 0;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == 2)
                ++n;
        return n;
    }
};

TEST_F(DimPara, ThreeVerticalLinesGiveTwoHorizontalDimensionsLeftToRight)
{
    doc->AddLine(70, 0, 70, 100);
    doc->AddLine(0, 0, 0, 100);
    doc->AddLine(30, 0, 30, 100);
    open();
    EXPECT_EQ(guidance(), QStringLiteral("平行寸法作成図形を指定してください"));
    click(70, 90);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    // The lines are picked in the order 70, 0, 30, but the dimensions must come out as 0 to 30 and
    // 30 to 70.
    click(0, 50);
    click(30, 50);
    rightClick();
    EXPECT_EQ(guidance(), QStringLiteral("平行寸法作成点を指定してください。"));
    click(40, 130);
    const auto d = dims();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].kind, 1);
    EXPECT_EQ(d[0].text, QStringLiteral("30"));
    EXPECT_NEAR(d[0].x1, 0, 1e-9);
    EXPECT_EQ(d[1].text, QStringLiteral("40"));
    EXPECT_NEAR(d[1].x2, 70, 1e-9);
    EXPECT_EQ(guidance(), QStringLiteral("平行寸法作成図形を指定してください"));
}

TEST_F(DimPara, SlopedLinesAreMeasuredAcross)
{
    // Two lines at 30 degrees, 20 apart across them.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    // (c, s) turned by 90° and made 20 long: the offset from the first line to the second.
    const double nx = -s * 20, ny = c * 20;
    doc->AddLine(0, 0, 100 * c, 100 * s);
    doc->AddLine(nx, ny, nx + 100 * c, ny + 100 * s);
    open();
    click(10 * c, 10 * s);
    // Picked 40 further along than the first line. The clicked points are about 44.7 apart, so a
    // result of 20 shows that the lines are measured and not the clicks.
    click(nx + 50 * c, ny + 50 * s);
    rightClick();
    click(nx * 2 + 10 * c, ny * 2 + 10 * s);
    const auto d = dims();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].kind, 3);
    EXPECT_NEAR(std::hypot(d[0].x2 - d[0].x1, d[0].y2 - d[0].y1), 20, 1e-6);
}

TEST_F(DimPara, PolylineSegmentTakesPartThroughATemporaryLine)
{
    doc->AddPoly(3, {0, 0, 100}, {100, 0, 0});  // a vertical then a horizontal segment
    doc->AddLine(40, 0, 40, 100);
    // This local count hides the fixture's before, which dims still uses through made.
    const int before = lines();
    open();
    click(0, 50);  // the polyline's vertical segment
    EXPECT_EQ(lines(), before + 1);
    click(40, 50);
    rightClick();
    click(20, 130);
    const auto d = dims();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].text, QStringLiteral("40"));
    EXPECT_EQ(lines(), before) << "the temporary line goes at the restart";
}

TEST_F(DimPara, StepsBackAndEnds)
{
    doc->AddLine(0, 0, 0, 100);
    doc->AddLine(30, 0, 30, 100);
    open();
    click(0, 50);
    click(30, 50);
    rightClick();
    // Each press takes back one action: the confirmation, then the second figure, then the whole
    // selection.
    restartKey();  // from the position back to the figures
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    restartKey();  // the second figure leaves
    EXPECT_EQ(doc->SelectedElements().Count(), 1);
    restartKey();  // one left: restart
    EXPECT_EQ(guidance(), QStringLiteral("平行寸法作成図形を指定してください"));
    escape();
    EXPECT_EQ(frmEditDim::Current(), nullptr);
    EXPECT_TRUE(dims().empty());
}

}  // namespace

namespace {

TEST_F(DimPara, ASegmentPickedAgainIsTakenOutAndAThirdPickAddsItAgain)
{
    doc->AddLine(40, 0, 40, 100);
    doc->AddPoly(3, {0, 0, 100}, {100, 0, 0});
    open();
    click(40, 50);
    click(0, 50);  // the polyline's vertical segment joins through a temporary line
    EXPECT_EQ(doc->SelectedElements().Count(), 2);
    // The pick lands on the polyline again, and it has to be matched with the temporary line that
    // stands for this segment.
    click(0, 50);  // picked again: out
    EXPECT_EQ(doc->SelectedElements().Count(), 1);
    click(0, 50);  // and in again
    EXPECT_EQ(doc->SelectedElements().Count(), 2);
    rightClick();
    click(20, 130);
    const auto d = dims();
    // A single dimension shows that picking in, out and in again left no second line at the same
    // place.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].text, QStringLiteral("40"));
}

}  // namespace
