// A Sub taking no arguments called with "()" alone in a group ("(g())", "h((g()), 1)"), last in a
// group under operators that fail at nothing ("(1 + g())"), or first in an argument under one
// sign or not ("h(-g() + 1, 2)"): the reader calls it by its name and meets the "(" where the
// group's or the call's ")" should stand. A line of cells has its class member read the "()"
// and the value goes on, the group closing after it. Last in a range's corner the same.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kLoneGroups = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((g()), 1)",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((g()), 1)",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + (g()), 2)",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + (g()), 2)",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = ((g()))",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = ((g()))",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (g()) + 1",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (g()) + 1",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, ( t() ))",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, ( t() ))",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((cs()), 1)\r\nx & '|' & c",
         "0/1|1|string", "", "0/1|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((cs()), 1)\r\nx & '|' & c",
         "0/1|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (cs()) & 1\r\nz & '|' & c",
         "01|1|string", "", "01|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (cs()) & 1\r\nz & '|' & c",
         "01|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nk = h(((cs())), ('a' and e()))\r\nc",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nk = h(((cs())), ('a' and e()))\r\nc",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nk = h((cs()), ('a' and g()))\r\nc",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nk = h((cs()), ('a' and g()))\r\nc",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((cs()), (g()))\r\nc",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((cs()), (g()))\r\nc",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nz = i & (cs())\r\nnext\r\nz & '|' & c",
         "20|2|string", "", "20|2|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nz = i & (cs())\r\nnext\r\nz & '|' & c",
         "20|2|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nreturn h((cs()), n) & (z0())\r\nend sub\r\nm(1) & m(2)",
         "", "7行目 : エラー：c は未定義です", "", "7行目 : エラー：c は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nreturn h((cs()), n) & (z0())\r\nend sub\r\nm(1) & m(2)",
         "", "22行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nz = (g())\r\nend\r\nc",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif 0 then\r\nz = (g())\r\nend\r\nc",
         "0|integer", "", "", "2行目 : Sub：g は定義済です "},
};

// the operators above the call in its group computed first; one that may fail is the reader's
const std::vector<TwoRunCase> kLastInGroups = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 + g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 + g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((1 + g()), 1)",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((1 + g()), 1)",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, (2 * 'a' & t()))",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, (2 * 'a' & t()))",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 * (1 + (3 - g()))",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = 2 * (1 + (3 - g()))",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 + 2 * g()) / 0",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 + 2 * g()) / 0",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 / z0())",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((2 \\ z0()), 1)",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((2 \\ z0()), 1)",
         "", "21行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and g())",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nz = (1 and g())",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((1 + cs()), 1)\r\nx & '|' & c",
         "1/1|1|string", "", "1/1|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((1 + cs()), 1)\r\nx & '|' & c",
         "1/1|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nk = h((1 + cs()), (k & g()))\r\nc",
         "", "21行目 : エラー：k は未定義です", "", "21行目 : エラー：k は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nk = h((1 + cs()), (k & g()))\r\nc",
         "", "21行目 : エラー：k は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nreturn (n & cs())\r\nend sub\r\nm(1) & '|' & m(2) & '|' & c",
         "", "7行目 : エラー：c は未定義です", "", "7行目 : エラー：c は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nreturn (n & cs())\r\nend sub\r\nm(1) & '|' & m(2) & '|' & c",
         "10|20|2|string", "", "", "2行目 : Sub：g は定義済です "},
};

// The sign or operator does not change which bracket is missed. Here the "(" after g stands where
// the ")" of the call to h should, so the message names h, while "(-t() + 1)" misses the plain ")"
// of its own group. What the Sub returns makes no difference either: t gives text and e returns
// nothing, yet "not t() + 1" and "-e() & 1" end in the same message as "-g() + 1". The last pair,
// "1 - g()", has a binary minus instead of a sign and still expects that message.
const std::vector<TwoRunCase> kSignedFirstOperands = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-g() + 1, 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "21行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-g() + 1, 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(not t() + 1, 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "21行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(not t() + 1, 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, -g() * 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "21行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, -g() * 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-e() & 1, 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "21行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-e() & 1, 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(- -t(), 2)",
         "", "21行目 : 式の構文エラー", "", "21行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(- -t(), 2)",
         "", "21行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = (-t() + 1)",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = (-t() + 1)",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-nope + g(), 2)",
         "", "21行目 : エラー：nope は未定義です", "", "21行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-nope + g(), 2)",
         "", "21行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-cs() + 1, 2)\r\nx & '|' & c",
         "1/2|1|string", "", "1/2|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-cs() + 1, 2)\r\nx & '|' & c",
         "1/2|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, not cs() & 2)\r\nx & '|' & c",
         "1/02|1|string", "", "1/02|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, not cs() & 2)\r\nx & '|' & c",
         "1/02|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 - g(), 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "21行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 - g(), 2)",
         "", "21行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
};

