// A statement led by a range whose value goes on below after an operator, with more ranges in
// it: the lead on its own line with later ranges on it, later ranges standing first on a later
// line (every line end before them counted where the value ends and where it fails), and later
// ranges whose corners are names or whose count is wrong, run and read skipping in blocks, loops
// and Sub bodies; and assignments over line ends read skipping whose ranges count wrong.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(RangeLedLaterRanges, LeadOnItsLine)
{
    // a count failing in a later range fails on its line, run or read skipping
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] + $[1, 2] -\r\nc\r\nend\r\nc & zz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2] -\r\nc\r\nelse\r\nc = 4\r\nend\r\nc", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "c = 3\r\nif c then\r\nc = 5\r\nelse\r\n$[2, 1] & $[1, 2] &\r\n\r\nc\r\nend\r\nc & zz", "", "9行目 : エラー：zz は未定義です", "", "9行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] & $[1, 2] /\r\n0\r\nend\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] & $[1, 2] &\r\nzz\r\nend\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] & $[1, 2] & zz &\r\nc\r\nend\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] + $[1, 2] -\r\nc ' n\r\nend\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] + $[1, 2] -\r\nc\r\n$[1, 2]\r\nend\r\nc", "3|integer", "", "3|integer", ""},
    });
}

TEST(RangeLedLaterRanges, LaterRangeFirstOnALaterLine)
{
    // a division fails on the line of the symbol after its divisor, a range or not
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nc & zz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nc & zz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2,\r\n1] &\r\n\r\n$[1, 2] & c\r\nend\r\nc & zz", "", "8行目 : エラー：zz は未定義です", "", "8行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] &\r\n$[1, 2] /\r\n0\r\nend\r\nc", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] &\r\n$[1, 2] / 0\r\nend\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] &\r\n$[1, 2] &\r\n$[2, 2] / 0\r\nend\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] +\r\nc +\r\n$[1, 1] & zz\r\nend\r\nc", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] &\r\n$[$[1, 1], 2] & c\r\nend\r\nc & zz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] mod\r\n$[1, 2]\r\nend\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] & c &\r\n$[1, 2]\r\nend\r\nc & zz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] &\r\n$[1, 2, 3] & c\r\nend\r\nc & zz", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2, 1] &\r\n$[1, 2] /\r\n0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nx = 1\r\nif x then\r\nexit\r\nend\r\n$[2, 1] &\r\n$[1, 2] & c\r\nc", "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 100000, "c = 3 ' n\r\nif c then\r\nx = $[2,\r\n1] &\r\n$[1, 2] /\r\n0\r\nend\r\nx", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(c As Variant)\r\n$[2, 1] &\r\n$[1, 2] & c\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "34|string", "", "34|string", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\n$[2, 1] &\r\n$[1, 2] & c\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "34|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(c As Variant)\r\n$[2, 1] &\r\n$[1, 2] / 0\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(c As Variant)\r\n$[2, 1] &\r\n$[1, 2] / 0\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nif i = 2 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nif i = 2 then\r\n$[2, 1] &\r\n$[1, 2] / 0\r\nend\r\nnext\r\nc", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
    });
}

