// A Sub taking none last in the rest after a ")" ("x = 2\r\n) * g()"), its lists ending the
// line or its "()" before an operator: the reader calls it by its name and its "(" ends the
// expression, the lists then read as a statement of their own (a group wanting its ")" on a
// later line). Run at the top, in loops, parts and Sub bodies, after "())", beside calls given
// arguments, names found nowhere, divisions by zero and Subs whose values are of a class, near
// the nesting limit and under every step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// h counts one call in c, g ten
const std::vector<TwoRunCase> kRun = {
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) + g()\r\nx & '|' & c",
         "", "12行目 : ')'がありません", "", "12行目 : ')'がありません"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) * g()\r\n)",
         "6|double", "", "6|double", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 'a'\r\n) & h(1) & g()\r\n)",
         "a23|string", "", "a23|string", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) / 2 < g()\r\n)",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nz = g()) / 2 < g()\r\n)",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) + g(nope)\r\nx",
         "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) + g(1)\r\nx & '|' & c",
         "2|10|string", "", "2|10|string", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) + g(5)",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) + h(1) / 0 + g()\r\nx",
         "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) + g(0 / 0)\r\nx",
         "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\nz = i\r\n) + g()\r\n)\r\nnext\r\nz & '|' & c",
         "2|20|string", "", "2|20|string", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nz = 1\r\nif 1 then\r\n) or g()\r\n)\r\nend\r\nz & '|' & c",
         "1|10|string", "", "1|10|string", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nz = 1\r\nif 0 then\r\n) + g()\r\nend\r\nz & '|' & c",
         "1|0|string", "", "1|0|string", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\n) + g()\r\n)\r\nreturn z & '|' & c\r\nend sub\r\nm(2) & m(3)",
         "", "7行目 : エラー：c は未定義です", "", "7行目 : エラー：c は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nsub m(n As Variant)\r\nif n > 0 then\r\nx = m(n - 1)\r\n) + g()\r\n)\r\nend\r\nreturn n\r\nend sub\r\nm(3) & c",
         "", "12行目 : エラー：m は未定義です", "", "12行目 : エラー：m は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) mod g()\r\n)\r\nx = x + 1\r\nx & '|' & c",
         "3|10|string", "", "3|10|string", ""},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) + g()\r\nx & '|' & c",
         "", "12行目 : ')'がありません", "", "2行目 : Sub：h は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nz = g()) / 2 < g()\r\n)",
         "1|double", "", "", "2行目 : Sub：h は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nsub m(n As Variant)\r\nif n > 0 then\r\nx = m(n - 1)\r\n) + g()\r\n)\r\nend\r\nreturn n\r\nend sub\r\nm(3) & c",
         "", "13行目 : エラー：x は定義済です ", "", "2行目 : Sub：h は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) mod g()\r\n)\r\nx = x + 1\r\nx & '|' & c",
         "3|10|string", "", "", "2行目 : Sub：h は定義済です "},
};

// variables before the Sub, and names found nowhere said to be undefined where they are read,
// after the calls before them, before the Sub is called
const std::vector<TwoRunCase> kNamesBeside = {
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) - h(nope) + g()\r\nx",
         "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) + h(1) + nope * g()\r\n)",
         "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) / 0 + nope + g()\r\n)",
         "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\ny = 5\r\n) + y * g() - 1\r\n)",
         "19|double", "", "19|double", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n) + i * g()\r\n)\r\nnext\r\nz & '|' & c",
         "1|20|string", "", "1|20|string", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\n) * n + g()\r\n)\r\nreturn z & '|' & c\r\nend sub\r\nm(2)",
         "", "7行目 : エラー：c は未定義です", "", "7行目 : エラー：c は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n) + i * g()\r\n)\r\nnext\r\nz & '|' & c",
         "1|20|string", "", "", "2行目 : Sub：h は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\n) * n + g()\r\n)\r\nreturn z & '|' & c\r\nend sub\r\nm(2)",
         "2|10|string", "", "", "2行目 : Sub：h は定義済です "},
};

