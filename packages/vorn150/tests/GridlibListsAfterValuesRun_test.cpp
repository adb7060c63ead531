// A list after a built-in's value that is a number or a text, run: no class member reads it,
// so the value ends at its "(". Ending an if's condition there leaves the "then" missing; the
// condition is run compiled, its steps counted where the reader counts them.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// LEN('ab') is 2 and the "(2)" after it stands where "then" should be, so a comparison behind the
// list, as in "(2) = 2", is not reached. Order decides which error is seen. The built-in's own
// arguments come first, so LEN(nope) is undefined and LEN('ab', 1) has a wrong count. The list
// itself is not evaluated: VAL(i)(nope) reports the missing "then", not nope. The last row shows a
// Sub with a parameter behaving the same once it has taken its own list.
const std::vector<TwoRunCase> kConditions = {
        {false, 64, 100000, "x = 0\r\nif LEN('ab')(2) then\r\nx = 1\r\nend\r\nx",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000, "if ABS(-2)(1) then x = 1 else x = 2\r\nx",
         "", "1行目 : エラー：'then'がありません",
         "", "1行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 0\r\nif 1 + MID('abc', 2)(1) then x = 1\r\nx",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 0\r\nif LEN('ab')(2) = 2 then x = 1\r\nx",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000, "if LEN(nope)(2) then x = 1",
         "", "1行目 : エラー：nope は未定義です",
         "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "if LEN('ab', 1)(2) then x = 1",
         "", "1行目 : 引数の数が間違っています LEN    (String) As Integer",
         "", "1行目 : 引数の数が間違っています LEN    (String) As Integer"},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif VAL(i)(nope) then s = s & i\r\nnext\r\ns",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 100000, "a = 1\r\nwhile a < 3\r\na = a + 1\r\nif SQRT(4)(a) = 0 then exit\r\nwend\r\na",
         "", "4行目 : エラー：'then'がありません",
         "", "4行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 0\r\nlabel L1\r\nx = x + 1\r\nif x < 2 then goto L1\r\nif LEN('a')(x) then goto L1\r\nx",
         "", "5行目 : エラー：'then'がありません",
         "", "5行目 : エラー：'then'がありません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\nif f(LEN('ab'))(2) then x = 1\r\n",
         "", "4行目 : エラー：'then'がありません",
         "", "4行目 : エラー：'then'がありません"},
};

const std::vector<TwoRunCase> kInSubs = {
        {false, 64, 100000, "sub g(k As Variant)\r\nif LEN('ab')(k) then\r\nreturn 1\r\nend\r\nreturn 2\r\nend sub\r\ng(1)",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {true, 64, 100000, "sub g(k As Variant)\r\nif LEN('ab')(k) then\r\nreturn 1\r\nend\r\nreturn 2\r\nend sub\r\ng(1)",
         "", "2行目 : エラー：'then'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then\r\nreturn k\r\nelse\r\nif INT(k / 2)(k) then return 3\r\nend\r\nend sub\r\ng(1) & g(0)",
         "", "5行目 : エラー：'then'がありません",
         "", "5行目 : エラー：'then'がありません"},
        {true, 64, 100000, "sub g(k As Variant)\r\nif k then\r\nreturn k\r\nelse\r\nif INT(k / 2)(k) then return 3\r\nend\r\nend sub\r\ng(1) & g(0)",
         "", "5行目 : エラー：'then'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(k As Variant)\r\nk = k + 1\r\nif ABS(k)(1) then return 1\r\nreturn 2\r\nend sub\r\ng(1)",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        // a parameter named as a built-in is the parameter where the condition runs
        {false, 64, 100000, "sub g(len As Variant)\r\nif len('ab')(2) then x = 1\r\nreturn 5\r\nend sub\r\ng(1)",
         "", "2行目 : 配列ではありません",
         "", "2行目 : 配列ではありません"},
        {false, 64, 100000, "sub g(abs As Variant)\r\nx = 0\r\nif abs(2)(1) then x = 1\r\nreturn x\r\nend sub\r\ng(COLSTRINGS(1))",
         "", "3行目 : 配列ではありません",
         "", "3行目 : 配列ではありません"},
        {true, 64, 100000, "sub g(abs As Variant)\r\nx = 0\r\nif abs(2)(1) then x = 1\r\nreturn x\r\nend sub\r\ng(COLSTRINGS(1))",
         "", "3行目 : 配列ではありません",
         "", "1行目 : Sub：g は定義済です "},
};

const std::vector<TwoRunCase> kAtTheStepLimit = {
        {false, 64, 2, "a = 1\r\nb = 2\r\nif LEN('ab')(2) then x = 1\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "a = 1\r\nb = 2\r\nif LEN('ab')(2) then x = 1\r\nx",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 4, "a = 1\r\nb = 2\r\nif LEN('ab')(2) then x = 1\r\nx",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 2, "sub g(k As Variant)\r\nk = k + 1\r\nif ABS(k)(1) then return 1\r\nreturn 2\r\nend sub\r\ng(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub g(k As Variant)\r\nk = k + 1\r\nif ABS(k)(1) then return 1\r\nreturn 2\r\nend sub\r\ng(1)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub g(k As Variant)\r\nk = k + 1\r\nif ABS(k)(1) then return 1\r\nreturn 2\r\nend sub\r\ng(1)",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 7, "x = 0\r\nlabel L1\r\nx = x + 1\r\nif x < 2 then goto L1\r\nif LEN('a')(x) then goto L1\r\nx",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, "x = 0\r\nlabel L1\r\nx = x + 1\r\nif x < 2 then goto L1\r\nif LEN('a')(x) then goto L1\r\nx",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
};

} // namespace

// Loops, a goto and one-line ifs are included so that the error is also met after earlier passes:
// the label row loops until x is 2 before it reaches the failing condition.
TEST(ListsAfterValuesRun, AConditionEndedByAListHasNoThen)
{
    runTwoRunCases(kConditions);
}

// The flag in each row chooses whether the Sub outlives the first run; the first run's result must
// not depend on it.
TEST(ListsAfterValuesRun, InSubsLocalAndGlobal)
{
    runTwoRunCases(kInSubs);
}

// When the limit is used up on the if itself, the limit error wins and the missing "then" is not
// reported.
TEST(ListsAfterValuesRun, TheStepLimitComesFirstWhereTheReaderMeetsIt)
{
    runTwoRunCases(kAtTheStepLimit);
}
