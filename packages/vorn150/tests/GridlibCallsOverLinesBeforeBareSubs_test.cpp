// Returns and assignments whose values go on over line ends with calls among them, before a Sub
// called by its bare name: a Sub taking none called with "()" ends a return's value at its name
// (what follows is never read), and a Sub wanting its list named bare after calls fails for want
// of it on the line of the symbol after its name, once the calls before it are made on their
// own lines. h adds 10 to c, g counts its calls in c; a local Sub in f sees neither c. Values,
// errors and their lines, every step limit, local and global Subs, two runs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kSubs = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                          "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                          "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\nsub t()\r\nreturn 4\r\nend sub\r\n"
                          "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n";

using Row = SweptRow; // its body after kSubs

void runRows(const std::vector<Row>& rows)
{
    runSweptRows(kSubs, rows);
}

// the return's value ends at the Sub taking none: whatever stands after its "()" over the line
// end is never read, a Sub wanting its list there too
TEST(ReturnsWithCallsOverLines, ValueEndsAtASubTakingNone)
{
    runRows({
        {"return g(1) & t() &\r\np",
         "54|string", "", "54|string", "",
         "54|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9 15 15"},
        {"return t() &\r\np",
         "4|integer", "", "4|integer", "",
         "4|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 15 15"},
        {"x = 1\r\nreturn g(m) & t() &\r\nx\r\nx = 2",
         "54|string", "", "54|string", "",
         "54|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 21 8 9 9 15 15"},
        {"sub f(n As Variant)\r\nreturn then\r\n& t() * LEN\r\nend sub\r\nf(1)",
         "4|string", "", "4|string", "",
         "4|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 21 21 15 15"},
        {"sub f(n As Variant)\r\nc = n\r\nreturn 1 + t(\r\n- -n)\r\nend sub\r\nf(1)",
         "5|double", "", "5|double", "",
         "5|double", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25 21 22 22 15 15"},
    });
}

// calls on either side of the line end, each made on its own line, c read after g has counted
TEST(ReturnsWithCallsOverLines, CallsOnBothLines)
{
    runRows({
        {"return g(m) &\r\nh & g(2)",
         "5h10|string", "", "5h10|string", "",
         "5h10|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9 4 5 5 8 9 9"},
        {"return g(1) &\r\nc & t()",
         "514|string", "", "514|string", "",
         "514|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9 15 15"},
    });
}

// what fails first in the value fails on its own line: a Sub wanting its list past a blank line,
// a division, names found nowhere among lists over lines
TEST(ReturnsWithCallsOverLines, FailuresOnTheirLines)
{
    runRows({
        {"return h & g(c) &\r\n\r\np",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "22行目 : p：関数呼び出しに'('がありません",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 4 5 5 8 9 9"},
        {"return g(1) / 0 +\r\nh",
         "", "20行目 : ゼロ除算エラー", "", "20行目 : ゼロ除算エラー",
         "", "20行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9"},
        {"return w(nope(m,\r\n1), 2)",
         "", "20行目 : エラー：nope は未定義です", "", "20行目 : エラー：nope は未定義です",
         "", "20行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20"},
        {"sub f(n As Variant)\r\nreturn then\r\n& w(n / 0,\r\nn)\r\nend sub\r\nf(1)",
         "", "22行目 : ゼロ除算エラー", "", "22行目 : ゼロ除算エラー",
         "", "22行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25 21 21"},
        {"sub f(n As Variant)\r\nreturn then\r\n& w(q,\r\nn)\r\nend sub\r\nf(1)",
         "", "22行目 : エラー：q は未定義です", "", "22行目 : エラー：q は未定義です",
         "", "22行目 : エラー：q は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25 21 21"},
        {"sub f(n As Variant)\r\nreturn then\r\n+ n / 0\r\n& g(n)\r\nend sub\r\nf(1)",
         "", "23行目 : ゼロ除算エラー", "", "23行目 : ゼロ除算エラー",
         "", "23行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25 21 21"},
    });
}

// a division read before a line end, a call before it and a Sub called bare after it: it fails
// on the line of the symbol after its divisor, once the calls before it are made, and where
// it does not fail the bare Sub runs on its own line; in a Sub, a block of a loop, a value
// that is a statement of its own
TEST(ReturnsWithCallsOverLines, DivisionsBeforeTheLineEnd)
{
    runRows({
        {"return g(1) / c +\r\nh",
         "5|double", "", "5|double", "",
         "5|double", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9 4 5 5"},
        {"return g(1) / (c - 1) +\r\nh",
         "", "20行目 : ゼロ除算エラー", "", "20行目 : ゼロ除算エラー",
         "", "20行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9"},
        {"return g(1) +\r\ng(2) / (c - 2) +\r\nh",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー",
         "", "21行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9 8 9 9"},
        {"return g(1) / 0\r\n+ h",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー",
         "", "21行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9"},
        {"return h & g(1) mod (c - 11) &\r\n\r\nh",
         "", "20行目 : ゼロ除算エラー", "", "20行目 : ゼロ除算エラー",
         "", "20行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 4 5 5 8 9 9"},
        {"g(1) \\ 0 +\r\nh\r\nc",
         "", "20行目 : ゼロ除算エラー", "", "20行目 : ゼロ除算エラー",
         "", "20行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"sub f(n As Variant)\r\nreturn g(n) / 0 +\r\nh\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "21行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 21 21 8"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n\r\nreturn g(i) / (c - 1) +\r\nh\r\nend\r\nnext\r\nc",
         "", "23行目 : ゼロ除算エラー", "", "23行目 : ゼロ除算エラー",
         "", "23行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 23 23 26 21 23 23 8 9 9"},
    });
}

// read skipped (a block not run, a Sub never called, a pass that skips it) the return is only
// passed over
TEST(ReturnsWithCallsOverLines, ReadSkipped)
{
    runRows({
        {"sub f(n As Variant)\r\nif n then\r\nreturn g(n) & t() &\r\np\r\nend\r\nreturn 'e'\r\nend sub\r\nf(0) & f(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 27 21 22 22 25 25 21 22 22 8"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) & t() &\r\np\r\nnext\r\nc",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 8 9 9 15 15 21"},
        {"if 0 then\r\nreturn g(1) & t() &\r\np\r\nend\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 21 24"},
        {"sub f(n As Variant)\r\nreturn g(n) &\r\np\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24"},
    });
}

// global Subs, f calling itself in the value before the line end, at and past the call depth
TEST(ReturnsWithCallsOverLines, NearTheCallDepthLimit)
{
    const std::string s =
        kSubs + "sub f(n As Variant)\r\nif n < 1 then return 0\r\nreturn f(n - 1) &\r\nt() & p\r\nend sub\r\nf(3)";
    const char* const deep = "22行目 : エラー：呼び出しの入れ子が深すぎます";
    const char* const defined = "3行目 : Sub：h は定義済です ";
    runTwoRunCases({
        {true, 3, 100000, s.c_str(), "", deep, "", defined},
        {true, 4, 100000, s.c_str(), "", deep, "", defined},
        {true, 5, 100000, s.c_str(), "0444|string", "", "", defined},
    });
}

// the calls before the Sub wanting its list are made on their lines, then it fails on the line
// of the symbol after its name (a blank line passed over)
TEST(AssignedCallsBeforeAListWanted, FailsAfterTheCalls)
{
    runRows({
        {"x = g(2) +\r\ng(1)\r\n- p\r\nx",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 8 9 9"},
        {"x = 1 +\r\ng(1)\r\n- p\r\nx",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"c = g(1) +\r\np\r\nc",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "22行目 : p：関数呼び出しに'('がありません",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(m) &\r\nm & p\r\nx",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "22行目 : p：関数呼び出しに'('がありません",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = LEN(1) +\r\nLEN(2)\r\n- p\r\nx",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20"},
        {"x = g(1)\r\n- p\r\n\r\nx",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(g(1)) +\r\np\r\nx",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "22行目 : p：関数呼び出しに'('がありません",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 8 9 9"},
        {"x = g(1) +\r\nt()\r\n- p\r\nx",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 15 15 21"},
    });
}

// what fails before the Sub is read fails first, on its own line: a division or a name found
// nowhere among the arguments, a name found nowhere after the calls, a name read by a list
// below a built-in; called with its list the Sub runs
TEST(AssignedCallsBeforeAListWanted, WhatFailsFirst)
{
    runRows({
        {"x = g(1 / 0) +\r\np\r\nx",
         "", "20行目 : ゼロ除算エラー", "", "20行目 : ゼロ除算エラー",
         "", "20行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20"},
        {"x = g(nope) +\r\np\r\nx",
         "", "20行目 : エラー：nope は未定義です", "", "20行目 : エラー：nope は未定義です",
         "", "20行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20"},
        {"x = g(1) +\r\nnope - p\r\nx",
         "", "21行目 : エラー：nope は未定義です", "", "21行目 : エラー：nope は未定義です",
         "", "21行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(1) +\r\np(1)\r\nx",
         "", "13行目 : ゼロ除算エラー", "", "13行目 : ゼロ除算エラー",
         "", "13行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 12 12"},
        {"x = g(1) &\r\nzz & p\r\nx",
         "", "21行目 : エラー：zz は未定義です", "", "21行目 : エラー：zz は未定義です",
         "", "21行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = SELF\r\n(x) & g(1) &\r\np\r\nx",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 8 9 9"},
    });
}

// in a Sub, in a loop, in a branch not taken, in a Sub never called
TEST(AssignedCallsBeforeAListWanted, InBlocksAndSubs)
{
    runRows({
        {"sub f(n As Variant)\r\nx = g(n) +\r\nn - p\r\nreturn x\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25 21 8"},
        {"sub f(n As Variant)\r\nn = w(n, 1) &\r\np\r\nreturn n\r\nend sub\r\nf(1)",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25 21 18 18"},
        {"for i = 1 to 2\r\nx = g(i) +\r\np\r\nnext\r\nx",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 8 9 9"},
        {"if m = 0 then\r\nx = g(1) +\r\np\r\nelse\r\nx = 2\r\nend\r\nx & c",
         "20|string", "", "20|string", "",
         "20|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 24 26"},
        {"sub f(n As Variant)\r\nx = g(n) +\r\np\r\nreturn x\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25"},
    });
}

} // namespace
