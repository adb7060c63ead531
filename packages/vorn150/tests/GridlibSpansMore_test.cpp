// Returns and values standing as statements continued over line ends, reading a name made
// nowhere: the reader fails at that name, on the line it stands on, once the statement's steps
// are taken; where something else may come first (a name found as a Sub or a built-in, a
// comment, the name on the value's last line) the reader reads it as before.
#include "TwoRunCases.h"

TEST(SpansMore, NamesMadeNowhereBeforeTheLastLineEnd)
{
    // a return's value and a value statement, at the top level and in Subs, the name first,
    // inside parentheses, written in capitals; a Sub whose second call finds the name unmade
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n +\r\nq *\r\n2\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nq or 0 or\r\n1 *\r\n2\r\nend sub\r\ny = f(2)",
         "", "2行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nq or 0 or\r\n1 *\r\n2\r\nend sub\r\ny = f(2)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "a = 1\r\n(a +\r\n(zz -\r\n1))",
         "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 1000000, "n = 2\r\nn *\r\nQ +\r\n1",
         "", "3行目 : エラー：Q は未定義です", "", "3行目 : エラー：Q は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nq = 2\r\nend\r\nreturn n +\r\nq *\r\n1\r\nend sub\r\nf(1) & f(0)",
         "", "6行目 : エラー：q は未定義です", "", "6行目 : エラー：q は未定義です"},
    });
}

TEST(SpansMore, WhatComesFirstInstead)
{
    // a division on the last line before the name; a Sub and a built-in read before it; the
    // name only in a comment; a skipped return
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 1 +\r\n4 / 0 + q\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nreturn g +\r\nq *\r\n1",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nn -\r\n(2 *\r\nLEN +\r\nq)\r\nend sub\r\nf(1)",
         "", "4行目 : LEN：関数呼び出しに'('がありません", "", "4行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 1000000, "return 1 +\r\n// q\r\nw +\r\n1",
         "2|double", "", "2|double", ""},
        {false, 64, 1000000, "if 0 then\r\nreturn q +\r\n1\r\nend\r\n5",
         "5|integer", "", "5|integer", ""},
    });
}

TEST(SpansMore, StepLimitsBeforeTheName)
{
    // the return's step, its value's step, then the name
    runTwoRunCases({
        {false, 64, 1, "a = 1\r\nreturn a *\r\nq +\r\n1",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "a = 1\r\nreturn a *\r\nq +\r\n1",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "a = 1\r\nreturn a *\r\nq +\r\n1",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1, "n = 2\r\nn *\r\nQ +\r\n1",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "n = 2\r\nn *\r\nQ +\r\n1",
         "", "3行目 : エラー：Q は未定義です", "", "3行目 : エラー：Q は未定義です"},
    });
}
