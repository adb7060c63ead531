// An if whose condition holds ranges with corners over line ends and a name found nowhere:
// the ranges before the name are read and computed (of two or four corners none fails, a
// range's value fails in no operation), so the name fails on its own line; a division, or a
// range of another count, read before it fails first.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

TEST(ConditionCornersNowhere, TheNameFailsOnItsLine)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\nif $[nope,\r\n1] = x then y = 1 else y = 2\r\ny", "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 1\r\nif $[1,\r\n1] = nope then y = 1 else y = 2\r\ny", "", "3行目 : エラー：nope は未定義です",
         "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nif $[1, $[1,\r\n2]] & nope then y = 1 else y = 2\r\ny", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 'a'\r\nif $[1,\r\nx] + nope then y = 1 else y = 2\r\ny", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000,
         "x = 1\r\nif 1 + $[1,\r\n2] * 3 > x then y = 1 else y = nope\r\nif $[x,\r\n2,\r\n3, 4] & x < nope then\r\ny = "
         "2\r\nend\r\ny",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        // what fails before the name is read
        {false, 64, 100000, "x = 1\r\nif $[1, 2,\r\n3] & nope then y = 1 else y = 2\r\ny", "",
         "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\n1] / 0 + nope then y = 1 else y = 2\r\ny", "", "3行目 : ゼロ除算エラー", "",
         "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\nx mod 0] & nope then y = 1 else y = 2\r\ny", "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\n4 \\ 0, nope, 2] & nope then y = 1 else y = 2\r\ny", "",
         "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1\r\nif $[] + nope then y = 1 else y = 2\r\ny", "", "2行目 : エラー：型が合いません", "",
         "2行目 : エラー：型が合いません"},
    });
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nif $[m,\r\nm] & nope then\r\nm = 5\r\nend\r\nreturn m\r\nend sub\r\nf(0)", "",
         "3行目 : エラー：nope は未定義です"},
        {"sub f(m As Variant)\r\nfor i = 1 to 2\r\nif $[i,\r\nm] = i then y = 1 else y = 2\r\nif $[i,\r\n2] = nope then "
         "exit\r\nnext\r\nreturn i\r\nend sub\r\nf(0)",
         "", "6行目 : エラー：nope は未定義です"},
    },
                      "f");
}

TEST(ConditionCornersNowhere, EveryStepLimit)
{
    const StepSweep sweeps[] = {
        {false, "x = 1\r\nif $[nope,\r\n1] = x then y = 1 else y = 2\r\ny", "2", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {false,
         "x = 1\r\nif 1 + $[1,\r\n2] * 3 > x then y = 1 else y = nope\r\nif $[x,\r\n2,\r\n3, 4] & x < nope then\r\ny = "
         "2\r\nend\r\ny",
         "2 3 3", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, "sub f(m As Variant)\r\nif $[m,\r\nm] & nope then\r\nm = 5\r\nend\r\nreturn m\r\nend sub\r\nf(0)", "8 2", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false,
         "sub f(m As Variant)\r\nfor i = 1 to 2\r\nif $[i,\r\nm] = i then y = 1 else y = 2\r\nif $[i,\r\n2] = nope then "
         "exit\r\nnext\r\nreturn i\r\nend sub\r\nf(0)",
         "10 2 2 2 3 4 4 5", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
