// A while's or do's condition read before its body holding a range of a wrong count: it fails
// as the condition is first read, on the header's line, whatever its operands hold.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(LoopConditionsMiscounted, FailAtTheHeader)
{
    // one, three and five corners and none, before and after other operands and ranges; what
    // fails first in the condition is what the run names
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\ndo until $[1, 2, 3] < 1\r\nc = c + 1\r\nloop\r\nreturn c", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\ndo until $[1, 2, 3] < 1\r\nc = c + 1\r\nloop\r\nreturn c", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nwhile $[1] + c\r\nc = c - 1\r\nwend\r\nreturn c", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\ndo while c + $[]\r\nc = c - 1\r\nloop\r\nreturn c", "", "2行目 : エラー：型が合いません", "", "2行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 1\r\ndo while $[1, 2] + $[c] // note\r\nloop\r\nreturn c", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nwhile $[1] + c c = c + 1\r\nwend\r\nreturn c", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nwhile zz + $[1]\r\nc = c - 1\r\nwend\r\nreturn c", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nwhile $[zz] + c\r\nc = c - 1\r\nwend\r\nreturn c", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\ndo until $[1 / 0, 2, 3]\r\nloop\r\nreturn c", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 1\r\ndo until 1 / 0 + $[1, 2, 3]\r\nloop\r\nreturn c", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
    });
}

TEST(LoopConditionsMiscounted, InSubsLoopsAndIfs)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nc = 1\r\nwhile $[g(1), 2, 3]\r\nwend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nc = 1\r\nwhile $[g(1), 2, 3]\r\nwend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nc = m + 1\r\nwhile $[m, 2, c] > 0\r\nc = c + 1\r\nwend\r\nreturn c\r\nend sub\r\nf(1) & f(0)", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nc = m + 1\r\nwhile $[m, 2, c] > 0\r\nc = c + 1\r\nwend\r\nreturn c\r\nend sub\r\nf(1) & f(0)", "", "3行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 1\r\nfor j = 1 to 2\r\nc = c + 1\r\ndo until not $[c]\r\nloop\r\nnext\r\nreturn c", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nif c = 0 then\r\nwhile $[1, 2, 3, 4, 5] or c\r\nwend\r\nend\r\nreturn c", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        // read skipping, the range fails too
        {false, 64, 100000, "c = 0\r\nif c then\r\nwhile $[1] + c\r\nwend\r\nelse\r\nc = 4\r\nend\r\nreturn c", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\ndo\r\nexit do\r\ndo until $[1, 2, 3]\r\nloop\r\nloop\r\nreturn c", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
    });
}

// The third field's numbers match the script lines a run passes through before the range's error
// ends it.
TEST(LoopConditionsMiscounted, StepLimits)
{
    runStepSweep({false, "c = 1\r\ndo until $[1, 2, 3] < 1\r\nc = c + 1\r\nloop\r\nreturn c", "2", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nc = 1\r\nwhile $[g(1), 2, 3]\r\nwend\r\nreturn c", "4 5 2 2", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"});
    runStepSweep({true, "sub f(m As Variant)\r\nc = m + 1\r\nwhile $[m, 2, c] > 0\r\nc = c + 1\r\nwend\r\nreturn c\r\nend sub\r\nf(1) & f(0)", "8 2 3", "", "3行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "});
    runStepSweep({false, "c = 1\r\nfor j = 1 to 2\r\nc = c + 1\r\ndo until not $[c]\r\nloop\r\nnext\r\nreturn c", "2 2 2 3 4", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"});
}
