// A call's value with a list after it, first in a statement or an assignment's value, an operator
// after the list on its line: a value of a class has its class member read the list and the
// expression goes on with the operator; any other value ends the expression at the list's "(",
// the list then read as a statement of its own.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A row holds a script with its step limit before it (the third field, which decides the 6 and 7
// rows of kCommentAlone) and, after it, two pairs of expected value|type and message text. The
// pairs agree except where a script leaves something behind: the SHEETS.ADD row warns about page 3
// in the first pair, yet has 0 for that page and no warning in the second, because the sheets
// added earlier are still there. A new row that adds sheets needs its two pairs worked out
// separately.
const std::vector<TwoRunCase> kListThenOperator = {
        {false, 64, 200000, "LEN('abc')(2) + 1",
         "3|double", "",
         "3|double", ""},
        {false, 64, 200000, "y = MID('abc', 2)(1) & 'k'\r\ny",
         "|string", "",
         "|string", ""},
        {false, 64, 200000, "y = LEN('abc')(2) * 10\r\ny",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\nh(1)(1) & h(0)(2)",
         "00|string", "",
         "00|string", ""},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\ny = h(1)(2) & '|' & h(0)(2)\r\ny",
         "0|0|string", "",
         "0|0|string", ""},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\ny = h(1)(2) + 1 * 2\r\ny",
         "2|double", "",
         "2|double", ""},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\ny = h(1)(2) < 1 and 1\r\ny",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\ny = 0\r\ny = h(1)(2) & nope\r\ny",
         "", "5行目 : エラー：nope は未定義です",
         "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\ny = h(1)(2) / 0\r\ny",
         "", "5行目 : ゼロ除算エラー",
         "", "5行目 : ゼロ除算エラー"},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\ny = h(1)(nope) & 'k'\r\ny",
         "", "4行目 : エラー：nope は未定義です",
         "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\nh(1)(2) & 'k' // c\r\nh(2)(9) + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn n\r\nend sub\r\ny = h(7)(2) & 'k'\r\ny",
         "7|integer", "",
         "7|integer", ""},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn n\r\nend sub\r\nh(7)(2) & 'k'",
         "2k|string", "",
         "2k|string", ""},
        {false, 64, 200000, "sub p(n As Variant)\r\nreturn SHEETS(n).COLSTRINGS(0)\r\nend sub\r\nSHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\ny = p(2)(1) & '|' & p(3)(1)\r\ny",
         "0||string", "2行目 : 警告:ページが範囲外です 3",
         "0|0|string", ""},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\nsub m(k As Variant)\r\nfor i = 1 to k\r\nz = h(i)(2) & i\r\nnext\r\nreturn z\r\nend sub\r\nm(2) & '|' & m(0)",
         "", "8行目 : エラー：z は未定義です",
         "", "8行目 : エラー：z は未定義です"},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\nif 0 then\r\nz = h(1)(2) & nope\r\nend\r\nz = 1\r\nh(1)(2) & (((((1)))))",
         "01|string", "",
         "01|string", ""},
};

// "g() & (c)) + 1" where g takes no arguments: g is called by its name, and the list read as a
// statement: its first ")" an empty operand the inner expression goes on from, over line ends
// too, then the group closes and the statement's expression goes on from its value
const std::vector<TwoRunCase> kEmptyListsGoingOn = {
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = k() & (c)) + 1",
         "q21|string", "",
         "q21|string", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g() * (c)) + 1\r\nx",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g() - (c)) & 'z'",
         "3z|string", "",
         "3z|string", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g() & (c)) * 2 & 'z'",
         "0z|string", "",
         "0z|string", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g() + (1)) < 7 and 1",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g() & (c)) + nope",
         "", "8行目 : エラー：nope は未定義です",
         "", "8行目 : エラー：nope は未定義です"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g() / (c)) / 0",
         "", "8行目 : ゼロ除算エラー",
         "", "8行目 : ゼロ除算エラー"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g()\r\n* (2))",
         "10|double", "",
         "10|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g()\r\n\r\n- (2)) * 3",
         "9|double", "",
         "9|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g()\r\n/ 0)\r\nx",
         "", "9行目 : ゼロ除算エラー",
         "", "9行目 : ゼロ除算エラー"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g() // n\r\n& 'k')\r\nx",
         "", "8行目 : ')'がありません",
         "", "8行目 : ')'がありません"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nx = g()\r\n+ nope)",
         "", "9行目 : エラー：nope は未定義です",
         "", "9行目 : エラー：nope は未定義です"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g() & (i)) & '|'\r\nnext\r\nreturn z\r\nend sub\r\nm(2) & m(0)",
         "", "12行目 : エラー：z は未定義です",
         "", "12行目 : エラー：z は未定義です"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nif 0 then\r\nz = g() & (c)) + 1\r\nend\r\nz = g() & (c)) + 1",
         "521|string", "",
         "521|string", ""},
};

