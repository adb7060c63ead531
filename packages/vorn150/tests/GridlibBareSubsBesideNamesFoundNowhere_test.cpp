// An assignment's value naming Subs bare beside a name found nowhere: the Subs before it are
// called, then the name is said to be undefined (or a label's word a syntax error) on its line;
// each run twice, values, types and errors as the reader gives them.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BareSubsBesideNamesFoundNowhere, FailWhereTheNameIsRead)
{
    runTwoRunCases({
        {false, 64, 20000, "sub h()\r\nreturn 5\r\nend sub\r\nb = h + q\r\nb", "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 20000, "sub h()\r\nreturn 5\r\nend sub\r\nb = q + h\r\nb", "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 20000, "sub h()\r\nreturn 5\r\nend sub\r\nlabel lab\r\nb = h & lab\r\nb", "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {false, 64, 20000, "sub h()\r\nreturn 5\r\nend sub\r\nb = 1\r\nb = (h - 2) * nope\r\nb", "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "sub h()\r\nreturn 5\r\nend sub\r\nsub g(m As Variant)\r\nb = h & m & q\r\nreturn b\r\nend sub\r\nx = g(1)\r\nx", "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 64, 20000, "sub h()\r\nreturn 5\r\nend sub\r\nfor i = 1 to 2\r\nb = i * h + nope\r\nnext\r\nb", "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
    });
}

// a Sub that fails, or takes parameters, fails before the name is read
TEST(BareSubsBesideNamesFoundNowhere, TheSubsOwnErrorsFirst)
{
    runTwoRunCases({
        {false, 64, 20000, "sub he()\r\nreturn 1 / 0\r\nend sub\r\nb = he + nope\r\nb", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 20000, "sub hk(k As Variant)\r\nreturn k\r\nend sub\r\nb = hk + q\r\nb", "", "4行目 : hk：関数呼び出しに'('がありません", "", "4行目 : hk：関数呼び出しに'('がありません"},
    });
}

// a global Sub declares the name before it is read
TEST(BareSubsBesideNamesFoundNowhere, DeclaredByTheSub)
{
    runTwoRunCases({
        {false, 64, 20000, "sub hq()\r\nqq = 3\r\nreturn 1\r\nend sub\r\nb = hq + qq\r\nb & qq", "", "5行目 : エラー：qq は未定義です", "", "5行目 : エラー：qq は未定義です"},
        {true, 64, 20000, "sub hq()\r\nqq = 3\r\nreturn 1\r\nend sub\r\nb = hq + qq\r\nb & qq", "43|string", "", "", "1行目 : Sub：hq は定義済です "},
    });
}

// the Sub's steps counted before the name fails
TEST(BareSubsBesideNamesFoundNowhere, AtStepLimits)
{
    runTwoRunCases({
        {false, 64, 5, "sub hl()\r\nfor j = 1 to 3\r\nw = j\r\nnext\r\nreturn w\r\nend sub\r\nb = hl * nope\r\nb", "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "sub hl()\r\nfor j = 1 to 3\r\nw = j\r\nnext\r\nreturn w\r\nend sub\r\nb = hl * nope\r\nb", "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "sub hl()\r\nfor j = 1 to 3\r\nw = j\r\nnext\r\nreturn w\r\nend sub\r\nb = hl * nope\r\nb", "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 20000, "sub hl()\r\nfor j = 1 to 3\r\nw = j\r\nnext\r\nreturn w\r\nend sub\r\nb = hl * nope\r\nb", "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
    });
}

// a for's first part is such an assignment
TEST(BareSubsBesideNamesFoundNowhere, ForsFirstPart)
{
    runTwoRunCases({
        {false, 64, 20000, "a = 0\r\nfor i = zz + 1 to 3\r\na = a + i\r\nnext\r\na", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 20000, "sub h()\r\nreturn 2\r\nend sub\r\na = 0\r\nfor i = h * zz to 3\r\na = a + i\r\nnext\r\na", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 20000, "sub h()\r\nreturn 2\r\nend sub\r\na = 0\r\nfor i = h to 3\r\na = a + i\r\nnext\r\na", "5|integer", "", "5|integer", ""},
        {false, 64, 20000, "sub g(m As Variant)\r\na = 0\r\nfor i = m + zz to 3\r\na = a + i\r\nnext\r\nreturn a\r\nend sub\r\nx = g(1)\r\nx", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 4, "sub h()\r\nreturn 2\r\nend sub\r\na = 0\r\nfor i = h * zz to 3\r\na = a + i\r\nnext\r\na", "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

} // namespace
