// A ")" over a sheet or a range held, an operator last and only line ends after it to the text's
// end: the empty operand there stands for the value held itself, so the operation reads the sheet
// or range twice, failing (a division by its empty number) on the last line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kReadTwice = {
        {false, 64, 100000, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) +\r\n", "0|double", "", "0|double", ""},
        {false, 64, 100000, "$[1, 2] = 'ab'\r\nx = $[1, 2]\r\n) &\r\n\r\n", "|string", "", "|string", ""},
        {false, 64, 100000, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) -", "0|double", "", "0|double", ""},
        {false, 64, 100000, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) *\r\n  \r\n", "0|double", "", "0|double", ""},
        {false, 64, 100000, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) ^\r\n", "1|double", "", "1|double", ""},
        {false, 64, 100000, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) <=\r\n", "1|double", "", "1|double", ""},
        {false, 64, 100000, "$[1, 2] = 'ab'\r\nx = $[1, 2]\r\n) <>\r\n", "0|double", "", "0|double", ""},
        {false, 64, 100000, "$[1, 1] = 3\r\nx = SELF\r\n) +\r\n", "0|double", "", "0|double", ""},
        {false, 64, 100000, "$[1, 1] = 3\r\nx = SELF\r\n) &\r\n", "|string", "", "|string", ""},
        {false, 64, 100000, "$[1, 2] = 7\r\nx = $[1, 2, 3, 4]\r\n) *\r\n", "0|double", "", "0|double", ""},
        {false, 64, 100000, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) and\r\n", "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {true, 64, 100000, "sub g()\r\nend sub\r\n$[1, 2] = 4\r\nx = $[1, 2]\r\n) +\r\n", "0|double", "", "",
         "1行目 : Sub：g は定義済です "},
};

const std::vector<TwoRunCase> kDivisions = {
        {false, 64, 100000, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) /\r\n", "", "4行目 : ゼロ除算エラー", "",
         "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = $[1, 2]\r\n) /\r\n\r\n", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "$[2, 2] = 2.5\r\nx = $[2, 2]\r\n) \\\r\n", "", "4行目 : ゼロ除算エラー", "",
         "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) mod\r\n", "", "4行目 : ゼロ除算エラー", "",
         "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = $[1, 2]\r\n) mod", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
};

const std::vector<StepSweep> kSteps = {
        {false, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) +\r\n", "2 3", "0|double", "", "0|double", ""},
        {false, "$[1, 2] = 4\r\nx = $[1, 2]\r\n) /\r\n", "2 3", "", "4行目 : ゼロ除算エラー", "",
         "4行目 : ゼロ除算エラー"},
};

} // namespace

TEST(HeldRangeReadTwice, OperationOverTheValueHeldItself)
{
    runTwoRunCases(kReadTwice);
}

TEST(HeldRangeReadTwice, DivisionFailsOnTheLastLine)
{
    runTwoRunCases(kDivisions);
}

TEST(HeldRangeReadTwice, StepLimits)
{
    for (const StepSweep& s : kSteps)
        runStepSweep(s);
}
