// A call whose arguments go on over line ends with a list after a value among them,
// "a = LEN(COLSTRINGS(1)(2)\r\n)": the value's class member reads the list on that value's
// line, the call is made on its ")"'s line; a value of no class ends the argument at the "(".
// Read skipped, nothing knows a value's class and the statement fails at the list.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each row holds the global-Subs flag, 64, the step limit, the script, then the value and error
// expected of the first run and of the second. A value is written "value|type" and is empty where
// an error is expected. The sums rest on the elements picked here being one character long: "1 +
// LEN(ROWSTRINGS(1)(3)\r\n) * 2" is 1 + 1 * 2, so "3|double". The rows with "n = n + 1" in a Sub
// count its calls: "1/1" means length 1 and a single call, so reading a list after f's result must
// not call f again.
const std::vector<TwoRunCase> kValues = {
        {false, 64, 100000, "a = LEN(COLSTRINGS(1)(2)\r\n)\r\na",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "a = LEN(COLSTRINGS(1)(2)\r\n\r\n)\r\na",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "a = 1 + LEN(ROWSTRINGS(1)(3)\r\n) * 2\r\na",
         "3|double", "",
         "3|double", ""},
        {false, 64, 100000, "a = LEN(ROWSTRINGS(1)(3) & COLSTRINGS(2)(1)\r\n& 'x')\r\na",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\na = LEN(f(COLSTRINGS(1))(2)\r\n) & '/' & n\r\na",
         "1/1|string", "",
         "1/1|string", ""},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\na = f(COLSTRINGS(1)(2)\r\n) & n\r\na",
         "01|string", "",
         "01|string", ""},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nsub g2(p As Variant, q As Variant)\r\nreturn p & q\r\nend sub\r\na = g2(ROWSTRINGS(1)(2),\r\nf(ROWSTRINGS(1))(3)\r\n) & n\r\na",
         "001|string", "",
         "001|string", ""},
};

// the errors name the line they are read on: inside the list the value's, at the ")" the call's
const std::vector<TwoRunCase> kErrors = {
        {false, 64, 100000, "a = LEN(COLSTRINGS(1)(nope)\r\n)\r\na",
         "", "1行目 : エラー：nope は未定義です",
         "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "a = LEN(COLSTRINGS(1)(2 / 0)\r\n)\r\na",
         "", "1行目 : ゼロ除算エラー",
         "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 0\r\na = LEN(COLSTRINGS(1)(2 / k)\r\n)\r\na",
         "", "2行目 : ゼロ除算エラー",
         "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "a = LEN(COLSTRINGS(1)(2)\r\n, 3)\r\na",
         "", "2行目 : 引数の数が間違っています LEN    (String) As Integer",
         "", "2行目 : 引数の数が間違っています LEN    (String) As Integer"},
        {false, 64, 100000, "a = LEN(COLSTRINGS(1)(2)\r\n) + nope\r\na",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "a = LEN(COLSTRINGS(1)(2)\r\n) / 0\r\na",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "a = LEN(COLSTRINGS(99)(2)\r\n) + nope\r\na",
         "", "1行目 : 警告:範囲外のセルです　99,0\r\n2行目 : エラー：nope は未定義です",
         "", "1行目 : 警告:範囲外のセルです　99,0\r\n2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\na = LEN(f(1)(2)\r\n)\r\na",
         "", "6行目 : LEN：関数呼び出しに')'がありません",
         "", "6行目 : LEN：関数呼び出しに')'がありません"},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\na = LEN(2 / f(0)(2)\r\n)\r\na",
         "", "6行目 : ゼロ除算エラー",
         "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "a = LEN(CELLS(1, 1)(2)\r\n)\r\na",
         "", "1行目 : LEN：関数呼び出しに')'がありません",
         "", "1行目 : LEN：関数呼び出しに')'がありません"},
        {false, 64, 100000, "a = 3 + LEN(LEN('ab')(2)\r\n)\r\na",
         "", "1行目 : LEN：関数呼び出しに')'がありません",
         "", "1行目 : LEN：関数呼び出しに')'がありません"},
};

