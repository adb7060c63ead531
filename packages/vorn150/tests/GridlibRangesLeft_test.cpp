// Ranges in a body's statements beside the two and four corners: a range of any other count
// (fewer, or past four), a return whose value a range leads, a range after a one-line if's flow
// word read skipping, and a while's body read skipping after its last pass. Values and types, errors and
// the lines they name, calls made among the corners before the count fails, at the top and in
// Subs (local and global), read skipping, the step and nesting limits, second runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every corner is read, a call among them made, before a count other than two or four fails on
// the range's line; "$[]" fails at once. Past four corners too, in an assignment, a statement, a
// condition and a loop pass; an if not taken still counts its corners.
TEST(RangesLeft, CornerCountsOtherThanTwoOrFour)
{
    runTwoRunCases({
        {false, 64, 100000, "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nx = $[k(1), k(2), k(m)]\r\nreturn x\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nx = $[k(1), k(2), k(m)]\r\nreturn x\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー",
         "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nx = $[k(1), k(2), k(m)]\r\nreturn x\r\nend sub\r\nf(4)",
         "", "6行目 : エラー：引数の個数が合いません",
         "", "6行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nx = $[k(1), k(2), k(m)]\r\nreturn x\r\nend sub\r\nf(4)",
         "", "6行目 : エラー：引数の個数が合いません",
         "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nx = $[1, 2, 3, 4, k(m)]\r\nreturn x\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nx = $[1, 2, 3, 4, k(m), 6]\r\nreturn x\r\nend sub\r\nf(4)",
         "", "6行目 : エラー：引数の個数が合いません",
         "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(m As Variant)\r\n$[m, 1, 2] & 'a'\r\nreturn m\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：引数の個数が合いません",
         "", "2行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(m As Variant)\r\n$[m, 1, 2] & 'a'\r\nreturn m\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：引数の個数が合いません",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nif $[m] = 0 then x = 1\r\nreturn m\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：引数の個数が合いません",
         "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then x = $[i, m, 2]\r\nnext\r\nreturn m\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nx = $[]\r\nend\r\nreturn m\r\nend sub\r\nf(0)",
         "", "3行目 : エラー：型が合いません",
         "", "3行目 : エラー：型が合いません"},
        {false, 64, 100000, "a = 1\r\nx = $[a, 2, 3, 4, 5, 6] + 1",
         "", "2行目 : エラー：引数の個数が合いません",
         "", "2行目 : エラー：引数の個数が合いません"},
    });
}

// "return $[…]": the range read as the symbol after the word, the value going on from it; over
// lines, with another range or a comment after it, with a "]" missing, miscounted, in ifs taken
// and not taken and in loop passes, at the top.
TEST(RangesLeft, ReturnsLedByARange)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[m, m + 1]\r\nend sub\r\nf(2)",
         "2 3 2 3|range", "",
         "2 3 2 3|range", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn $[m, m + 1]\r\nend sub\r\nf(2)",
         "2 3 2 3|range", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[m, m + 1] & 'x'\r\nend sub\r\nf(2)",
         "x|string", "",
         "x|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[m,\r\n2] + 1\r\nend sub\r\nf(2)",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nreturn $[m, k(m), 3]\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nreturn $[m, k(m), 3]\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー",
         "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k(m As Variant)\r\nif m = 3 then m = 1 / 0\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nreturn $[m, k(m), 3]\r\nend sub\r\nf(2)",
         "", "6行目 : エラー：引数の個数が合いません",
         "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nreturn $[m, 1]\r\nend\r\nreturn 0\r\nend sub\r\nf(0) & f(2)",
         "0|string", "",
         "0|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nif 0 then return $[1 / 0, 4]\r\nreturn 1\r\nend sub\r\nf(2)",
         "1|integer", "",
         "1|integer", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nif 0 then return $[1 / 0, 4]\r\nreturn 1\r\nend sub\r\nf(2)",
         "1|integer", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then return $[m, 1] & 'r'\r\nreturn 1\r\nend sub\r\nf(2)",
         "r|string", "",
         "r|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then\r\nreturn $[i, m]\r\nend\r\nnext\r\nend sub\r\nf(5)",
         "2 5 2 5|range", "",
         "2 5 2 5|range", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[m, 1\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：']'がありません",
         "", "3行目 : エラー：']'がありません"},
        {false, 64, 100000, "return $[1, 2] & 'z'",
         "z|string", "",
         "z|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[m,\r\n1,\r\n2]\r\nend sub\r\nf(2)",
         "", "4行目 : エラー：引数の個数が合いません",
         "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[1, 2] $[3, 4]\r\nend sub\r\nf(2)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[1, 2] // note\r\nend sub\r\nf(2)",
         "1 2 1 2|range", "",
         "1 2 1 2|range", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nwhile m < 3\r\nm = m + 1\r\nif m = 2 then return $[m, m] & m\r\nwend\r\nend sub\r\nf(0)",
         "2|string", "",
         "2|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nif 0 then\r\nreturn $[1 / 0, 4, nope]\r\nend\r\nreturn 1\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
    });
}

