// A Sub taking no arguments called with "()" inside another call's arguments: the reader calls
// it by its name and meets the "(" where that call's "," or ")" should stand, unless the value's
// class member reads the "()". The Sub runs first (its steps and errors), and the error names the
// call whose ")" is missing; local and global Subs, each run twice.
#include "CalcTestGrid.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// the whole argument: of a Sub or a built-in, nested, failing inside, in a Sub's body, a value of a class
const std::vector<TwoRunCase> kWholeArgument = {
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nk = 5\r\nx",
         "", "9行目 : h：関数呼び出しに')'がありません",
         "", "9行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nk = 5\r\nx",
         "", "9行目 : h：関数呼び出しに')'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nh(1, g())\r\nk",
         "", "9行目 : h：関数呼び出しに')'がありません",
         "", "9行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nh(1, g())\r\nk",
         "", "9行目 : h：関数呼び出しに')'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(h(2, g()), 1)\r\nx",
         "", "9行目 : h：関数呼び出しに')'がありません",
         "", "9行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(h(2, g()), 1)\r\nx",
         "", "9行目 : h：関数呼び出しに')'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = MID('abc', g())\r\nx",
         "", "9行目 : MID：関数呼び出しに')'がありません",
         "", "9行目 : MID：関数呼び出しに')'がありません"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = MID('abc', g())\r\nx",
         "", "9行目 : MID：関数呼び出しに')'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub z()\r\nreturn 1 / 0\r\nend sub\r\nx = h(z(), 1)\r\nx",
         "", "10行目 : ゼロ除算エラー",
         "", "10行目 : ゼロ除算エラー"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub z()\r\nreturn 1 / 0\r\nend sub\r\nx = h(z(), 1)\r\nx",
         "", "10行目 : ゼロ除算エラー",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f()\r\nreturn 4\r\nend sub\r\nsub w(q As Variant)\r\nreturn h(f(), q)\r\nend sub\r\ny = w(1) & 'w'\r\ny",
         "", "12行目 : h：関数呼び出しに')'がありません",
         "", "12行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f()\r\nreturn 4\r\nend sub\r\nsub w(q As Variant)\r\nreturn h(f(), q)\r\nend sub\r\ny = w(1) & 'w'\r\ny",
         "", "12行目 : h：関数呼び出しに')'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub c()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = h(c(), 1) & h(2, c())\r\nx",
         "0120|string", "",
         "0120|string", ""},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub c()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = h(c(), 1) & h(2, c())\r\nx",
         "0120|string", "",
         "", "1行目 : Sub：g は定義済です "},
};

// inside a group, under an operator, a text's index, a Sub taking one parameter
const std::vector<TwoRunCase> kOtherPlaces = {
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h((g()), 1)\r\nx",
         "", "9行目 : ')'がありません",
         "", "9行目 : ')'がありません"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h((g()), 1)\r\nx",
         "", "9行目 : ')'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(1 + g(), 1)\r\nx",
         "", "9行目 : h：関数呼び出しに')'がありません",
         "", "9行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(1 + g(), 1)\r\nx",
         "", "9行目 : h：関数呼び出しに')'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\ns = 'abc'\r\nx = s(g())\r\nx",
         "", "10行目 : )がありません",
         "", "10行目 : )がありません"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\ns = 'abc'\r\nx = s(g())\r\nx",
         "", "10行目 : )がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub g1(p As Variant)\r\nreturn p & 'p'\r\nend sub\r\nk = 0\r\nx = h(g1(), 1) & h(g1(3), 2)\r\nx",
         "p13p2|string", "",
         "p13p2|string", ""},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub g1(p As Variant)\r\nreturn p & 'p'\r\nend sub\r\nk = 0\r\nx = h(g1(), 1) & h(g1(3), 2)\r\nx",
         "p13p2|string", "",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub g1(p As Variant)\r\nreturn p & 'p'\r\nend sub\r\nk = 0\r\nx = h(g1(), g())\r\nx",
         "", "12行目 : h：関数呼び出しに')'がありません",
         "", "12行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 1000000,
         "sub g()\r\nk = k + 1\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub g1(p As Variant)\r\nreturn p & 'p'\r\nend sub\r\nk = 0\r\nx = h(g1(), g())\r\nx",
         "", "12行目 : h：関数呼び出しに')'がありません",
         "", "1行目 : Sub：g は定義済です "},
};

// the Sub's steps counted as the reader counts them, at every limit up to where the statement fails
const std::vector<TwoRunCase> kStepLimits = {
        {false, 64, 1,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "11行目 : エラー：実行ステップ数の上限を超えました",
         "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 14,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 15,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 16,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "11行目 : h：関数呼び出しに')'がありません",
         "", "11行目 : h：関数呼び出しに')'がありません"},
        {false, 64, 17,
         "sub g()\r\nfor i = 1 to 3\r\nk = k + 1\r\nnext\r\nreturn k\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nk = 0\r\nx = h(g(), 1)\r\nx",
         "", "11行目 : h：関数呼び出しに')'がありません",
         "", "11行目 : h：関数呼び出しに')'がありません"},
};

} // namespace

TEST(CallsInArguments, ASubTakingNoneAsAWholeArgument)
{
    runTwoRunCases(kWholeArgument);
}

TEST(CallsInArguments, ASubTakingNoneElsewhereInArguments)
{
    runTwoRunCases(kOtherPlaces);
}

TEST(CallsInArguments, StepLimitsOverASubTakingNoneAsAnArgument)
{
    runTwoRunCases(kStepLimits);
}
