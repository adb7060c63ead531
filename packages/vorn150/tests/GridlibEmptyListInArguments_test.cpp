// A Sub taking no arguments called with "()" in a call's argument, not the whole of it: the
// reader calls it by its name and meets the "(" there. As the argument's last operand ("h(1 +
// g(), 1)") a value with no class leaves the operators above it computed, then the call's ")"
// is missing; as the first operand of the argument or of a group in it ("h(g() + 1, 2)", "h(1,
// (g() * 2))") the call's or the group's ")" is missing at once. A line of cells has its class
// member read the "()" and the argument goes on. A group with no call around it is read so too.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kLastOperands = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + g(), 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + g(), 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, 2 * g())",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, 2 * g())",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 / z0(), 1)",
         "", "16行目 : ゼロ除算エラー", "", "16行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 / z0(), 1)",
         "", "16行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, 'a' \\ z0())",
         "", "16行目 : ゼロ除算エラー", "", "16行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, 'a' \\ z0())",
         "", "16行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = LEN(1 + g())",
         "", "16行目 : LEN：関数呼び出しに')'がありません", "", "16行目 : LEN：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = LEN(1 + g())",
         "", "16行目 : LEN：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-g() + 1, 2)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-g() + 1, 2)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(not g(), 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(not g(), 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(h(1, 2) & g(), 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(h(1, 2) & g(), 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((1) + g(), 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((1) + g(), 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((1 + g()), 1)",
         "", "16行目 : ')'がありません", "", "16行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((1 + g()), 1)",
         "", "16行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + g() , 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + g() , 1)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + cs(), 1)\r\nx & '|' & c",
         "1/1|1|string", "", "1/1|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + cs(), 1)\r\nx & '|' & c",
         "1/1|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(2, 1 & cs())\r\nx & '|' & c",
         "2/10|1|string", "", "2/10|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(2, 1 & cs())\r\nx & '|' & c",
         "2/10|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(2 * cs(), c = cs())\r\nx & '|' & c",
         "0/0|2|string", "", "0/0|2|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(2 * cs(), c = cs())\r\nx & '|' & c",
         "0/0|2|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(2 / cs(), 1)",
         "", "16行目 : ゼロ除算エラー", "", "16行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(2 / cs(), 1)",
         "", "16行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 3\r\nx = h(i & cs(), i)\r\nnext\r\nx & '|' & c",
         "30/3|3|string", "", "30/3|3|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 3\r\nx = h(i & cs(), i)\r\nnext\r\nx & '|' & c",
         "30/3|3|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 3\r\nx = h(i, i + g())\r\nnext",
         "", "17行目 : h：関数呼び出しに')'がありません", "", "17行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 3\r\nx = h(i, i + g())\r\nnext",
         "", "17行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub cl()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nreturn h(n & cl(), n)\r\nend sub\r\nm(1) & '|' & m(2)",
         "10/1|20/2|string", "", "10/1|20/2|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub cl()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nreturn h(n & cl(), n)\r\nend sub\r\nm(1) & '|' & m(2)",
         "10/1|20/2|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub one()\r\nreturn 1\r\nend sub\r\nsub m(n As Variant)\r\nreturn h(n, n + one())\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "20行目 : h：関数呼び出しに')'がありません", "", "20行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub one()\r\nreturn 1\r\nend sub\r\nsub m(n As Variant)\r\nreturn h(n, n + one())\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "20行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = 0\r\nif 0 then\r\nx = h(1 + g(), 1)\r\nend\r\nx & '|' & c",
         "0|0|string", "", "0|0|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = 0\r\nif 0 then\r\nx = h(1 + g(), 1)\r\nend\r\nx & '|' & c",
         "0|0|string", "", "", "2行目 : Sub：g は定義済です "},
};

