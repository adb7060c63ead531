// A ")" left after a value, the expression going on from the value held with calls in it
// (") + h(2)", "z = g()) * h(i)"): the calls made as the reader makes them, from the value
// held, at the top, in Sub bodies, loops and parts, near the step and call depth limits.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// c counts h's calls
const std::vector<TwoRunCase> kAtTheTop = {
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 5\r\n) + h(2)",
         "9|double", "", "9|double", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nz = h(1)) * h(2) + 1\r\nz & '|' & c",
         "2|2|string", "", "2|2|string", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nz = h(1)) * h(2) + 1",
         "9|double", "", "9|double", ""},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = g()) + h(2)",
         "9|double", "", "9|double", ""},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = g()) & h(h(1)) & ABS(-3)\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "sub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = 'x'\r\n) & k(s, 2) & MID('abcd', 2, 2) & LEN(s)",
         "xx2bc1|string", "", "xx2bc1|string", ""},
        {false, 64, 100000, "sub v(a As Variant)\r\nend sub\r\nx = 3\r\n) + v(1)",
         "3|double", "", "3|double", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n) < h(2) and h(0) = 0",
         "1|double", "", "1|double", ""},
};

// what fails in the rest fails where it is read, after what is read before it
const std::vector<TwoRunCase> kFailingInTheRest = {
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n) / h(0)",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n) + h(nope)",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n) + nope(1)",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n) + h(1, 2)",
         "", "5行目 : 引数の数が間違っています h(a As Variant)", "", "5行目 : 引数の数が間違っています h(a As Variant)"},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a / 0\r\nend sub\r\nx = 3\r\n) + 1 + h(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nx = 3\r\n) + g(nope)",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub e(a As Variant)\r\nreturn COLSTRINGS(a)\r\nend sub\r\nx = 3\r\n) + e(1)",
         "3|double", "", "3|double", ""},
        {false, 64, 100000, "x = 3\r\n) + SQRT('a')",
         "", "2行目 : 引数の型が間違っています SQRT   (Double) As Double", "", "2行目 : 引数の型が間違っています SQRT   (Double) As Double"},
};

// The assignment is stored before the ")" is met, so the rest changes no variable: s sums to 1 + 2
// + 3 = 6 whatever "* h(i)" gives. Calls in the rest still count: m(2) calls h twice in each of
// two passes, giving z = 4 and c = 4, then m(3) adds six more, giving 6 and 10. The loops at the
// top end with 1, the literal of "i + 1" left held by the last pass, which is read skipping. Where
// a part is not taken, h(nope) in it does not fail.
const std::vector<TwoRunCase> kInBodiesLoopsAndParts = {
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + i\r\n) * h(i)\r\nnext\r\nreturn s\r\nend sub\r\nm(3)",
         "6|integer", "", "6|integer", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nfor i = 1 to 3\r\nz = h(i)) + h(i + 1)\r\nnext",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nfor i = 1 to 3\r\nz = h(i)) + h(i + 1)\r\nnext",
         "1|integer", "", "", "1行目 : Sub：h は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nz = h(i)) - h(1)\r\nwend\r\nreturn z & '|' & c\r\nend sub\r\nm(2) & '|' & m(3)",
         "4|4|6|10|string", "", "", "2行目 : Sub：h は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nif n then\r\nz = n\r\n) + h(n)\r\nelse\r\nz = 1\r\n) + h(nope)\r\nend\r\nreturn c\r\nend sub\r\nm(1) & m(2)",
         "12|string", "", "", "2行目 : Sub：h は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\n) & h(i)\r\nnext\r\nreturn c\r\nend sub\r\nm(1)",
         "1|integer", "", "", "2行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\n) + h(nope)\r\nreturn z\r\nend sub\r\nm(1)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
};

