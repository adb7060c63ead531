// A list after a built-in's value inside an expression: a value of a class (a line of the sheet's
// cells) hands the list to its class member; any other value ends the expression at the "(".
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each row ends in two value and error pairs, one per run; a value reads text|type, and an error
// opens with its line number. In COLSTRINGS(1)(2)(3) the first extra list picks a cell, whose
// value has no class, so the next "(" ends the condition and "then" is reported missing. The
// skipped row fails the same way without looking up nope, while the same condition when run fails
// on nope itself.
const std::vector<TwoRunCase> kConditions = {
        {false, 64, 100000,
         "if COLSTRINGS(1)(2) = 0 then x = 1 else x = 2\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000,
         "x = 5\r\nif ROWSTRINGS(1)(2) + 1 = 1 and LEN(COLSTRINGS(1)(3)) then\r\nx = 1\r\nelse\r\nx = 2\r\nend\r\nx",
         "1|integer", "",
         "1|integer", ""},
        // read skipping, the value has no class: the "(" ends the condition
        {false, 64, 100000,
         "x = 5\r\nif 0 then\r\nif COLSTRINGS(1)(nope) = 0 then\r\nx = 1\r\nend\r\nend\r\nx",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 100000,
         "x = 0\r\nif COLSTRINGS(1)(nope) = 0 then x = 1\r\nx",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000,
         "x = 0\r\nif COLSTRINGS(1)(2)(3) = 0 then x = 1\r\nx",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000,
         "if COLSTRINGS(1)(2).x = 0 then x = 1\r\nx",
         "", "1行目 : エラー：x は  integer のメンバーではありません",
         "", "1行目 : エラー：x は  integer のメンバーではありません"},
        {false, 64, 100000,
         "x = 0\r\nif LEN('ab')(2) then x = 1\r\nx",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
};

const std::vector<TwoRunCase> kInSubs = {
        {false, 64, 100000,
         "sub g(k As Variant)\r\nreturn LEN(COLSTRINGS(1)(k)) + k\r\nend sub\r\ng(2) & g(3)",
         "34|string", "",
         "34|string", ""},
        {true, 64, 100000,
         "sub g(k As Variant)\r\nreturn ROWSTRINGS(1)(k)\r\nend sub\r\ng(2) + 1",
         "1|double", "",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000,
         "sub g(k As Variant)\r\nreturn LEN('ab')(k)\r\nend sub\r\ng(1) & g(2)",
         "22|string", "",
         "22|string", ""},
        {false, 64, 100000,
         "sub g(k As Variant)\r\nreturn LEN(CELLS(1, 1)(k)) + 1\r\nend sub\r\ng(1)",
         "", "2行目 : LEN：関数呼び出しに')'がありません",
         "", "2行目 : LEN：関数呼び出しに')'がありません"},
        {false, 64, 100000,
         "sub g(k As Variant)\r\nif k > 5 then\r\nreturn COLSTRINGS(1)(nope)\r\nend\r\nreturn ROWSTRINGS(1)(nope)\r\nend sub\r\ng(1)",
         "", "5行目 : エラー：nope は未定義です",
         "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000,
         "sub g(k As Variant)\r\nif COLSTRINGS(1)(k) = 0 then\r\nreturn 'z'\r\nelse\r\nreturn LEN(ROWSTRINGS(1)(k)) * 10\r\nend\r\nend sub\r\ng(1) & g(2) & g(3)",
         "", "5行目 : )がありません",
         "", "5行目 : )がありません"},
        {false, 64, 100000,
         "sub g(k As Variant)\r\nreturn ROWSTRINGS(1)(k\r\nend sub\r\ng(1)",
         "", "3行目 : STRINGS：関数呼び出しに')'がありません",
         "", "3行目 : STRINGS：関数呼び出しに')'がありません"},
        {false, 64, 100000,
         "sub g(k As Variant)\r\nCOLSTRINGS(1)(k)\r\nreturn k\r\nend sub\r\ng(1)",
         "1|integer", "",
         "1|integer", ""},
};

TEST(GridlibClassLists, ConditionsLedByAListAfterABuiltinsValue)
{
    runTwoRunCases(kConditions);
}

// Unlike a condition, which needs its "then", a return accepts an expression cut short at the "(":
// LEN('ab')(k) returns 2 for both calls, giving "22". A Sub kept between runs makes the second run
// fail on its declaration.
TEST(GridlibClassLists, ReturnsAndStatementsInSubs)
{
    runTwoRunCases(kInSubs);
}

} // namespace