// A body read skipping (the pass that ends a for, the rest after a continue or exit, a part not
// taken) through "if … then continue" or exit with a range leading the next statement: the if
// and its word a step each, the range read as the word's symbol after; a continue outside any
// loop still fails, calls in the condition are not made.
TEST(RangesLeft, AnIfOnItsLineEndedByAFlowWordBeforeARange)
{
    runTwoRunCases({
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\n$[i, 1] & -i\r\ns = s & i\r\nnext\r\ns",
         "13|string", "",
         "13|string", ""},
        {false, 64, 100000, "a = 0\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\n$[i, 1] + a\r\nnext\r\ni",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "sub g(m As Variant)\r\nfor i = 1 to m\r\nif f(i) = 2 then continue\r\n$[i,\r\n1] & 'a'\r\nnext\r\nreturn i\r\nend sub\r\nsub f(m As Variant)\r\nreturn m\r\nend sub\r\ng(3)",
         "4|integer", "",
         "4|integer", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nfor i = 1 to m\r\nif f(i) = 2 then continue\r\n$[i,\r\n1] & 'a'\r\nnext\r\nreturn i\r\nend sub\r\nsub f(m As Variant)\r\nreturn m\r\nend sub\r\ng(3)",
         "4|integer", "",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "for i = 1 to 3\r\nif i = 9 then continue\r\n$[i, 1, 2]\r\nnext",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 0\r\ndo\r\nx = x + 1\r\nif x = 2 then exit\r\n$[x, 1] & (x)\r\nloop while x < 3\r\nx",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "sub g(m As Variant)\r\nexit\r\nif m then continue\r\n$[m, 2]\r\nend sub\r\ng(1)",
         "", "3行目 : continueがループの中にない",
         "", "3行目 : continueがループの中にない"},
        {false, 64, 100000, "sub g(m As Variant)\r\nfor i = 1 to 2\r\nexit\r\nif nope then continue\r\n$[i, m] - m\r\nx = 1\r\nnext\r\nreturn x\r\nend sub\r\ng(1)",
         "", "8行目 : エラー：x は未定義です",
         "", "8行目 : エラー：x は未定義です"},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 2\r\nif 0 then\r\nif i then continue\r\n$[i, 1]\r\nend\r\ns = s & i\r\nnext\r\ns",
         "12|string", "",
         "12|string", ""},
    });
}

// A while's body after its last pass, read statement by statement skipping: a range after a
// continue or exit (a one-line if's too) read as the word's symbol after; corners over lines.
TEST(RangesLeft, AWhileBodyAfterItsLastPass)
{
    runTwoRunCases({
        {false, 64, 100000, "w = 0\r\nwhile w < 2\r\nw = w + 1\r\nif w = 1 then continue\r\n$[w, 1] & 'a'\r\nwend\r\nw",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "w = 0\r\ns = ''\r\nwhile w < 3\r\nw = w + 1\r\ncontinue\r\n$[w,\r\nnope] + w\r\ns = s & w\r\nwend\r\nw & s",
         "3|string", "",
         "3|string", ""},
        {false, 64, 100000, "sub g(m As Variant)\r\nwhile m < 3\r\nm = m + 1\r\nexit\r\n$[nope, m] + nope\r\nwend\r\nreturn m\r\nend sub\r\ng(1)",
         "", "5行目 : エラー：nope は未定義です",
         "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g(m As Variant)\r\nwhile m < 3\r\nm = m + 1\r\nexit\r\n$[nope, m] + nope\r\nwend\r\nreturn m\r\nend sub\r\ng(1)",
         "", "5行目 : エラー：nope は未定義です",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "w = 0\r\nwhile w < 2\r\nw = w + 1\r\nif w = 5 then exit\r\n$[w, 1, 2]\r\nwend\r\nw",
         "", "5行目 : エラー：引数の個数が合いません",
         "", "5行目 : エラー：引数の個数が合いません"},
    });
}

