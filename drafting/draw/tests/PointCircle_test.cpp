/*
 * Checks the point command (280) and the circle command (220), both of which return to their first
 * prompt after each element. A circle needs a centre first and then either a clicked point on its
 * edge or a typed radius.
 */
#include "DrawFixture.h"

namespace {

using PointCircle = DrawCommand;

TEST_F(PointCircle, EveryClickAddsAPointOneWidthWide)
{
    // Differs from the width of 1 expected on the points, so a point that took the current width
    // would be noticed.
    doc->LineWidth(5);
    start(280);
    EXPECT_EQ(guidance(), QStringLiteral("点作成位置を指定してください"));
    click(10, 10);
    // Adds nothing, so three clicks give two points and m[1] comes from the third.
    rightClick(20, 20);
    click(30, 10, 2);  // another button: the point as it came
    const auto m = made();
    ASSERT_EQ(m.size(), 2u);
    for (const PwElement& e : m) {
        int c = 0, t = 0, width = 0, layer = 0;
        double v = 0;
        ASSERT_TRUE(e.GetAttr(c, t, width, v, layer));
        EXPECT_EQ(e.Type(), 1);
        EXPECT_EQ(width, 1);
    }
    double x = 0, y = 0;
    ASSERT_TRUE(m[1].GetPointData(x, y));
    EXPECT_DOUBLE_EQ(x, 30);
    EXPECT_EQ(doc->LineWidth(), 5) << "the current width is as before";
    EXPECT_EQ(guidance(), QStringLiteral("点作成位置を指定してください"));
}

TEST_F(PointCircle, CircleByCentreAndPoint)
{
    start(220);
    click(10, 10);
    EXPECT_EQ(guidance(), QStringLiteral("円周上の１点を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 2);
    click(10, 10);
    EXPECT_EQ(script.beeps(), 1) << "a point on the centre";
    // Offset (3,4) from the centre, hence radius 5. The refused click before it did not lose the
    // centre.
    click(13, 14);
    ASSERT_EQ(made().size(), 1u);
    double cx = 0, cy = 0, r = 0;
    ASSERT_TRUE(made()[0].GetCircleData(cx, cy, r));
    EXPECT_DOUBLE_EQ(cx, 10);
    EXPECT_DOUBLE_EQ(cy, 10);
    EXPECT_DOUBLE_EQ(r, 5);
    EXPECT_EQ(guidance(), QStringLiteral("円の中心点を指定してください"));
}

TEST_F(PointCircle, TypedRadius)
{
    start(220);
    value(30);
    EXPECT_EQ(guidance(), QStringLiteral("円の中心点を指定してください")) << "no centre yet";
    click(0, 0);
    // Zero and negative radii are passed over without a beep, and the centre and rubber band stay
    // for the next value.
    for (double v : {0.0, -4.0}) {
        value(v);
        EXPECT_EQ(guidance(), QStringLiteral("円周上の１点を指定してください")) << v;
        EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 2) << v;
    }
    EXPECT_TRUE(made().empty());
    value(7.5);
    ASSERT_EQ(made().size(), 1u);
    double cx = 0, cy = 0, r = 0;
    made()[0].GetCircleData(cx, cy, r);
    EXPECT_DOUBLE_EQ(r, 7.5);
    EXPECT_EQ(guidance(), QStringLiteral("円の中心点を指定してください"));
    EXPECT_EQ(script.beeps(), 0);
}

}  // namespace
