// Values going on over line ends: divisions before the last line end, a name found nowhere
// alone as an assignment's value on a later line or before a comment, names found nowhere in a
// chain after a line end, one-line ifs inside each other whose part goes on over line ends, a
// while's condition over them, and an if's condition with a bare Sub call and no then. The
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

// a variable named alone on a line after the "=": computed there, its store failing on the
// line of the symbol read after it; a Sub named so still wants its list, a grid's property is read
TEST(DivisionsOverLines, AVariableAloneAfterTheEquals)
{
    runTwoRunCases({
        {false, 64, 50000000, "x = 'a'\r\ny = 2\r\ny =\r\nx\r\n\r\n\r\ny",
         "", "7行目 : y integer に stringは 代入できません", "", "7行目 : y integer に stringは 代入できません"},
        {false, 64, 50000000, "x = 4\r\ny = 2\r\ny =\r\n\r\nx\r\ny", "4|integer", "", "4|integer", ""},
        {false, 64, 50000000, "x = 4\r\ny =\r\nx\r\n(1)", "1|integer", "", "1|integer", ""},
        {false, 64, 50000000, "x = 4\r\ny =\r\nx\r\nz = nope",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "s = 0\r\nfor i = 1 to 3\r\nt =\r\ni\r\ns = s + t\r\nnext\r\ns & t",
         "63|string", "", "63|string", ""},
        {false, 64, 50000000, "y =\r\nROWCOUNT\r\ny", "9|integer", "", "9|integer", ""},
        {false, 64, 50000000, "sub f(m As Variant)\r\nreturn 3\r\nend sub\r\ny =\r\nf\r\ny",
         "", "6行目 : f：関数呼び出しに'('がありません", "", "6行目 : f：関数呼び出しに'('がありません"},
    });
}

// "if a then if b then return v" with v (or an assignment's value, or the else-part's) going on
// over line ends: the ifs end on its last line, an else on a later line is misplaced there; a
// return passed over leaves its value read after the outer if; step limits inside them
TEST(DivisionsOverLines, IfsInsideEachOtherWithAPartOverLineEnds)
{
    runTwoRunCases({
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n\r\n+ 1\r\nreturn 0\r\nend sub\r\nf(2) & f(1) & f(0)",
         "300|string", "", "300|string", ""},
        {true, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n\r\n+ 1\r\nreturn 0\r\nend sub\r\nf(2) & f(1) & f(0)",
         "300|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n\r\n+ 1\r\nelse\r\nreturn 0\r\nend sub\r\nf(2) & f(1)",
         "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n\r\n+ 1 else y = 3\r\nreturn 0\r\nend sub\r\nf(2)",
         "3|double", "", "3|double", ""},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return 1 else return n -\r\n\r\n5\r\nreturn 0\r\nend sub\r\nf(2) & f(1) & f(0)",
         "", "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "x = 2\r\nif x then if x > 1 then y = x *\r\n3\r\ny",
         "6|double", "", "6|double", ""},
        {false, 64, 50000000, "x = 2\r\ny = 0\r\nif x then if x > 5 then y = 1 else y = x *\r\n// c\r\n3\r\ny",
         "4|integer", "", "4|integer", ""},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 3\r\nif i then if i > 1 then s = s &\r\ni else s = s & '-'\r\nnext\r\ns",
         "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n /\r\n(n - 2)\r\nreturn 0\r\nend sub\r\nf(3) & f(2)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n\r\n+ q\r\nreturn 0\r\nend sub\r\nf(1) & f(2)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 5, "sub f(n As Variant)\r\nif n then if n > 1 then return n\r\n+ 1\r\nreturn 0\r\nend sub\r\nf(2) & f(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "sub f(n As Variant)\r\nif n then if n > 1 then return n\r\n+ 1\r\nreturn 0\r\nend sub\r\nf(2) & f(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "sub f(n As Variant)\r\nif n then if n > 1 then return n\r\n+ 1\r\nreturn 0\r\nend sub\r\nf(2) & f(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nif n then if n > 1 then return n\r\n+ i\r\nnext\r\nreturn 0\r\nend sub\r\nf(2) & f(1)",
         "30|string", "", "30|string", ""},
    });
}

