// A statement led by a range whose corners go over lines, its value ending the line of that
// range's "]" with more ranges closed on that line: run in blocks from the range the reader
// holds, a later range's count, type or corners failing on that line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(RangesAfterALeadOverLines, LaterRangesOnTheClosesLine)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n2] + $[1, 2, 3]\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n2] + $[1, 2, 3]\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n2] + $[]\r\nend\r\nreturn c", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n2] + $[1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[2,\r\n1,\r\n1, 2] & $[c, 1] & $[zz, 1]\r\nend\r\nreturn c", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n2] + $[1 / 0, 2, 3]\r\nend\r\nreturn c", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n2] / 0 + $[1, 2, 3]\r\nend\r\nreturn c", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
    });
}

TEST(RangesAfterALeadOverLines, InSubsAndLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nc = m + 1\r\nif m then\r\n$[m,\r\n1] + $[1, m, 2]\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nc = m + 1\r\nif m then\r\n$[m,\r\n1] + $[1, m, 2]\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "", "5行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
        // in a while's body the reader's passes go on to their limit (at the default step limit)
        {false, 64, 50000000, "c = 0\r\nwhile c < 3\r\nc = c + 1\r\n$[c,\r\n1] & $[1, c]\r\nwend\r\nreturn c", "", "6行目 : エラー：ループ回数上限を超えました", "", "6行目 : エラー：ループ回数上限を超えました"},
    });
}

TEST(RangesAfterALeadOverLines, StepLimits)
{
    runStepSweep({false, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n2] + $[1, 2, 3]\r\nend\r\nreturn c", "2 3 5", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "c = 1\r\nm = 1\r\nif m then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2]\r\nend\r\nreturn c", "2 3 5 6 8 8", "1|integer", "", "1|integer", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nc = m + 1\r\nif m then\r\n$[m,\r\n1] + $[1, m, 2]\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "9 2 3 5", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"});
}
