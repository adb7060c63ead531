/*
 * Drives command 216 through simulated clicks and compares the element it leaves in the document
 * with corners worked out by hand. The command takes its corner count and its construction from
 * the docked strip, so the tests set the strip's fields first and then click the centre and a
 * second point. Prompts and rubber band numbers show which step is active, and a finished or
 * failed figure leads back to the centre prompt.
 */
#include "FigureFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawPolygon.h"
#include "clsCmdDrawPolygon.h"

#include <QRadioButton>

namespace {

using Polygon = FigureCommand;

// The second point is itself a corner here. With centre (0, 0), click (100, 0) and count 4, the
// corners follow at 90 degree steps anticlockwise, and the first is repeated to close the row,
// which gives five points.
TEST_F(Polygon, ByVertexGivesTheClosedRowOfCorners)
{
    start(216);
    auto* bar = strip<frmDrawPolygon>();
    ASSERT_NE(bar, nullptr);
    bar->dtNorPolygon->setEditText(QStringLiteral("4"));
    bar->optNorPolygon[0]->setChecked(true);
    EXPECT_EQ(guidance(), QStringLiteral("多角形の中心点を指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("多角形周上の１点を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 47);
    click(100, 0);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(made()[0].Type(), 5);
    expectPoints(vertices(made()[0]), {{100, 0}, {0, 100}, {-100, 0}, {0, -100}, {100, 0}}, 1e-9);
    EXPECT_EQ(guidance(), QStringLiteral("多角形の中心点を指定してください"));
    EXPECT_NE(strip<frmDrawPolygon>(), nullptr) << "the strip stays while the command runs";
    escape();
    EXPECT_EQ(strip<frmDrawPolygon>(), nullptr);
}

// The second point is the middle of an edge here. With (100, 0) clicked and count 4, the edge lies
// on x = 100 and reaches 100 to either side, so the row starts at (100, -100) and runs
// anticlockwise.
TEST_F(Polygon, ByEdgeMidpointAndBandFollowsTheStrip)
{
    start(216);
    auto* bar = strip<frmDrawPolygon>();
    ASSERT_NE(bar, nullptr);
    bar->dtNorPolygon->setEditText(QStringLiteral("4"));
    bar->optNorPolygon[1]->setChecked(true);
    click(0, 0);
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 46);
    // A change on the strip sets the band up again at once.
    bar->optNorPolygon[0]->setChecked(true);
    // This keyword tells the running command that the strip has changed. The band has to go from
    // 46 to 47 without another click.
    text(QStringLiteral("__subDlgUP__"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 47);
    bar->optNorPolygon[1]->setChecked(true);
    click(100, 0);
    ASSERT_EQ(made().size(), 1u);
    expectPoints(vertices(made()[0]), {{100, -100}, {100, 100}, {-100, 100}, {-100, -100}, {100, -100}}, 1e-9);
}

// Counts the strip's list does not hold are taken; a count that makes no polygon fails.
TEST_F(Polygon, CornerCounts)
{
    const struct {
        // The count is typed text, so words and an empty field are possible input too.
        const char* text;
        size_t points;  // 0: the failure box
    } cases[] = {{"12", 13}, {"3", 4}, {"abc", 0}, {"0", 0}, {"2", 0}, {"", 0}};
    for (const auto& c : cases) {
        start(216);
        strip<frmDrawPolygon>()->dtNorPolygon->setEditText(QString::fromUtf8(c.text));
        strip<frmDrawPolygon>()->optNorPolygon[0]->setChecked(true);
        // The script keeps its boxes from one case to the next, so a new failure shows as a growth
        // of one over this count.
        const int boxes = int(script.shown().size());
        click(0, 0);
        click(50, 0);
        if (c.points == 0) {
            EXPECT_TRUE(made().empty()) << c.text;
            EXPECT_EQ(int(script.shown().size()), boxes + 1) << c.text;
            EXPECT_TRUE(failureShown(QStringLiteral("多角形作成"))) << c.text;
            EXPECT_EQ(guidance(), QStringLiteral("多角形の中心点を指定してください"));
        } else {
            ASSERT_EQ(made().size(), 1u) << c.text;
            const auto v = vertices(made()[0]);
            EXPECT_EQ(v.size(), c.points) << c.text;
            // The corners lie on the circle through the clicked point, so their distance from the
            // centre is 50 whatever the count.
            for (const auto& [x, y] : v)
                EXPECT_NEAR(std::hypot(x, y), 50, 1e-9) << c.text;
            // Removes the polygon so that the next case finds nothing made and can again expect
            // one element.
            doc->Delete(1, {made()[0].ElmNo()});
        }
        escape();
    }
}

TEST_F(Polygon, PointNearTheCentreBeeps)
{
    start(216);
    click(0, 0);
    // This point is about 0.14 from the centre. It is refused with a beep and the command stays at
    // the second step, so the centre survives until the restart key drops it.
    click(0.1, 0.1);
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_TRUE(made().empty());
    EXPECT_EQ(guidance(), QStringLiteral("多角形周上の１点を指定してください"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("多角形の中心点を指定してください"));
}

}  // namespace