// the expression going on after the group counts its own nesting, not the group's
const std::vector<TwoRunCase> kGoingOnNearTheNestingLimit = {
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nx = g() + (1)) + ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))",
         "7|double", "",
         "7|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nx = g() + (1)) + (((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))",
         "", "5行目 : エラー：式の入れ子が深すぎます",
         "", "5行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nsub m(n As Variant)\r\nz = g() + (1)) + (((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))\r\nreturn z\r\nend sub\r\nm(1)",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nsub m(n As Variant)\r\nz = g() + (1)) + ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))\r\nreturn z\r\nend sub\r\nm(1)",
         "", "6行目 : エラー：式の入れ子が深すぎます",
         "", "6行目 : エラー：式の入れ子が深すぎます"},
};

// "g())" then a comment: the comment is the next statement's first symbol, an empty operand
// holding the value, and the line after it goes on from it with an operator
const std::vector<TwoRunCase> kCommentsAfterTheGroup = {
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n- 1",
         "4|double", "",
         "4|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g()) // note\r\n* c + 1",
         "11|double", "",
         "11|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = k())\r\n// note\r\n& c & 'x'",
         "q2x|string", "",
         "q2x|string", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n\r\n- 1\r\nz",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n/ 0",
         "", "10行目 : ゼロ除算エラー",
         "", "10行目 : ゼロ除算エラー"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n- nope",
         "", "10行目 : エラー：nope は未定義です",
         "", "10行目 : エラー：nope は未定義です"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n- (c))",
         "3|double", "",
         "3|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n- 1 // more\r\n+ 1",
         "5|double", "",
         "5|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n(1)",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\nc",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\nand 0",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g())\r\n// c\r\n+ i\r\nnext\r\nreturn z\r\nend sub\r\nm(2) & '|' & m(1)",
         "5|5|string", "",
         "5|5|string", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n- (((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))",
         "4|double", "",
         "4|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n- ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))",
         "4|double", "",
         "4|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nc = 2\r\nz = g())\r\n// note\r\n- (((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))",
         "", "10行目 : エラー：式の入れ子が深すぎます",
         "", "10行目 : エラー：式の入れ子が深すぎます"},
};

// "z = g(SELF)": a grid's property in the group read as a statement of its own is read as its
// chain, the group's value the property's
const std::vector<TwoRunCase> kPropertiesInTheGroup = {
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nz = g(SELF)",
         "|grid", "",
         "|grid", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nz = g(SELF)\r\nz",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nz = g(ROWCOUNT)",
         "9|integer", "",
         "9|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nz = g(NAME)",
         "|string", "",
         "|string", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nz = g(COLCOUNT + 1)",
         "5|double", "",
         "5|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nz = g(SELF.ROWCOUNT)",
         "9|integer", "",
         "9|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nz = g(ROWCOUNT & c)",
         "92|string", "",
         "92|string", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nz = g(ROWCOUNT & nope)",
         "", "5行目 : エラー：nope は未定義です",
         "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nz = g(-ROWCOUNT)",
         "-9|integer", "",
         "-9|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nfor i = 1 to 2\r\n(SELF)(3)\r\nnext",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\n(SELF)",
         "|grid", "",
         "|grid", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\n(SELF)(3)",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\n(ROW)",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\n(INDEX) + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\n(SELF) & 'k'",
         "k|string", "",
         "k|string", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nx = (SELF)\r\n(x)",
         "|grid", "",
         "|grid", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nsub m(n As Variant)\r\nz = g(SELF)\r\nreturn z\r\nend sub\r\nm(1)",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nc = SHEETS(9)\r\nz = g(c.ROWCOUNT)",
         "", "5行目 : 警告:ページが範囲外です 9\r\n6行目 : c integer に gridは 代入できません",
         "", "5行目 : 警告:ページが範囲外です 9\r\n6行目 : c integer に gridは 代入できません"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nc = 2\r\nif 0 then\r\n(SELF)\r\nend\r\n(SELF)",
         "|grid", "",
         "|grid", ""},
};

