// An assignment whose value is led by a range whose corners go over lines and goes on below its
// "]"'s line: the range read after the "=", corners and all, and the value computed from it
// on its lines, failing where the reader fails.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(AssignedRangeLedOverLines, ValuesAndFailures)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nx = $[2,\r\n1] + c +\r\nc\r\nreturn x", "2|double", "", "2|double", ""},
        {true, 64, 100000, "c = 1\r\nx = $[2,\r\n1] + c +\r\nc\r\nreturn x", "2|double", "", "2|double", ""},
        {false, 64, 100000, "c = 1\r\nx = $[2,\r\n1] &\r\n$[1, 2]\r\nreturn x", "|string", "", "|string", ""},
        // a range first on a later line is read as the symbol after the value
        {false, 64, 100000, "c = 1\r\nx = $[2,\r\n1] + c\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        // a name found nowhere fails on its line, wherever it stands
        {false, 64, 100000, "c = 1\r\nx = $[2,\r\n1] + zz +\r\nc\r\nreturn x", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nx = $[2,\r\n1] +\r\nzz +\r\nc\r\nreturn x", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nx = $[2,\r\n1] + c +\r\nzz\r\nreturn x", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nx = $[2,\r\n1] / 0 +\r\nc\r\nreturn x", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    });
}

TEST(AssignedRangeLedOverLines, InSubsBlocksAndLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nif c then\r\nx = $[2,\r\n1] + zz +\r\nc\r\nend\r\nreturn c", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub f(m As Variant)\r\nx = $[m,\r\n1] & m &\r\nm\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "1122|string", "", "1122|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nx = $[m,\r\n1] & m &\r\nm\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "1122|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + c +\r\n1\r\nnext\r\nreturn c", "2|integer", "", "2|integer", ""},
    });
}

TEST(AssignedRangeLedOverLines, StepLimits)
{
    runStepSweep({false, "c = 1\r\nx = $[2,\r\n1] + c +\r\nc\r\nreturn x", "2 5 5", "2|double", "", "2|double", ""});
    runStepSweep({false, "c = 1\r\nx = $[2,\r\n1] + c\r\n$[1, 2]\r\nreturn x", "2 4 5 5", "0|double", "", "0|double", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nx = $[m,\r\n1] & m &\r\nm\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "7 2 5 5 2 5 5", "1122|string", "", "1122|string", ""});
    runStepSweep({false, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + c +\r\n1\r\nnext\r\nreturn c", "2 2 2 3 6 3 6 3 7 7", "2|integer", "", "2|integer", ""});
}
