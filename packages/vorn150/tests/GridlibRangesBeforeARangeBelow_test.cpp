// A statement led by a range whose corners go over lines, more ranges closed on the line of its
// "]", and a range first on a later line: that range is read as the symbol after the value, as
// its last operand finishes, and leads the statement after it. Run from the range the reader
// holds, a later range's count, type or corners failing on the "]" line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(RangesBeforeARangeBelow, LaterRangesOnTheClosesLine)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[1,\r\n2] + $[1, 2] + $[2, 1]\r\n$[1, 2]\r\nc = c + 1\r\nend\r\nreturn c", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[1,\r\n2] + $[1, 2, 3]\r\n$[1, 2]\r\nend\r\nreturn c", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[1,\r\n2] + $[1 / 0, 2]\r\n$[1, 2]\r\nend\r\nreturn c", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[1,\r\n2] + $[]\r\n$[1, 2]\r\nend\r\nreturn c", "", "4行目 : エラー：型が合いません", "", "4行目 : エラー：型が合いません"},
        // the lead's own corners fail where the reader reads them
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[c,\r\nzz] + $[1, 2]\r\n$[1, 2]\r\nend\r\nreturn c", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
    });
}

TEST(RangesBeforeARangeBelow, TheRangeBelowLeadsTheNextStatement)
{
    // its count and corners fail on its own line, as does what goes on from it
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2, 3]\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[1,\r\n2] + $[1, 2]\r\n$[zz, 1]\r\nend\r\nreturn c", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[2,\r\n1,\r\n1, 2] & $[1, 2]\r\n$[1, 2] + zz\r\nend\r\nreturn c", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
    });
}

TEST(RangesBeforeARangeBelow, ReadSkipping)
{
    // skipped, a later range's count still fails where it closes; nothing else of it is computed
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nif 0 then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2]\r\nc = 2\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nif 0 then\r\n$[1,\r\n2] + $[1, 2, 3]\r\n$[1, 2]\r\nend\r\nreturn c", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nif 0 then\r\n$[1,\r\n2] + $[zz, 1]\r\n$[1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nif 0 then\r\n$[1,\r\n2] + $[1 / 0, 2]\r\n$[1, 2] / 0\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nif 0 then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2, 3]\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(c As Variant)\r\nif c then\r\n$[1,\r\n2] + $[1, c]\r\n$[c, 2]\r\nc = c + 1\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(2)", "03|string", "", "03|string", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\nif c then\r\n$[1,\r\n2] + $[1, c]\r\n$[c, 2]\r\nc = c + 1\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(2)", "03|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangesBeforeARangeBelow, NamesInTheValue)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nd = \"s\"\r\nif c then\r\n$[1,\r\n2] & d & $[1, c]\r\n$[c, 1]\r\nend\r\nreturn c & d", "1s|string", "", "1s|string", ""},
        {false, 64, 100000, "c = 1\r\nd = \"s\"\r\nif c then\r\n$[1,\r\n2] + zz * $[1, 2]\r\n$[1, 2]\r\nend\r\nreturn c", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nc = 1\r\nd = \"s\"\r\nif c then\r\n$[1,\r\n2] + g + $[1, 2]\r\n$[1, 2]\r\nend\r\nreturn c", "11|integer", "", "11|integer", ""},
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[1,\r\n2] + $[1, 2] + 5\r\n$[1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        // a Sub named last takes the range below as its list, and fails wanting a "("
        {false, 64, 100000, "sub g(a As Variant)\r\nreturn a\r\nend sub\r\nc = 1\r\nd = \"s\"\r\nif c then\r\n$[1,\r\n2] + $[1, 2] + g\r\n$[1, 2]\r\nend\r\nreturn c", "", "9行目 : g：関数呼び出しに'('がありません", "", "9行目 : g：関数呼び出しに'('がありません"},
    });
}

TEST(RangesBeforeARangeBelow, InSubs)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(c As Variant)\r\nif c then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2]\r\nend\r\nreturn c\r\nend sub\r\nc = 1\r\nc", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "sub g(c As Variant)\r\nif c then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2]\r\nend\r\nreturn c\r\nend sub\r\nc = 1\r\nc", "1|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub f(c As Variant)\r\nif c then\r\n$[1,\r\n2] + $[1, 2, 3]\r\n$[1, 2]\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(c As Variant)\r\nif c then\r\n$[1,\r\n2] + $[1, 2, 3]\r\n$[1, 2]\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "", "4行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(c As Variant)\r\nif c then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2]\r\nc = c + 1\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "02|string", "", "02|string", ""},
    });
}

TEST(RangesBeforeARangeBelow, StepLimits)
{
    // the value's step is taken on the line of the lead's "]", the next statement's on the range below
    runStepSweep({false, "c = 1\r\nif c then\r\n$[1,\r\n2] + $[1, 2] + $[2, 1]\r\n$[1, 2]\r\nc = c + 1\r\nend\r\nreturn c", "2 4 5 6 8 8", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "c = 1\r\nif c then\r\n$[1,\r\n2] + $[1, 2, 3]\r\n$[1, 2]\r\nend\r\nreturn c", "2 4", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "sub f(c As Variant)\r\nif c then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2]\r\nc = c + 1\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(1)", "10 2 4 5 6 8 8 2 4 5 6 8 8", "02|string", "", "02|string", ""});
    runStepSweep({false, "c = 1\r\nif 0 then\r\n$[1,\r\n2] + $[1, 2]\r\n$[1, 2]\r\nc = 2\r\nend\r\nreturn c", "2 4 5 6 8 8", "1|integer", "", "1|integer", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nif c then\r\n$[1,\r\n2] + $[1, c]\r\n$[c, 2]\r\nc = c + 1\r\nend\r\nreturn c\r\nend sub\r\nf(0) & f(2)", "10 2 4 5 6 8 8 2 4 5 6 8 8", "03|string", "", "03|string", ""});
}