// The step limit meets the reader's step where the reader meets it: the return's, the call's
// among the corners, the value's after them.
TEST(RangesLeft, StepLimits)
{
    runStepSweep({false, "sub k(m As Variant)\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nreturn $[k(m), 2] & m\r\nend sub\r\nf(2)",
                  "4 7 5 2 2 5", "2|string", "", "2|string", ""});
    runStepSweep({false, "sub k(m As Variant)\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nx = m\r\nx = $[k(m), m, 3]\r\nend sub\r\nf(2)",
                  "4 8 5 6 2 2", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"});
    runStepSweep({false,
                  "sub g(m As Variant)\r\nfor i = 1 to m\r\nif i = 1 then continue\r\n$[i, m] & 'a'\r\nx = i\r\nnext\r\nreturn x\r\nend "
                  "sub\r\ng(2)",
                  "9 2 2 2 3 3 4 5 6 3 3 4 5 6 3 3 4 5 7 7", "2|integer", "", "2|integer", ""}, "g");
    runStepSweep({false, "w = 0\r\nwhile w < 2\r\nw = w + 1\r\nif w = 1 then continue\r\n$[w, 1] & 'a'\r\nwend\r\nw",
                  "2 3 4 4 5 3 4 4 5 6 3 4 4 5 7", "2|integer", "", "2|integer", ""});
}

// Parentheses among the corners meet the nesting limit where the reader meets them.
TEST(RangesLeft, Nesting)
{
    const std::vector<DepthForm> forms = {
        {"sub f(m As Variant)\r\nreturn $[", ", 2] & 'a'\r\nend sub\r\nf(1)", 397, "a|string", "2行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 2\r\nif i = 9 then continue\r\n$[", ", 2]\r\nnext\r\ni", 396, "3|integer", "3行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 2\r\nif ", " then continue\r\n$[1, 2]\r\nnext\r\ni", 397, "3|integer", "2行目 : エラー：式の入れ子が深すぎます"},
    };
    runDepthForms(forms);
    const char* count = "2行目 : エラー：引数の個数が合いません";
    const char* deep = "2行目 : エラー：式の入れ子が深すぎます";
    const std::string at = "sub f(m As Variant)\r\nx = $[1, " + std::string(397, '(') + "1" + std::string(397, ')') + ", 3]\r\nend sub\r\nf(1)";
    const std::string over = "sub f(m As Variant)\r\nx = $[1, " + std::string(398, '(') + "1" + std::string(398, ')') + ", 3]\r\nend sub\r\nf(1)";
    runTwoRunCases({
        {false, 64, 100000, at.c_str(), "", count, "", count},
        {false, 64, 100000, over.c_str(), "", deep, "", deep},
    });
}

// A step limit met among ranges read skipping, at a statement's first step: the statements before
// it are read, each range to its "]", and the limit names the line the reader stands at, the
// "]"'s for a statement a range leads. After a continue, in a part not taken, at a one-line if's
// word and after an exit in a Sub.
TEST(RangesLeft, StepLimitsAmongRangesOverLinesReadSkipping)
{
    runStepSweep({false, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\n$[i,\r\n1] & i\r\nx = i\r\nnext\r\nx",
                  "2 2 2 3 5 6 7 3 5 6 7 3 5 6 8", "0|integer", "", "0|integer", ""});
    runStepSweep({false, "a = 0\r\nif a then\r\n'v'\r\n$[1,\r\n2] + a\r\nx = 1\r\nend\r\n'e'", "2 3 5 6 8",
                  "e|string", "", "e|string", ""});
    runStepSweep({false, "x = 0\r\nfor i = 1 to 2\r\nif i = 1 then continue\r\n$[i,\r\n2] - i\r\nx = i\r\nnext\r\nx",
                  "2 2 2 3 3 5 6 7 3 3 5 6 7 3 3 5 6 8", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "sub g(k As Variant)\r\nfor j = 1 to k\r\nexit\r\n$[j,\r\nk] & k\r\nnext\r\nreturn k\r\nend sub\r\ng(2)",
                  "9 2 2 2 3 5 7 7", "2|integer", "", "2|integer", ""}, "g");
}
