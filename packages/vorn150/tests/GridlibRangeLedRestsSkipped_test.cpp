// A statement led by a range read skipping, more ranges in its rest and the rest going on over
// line ends after an operator: each range's corners are read where it stands, a wrong count
// failing on the line of its "]", and every line of the rest counted up to its end.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(RangeLedRestsSkipped, InBlocksAndSubs)
{
    // a name after the statement fails on its own line
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2,\r\n1] + $[1, 2] -\r\nc\r\nelse\r\nc = 4\r\nend\r\nc", "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2,\r\n1] + $[1, 2] -\r\nc\r\nelse\r\nc = 4\r\nend\r\nc", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nelse\r\nc = 4\r\nend\r\nc", "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nelse\r\nc = 4\r\nend\r\nc", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2] -\r\n\r\nc + $[3, 4]\r\nend\r\nc & zz", "", "7行目 : エラー：zz は未定義です", "", "7行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2] -\r\n\r\nc + $[3, 4]\r\nend\r\nc & zz", "", "7行目 : エラー：zz は未定義です", "", "7行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[$[1, 1], 2] -\r\nc ' n\r\nend\r\nc & zz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[$[1, 1], 2] -\r\nc ' n\r\nend\r\nc & zz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[zz, 2] -\r\nzz / 0\r\nend\r\nc & zz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[zz, 2] -\r\nzz / 0\r\nend\r\nc & zz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then\r\nc = 5\r\nelse\r\n$[2, 1] - $[1, 2, 3, 4] and\r\nnot c\r\nend\r\nc", "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "c = 3\r\nif c then\r\nc = 5\r\nelse\r\n$[2, 1] - $[1, 2, 3, 4] and\r\nnot c\r\nend\r\nc", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "c = 3\r\nx = 1\r\nif x then\r\nexit\r\nend\r\n$[2, 1] + $[1, 2] -\r\nc\r\nc", "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {true, 64, 100000, "c = 3\r\nx = 1\r\nif x then\r\nexit\r\nend\r\n$[2, 1] + $[1, 2] -\r\nc\r\nc", "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 100000, "sub f(c As Variant)\r\n$[2, 1] + $[1, 2] -\r\nc\r\nreturn c\r\nend sub\r\nc = 3\r\nzz", "", "7行目 : エラー：zz は未定義です", "", "7行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub f(c As Variant)\r\n$[2, 1] + $[1, 2] -\r\nc\r\nreturn c\r\nend sub\r\nc = 3\r\nzz", "", "7行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2] -\r\nc + $[]\r\nend\r\nc", "", "4行目 : エラー：型が合いません", "", "4行目 : エラー：型が合いません"},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2] -\r\nc + $[]\r\nend\r\nc", "", "4行目 : エラー：型が合いません", "", "4行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1,\r\n2] -\r\nc\r\nend\r\nc & zz", "", "7行目 : エラー：zz は未定義です", "", "7行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1,\r\n2] -\r\nc\r\nend\r\nc & zz", "", "7行目 : エラー：zz は未定義です", "", "7行目 : エラー：zz は未定義です"},
    });
}

// The for's body is gone over by each pass, while the while's inner if is never true, as c stays
// at 2 or below, so its two-line rest is only passed over.
TEST(RangeLedRestsSkipped, InLoops)
{
    // The "' n" comment matters where c = c + 1 stands right above the range: with it c reaches 2.
    // InBodiesAndLoops of RangeLedValueFailsBelow has a like loop without it, and there c is
    // expected to end at 0.
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n$[2, 1] + $[1, 2] -\r\nc\r\nnext\r\nc", "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n$[2, 1] + $[1, 2] -\r\nc\r\nnext\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nwhile c < 2\r\nc = c + 1 ' n\r\nif c > 5 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nwend\r\nc", "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "c = 0\r\nwhile c < 2\r\nc = c + 1 ' n\r\nif c > 5 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nwend\r\nc", "2|integer", "", "2|integer", ""},
    });
}

// The string after the script lists the lines the counted steps fall on, in order; value and error
// for both runs follow it.
TEST(RangeLedRestsSkipped, StepLimits)
{
    runStepSweep({false, "c = 3\r\nif 0 then\r\n$[2,\r\n1] + $[1, 2] -\r\nc\r\nelse\r\nc = 4\r\nend\r\nc", "2 4 7 9", "4|integer", "", "4|integer", ""});
    // The group 3 3 4 stands three times though the loop makes two passes. The last is followed by
    // 7, the line after next, and c is still 2, so that time the body is read without computing.
    runStepSweep({false, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n$[2, 1] + $[1, 2] -\r\nc\r\nnext\r\nc", "2 2 2 3 3 4 6 3 3 4 6 3 3 4 7", "2|integer", "", "2|integer", ""});
}
