// A Sub or built-in taking no arguments, its name followed by a list: the name is the call, and
// the "(" ends the expression, the list then read as a statement of its own ("()" reads on to the
// next ")" it meets); a value of a class takes the list as its class member's instead.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// c counts the calls
const std::vector<TwoRunCase> kTopLevel = {
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nz = g()\r\nc",
         "", "7行目 : ')'がありません",
         "", "7行目 : ')'がありません"},
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nz = 1 + 2 * g())\r\ny = -g())\r\nw = not g())\r\nz & '|' & y & '|' & w & '|' & c",
         "11|-5|0|3|string", "",
         "11|-5|0|3|string", ""},
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\ng())\r\ng()\r\n)\r\nc",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 20000,
         "c = 0\r\nsub v()\r\nc = c + 1\r\nend sub\r\nz = v())\r\nz & '|' & c",
         "|1|string", "",
         "|1|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()\r\nw = 2\r\nz",
         "", "5行目 : ')'がありません",
         "", "5行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nif 0 then\r\nz = g()\r\nelse\r\nz = 1\r\nend\r\nz",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g() // note\r\nz",
         "", "4行目 : ')'がありません",
         "", "4行目 : ')'がありません"},
};

// Here the list follows a call made inside a Sub's body. The rows with a leading true expect the
// second run to stop at the first sub, because g is still defined from the first run. With false
// both runs match. In m, "z = n + g())" takes 5 at the "(", so m(1) gives 6 and m(10) gives 15.
// Names ignore case: the parameter G hides Sub g, so g() fails as "not an array". In the last row
// g is undefined in its own body, so that error comes before the nesting limit of 3 matters.
const std::vector<TwoRunCase> kInSubs = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = n + g())\r\nreturn z\r\nend sub\r\nm(1) & '|' & m(10)",
         "6|15|string", "",
         "6|15|string", ""},
        {true, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = n + g())\r\nreturn z\r\nend sub\r\nm(1) & '|' & m(10)",
         "6|15|string", "",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nz = n & h()\r\nreturn z\r\nend sub\r\nm('a') & m('b')",
         "a0b0|string", "",
         "a0b0|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nif n > 1 then\r\nz = g()\r\nend\r\nreturn n\r\nend sub\r\nm(1) & m(2)",
         "", "7行目 : ')'がありません",
         "", "7行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub f(G As Variant)\r\nz = g())\r\nreturn z\r\nend sub\r\nf(7)",
         "", "5行目 : 配列ではありません",
         "", "5行目 : 配列ではありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nz = G())\r\nreturn z + n\r\nend sub\r\nf(7) & F(1)",
         "126|string", "",
         "126|string", ""},
        {false, 3, 20000,
         "sub g()\r\nreturn g())\r\nend sub\r\ng()",
         "", "2行目 : エラー：g は未定義です",
         "", "2行目 : エラー：g は未定義です"},
};

const std::vector<TwoRunCase> kLoopsAndStepLimits = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nfor i = 1 to g()\r\nnext\r\ni",
         "", "5行目 : ')'がありません",
         "", "5行目 : ')'がありません"},
        {false, 64, 20000,
         "sub n()\r\nreturn 3\r\nend sub\r\ni = 0\r\nwhile i < n()\r\ni = i + 1\r\nwend\r\ni",
         "", "6行目 : ')'がありません",
         "", "6行目 : ')'がありません"},
        {false, 64, 200,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nfor i = 1 to 100\r\nz = g())\r\nnext\r\nc",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\nw = g())\r\nc",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\nw = g())\r\nc",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\nw = g())\r\nc",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 300,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + g())\r\nnext\r\nreturn s\r\nend sub\r\nm(3) & '|' & m(100)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
};

// where the reader reads the "(" otherwise: an argument list, an element, parentheses
const std::vector<TwoRunCase> kNotEndingTheExpression = {
        {false, 64, 20000,
         "sub k(p As Variant)\r\nreturn p\r\nend sub\r\nz = k()\r\nz",
         "|variant", "",
         "|variant", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = (g())\r\nz",
         "", "4行目 : ')'がありません",
         "", "4行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = LEN(g())\r\nz",
         "", "4行目 : LEN：関数呼び出しに')'がありません",
         "", "4行目 : LEN：関数呼び出しに')'がありません"},
        {false, 64, 20000,
         "g = 4\r\nz = g()\r\nz",
         "", "2行目 : 配列ではありません",
         "", "2行目 : 配列ではありません"},
        {false, 64, 20000,
         "z = nope()\r\nz",
         "", "1行目 : エラー：nope は未定義です",
         "", "1行目 : エラー：nope は未定義です"},
};

