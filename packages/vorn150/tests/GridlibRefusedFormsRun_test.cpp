// Names found nowhere beside chains, and members after a number's value: the assignment
// compiled fails where the reader's reading fails, with its line, under the step limit, in
// Sub bodies and loops, and in a second run in the same interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// the name's error comes where the name is read: after the chains and calls before it, after
// a division by zero before it; a global Sub may declare it meanwhile
TEST(RefusedFormsRun, ANameFoundNowhereBesideChains)
{
    // Worked values: ROWSTRINGS(1)(2) is 0 and ROWCOUNT is 9, so "& f(2).ROWCOUNT + n" goes left
    // to right: '0' & 9 gives '09', and + 2 on text appends, giving '092'. That n reads as 2 shows
    // that both calls of f ran before the name was looked up. In the last two scripts f assigns
    // nope. With the first field false the caller still fails on the name; with it true the caller
    // sees the 3, and 9 + 3 gives 12 as a double. With it true f also outlives the run, so the
    // second run stops at the Sub line.
    runTwoRunCases({
        {false, 64, 100000, "b = nope + SELF.ROWSTRINGS(1)(2)",
         "", "1行目 : エラー：nope は未定義です",
         "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "b = SELF.ROWSTRINGS(nope)",
         "", "1行目 : エラー：nope は未定義です",
         "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "b = SELF.ROWSTRINGS(1)(2) / 0 + nope",
         "", "1行目 : ゼロ除算エラー",
         "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "b = 1 + SELF.COLSTRINGS(1)(2) & nope2",
         "", "1行目 : エラー：nope2 は未定義です",
         "", "1行目 : エラー：nope2 は未定義です"},
        {false, 64, 100000, "c = SELF\r\nb = c.ROWSTRINGS(nope)(1)",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn SELF\r\nend sub\r\nb = f(1).ROWSTRINGS(1)(2) & f(2).ROWCOUNT + nope",
         "", "6行目 : エラー：nope は未定義です",
         "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn SELF\r\nend sub\r\nb = f(1).ROWSTRINGS(1)(2) & f(2).ROWCOUNT + n\r\nb & '/' & n",
         "092/2|string", "",
         "092/2|string", ""},
        {true, 64, 100000, "sub f(k As Variant)\r\nreturn SELF\r\nend sub\r\nb = f(1).ROWSTRINGS(1)(2) + nope",
         "", "4行目 : エラー：nope は未定義です",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "b = ''\r\nfor i = 1 to 3\r\nb = b & SELF.ROWSTRINGS(1)(i) & nope\r\nnext",
         "", "3行目 : エラー：nope は未定義です",
         "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub g(k As Variant)\r\nb = SELF.ROWSTRINGS(1)(k) + nope\r\nreturn b\r\nend sub\r\ng(2)",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "b = SELF.ROWSTRINGS(1)(2) +\r\nnope",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 1, "i = 0\r\nb = SELF.ROWSTRINGS(1)(2) + nope",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "i = 0\r\nb = SELF.ROWSTRINGS(1)(2) + nope\r\nb = 1",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(k As Variant)\r\nnope = 3\r\nreturn SELF\r\nend sub\r\nb = f(1).ROWCOUNT + nope",
         "", "5行目 : エラー：nope は未定義です",
         "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(k As Variant)\r\nnope = 3\r\nreturn SELF\r\nend sub\r\nb = f(1).ROWCOUNT + nope\r\nb",
         "12|double", "",
         "", "1行目 : Sub：f は定義済です "},
    });
}

// a number has no members: the chain stops at the member with the reader's error, which names
// the value's own name where it has one
TEST(RefusedFormsRun, AMemberAfterANumber)
{
    // The two spaces before "integer" in some messages are meant: an element reached by an index
    // has no name, so its place stays blank. A variable gives its own name, a member such as
    // ROWCOUNT gives the member's, and f(1) gives k, the parameter that f returned. In
    // "COLCOUNT.x.y" the error is for x, since y is never reached, and in "(nope).x" the index
    // fails before the member is looked at. A member on the line after its "." is reported on its
    // own line, 2. With a limit of 1, "i = 0" uses the only step, so the chain is not read at all.
    runTwoRunCases({
        {false, 64, 100000, "y = 1\r\nb = y.x",
         "", "2行目 : エラー：x は y integer のメンバーではありません",
         "", "2行目 : エラー：x は y integer のメンバーではありません"},
        {false, 64, 100000, "y = 1.5\r\nb = y.NAME",
         "", "2行目 : エラー：NAME は y double のメンバーではありません",
         "", "2行目 : エラー：NAME は y double のメンバーではありません"},
        {false, 64, 100000, "b = SELF.ROWCOUNT.x",
         "", "1行目 : エラー：x は ROWCOUNT integer のメンバーではありません",
         "", "1行目 : エラー：x は ROWCOUNT integer のメンバーではありません"},
        {false, 64, 100000, "b = SELF.ROWSTRINGS(1)(2).ROWCOUNT",
         "", "1行目 : エラー：ROWCOUNT は  integer のメンバーではありません",
         "", "1行目 : エラー：ROWCOUNT は  integer のメンバーではありません"},
        {false, 64, 100000, "b = SELF.ROWSTRINGS(1)(2).x(1)",
         "", "1行目 : エラー：x は  integer のメンバーではありません",
         "", "1行目 : エラー：x は  integer のメンバーではありません"},
        {false, 64, 100000, "b = SELF.COLCOUNT.x.y",
         "", "1行目 : エラー：x は COLCOUNT integer のメンバーではありません",
         "", "1行目 : エラー：x は COLCOUNT integer のメンバーではありません"},
        {false, 64, 100000, "b = SELF.ROWSTRINGS(1)(nope).x",
         "", "1行目 : エラー：nope は未定義です",
         "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "b = 1 + SELF.ROWSTRINGS(1)(2).x",
         "", "1行目 : エラー：x は  integer のメンバーではありません",
         "", "1行目 : エラー：x は  integer のメンバーではありません"},
        {false, 64, 100000, "b = SELF.ROWSTRINGS(1)(2).\r\nx",
         "", "2行目 : エラー：x は  integer のメンバーではありません",
         "", "2行目 : エラー：x は  integer のメンバーではありません"},
        {false, 64, 100000, "c = SELF\r\nb = c.COLSTRINGS(1)(2) & c.ROWCOUNT.x",
         "", "2行目 : エラー：x は ROWCOUNT integer のメンバーではありません",
         "", "2行目 : エラー：x は ROWCOUNT integer のメンバーではありません"},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nb = f(1).x",
         "", "6行目 : エラー：x は k integer のメンバーではありません",
         "", "6行目 : エラー：x は k integer のメンバーではありません"},
        {true, 64, 100000, "sub f(k As Variant)\r\nreturn k\r\nend sub\r\nb = f(1).x",
         "", "4行目 : エラー：x は k integer のメンバーではありません",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub g(k As Variant)\r\nfor i = 1 to 3\r\nb = SELF.ROWSTRINGS(1)(i).x\r\nnext\r\nreturn b\r\nend sub\r\ng(2)",
         "", "3行目 : エラー：x は  integer のメンバーではありません",
         "", "3行目 : エラー：x は  integer のメンバーではありません"},
        {false, 64, 1, "i = 0\r\nb = SELF.ROWCOUNT.x",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
    });
}