TEST(RangeLedLaterRanges, LaterCornersNamed)
{
    // a name found nowhere among the corners fails as it is read, on its line; a corner
    // computed fails on its own line
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] + $[c, 1] /\r\n0\r\nend\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nd = \"s\"\r\nif c then\r\n$[2, 1] + $[d, 1] -\r\nc\r\nend\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] + $[c, c] /\r\nzz\r\nend\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] & $[c, 1] & zz &\r\nc\r\nend\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] + $[zz, 1] /\r\n0\r\nend\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] &\r\n$[zz, 1] & c\r\nend\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] &\r\n\r\n$[c, 1] /\r\nc\r\nend\r\nc & zz", "", "8行目 : エラー：zz は未定義です", "", "8行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] + $[c / 0, 1] +\r\nc\r\nend\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(c As Variant)\r\n$[2,\r\n1] + $[c, 1] /\r\n(c - 4)\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(c As Variant)\r\n$[2,\r\n1] + $[c, 1] /\r\n(c - 4)\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangeLedLaterRanges, LaterCountsWrong)
{
    // run, a later range of a wrong count fails as it is read, on the line of its "]"; a
    // division computed or a name found nowhere before it fails first
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nd = \"s\"\r\nc = c + 0\r\n$[2,\r\n1] + $[1, 2, 3] /\r\n0\r\nc", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nd = \"s\"\r\nc = c + 0\r\n$[2,\r\n1] &\r\nc &\r\n$[1, 2, 3] & c\r\nc", "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nd = \"s\"\r\nc = c + 0\r\n$[2,\r\n1] & c < d &\r\n$[1, 2, 3, 4, 5] & c\r\nc", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nd = \"s\"\r\nc = c + 0\r\n$[2,\r\n1] & c &\r\n($[1, 2, 3]) & c\r\nc", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nd = \"s\"\r\nc = c + 0\r\n$[2,\r\n1] & \"]\" &\r\n$[1, 2, 3] & c\r\nc", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nd = \"s\"\r\nc = c + 0\r\n$[2,\r\n1] & c / 0 &\r\n$[1, 2, 3] & c\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nd = \"s\"\r\nc = c + 0\r\n$[2,\r\n1] & zz &\r\n$[1, 2, 3] & c\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nd = \"s\"\r\nc = c + 0\r\n$[2,\r\n1] & c &\r\n$[1, 2,\r\n3] & c\r\nc", "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(c As Variant)\r\nreturn c\r\nend sub\r\nd = 1\r\nc = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\n$[1, 2, 3] & c\r\nc", "", "9行目 : エラー：引数の個数が合いません", "", "9行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(c As Variant)\r\nreturn c\r\nend sub\r\nd = 1\r\nc = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\n$[1, 2, 3] & c\r\nc", "", "9行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangeLedLaterRanges, SkippedAssignsCountingWrong)
{
    // an assignment over line ends read skipping fails at a range of a wrong count (or "$[]")
    // on the line of that range's "]", wherever its corners stand
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1, 2] +\r\nc\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + $[] +\r\nc\r\nend\r\nreturn c", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j, 1] +\r\nc + $[1,\r\n2, 3]\r\nend\r\nreturn c", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[$[1,\r\n2, 3], 1] +\r\nc\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = \"]\" & $[j,\r\n1, 2] +\r\nc\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif c then\r\nc = 4\r\nelse\r\nx = $[j, 1\r\n] + $[1] +\r\nc\r\nend\r\nreturn c", "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(j As Variant)\r\nif j > 5 then\r\nx = c +\r\n$[j,\r\n1, 2,\r\n3, 4, 5] & c\r\nend\r\nreturn j\r\nend sub\r\nc = 1\r\nreturn f(1) & f(2)", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(j As Variant)\r\nif j > 5 then\r\nx = c +\r\n$[j,\r\n1, 2,\r\n3, 4, 5] & c\r\nend\r\nreturn j\r\nend sub\r\nc = 1\r\nreturn f(1) & f(2)", "", "6行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nif j > 5 then\r\nx = $[j,\r\n1, 2] +\r\nc\r\nend\r\nnext\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
    });
}

// The list of numbers gives the line each step after the first falls on, so a script of four steps
// has three entries. A change in how many steps a statement costs, or in the line it is counted
// on, alters the list even when value and error stay the same.
TEST(RangeLedLaterRanges, StepLimits)
{
    runStepSweep({false, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1, 2] +\r\nc\r\nend\r\nreturn c", "2 3 4", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "c = 3\r\nif c then\r\n$[2, 1] + $[1, 2] -\r\nc\r\nend\r\nc", "2 3 6", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "c = 3\r\nif 0 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nc", "2 3 6", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "c = 3\r\nif c then\r\n$[2,\r\n1] &\r\n$[1, 2] /\r\n0\r\nend\r\nc", "2 4", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"});
    runStepSweep({false, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nif i = 2 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nc", "2 2 2 3 3 4 5 8 3 3 4 5 8 3 3 4 5 8 3 3 4 5 9", "3|integer", "", "3|integer", ""});
}