// recursing through the rest: the call depth's error where the reader names it
const std::vector<TwoRunCase> kCallDepth = {
        {true, 5, 100000, "sub r(n As Variant)\r\nif n <= 0 then return 0\r\nreturn r(n - 1)) + r(n - 1)\r\nend sub\r\nr(3)",
         "0|integer", "", "", "1行目 : Sub：r は定義済です "},
        {true, 5, 100000, "sub r(n As Variant)\r\nif n <= 0 then return 0\r\nx = n\r\n) + r(n - 1)\r\nreturn x\r\nend sub\r\nr(8)",
         "", "4行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：r は定義済です "},
        {true, 64, 100000, "sub r(n As Variant)\r\nif n <= 0 then return 0\r\nx = n\r\n) + r(n - 1)\r\nreturn x\r\nend sub\r\nr(8)",
         "1|integer", "", "", "1行目 : Sub：r は定義済です "},
        {true, 5, 100000, "sub r(n As Variant)\r\nif n <= 0 then return 1\r\nx = n\r\n) * r(n - 1)\r\nreturn x\r\nend sub\r\nr(3) & '|' & r(4)",
         "", "4行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：r は定義済です "},
};

// a Sub taking none in the rest (g counts its calls in c): the reader calls it by its name and
// its "(" ends the expression, unless its value is a line of cells (cs), whose class member
// reads the list
const std::vector<TwoRunCase> kTakingNone = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h(1)) and cs() + 1\r\nz & '|' & c",
         "2|0|string", "", "2|0|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 2\r\nz = g()) / 2 < cs()\r\nnext\r\nc",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = g()) * cs (1)",
         "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1\r\n) = cs(h(2), 1)\r\nc",
         "", "13行目 : 引数の数が間違っています STRINGS(Integer) As Integer", "", "13行目 : 引数の数が間違っています STRINGS(Integer) As Integer"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = g()) + g(nope)\r\nc",
         "", "12行目 : エラー：nope は未定義です", "", "12行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1\r\n) + g(5) * 2\r\nc",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1\r\n) + h(g(1))\r\nc",
         "", "13行目 : h：関数呼び出しに')'がありません", "", "13行目 : h：関数呼び出しに')'がありません"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1\r\n) - g\r\nc",
         "1|integer", "", "1|integer", ""},
};

// read skipping (parts not taken, loops' last passes): one step, the lists read for their
// arguments, the literals and signs left held, a "," leaving no value, names nothing; a list
// after a list in the arguments fails as the reader's reading does
const std::vector<TwoRunCase> kReadSkipping = {
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n) + h(7)\r\nnext",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n) + h(-7) * 3\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n) + k(1, 'q')\r\nnext",
         "q|string", "", "q|string", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n) + k(1, i)\r\nnext",
         "|variant", "", "|variant", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n) & MID('abc', 2) & h()\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = g()) - h(nope) + -4\r\nwend",
         "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nif 0 then\r\n) + nope(h(3))\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nif 0 then\r\n) + LEN(COLSTRINGS(1)(2))\r\nend\r\nz",
         "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nif 0 then\r\n) + h(1)(2)\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nif 0 then\r\n) + h($[1, 2])\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nif 0 then\r\n) + h(SELF.ROWCOUNT)\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nif 0 then\r\n) + h(1,\r\n2)\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\n()) * h(i) - 6\r\nnext\r\nreturn i\r\nend sub\r\nm(2) & m(0)",
         "31|string", "", "31|string", ""},
        {true, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\n()) * h(i) - 6\r\nnext\r\nreturn i\r\nend sub\r\nm(2) & m(0)",
         "31|string", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nz = 3\r\nif n then\r\nreturn n\r\n) + h(n, 'a')\r\nend\r\nreturn z\r\nend sub\r\nm(4) & '|' & m(0)",
         "4|3|string", "", "4|3|string", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nif 0 then ) + h(2) else z = 4\r\nz",
         "4|integer", "", "4|integer", ""},
};

// parts read skipping in compiled bodies: their steps and the value they leave held
const std::vector<TwoRunCase> kSkippedInBodies = {
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nfor i = 1 to 3\r\nif i > 1 then\r\n) + h(i) * -2\r\nend\r\nz = z + i\r\nnext\r\nz",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nif n then\r\nreturn n\r\n) & h(n, 'x')\r\nend\r\nreturn 0\r\nend sub\r\nm(3) & '|' & m(0)",
         "3|0|string", "", "3|0|string", ""},
        {true, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nif n then\r\nreturn n\r\n) & h(n, 'x')\r\nend\r\nreturn 0\r\nend sub\r\nm(3) & '|' & m(0)",
         "3|0|string", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nif i = 9 then\r\nz = h(1)) + h(nope)\r\nend\r\nwend\r\nreturn i\r\nend sub\r\nm(2)",
         "2|integer", "", "2|integer", ""},
};