// g returning the sheet, q a range, t a text: the lists after the name read by the value's
// class member where it has one
const std::vector<TwoRunCase> kValues = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn SELF\r\nend sub\r\nsub q()\r\nreturn $[1, 2]\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nx = 2\r\n) + g()\r\n)\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn SELF\r\nend sub\r\nsub q()\r\nreturn $[1, 2]\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nx = 2\r\n) & q()\r\n)",
         "2|string", "", "2|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn SELF\r\nend sub\r\nsub q()\r\nreturn $[1, 2]\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nx = 2\r\n) & t()\r\n)",
         "2ab|string", "", "2ab|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn SELF\r\nend sub\r\nsub q()\r\nreturn $[1, 2]\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nx = 2\r\n) & g()(1)\r\n)",
         "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn SELF\r\nend sub\r\nsub q()\r\nreturn $[1, 2]\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nx = 2\r\n) & g().ROWCOUNT\r\n)",
         "", "13行目 : '.' は数値ではありません", "", "13行目 : '.' は数値ではありません"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn SELF\r\nend sub\r\nsub q()\r\nreturn $[1, 2]\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nx = 2\r\n) + now()\r\n)",
         "", "13行目 : エラー：now は未定義です", "", "13行目 : エラー：now は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn SELF\r\nend sub\r\nsub q()\r\nreturn $[1, 2]\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nx = 2\r\n) + t(1)\r\n)",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn SELF\r\nend sub\r\nsub q()\r\nreturn $[1, 2]\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nx = 2\r\n) + t(\r\n)\r\n)",
         "2|double", "", "2|double", ""},
};

// "()" before an operator binding no looser than those above the name (") * v() - 1"): the "("
// ends the expression, or a value of a class (g's, t's) reads the lists and goes on with it
const std::vector<TwoRunCase> kBeforeAnOperator = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) * v() - 1\r\n)",
         "7|double", "", "7|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) * t() - 1\r\n)",
         "-1|double", "", "-1|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) * g() - 1\r\n)",
         "-1|double", "", "-1|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) - h(1) < v() or 1\r\n)",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 'a'\r\n) & v() & 1\r\nx & '|' & c",
         "", "19行目 : ')'がありません", "", "19行目 : ')'がありません"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) * v() / 0\r\n)",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) * t() / 0\r\n)",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) * v() - nope\r\n)",
         "", "18行目 : エラー：nope は未定義です", "", "18行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) * t() - nope\r\n)",
         "", "18行目 : エラー：nope は未定義です", "", "18行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) ^ v() ^ 2\r\n)",
         "256|double", "", "256|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\nz = i\r\n) * t() + i\r\n)\r\nnext\r\nz & '|' & c",
         "2|2|string", "", "2|2|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\n) / v() & n\r\n)\r\nreturn z & '|' & c\r\nend sub\r\nm(2) & m(1)",
         "", "11行目 : エラー：c は未定義です", "", "11行目 : エラー：c は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\n) / v() & n\r\n)\r\nreturn z & '|' & c\r\nend sub\r\nm(2) & m(1)",
         "2|1001|200|string", "", "", "2行目 : Sub：g は定義済です "},
};

// "()" before an operator tighter than the one above the name (") < t() - 1", ") + t() * 2"):
// a value of a class goes on from the lists through the tighter operators, then the rest
const std::vector<TwoRunCase> kBeforeATighterOperator = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) < v() - 1\r\n)",
         "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) < t() - 1\r\n)",
         "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) + v() * 2\r\n)",
         "12|double", "", "12|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) + t() * 2\r\n)",
         "2|double", "", "2|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) & g() ^ 2 & 1\r\n)",
         "201|string", "", "201|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) = t() + 1 and 1\r\n)",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 2\r\n) - t() / 0\r\n)",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub t()\r\nc = c + 1\r\nreturn ROWSTRINGS(2)\r\nend sub\r\nsub v()\r\nc = c + 100\r\nreturn 4\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\nz = i\r\n) + t() * i\r\n)\r\nnext\r\nz & '|' & c",
         "2|2|string", "", "2|2|string", ""},
};

// The string of numbers after the script names the script lines that the steps fall on, in the
// order they are taken. In the loop script, 2 and 6 are the Subs' own lines, 10 and 11 the
// assignment and the loop's head, and "7 8 8" is the body of g, which stands there twice because
// the loop makes two passes. The final "2|20" agrees: z ends as 2 and c took 10 from g in both
// passes. Any line added to a script shifts these numbers, so script, list and error text have to
// change together.
const std::vector<StepSweep> kSweeps = {
        {false, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\nz = i\r\n) + g()\r\n)\r\nnext\r\nz & '|' & c", "2 6 10 11 11 11 12 13 7 8 8 13 15 12 13 7 8 8 13 15 12 13 14 16",
         "2|20|string", "", "2|20|string", ""},
        {false, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nx = 2\r\n) * h(1) + g(nope)\r\nx", "2 6 10 11 3 4 4 7 8 8 11",
         "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\n) - g()\r\n)\r\nreturn z & '|' & c\r\nend sub\r\nm(2)", "2 6 10 16 11 12 7",
         "", "7行目 : エラー：c は未定義です", "", "7行目 : エラー：c は未定義です"},
};

