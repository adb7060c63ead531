// Values over line ends before a Sub or built-in wanting its list named bare, where a Sub
// taking none is called with "()" as an argument of a call before it, or as the last operand
// of one: the reader calls it by its name and meets the "(" where that call's "," or ")" should
// stand, so the value fails there, on that call's line, after the calls before it are made, the
// bare name never reached. h adds 10 to c, g counts its calls in c, q returns the sheet; a local
// Sub in f sees neither c. Values, errors and their lines, every step limit, local and global
// Subs, two runs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kSubs = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                          "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                          "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\nsub t()\r\nreturn 4\r\nend sub\r\n"
                          "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n"
                          "sub q()\r\nreturn SELF\r\nend sub\r\n";

using Row = SweptRow; // its body after the Subs

void runRows(const std::vector<Row>& rows)
{
    runSweptRows(kSubs, rows);
}

// assignments, returns and values standing as statements: the Sub taking none as a whole
// argument, first or last, of a call made first or inside another's list, of a built-in, after
// other calls (made on their lines first), with a name found nowhere after it
TEST(SubsTakingNoneInListsBeforeAListWanted, FailsInTheList)
{
    runRows({
        {"x = g(t()) +\r\np\r\nx",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "23行目 : g：関数呼び出しに')'がありません",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 15 15"},
        {"x = w(g(1), t()) &\r\n\r\np\r\nx",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "23行目 : w：関数呼び出しに')'がありません",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 8 9 9 15 15"},
        {"return w(t(), g(1)) &\r\nm & p",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "23行目 : w：関数呼び出しに')'がありません",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 15 15"},
        {"g(w(m, t())) +\r\np\r\nc",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "23行目 : w：関数呼び出しに')'がありません",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 15 15"},
        {"x = LEN(t()) +\r\nLEN\r\nx",
         "", "23行目 : LEN：関数呼び出しに')'がありません", "", "23行目 : LEN：関数呼び出しに')'がありません",
         "", "23行目 : LEN：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 15 15"},
        {"x = g(m) + g(t()) +\r\np\r\nx",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "23行目 : g：関数呼び出しに')'がありません",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 8 9 9 15 15"},
        {"x = h & g(t()) &\r\nm & p\r\nx",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "23行目 : g：関数呼び出しに')'がありません",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 4 5 5 15 15"},
        {"x = g(t()) +\r\nnope - p\r\nx",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "23行目 : g：関数呼び出しに')'がありません",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 15 15"},
    });
}

// the sheet a Sub returns meets the "(" all the same
TEST(SubsTakingNoneInListsBeforeAListWanted, ASheetReturned)
{
    runRows({
        {"x = g(q()) +\r\np\r\nx",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "23行目 : g：関数呼び出しに')'がありません",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 21 21"},
        {"x = w(q(), g(1)) &\r\nc & p\r\nx",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "23行目 : w：関数呼び出しに')'がありません",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 21 21"},
    });
}

// a Sub taking none under an operator in the argument, a blank in its list and a list going on
// over its line end are read as they were
TEST(SubsTakingNoneInListsBeforeAListWanted, OtherListsReadAsBefore)
{
    runRows({
        {"x = g(1 + t()) +\r\np\r\nx",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "23行目 : g：関数呼び出しに')'がありません",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 15 15"},
        {"x = g(t( )) +\r\np\r\nx",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "23行目 : g：関数呼び出しに')'がありません",
         "", "23行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 15 15"},
        {"x = w(t(),\r\n2) & p\r\nx",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "23行目 : w：関数呼び出しに')'がありません",
         "", "23行目 : w：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 15 15"},
    });
}

// in a Sub (where g's c is found nowhere, never reached), in a loop, in a branch not taken, in a
// Sub never called
TEST(SubsTakingNoneInListsBeforeAListWanted, InBlocksAndSubs)
{
    runRows({
        {"sub f(n As Variant)\r\nx = g(t()) +\r\nn - p\r\nreturn x\r\nend sub\r\nf(1)",
         "", "24行目 : g：関数呼び出しに')'がありません", "", "24行目 : g：関数呼び出しに')'がありません",
         "", "24行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 15 15"},
        {"sub f(n As Variant)\r\nreturn w(n, t()) &\r\np\r\nend sub\r\nf(1) & c",
         "", "24行目 : w：関数呼び出しに')'がありません", "", "24行目 : w：関数呼び出しに')'がありません",
         "", "24行目 : w：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 27 24 24 15 15"},
        {"for i = 1 to 2\r\nx = w(g(i), t()) +\r\np\r\nnext\r\nx",
         "", "24行目 : w：関数呼び出しに')'がありません", "", "24行目 : w：関数呼び出しに')'がありません",
         "", "24行目 : w：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 8 9 9 15 15"},
        {"if m = 0 then\r\nx = g(t()) +\r\np\r\nelse\r\nx = 2\r\nend\r\nx & c",
         "20|string", "", "20|string", "",
         "20|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 27 29"},
        {"sub f(n As Variant)\r\nx = g(t()) +\r\np\r\nreturn x\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28"},
    });
}

// with global Subs a call's Sub naming another call's Sub only inside longer words ("t" in
// "return", "tw" in a text) names nothing the value reads; gd assigns w, a Sub, and fails there
TEST(SubsTakingNoneInListsBeforeAListWanted, GlobalSubsNamingNoCall)
{
    const std::string subs = kSubs + "sub gr(k As Variant)\r\nreturn k & 'tw' & 'wt'\r\nend sub\r\n"
                                     "sub gd(k As Variant)\r\nw = 3\r\nreturn k\r\nend sub\r\n";
    runSweptRows(subs, {
        {"x = gr(t()) +\r\np\r\nx",
         "", "30行目 : gr：関数呼び出しに')'がありません", "", "30行目 : gr：関数呼び出しに')'がありません",
         "", "30行目 : gr：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 26 30 15 15"},
        {"x = gr(1) + w(1, 2) &\r\np\r\nx",
         "", "32行目 : p：関数呼び出しに'('がありません", "", "32行目 : p：関数呼び出しに'('がありません",
         "", "32行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 26 30 24 24 18 18"},
        {"x = gd(t()) +\r\np\r\nx",
         "", "30行目 : gd：関数呼び出しに')'がありません", "", "30行目 : gd：関数呼び出しに')'がありません",
         "", "30行目 : gd：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 26 30 15 15"},
        {"x = gd(1) + w(1, 2) &\r\np\r\nx",
         "", "27行目 : w：関数呼び出しに'('がありません", "", "27行目 : w：関数呼び出しに'('がありません",
         "", "27行目 : w：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 26 30 27"},
    });
}

// at the call depth limit the Sub taking none fails as it is called; f calling itself in the list
// before it, at and past the limit
TEST(SubsTakingNoneInListsBeforeAListWanted, NearTheCallDepthLimit)
{
    const std::string s = kSubs + "x = g(t()) +\r\np\r\nx";
    const std::string r = kSubs
        + "sub f(n As Variant)\r\nif n < 1 then return 0\r\nreturn w(f(n - 1), t()) &\r\np\r\nend sub\r\nf(2)";
    const char* const defined = "3行目 : Sub：h は定義済です ";
    const char* const wanted = "23行目 : g：関数呼び出しに')'がありません";
    const char* const deep = "23行目 : エラー：呼び出しの入れ子が深すぎます";
    const char* const deeper = "25行目 : エラー：呼び出しの入れ子が深すぎます";
    const char* const nowhere = "25行目 : エラー：w は未定義です";
    const char* const wWanted = "25行目 : w：関数呼び出しに')'がありません";
    runTwoRunCases({
        {false, 1, 100000, s.c_str(), "", deep, "", deep},
        {true, 1, 100000, s.c_str(), "", deep, "", defined},
        {false, 2, 100000, s.c_str(), "", wanted, "", wanted},
        {true, 2, 100000, s.c_str(), "", wanted, "", defined},
        {false, 2, 100000, r.c_str(), "", deeper, "", deeper},
        {true, 2, 100000, r.c_str(), "", deeper, "", defined},
        {false, 3, 100000, r.c_str(), "", nowhere, "", nowhere},
        {true, 3, 100000, r.c_str(), "", deeper, "", defined},
        {true, 4, 100000, r.c_str(), "", wWanted, "", defined},
    });
}

} // namespace