// A member inside the list after a call taking none, "z = g(SELF.ROWCOUNT)": the list is read
// after the call as a statement of its own, or by the class member of a value of a class; a dot
// after a ")" there is read as a number and fails.
const std::vector<TwoRunCase> kMembersInTheList = {
        {false, 64, 200000, "sub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = cs(SELF.ROWCOUNT) + 1\r\nz",
         "1|double", "",
         "1|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nz = g(SELF.ROWCOUNT) & 'k'\r\nz",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 200000, "sub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = cs(SELF.ROWCOUNT)\r\nz",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 200000, "sub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = cs(SELF.ROWCOUNT)(2)\r\nz",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nz = g(SELF.nope)\r\nz",
         "", "4行目 : エラー：SELF は未定義です",
         "", "4行目 : エラー：SELF は未定義です"},
        {false, 64, 200000, "sub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = cs(SELF.nope)\r\nz",
         "", "4行目 : エラー：SELF は未定義です",
         "", "4行目 : エラー：SELF は未定義です"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nz = g(SELF.ROWCOUNT)(2)\r\nz",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(k As Variant)\r\nc = 0\r\nfor i = 1 to k\r\nz = g(SELF.CELLS(1, i).TEXT)\r\nc = c + 1\r\nnext\r\nreturn z & '|' & c\r\nend sub\r\nm(2) & '|' & m(0)",
         "", "7行目 : '.' は数値ではありません",
         "", "7行目 : '.' は数値ではありません"},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nq = 3\r\nz = g(q.ROWCOUNT)\r\nz",
         "", "5行目 : エラー：ROWCOUNT は q integer のメンバーではありません",
         "", "5行目 : エラー：ROWCOUNT は q integer のメンバーではありません"},
        {false, 64, 200000, "sub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = 1 + cs(SELF.ROWCOUNT)\r\nz",
         "1|double", "",
         "1|double", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\ng(SELF.ROWCOUNT)",
         "9|integer", "",
         "9|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nif 0 then\r\nz = g(SELF.nope)\r\nend\r\nz = g(SELF.ROWCOUNT)\r\nz",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 200000, "sub g()\r\nreturn 5\r\nend sub\r\nz = g(1.2.3)\r\nz",
         "", "4行目 : '1.2.3' は数値ではありません",
         "", "4行目 : '1.2.3' は数値ではありません"},
};