// the group of k levels in the rest before the Sub: the deepest that reads and one deeper
struct DeepRest {
    // Script text put between kSubs and the opening parentheses. It has to stop where an operand
    // may begin, as after "h(" or ") * ", since the group follows with nothing in between.
    const char* head;
    // Script text straight after the group's last ")". In the first row its leading ")" closes the
    // list of h, not the group; the ")" on the line after "g()" is the one that the "(" of g
    // wants.
    const char* tail;
    // The largest number of parentheses still expected to give a value; one more has to give the
    // error. It counts the group's own levels, so the "(" of h in the first row is not included.
    int fits;
    // Expected for k up to fits, written as the value, a bar and its type. The value does not
    // depend on k, because the group comes to 2 at any depth.
    const char* value;
    // Expected once k is above fits. The message begins with the script line of the group, so it
    // depends on how many lines kSubs and head put before it. As the fields are filled by
    // position, swapping this one with value would still compile.
    const char* error;
};

const std::string kSubs = "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n"
                          "sub g()\r\nc = c + 10\r\nreturn 3\r\nend sub\r\n";

// The group is tried as the argument of a call at the top and as a bare operand in a loop body.
// The values are two numbers joined as text. In "211", x is still 2, because the line after "x =
// 2" does not change it, and c is 11, 1 from h and 10 from g. In "220", z is 2 from the last pass
// and c is 20 from two calls of g.
const std::vector<DeepRest> kDeep = {
        {"x = 2\r\n) + h(", ") + g()\r\n)\r\nx & c", 397, "211|string", "11行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nfor i = 1 to 2\r\nz = i\r\n) * ", " - g()\r\n)\r\nnext\r\nz & c", 397, "220|string",
         "13行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(SubsTakingNoneInARest, Run)
{
    runTwoRunCases(kRun);
}

TEST(SubsTakingNoneInARest, NamesBeside)
{
    runTwoRunCases(kNamesBeside);
}

TEST(SubsTakingNoneInARest, ValuesOfAClass)
{
    runTwoRunCases(kValues);
}

TEST(SubsTakingNoneInARest, BeforeAnOperator)
{
    runTwoRunCases(kBeforeAnOperator);
}

// These rows show that a plain number does not follow the usual precedence here. In ") + v() * 2"
// the "(" ends the expression at 2 + 4 = 6, and the rest then doubles it to 12, where 2 + 4 * 2
// would be 10. In ") < v() - 1" the comparison comes first and gives 1, then 1 is taken off,
// leaving 0, where 2 < 3 would give 1. Anyone changing how the lists are read should expect these
// two rows to fail first.
TEST(SubsTakingNoneInARest, BeforeATighterOperator)
{
    runTwoRunCases(kBeforeATighterOperator);
}

// The scripts are put together here instead of being written out in a table, because the groups
// are hundreds of levels deep.
TEST(SubsTakingNoneInARest, NearTheNestingLimit)
{
    for (const DeepRest& d : kDeep) {
        // Trying 396, 397 and 398 holds the limit from both sides: if it dropped, 397 would no
        // longer give its value, and if it rose, 398 would no longer give its error.
        for (const int k : {d.fits - 1, d.fits, d.fits + 1}) {
            // The group is k times "(", then 2, then k times ")", so it is balanced and holds no
            // line break; the lines named in the errors are therefore the same for any k. The
            // round brackets in std::string(count, character) matter, as braces would ask for a
            // string made of the listed characters.
            const std::string script = kSubs + d.head + std::string(std::size_t(k), '(') + "2"
                                     + std::string(std::size_t(k), ')') + d.tail;
            // The bound is inclusive: fits itself is the deepest group that reads.
            const bool fits = k <= d.fits;
            // Within a pair of value and error one is filled and the other empty, depending on
            // fits. Both pairs are the same because the flag is false: the Subs are local, so the
            // second run does not find h already defined and has to repeat the first. The row is
            // given a pointer into script, which lives until the end of the loop body and so
            // outlasts the call.
            runTwoRunCases({{false, 64, 100000, script.c_str(), fits ? d.value : "", fits ? "" : d.error,
                             fits ? d.value : "", fits ? "" : d.error}});
        }
    }
}

TEST(SubsTakingNoneInARest, UnderEveryStepLimit)
{
    for (const StepSweep& s : kSweeps)
        runStepSweep(s);
}