// a while's condition going on over line ends after an operator (or one leading the next
// line): computed on its last line each pass, the body read from the line after; a division
// there fails on the body's line, a name found nowhere on its own; skipped, step limits
TEST(DivisionsOverLines, AWhilesConditionOverLineEnds)
{
    runTwoRunCases({
        {false, 64, 50000000, "k = 0\r\nwhile k <\r\n\r\n4\r\n\r\nk = k + 1\r\nwend\r\nk",
         "4|integer", "", "4|integer", ""},
        {false, 64, 50000000, "k = 0\r\nwhile k <\r\n4 / 0\r\nk = k + 1\r\nwend\r\nk",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "k = 0\r\nwhile k <\r\nnope\r\nk = k + 1\r\nwend\r\nk",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nk = 0\r\nwhile k\r\n< n\r\nk = k + 1\r\nif k = 2 then exit\r\nwend\r\nreturn k\r\nend sub\r\nf(5) & f(1)",
         "21|string", "", "21|string", ""},
        {true, 64, 50000000, "sub f(n As Variant)\r\nk = 0\r\nwhile k\r\n< n\r\nk = k + 1\r\nif k = 2 then exit\r\nwend\r\nreturn k\r\nend sub\r\nf(5) & f(1)",
         "21|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 50000000, "k = 0\r\nif k then\r\nwhile k <\r\n4\r\nk = k + 1\r\nwend\r\nend\r\nk",
         "0|integer", "", "0|integer", ""},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 2\r\nk = 0\r\nwhile k <\r\n// c\r\ni\r\nk = k + 1\r\ns = s & k\r\nwend\r\nnext\r\ns",
         "|string", "", "|string", ""},
        {false, 64, 50000000, "k = 'a'\r\nwhile k <\r\n4\r\nk = k + 1\r\nwend\r\nk",
         "a11|string", "", "a11|string", ""},
        {false, 64, 5, "k = 0\r\nwhile k <\r\n4\r\nk = k + 1\r\nwend",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "k = 0\r\nwhile k <\r\n4\r\nk = k + 1\r\nwend",
         "0|double", "", "0|double", ""},
        {false, 64, 9, "k = 0\r\nwhile k <\r\n4\r\nk = k + 1\r\nwend",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 50000000, "k = 0\r\nwhile k \\\r\nnope\r\nk = k + 1\r\nwend",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "k = 0\r\nwhile nope =\r\nk\r\nk = k + 1\r\nwend",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
    });
}

