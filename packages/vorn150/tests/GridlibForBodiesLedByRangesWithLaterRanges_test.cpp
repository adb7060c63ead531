// A for whose body opens with a range on a later line, more ranges in that statement's value:
// the header's last part reads the range as the symbol after it, which clears that part's
// last operand; every later pass reads on from the range's "]", the corners not read again.
// Values and failures on later passes, line ends in and between the ranges, bodies going on
// after the statement, ifs and Subs around the loop.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(ForBodiesLedByRangesWithLaterRanges, Passes)
{
    // "to 3 + 1" is "to 3" once the range clears its "1"; a division or a count failing on a
    // later pass fails on its own line
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m]\r\nnext\r\nc & m", "04|string", "", "04|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 2 + 1\r\n$[m,\r\n1] & $[1, m]\r\nnext\r\nzz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m,\r\n1] & $[1,\r\nm]\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] &\r\n$[1, m]\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nnext\r\nzz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, 1 / (m - 2)]\r\nnext\r\nc & m", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] + $[1, m] / (m - 2)\r\nnext\r\nc & m", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 2 + 1\r\n$[m, 1] & $[1, 2, m]\r\nnext\r\nc & m", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 2 + 1\r\n$[m, 1] & $[1, m] & zz\r\nnext\r\nc & m", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 2 + 1\r\n$[m, 1] & zz & $[1, m]\r\nnext\r\nc & m", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[$[1, m], 1]\r\nc = c + 1\r\nif m = 2 then\r\nexit\r\nend\r\nnext\r\nc & m", "22|string", "", "22|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 0\r\n$[m, 1] & $[1, m]\r\nnext\r\nc & m", "01|string", "", "01|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 1\r\n$[m, 1] & $[1, m]\r\nnext\r\nc & m", "01|string", "", "01|string", ""},
        {false, 64, 100000, "c = 0\r\nif c = 0 then\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m]\r\nc = c + m\r\nnext\r\nend\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m]\r\nnext\r\nend\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)", "1223|string", "", "1223|string", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)", "1223|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 2 + 1\r\n$[m, 1] & $[1, m]\r\nnext\r\n$[1, 2]\r\nc & m", "03|string", "", "03|string", ""},
    });
}

TEST(ForBodiesLedByRangesWithLaterRanges, StepLimits)
{
    // a later pass starts on the line of the range's "]"
    runStepSweep({false, "c = 0\r\nfor m = 1 to 2 + 1\r\n$[m, 1] & $[1, m]\r\nc = c + m\r\nnext\r\nc & m", "2 2 2 3 4 5 3 4 5 3 4 6", "33|string", "", "33|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(2)", "7 2 2 2 3 4 3 4 3 5 5", "23|string", "", "23|string", ""});
}
