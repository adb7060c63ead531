// A value read as a statement with a range after it, on its line or first on the next, run:
// its last operand read, then the range as the symbol after it (its corners computed, calls
// made), then the rest of the value, the range leading the statement after it. Values and
// types, the order calls are made in, errors and their lines, second runs and the step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// The calls of the value, of the range's corners and of the statement the range leads are made
// in the order they stand; so is a range-led statement ended by another range.
TEST(RangesRun, CallsInTheOrderTheyStand)
{
    runTwoRunCases({
        {false, 64, 100000, "n = ''\r\nsub f(k As Variant)\r\nn = n & k\r\nreturn k\r\nend sub\r\nif 1 then\r\nf(1) + f(2) $[f(3), f(4)] & f(5)\r\nend\r\nn",
         "12345|string", "",
         "12345|string", ""},
        {false, 64, 100000, "n = ''\r\nsub f(k As Variant)\r\nn = n & k\r\nreturn k\r\nend sub\r\nif 1 then\r\n-f(1)\r\n$[f(2), 3]\r\nend\r\nn",
         "12|string", "",
         "12|string", ""},
        {false, 64, 100000, "n = ''\r\nsub f(k As Variant)\r\nn = n & k\r\nreturn k\r\nend sub\r\nif 1 then\r\n$[f(1), 2] + f(2)\r\n$[f(3), 4] & f(4)\r\nend\r\nn",
         "1234|string", "",
         "1234|string", ""},
        {false, 64, 100000, "n = ''\r\nsub f(k As Variant)\r\nn = n & k\r\nreturn k\r\nend sub\r\nif 1 then\r\n$[f(1), 2] + f(2)\r\n$[f(3), 4] & f(4)\r\nend",
         "4|string", "",
         "4|string", ""},
    });
}

// What the range leads is the value left; the value before it is never read again.
TEST(RangesRun, TheRangeLeadsTheValueLeft)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 3\r\nif 1 then\r\n-k $[k, 2] + k\r\nend",
         "3|double", "",
         "3|double", ""},
        {false, 64, 100000, "k = 3\r\nif 1 then\r\nk & 'b' $[1, 'a']\r\nend",
         "1 0 1 0|range", "",
         "1 0 1 0|range", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i then\r\n-i\r\n$[i, 1] & s\r\nend\r\ns = s & i\r\nnext\r\ns",
         "123|string", "",
         "123|string", ""},
    });
}

// Errors in the corners name the line they are read on. A division after the last operand
// divides by what reading the range leaves, as the reader does (so it fails here).
TEST(RangesRun, ErrorsAndTheirLines)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 3\r\nif 1 then\r\nk / 2 $[3, 4]\r\nend",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nif 1 then\r\n-k $[q, 1]\r\nend",
         "", "3行目 : エラー：q は未定義です",
         "", "3行目 : エラー：q は未定義です"},
        {false, 64, 100000, "k = 3\r\nif 1 then\r\nk + 1 $[1,\r\nq]\r\nend",
         "", "4行目 : エラー：q は未定義です",
         "", "4行目 : エラー：q は未定義です"},
        {false, 64, 100000, "k = 3\r\nif 1 then\r\nnot k $[1,\r\n2] / 0\r\nend",
         "", "5行目 : ゼロ除算エラー",
         "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nif 1 then\r\nk * 2 $[1, 2, 3]\r\nend",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
    });
}

// The limit met in the value's calls, in the range's corners, in the statement after.
TEST(RangesRun, StepLimit)
{
    runStepSweep({false,
                  "n = ''\r\nsub f(k As Variant)\r\nn = n & k\r\nreturn k\r\nend sub\r\nif 1 then\r\nf(1) + f(2) $[f(3), f(4)] & f(5)\r\nx = 1\r\nend\r\nn",
                  "2 6 7 3 4 4 3 4 4 3 4 4 3 4 4 7 3 4 4 8 10",
                  "12345|string", "", "12345|string", ""});
    runStepSweep({false,
                  "s = ''\r\nfor i = 1 to 3\r\nif i then\r\n-i\r\n$[i, 1] & s\r\nend\r\ns = s & i\r\nnext\r\ns",
                  "2 2 2 3 4 5 7 8 3 4 5 7 8 3 4 5 7 8 3 4 5 7 9",
                  "123|string", "", "123|string", ""});
}

// A comment with a range first on a line after it: the range is read as the symbol after the
// comment's empty operand and leads the statement after it, run and read skipping.
TEST(RangesRun, CommentsBeforeARange)
{
    runTwoRunCases({
        {false, 64, 100000, "n = ''\r\nsub f(k As Variant)\r\nn = n & k\r\nreturn k\r\nend sub\r\nif 1 then\r\nf(1) // c\r\n$[f(2), 3] & f(4)\r\nend\r\nn",
         "124|string", "",
         "124|string", ""},
        {false, 64, 100000, "k = 3\r\nif 1 then\r\n// c\r\n$[k, 2] + k\r\nend",
         "3|double", "",
         "3|double", ""},
        {false, 64, 100000, "k = 3\r\nif 1 then\r\nk // c\r\n// d\r\n$[k,\r\nq] + k\r\nend",
         "", "6行目 : エラー：q は未定義です",
         "", "6行目 : エラー：q は未定義です"},
        {false, 64, 100000, "k = 3\r\nif 1 then\r\n// c\r\n$[1, 2, 3]\r\nend",
         "", "4行目 : エラー：引数の個数が合いません",
         "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "n = ''\r\nsub f(k As Variant)\r\nn = n & k\r\nreturn k\r\nend sub\r\nfor i = 1 to 2\r\ncontinue\r\nf(1) // c\r\n$[f(2), 3] & f(4)\r\nx = 1\r\nnext\r\nn & x",
         "", "12行目 : エラー：x は未定義です",
         "", "12行目 : エラー：x は未定義です"},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[i, 1] & 'a' // c\r\n$[1, 2, 3]\r\nnext",
         "", "4行目 : エラー：引数の個数が合いません",
         "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "a = 0\r\nif a then\r\nx = 1\r\n// c\r\n$[1,\r\n2] + 1\r\nelse\r\nx = 2\r\nend\r\nx",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\n// c\r\n$[i, 1] & 'r'\r\ns = s & i\r\nnext\r\ns",
         "13|string", "",
         "13|string", ""},
    });
    runStepSweep({false,
                  "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\n// c\r\n$[i, 1] & 'r'\r\ns = s & i\r\nnext\r\ns",
                  "2 2 2 3 3 4 5 6 7 3 3 4 5 6 7 3 3 4 5 6 7 3 3 4 5 6 8",
                  "13|string", "", "13|string", ""});
}