// the rest's argument k groups deep: the deepest that reads, and one deeper
struct DeepRest {
    const char* head;
    // Starts with the ")" that closes the list opened in head, then ends the script.
    const char* tail;
    // The largest number of nested "(" that still reads; one more must give the error.
    int fits;
    // Expected at fits groups, as the value and its type joined by "|".
    const char* value;
    const char* error;
};

// The depth left for the groups depends on what stands around the rest. At the top 397 groups fit,
// and each Sub body, loop or if around it takes one away: a loop at the top leaves 396, a loop in
// a Sub body 395. Parts that are never taken, such as "if 0" or "i > 5" in a loop to 2, count the
// same, because reading them skipping nests just as deep. A change to how deep any of these forms
// nests needs new numbers here.
const std::vector<DeepRest> kDeepRests = {
        {"z = 1\r\nif 0 then\r\n) + h(", ")\r\nend\r\nz", 396, "1|integer", "9行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nfor i = 1 to 2\r\n) * k(1, ", ")\r\nnext", 396, "2|integer", "9行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nfor i = 1 to n\r\n()) + h(", ")\r\nnext\r\nreturn i\r\nend sub\r\nm(2)", 395,
         "3|integer", "9行目 : エラー：式の入れ子が深すぎます"},
        {"x = 3\r\n) + h(", ")\r\nx", 397, "3|integer", "8行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nx = n\r\n) + h(", ")\r\nreturn x\r\nend sub\r\nm(2)", 396, "2|integer",
         "9行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nif n then\r\n) + h(", ")\r\nend\r\nreturn 1\r\nend sub\r\nm(0)", 395, "1|integer",
         "9行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nfor i = 1 to n\r\nz = i\r\n) * k(1, ", ")\r\nnext\r\nreturn z\r\nend sub\r\nm(2)", 395,
         "2|integer", "10行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nfor i = 1 to 2\r\nif i > 5 then\r\n) - h(", ")\r\nend\r\nnext\r\nz", 395, "1|integer",
         "10行目 : エラー：式の入れ子が深すぎます"},
};

const std::vector<StepSweep> kStepLimits = {
        {false, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nz = h(1)) * h(2) + h(3)\r\nz & '|' & c",
         "2 6 3 4 4 6 3 4 4 3 4 4 7", "2|3|string", "", "2|3|string", ""},
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\ns = 0\r\nfor i = 1 to 2\r\ns = g()) + h(i)\r\n) * h(s)\r\nnext\r\ns",
         "4 7 8 8 8 9 2 2 9 5 5 10 5 5 11 9 2 2 9 5 5 10 5 5 11 9 9 10 12", "5|integer", "", "5|integer", ""},
        {true, "sub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nc = 0\r\nsub m(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nz = h(i)) - h(1)\r\nwend\r\nreturn z & '|' & c\r\nend sub\r\nm(2)",
         "5 6 14 7 8 9 10 2 3 3 10 2 3 3 11 9 10 2 3 3 10 2 3 3 11 9 10 10 12 12", "4|4|string", "", "", "1行目 : Sub：h は定義済です "},
        {false, "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nfor i = 1 to 3\r\nif i > 1 then\r\n) + h(i) * -2\r\nend\r\nz = z + i\r\nnext\r\nz",
         "4 5 5 5 6 7 9 10 6 7 2 2 9 10 6 7 2 2 9 10 6 7 9 11", "7|integer", "", "7|integer", ""},
};

} // namespace

// The value held goes on into the rest, but the variable keeps what it was given before the ")".
// In "z = h(1)) * h(2) + 1" z stays 2 although the expression ends as 2 * 4 + 1 = 9, and c = 2
// shows that the call in the rest was made. With nothing after the rest, that 9 is the script's
// result, as a double.
TEST(RestCallsAfterAClose, AtTheTop)
{
    // A Sub that returns nothing adds nothing: 3 + v(1) is 3, yet a double, as the sum was still
    // computed. A comparison gives 1 for true, so "3 < 4 and 0 = 0" ends as 1.
    runTwoRunCases(kAtTheTop);
}