// A comment ending a statement, no operator leading the line after it: the comment is read as
// a statement of its own (a step), its expression taking the comment as an empty operand and
// ending at the symbol after it, read over the line ends; the value held is left as it is.
const std::vector<TwoRunCase> kCommentAlone = {
        {false, 64, 200000, "x = 'a' // c\r\n",
         "a|string", "",
         "a|string", ""},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\nh(1)(2) & 'k' // c\r\n\r\n",
         "0k|string", "",
         "0k|string", ""},
        {false, 64, 200000, "x = 'a' // c\r\n(5)\r\nx",
         "a|string", "",
         "a|string", ""},
        {false, 64, 200000, "x = 2 // c\r\n\r\ny = x + 1\r\ny",
         "3|double", "",
         "3|double", ""},
        {false, 64, 200000, "x = 2 // c\r\n\r\nnope",
         "", "3行目 : エラー：nope は未定義です",
         "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 200000, "x = 2 // c\r\n1.2.3",
         "", "2行目 : '1.2.3' は数値ではありません",
         "", "2行目 : '1.2.3' は数値ではありません"},
        {false, 64, 200000, "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\nh(1)(2) & 'k' // c\r\nh(2)(9) + 1 // d\r\n'e'",
         "e|string", "",
         "e|string", ""},
        {false, 64, 200000, "c = 0\r\nsub m(k As Variant)\r\nfor i = 1 to k\r\nc = c + i // c\r\nz = c\r\nnext\r\nreturn c\r\nend sub\r\nm(2) & '|' & m(3)",
         "3|9|string", "",
         "3|9|string", ""},
        {false, 64, 200000, "x = 2 // c\r\ny = 3 // c\r\nz = 4 // c\r\nx + y + z",
         "9|double", "",
         "9|double", ""},
        {false, 64, 6, "x = 2 // c\r\ny = 3 // c\r\nz = 4 // c\r\nx + y + z",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "x = 2 // c\r\ny = 3 // c\r\nz = 4 // c\r\nx + y + z",
         "9|double", "",
         "9|double", ""},
};

// The comment after a group's statement is the next statement's first operand: a "not" on the
// line after it ends that statement and leads its own, never applying to the value held.
const std::vector<TwoRunCase> kNotAfterAComment = {
        {false, 64, 200000, "() & 1) // c\r\nnot 1\r\n",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 200000, "() & 1) // c\r\n\r\nnot 1 + 2\r\n",
         "0|double", "",
         "0|double", ""},
        {false, 64, 200000, "x = 3\r\n() & 1) // c\r\nnot x = 3\r\n",
         "0|double", "",
         "0|double", ""},
        {false, 64, 200000, "() & 1) // c\r\nnot not 1\r\n5\r\n",
         "", "2行目 : 式の構文エラー",
         "", "2行目 : 式の構文エラー"},
        {false, 64, 200000, "z = 2\r\n() & (3) = 1) // c\r\nnot not 1\r\n5\r\n",
         "", "3行目 : 式の構文エラー",
         "", "3行目 : 式の構文エラー"},
};

// Nothing is held before the script's first statement: the empty operand there is no number
// and no text, so "&" adds nothing of it and "=" compares its empty text.
const std::vector<TwoRunCase> kNothingHeldYet = {
        {false, 64, 200000, "() & 1)", "1|string", "", "1|string", ""},
        {false, 64, 200000, "() = '')", "1|double", "", "1|double", ""},
        {false, 64, 200000, "()) * 3\r\n", "0|double", "", "0|double", ""},
        {false, 64, 200000, ") & 'k'", "k|string", "", "k|string", ""},
        {true, 64, 200000, "() + 2)\r\n", "2|double", "", "2|double", ""},
        {false, 64, 200000, "x = 1\r\n() & 1)", "11|string", "", "11|string", ""},
        {false, 64, 200000, "// note\r\n& 'a'", "a|string", "", "a|string", ""},
        {false, 64, 200000, "// note\r\n= ''", "1|double", "", "1|double", ""},
        {false, 64, 200000, "// note\r\n\r\n* 2 + 1", "1|double", "", "1|double", ""},
        {false, 64, 200000, "// note\r\n- nope",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
};

} // namespace

// The value held at the end of the script shows which operand the operator got. LEN('abc') is 3, a
// plain number, so in LEN('abc')(2) + 1 the expression stops at the "(" and (2) + 1 is a new
// statement worth 3|double. In y = LEN('abc')(2) * 10, y has already taken 3 when 20 is worked
// out, so reading y back gives 3|integer. Likewise h(7)(2) & 'k' ends with 2k, while the assigned
// form read back gives 7.
TEST(CallListsGoingOn, TheRestAfterTheListOfACallRead)
{
    runTwoRunCases(kListThenOperator);
}

