// A while's or a do's condition holding a Sub that takes no arguments called with "()" inside a
// group or an argument ("while hh((cs()))", "do until hh(k())"): computed as the same value is
// in an assignment, each pass, running and read skipping.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kConditions = {
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nx & '|' & c",
         "2|4|string", "", "2|4|string", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nx & '|' & c",
         "2|4|string", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh(k())\r\nx = c\r\nwend",
         "", "19行目 : hh：関数呼び出しに')'がありません", "", "19行目 : hh：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh(k())\r\nx = c\r\nwend",
         "", "19行目 : hh：関数呼び出しに')'がありません", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile 1 and hh(1 + k())\r\nx = c\r\nwend",
         "", "19行目 : hh：関数呼び出しに')'がありません", "", "19行目 : hh：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile 1 and hh(1 + k())\r\nx = c\r\nwend",
         "", "19行目 : hh：関数呼び出しに')'がありません", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile h((cs()), 1) <> '' and c < 4\r\nx = c\r\nwend\r\nx & '|' & c",
         "3|4|string", "", "3|4|string", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile h((cs()), 1) <> '' and c < 4\r\nx = c\r\nwend\r\nx & '|' & c",
         "3|4|string", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo while hh(k())\r\nx = c\r\nloop",
         "", "19行目 : hh：関数呼び出しに')'がありません", "", "19行目 : hh：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo while hh(k())\r\nx = c\r\nloop",
         "", "19行目 : hh：関数呼び出しに')'がありません", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo while hh((cs()))\r\nx = c\r\nloop\r\nx & '|' & c",
         "2|4|string", "", "2|4|string", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo while hh((cs()))\r\nx = c\r\nloop\r\nx & '|' & c",
         "2|4|string", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo\r\nx = c\r\nloop until hh(k())",
         "", "21行目 : hh：関数呼び出しに')'がありません", "", "21行目 : hh：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo\r\nx = c\r\nloop until hh(k())",
         "", "21行目 : hh：関数呼び出しに')'がありません", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo\r\nx = c\r\nloop while hh((cs()))\r\nx & '|' & c",
         "2|4|string", "", "2|4|string", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo\r\nx = c\r\nloop while hh((cs()))\r\nx & '|' & c",
         "2|4|string", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\ndo while hh(k())\r\nloop\r\nend\r\nc",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\ndo while hh(k())\r\nloop\r\nend\r\nc",
         "0|integer", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nwhile hh((cs()))\r\nn = n + c\r\nwend\r\nreturn n\r\nend sub\r\nm(1) & '|' & c",
         "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nwhile hh((cs()))\r\nn = n + c\r\nwend\r\nreturn n\r\nend sub\r\nm(1) & '|' & c",
         "3|4|string", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\ndo until hh(n & k())\r\nloop\r\nreturn n\r\nend sub\r\nm(1)",
         "", "20行目 : hh：関数呼び出しに')'がありません", "", "20行目 : hh：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\ndo until hh(n & k())\r\nloop\r\nreturn n\r\nend sub\r\nm(1)",
         "", "20行目 : hh：関数呼び出しに')'がありません", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nc = 0\r\nwhile hh((cs()))\r\nwend\r\nnext\r\ni & '|' & c",
         "3|4|string", "", "3|4|string", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nc = 0\r\nwhile hh((cs()))\r\nwend\r\nnext\r\ni & '|' & c",
         "3|4|string", "", "", "2行目 : Sub：cs は定義済です "},
};

// the condition's steps at each pass, and the line its error names
const std::vector<StepSweep> kConditionSteps = {
        {false, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nc = 0\r\nwhile hh(k())\r\nx = c\r\nwend",
         "2 6 9 12 16 19 3 4 4 13 14 14 20 21 3 4 4 13 14 14 20 22 23 10 10", "", "23行目 : hh：関数呼び出しに')'がありません", "", "23行目 : hh：関数呼び出しに')'がありません"},
        {false, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo\r\nx = c\r\nloop while hh((cs()))\r\ndo until hh(k())\r\nloop",
         "2 6 9 12 16 19 20 3 4 4 13 14 14 22 20 3 4 4 13 14 14 22 10 10", "", "22行目 : hh：関数呼び出しに')'がありません", "", "22行目 : hh：関数呼び出しに')'がありません"},
        {false, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub hh(a As Variant)\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\ndo while hh((cs()))\r\nn = n + c\r\nloop\r\nwhile hh(n, k())\r\nwend\r\nreturn n\r\nend sub\r\nm(1)",
         "2 6 9 12 16 19 27 20 3", "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
};

} // namespace

// The counter c shows how often a condition was computed. For "while hh((cs()))" the first check
// has cs raise c to 1 and hh raise it to 2; 2 < 3 holds and x becomes 2. The second check brings c
// to 3 and then 4, the loop ends, and x & '|' & c gives 2|4. With the check on the loop line the
// body runs once before it, so x goes 0, then 2, and the result is the same. In "h((cs()), 1) <>
// '' and c < 4" only cs counts, once a check, so x stops at 3 and c at 4.
TEST(EmptyListInLoopConditions, Conditions)
{
    runTwoRunCases(kConditions);
}

TEST(EmptyListInLoopConditions, StepLimits)
{
    for (const StepSweep& s : kConditionSteps)
        runStepSweep(s);
}