const std::vector<TwoRunCase> kValuesOfAClass = {
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h()\r\nz",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ny = 'a' & h()\r\ny",
         "a0|string", "",
         "a0|string", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nh()",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 20000,
         "SHEETS.ADD('A')\r\nz = SHEETS()\r\nz",
         "|grid", "2行目 : 警告:ページが範囲外です 0",
         "|grid", "2行目 : 警告:ページが範囲外です 0"},
        {false, 64, 20000,
         "y = 1\r\ny = SHEETS()\r\ny",
         "", "2行目 : 警告:ページが範囲外です 0\r\n3行目 : y integer に gridは 代入できません",
         "", "2行目 : 警告:ページが範囲外です 0\r\n3行目 : y integer に gridは 代入できません"},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nz = n & h()\r\nreturn z\r\nend sub\r\nm('a') & m('b')",
         "a0b0|string", "",
         "a0b0|string", ""},
};

// a list with arguments after such a name: the same, the list then a statement (a value) of its own
const std::vector<TwoRunCase> kListsAfterANameTakingNone = {
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nz = g(1)\r\ny = 2 * g(3 + c)\r\nz & '|' & y & '|' & c",
         "5|10|2|string", "",
         "5|10|2|string", ""},
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nfor i = 1 to 3\r\nz = i + g(i)\r\nnext\r\nz & '|' & c",
         "8|3|string", "",
         "8|3|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g(1, 2)\r\nz",
         "", "4行目 : ')'がありません",
         "", "4行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g(1)(2)\r\nz",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 200,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + g(i)\r\nnext\r\nreturn s\r\nend sub\r\nm(3) & '|' & m(100)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
};

// a value of a class reads each list after it by its class member, to where a value has none
const std::vector<TwoRunCase> kListsAfterAValueOfAClass = {
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h(1) & '|' & h(2)\r\nz",
         "0|0|string", "",
         "0|0|string", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = 'a' & h(1)\r\ny = h(2)(1)\r\nz & '|' & y",
         "a0|0|string", "",
         "a0|0|string", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h('x')\r\nz",
         "", "4行目 : 引数の型が間違っています STRINGS(Integer) As Integer",
         "", "4行目 : 引数の型が間違っています STRINGS(Integer) As Integer"},
        {false, 64, 20000,
         "SHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\ny = SHEETS(2)(1)\r\ny.NAME",
         "B|string", "",
         "B|string", ""},
        {false, 64, 20000,
         "y = 1\r\ny = SHEETS(9)\r\ny",
         "", "2行目 : 警告:ページが範囲外です 9\r\n3行目 : y integer に gridは 代入できません",
         "", "2行目 : 警告:ページが範囲外です 9\r\n3行目 : y integer に gridは 代入できません"},
        {true, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ns = s & h(i)\r\nnext\r\nreturn s\r\nend sub\r\nm(3) & m(2)",
         "00000|string", "",
         "", "1行目 : Sub：h は定義済です "},
};

} // namespace

// The "(" ends the whole expression, whatever operators came before it: "1 + 2 * g())" stores 11,
// "-g())" stores -5 and "not g())" stores 0, with c at 3 to show one call each. A plain "g()"
// takes the first ")" as empty and still wants another, so the error falls on the next symbol,
// even a comment. In a branch that is skipped the same text raises nothing.
TEST(ListsAfterCalls, EmptyParenthesesEndTheExpressionAtTopLevel)
{
    runTwoRunCases(kTopLevel);
}

// A faulty list in a body counts only when it is reached: m(1) skips "z = g()" and passes, then
// m(2) runs it and fails at the "end" below it.
TEST(ListsAfterCalls, EmptyParenthesesInSubBodies)
{
    runTwoRunCases(kInSubs);
}

// The exact line of each stop matters here, not just that the limit was hit.
TEST(ListsAfterCalls, EmptyParenthesesInLoopsAndNearTheStepLimit)
{
    runTwoRunCases(kLoopsAndStepLimits);
}

// Contrast rows, where the extra ")" rule does not decide the result. Sub k has a parameter, so
// k() is a real argument list and p arrives empty. Inside "(g())" and "LEN(g())" the enclosing
// parenthesis is what goes unclosed, and LEN reports it with its own message. A variable g holding
// 4 is indexed as an array, and an unknown name fails as undefined.
TEST(ListsAfterCalls, EmptyParenthesesTheReaderReadsAsAList)
{
    runTwoRunCases(kNotEndingTheExpression);
}

// The last row repeats the call inside a Sub called twice, giving a0 and b0.
TEST(ListsAfterCalls, EmptyParenthesesAfterAValueOfAClass)
{
    runTwoRunCases(kValuesOfAClass);
}

// The arguments do not reach g, yet they are evaluated as a statement: in the loop "i + g(i)" ends
// at 3 + 5 = 8 with three calls. "g(1, 2)" fails because the list is read as parentheses around
// one expression, which a comma cannot continue.
TEST(ListsAfterCalls, ListsAfterANameTakingNoArguments)
{
    runTwoRunCases(kListsAfterANameTakingNone);
}

// Here the list does reach the value, so its arguments are checked: h('x') fails against
// STRINGS(Integer), and SHEETS(9) warns about page 9. SHEETS(2)(1) still names sheet B. In the
// last row m(3) appends three zeros and m(2) two, giving 00000.
TEST(ListsAfterCalls, ListsAfterAValueOfAClass)
{
    runTwoRunCases(kListsAfterAValueOfAClass);
}
