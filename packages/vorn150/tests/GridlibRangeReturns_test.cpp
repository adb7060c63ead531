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

// "return $[…] … $[…]": the second range is read as the symbol after the value, dropping it, and
// leads the statement read after the return (skipping). Taken, its corners are computed; on an
// if's line not taken, the value after the if is the statement ended by it, which then leads the
// next one. In blocks, loops and one-line ifs, both ways.
TEST(RangeReturns, ARangeAfterTheValue)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nreturn $[m, 2] $[m, 1 / 0]\r\nend\r\nreturn 9\r\nend sub\r\nf(0) & f(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "for i = 1 to 3\r\nreturn $[i, 1] $[2, i]\r\nnext\r\ni",
         "|error", "", "|error", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[1, 2] $[3, 4, 5]\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[m, 2] $[m, 1]\r\nend sub\r\nx = f(1)\r\nx & 1",
         "1|string", "", "1|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = m then return $[i, 2] $[m, 1] & i\r\nnext\r\nreturn 0\r\nend sub\r\nf(2) & f(5)",
         "0|string", "", "0|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then return $[m, 2] $[m, nope]\r\nreturn 7\r\nend sub\r\nf(0) & f(1)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then return $[m, 2] $[m,\r\n1] & m\r\nreturn m + 1\r\nend sub\r\nf(0) & f(1)",
         "1|string", "", "1|string", ""},
        // the first range's corners over lines: the second stands on its "]"'s line
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then return $[m,\r\n2] $[m, 1] & m\r\nreturn m + 1\r\nend sub\r\nf(0) & f(1)",
         "1|string", "", "1|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then return $[m,\r\n2] $[m, nope] & m\r\nreturn m + 1\r\nend sub\r\nf(0) & f(1)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(m As Variant)\r\nif m then return $[m, 2] $[m, 1] & m\r\nreturn m + 1\r\nend sub\r\nf(0) & f(1)",
         "1|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = m then return $[i, 2] $[m, 1] & i\r\nnext\r\nreturn 0\r\nend sub\r\nf(2) & f(5)",
                  "7 2 2 2 3 3 3 3 4 3 3 3 3 2 2 2 3 3 3 3 4 3 3 3 3 4 3 3 3 3 4 3 3 3 3 5 5", "0|string", "", "0|string", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nif m then\r\nreturn $[m, 2] $[m, 1] & m\r\nend\r\nreturn m + 1\r\nend sub\r\nf(0) & f(1)",
                  "7 2 3 3 3 5 5 2 3 3 3", "1|string", "", "1|string", ""});
    runDepthForms({
        {"sub f(m As Variant)\r\nif m then return $[1, 2] $[", ", 2]\r\nreturn 1\r\nend sub\r\nf(0)", 396, "1|integer",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return $[1,\r\n2] $[", ", 2]\r\nreturn 1\r\nend sub\r\nf(0)", 396, "1|integer",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return $[1, 2] $[", ", 2]\r\nreturn 1\r\nend sub\r\nf(1)", 394, "|variant",
         "2行目 : エラー：式の入れ子が深すぎます"},
    });
}

// "return $[…] $[…] …" read skipping, in a block not taken or on an if's line after an exit:
// the second range's corners read skipping where the value ends (counted, never computed, a
// wrong count failing there), the statement it leads read after it, its line ends counted for
// what follows; the step limit at each step and the nesting limit in what the second leads
TEST(RangeReturns, ARangeAfterAValueReadSkipping)
{
    const char* overLines = "sub f(m As Variant)\r\nif m then\r\nreturn $[m, 2] $[m,\r\n1] & nope\r\nend\r\nreturn 9\r\nend "
                            "sub\r\nf(0) & f(1)";
    const char* afterExit = "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nif i = m then return $[i, 2] "
                            "$[m, 1] & i\r\nnext\r\nreturn i\r\nend sub\r\nf(1) & f(3)";
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nreturn $[m, 2] $[m, 1, 2] & m\r\nend\r\nreturn 9\r\nend sub\r\nf(0)",
         "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, overLines, "9|string", "", "9|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nreturn $[m,\r\n2] $[m, 1] & m\r\nend\r\nx = nope\r\nend sub\r\nf(0)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, afterExit, "2|string", "", "2|string", ""},
        {true, 64, 100000, afterExit, "2|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nif i = m then return $[i, 2] $[m, 1 / 0, 3] & i\r\nnext\r\nreturn i\r\nend sub\r\nf(3)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nreturn $[i, 2] $[i, 1] - i\r\nx = i\r\nnext\r\nx",
         "0|integer", "", "0|integer", ""},
        // on the if's line after an exit: the second range read after the if, with the value
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nexit\r\nif i = m then return $[i, 2] $[m, 1, 3] & i\r\nnext\r\nreturn i\r\nend sub\r\nf(3)",
         "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nexit\r\nif i = m then return $[i, 2] $[m,\r\n1] & i\r\nnext\r\nx = nope\r\nend sub\r\nf(3)",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
    });
    runStepSweep({false, overLines, "8 2 3 3 4 6 6 2 3 3 4", "9|string", "", "9|string", ""});
    runStepSweep({false, afterExit, "8 2 2 2 3 3 4 4 4 4 2 2 2 3 3 4 4 4 4 5 3 3 4 4 4 4 6 6", "2|string", "", "2|string", ""});
    runDepthForms({
        {"sub f(m As Variant)\r\nif m then\r\nreturn $[m, 2] $[m, 1] & ", "\r\nend\r\nreturn 9\r\nend sub\r\nf(0)", 396,
         "9|integer", "3行目 : エラー：式の入れ子が深すぎます"},
    });
}
