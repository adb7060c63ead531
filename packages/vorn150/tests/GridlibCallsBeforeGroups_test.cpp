// A Sub taking no arguments called as "g()" before an operator and a group: the reader calls g
// by its name and reads "() + (…)" as a statement of its own, whose group reads the first ")"
// as an empty operand, goes on from the value held and must then close.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// c counts the calls; k returns a string, h nothing
const std::vector<TwoRunCase> kCallThenGroup = {
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() + (1)\r\ny = c",
         "", "13行目 : ')'がありません",
         "", "13行目 : ')'がありません"},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() + (1)\r\ny = c",
         "", "13行目 : ')'がありません",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() + (1)",
         "", "12行目 : ')'がありません",
         "", "12行目 : ')'がありません"},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() + (1)",
         "", "12行目 : ')'がありません",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() + (1))\r\ng() & (c * 2))\r\nx & '|' & c",
         "1|2|string", "",
         "1|2|string", ""},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() + (1))\r\ng() & (c * 2))\r\nx & '|' & c",
         "1|2|string", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\ng() & ((2) + 1))",
         "13|string", "",
         "13|string", ""},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\ng() & ((2) + 1))",
         "13|string", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() - (c))\r\n",
         "0|double", "",
         "0|double", ""},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() - (c))\r\n",
         "0|double", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nk() * (2))",
         "0|double", "",
         "0|double", ""},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nk() * (2))",
         "0|double", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() / (0))",
         "", "12行目 : ゼロ除算エラー",
         "", "12行目 : ゼロ除算エラー"},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() / (0))",
         "", "12行目 : ゼロ除算エラー",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() + (nope))",
         "", "12行目 : エラー：nope は未定義です",
         "", "12行目 : エラー：nope は未定義です"},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() + (nope))",
         "", "12行目 : エラー：nope は未定義です",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() +\r\n(c)) // done\r\nx & '|' & c",
         "1|1|string", "",
         "1|1|string", ""},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() +\r\n(c)) // done\r\nx & '|' & c",
         "1|1|string", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() mod (2)) y = 4\r\nx & '|' & y",
         "1|4|string", "",
         "1|4|string", ""},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = g() mod (2)) y = 4\r\nx & '|' & y",
         "1|4|string", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nsub f()\r\nx = g() + (c))\r\nreturn x\r\nend sub\r\nf() & '|' & f() & '|' & c",
         "", "3行目 : エラー：c は未定義です",
         "", "3行目 : エラー：c は未定義です"},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nsub f()\r\nx = g() + (c))\r\nreturn x\r\nend sub\r\nf() & '|' & f() & '|' & c",
         "", "16行目 : ')'がありません",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nfor i = 1 to 3\r\ng() + (i))\r\nnext\r\ng() + (i * 10))",
         "44|double", "",
         "44|double", ""},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nfor i = 1 to 3\r\ng() + (i))\r\nnext\r\ng() + (i * 10))",
         "44|double", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = h() + (1))\r\nx & '|' & c",
         "|0|string", "",
         "|0|string", ""},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = h() + (1))\r\nx & '|' & c",
         "|0|string", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = k() & (g())\r\nc\r\n",
         "", "12行目 : ')'がありません",
         "", "12行目 : ')'がありません"},
        {true, 64, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nx = k() & (g())\r\nc\r\n",
         "", "12行目 : ')'がありません",
         "", "2行目 : Sub：g は定義済です "},
        {false, 5, 1000000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\nsub f()\r\nx = g() + (c))\r\nreturn x\r\nend sub\r\nf() & '|' & f() & '|' & c",
         "", "3行目 : エラー：c は未定義です",
         "", "3行目 : エラー：c は未定義です"},
};

