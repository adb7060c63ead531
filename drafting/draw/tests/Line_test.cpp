#include "DrawFixture.h"

namespace {

using Line = DrawCommand;

TEST_F(Line, TwoClicksDrawOneSegmentAndTheCommandWaitsForTheNext)
{
    start(200);
    EXPECT_EQ(guidance(), QStringLiteral("線分の始点を指定してください"));
    EXPECT_FALSE(click(10, 20));
    EXPECT_EQ(guidance(), QStringLiteral("線分の終点を指定してください"));
    EXPECT_FALSE(click(110, 70));
    const auto m = made();
    ASSERT_EQ(m.size(), 1u);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(m[0].GetLineData(x1, y1, x2, y2));
    EXPECT_DOUBLE_EQ(x1, 10);
    EXPECT_DOUBLE_EQ(y1, 20);
    EXPECT_DOUBLE_EQ(x2, 110);
    EXPECT_DOUBLE_EQ(y2, 70);
    EXPECT_EQ(guidance(), QStringLiteral("線分の始点を指定してください"));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 200);
    EXPECT_TRUE(escape());
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
}

}  // namespace
