// A return whose value is followed by a range on its own line: the range, read as the symbol
// after the last operand, clears it, so what is left is computed over the empty operand and a
// division by it fails on the range's last line, once the corners are read.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(ReturnsBeforeARangeOnTheirLine, TheDivisionOverTheClearedOperand)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nreturn k / 2 $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k / 2 $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn k mod 2 $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn k \\ 2 $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn 1 + k / 2 $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn k / 2 $[3, 4] // note", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        // the power over the empty operand is the divisor
        {false, 64, 100000, "k = 4\r\nreturn k / 2 ^ 3 $[3, 4]", "1|double", "", "1|double", ""},
        {true, 64, 100000, "k = 4\r\nreturn k / 2 ^ 3 $[3, 4]", "1|double", "", "1|double", ""},
        // the range's "]" on a later line, or the range first on one
        {false, 64, 100000, "k = 4\r\nreturn k / 2 $[3,\r\n4]", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn k / 2\r\n$[3, 4]", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    });
}

TEST(ReturnsBeforeARangeOnTheirLine, TheClearedOperandReturned)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nreturn c $[1, 2]", "|error", "", "|error", ""},
        {true, 64, 100000, "c = 3\r\nreturn c $[1, 2]", "|error", "", "|error", ""},
        {false, 64, 100000, "c = 3\r\nreturn c + 1 $[1, 2]", "3|double", "", "3|double", ""},
        {false, 64, 100000, "c = 3\r\nreturn -c $[1, 2]", "|error", "", "|error", ""},
        {false, 64, 100000, "c = 3\r\nreturn c $[1, 2] * 2", "|error", "", "|error", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m $[m, 1]\r\nend sub\r\nreturn f(1)", "|variant", "", "|variant", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m $[m, 1]\r\nend sub\r\nreturn f(1)", "|variant", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(ReturnsBeforeARangeOnTheirLine, WhatFailsFirst)
{
    // the corners and their count are read before the division over the cleared operand; a
    // division computed before the range, or before a name found nowhere, fails first
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nreturn k / 2 $[zz, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nreturn k / 2 $[3, 4, 5]", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "k = 4\r\nreturn k / zz $[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / 0 + c $[0, 0]", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn k / 0 + c $[0, 0]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k / 0 + c $[0, 0]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn k / 0 + c\r\n$[0, 0]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
    });
}

TEST(ReturnsBeforeARangeOnTheirLine, InSubsLoopsAndIfs)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m / 2 $[m, 1]\r\nend sub\r\nreturn f(1)", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m / 2 $[m, 1]\r\nend sub\r\nreturn f(1)", "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nreturn k / j $[j, 1]\r\nnext\r\nreturn 7", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nif k then\r\nreturn k / 2 $[3, 4]\r\nend if\r\nreturn 7", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nif k = 9 then\r\nreturn k / 2 $[3, 4]\r\nend if\r\nreturn 7", "7|integer", "", "7|integer", ""},
        // after exit the return is read skipping, its range leading the statement after it
        {false, 64, 100000, "k = 4\r\nexit\r\nreturn k / 2 $[3, 4]", "3 4 3 4|range", "", "3 4 3 4|range", ""},
    });
}

TEST(ReturnsBeforeARangeOnTheirLine, StepLimits)
{
    runStepSweep({false, "k = 4\r\nreturn k / 2 ^ 3 $[3, 4]", "2 2", "1|double", "", "1|double", ""});
    runStepSweep({false, "k = 4\r\nc = 3\r\nreturn k / 0 + c $[0, 0]", "2 3 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "sub f(m As Variant)\r\nreturn m / 2 $[m, 1]\r\nend sub\r\nreturn f(1)", "4 4 2 2", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"});
    runStepSweep({false, "k = 4\r\nfor j = 1 to 2\r\nreturn k / j $[j, 1]\r\nnext\r\nreturn 7", "2 2 2 3 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "k = 4\r\nif k = 9 then\r\nreturn k / 2 $[3, 4]\r\nend if\r\nreturn 7", "2 3 3 3 4 5 5", "7|integer", "", "7|integer", ""});
}
