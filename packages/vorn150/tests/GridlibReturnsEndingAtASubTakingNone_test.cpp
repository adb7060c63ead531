// Returns whose value goes on over line ends and ends at a Sub taking none followed by its lists
// on its last line ("()", or one left open there): the reader makes each call on its own line,
// calls that Sub by its name and ends the value at its "(", which whatever reads on after the
// return (a Sub's body, a loop, a block) reads skipping as a statement of its own. h adds 10 to c, g counts its calls in c, q returns the
// sheet, z returns 0; a local Sub sees no c. Values, errors and their lines, every step limit,
// local and global Subs, two runs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kSubs = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                          "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                          "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\nsub t()\r\nreturn 4\r\nend sub\r\n"
                          "sub q()\r\nreturn SELF\r\nend sub\r\nsub z()\r\nreturn 0\r\nend sub\r\n";

using Row = SweptRow; // its body after kSubs

void runRows(const std::vector<Row>& rows)
{
    runSweptRows(kSubs, rows);
}

// led by a call, a literal or a Sub named bare, the Sub taking none anywhere down the value's
// right-hand side, a blank line passed over, a sheet returned by it
TEST(ReturnsEndingAtASubTakingNone, ValueOverLines)
{
    runRows({
        {"return g(1) &\r\nc & t()",
         "514|string", "", "514|string", "",
         "514|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 15 15"},
        {"return 1 &\r\nc & t()",
         "104|string", "", "104|string", "",
         "104|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 15 15"},
        {"return h & g(c) &\r\nt()",
         "h504|string", "", "h504|string", "",
         "h504|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 4 5 5 8 9 9 15 15"},
        {"x = 1\r\nreturn g(m) +\r\ng(2) * t()\r\nx = 2",
         "45|double", "", "45|double", "",
         "45|double", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 24 8 9 9 8 9 9 15 15"},
        {"return g(1)\r\n& -t()",
         "5-4|string", "", "5-4|string", "",
         "5-4|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 15 15"},
        {"return g(1) &\r\n\r\nc & t()",
         "514|string", "", "514|string", "",
         "514|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 15 15"},
        {"return g(1) &\r\nc & q()",
         "51|string", "", "51|string", "",
         "51|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 18 18"},
    });
}

// the "()" left after the value is read on by the Sub's body, a loop's or a block's, skipping
TEST(ReturnsEndingAtASubTakingNone, TheListReadAfter)
{
    runRows({
        {"sub f(n As Variant)\r\nc = n\r\nreturn g(n) &\r\nc & t()\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "524|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 25 25 8"},
        {"for i = 1 to 2\r\nreturn g(i) &\r\nc & t()\r\nnext\r\nc",
         "", "26行目 : ')'がありません", "", "26行目 : ')'がありません",
         "", "26行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 24 8 9 9 15 15 25"},
        {"if 1 then\r\nreturn g(1) &\r\nt()\r\nend\r\nc",
         "", "26行目 : ')'がありません", "", "26行目 : ')'がありません",
         "", "26行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 24 8 9 9 15 15 25"},
    });
}

// what fails in the value fails on its own line, after the calls before it: a division, a name
// found nowhere, and a name that is no Sub taking none (one wanting its list, a variable, none)
TEST(ReturnsEndingAtASubTakingNone, WhatFails)
{
    runRows({
        {"return g(1) &\r\nc / z() & t()",
         "", "24行目 : ゼロ除算エラー", "", "24行目 : ゼロ除算エラー",
         "", "24行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 21 21"},
        {"return g(1) &\r\nnope & t()",
         "", "24行目 : エラー：nope は未定義です", "", "24行目 : エラー：nope は未定義です",
         "", "24行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9"},
        {"return g(1) &\r\nc & p()",
         "", "13行目 : ゼロ除算エラー", "", "13行目 : ゼロ除算エラー",
         "", "13行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 12 12"},
        {"return g(1) &\r\nc & m()",
         "", "24行目 : 配列ではありません", "", "24行目 : 配列ではありません",
         "", "24行目 : 配列ではありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9"},
        {"return g(1) &\r\nc & zz()",
         "", "24行目 : エラー：zz は未定義です", "", "24行目 : エラー：zz は未定義です",
         "", "24行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9"},
    });
}

// the first name found nowhere fails where it is read, on the calls' line or below them, once
// the calls and bare Subs before it have run (a Sub whose header stands below among them); a
// variable last with its list is no array there, read before it as a value (a loop's own)
TEST(ReturnsEndingAtASubTakingNone, FailingAtAName)
{
    runRows({
        {"return g(1) & nope &\r\nc & t()",
         "", "23行目 : エラー：nope は未定義です", "", "23行目 : エラー：nope は未定義です",
         "", "23行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9"},
        {"return h &\r\ng(2) + nope * t()",
         "", "24行目 : エラー：nope は未定義です", "", "24行目 : エラー：nope は未定義です",
         "", "24行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 4 5 5 8 9 9"},
        {"return m &\r\nm()",
         "", "24行目 : 配列ではありません", "", "24行目 : 配列ではありません",
         "", "24行目 : 配列ではありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) &\r\nc & i()\r\nnext\r\nc",
         "", "25行目 : 配列ではありません", "", "25行目 : 配列ではありません",
         "", "25行目 : 配列ではありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 24 24 8 9 9"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n\r\nreturn g(i) &\r\nnope & t()\r\nend\r\nnext\r\nc",
         "", "27行目 : エラー：nope は未定義です", "", "27行目 : エラー：nope は未定義です",
         "", "27行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 26 26 29 24 26 26 8 9 9"},
        {"return g(1) &\r\nlater & t()\r\nsub later()\r\nreturn 1\r\nend sub",
         "", "24行目 : エラー：later は未定義です", "", "24行目 : エラー：later は未定義です",
         "", "24行目 : エラー：later は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9"},
    });
}

// the list left after the Sub's name, a group going on over line ends: read skipping once the
// return has run in a loop, and in a block never run, its names never called; on a pass whose
// if is false, or after a value that is a statement of its own, it runs, a variable alone in it
// leaving its entry (the script's value, of its type)
TEST(ReturnsEndingAtASubTakingNone, GroupLeftOverLines)
{
    runRows({
        {"i = 2.5\r\ng(1) &\r\nt(\r\ni)",
         "2.5|double", "", "2.5|double", "",
         "2.5|double", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 8 9 9 15 15 25"},
        {"s = 'ab'\r\ng(1) &\r\nt(\r\n((s)))",
         "ab|string", "", "ab|string", "",
         "ab|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 8 9 9 15 15 25"},
        {"sub f(i As Variant)\r\ng(1) &\r\nt(\r\ni and\r\nm)\r\nreturn i\r\nend sub\r\nf(6)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "6|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 30 24 8"},
        {"for i = 1 to 2\r\nreturn g(i) & t(\r\nh)\r\nnext\r\nc",
         "54|string", "", "54|string", "",
         "54|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 24 8 9 9 15 15 24"},
        {"if 0 then\r\n(\r\ng(1) & h)\r\nend\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 27"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then return g(i) & t(\r\n(1 +\r\n2))\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(2) & c",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "1042|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 31 24 24 24 25 25 25 8"},
    });
}

// read skipped (a block not run, a pass that skips it, a Sub never called) the return is only
// passed over
TEST(ReturnsEndingAtASubTakingNone, ReadSkipped)
{
    runRows({
        {"if 0 then\r\nreturn g(1) &\r\nc & t()\r\nend\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 24 27"},
        {"sub f(n As Variant)\r\nif n then\r\nreturn g(n) &\r\nc & t()\r\nend\r\nreturn 'e'\r\nend sub\r\nf(0) & f(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "27行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 30 24 25 25 28 28 24 25 25 8"},
        {"sub f(n As Variant)\r\nreturn g(n) &\r\nt()\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 27"},
    });
}

// a call whose arguments cross a line end runs on its ")"'s line, a division among them failing
// there; one taking none is called by its name, the value ending at its "(" at once
TEST(ReturnsEndingAtASubTakingNone, ArgumentsOverLines)
{
    runRows({
        {"sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nreturn w(g(1),\r\n2) & t()",
         "524|string", "", "524|string", "",
         "524|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 26 26 8 9 9 24 24 15 15"},
        {"sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nreturn 1 &\r\nw(g(1),\r\ng(2)) & t()",
         "15104|string", "", "15104|string", "",
         "15104|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 26 26 8 9 9 8 9 9 24 24 15 15"},
        {"sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nreturn w(1 / z(),\r\n2) & t()",
         "", "26行目 : ゼロ除算エラー", "", "26行目 : ゼロ除算エラー",
         "", "26行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 26 26 21 21"},
        {"return t(g(1),\r\n2) & t()",
         "4|integer", "", "4|integer", "",
         "4|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 15 15"},
    });
}

// the Sub's list left open at its line's end: the value ends at its "(" all the same, whatever
// the list holds (a name found nowhere, a line led by an operator after it); a sheet returned
// has its class member read the list
TEST(ReturnsEndingAtASubTakingNone, ListLeftOpen)
{
    runRows({
        {"sub f(n As Variant)\r\nc = n\r\nreturn 1 + t(\r\n- -n)\r\nend sub\r\nf(1)",
         "5|double", "", "5|double", "",
         "5|double", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 25 25 15 15"},
        {"return g(1) + t(\r\n2)",
         "9|double", "", "9|double", "",
         "9|double", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 15 15"},
        {"return g(1) & t(\r\nnope)",
         "54|string", "", "54|string", "",
         "54|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 15 15"},
        {"return g(1) & q(\r\n1)",
         "5|string", "", "5|string", "",
         "5|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 18 18"},
        {"return g(1) + t(\r\n2)\r\n* 3",
         "9|double", "", "9|double", "",
         "9|double", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 8 9 9 15 15"},
        {"for i = 1 to 2\r\nreturn g(i) & t(\r\n1)\r\nnext\r\nc",
         "54|string", "", "54|string", "",
         "54|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 24 8 9 9 15 15 24"},
    });
}

// the same values read as statements of their own, the lists after them read as the next
TEST(ReturnsEndingAtASubTakingNone, ValuesAsStatements)
{
    runRows({
        {"g(1) &\r\nc & t()\r\nc",
         "", "25行目 : ')'がありません", "", "25行目 : ')'がありません",
         "", "25行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 8 9 9 15 15 24"},
        {"x = 1\r\n1 + t(\r\n2)\r\nx",
         "1|integer", "", "1|integer", "",
         "1|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 15 15 24 26"},
        {"sub f(n As Variant)\r\ng(n) &\r\nt()\r\nreturn n\r\nend sub\r\nf(1) & c",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "26行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 8"},
        {"for i = 1 to 2\r\ng(i) &\r\nt(\r\ni)\r\nnext\r\nc",
         "2|integer", "", "2|integer", "",
         "2|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 8 9 9 15 15 25 27 24 8 9 9 15 15 25 27 24 28"},
        {"if 0 then\r\ng(1) &\r\nc & t()\r\nend\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 27"},
    });
}

// global Subs, f calling itself in the value before the line end, at and past the call depth
TEST(ReturnsEndingAtASubTakingNone, NearTheCallDepthLimit)
{
    const std::string s =
        kSubs + "sub f(n As Variant)\r\nif n < 1 then return 0\r\nreturn f(n - 1) &\r\nc & t()\r\nend sub\r\nf(3)";
    const char* const deep = "25行目 : エラー：呼び出しの入れ子が深すぎます";
    const char* const defined = "3行目 : Sub：h は定義済です ";
    runTwoRunCases({
        {true, 3, 100000, s.c_str(), "", deep, "", defined},
        {true, 4, 100000, s.c_str(), "", deep, "", defined},
        {true, 5, 100000, s.c_str(), "0040404|string", "", "", defined},
        {false, 5, 100000, s.c_str(), "", "25行目 : エラー：f は未定義です", "", "25行目 : エラー：f は未定義です"},
    });
}

} // namespace