// The same pairs and the same 15 opening lines as in kLastOperands, with the "()" now followed by
// more of the argument or standing in a group of its own. The bracket opened last before the "()"
// decides the message: "h(g() + 1, 2)" names h, "h(1, (g() * 2))" gives the text without a name
// since a group is open inside the call, and the corner in "$[1, g()]" misses its "]". A row moved
// from one kind of bracket to another therefore needs another text, though its line stays 16.
const std::vector<TwoRunCase> kFirstOperands = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(g() + 1, 2)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(g() + 1, 2)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, g() * 2)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, g() * 2)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 / z0(), g() - 1)",
         "", "16行目 : ゼロ除算エラー", "", "16行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 / z0(), g() - 1)",
         "", "16行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = LEN(g() & 'a')",
         "", "16行目 : LEN：関数呼び出しに')'がありません", "", "16行目 : LEN：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = LEN(g() & 'a')",
         "", "16行目 : LEN：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(cs() & 1, 2)\r\nx & '|' & c",
         "01/2|1|string", "", "01/2|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(cs() & 1, 2)\r\nx & '|' & c",
         "01/2|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, (g() * 2))",
         "", "16行目 : ')'がありません", "", "16行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, (g() * 2))",
         "", "16行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + (g()), 2)",
         "", "16行目 : ')'がありません", "", "16行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + (g()), 2)",
         "", "16行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((g()), 1)",
         "", "16行目 : ')'がありません", "", "16行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((g()), 1)",
         "", "16行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-(g() + 1), 2)",
         "", "16行目 : ')'がありません", "", "16行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(-(g() + 1), 2)",
         "", "16行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 mod (g() + 1), 2)",
         "", "16行目 : ')'がありません", "", "16行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 mod (g() + 1), 2)",
         "", "16行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(h(g() + 1, 1), 2)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "16行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(h(g() + 1, 1), 2)",
         "", "16行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, (cs() & 1))\r\nx & '|' & c",
         "1/01|1|string", "", "1/01|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1, (cs() & 1))\r\nx & '|' & c",
         "1/01|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + (cs() + 2) * 3, 2)\r\nx & '|' & c",
         "7/2|1|string", "", "7/2|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h(1 + (cs() + 2) * 3, 2)\r\nx & '|' & c",
         "7/2|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, g()], 1)",
         "", "16行目 : エラー：']'がありません", "", "16行目 : エラー：']'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h($[1, g()], 1)",
         "", "16行目 : エラー：']'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = h(i, (cs() & i))\r\nnext\r\nx & '|' & c",
         "2/02|2|string", "", "2/02|2|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = h(i, (cs() & i))\r\nnext\r\nx & '|' & c",
         "2/02|2|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub one()\r\nreturn 1\r\nend sub\r\nsub m(n As Variant)\r\nreturn h(n, (one() - n))\r\nend sub\r\nm(1)",
         "", "20行目 : ')'がありません", "", "20行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub one()\r\nreturn 1\r\nend sub\r\nsub m(n As Variant)\r\nreturn h(n, (one() - n))\r\nend sub\r\nm(1)",
         "", "20行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
};

// a group of a line of cells' call alone, before an argument that fails at its "()": the failure
// is the reader's all the same
const std::vector<TwoRunCase> kLoneGroupsBefore = {
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((cs() ), 2 & t())\r\nx",
         "", "15行目 : h：関数呼び出しに')'がありません", "", "15行目 : h：関数呼び出しに')'がありません"},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((cs()), z0() or 1)\r\nx",
         "", "15行目 : h：関数呼び出しに')'がありません", "", "15行目 : h：関数呼び出しに')'がありません"},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = MID((cs()), 1, 2 & t())\r\nx",
         "", "15行目 : MID：関数呼び出しに')'がありません", "", "15行目 : MID：関数呼び出しに')'がありません"},
        {false, 64, 100000, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nx = h((cs() & 1), 2 & t())\r\nx",
         "", "15行目 : h：関数呼び出しに')'がありません", "", "15行目 : h：関数呼び出しに')'がありません"},
};

// the same in a group with no call around it
const std::vector<TwoRunCase> kGroupsAtTheTop = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = (g())",
         "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = (g())",
         "", "13行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = 1 / z0() + (g())",
         "", "13行目 : ゼロ除算エラー", "", "13行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = 1 / z0() + (g())",
         "", "13行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = 2 * (g() + 1)",
         "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = 2 * (g() + 1)",
         "", "13行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\n(g() + 1) * 2",
         "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\n(g() + 1) * 2",
         "", "13行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = not (g() + 1)",
         "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = not (g() + 1)",
         "", "13行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = (cs() & 1)\r\nz & '|' & c",
         "01|1|string", "", "01|1|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = (cs() & 1)\r\nz & '|' & c",
         "01|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = 2 * (cs() + 1)\r\nz",
         "2|double", "", "2|double", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nz = 2 * (cs() + 1)\r\nz",
         "2|double", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nfor i = 1 to 2\r\nz = i + (cs() & i)\r\nnext\r\nz & '|' & c",
         "4|2|string", "", "4|2|string", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nfor i = 1 to 2\r\nz = i + (cs() & i)\r\nnext\r\nz & '|' & c",
         "4|2|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub m(n As Variant)\r\nreturn n & (z0() & n)\r\nend sub\r\nm(1) & m(2)",
         "", "14行目 : ')'がありません", "", "14行目 : ')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub m(n As Variant)\r\nreturn n & (z0() & n)\r\nend sub\r\nm(1) & m(2)",
         "", "14行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nif 0 then\r\nz = (g())\r\nend\r\nc",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nif 0 then\r\nz = (g())\r\nend\r\nc",
         "0|integer", "", "", "2行目 : Sub：g は定義済です "},
};

