// A statement led by a range whose corners go over lines, more ranges closed on the line of its
// "]" with names among their corners: run as a block's, a loop's or a Sub body's statement, the
// names bound as it runs (a Sub called by its bare name is called), a later range's corner,
// count or a division failing on that line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(LaterRangesWithNames, InBlocksAndLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[m,\r\n1] + $[1, m, 2]\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[m,\r\n1] + $[1, m, 2]\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[1, m]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[1, m]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[-m, 1] & $[m + 1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[-m, 1] & $[m + 1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 2\r\n$[m,\r\n1] & $[1, m]\r\nnext\r\nreturn c", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nfor m = 1 to 2\r\n$[m,\r\n1] & $[1, m]\r\nnext\r\nreturn c", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 2\r\nif m > 1 then\r\n$[1,\r\n1] + $[m, 1, 2]\r\nend\r\nnext\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 0\r\nfor m = 1 to 2\r\nif m > 1 then\r\n$[1,\r\n1] + $[m, 1, 2]\r\nend\r\nnext\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nc = m + 1\r\nif m then\r\n$[m,\r\n1] + $[1, m, 2]\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nc = m + 1\r\nif m then\r\n$[m,\r\n1] + $[1, m, 2]\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "", "5行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif 0 then\r\n$[1,\r\n1] + $[m, 1, 2]\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\nm = 1\r\nif 0 then\r\n$[1,\r\n1] + $[m, 1, 2]\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
    });
}

// A failure ends the script before its return, so those rows expect no value; the first run of the
// script with g is the case here that gets through.
TEST(LaterRangesWithNames, WhatFails)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[zz, 1]\r\nend\r\nreturn c", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[zz, 1]\r\nend\r\nreturn c", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] / 0 + $[m, 1]\r\nend\r\nreturn c", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] / 0 + $[m, 1]\r\nend\r\nreturn c", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[m / 0, 1]\r\nend\r\nreturn c", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[m / 0, 1]\r\nend\r\nreturn c", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[2,\r\n1,\r\n1, 2] & $[m, 1] & $[zz, 1]\r\nend\r\nreturn c", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[2,\r\n1,\r\n1, 2] & $[m, 1] & $[zz, 1]\r\nend\r\nreturn c", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[g, 1]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[g, 1]\r\nend\r\nreturn c", "1|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nc = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[h, 1]\r\nend\r\nreturn c", "", "8行目 : h：関数呼び出しに'('がありません", "", "8行目 : h：関数呼び出しに'('がありません"},
        {true, 64, 100000, "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nc = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[h, 1]\r\nend\r\nreturn c", "", "8行目 : h：関数呼び出しに'('がありません", "", "1行目 : Sub：h は定義済です "},
    });
}

// Line numbers inside the lists count from the script's first line, so editing a script means
// tracing its list again.
TEST(LaterRangesWithNames, StepLimits)
{
    runStepSweep({false, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[1, m]\r\nend\r\nreturn c", "2 3 5 7 7", "1|integer", "", "1|integer", ""});
    runStepSweep({false, "sub g()\r\nreturn 5\r\nend sub\r\nc = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n1] + $[g, 1]\r\nend\r\nreturn c", "4 5 6 8 2 2 10 10", "1|integer", "", "1|integer", ""});
    // The range statement shows as the single 4 between the three 2s of the for and the two 6s of
    // the return.
    runStepSweep({false, "c = 0\r\nfor m = 1 to 2\r\n$[m,\r\n1] & $[1, m]\r\nnext\r\nreturn c", "2 2 2 4 6 6", "0|integer", "", "0|integer", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nc = m + 1\r\nif m then\r\n$[m,\r\n1] + $[1, m, 2]\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "9 2 3 5", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"});
}
