// A built-in or a Sub taking parameters named as an assignment's target: read as a call, its
// "(" looked for at the "=", the error on the name's line (a Sub's header read first); each run
// twice, errors with their lines as the reader gives them.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// "=" written in several ways, whatever value follows it; one on the next line is looked for
// there; a built-in taking none gives its value, which is assigned to
TEST(CallsAsTargets, BuiltIns)
{
    runTwoRunCases({
        {false, 64, 20000, "a = 1\r\nCELL = a", "", "2行目 : CELL：関数呼び出しに'('がありません", "", "2行目 : CELL：関数呼び出しに'('がありません"},
        {false, 64, 20000, "x = 1\r\nLEN=x", "", "2行目 : LEN：関数呼び出しに'('がありません", "", "2行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 20000, "RUN = 3", "", "1行目 : RUN：関数呼び出しに'('がありません", "", "1行目 : RUN：関数呼び出しに'('がありません"},
        {false, 64, 20000, "INPORT = 'a'", "", "1行目 : INPORT：関数呼び出しに'('がありません", "", "1行目 : INPORT：関数呼び出しに'('がありません"},
        {false, 64, 20000, "LEN = nope", "", "1行目 : LEN：関数呼び出しに'('がありません", "", "1行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 20000, "LEN = (1", "", "1行目 : LEN：関数呼び出しに'('がありません", "", "1行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 20000, "LEN == 2", "", "1行目 : LEN：関数呼び出しに'('がありません", "", "1行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 20000, "LEN =", "", "1行目 : LEN：関数呼び出しに'('がありません", "", "1行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 20000, "LEN = 1 ' c", "", "1行目 : LEN：関数呼び出しに'('がありません", "", "1行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 20000, "GetDataDir = 3", "", "1行目 : GetDataDir string に integerは 代入できません", "", "1行目 : GetDataDir string に integerは 代入できません"},
        {false, 64, 20000, "LEN\r\n= 1", "", "2行目 : LEN：関数呼び出しに'('がありません", "", "2行目 : LEN：関数呼び出しに'('がありません"},
    });
}

// a Sub taking none is called and its value assigned to; a header that fails, fails first
TEST(CallsAsTargets, Subs)
{
    runTwoRunCases({
        {false, 64, 20000, "sub f(n As Variant)\r\nreturn n\r\nend sub\r\nf = 3", "", "4行目 : f：関数呼び出しに'('がありません", "", "4行目 : f：関数呼び出しに'('がありません"},
        {false, 64, 20000, "sub f2(a As Integer, b As String)\r\nreturn a\r\nend sub\r\nx = 1\r\nf2 = x + 1\r\nx", "", "5行目 : f2：関数呼び出しに'('がありません", "", "5行目 : f2：関数呼び出しに'('がありません"},
        {false, 64, 20000, "sub fc(n As Variant\r\nreturn n\r\nend sub\r\nfc = 1", "", "1行目 : 型が指定されていません", "", "1行目 : 型が指定されていません"},
        {false, 64, 20000, "sub h()\r\nreturn 1\r\nend sub\r\nh = 3", "", "4行目 : h variant に integerは 代入できません", "", "4行目 : h variant に integerは 代入できません"},
        {true, 64, 20000, "sub f(n As Variant)\r\nreturn n\r\nend sub\r\nf = 3", "", "4行目 : f：関数呼び出しに'('がありません", "", "1行目 : Sub：f は定義済です "},
    });
}

// in Sub bodies, loops and ifs, skipped where the part is not run, and at step limits
TEST(CallsAsTargets, InBlocks)
{
    runTwoRunCases({
        {false, 64, 20000, "sub g(n As Variant)\r\nLEFT = n\r\nreturn n\r\nend sub\r\n\r\na = g(1)", "", "2行目 : LEFT：関数呼び出しに'('がありません", "", "2行目 : LEFT：関数呼び出しに'('がありません"},
        {false, 64, 20000, "for i = 1 to 2\r\nLEN = i\r\nnext", "", "2行目 : LEN：関数呼び出しに'('がありません", "", "2行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 20000, "x = 0\r\nif 1 then LEN = 2\r\nx", "", "2行目 : LEN：関数呼び出しに'('がありません", "", "2行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 20000, "x = 0\r\nif 0 then LEN = 2 else x = 3\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 20000, "x = 0\r\nif 0 then\r\nLEN = 2\r\nend\r\nx", "0|integer", "", "0|integer", ""},
        {false, 64, 3, "x = 1\r\nfor i = 1 to 2\r\nLEN = i\r\nnext", "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "x = 1\r\nfor i = 1 to 2\r\nLEN = i\r\nnext", "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "x = 1\r\nfor i = 1 to 2\r\nLEN = i\r\nnext", "", "3行目 : LEN：関数呼び出しに'('がありません", "", "3行目 : LEN：関数呼び出しに'('がありません"},
    });
}

} // namespace
