// "#" before a symbol other than a number passes over it; an operator, a delimiter or a name
// after that one is read as it would be in the place of "#": a sign, a group, a keyword, a
// name's element, member or call. In values, conditions, Subs, read skipping and at the step
// limit, each run twice.
#include "TwoRunCases.h"

TEST(HashesBeforeOperators, OperatorsAndDelimiters)
{
    runTwoRunCases({
        {false, 64, 100000, "x = # 'a' + 3\r\nx",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "k = 2\r\nx = 1 + # x ( k * 3 )\r\nx",
         "7|double", "", "7|double", ""},
        {false, 64, 100000, "k = 2\r\nx = # true - k\r\nx",
         "-2|integer", "", "-2|integer", ""},
        {false, 64, 100000, "x = 5\r\nx = # 'a' * 2\r\nx",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "k = 2\r\nx = # x )\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "k = 2\r\nx = # , not k\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "k = 2\r\nx = k & # ) & k\r\nx",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "x = # ( ( 1 + 2\r\nx",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "k = 0\r\nif # 'a' not k then\r\nx = 1\r\nelse\r\nx = 2\r\nend\r\nx",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = ''\r\nfor i = 1 to # x (1 + 2)\r\nx = x & i\r\nnext\r\nx",
         "123|string", "", "123|string", ""},
        {false, 64, 100000, "k = 1\r\nz = 1\r\nif 0 then\r\nz = # ] - k\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
    });
}

// a name with a list, a member or a call after it: its value, and the errors met reading it
TEST(HashesBeforeOperators, NamesWithListsAndMembers)
{
    runTwoRunCases({
        {false, 64, 100000, "s = 'abc'\r\ny = # x s(9)\r\ny",
         "", "2行目 : インデックスが範囲外", "", "2行目 : インデックスが範囲外"},
        {false, 64, 100000, "s = 'abc'\r\ny = # - s(1) & # x s(3)\r\ny",
         "ac|string", "", "ac|string", ""},
        {false, 64, 100000, "y = # true SELF.ROWCOUNT + 1\r\ny",
         "10|double", "", "10|double", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\ny = # 'a' f(3) + 1\r\ny",
         "7|double", "", "7|double", ""},
        {false, 64, 100000, "y = # true SELF.NOPE\r\ny",
         "", "1行目 : エラー：SELF は未定義です", "", "1行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "y = # - SELF.CELLS(1, 2).TEXT & 'x'\r\ny",
         "x|string", "", "x|string", ""},
        {false, 64, 100000, "y = # x nope(1)\r\ny",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 2\r\ny = # x k(1)\r\ny",
         "", "2行目 : 配列ではありません", "", "2行目 : 配列ではありません"},
        {false, 64, 100000, "y = 1 + # true SELF.CELL(1, 1 / 0)\r\ny",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
    });
}

// in a Sub's body, a global Sub run again, a loop met by the step limit
TEST(HashesBeforeOperators, InSubsAndLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "sub h(n As Variant)\r\nreturn # 'a' (n + 1) * 2\r\nend sub\r\nh(1) & h(2)",
         "46|string", "", "46|string", ""},
        {true, 64, 100000, "sub h(n As Variant)\r\nz = # ) - n\r\nreturn z\r\nend sub\r\nh(1) & z",
         "-1-1|string", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 6, "n = 0\r\nwhile n < 5\r\nn = # x (n + 1)\r\nwend\r\nn",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "s = 'abcd'\r\nz = ''\r\nfor i = 1 to 4\r\nz = z & # true s(i)\r\nnext\r\nz",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "s = 'abcd'\r\nz = ''\r\nfor i = 1 to 4\r\nz = z & # true s(i)\r\nnext\r\nz",
         "abcd|string", "", "abcd|string", ""},
    });
}

// each part of a loop's header, the loop run compiled: its passes, a name found nowhere, the step
// limit met over the passes, a loop read skipping
TEST(HashesBeforeOperators, LoopHeaders)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 2\r\nz = ''\r\nfor i = 1 to # x (k + 1)\r\nz = z & i\r\nnext\r\nz & i",
         "1234|string", "", "1234|string", ""},
        {false, 64, 100000, "k = 2\r\nz = ''\r\nfor i = # , - k to # ( 3 ) step # x (k - 1)\r\nz = z & i\r\nnext\r\nz",
         "-2-10123|string", "", "-2-10123|string", ""},
        {false, 64, 100000, "n = 0\r\nwhile # x (n < 3)\r\nn = n + 1\r\nwend\r\nn",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "n = 0\r\ndo\r\nn = n + 1\r\nloop until # 'a' (n > 2)\r\nn",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "z = ''\r\nfor i = 1 to # x - nope\r\nz = z & i\r\nnext\r\nz",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 8, "k = 4\r\nz = ''\r\nfor i = 1 to # true (k)\r\nz = z & i\r\nnext\r\nz",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "z = 0\r\nif 0 then\r\nfor i = 1 to # x (3)\r\nz = i\r\nnext\r\nend\r\nz",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "sub h(n As Variant)\r\nz = ''\r\nfor i = 1 to # ) + n\r\nz = z & i\r\nnext\r\nreturn z\r\nend sub\r\nh(2) & z",
         "1212|string", "", "", "1行目 : Sub：h は定義済です "},
    });
}
