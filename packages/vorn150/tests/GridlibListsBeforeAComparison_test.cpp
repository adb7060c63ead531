// A name taking none after a comparison, its lists followed by another comparison ("x = 1 <
// cs() < (2))"): a value of a class has its class member read the lists and the reader's
// comparison is made once, so its expression ends at the second comparison, which then leads a
// statement of its own; a plain value's "(" ends the expression as ever. c counts g's calls.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kComparisonAfterLists = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 < cs() < (2))\r\nx & '|' & c",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 < g() < (2))\r\nx & '|' & c",
         "0|1|string", "", "0|1|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 0 < cs() > 1\r\nx",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 <= cs() <> (2)\r\nx",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 < 2 + cs() < (2)\r\nx",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 < cs() < 2\r\nx",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 < cs() < 2\r\nx = 5\r\nx",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 < cs()\r\n< 2\r\nx",
         "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nx = n < cs() < (n)\r\nreturn x\r\nend sub\r\nm(1)",
         "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nx = n < cs() < (n)\r\nreturn x\r\nend sub\r\nm(1)",
         "", "10行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 2\r\nx = i < g() < (i)\r\nnext\r\nx & '|' & c",
         "", "11行目 : ')'がありません", "", "11行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 2\r\nx = i < g() < (i)\r\nnext\r\nx & '|' & c",
         "", "11行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n1 < cs() < (2))\r\nc",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = -1 < cs() < nope\r\nx",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 > cs() >= 0\r\nx",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 'a' < cs() < 'b'\r\nx",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 < cs() < (2)) // z\r\nx",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
};

const StepSweep kLoopSteps = {
        false,
        "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 0\r\nfor i = 1 to 2\r\nx = i < cs() < (i)) // z\r\nnext\r\nx",
        "2 6 9 10 10 10 11 7 7 11", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"};

} // namespace

// The extra ")" in some cs rows makes no difference, since the error comes at the second
// comparison, before it.
TEST(ListsBeforeAComparison, ClassValueEndsAtTheSecondComparison)
{
    runTwoRunCases(kComparisonAfterLists);
}

TEST(ListsBeforeAComparison, StepLimits)
{
    runStepSweep(kLoopSteps, "g");
}