// an if's condition calling a Sub by its bare name with no "then" before a later line: the Sub
// runs (its errors and step limits named on its own lines), then the symbol after is read and
// the error names its line; a division last in the condition fails there too
TEST(DivisionsOverLines, ABareCallInAConditionWithNoThen)
{
    runTwoRunCases({
        {false, 64, 50000000, "sub h\r\nreturn 0\r\nend sub\r\nx = 1\r\nif x & h\r\n\r\ny = 2",
         "", "7行目 : エラー：'then'がありません", "", "7行目 : エラー：'then'がありません"},
        {true, 64, 50000000, "sub h\r\nreturn 0\r\nend sub\r\nx = 1\r\nif x & h\r\n\r\ny = 2",
         "", "7行目 : エラー：'then'がありません", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 50000000, "sub h\r\nx = x + 1\r\nreturn x\r\nend sub\r\nx = 1\r\nif h + x\r\n'a'",
         "", "7行目 : エラー：'then'がありません", "", "7行目 : エラー：'then'がありません"},
        {false, 64, 50000000, "sub h\r\nreturn 1 / 0\r\nend sub\r\nx = 1\r\nif x & h\r\ny = 2",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "sub h\r\nreturn 2\r\nend sub\r\nsub f(k As Variant)\r\nif h / 0\r\nk\r\nreturn k\r\nend sub\r\nf(1)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "sub h\r\nreturn 2\r\nend sub\r\nx = 1\r\nfor j = 1 to 2\r\nif h mod 0.4\r\n# 3\r\nnext",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 5, "sub h\r\nfor i = 1 to 5\r\nx = x + i\r\nnext\r\nreturn 'ab'\r\nend sub\r\nx = 1\r\nif x & h\r\ny = 2",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "sub h\r\nfor i = 1 to 5\r\nx = x + i\r\nnext\r\nreturn 'ab'\r\nend sub\r\nx = 1\r\nif x & h\r\ny = 2",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// a chain read after the value's last line end with a name found nowhere in its arguments or
// after it: it fails where the reader reads that name; one before the line end fails on its own
// line, a failing member or division before the name first
TEST(DivisionsOverLines, NamesFoundNowhereInAChainAfterTheLastLineEnd)
{
    runTwoRunCases({
        {false, 64, 50000000, "x = 1 +\r\n\r\nSELF.CELL(q, 1) + 2\r\ny = 1",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = q +\r\nSELF.CELL(2, 1)",
         "", "1行目 : エラー：q は未定義です", "", "1行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = 1 +\r\nSELF.CELL(2, 1) + q",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = 1 +\r\nSELF.CELL(2, q) / 0",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = 1 +\r\nSELF.CELL(2, 0) / 0 + q",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 'a'\r\nx = 1 +\r\nSELF.CELL(2, q)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "g = SELF\r\nx = 1 +\r\ng.CELL(2, q)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = 1 +\r\nnope.CELL(1, 1)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "x = 1 +\r\nSELF.nope(q)",
         "", "2行目 : エラー：SELF は未定義です", "", "2行目 : エラー：SELF は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nt = n &\r\nSELF.CELL(n, q)\r\nreturn t\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nt = n &\r\nSELF.CELL(n, q)\r\nreturn t\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 50000000, "s = 0\r\nfor i = 1 to 3\r\nif i = 3 then exit\r\ns = s -\r\nSELF.CELL(i, 1) + q\r\nnext",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 64, 2, "x = 1\r\nx = 1 +\r\nSELF.CELL(2, q)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1, "x = 1 +\r\nSELF.CELL(2, q)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
    });
}

} // namespace

// "name =" ending its line, its value on a later line: the value's errors name its own lines
// (over further line ends too), a range there is read with its corners, a Sub's value calls
// as the reader calls; in passes, read skipping
TEST(DivisionsOverLines, ValueOnTheLineAfterTheEquals)
{
    runTwoRunCases({
        {false, 64, 1000000, "y =\r\n\r\n1 +\r\n2\r\ny",
         "3|double", "", "3|double", ""},
        {false, 64, 1000000, "x = 3\r\ny =\r\nx * 2\r\ny",
         "6|double", "", "6|double", ""},
        {false, 64, 1000000, "x = 3\r\ny =\r\nx *\r\n2\r\ny",
         "6|double", "", "6|double", ""},
        {false, 64, 1000000, "x = 2\r\ny =\r\nx / 0",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "y =\r\nq + 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 'a'\r\nx =\r\n1 + 2",
         "", "3行目 : x string に doubleは 代入できません", "", "3行目 : x string に doubleは 代入できません"},
        {false, 64, 1000000, "x = 1\r\nx =\r\n$[1, 2]\r\nx",
         "", "4行目 : x integer に rangeは 代入できません", "", "4行目 : x integer に rangeは 代入できません"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ns =\r\ns + i\r\nnext\r\ns",
         "6|integer", "", "6|integer", ""},
        {false, 64, 1000000, "x = 0\r\nif x then\r\ny =\r\n1 / 0\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nt =\r\nn * 10\r\nreturn t\r\nend sub\r\nf(2) & f(3)",
         "2030|string", "", "2030|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nt =\r\nn * 10\r\nreturn t\r\nend sub\r\nf(2) & f(3)",
         "2030|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nt =\r\nf(n - 1) + 1\r\nreturn t\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：f は未定義です", "", "3行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nt =\r\nf(n - 1) + 1\r\nreturn t\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "k = 0\r\nwhile k < 3\r\nk =\r\nk +\r\n1\r\nwend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "k = 0\r\nwhile k < 3\r\nk =\r\nk + 1\r\nif k = 2 then continue\r\nwend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "k = 0\r\nwhile k < 3\r\nk =\r\nk / (k - 1)\r\nwend\r\nk",
         "", "5行目 : エラー：ループ回数上限を超えました", "", "5行目 : エラー：ループ回数上限を超えました"},
    });
}

// a value standing alone or returned with divisions before its line ends: each fails on the
// line the symbol after its divisor stands on (a later one after a line end), before a name
// found nowhere read after it; computed whole where none fails; in a loop's passes
TEST(DivisionsOverLines, ValuesAndReturnsWithDivisionsBeforeLineEnds)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 1 / n +\r\nnope +\r\n1\r\nend sub\r\nf(0)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 1 / n +\r\nnope +\r\n1\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = 2\r\nx / 0 +\r\n2",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n / 0 -\r\n1\r\nend sub\r\nf(1)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n / 0 -\r\n1\r\nend sub\r\nf(1)",
         "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 6 / n +\r\n4 \\ (n - 1)\r\nend sub\r\nf(2) & '/' & f(1)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn 6 / n +\r\n4 \\ (n - 1)\r\nend sub\r\nf(2) & '/' & f(1)",
         "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n mod 0\r\n+ 1\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n mod 0\r\n+ 1\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 8 / n\r\n\r\n- 1\r\nend sub\r\nf(0)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn 8 / n\r\n\r\n- 1\r\nend sub\r\nf(0)",
         "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 1 / n +\r\nnope\r\nend sub\r\nf(0)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn 1 / n +\r\nnope\r\nend sub\r\nf(0)",
         "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 1 / n +\r\nnope\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn 1 / n +\r\nnope\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nk = n\r\nk / 2 *\r\n3\r\nreturn k\r\nend sub\r\nf(4)",
         "4|integer", "", "4|integer", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nk = n\r\nk / 2 *\r\n3\r\nreturn k\r\nend sub\r\nf(4)",
         "4|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n / 0\r\nend sub\r\nsub g(n As Variant)\r\nreturn 8 / n\r\n- 1\r\nend sub\r\ng(0)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n / 0\r\nend sub\r\nsub g(n As Variant)\r\nreturn 8 / n\r\n- 1\r\nend sub\r\ng(0)",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
    });
    const StepSweep sweeps[] = {
        {false, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nreturn 12 / i +\r\n1\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(1) & f(2)",
         "9 2 2 2 3 3 4 4 7 7 2 2 2 3 3 4 4", "e13|string", "", "e13|string", ""},
        {false, "sub f(n As Variant)\r\nreturn 6 / n +\r\n4 \\ (n - 1)\r\nend sub\r\nf(2) & '/' & f(1)",
         "5 2 2 2 2", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}
