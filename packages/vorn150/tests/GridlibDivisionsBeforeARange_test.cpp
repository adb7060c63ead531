// An assignment's value, or a statement led by a name, ended by a range read as the symbol
// after its last operand, with a division over that operand: the range clears it, so the
// division fails on the range's last line once its corners are read, unless an operation below
// gives it a divisor.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(DivisionsBeforeARange, TheDivisionOverTheClearedOperand)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nx = k / 2 $[3, 4]\r\nreturn x", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nx = k / 2 $[3, 4]\r\nreturn x", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nx = k mod 2 $[3, 4]\r\nreturn x", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nx = k \\ 2 $[3, 4]\r\nreturn x", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nx = 1 + k / 2 $[3, 4]\r\nreturn x", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        // the power over the empty operand is the divisor
        {false, 64, 100000, "k = 4\r\nx = k / 2 ^ 3 $[3, 4]\r\nreturn x", "1|double", "", "1|double", ""},
        // the range first on a later line, or its "]" on one
        {false, 64, 100000, "k = 4\r\nx = k / 2\r\n$[3, 4]\r\nreturn x", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nx = k / 2 $[3,\r\n4]\r\nreturn x", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    });
}

TEST(DivisionsBeforeARange, WhatFailsFirst)
{
    // the range's corners and count are read before the division; a division computed before
    // the range fails first
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nx = k / 2 $[zz, 4]\r\nreturn x", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nx = k / 2 $[3, 4, 5]\r\nreturn x", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "k = 4\r\nx = k / 0 + k / 2 $[3, 4]\r\nreturn x", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
    });
}

TEST(DivisionsBeforeARange, InSubsLoopsAndIfs)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nx = m / 2 $[m, 1]\r\nreturn x\r\nend sub\r\nf(1)", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nx = m / 2 $[m, 1]\r\nreturn x\r\nend sub\r\nf(1)", "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk = k / 2 $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nif k then x = k / 2 $[3, 4]\r\nreturn x", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
    });
}

TEST(DivisionsBeforeARange, StepLimits)
{
    runStepSweep({false, "k = 4\r\nx = k / 2 ^ 3 $[3, 4]\r\nreturn x", "2 2 3 3", "1|double", "", "1|double", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nx = m / 2 $[m, 1]\r\nreturn x\r\nend sub\r\nf(1)", "5 2", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"});
    runStepSweep({false, "k = 4\r\nfor j = 1 to 2\r\nk = k / 2 $[j, 1]\r\nnext\r\nreturn k", "2 2 2 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
}

TEST(DivisionsBeforeARange, StatementsLedByAName)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nk / 2 $[3, 4]\r\nreturn k", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nk / 2 $[3, 4]\r\nreturn k", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nk / 2\r\n$[3, 4]\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nk mod 2 $[3, 4]\r\nreturn k", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\n1 + k / 2 $[3, 4]\r\nreturn k", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nk / 2 $[3, 4] + 1", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nk / 2 ^ 3 $[3, 4]\r\nreturn k", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "k = 4\r\nk / 2 $[zz, 4]\r\nreturn k", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nk / zz $[3, 4]\r\nreturn k", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub f(m As Variant)\r\nm / 2 $[m, 1]\r\nreturn m\r\nend sub\r\nf(1)", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nm / 2 $[m, 1]\r\nreturn m\r\nend sub\r\nf(1)", "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j, 1]\r\nnext\r\nreturn k", "2 2 2 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "sub f(m As Variant)\r\nm / 2 $[m, 1]\r\nreturn m\r\nend sub\r\nf(1)", "5 2", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"});
}