TEST(CallListsGoingOn, EmptyListsReadAsStatementsGoOnAfterTheirGroup)
{
    // The empty operand stands for the value just held: in x = g() - (c)) & 'z' that is 5, so 5 -
    // 2 = 3 and then 3z. Types carry over too. 5 & 2 is the text 52, to which + 1 appends, giving
    // 521, whereas * 2 takes the text as 0, giving 0z. Blank lines don't break the group: (5 - 2)
    // * 3 gives 9 with "- (2)) * 3" two lines below g(). In the loop row z belongs to one call of
    // m, so m(0), whose loop makes no pass, fails at return z although m(2) had set it.
    runTwoRunCases(kEmptyListsGoingOn);
    runTwoRunCases(kGoingOnNearTheNestingLimit);
}

// Here the group is closed before the comment, unlike the row of kEmptyListsGoingOn where a
// comment falls inside the group and leaves it unclosed. What follows the comment decides the
// outcome: an operator, "and" included, works on the held value, while a line starting with an
// operand gives its own value, so (1) ends as 1 and c as 2 instead of anything built on 5.
TEST(CallListsGoingOn, ACommentAfterTheGroupHoldsItsValue)
{
    // For z = g()) followed by a comment and - 1, the held 5 becomes 4|double; with * c + 1 it is
    // 5 * 2 + 1 = 11. The held value can pass through several comments: - 1, a comment, then + 1
    // goes 5, 4, 5. None of this reaches z, which was assigned before the group was read, so the
    // row reading z back has 5|integer and the loop row returns 5 from both calls, whatever i
    // adds. The deepest rows check that the nesting limit holds for an expression begun by a
    // comment too.
    runTwoRunCases(kCommentsAfterTheGroup);
}

TEST(CallListsGoingOn, ACommentWithNoOperatorAfterItIsAStatementOfItsOwn)
{
    runTwoRunCases(kCommentAlone);
}

// "not" takes an operand after it and none before it, so unlike "and" or "-" it can't go on from
// the value the comment holds. Were it read as such an operator, these scripts would end in a
// value built on the group's result. The held value comes from a group opened by () so that the
// comment follows a closed group, as in kCommentsAfterTheGroup.
TEST(CallListsGoingOn, ANotAfterACommentLeadsAStatementOfItsOwn)
{
    // In not 1 + 2 the "not" covers the whole sum: not 3 is 0, where (not 1) + 2 would have been
    // 2. A second "not" directly after the first is no operand, so not not 1 is a syntax error on
    // its own line, 2 or 3 depending on whether z = 2 comes first. The 5 on the last line is not
    // reached, which is why those rows expect an empty value.
    runTwoRunCases(kNotAfterAComment);
}

// Two values are at play in z = g(SELF): z gets g's 5, and the script ends with what the group
// gives, a grid. Rows that read z back, or return it from m, therefore expect 5|integer, while the
// others show the property. Bare names such as ROWCOUNT and the chain SELF.ROWCOUNT must agree,
// both giving 9.
TEST(CallListsGoingOn, GridPropertiesInAGroupReadAsAStatement)
{
    runTwoRunCases(kPropertiesInTheGroup);
}

// The kind of value the call returns decides who reads the list. cs returns COLSTRINGS(1), whose
// member takes SELF.ROWCOUNT as its argument, so a following + 1 belongs to the assignment. g
// returns the number 5, so z is settled at once and the list, with any operator after it, becomes
// a separate statement. The same text in the list therefore affects z in one case and not in the
// other.
TEST(CallListsGoingOn, MembersInTheListAfterACallTakingNone)
{
    // z = cs(SELF.ROWCOUNT) + 1 is 0 + 1, so z is 1|double, but z = g(SELF.ROWCOUNT) & 'k' leaves
    // z at 5, the & 'k' having gone to the group's 9. Failures differ by their cause: an unknown
    // member of SELF is reported as SELF being undefined, whereas a member asked of the integer q
    // names both the member and q. In a block skipped by if 0 the unknown member is not reported,
    // and the script goes on to its last line.
    runTwoRunCases(kMembersInTheList);
}

// These scripts have to start with the empty operand or a comment, since any statement before it
// would leave a value to go on from. The row with x = 1 in front shows the difference: the same ()
// & 1) gives 11 there and 1 when it comes first.
TEST(CallListsGoingOn, TheFirstStatementGoesOnFromNothingHeld)
{
    runTwoRunCases(kNothingHeldYet);
}
