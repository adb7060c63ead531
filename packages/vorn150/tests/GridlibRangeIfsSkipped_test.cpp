// Block ifs read skipping whose parts hold ranges, and the parts of a compiled if passed over
// that a range leads. Values and types, errors and the lines they name, calls not made, at the
// top and in Subs (local and global), second runs, the step and nesting limits.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

// A block if read skipping (a for's last pass, the rest of a pass after a continue or exit, a
// while's body after its last pass) whose parts hold values ended or led by a range, flow words
// before a range and ifs of their own: the corners are counted, no call made; a count other than
// two or four, a missing "]", a continue outside any loop and a failing Sub definition still
// fail, on their lines.
TEST(RangeIfsSkipped, BlockIfsWhosePartsHoldRanges)
{
    runTwoRunCases({
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 2\r\nif i then\r\n'k'\r\n$[i, 1] & s\r\nelse\r\n-i\r\n$[i,\r\n2] + s\r\nend\r\ns = s & i\r\nnext\r\ns",
         "12|string", "", "12|string", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\ncontinue\r\nif i = 2 then\r\n'a'\r\n$[i, 1] & s\r\nif s then\r\n$[1 / 0, nope] & f(1)\r\nend\r\nend\r\ns = s & i\r\nnext\r\ni & s",
         "4|string", "", "4|string", ""},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nfor i = 1 to 2\r\nexit\r\nif f(i) then\r\nf(2) $[f(3), 2] & f(4)\r\nend\r\nnext\r\nn & i",
         "01|string", "", "01|string", ""},
        {false, 64, 100000, "sub g(m As Variant)\r\nfor i = 1 to m\r\nif i = 1 then continue\r\nif m then\r\nx = i\r\nm\r\n$[i, m] & 'a'\r\nend\r\nnext\r\nreturn i & m\r\nend sub\r\ng(2)",
         "32|string", "", "32|string", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nfor i = 1 to m\r\nif i = 1 then continue\r\nif m then\r\nx = i\r\nm\r\n$[i, m] & 'a'\r\nend\r\nnext\r\nreturn i & m\r\nend sub\r\ng(2)",
         "32|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "w = 0\r\nwhile w < 2\r\nw = w + 1\r\nif w then\r\nw\r\n$[w, 1] & 'a'\r\nelse\r\nif w then continue\r\n$[w, 2]\r\nend\r\nwend\r\nw",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nexit\r\nif i then\r\ni\r\n$[i, 1, 2] & 'a'\r\nend\r\nnext\r\ni",
         "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "for i = 1 to 2\r\nexit\r\nif i then\r\ni\r\n$[i,\r\n1,\r\n2]\r\nend\r\nnext\r\ni",
         "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub g(m As Variant)\r\nexit\r\nif m then\r\nm\r\n$[m, 2]\r\ncontinue\r\nend\r\nreturn m\r\nend sub\r\ng(1)",
         "", "6行目 : continueがループの中にない", "", "6行目 : continueがループの中にない"},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nif i then\r\ni\r\n$[i, 2] + i\r\nelse\r\nsub 1()\r\nend\r\nnext\r\ni",
         "", "7行目 : 構文エラー", "", "7行目 : 構文エラー"},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nif i then\r\ni\r\n$[i, 2] + i\r\nx = $[1, 2\r\nend\r\nnext\r\ni",
         "", "7行目 : エラー：']'がありません", "", "7行目 : エラー：']'がありません"},
        {false, 64, 100000, "k = 0\r\nfor i = 1 to 2\r\ncontinue\r\nif i then\r\n$[i, 2] - i\r\nk = 1\r\nend\r\nnext\r\nk",
         "0|integer", "", "0|integer", ""},
        // the if puts back the value it found
        {false, 64, 100000, "for i = 1 to 2\r\nexit\r\nif i then\r\n'a'\r\n$[i, 1] & 'z'\r\nend\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "x = 7\r\nfor i = 1 to 2\r\nexit\r\n-3\r\nif i then\r\n'a'\r\n$[i, 1] & 'z'\r\nend\r\nnext",
         "-3|integer", "", "-3|integer", ""},
        {false, 64, 100000, "'h'\r\nif 0 then\r\n$[1, 2] & 'z'\r\nend",
         "h|string", "", "h|string", ""},
    });
}

