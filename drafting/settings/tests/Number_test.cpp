/*
 * Runs tables of inputs and expected results through the number helpers: decimal rounding,
 * rounding by rule, number text, typed expressions and paper size names. The helpers take plain
 * values, so the tests need no setup and no order. The table loops add the row's input to a
 * failure message and go on to the next row.
 */
#include "mdlNumber.h"

#include <gtest/gtest.h>

using namespace mdlNumber;

TEST(RoundDecimal, Table)
{
    // The addend counts in tenths of the last kept digit and is added before the floor. 1.25 with
    // n = 1 and 5 becomes 12.5 + 0.5 = 13, so 1.3; with 4 it is 12.9, cut to 12, so 1.2.
    const struct { double v; int n; int addend; double want; } cases[] = {
        {1.25, 1, 5, 1.3},     // half up
        {1.24, 1, 5, 1.2},
        {1.25, 1, 4, 1.2},     // 4 rounds up only from six
        {1.26, 1, 4, 1.3},
        {1.29, 1, 0, 1.2},     // cut
        {1.21, 1, 9, 1.3},     // up
        {1.2, 1, 9, 1.2},      // exact stays
        {1.201, 1, 9, 1.3},    // below the value after the formula: one unit up
        {-1.21, 1, 9, -1.3},   // away from zero for negative values
        {-1.2, 1, 9, -1.2},
        {-0.01, 1, 9, -0.1},
        {-1.25, 1, 5, -1.2},   // the floor goes towards minus infinity
        {-1.29, 1, 0, -1.3},
        {1234, -1, 5, 1230},   // tens
        {1235, -1, 5, 1240},
        {1250, -2, 5, 1300},   // hundreds
        {0.1 + 0.2, 1, 0, 0.3},   // decimal, not binary: 0.30000000000000004 cuts to 0.3
        {2.675, 2, 5, 2.68},
        {0, 2, 9, 0},
        {1e-25, 2, 9, 0.01},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundDecimal(c.v, c.n, c.addend), c.want) << c.v << " n=" << c.n << " m=" << c.addend;
}

TEST(RoundByMode, Table)
{
    // Rule 3 looks at the digit in place n alone: 0 to 2 is cut, 3 to 7 becomes 5, 8 and 9 carry.
    // So 0.27 goes to 0.0 although 0.5 is nearer.
    const struct { int n; int rule; double v; double want; } cases[] = {
        {1, 0, 1.21, 1.3}, {1, 1, 1.25, 1.3}, {1, 2, 1.29, 1.2},
        {1, 0, -1.21, -1.3},
        {2, 3, 1.2345, 1.25}, {2, 3, 1.221, 1.2}, {2, 3, 1.288, 1.3},   // 二捨三入七捨八入
        {2, 3, 1.237, 1.25}, {2, 3, 1.2, 1.2}, {2, 3, -1.288, -1.3}, {2, 3, 1.998, 2.0},
        {1, 3, 0.27, 0.0}, {1, 3, 0.33, 0.5}, {1, 3, 0.38, 0.5}, {1, 3, 0.88, 1.0},
        {0, 3, 1.37, 1.37},    // n = 0 leaves the value
        {1, 7, 1.37, 1.37},    // unknown rule
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundByMode(c.n, c.rule, c.v), c.want) << c.v << " n=" << c.n << " rule=" << c.rule;
}

TEST(FormatNumberText, UnitsAndRounding)
{
    EXPECT_EQ(FormatNumberText("abc", 1, 1, 1), "abc");
    EXPECT_EQ(FormatNumberText("", 1, 1, 1), "");
    // The second argument is the unit (1 divides by 10, 2 by 1000), then come the rounding rule
    // and the decimals. "1250" becomes 1.25 and is cut to 1.2.
    EXPECT_EQ(FormatNumberText("1234", 2, 1, 2), "1.23");
    EXPECT_EQ(FormatNumberText("1235", 1, 1, 0), "124");
    EXPECT_EQ(FormatNumberText("1250", 2, 2, 1), "1.2");
    EXPECT_EQ(FormatNumberText("1200", 0, 0, 2), "1200");
}

TEST(EvaluateExpression, Table)
{
    const struct { const char* text; bool ok; double value; } cases[] = {
        {"1+2*3", true, 7}, {"(1+2)*3", true, 9}, {" 10 / 4 ", true, 2.5}, {"-3+5", true, 2},
        {"2*(3-(1+1))", true, 2}, {"5/0", true, 5}, {"5/0.0000001", true, 5},   // tiny divisor skipped
        {"1.5e2", true, 150}, {"", false, 0}, {"abc", false, 0}, {"1+", false, 0}, {"(1+2", false, 0},
        {"1 2", true, 12},   // blanks are ignored, as in the typed input box
    };
    for (const auto& c : cases) {
        // Starts at -1 to show that a refused expression sets the result to 0.
        double v = -1;
        EXPECT_EQ(EvaluateExpression(QString::fromUtf8(c.text), v), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

TEST(PaperSizeName, Table)
{
    // Portrait codes lie 11 above their landscape partners: A4 is 5 and 16.
    const struct { int code; const char* name; } cases[] = {
        {1, "A0横"}, {5, "A4横"}, {6, "B0横"}, {11, "B5横"}, {12, "A0縦"}, {16, "A4縦"}, {22, "B5縦"}, {23, "自由"},
        {0, ""}, {24, ""}, {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPaperSizeName(c.code), QString::fromUtf8(c.name)) << c.code;
}
