/*
 * Checks the height lookup at a point, which takes the lowest pipe found there.
 */
#include "piping/clsCmdWPipeMake.h"
#include "special/tests/SpecialDrawing.h"

#include <gtest/gtest.h>

namespace {

using WPipeHeight = SpecialDrawing;

TEST_F(WPipeHeight, TheLowestPipeAtThePointGivesTheHeight)
{
    pipe(0, 0, 1000, 0, 100, 1.2);
    pipe(500, -500, 500, 500, 100, 0.8);
    // Slightly off the crossing, so both pipes are within reach and 0.8 wins over 1.2.
    double x = 500, y = 0.1, h = -1;
    ASSERT_TRUE(clsCmdWPipeMake::GetPipeHeightAtPoint(x, y, h, pw));
    EXPECT_DOUBLE_EQ(h, 0.8);

    mdlSelmPipe::PipeRecord sloped;
    sloped.StartX = 2000, sloped.EndX = 3000;
    sloped.PipeName = QStringLiteral("VP");
    sloped.PipeHeight = 1.0, sloped.SlopeFlg = 1, sloped.EpntHeight = 0.4;
    pipeOf(sloped, 100);
    // At the far end the slope has come down from 1.0 to 0.4.
    x = 3000, y = 0, h = -1;
    ASSERT_TRUE(clsCmdWPipeMake::GetPipeHeightAtPoint(x, y, h, pw));
    EXPECT_DOUBLE_EQ(h, 0.4) << "a sloped pipe's end has its own height";

    // Without a pipe nearby, h keeps its value.
    x = -1500, y = 1500, h = -1;
    EXPECT_FALSE(clsCmdWPipeMake::GetPipeHeightAtPoint(x, y, h, pw));
    EXPECT_EQ(h, -1);
}

}  // namespace
