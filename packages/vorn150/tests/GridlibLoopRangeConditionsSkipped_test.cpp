// While and do loops read skipping whose conditions hold ranges: the corners read as the reader
// reads them, the value the condition leaves held after the loop, steps and nesting.
#include "TwoRunCases.h"

// a for passing over its body: what the skipped loop's condition leaves is the for's value
TEST(LoopRangeConditionsSkipped, ValueLeftByTheCondition)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 7\r\nfor i = 1 to 0\r\ndo until $[2, 3] < 1\r\nloop\r\nnext", "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "x = 'q'\r\nfor i = 1 to 0\r\nwhile $[1, 2] + 5\r\nx = 1\r\nwend\r\nnext", "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "x = 7\r\nfor i = 1 to 0\r\ndo\r\nx = 1\r\nloop until $[-2, 3] = 'a'\r\nnext", "a|string", "",
         "a|string", ""},
        {false, 64, 100000, "x = 7\r\nfor i = 1 to 0\r\ndo while $[$[1, 2], 3, 4, -5]\r\nloop until -$[3, 2]\r\nnext",
         "3 2 3 2|range", "", "3 2 3 2|range", ""},
        {false, 64, 100000, "x = 7\r\nfor i = 1 to 0\r\ndo until 5 + $[1, 2]\r\nloop\r\nnext", "1 2 1 2|range", "",
         "1 2 1 2|range", ""},
        {false, 64, 100000, "x = 7\r\nfor i = 1 to 0\r\nwhile 'a' & -$[1, 2, 3, 4]\r\nwend\r\nnext", "1 2 3 4|range", "",
         "1 2 3 4|range", ""},
    });
}

// read skipping after an if not taken, a for's last pass, an exit or a continue, in a Sub too;
// a corner count failing skipped, a division in a corner not computed
TEST(LoopRangeConditionsSkipped, WherePartsAreSkipped)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 7\r\nif 0 then\r\ndo until $[2, 3] < 1\r\nx = 1\r\nloop\r\nend", "7|integer", "",
         "7|integer", ""},
        {false, 64, 100000, "x = 7\r\nwhile 0\r\ndo until not $[1, 2] or 2.5\r\nloop\r\nwend", "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000,
         "sub g(k As Variant)\r\ns = ''\r\nfor j = 1 to k\r\ni = 0\r\ndo until $[2, j] < i * 10 or i > 5\r\ni = i + 1\r\ns = s & i\r\nloop\r\nnext\r\nreturn s\r\nend sub\r\ng(3) & g(2)",
         "11111|string", "", "11111|string", ""},
        {true, 64, 100000,
         "sub g(k As Variant)\r\ns = ''\r\nfor j = 1 to k\r\ni = 0\r\ndo until $[2, j] < i * 10 or i > 5\r\ni = i + 1\r\ns = s & i\r\nloop\r\nnext\r\nreturn s\r\nend sub\r\ng(3) & g(2)",
         "11111|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 2\r\ndo while $[i, 1] < 3 and i < 9\r\ns = s & i\r\nexit\r\nloop\r\nnext\r\ns & i",
         "123|string", "", "123|string", ""},
        {false, 64, 100000, "i = 0\r\nwhile i < 3\r\ni = i + 1\r\ncontinue\r\ndo until $[i, (2 + i)] > 1\r\nloop\r\nwend\r\ni",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "i = 0\r\nwhile 1\r\ni = i + 1\r\nexit\r\nwhile $[i, 1, 2, 3] * 2\r\ni = 9\r\nwend\r\nwend\r\ni",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 7\r\nif 0 then\r\ndo until $[1, 2, 3] < 1\r\nloop\r\nend\r\nx", "",
         "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 7\r\nif 0 then\r\nwhile $[1 / 0, 2] < 1\r\nwend\r\nend\r\nx", "7|integer", "",
         "7|integer", ""},
    });
}

TEST(LoopRangeConditionsSkipped, StepLimits)
{
    runStepSweep({false, "w = 0\r\nfor i = 1 to 1\r\ndo until $[i, 2] < i\r\nx = 1\r\nloop\r\nnext\r\ni",
                  "2 2 2 3 4 6 3 4 7", "2|integer", "", "2|integer", ""});
    runStepSweep({false,
                  "sub f(m As Variant)\r\nfor i = 1 to m\r\ndo\r\nx = 1\r\nloop until $[m, i] = 0\r\nnext\r\nreturn i\r\nend sub\r\nf(1) & f(2)",
                  "9 2 2 2 3 4 6 3 4 7 7 2 2 2 3 4 6 3 4 6 3 4 7 7", "23|string", "", "23|string", ""});
}

// a corner's groups read as deep as the reader reads them skipping
TEST(LoopRangeConditionsSkipped, NestingInCorners)
{
    runDepthForms({
        {"for i = 1 to 0\r\ndo until $[1, ", "] < 1\r\nloop\r\nnext\r\n'e'", 397, "e|string",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 0\r\nwhile ", " + $[1, 2]\r\nwend\r\nnext\r\n'e'", 397, "e|string",
         "2行目 : エラー：式の入れ子が深すぎます"},
    });
}
