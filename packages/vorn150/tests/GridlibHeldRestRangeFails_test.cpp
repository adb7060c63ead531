// A ")" whose rest goes on over line ends, a range on the close's own line failing its count
// (or "$[]" its type): it fails there once read, nothing below it read. What fails before it
// (a division, a name found nowhere, in its corners too) fails first.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kFailing = {
        {false, 64, 100000, "x = 'ab'\r\n) & 'c' & $[1, 2, 3]\r\n& nope",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = $[1, 2]\r\n) * 2 - $['a', 1] + $[]\r\n+ 1",
         "", "2行目 : エラー：型が合いません", "", "2行目 : エラー：型が合いません"},
        {false, 64, 100000, "x = 5\r\n) + $[1, 2] & $[1, 2, 3, 4, 5]\r\n+ 1",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "for i = 1 to 2\r\nx = i\r\n) + $[1]\r\n- 1\r\nnext",
         "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n) - $[1, 2, 3]\r\n* n\r\nreturn n\r\nend sub\r\nm(1)",
         "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n) - $[1, 2, 3]\r\n* n\r\nreturn n\r\nend sub\r\nm(1)",
         "", "3行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：m は定義済です "},
        // failing before the range
        {false, 64, 100000, "x = 0\r\n) / 0 + $[1]\r\n+ 1", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 5\r\n) + nope + $[1]\r\n+ 1",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\n) + $[nope]\r\n+ 1",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        // a range below fails on its own line
        {false, 64, 100000, "x = 5\r\n) + $[1, 2]\r\n+ $[1]",
         "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
};

TEST(HeldRestRangeFails, OnTheClosesLine)
{
    runTwoRunCases(kFailing);
}

TEST(HeldRestRangeFails, NearTheStepLimit)
{
    runStepSweep({false, "for i = 1 to 2\r\nx = i\r\n) + $[1]\r\n- 1\r\nnext", "1 1 2 3", "",
                  "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"});
}
} // namespace
