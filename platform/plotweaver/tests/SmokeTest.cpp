/*
 * Adds one line to an empty document and expects number 1.
 */
#include "plotweaver/PwDocument.h"

#include <gtest/gtest.h>

TEST(PwSmoke, AddsALine)
{
    PwDocument pw;
    EXPECT_EQ(pw.AddLine(0, 0, 10, 0), 1);
}