// a group opening a statement's value after a word: a header's, or the group a loop's condition
// "h(k())" leaves as the pass's first statement (h taking none)
const std::vector<TwoRunCase> kGroupsAfterAWord = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nwhile hh(k())\r\nx = c\r\nwend\r\nc",
         "", "20行目 : ')'がありません", "", "20行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nwhile hh(k())\r\nx = c\r\nwend\r\nc",
         "", "20行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nc",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nc",
         "3|integer", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\ndo while hh(k())\r\nx = c\r\nloop\r\nc",
         "", "20行目 : ')'がありません", "", "20行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\ndo while hh(k())\r\nx = c\r\nloop\r\nc",
         "", "20行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub m()\r\nwhile hh(k())\r\nwend\r\nreturn 1\r\nend sub\r\nm()",
         "", "14行目 : エラー：c は未定義です", "", "14行目 : エラー：c は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub m()\r\nwhile hh(k())\r\nwend\r\nreturn 1\r\nend sub\r\nm()",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub m()\r\nreturn (k())\r\nend sub\r\nm()",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub m()\r\nreturn (k())\r\nend sub\r\nm()",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub m()\r\nreturn (1 + k())\r\nend sub\r\nm()",
         "", "21行目 : ')'がありません", "", "21行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nsub m()\r\nreturn (1 + k())\r\nend sub\r\nm()",
         "", "21行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif (g()) then x = 1",
         "", "20行目 : ')'がありません", "", "20行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif (g()) then x = 1",
         "", "20行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif 1 then (g())",
         "", "20行目 : ')'がありません", "", "20行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif 1 then (g())",
         "", "20行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif 1 then (1 + g())",
         "", "20行目 : ')'がありません", "", "20行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif 1 then (1 + g())",
         "", "20行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif (1 + g()) then x = 1",
         "", "20行目 : ')'がありません", "", "20行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif (1 + g()) then x = 1",
         "", "20行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif (cs()) then x = 1\r\nc",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nif (cs()) then x = 1\r\nc",
         "1|integer", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nfor i = (g()) to 2\r\nnext",
         "", "20行目 : ')'がありません", "", "20行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nfor i = (g()) to 2\r\nnext",
         "", "20行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
};

// last in a range's corner: the "(" stands where the next "," or the "]" should, the corners read
// so far counted first
const std::vector<TwoRunCase> kCorners = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, g()]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, g()]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[g(), 1]",
         "", "19行目 : エラー：引数の個数が合いません", "", "19行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[g(), 1]",
         "", "19行目 : エラー：引数の個数が合いません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, g(), 4]",
         "", "19行目 : エラー：引数の個数が合いません", "", "19行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, g(), 4]",
         "", "19行目 : エラー：引数の個数が合いません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, 3, g()]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, 3, g()]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, 3, 4, g()]",
         "", "19行目 : エラー：引数の個数が合いません", "", "19行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 2, 3, 4, g()]",
         "", "19行目 : エラー：引数の個数が合いません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 + g()]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 + g()]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, -t()]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, -t()]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / z0()]",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, 1 / z0()]",
         "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1 / z0(), g()]",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1 / z0(), g()]",
         "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[nope, g()]",
         "", "19行目 : エラー：nope は未定義です", "", "19行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[nope, g()]",
         "", "19行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, g()], 1)",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, g()], 1)",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, $[g(), 1])",
         "", "19行目 : エラー：引数の個数が合いません", "", "19行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, $[g(), 1])",
         "", "19行目 : エラー：引数の個数が合いません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = 1 + $[1, g( )]",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = 1 + $[1, g( )]",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (g())]",
         "", "19行目 : ')'がありません", "", "19行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, (g())]",
         "", "19行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, cs()]\r\nx & '|' & c",
         "|1|string", "", "|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[1, cs()]\r\nx & '|' & c",
         "|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[cs(), 2, 1, 1]\r\nx & '|' & c",
         "|1|string", "", "|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = $[cs(), 2, 1, 1]\r\nx & '|' & c",
         "|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = $[i, cs()]\r\nnext\r\nx = $[x, g()]",
         "", "22行目 : エラー：']'がありません", "", "22行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = $[i, cs()]\r\nnext\r\nx = $[x, g()]",
         "", "22行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nreturn $[n, z0()]\r\nend sub\r\nm(1)",
         "", "20行目 : エラー：']'がありません", "", "20行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub m(n As Variant)\r\nreturn $[n, z0()]\r\nend sub\r\nm(1)",
         "", "20行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif $[1, g()] then x = 1",
         "", "19行目 : エラー：']'がありません", "", "19行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nif $[1, g()] then x = 1",
         "", "19行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
};

