// A value led by a range whose corners go over lines, going on below, with a name found nowhere
// before its last line: returned or as a block's statement, it fails as that name is read, on
// the name's own line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(RangeLedNamesFoundNowhereAbove, FailOnTheNamesLine)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nreturn $[2,\r\n1] & zz &\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nreturn $[2,\r\n1] & zz &\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        // named as written
        {false, 64, 100000, "c = 1\r\nreturn $[2,\r\n1] & ZZ &\r\nc", "", "3行目 : エラー：ZZ は未定義です", "", "3行目 : エラー：ZZ は未定義です"},
        {false, 64, 100000, "c = 1\r\nreturn $[2,\r\n1] & c &\r\nzz & c &\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nreturn $[2,\r\n1,\r\n1, 2] & zz &\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nreturn $[2,\r\n1] & c * (zz) &\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        // the first such name, and nothing after it, is read
        {false, 64, 100000, "c = 1\r\nreturn $[2,\r\n1] & zz & qq &\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nreturn $[2,\r\n1] & zz &\r\n1 / 0", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        // a division computed before the name fails first
        {false, 64, 100000, "c = 1\r\nreturn $[2,\r\n1] / 0 & zz &\r\nc", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[2,\r\n1] + zz +\r\nc\r\nend\r\nreturn c", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
    });
}

TEST(RangeLedNamesFoundNowhereAbove, InSubsAndLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[m,\r\n1] & zz &\r\nm\r\nend sub\r\nf(1)", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn $[m,\r\n1] & zz &\r\nm\r\nend sub\r\nf(1)", "", "3行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 1\r\nfor j = 1 to 2\r\nreturn $[2,\r\n1] & zz &\r\nc\r\nnext", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
    });
}

TEST(RangeLedNamesFoundNowhereAbove, StepLimits)
{
    runStepSweep({false, "c = 1\r\nreturn $[2,\r\n1,\r\n1, 2] & zz &\r\nc", "2 4", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"});
    runStepSweep({false, "c = 1\r\nif c then\r\n$[2,\r\n1] + zz +\r\nc\r\nend\r\nreturn c", "2 4", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"});
    runStepSweep({false, "sub f(m As Variant)\r\nreturn $[m,\r\n1] & zz &\r\nm\r\nend sub\r\nf(1)", "6 2 3", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"});
    runStepSweep({false, "c = 1\r\nfor j = 1 to 2\r\nreturn $[2,\r\n1] & zz &\r\nc\r\nnext", "2 2 2 3 4", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"});
}
