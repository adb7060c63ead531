// A Sub taking no arguments called with "()" last in a group under a division, an and, an or, a
// xor or an "=" ("(1 / z0())", "h((2 \ z0()), 1)", "('a' and g())"): the reader computes the
// operators inside the group with the call's value, a zero divisor failing first, and then
// meets the "(" where the group's ")" should stand. A line of cells has its class member read
// the "()", the operators computed on what it gives.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kUnderOperators = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (2 \\ z0()) + 1",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (2 \\ z0()) + 1",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 1 + (1 mod z0())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 1 + (1 mod z0())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((2 \\ z0()), 1)",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((2 \\ z0()), 1)",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((2 \\ g()), 1)",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((2 \\ g()), 1)",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = ('a' and g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = ('a' and g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 xor z0())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 xor z0())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and 2 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and 2 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 = g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 = g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / cs())\r\nz & '|' & c",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / cs())\r\nz & '|' & c",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and cs())\r\nz & '|' & c",
         "0|1|string", "", "0|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and cs())\r\nz & '|' & c",
         "0|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nk = h((cs()), ('a' and g()))\r\nc",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nk = h((cs()), ('a' and g()))\r\nc",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 / (1 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 / (1 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / -z0())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / -z0())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nz = (i / cs())\r\nnext\r\nz & '|' & c",
         "", "22行目 : ゼロ除算エラー", "", "22行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nz = (i / cs())\r\nnext\r\nz & '|' & c",
         "", "22行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nreturn (n / z0())\r\nend sub\r\nm(1)",
         "", "22行目 : ゼロ除算エラー", "", "22行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nreturn (n / z0())\r\nend sub\r\nm(1)",
         "", "22行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nz = (1 / z0())\r\nend\r\nc",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nz = (1 / z0())\r\nend\r\nc",
         "0|integer", "", "", "2行目 : Sub：g は定義済です "},
};

// a sign or a not on the call, a division above that sign, in a group or a range's corner
const std::vector<TwoRunCase> kUnderSigns = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / -z0())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / -z0())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / -g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / -g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 - - g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 - - g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and not g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and not g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 * - cs())\r\nz & '|' & c",
         "0|1|string", "", "0|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 * - cs())\r\nz & '|' & c",
         "0|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 \\ -cs())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 \\ -cs())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = -(1 + g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = -(1 + g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (2 mod - t())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (2 mod - t())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / -z0()]",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / -z0()]",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[not g(), 1]",
         "", "21行目 : エラー：引数の個数が合いません", "", "21行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[not g(), 1]",
         "", "21行目 : エラー：引数の個数が合いません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 mod -g()]",
         "", "21行目 : エラー：']'がありません", "", "21行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 mod -g()]",
         "", "21行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 and not z0()]",
         "", "21行目 : エラー：']'がありません", "", "21行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 and not z0()]",
         "", "21行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
};

// an operator outside the group, a division among them: never computed where the group fails
const std::vector<TwoRunCase> kOutsideTheGroup = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 / (1 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 / (1 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 0 \\ (1 + g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 0 \\ (1 + g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 1 mod -(3 - g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 1 mod -(3 - g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 / (1 and cs())\r\nz & '|' & c",
         "", "22行目 : ゼロ除算エラー", "", "22行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 / (1 and cs())\r\nz & '|' & c",
         "", "22行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 / (1 * cs())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 / (1 * cs())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, 2 / (2 / z0()))",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, 2 / (2 / z0()))",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2 mod (1 / g())]",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2 mod (1 / g())]",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
};

const std::vector<StepSweep> kUnderOperatorSteps = {
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nz = (i / cs())\r\nnext\r\nz = h((z \\ z0()), 1)",
         "2 6 10 13 16 18 21 21 21 22 7 8 8", "", "22行目 : ゼロ除算エラー", "", "22行目 : ゼロ除算エラー"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nz = i & (1 and cs())\r\nnext\r\nz = (z or g())",
         "2 6 10 13 16 18 21 21 21 22 7 8 8 23 22 7 8 8 23 22 24 3 4 4", "", "24行目 : ')'がありません", "", "24行目 : ')'がありません"},
};

} // namespace

// What the call returns decides the message, as the operator is computed before the ')' is looked
// for. In (1 / z0()) the divisor is 0 and the zero division is reported; in (1 / g()) g returns 1,
// the division succeeds, and the missing ')' is reported. (1 xor z0()) has the same 0 but divides
// nothing, so it also ends on the ')'. In (1 and 2 / z0()) the division on the right of the and is
// still computed and fails first. The text operand in ('a' and g()) raises no error of its own,
// leaving the ')' message.
TEST(EmptyListUnderOperators, Groups)
{
    runTwoRunCases(kUnderOperators);
}

TEST(EmptyListUnderOperators, Signs)
{
    // In a corner of $[ , ] the call ends on other messages than in a group. $[1, 1 / -z0()] is
    // still a zero division, so the corner is computed before its end is checked. $[1, 1 mod -g()]
    // divides by -1, and $[1, 1 and not z0()] divides nothing, so both go on to report a missing
    // ']' where a group would report ')'. With the call in the first corner, as in $[not g(), 1],
    // the message is instead that the number of arguments does not match. Swapping the corners in
    // a row therefore changes the error it has to expect.
    runTwoRunCases(kUnderSigns);
}

TEST(EmptyListUnderOperators, OutsideTheGroup)
{
    // Where cs closes the group, the outer division does get computed: (1 and cs()) and (1 * cs())
    // both give 0, and 2 divided by that fails. The line named depends on what follows. 2 / (1 and
    // cs()) has another line after it and names 22, the line below the statement, while 2 / (1 *
    // cs()) is the script's last line and names 21. In kUnderOperators (1 / cs()) also has a line
    // after it but names 21, its division being inside the group. Adding or dropping a closing
    // line in such a row can thus change the expected number.
    runTwoRunCases(kOutsideTheGroup);
}

TEST(EmptyListUnderOperators, StepLimits)
{
    // The lists depend on where the Subs stand in the script: 7 8 8 is the assignment and return
    // of cs, 3 4 4 that of g, with the return listed twice. A line put in among the Subs, or a
    // statement added to one of them, needs the step list and the error's line number changed
    // along with it. An empty table would let this test pass with nothing checked. The loop
    // condition tests also have a StepLimits; GoogleTest builds its class name from suite and test
    // name together, so the suite name must stay different for both to link into one program.
    for (const StepSweep& s : kUnderOperatorSteps)
        runStepSweep(s);
}
