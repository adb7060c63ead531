// A Sub taking no arguments called with "()" last in a range's corner under a division, an and,
// an or, a xor or an "=" ("$[1, 1 / z0()]"), or in a group there ("$[1, (g())]"): the corners
// before it and the operators above it are computed, a zero divisor failing first, then the
// range or the group fails at the "(".
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kCorners = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / z0()]",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / z0()]",
         "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / g()]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / g()]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1 / z0(), g()]",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1 / z0(), g()]",
         "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1 mod z0(), 2, 1, 1]",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1 mod z0(), 2, 1, 1]",
         "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, 1 \\ z0(), 1]",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, 1 \\ z0(), 1]",
         "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 and g()]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 and g()]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, 2 = z0()], 1)",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, 2 = z0()], 1)",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / cs()]\r\nx & '|' & c",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / cs()]\r\nx & '|' & c",
         "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (g())]",
         "", "19行目 : ')'がありません", "", "19行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (g())]",
         "", "19行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[(z0()), 1]",
         "", "19行目 : ')'がありません", "", "19行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[(z0()), 1]",
         "", "19行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (1 / z0())]",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (1 / z0())]",
         "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (2 + g())]",
         "", "19行目 : ')'がありません", "", "19行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (2 + g())]",
         "", "19行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (cs())]\r\nx & '|' & c",
         "|1|string", "", "|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (cs())]\r\nx & '|' & c",
         "|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, (g())], 1)",
         "", "19行目 : ')'がありません", "", "19行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, (g())], 1)",
         "", "19行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = $[i, i / cs()]\r\nnext\r\nx & '|' & c",
         "", "20行目 : ゼロ除算エラー", "", "20行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = $[i, i / cs()]\r\nnext\r\nx & '|' & c",
         "", "20行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nx = $[1, (g())]\r\nend\r\nc",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nx = $[1, (g())]\r\nend\r\nc",
         "0|integer", "", "", "2行目 : Sub：g は定義済です "},
};

// blanks inside the list: the same "(" met
const std::vector<TwoRunCase> kBlankLists = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = 1 + $[1, g( )]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = 1 + $[1, g( )]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / z0( )]",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / z0( )]",
         "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, 1, g(\t)]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, 1, g(\t)]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[cs( ), 2, 1, 1]\r\nx & '|' & c",
         "|1|string", "", "|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[cs( ), 2, 1, 1]\r\nx & '|' & c",
         "|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, g(  )], 1)",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, g(  )], 1)",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, g( ), 2]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, g( ), 2]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
};

const std::vector<StepSweep> kCornerSteps = {
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = $[i, i / cs()]\r\nnext\r\nx = $[1, (x / z0())]",
         "2 6 10 13 16 19 19 19 20 7 8 8", "", "20行目 : ゼロ除算エラー", "", "20行目 : ゼロ除算エラー"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = $[i, (cs())]\r\nnext\r\nx = $[1, x and g()]",
         "2 6 10 13 16 19 19 19 20 7 8 8 21 20 7 8 8 21 20 22 3 4 4", "", "22行目 : エラー：']'がありません", "", "22行目 : エラー：']'がありません"},
};

} // namespace

TEST(EmptyListInCorners, Corners)
{
    // Groups change the message, since the innermost open bracket complains first: $[1, (g())] and
    // $[1, (2 + g())] report a missing ')' and not ']', also when the range is an argument of h. A
    // zero divisor still wins inside a group, as in $[1, (1 / z0())]. The cs rows differ: $[1,
    // (cs())] is accepted and gives "|1|string", an empty x, the bar, c at 1 after one call, then
    // the type of the result. Under a division the same Sub gives a zero division error. With if 0
    // the bad range is never evaluated, so c stays 0 and no error appears.
    runTwoRunCases(kCorners);
}

// Spaces or a tab between the brackets must not turn the list into something else: g( ), g(\t) and
// g(  ) all end in the missing ']' of the tight form. $[1, 1 / z0( )] still fails on the zero
// divisor, like its twin without the blank in kCorners, so a change to how blanks are skipped that
// altered the order of errors would show up here. The range also appears as the right side of 1 +
// and as an argument of h, and the message stays the same in both places.
TEST(EmptyListInCorners, BlankLists)
{
    runTwoRunCases(kBlankLists);
}

TEST(EmptyListInCorners, StepLimits)
{
    // Each entry is bound by reference, which avoids copying its script and trace strings. The
    // entries are independent, so their order has no effect on the expectations. The loop passes
    // without checking anything if kCornerSteps is empty, so keep at least one entry there. When
    // editing a script, rework its trace as well: one more line before the for moves 19 to 22 and
    // the later numbers, and another loop pass adds a further 20 7 8 8 21 group to the second
    // trace.
    for (const StepSweep& s : kCornerSteps)
        runStepSweep(s);
}
