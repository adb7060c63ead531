// "if cond then return $[…] …" on one line: taken, the value is returned; not taken, the return
// reads the range (corners read skipping, counted) as its symbol after and the value it leads
// is the statement after the if. Read skipping whole, in Subs local and global, the step and
// nesting limits, second runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RangeReturns, RunOnTheIfsLine)
{
    runTwoRunCases({
        // the value after the if computed from the range, the statements after it run
        {false, 64, 100000, "sub f(m As Variant)\r\nif m = 2 then return $[m, m] & m\r\nx = 1\r\nreturn x\r\nend sub\r\nf(1) & f(2)",
         "12|string", "", "12|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nif m = 2 then return $[m, m] & m\r\nx = 1\r\nreturn x\r\nend sub\r\nf(1) & f(2)",
         "12|string", "", "", "1行目 : Sub：f は定義済です "},
        // corners over lines: the statements after it stand below them
        {false, 64, 100000, "sub f(m As Variant)\r\nif m = 2 then return $[2,\r\n2] - m\r\nx = nope\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(m As Variant)\r\nif m = 2 then return $[2,\r\n2] - m\r\nx = nope\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        // not taken: the corners counted but not computed, the value after them computed
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then return $[1 / 0, 2, 3] & m\r\nreturn m\r\nend sub\r\nf(0)",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then return $[1, 2] & nope\r\nreturn m\r\nend sub\r\nf(0)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then return $[m, 1\r\nreturn m\r\nend sub\r\nf(0)",
         "", "3行目 : エラー：']'がありません", "", "3行目 : エラー：']'がありません"},
        {false, 64, 100000, "m = 0\r\nif m then return $[1 / 0, 4] + 1\r\n'e'", "e|string", "", "e|string", ""},
        {false, 64, 100000, "m = 0\r\nif m then return $[m, 2] $[3, 4]\r\n'e'", "e|string", "", "e|string", ""},
        // a call among the corners made only where the if is taken
        {false, 64, 100000,
         "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nif m = 2 then return "
         "$[k(m), 2] & 'r'\r\nif m = 3 then return $[k(3), 2] & 'r'\r\nreturn m\r\nend sub\r\nf(2) & f(3)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    });
}

TEST(RangeReturns, ReadSkipping)
{
    runTwoRunCases({
        {false, 64, 100000,
         "sub f(m As Variant)\r\nif m then\r\nx = 1\r\nif m = 2 then return $[1 / 0, m] & nope\r\nx = 2\r\nend\r\nreturn x\r\nend "
         "sub\r\nf(0)",
         "", "7行目 : エラー：x は未定義です", "", "7行目 : エラー：x は未定義です"},
        {false, 64, 100000, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nif i then return $[i, 1 / 0] + i\r\nx = i\r\nnext\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "if 0 then\r\nif 1 then return $[1, 2, 3] & 1\r\nend\r\n'e'",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "m = 1\r\nif m then\r\nx = 1\r\nelse\r\nif m then return $[m,\r\n2] - m\r\nx = nope\r\nend\r\nx",
         "1|integer", "", "1|integer", ""},
    });
}

TEST(RangeReturns, StepLimits)
{
    runStepSweep({false, "sub f(m As Variant)\r\nif m = 2 then return $[m,\r\nm] & m\r\nx = m\r\nreturn x\r\nend sub\r\nf(1) & f(2)",
                  "7 2 2 3 4 5 5 2 2 3", "12|string", "", "12|string", ""});
    runStepSweep({false, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nif i then return $[i, 1 / 0] + i\r\nx = i\r\nnext\r\nx",
                  "2 2 2 3 4 4 4 5 6 3 4 4 4 5 6 3 4 4 4 5 7", "0|integer", "", "0|integer", ""});
    runStepSweep({false, "a = 0\r\nif a then\r\n'v'\r\nif a then return $[a,\r\n2] - a\r\nx = 1\r\nend\r\n'e'",
                  "2 3 4 4 5 6 8", "e|string", "", "e|string", ""});
}

TEST(RangeReturns, Nesting)
{
    runDepthForms({
        {"sub f(m As Variant)\r\nif m then return $[", ", 2] & 'a'\r\nreturn 1\r\nend sub\r\nf(0)", 396, "1|integer",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nif 1 then return $[", ", 2] & 'a'\r\nend\r\n'e'", 396, "e|string", "2行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return $[1, 2] & ", "\r\nreturn 1\r\nend sub\r\nf(0)", 397, "1|integer",
         "2行目 : エラー：式の入れ子が深すぎます"},
    });
}
