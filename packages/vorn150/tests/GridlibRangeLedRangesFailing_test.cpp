// A statement led by a range whose corners go over lines, more ranges of literal corners after
// it on their own lines, and a division or a name found nowhere in its value below: computed
// on the value's last line, the division failing on the line of the symbol after its divisor,
// the name where it stands.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(RangeLedRangesFailing, WhereEachFails)
{
    // what is computed before the later ranges fails on its own line, and so do a corner
    // computed in a later range and a wrong count there
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] / 0 + $[1, 2] +\r\nc\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] / 0 + $[1, 2] +\r\nc\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n\r\n0\r\nc", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n\r\n0\r\nc", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0 + $[2, 2]\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0 + $[2, 2]\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] \\\r\n0 + $[1, 1]\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] \\\r\n0 + $[1, 1]\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] +\r\nzz\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] +\r\nzz\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + zz + $[1, 2] +\r\nc\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + zz + $[1, 2] +\r\nc\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] mod\r\n(2 - c)\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] mod\r\n(2 - c)\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0 / zz\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0 / zz\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] ^\r\n2 / 0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] ^\r\n2 / 0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[c / 0, 1] +\r\nc\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[c / 0, 1] +\r\nc\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\n$[1, 1] / 0\r\nc", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\n$[1, 1] / 0\r\nc", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2, 3] /\r\n0\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2, 3] /\r\n0\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
    });
}

TEST(RangeLedRangesFailing, AssignedInBlocksLoopsAndSubs)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nx = $[2,\r\n1] + $[1, 2] /\r\n0\r\nx", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nx = $[2,\r\n1] + $[1, 2] /\r\n0\r\nx", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nx = $[2,\r\n1] + $[1, 2] /\r\nc\r\nx", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 3\r\nx = $[2,\r\n1] + $[1, 2] /\r\nc\r\nx", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 3\r\nx = $[1, 2,\r\n3, 4] & $[3, 4] mod\r\n0\r\nx", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nx = $[1, 2,\r\n3, 4] & $[3, 4] mod\r\n0\r\nx", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nif 1 then\r\nx = $[2,\r\n1] + $[1, 2] +\r\nzz\r\nend\r\nx & c", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif 1 then\r\nx = $[2,\r\n1] + $[1, 2] +\r\nzz\r\nend\r\nx & c", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = $[2,\r\n1] + $[1, 2] /\r\n(c - 1)\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = $[2,\r\n1] + $[1, 2] /\r\n(c - 1)\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\n$[2,\r\n1] + $[1, 2] /\r\n(2 - c)\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\n$[2,\r\n1] + $[1, 2] /\r\n(2 - c)\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "sub f(c As Variant)\r\nx = $[2,\r\n1] + $[1, 2] /\r\nc\r\nreturn x\r\nend sub\r\nf(2) & f(0)", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(c As Variant)\r\nx = $[2,\r\n1] + $[1, 2] /\r\nc\r\nreturn x\r\nend sub\r\nf(2) & f(0)", "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(c As Variant)\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0\r\nreturn c\r\nend sub\r\nf(3)", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(c As Variant)\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\n0\r\nreturn c\r\nend sub\r\nf(3)", "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
    });
}

// Both scripts finish with a value, so their lists run through to the last statement, and neither
// divisor is ever zero.
TEST(RangeLedRangesFailing, StepLimits)
{
    runStepSweep({false, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2] /\r\nc\r\nc", "2 4 6", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "c = 0\r\nfor i = 1 to 2\r\nc = $[2,\r\n1] + $[1, 2] /\r\n(c - 1)\r\nnext\r\nc", "2 2 2 3 6 3 6 3 7", "0|integer", "", "0|integer", ""});
}
