// A statement led by a range whose corners go over lines, its value going on below with more
// ranges among its operands: computed on the value's last line, run twice and at each step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(RangeLedRangesBelow, TheRangesAmongTheOperands)
{
    // on the operator's line and first on a later one, with two and four corners, the value's
    // last line ending the text or before a statement, in a block taken and one passed over
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\n$[1, 1]", "3|double", "", "3|double", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\n$[1, 1]", "3|double", "", "3|double", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\n$[c, 1]\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\n$[c, 1]\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\n$[c, 1, 2, 2] & c\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\n$[c, 1, 2, 2] & c\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nc = c + 0\r\n$[2,\r\n3] -\r\n0 <\r\n$[2, c]\r\ny = 1\r\nc & y", "01|string", "", "01|string", ""},
        {true, 64, 100000, "c = 0\r\nc = c + 0\r\n$[2,\r\n3] -\r\n0 <\r\n$[2, c]\r\ny = 1\r\nc & y", "01|string", "", "01|string", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\n$[c,\r\n1] & c\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\n$[c,\r\n1] & c\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nif 1 then\r\n$[2,\r\n1] + $[1, 2] -\r\nc\r\nend\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nif 1 then\r\n$[2,\r\n1] + $[1, 2] -\r\nc\r\nend\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2,\r\n1] + $[1, 2] -\r\nc\r\nelse\r\nc = 4\r\nend\r\nc", "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2,\r\n1] + $[1, 2] -\r\nc\r\nelse\r\nc = 4\r\nend\r\nc", "4|integer", "", "4|integer", ""},
    });
}

TEST(RangeLedRangesBelow, TheReadersOwnFailures)
{
    // a later range's corners failing or miscounted, and a division: the reader's, where it fails
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\n$[c, 1, 2] & c\r\nc", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\n$[c, 1, 2] & c\r\nc", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\n$[zz, 1] & c\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\n$[zz, 1] & c\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
    });
}

TEST(RangeLedRangesBelow, InSubsAndLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(m As Variant)\r\nc = m + 0\r\n$[m,\r\n1] + $[1, m] -\r\nc\r\nreturn c\r\nend sub\r\ng(2) & g(3)", "23|string", "", "23|string", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nc = m + 0\r\n$[m,\r\n1] + $[1, m] -\r\nc\r\nreturn c\r\nend sub\r\ng(2) & g(3)", "23|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1] -\r\n$[c, 1] &\r\nc\r\nif c < 3 then goto L1\r\nc", "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1] -\r\n$[c, 1] &\r\nc\r\nif c < 3 then goto L1\r\nc", "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : label：L1 は定義済です "},
    });
}

TEST(RangeLedRangesBelow, StepLimits)
{
    runStepSweep({false, "c = 0\r\nc = c + 0\r\n$[2,\r\n3] -\r\n0 <\r\n$[2, c]\r\ny = 1\r\nc & y", "2 4 7 8", "01|string", "", "01|string", ""});
    runStepSweep({false, "c = 3\r\nif 1 then\r\n$[2,\r\n1] + $[1, 2] -\r\nc\r\nend\r\nc", "2 4 7", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "sub g(m As Variant)\r\nc = m + 0\r\n$[m,\r\n1] + $[1, m] -\r\nc\r\nreturn c\r\nend sub\r\ng(2) & g(3)", "8 2 4 6 6 2 4 6 6", "23|string", "", "23|string", ""});
}
