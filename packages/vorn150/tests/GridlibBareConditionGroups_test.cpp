// A while's or a do's condition on a Sub taking no arguments with a group after it
// ("while hh((cs()))"): the group is the first statement of each pass, and read skipping once
// the condition fails, its calls read for their arguments only, never made.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kGroupAfterCondition = {
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nx & '|' & c",
         "2|3|string", "", "2|3|string", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nx & '|' & c",
         "2|3|string", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh(((cs())))\r\nwend\r\nc",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh(((cs())))\r\nwend\r\nc",
         "3|integer", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh((h(k(), cs())))\r\nx = c\r\nwend\r\nx & '|' & c",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh((h(k(), cs())))\r\nx = c\r\nwend\r\nx & '|' & c",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh((-cs() & 1))\r\nx = c\r\nwend\r\nc",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nwhile hh((-cs() & 1))\r\nx = c\r\nwend\r\nc",
         "3|integer", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo while hh((cs()))\r\nx = c\r\nloop\r\nx & '|' & c",
         "2|3|string", "", "2|3|string", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\ndo while hh((cs()))\r\nx = c\r\nloop\r\nx & '|' & c",
         "2|3|string", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nend\r\nc",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nend\r\nc",
         "0|integer", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nwhile hh((cs()))\r\nn = n + 1\r\nwend\r\nreturn n\r\nend sub\r\nc = 0\r\nm(1) & '|' & c",
         "", "7行目 : エラー：c は未定義です", "", "7行目 : エラー：c は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nwhile hh((cs()))\r\nn = n + 1\r\nwend\r\nreturn n\r\nend sub\r\nc = 0\r\nm(1) & '|' & c",
         "2|3|string", "", "", "2行目 : Sub：cs は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nc = 0\r\nwhile hh((cs()))\r\nwend\r\nnext\r\ni & '|' & c",
         "3|3|string", "", "3|3|string", ""},
        {true, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nc = 0\r\nwhile hh((cs()))\r\nwend\r\nnext\r\ni & '|' & c",
         "3|3|string", "", "", "2行目 : Sub：cs は定義済です "},
};

} // namespace

TEST(BareConditionGroups, PassesAndSkippedGroup)
{
    runTwoRunCases(kGroupAfterCondition);
}
