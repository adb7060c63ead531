// Values going on over line ends with divisions before the last line end, and a name found
// nowhere standing alone as an assignment's value on a later line or before a comment: the
// line each error names, values and types, in Subs and loops, step limits, each run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// a division is computed once the symbol after its divisor is read: one before a line end fails
// on its own line, one whose divisor the line end follows fails on the line after; the first
// failing of several names its line, a later type error the value's last line
TEST(DivisionsOverLines, EachFailsOnTheLineItIsComputedOn)
{
    runTwoRunCases({
        {false, 64, 50000000, "x = 1 / 0 +\r\n\r\n2",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 2\r\ny = x \\ 0\r\n\r\n+ 1",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 2 +\r\n4 / 0 *\r\n3",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 1 +\r\n4 mod 0.2 -\r\n\r\n3 / 0",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 6 / 2 +\r\n8 \\ 3 -\r\n7 mod 4\r\nx",
         "2|double", "", "2|double", ""},
        {false, 64, 50000000, "x = 6 / 0 +\r\n1 / 0",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = (4 / 0\r\n+ 1)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 2 / (0\r\n) + 1",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "z = 0\r\nx = 3 \\ z\r\n- 1",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 'a'\r\nx = 4 / 2 +\r\n1",
         "", "3行目 : x string に doubleは 代入できません", "", "3行目 : x string に doubleは 代入できません"},
        {false, 64, 50000000, "x = 1\r\nx / 0 +\r\n2",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 1\r\nif x / 0 >\r\n1 then y = 2",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nt = 5 / n +\r\n1\r\nreturn t\r\nend sub\r\nf(5) & ',' & f(0)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nt = 5 / n +\r\n1\r\nreturn t\r\nend sub\r\nf(5) & ',' & f(0)",
         "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 50000000, "s = 0\r\nfor i = 2 to 0 step -1\r\ns = s + 6 / i -\r\n1\r\nnext\r\ns",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 0\r\nif x then\r\nx = 1 / 0 +\r\n2\r\nend\r\nx = 1 / x +\r\n2",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 1, "x = 1 / 0 +\r\n2",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 2, "s = 0\r\nfor i = 2 to 0 step -1\r\ns = s + 6 / i -\r\n1\r\nnext\r\ns",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "s = 0\r\nfor i = 2 to 0 step -1\r\ns = s + 6 / i -\r\n1\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// "x =" with the value a name found nowhere on a later line fails there, a comment after it on
// its line too; a name found is assigned
TEST(DivisionsOverLines, ANameFoundNowhereAloneAfterTheEquals)
{
    runTwoRunCases({
        {false, 64, 50000000, "x = 1\r\nx =\r\n\r\nNope",
         "", "4行目 : エラー：Nope は未定義です", "", "4行目 : エラー：Nope は未定義です"},
        {false, 64, 50000000, "y =\r\nq // c\r\nz = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "z = nope // c\r\ny = 1",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nt =\r\nq\r\nreturn t\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nt =\r\nq\r\nreturn t\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 50000000, "s = 'a'\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\ns =\r\nnope\r\nnext",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "x = 4\r\ny =\r\nx\r\ny",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1, "x =\r\nnope",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 2, "x = 1\r\nx =\r\nnope",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
    });
}

} // namespace