// h leaves by exit: the value held is an empty Variant, read on as the number 0 or an empty text;
// "1 and v( )" leaves a Variant holding 1, read on as that number
const std::vector<TwoRunCase> kNothingHeld = {
        {false, 64, 200000, "sub h()\r\nexit\r\nend sub\r\nh() + (1))",
         "1|double", "",
         "1|double", ""},
        {false, 64, 200000, "sub h()\r\nexit\r\nend sub\r\nh() & ('a'))",
         "a|string", "",
         "a|string", ""},
        {false, 64, 200000, "sub h()\r\nexit\r\nend sub\r\nh() < ('a'))",
         "1|double", "",
         "1|double", ""},
        {false, 64, 200000, "sub h()\r\nexit\r\nend sub\r\nh() & (2)) & 'k'",
         "2k|string", "",
         "2k|string", ""},
        {false, 64, 200000, "sub h()\r\nexit\r\nend sub\r\nx = h() * (3))\r\nx",
         "|variant", "",
         "|variant", ""},
        {false, 64, 200000, "sub h()\r\nexit\r\nend sub\r\nx = h() + (nope))\r\nx",
         "", "4行目 : エラー：nope は未定義です",
         "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 200000, "sub h()\r\nexit\r\nend sub\r\nh() / (0))",
         "", "4行目 : ゼロ除算エラー",
         "", "4行目 : ゼロ除算エラー"},
        {false, 64, 200000, "sub h()\r\nexit\r\nend sub\r\nsub m(k As Variant)\r\nfor i = 1 to k\r\nz = h() - (i))\r\nnext\r\nreturn z\r\nend sub\r\nm(2) & '|' & m(0)",
         "", "8行目 : エラー：z は未定義です",
         "", "8行目 : エラー：z は未定義です"},
        {false, 64, 200000, "sub h()\r\nexit\r\nend sub\r\nx = h()\r\n) & 'k'",
         "k|string", "",
         "k|string", ""},
        {false, 64, 200000, "sub v()\r\nx = 1\r\nend sub\r\n1 and v( ) + (2))",
         "3|double", "",
         "3|double", ""},
        {false, 64, 200000, "sub v()\r\nx = 1\r\nend sub\r\n1 and v( ) & (2))",
         "2|string", "",
         "2|string", ""},
        {false, 64, 200000, "sub v()\r\nx = 1\r\nend sub\r\n1 and v( ) = (1))",
         "1|double", "",
         "1|double", ""},
};

// a sheet or a range held: read on by its number and its text as the reader reads them
const std::vector<TwoRunCase> kSheetOrRangeHeld = {
        {false, 64, 200000, "sub u()\r\nreturn SELF\r\nend sub\r\nz = u()) & 'k'",
         "k|string", "",
         "k|string", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nz = $[1, 2]\r\n()) & 'k'",
         "k|string", "",
         "k|string", ""},
        {false, 64, 200000, "sub u()\r\nreturn SELF\r\nend sub\r\nz = u()) = 0",
         "1|double", "",
         "1|double", ""},
        {false, 64, 200000, "sub r()\r\nreturn $[1, 2, 3, 4]\r\nend sub\r\nr() + (1))",
         "1|double", "",
         "1|double", ""},
        {false, 64, 200000, "sub u()\r\nreturn SELF\r\nend sub\r\nu() < ('x'))",
         "1|double", "",
         "1|double", ""},
        {false, 64, 200000, "z = $[1, 2, 3, 4]\r\n) * 2 + 1",
         "1|double", "",
         "1|double", ""},
};

TEST(GridlibCallsBeforeGroups, ValuesAndErrors)
{
    runTwoRunCases(kCallThenGroup);
}

TEST(GridlibCallsBeforeGroups, GoesOnFromAVariantHoldingNothing)
{
    runTwoRunCases(kNothingHeld);
}

// A sheet and a range of several cells both count as the number 0 and as an empty text here. So
// r() + (1)) is 0 + 1 = 1, u() < ('x')) compares an empty text with "x" and gives 1, and z = u())
// = 0 is a comparison giving 1, not a second assignment. Reading the first cell of $[1, 2, 3, 4]
// instead would change the sums.
TEST(GridlibCallsBeforeGroups, GoesOnFromASheetOrARangeHeld)
{
    // No Sub call is needed to get here. After z = $[1, 2, 3, 4] the next line begins with ")",
    // which is taken as an empty operand, and the reader goes on from the range held: 0 * 2 + 1 =
    // 1. With "())" on the next line the "(" is closed by the second ")", and & 'k' then joins "k"
    // to an empty text; the g defined in that program is not called.
    runTwoRunCases(kSheetOrRangeHeld);
}

// Checks that splitting g() + (i)) into a call and a statement of its own costs the same steps as
// in the reader, by stopping the program at one limit after another. A step counted too often or
// left out would move the numbers after it in the list, so a change in how these lines are run
// shows up here even when the final value stays right.
TEST(GridlibCallsBeforeGroups, EveryStepLimit)
{
    runStepSweep({false,
                  "sub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\nfor i = 1 to 3\r\ng() + (i))\r\nx = g() * (c)) // x\r\nnext\r\ng() & (i * 10)\r\nc",
                  "5 6 6 6 7 2 3 3 7 8 2 3 3 8 8 9 7 2 3 3 7 8 2 3 3 8 8 9 7 2 3 3 7 8 2 3 3 8 8 9 7 7 8 8 8 10 2 3 3 10",
                  "", "11行目 : ')'がありません", "", "11行目 : ')'がありません"},
                 "g");
}

} // namespace
