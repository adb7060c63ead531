// A statement whose expression goes on from a ")" with members' chains in it, "g.not (x + 3) +
// g.CELL(1, i)" (the word passes over the "(", the group's expression is a statement of its own
// and the rest goes on from its value) or "(x + 2)) + g.CELL(1, 2)": values, the members' errors
// and names found nowhere on their lines, read skipping in blocks and loops, Subs, step limits.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kValues = {
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x + 3) + g.CELL(1, 2)", "8|double", "", "8|double", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x + 3) & g.CELL(1, 2) & 1", "8x1|string", "", "8x1|string", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ni = 2\r\ng.not (x + (i * 3)) * g.CELL(1, i)", "0|double", "", "0|double", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\nx = 1\r\n(x + 2)) + g.CELL(1, 2)", "3|double", "", "3|double", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) + g.CELLS(1, 2).TEXT", "5|double", "", "5|double", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) = g.CELL(1, 2) - 2", "0|double", "", "0|double", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) + g.CELL(1, 2)\r\n* 2", "5|double", "", "5|double", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) + g.CELL(1, 2)\r\nROWCOUNT", "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not ('a' & x) & g.CELL(1, 2)", "a5x|string", "", "a5x|string", ""},
};

const std::vector<TwoRunCase> kErrors = {
        // names found nowhere, divisions and members a value lacks, each where the reader fails
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) + g.CELL(1, nope)", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) + g.CELL(1, 1 / 0)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x / 0) + g.CELL(1, 2)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) + nope.CELL(1, 2)", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\nh = 5\r\ng.not (x) + h.CELL(1, 2)", "", "4行目 : エラー：CELL は h integer のメンバーではありません", "", "4行目 : エラー：CELL は h integer のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) + g.nosuch(1)", "", "3行目 : エラー：g は未定義です", "", "3行目 : エラー：g は未定義です"},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) + g.CELL(1, 2) + nope", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ng.not (x) + g.CELL(1, 2)\r\ny = 1 / 0", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
};

const std::vector<TwoRunCase> kSkipped = {
        // read skipping nothing in the rest is computed; a one-line if's else after it
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 3\r\nif i <> 2 then\r\nx = i\r\nelse\r\ng.not (x + (i * 3)) + g.CELL(1, i)\r\nend\r\nnext\r\nx & i", "34|string", "", "34|string", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\nif 0 then\r\ng.not (x) + g.CELL(1, nope)\r\ng.not (x) + nope.CELL(1, 1 / 0)\r\nend\r\nx", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ni = 2\r\nif i then g.not (x) + g.CELL(1, i) else x = 4\r\nx", "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\ni = 0\r\nif i then g.not (x) + g.CELL(1, i) else x = 4\r\nx", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\nif 0 then\r\ng.not (x) + g.CELL(1, 2)\r\nend\r\n* 3", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {false, 64, 100000, "sub f(i As Variant)\r\ng = SELF\r\nx = 1\r\ng.not (x + i) & g.CELL(1, i)\r\nreturn x\r\nend sub\r\nf(2) & f(3)", "11|string", "", "11|string", ""},
        {true, 64, 100000, "sub f(i As Variant)\r\ng = SELF\r\nx = 1\r\ng.not (x + i) & g.CELL(1, i)\r\nreturn x\r\nend sub\r\nf(2) & f(3)", "11|string", "", "", "1行目 : Sub：f は定義済です "},
};

} // namespace

TEST(RestChains, Values)
{
    runTwoRunCases(kValues);
}

TEST(RestChains, ErrorsOnTheirLines)
{
    runTwoRunCases(kErrors);
}

TEST(RestChains, ReadSkippingInBlocksLoopsAndSubs)
{
    runTwoRunCases(kSkipped);
}

TEST(RestChains, StepLimits)
{
    runStepSweep({false, "g = SELF\r\nfor i = 1 to 3\r\nif i <> 2 then\r\nx = i\r\nelse\r\ng.not (x + (i * 3)) + g.CELL(1, i)\r\nend\r\nnext\r\nx & i",
                  "2 2 2 3 4 6 8 3 4 6 6 6 8 3 4 6 8 3 4 6 9", "34|string", "", "34|string", ""});
    const char* sub = "sub f(i As Variant)\r\ng = SELF\r\nx = 1\r\ng.not (x + i) & g.CELL(1, i)\r\nreturn x\r\nend sub\r\nf(2) & f(3)";
    runStepSweep({false, sub, "7 2 3 4 4 4 5 5 2 3 4 4 4 5 5", "11|string", "", "11|string", ""});
    runStepSweep({true, sub, "7 2 3 4 4 4 5 5 2 3 4 4 4 5 5", "11|string", "", "", "1行目 : Sub：f は定義済です "});
}