const std::vector<StepSweep> kEmptyListSteps = {
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nfor i = 1 to 2\r\nz = i & (cs() & i)\r\nnext\r\nz = z & (g() * 2)",
         "2 6 10 13 13 13 14 7 8 8 15 14 7 8 8 15 14 16 3 4 4", "", "16行目 : ')'がありません", "", "16行目 : ')'がありません"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = h(i & cs(), i)\r\nnext\r\nx = h(x, 2 * g())",
         "2 6 10 13 16 16 16 17 7 8 8 14 14 18 17 7 8 8 14 14 18 17 19 3 4 4", "", "19行目 : h：関数呼び出しに')'がありません", "", "19行目 : h：関数呼び出しに')'がありません"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nfor i = 1 to 2\r\nx = h(i, (cs() & i))\r\nnext\r\nx = h(x, (g() * 2))",
         "2 6 10 13 16 16 16 17 7 8 8 14 14 18 17 7 8 8 14 14 18 17 19 3 4 4", "", "19行目 : ')'がありません", "", "19行目 : ')'がありません"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub z0()\r\nreturn 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub one()\r\nreturn 1\r\nend sub\r\nsub cl()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nreturn h(n & cl(), n - one())\r\nend sub\r\nm(1) & '|' & m(2)",
         "2 6 10 13 16 19 22 25 23 23 20 20 17 17", "", "23行目 : h：関数呼び出しに')'がありません", "", "23行目 : h：関数呼び出しに')'がありません"},
};

} // namespace

// Covers which failure wins once the value has come back. In "h(1 + g(), 1)" the sum is computed
// and h's ")" is then missing, but "h(1 / z0(), 1)" divides by the 0 that z0 returns and reports
// the division, which shows that the operators waiting above the operand are worked out before the
// bracket is looked for. "h((1) + g(), 1)" still names h because its group is closed by then,
// while "h((1 + g()), 1)" fails on the group. LEN behaves as h does, so the rule holds for a
// built-in function as well as for a Sub.
TEST(EmptyListInArguments, LastOperands)
{
    // The rows that succeed use cs, whose result counts as 0 beside an operator: "1 + cs()" gives
    // 1, "1 & cs()" gives 10 and "2 / cs()" is a division by zero. In the loop the last pass has i
    // = 3, so x is "30/3" and c is 3, one call for each pass. Inside an argument "c = cs()"
    // compares and does not assign: the row ends with c at 2 from two calls, and the argument is
    // 0. With "if 0 then" around it even the call of g passes without failure, and "0|0" shows
    // that neither x nor c was touched.
    runTwoRunCases(kLastOperands);
}

// These rows fail before the operator after the "()" is reached, so what follows it has no say in
// the outcome. Arguments are read from left to right: in "h(1 / z0(), g() - 1)" the division in
// the first argument fails, and the missing ")" of the second is not reported. A group holding
// nothing but the call, as in "h((g()), 1)" or "h(1 + (g()), 2)", fails like one with more in it,
// and so does a group behind a sign or behind mod.
TEST(EmptyListInArguments, FirstOperands)
{
    runTwoRunCases(kFirstOperands);
}

// Checks that a first argument which reads well does not change how the second one fails. "(cs())"
// passes where "(g())" does not, because the "()" after a line of cells is consumed and the
// group's own ")" is still there to close it. The message then names the call, h or MID, and this
// tells that the group got through: had the group failed, the text would carry no name.
TEST(EmptyListInArguments, LoneGroupsBeforeAFailure)
{
    runTwoRunCases(kLoneGroupsBefore);
}

// With no call around the group there is no name to report, so each missing ")" here gives the
// plain text. The group fails wherever it stands: alone after "z =", behind "2 *" or not, or
// leading a statement as in "(g() + 1) * 2". "1 / z0() + (g())" reports the division, since the
// operand on the left is worked out before the group on the right can fail. In the skipped pair
// the final c is 0, which proves that g was not called, as one call would have left 1.
TEST(EmptyListInArguments, GroupsAtTheTop)
{
    runTwoRunCases(kGroupsAtTheTop);
}

// The tables above see only the outcome, and a failing script cannot print c, so they do not show
// whether the Sub ran before the bracket was missed. The sweeps do: "3 4 4" at the end of a list
// is the body of g, run in full, with the failure after it. They also fix what each call costs in
// steps, so a change that keeps values and messages but calls a Sub twice, or skips its body,
// still shows up here.
TEST(EmptyListInArguments, StepLimits)
{
    for (const StepSweep& s : kEmptyListSteps)
        runStepSweep(s);
}
