/*
 * Exercises the rectangle commands 211 and 215, both of which leave one closed polyline of five
 * points. Command 211 works from two corners, or from start, direction and corner when the
 * system's reference angle is tilted. Command 215 takes a base point and two sides, given by
 * length or by point, and shows the first side as a temporary line. The order of the corners is
 * part of what is checked.
 */
#include "DrawFixture.h"

namespace {

using Rectangle = DrawCommand;
using Pts = std::vector<std::pair<double, double>>;

// Compares point by point in order, so a rectangle that starts at another corner or runs the other
// way round fails.
void expectPoints(const Pts& got, const Pts& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-9) << i;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << i;
    }
}

// The row leaves the start along y, so (0, 50) comes before (100, 50). The start is repeated as
// the fifth point.
TEST_F(Rectangle, TwoCornersGiveOneClosedPolyline)
{
    start(211);
    EXPECT_EQ(guidance(), QStringLiteral("四角の始点を指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("四角の終点を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 7);
    click(100, 50);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(made()[0].Type(), 5);
    expectPoints(vertices(made()[0]), {{0, 0}, {0, 50}, {100, 50}, {100, 0}, {0, 0}});
    EXPECT_EQ(guidance(), QStringLiteral("四角の始点を指定してください"));
}

// Reference angles 0 and 180 give the corner rectangle; any other the three-point one.
TEST_F(Rectangle, ReferenceAngleDecidesTheMode)
{
    for (double rho : {0.0, 180.0, 0.05, 90.0, 30.0}) {
        mdlSystemFile::System().BaseAngle = rho;
        // A tilt of 0.05 degrees still counts as none, so the command asks for the opposite corner
        // directly.
        const bool angled = rho != 0.0 && rho != 180.0 && rho != 0.05;
        start(211);
        click(0, 0);
        EXPECT_EQ(guidance(), angled ? QStringLiteral("四角の角度を指定してください")
                                     : QStringLiteral("四角の終点を指定してください"))
            << rho;
        escape();
    }
}

TEST_F(Rectangle, AlongTheReferenceAngleByStartDirectionAndCorner)
{
    mdlSystemFile::System().BaseAngle = 90;
    start(211);
    click(0, 0);
    EXPECT_TRUE(pw->GetAngleMode()) << "the direction is held on the reference angle";
    // This click fixes only a direction, not a length. The corner clicked later at (-30, 80) makes
    // the side 80 long, although the direction point lay at 40.
    click(0, 40);
    EXPECT_EQ(guidance(), QStringLiteral("四角の終点を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 29);
    // A corner nearer than 1e-5 to the direction point beeps.
    click(0, 40);
    EXPECT_EQ(script.beeps(), 1);
    // "119" goes back to the direction.
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("四角の角度を指定してください"));
    click(0, 40);
    click(-30, 80);
    ASSERT_EQ(made().size(), 1u);
    expectPoints(vertices(made()[0]), {{0, 0}, {0, 80}, {-30, 80}, {-30, 0}, {0, 0}});
}

TEST_F(Rectangle, TypedCornerAlongTheReferenceAngleDrawsAtOnce)
{
    mdlSystemFile::System().BaseAngle = 30;
    start(211);
    click(0, 0);
    mdlManageCommand::SendEventAction(EvtButtonDown, CommandKeyword::TypedPoint, 0, ButtonTable::Get(1), 100, 50);
    ASSERT_EQ(made().size(), 1u);
    const Pts v = vertices(made()[0]);
    ASSERT_EQ(v.size(), 5u);
    // The first side runs along 30 degrees, the corner is the typed point.
    EXPECT_NEAR(std::atan2(v[1].second, v[1].first) * 180 / M_PI, 30, 1e-9);
    EXPECT_NEAR(v[2].first, 100, 1e-9);
    EXPECT_NEAR(v[2].second, 50, 1e-9);
    EXPECT_NEAR(v[4].first, 0, 1e-9);
    EXPECT_EQ(guidance(), QStringLiteral("四角の始点を指定してください"));
}

TEST_F(Rectangle, ByBasePointAndTypedSides)
{
    start(215);
    EXPECT_EQ(guidance(), QStringLiteral("描画の基準点を指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("横方向の長さまたは点を入力してください"));
    // A typed length has no direction of its own, so the cursor has to be moved first. The
    // position (30, 5) is slightly off the horizontal, yet the side runs exactly to (100, 0).
    move(30, 5);
    value(100);
    EXPECT_EQ(guidance(), QStringLiteral("縦方向の長さまたは点を入力してください"));
    ASSERT_EQ(made().size(), 1u) << "the guide line of the first side";
    // Puts the cursor above the first side, so the typed 50 goes upwards and not down.
    move(100, 30);
    EXPECT_TRUE(pw->GetAngleMode()) << "held at right angles to the first side";
    value(50);
    const auto m = made();
    ASSERT_EQ(m.size(), 1u) << "the guide line is gone, the rectangle stays";
    expectPoints(vertices(m[0]), {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}});
    EXPECT_EQ(guidance(), QStringLiteral("描画の基準点を指定してください"));
}

TEST_F(Rectangle, RestartKeyAtTheSecondSideRemovesTheGuideLine)
{
    start(215);
    click(0, 0);
    // A side given by a point may be tilted. This one runs to (40, 30) and is thrown away by the
    // restart, while the base point (0, 0) is kept.
    click(40, 30);
    ASSERT_EQ(made().size(), 1u);
    const int guide = made()[0].ElmNo();
    restartKey();
    EXPECT_TRUE(doc->IsDeleted(guide));
    EXPECT_EQ(guidance(), QStringLiteral("横方向の長さまたは点を入力してください"));
    // The new first side runs upwards, so the point clicked next sets the second side, 20 towards
    // smaller x.
    click(0, 60);
    click(-20, 60);
    ASSERT_EQ(made().size(), 1u);
    expectPoints(vertices(made()[0]), {{0, 0}, {0, 60}, {-20, 60}, {-20, 0}, {0, 0}});
}

}  // namespace