// parts not taken and loops' last passes read it skipped; Subs local and global, step limits
const std::vector<TwoRunCase> kBlocks = {
        {false, 64, 100000, "a = 5\r\nif 0 then\r\na = LEN(COLSTRINGS(1)(2)\r\n)\r\nend\r\na",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 100000, "a = 5\r\nif a then\r\na = LEN(COLSTRINGS(1)(2)\r\n) + a\r\nelse\r\na = LEN(COLSTRINGS(1)(2)\r\n)\r\nend\r\na",
         "", "6行目 : )がありません",
         "", "6行目 : )がありません"},
        {false, 64, 100000, "for i = 1 to 3\r\na = LEN(ROWSTRINGS(1)(i)\r\n) + i\r\nnext\r\na",
         "", "2行目 : )がありません",
         "", "2行目 : )がありません"},
        {false, 64, 100000, "s = ''\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\ns = s & LEN(COLSTRINGS(1)(i)\r\n)\r\nwend\r\ns",
         "", "5行目 : )がありません",
         "", "5行目 : )がありません"},
        {false, 64, 100000, "sub g(k As Variant)\r\na = LEN(COLSTRINGS(1)(k)\r\n) * k\r\nreturn a\r\nend sub\r\ng(2) & g(3)",
         "23|string", "",
         "23|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k > 2 then\r\nreturn 0\r\nend\r\na = LEN(ROWSTRINGS(1)(k)\r\n) + nope\r\nreturn a\r\nend sub\r\ng(3) & g(1)",
         "", "6行目 : エラー：nope は未定義です",
         "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub g(k As Variant)\r\ns = 0\r\nfor i = 1 to k\r\ns = s + LEN(COLSTRINGS(1)(i)\r\n)\r\nnext\r\nreturn s\r\nend sub\r\ng(4)",
         "", "4行目 : )がありません",
         "", "4行目 : )がありません"},
        {true, 64, 100000, "sub g(k As Variant)\r\na = LEN(COLSTRINGS(1)(k)\r\n) * k\r\nreturn a\r\nend sub\r\ng(2) & g(3)",
         "23|string", "",
         "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\na = LEN(f(COLSTRINGS(1))(2)\r\n) & '/' & n\r\na",
         "1/1|string", "",
         "", "2行目 : Sub：f は定義済です "},
        {false, 64, 3, "for i = 1 to 3\r\na = LEN(ROWSTRINGS(1)(i)\r\n) + i\r\nnext\r\na",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "sub g(k As Variant)\r\ns = 0\r\nfor i = 1 to k\r\ns = s + LEN(COLSTRINGS(1)(i)\r\n)\r\nnext\r\nreturn s\r\nend sub\r\ng(4)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
};

// the value returned, or standing as a statement
const std::vector<TwoRunCase> kReturnsAndStatements = {
        {false, 64, 100000, "sub g(k As Variant)\r\nreturn LEN(COLSTRINGS(1)(k)\r\n) * k\r\nend sub\r\ng(2) & g(3)",
         "23|string", "",
         "23|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then\r\nreturn LEN(ROWSTRINGS(1)(k)\r\n) & k\r\nelse\r\nreturn 0\r\nend\r\nend sub\r\ng(2)",
         "12|string", "",
         "12|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k > 2 then\r\nreturn LEN(ROWSTRINGS(1)(k)\r\n)\r\nend\r\nreturn LEN(COLSTRINGS(1)(k)\r\n) + nope\r\nend sub\r\ng(3) & g(1)",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 100000, "sub g(k As Variant)\r\nreturn LEN(CELLS(1, 1)(k)\r\n)\r\nend sub\r\ng(1)",
         "", "2行目 : LEN：関数呼び出しに')'がありません",
         "", "2行目 : LEN：関数呼び出しに')'がありません"},
        {false, 64, 100000, "x = 1\r\nLEN(COLSTRINGS(1)(2)\r\n) + x",
         "2|double", "",
         "2|double", ""},
        {false, 64, 100000, "LEN(COLSTRINGS(1)(nope)\r\n)",
         "", "1行目 : エラー：nope は未定義です",
         "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 0\r\nif x then\r\nLEN(COLSTRINGS(1)(2)\r\n)\r\nend\r\nx",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {true, 64, 100000, "sub g(k As Variant)\r\nreturn LEN(COLSTRINGS(1)(k)\r\n) * k\r\nend sub\r\ng(2) & g(3)",
         "23|string", "",
         "", "1行目 : Sub：g は定義済です "},
};

// an if's condition, its then after the last ")": read skipped it fails at the list on the if's line
const std::vector<TwoRunCase> kConditions = {
        {false, 64, 100000, "a = 0\r\nif LEN(COLSTRINGS(1)(2)\r\n) then a = 3\r\na",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "a = 0\r\nif LEN(COLSTRINGS(1)(2)\r\n) = 2 then a = 3 else a = 4\r\na",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "a = 0\r\nif LEN(COLSTRINGS(1)(2)\r\n) then\r\na = 3\r\nend\r\na",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\na = 0\r\nif LEN(f(1)(2)\r\n) then a = 3\r\na",
         "", "7行目 : LEN：関数呼び出しに')'がありません",
         "", "7行目 : LEN：関数呼び出しに')'がありません"},
        {false, 64, 100000, "a = 0\r\nif LEN(COLSTRINGS(1)(2 / 0)\r\n) then a = 3\r\na",
         "", "2行目 : ゼロ除算エラー",
         "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "a = 0\r\nfor i = 1 to 0\r\nif LEN(COLSTRINGS(1)(2)\r\n) then a = 3\r\nnext\r\na",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 100000, "a = 0\r\nif 0 then\r\nif LEN(COLSTRINGS(1)(2)\r\n) then\r\na = 3\r\nend\r\nend\r\na",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 100000, "sub g(k As Variant)\r\nif LEN(ROWSTRINGS(1)(k)\r\n) = 1 then\r\nreturn k * 10\r\nend\r\nreturn k\r\nend sub\r\ng(1) & g(3)",
         "1030|string", "",
         "1030|string", ""},
};

// The line end may stand before the outer ")" alone, before "&" within the argument, or after a
// comma between two arguments. In the g2 row both elements are "0" and f runs once before n is
// read, which gives "0" & "0" & 1, so "001".
TEST(ListedArgsOverLines, ValuesRead)
{
    // Every row here has local Subs, so nothing a script defines makes its second run fail and
    // both runs expect the same value.
    runTwoRunCases(kValues);
}

TEST(ListedArgsOverLines, ErrorsAndTheirLines)
{
    runTwoRunCases(kErrors);
}

TEST(ListedArgsOverLines, InBlocksAndSubs)
{
    // Two rows lower the step limit to 3 and 5, so the loop runs out of steps before its skipped
    // reading and the limit's error replaces the missing ")". In the rows with global Subs the
    // second run stops at the "sub" line, since the name is still defined.
    runTwoRunCases(kBlocks);
}

TEST(ListedArgsOverLines, ReturnsAndStatements)
{
    // A call standing as the last statement gives the script's value: with x = 1 it is 1 + 1, so
    // "2|double".
    runTwoRunCases(kReturnsAndStatements);
}

TEST(ListedArgsOverLines, Conditions)
{
    // The last row calls g twice with the condition true both times, 1 * 10 and 3 * 10 joined as
    // "1030".
    runTwoRunCases(kConditions);
}

// a goto loop runs it pass by pass; at every step limit the error names the reader's line
TEST(ListedArgsOverLines, StepLimits)
{
    runStepSweep({false,
                  "c = 0\r\ns = 0\r\nlabel again\r\nc = c + 1\r\ns = s + LEN(COLSTRINGS(1)(c)\r\n) * c\r\n"
                  "if c < 3 then goto again\r\ns",
                  "2 3 4 5 7 7 4 5 7 7 4 5 7 7 8", "6|integer", "", "6|integer", ""});
    runStepSweep({false,
                  "c = 0\r\na = 0\r\nlabel again\r\nc = c + 1\r\nif LEN(COLSTRINGS(1)(c)\r\n) then a = a + c\r\n"
                  "if c < 2 then goto again\r\na",
                  "2 3 4 5 6 7 7 4 5 6 7 7 8", "3|integer", "", "3|integer", ""});
    runStepSweep({true,
                  "sub g(k As Variant)\r\nif k then\r\nb = LEN(ROWSTRINGS(1)(k)\r\n) + k\r\nend\r\nreturn b\r\n"
                  "end sub\r\ng(1) & g(2)",
                  "8 2 3 6 6 2 3 6 6", "23|string", "", "", "1行目 : Sub：g は定義済です "},
                 "g");
}

} // namespace