// A compiled if's part passed over whose first statement a range leads: the if reads that
// range as the symbol after its "then" or "else", the value after it read as a statement of
// its own; corners over lines, miscounted, a "]" missing, words failing after it.
TEST(RangeIfsSkipped, PartsPassedOverLedByARange)
{
    runTwoRunCases({
        {false, 64, 100000, "a = 0\r\nif a then\r\n$[a, 3] & a\r\nx = 1\r\nend\r\n'e'",
         "e|string", "", "e|string", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\n$[a,\r\n3] & a\r\nx = $[1, 2]\r\nend\r\na",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nif n then\r\n$[f(1), 2] + f(2)\r\nelse\r\nx = f(3)\r\nend\r\nn & x",
         "13|string", "", "13|string", ""},
        {false, 64, 100000, "a = 1\r\nif a then\r\nx = 2\r\nelse\r\n$[nope, 1 / 0] & a\r\nend\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\n$[a, 3, 1] & a\r\nend\r\na",
         "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "a = 0\r\nif a then\r\n$[a, 3 & a\r\nend\r\na",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {false, 64, 100000, "a = 0\r\nif a then\r\n$[1, 2] + a\r\nsub 1()\r\nend\r\n'e'",
         "", "4行目 : 構文エラー", "", "4行目 : 構文エラー"},
        {false, 64, 100000, "sub g(m As Variant)\r\nif m then\r\n$[m, 1] & 'a'\r\nif m then continue\r\n$[m, 2]\r\nend\r\nreturn m\r\nend sub\r\ng(0)",
         "", "4行目 : continueがループの中にない", "", "4行目 : continueがループの中にない"},
        {false, 64, 100000, "sub g(m As Variant)\r\nif m then\r\n$[m, 1] & 'a'\r\ncontinue\r\nend\r\nreturn m\r\nend sub\r\ng(0)",
         "", "4行目 : continueがループの中にない", "", "4行目 : continueがループの中にない"},
        {true, 64, 100000, "sub g(m As Variant)\r\nif m then\r\n$[m, 1] & 'a'\r\ncontinue\r\nend\r\nreturn m\r\nend sub\r\ng(0)",
         "", "4行目 : continueがループの中にない", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nfor i = 1 to 2\r\nif m then\r\n$[i, m] & i\r\nelse\r\nreturn i\r\nend\r\nnext\r\nend sub\r\ng(0) & g(0)",
         "11|string", "", "11|string", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nexit\r\nif i then\r\n$[i, 1] & i\r\nelse\r\n$[i, 2] & i\r\nend\r\nnext\r\ni",
         "1|integer", "", "1|integer", ""},
    });
}

// The limit meets the if's step, each statement of its parts and a range leading a part (on the
// line its "]" stands on) where the reader meets them; the second step of a return led by a
// range and of a one-line if's word too, a continue outside any loop failing after both.
TEST(RangeIfsSkipped, StepLimits)
{
    runStepSweep({false, "s = ''\r\nfor i = 1 to 2\r\nif i = 9 then\r\nx = 1\r\nelse\r\n-i\r\n$[i,\r\n2] & s\r\nif i then\r\n$[i, 1]\r\nend\r\nend\r\ns = s & i\r\nnext\r\ns",
                  "2 2 2 3 4 6 8 9 10 13 14 3 4 6 8 9 10 13 14 3 4 6 8 9 10 13 15", "12|string", "", "12|string", ""});
    runStepSweep({false, "a = 0\r\nif a then\r\n$[a,\r\n3] & a\r\nx = 1\r\nelse\r\nx = 2\r\nend\r\nx",
                  "2 4 5 7 9", "2|integer", "", "2|integer", ""});
    runStepSweep({true, "sub g(m As Variant)\r\nfor i = 1 to m\r\ncontinue\r\nif m then\r\n$[i, m] & 'a'\r\nelse\r\n'e'\r\n$[i, 2]\r\nend\r\nnext\r\nreturn m\r\nend sub\r\ng(2)",
                  "13 2 2 2 3 4 5 7 8 10 3 4 5 7 8 10 3 4 5 7 8 11 11", "2|integer", "", "", "1行目 : Sub：g は定義済です "}, "g");
    // a return led by a range read skipping: the limit at its value names the "]"'s line
    runStepSweep({false, "x = 0\r\nfor i = 1 to 2\r\nexit\r\nreturn $[i,\r\n1] & 'r'\r\nx = i\r\nnext\r\nx",
                  "2 2 2 3 4 5 6 8", "0|integer", "", "0|integer", ""});
    // a one-line if's continue outside any loop: the limit at either of its steps, else its error
    runStepSweep({false, "sub g(m As Variant)\r\nif m then\r\n'a'\r\n$[m, 1]\r\nif m then continue\r\n$[m, 2]\r\nend\r\nreturn m\r\nend sub\r\ng(0)",
                  "10 2 3 4 5 5", "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"});
}

// A for or while read skipping with a range after its closing word: the limit met at its header
// and body's statements names each one's line, met at the statement after it the "]"'s line.
TEST(RangeIfsSkipped, StepLimitsInALoopBeforeARange)
{
    runStepSweep({false, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nfor j = 1 to 2\r\nx = j\r\nnext\r\n$[j,\r\n1] & x\r\nnext\r\ni & x",
                  "2 2 2 3 4 4 4 5 8 10", "10|string", "", "10|string", ""});
    runStepSweep({true, "sub g(m As Variant)\r\nfor i = 1 to m\r\nexit\r\nw = 0\r\nwhile w < m\r\nw = w + 1\r\nwend\r\n$[w, 1] + nope\r\nx = i\r\nnext\r\nreturn m\r\nend sub\r\ng(2)",
                  "13 2 2 2 3 4 5 6 8 9 11 11", "2|integer", "", "", "1行目 : Sub：g は定義済です "}, "g");
}

// Parentheses in the condition of an if read skipping and among the corners of a range in its
// parts meet the nesting limit where the reader meets them.
TEST(RangeIfsSkipped, Nesting)
{
    const std::vector<DepthForm> forms = {
        {"for i = 1 to 2\r\nexit\r\nif ", " then\r\ni\r\n$[i, 2]\r\nend\r\nnext\r\ni", 397, "1|integer", "3行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 2\r\nexit\r\nif i then\r\ni\r\n$[", ", 2] & i\r\nend\r\nnext\r\ni", 395, "1|integer", "5行目 : エラー：式の入れ子が深すぎます"},
        {"a = 0\r\nif a then\r\n$[", ", 2] & a\r\nend\r\na", 398, "0|integer", "3行目 : エラー：式の入れ子が深すぎます"},
        {"a = 0\r\nif a then\r\n$[1, 2] & a\r\nelse\r\n$[", ", 2] & a\r\nend\r\na", 398, "0|integer", "5行目 : エラー：式の入れ子が深すぎます"},
    };
    runDepthForms(forms);
}