TEST(RestCallsAfterAClose, FailingInTheRest)
{
    // The script with e(1) is in this table although it succeeds: a line of cells added to 3
    // leaves 3 as a double and raises no error.
    runTwoRunCases(kFailingInTheRest);
}

TEST(RestCallsAfterAClose, InBodiesLoopsAndParts)
{
    runTwoRunCases(kInBodiesLoopsAndParts);
}

// A script r(n) nests n + 1 calls, down to r(0). r(8) needs nine, which fails under a depth of 5
// and passes under 64, and the five of r(4) are already too many for 5.
TEST(RestCallsAfterAClose, NearTheCallDepthLimit)
{
    // Under 64, r(8) gives 1 and not 8: these Subs share x with their callers, so each deeper call
    // overwrites it, r(1) writes last, and every level then returns that 1.
    runTwoRunCases(kCallDepth);
}

// The count in c tells whether g ran. "+ g(5) * 2" leaves c at 1: g is called by its name, and the
// expression ends at the "(". In "h(g(1))" the same early end leaves h without its ")", hence that
// error. For cs the list goes on to the cells, so two arguments fail with the message of STRINGS,
// which takes one.
TEST(RestCallsAfterAClose, SubsTakingNoneInTheRest)
{
    // In the loop script c ends at 2 for two passes, so the last pass, read skipping, calls
    // nothing.
    runTwoRunCases(kTakingNone);
}

// The result of most loop scripts is the last literal read: "h(-7) * 3" leaves 3, and "k(1, i)"
// leaves an empty variant because the "," drops the 1 and i puts nothing in its place. A second
// list fails inside an argument, as in LEN(COLSTRINGS(1)(2)), but not after the call itself, as in
// h(1)(2).
TEST(RestCallsAfterAClose, ReadSkipping)
{
    // The script with h(nope) in a while loop does fail, since its first pass really runs. After
    // "return n", h(n, 'a') raises no error for its extra argument, because what follows a return
    // is read skipping.
    runTwoRunCases(kReadSkipping);
}

// m returns 3 for m(3) though h(n, 'x') has one argument too many, because the rest comes after
// the return; for m(0) the whole part is skipped.
TEST(RestCallsAfterAClose, ReadSkippingInCompiledBodies)
{
    // In the first script the part is skipped at i = 1 and run at 2 and 3, and z still ends at 1 +
    // 1 + 2 + 3 = 7, as the rest stores nothing.
    runTwoRunCases(kSkippedInBodies);
}

// Each form is run at its limit and one past it, so a limit that moves either way breaks one of
// the two.
TEST(RestCallsAfterAClose, NearTheNestingLimit)
{
    // These six lines are counted in the line numbers of kDeepRests, so adding or removing a line
    // here shifts every error expected there.
    const std::string subs = "sub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\n"
                             "sub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n";
    for (const DeepRest& d : kDeepRests) {
        for (const int k : {d.fits, d.fits + 1}) {
            // For k = 2 this is "((2))". The value inside stays 2 at any depth, so the nesting is
            // all that changes between the two scripts.
            const std::string group = std::string(std::size_t(k), '(') + "2" + std::string(std::size_t(k), ')');
            // Kept in a named string because the case below takes a pointer into it, which must
            // stay valid until both runs are done.
            const std::string script = subs + d.head + group + d.tail;
            const bool fits = k == d.fits;
            // Just one of value and error is filled in. Both runs expect the same outcome, as the
            // first field is false and h and k can be defined again.
            runTwoRunCases({{false, 64, 100000, script.c_str(), fits ? d.value : "", fits ? "" : d.error,
                             fits ? d.value : "", fits ? "" : d.error}});
        }
    }
}

// The scripts are picked by index, so a new entry in kStepLimits is not run until a call is added
// here, and reordering the table would part "h" from its script.
TEST(RestCallsAfterAClose, NearTheStepLimit)
{
    runStepSweep(kStepLimits[0]);
    runStepSweep(kStepLimits[1]);
    // This script is the one of the four with its first field true; h is the Sub its second run
    // finds already defined.
    runStepSweep(kStepLimits[2], "h");
    runStepSweep(kStepLimits[3]);
}
