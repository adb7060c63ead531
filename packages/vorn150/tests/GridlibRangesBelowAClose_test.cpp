// A ")" ending its line (after a call's list "z = g())", after "())", or alone) with the
// expression going on from the value held on the line below, ranges in it: each range made once
// its corners are read, and what fails there failing on that line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row gives a global flag, the call depth limit, the step limit and the script, then the
// value and error of the first run and of a second run in the same interpreter. A range counts as
// 0 in arithmetic and as empty text under "&": 5 * $[3, 4] - 2 leaves -2. The assignment is done
// before the line below goes on, so z stays the integer 5 while the value carried on is a double.
const std::vector<TwoRunCase> kAtTheTop = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ $[1, 2]\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n& $[1, 2]",
         "5|string", "", "5|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ 1 + $[1, 2]",
         "6|double", "", "6|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n\r\n* $[3, 4] - 2",
         "-2|double", "", "-2|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nx = 'ab'\r\n)\r\n& $[1, 2] & x",
         "abab|string", "", "abab|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nx = $[2, 3]\r\n())\r\n+ $[1, 2] + 1",
         "1|double", "", "1|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ $[1, 2] // c\r\nz",
         "5|integer", "", "5|integer", ""},
};

const std::vector<TwoRunCase> kCornersAndAfter = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ $[nope, 2]",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n\r\n+ $[1, 1 / 0]",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ $[1]",
         "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ $[1, 2] / 0",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n- $[1, 2] + nope",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nx = 0\r\n)\r\n/ $[1, 2]",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
};

const std::vector<TwoRunCase> kInBodies = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nfor i = 1 to 2\r\nz = g())\r\n+ $[i, 2] + i\r\nnext\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = g())\r\n& $[i, 1]\r\nwend\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n+ $[n, 2] + n\r\nreturn z\r\nend sub\r\nm(1) & '|' & m(2)",
         "5|5|string", "", "5|5|string", ""},
        {true, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n+ $[n, 2] + n\r\nreturn z\r\nend sub\r\nm(1) & '|' & m(2)",
         "5|5|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nif n > 1 then\r\nz = g())\r\n+ $[n, nope]\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {true, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nif n > 1 then\r\nz = g())\r\n+ $[n, nope]\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
};

// The group 2 2 5 7 5 comes twice, once for each pass of the loop, 2 being the line of g's return.
const std::vector<StepSweep> kStepLimits = {
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nfor i = 1 to 2\r\nz = g())\r\n* $[i, 2] + i\r\nnext\r\nz",
         "4 4 4 5 2 2 5 7 5 2 2 5 7 5 5 8", "5|integer", "", "5|integer", ""},
};

} // namespace

TEST(RangesBelowAClose, AtTheTop)
{
    runTwoRunCases(kAtTheTop);
}

// Both runs expect the same message, so a failed run must not change what the next one reports.
TEST(RangesBelowAClose, CornersAndWhatFollowsThem)
{
    runTwoRunCases(kCornersAndAfter);
}

TEST(RangesBelowAClose, InLoopsIfsAndSubs)
{
    runTwoRunCases(kInBodies);
}

TEST(RangesBelowAClose, NearTheStepLimit)
{
    // Unlike runTwoRunCases, the sweep takes one script at a time.
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}
