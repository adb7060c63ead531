// Values over line ends with calls among them reading a name found nowhere before a Sub or a
// built-in wanting its list named bare: the calls before it are made on their lines, then the
// name fails on its own, the Sub after it never reached. h adds 10 to c, g counts its calls in
// c; a local Sub in f sees neither c. Values, errors and their lines, every step limit, local
// and global Subs, two runs.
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

// the calls on the lines before it are made, Subs called bare among them; the name fails on its
// line, whatever the Sub after it is and however it is named
TEST(NowhereAfterCallsBeforeAListWanted, FailsAfterTheCalls)
{
    runRows({
        {"x = g(1) +\r\nnope - p\r\nx",
         "", "21行目 : エラー：nope は未定義です", "", "21行目 : エラー：nope は未定義です",
         "", "21行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(1) &\r\nzz &\r\np\r\nx",
         "", "21行目 : エラー：zz は未定義です", "", "21行目 : エラー：zz は未定義です",
         "", "21行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(m) * 2 &\r\nm & zz & LEN\r\nx",
         "", "21行目 : エラー：zz は未定義です", "", "21行目 : エラー：zz は未定義です",
         "", "21行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = h & g(1) &\r\nzz & p\r\nx",
         "", "21行目 : エラー：zz は未定義です", "", "21行目 : エラー：zz は未定義です",
         "", "21行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 4 5 5 8 9 9"},
        {"x = w(m,\r\n2) &\r\nzz & p\r\nx",
         "", "22行目 : エラー：zz は未定義です", "", "22行目 : エラー：zz は未定義です",
         "", "22行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 18 18"},
        {"return g(1) &\r\nzz & p",
         "", "21行目 : エラー：zz は未定義です", "", "21行目 : エラー：zz は未定義です",
         "", "21行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9"},
    });
}

// the Sub before the name fails first; "and" and a division after the name leave it failing
TEST(NowhereAfterCallsBeforeAListWanted, WhatFailsFirst)
{
    runRows({
        {"x = g(1) &\r\np & zz\r\nx",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "21行目 : p：関数呼び出しに'('がありません",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(1) and\r\nzz & p\r\nx",
         "", "21行目 : エラー：zz は未定義です", "", "21行目 : エラー：zz は未定義です",
         "", "21行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(1) &\r\nzz / 0 & p\r\nx",
         "", "21行目 : エラー：zz は未定義です", "", "21行目 : エラー：zz は未定義です",
         "", "21行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
    });
}

// in a Sub, in a loop, in a branch not taken, in a Sub never called
TEST(NowhereAfterCallsBeforeAListWanted, InBlocksAndSubs)
{
    runRows({
        {"sub f(n As Variant)\r\nn = g(n) &\r\nzz & p\r\nreturn n\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "22行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25 21 8"},
        {"for i = 1 to 2\r\nx = g(i) &\r\nzz & p\r\nnext\r\nx",
         "", "22行目 : エラー：zz は未定義です", "", "22行目 : エラー：zz は未定義です",
         "", "22行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 8 9 9"},
        {"if m = 0 then\r\nx = g(1) &\r\nzz & p\r\nelse\r\nx = 2\r\nend\r\nx & c",
         "20|string", "", "20|string", "",
         "20|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 24 26"},
        {"sub f(n As Variant)\r\nx = g(n) &\r\nzz & p\r\nreturn x\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25"},
    });
}

// a global Sub called before it declares the name: read on, the Sub after it fails for want of
// its list on the line of the symbol after its name; a local one declares it for itself alone
TEST(NowhereAfterCallsBeforeAListWanted, DeclaredByAGlobalSub)
{
    const char* const s = "c = 0\r\nsub d(k As Variant)\r\nzz = k\r\nreturn k\r\nend sub\r\n"
                          "sub p(a As Variant)\r\nreturn a\r\nend sub\r\nx = d(1) &\r\nzz & p\r\nx";
    runTwoRunCases({
        {false, 64, 100000, s, "", "10行目 : エラー：zz は未定義です", "", "10行目 : エラー：zz は未定義です"},
        {true, 64, 100000, s, "", "11行目 : p：関数呼び出しに'('がありません", "", "2行目 : Sub：d は定義済です "},
    });
}

} // namespace