const std::vector<StepSweep> kGroupSteps = {
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = $[i, cs()]\r\nnext\r\nx = h(x, $[1, 2 * g()])",
         "2 6 10 13 16 19 19 19 20 7 8 8 21 20 7 8 8 21 20 22 3 4 4", "", "22行目 : エラー：']'がありません", "", "22行目 : エラー：']'がありません"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nreturn 1\r\nend sub\r\nwhile hh((cs()))\r\nx = c\r\nwend\r\nc = 0\r\nwhile hh(k())\r\nx = c\r\nwend",
         "2 6 10 13 17 20 14 15 15 20 7 8 8 21 22 14 15 15 20 21 23 24 14 15 15 24 18 18", "", "24行目 : ')'がありません", "", "24行目 : ')'がありません"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nz = i & (cs())\r\nnext\r\nz = h((z & g()), 1)",
         "2 6 10 13 16 18 21 21 21 22 7 8 8 23 22 7 8 8 23 22 24 3 4 4", "", "24行目 : ')'がありません", "", "24行目 : ')'がありません"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub e()\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = h(-cs() & i, (i + cs()))\r\nnext\r\nx = h(-g() + 1, x)",
         "2 6 10 13 16 18 21 21 21 22 7 8 8 7 8 8 19 19 23 22 7 8 8 7 8 8 19 19 23 22 24 3 4 4", "", "24行目 : h：関数呼び出しに')'がありません", "", "24行目 : h：関数呼び出しに')'がありません"},
};

} // namespace

TEST(EmptyListInGroups, LoneGroups)
{
    runTwoRunCases(kLoneGroups);
}

TEST(EmptyListInGroups, LastInGroups)
{
    runTwoRunCases(kLastInGroups);
}

// Two rows fail before the bracket matters. "- -t()" is a syntax error of the expression, so one
// sign before the call is accepted and two in a row are not. In "-nope + g()" the signed name is
// read first and is undefined, so that error comes ahead of the one the "()" of g would cause. A
// change that looked for the bracket before computing the operands to its left would turn the
// second of these into the message about h.
TEST(EmptyListInGroups, SignedFirstOperands)
{
    // With cells the signed operand goes on into the rest of the argument. "-cs() + 1" is minus 0
    // plus 1, so h receives 1 and 2 and returns 1/2, with c at 1 after the single call. "not cs()
    // & 2" comes out as 02, so the operand under "not" contributes a 0 and the 2 is joined after
    // it, and h returns 1/02. In the failing rows x is not assigned and the expected value is
    // empty.
    runTwoRunCases(kSignedFirstOperands);
}

TEST(EmptyListInGroups, GroupsAfterAWord)
{
    runTwoRunCases(kGroupsAfterAWord);
}

// Which error comes depends on how many corners have been read when the "(" is met, the one with
// the call included. With two, as in "$[1, g()]", or four, as in "$[1, 2, 3, g()]", the count is
// acceptable and the "]" is reported missing. With one, three or five, as in "$[g(), 1]", "$[1, 2,
// g(), 4]" and "$[1, 2, 3, 4, g()]", the number of arguments is reported wrong instead. The
// corners written after the call do not count: "$[g(), 1]" has two on paper but fails as one.
TEST(EmptyListInGroups, Corners)
{
    // Errors inside a corner come before either bracket error: "1 / z0()" divides by zero, "nope"
    // is undefined, and "(g())" misses the ")" of its own group before the "]" is looked for. With
    // cs the corner is complete, so a "," or the "]" may follow it; x then joins as empty text and
    // c is 1, giving |1|string. Nesting changes nothing, since the range fails alike as an
    // argument of h, after "1 +", in an If header or in a return. The Sub m rows give the same
    // first error under both flags because z0 does not use c.
    runTwoRunCases(kCorners);
}

TEST(EmptyListInGroups, StepLimits)
{
    // The sweeps are handed over one at a time, while the other tables go whole to runTwoRunCases,
    // so a row added to kGroupSteps is picked up here without further change. The rows all carry
    // false, and so the second value and error repeat the first; a row with true would have to
    // expect the error about g being defined already, as in the tables above. Each script ends in
    // a failing statement, which is why the expected values are empty and the lists break off
    // inside the called Sub.
    for (const StepSweep& s : kGroupSteps)
        runStepSweep(s);
}
