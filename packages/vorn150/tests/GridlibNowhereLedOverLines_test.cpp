// Values led by a call over line ends whose name is found nowhere: the reader fails at the
// name before it reads the arguments, whatever they hold; read skipping, a return led by a call
// over line ends reads its value as a statement, and runs on the pass the skip ends at.
#include "TwoRunCases.h"

namespace {

// a loop's pass skipped after continue or exit, an if's part not taken, then the return run
TEST(NowhereLedOverLines, SkippedReturnsLedByACall)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : )がありません", "", "10行目 : )がありません"},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n < 5 then continue\r\nreturn h(n,\r\n\r\n'x')\r\nloop until n > 9\r\nend sub\r\nf(3)",
         "5x|string", "", "5x|string", ""},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nreturn q(i,\r\nnope)\r\nnext\r\nreturn 0\r\nend sub\r\nf(3)",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nif n > 5 then\r\nreturn q(n,\r\n1 / 0)\r\nelse\r\nreturn h(n,\r\n2)\r\nend\r\nend sub\r\nf(3)",
         "32|string", "", "32|string", ""},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : )がありません", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 9, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : )がありません", "", "10行目 : )がありません"},
        {false, 64, 12, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : )がありません", "", "10行目 : )がありません"},
        {false, 64, 13, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : )がありません", "", "10行目 : )がありません"},
        {false, 64, 14, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : )がありません", "", "10行目 : )がありません"},
        {false, 64, 15, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : )がありません", "", "10行目 : )がありません"},
        {false, 64, 16, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : )がありません", "", "10行目 : )がありません"},
        {false, 64, 10, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n < 5 then continue\r\nreturn h(n,\r\n\r\n'x')\r\nloop until n > 9\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n < 5 then continue\r\nreturn h(n,\r\n\r\n'x')\r\nloop until n > 9\r\nend sub\r\nf(3)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n < 5 then continue\r\nreturn h(n,\r\n\r\n'x')\r\nloop until n > 9\r\nend sub\r\nf(3)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n < 5 then continue\r\nreturn h(n,\r\n\r\n'x')\r\nloop until n > 9\r\nend sub\r\nf(3)",
         "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 14, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n < 5 then continue\r\nreturn h(n,\r\n\r\n'x')\r\nloop until n > 9\r\nend sub\r\nf(3)",
         "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 15, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n < 5 then continue\r\nreturn h(n,\r\n\r\n'x')\r\nloop until n > 9\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 16, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n < 5 then continue\r\nreturn h(n,\r\n\r\n'x')\r\nloop until n > 9\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 17, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n < 5 then continue\r\nreturn h(n,\r\n\r\n'x')\r\nloop until n > 9\r\nend sub\r\nf(3)",
         "5x|string", "", "5x|string", ""},
    });
}

// divisions, names found nowhere and Subs among the arguments are never read
TEST(NowhereLedOverLines, ArgumentsNeverRead)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = q(1 / 0,\r\n2)\r\nreturn y\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = q(1 / 0,\r\n2)\r\nreturn y\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：q は未定義です", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nq(nope,\r\nn)\r\nreturn 1\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nq(nope,\r\nn)\r\nreturn 1\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：q は未定義です", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn q(n / 0 +\r\nnope)\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn q(n / 0 +\r\nnope)\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：q は未定義です", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nk = q(nope &\r\n1)\r\nwend\r\nreturn k\r\nend sub\r\nf(3)",
         "", "7行目 : エラー：q は未定義です", "", "7行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nk = q(nope &\r\n1)\r\nwend\r\nreturn k\r\nend sub\r\nf(3)",
         "", "7行目 : エラー：q は未定義です", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "n = 3\r\ny = q(n / 0 &\r\nnope)\r\ny",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "n = 3\r\ny = q(n / 0 &\r\nnope)\r\ny",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 2, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn q(n / 0 +\r\nnope)\r\nend sub\r\nf(3)",
         "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn q(n / 0 +\r\nnope)\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn q(n / 0 +\r\nnope)\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nk = q(nope &\r\n1)\r\nwend\r\nreturn k\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nk = q(nope &\r\n1)\r\nwend\r\nreturn k\r\nend sub\r\nf(3)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nk = q(nope &\r\n1)\r\nwend\r\nreturn k\r\nend sub\r\nf(3)",
         "", "7行目 : エラー：q は未定義です", "", "7行目 : エラー：q は未定義です"},
        {false, 64, 7, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nk = q(nope &\r\n1)\r\nwend\r\nreturn k\r\nend sub\r\nf(3)",
         "", "7行目 : エラー：q は未定義です", "", "7行目 : エラー：q は未定義です"},
    });
}

// the name found as a variable, a text, a built-in target or a Sub: read as the reader reads it
TEST(NowhereLedOverLines, NameFoundAsSomethingElse)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nq = 1\r\nreturn q(nope +\r\n1)\r\nend sub\r\nf(3)",
         "", "6行目 : 配列ではありません", "", "6行目 : 配列ではありません"},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nq = 1\r\nreturn q(nope +\r\n1)\r\nend sub\r\nf(3)",
         "", "6行目 : 配列ではありません", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nq = 'abc'\r\nreturn q(nope +\r\n1)\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nq = 'abc'\r\nreturn q(nope +\r\n1)\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：nope は未定義です", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nq = 'abc'\r\nreturn q(n -\r\n1 / 0)\r\nend sub\r\nf(3)",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nq = 'abc'\r\nreturn q(n -\r\n1 / 0)\r\nend sub\r\nf(3)",
         "", "7行目 : ゼロ除算エラー", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nLEN = q(nope,\r\n1)\r\nend sub\r\nf(3)",
         "", "5行目 : LEN：関数呼び出しに'('がありません", "", "5行目 : LEN：関数呼び出しに'('がありません"},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nLEN = q(nope,\r\n1)\r\nend sub\r\nf(3)",
         "", "5行目 : LEN：関数呼び出しに'('がありません", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub q(a As Variant, b As Variant)\r\nreturn a + b\r\nend sub\r\nsub f(n As Variant)\r\nreturn q(n,\r\n1)\r\nend sub\r\nf(3)",
         "4|double", "", "4|double", ""},
        {true, 64, 1000000, "sub q(a As Variant, b As Variant)\r\nreturn a + b\r\nend sub\r\nsub f(n As Variant)\r\nreturn q(n,\r\n1)\r\nend sub\r\nf(3)",
         "4|double", "", "", "1行目 : Sub：q は定義済です "},
    });
}

} // namespace
