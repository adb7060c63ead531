// Assignments, returns and values standing as statements over line ends, whose calls before a
// Sub or built-in wanting its list named bare hold calls among their arguments, or are followed
// by a name found nowhere: the calls are made on their lines, innermost first, then the value
// fails at the symbol after the bare name, or at the name found nowhere, on that one's line.
// h adds 10 to c, g counts its calls in c, xn gives nope a value, declaring it for its caller
// with global Subs alone; a local Sub in f sees neither c. Values, errors and their lines, every
// step limit, local and global Subs, two runs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kSubs = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                          "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                          "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\nsub t()\r\nreturn 4\r\nend sub\r\n"
                          "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n";
const std::string kDeclaring = "sub xn(k As Variant)\r\nnope = 7\r\nreturn k\r\nend sub\r\n";

using Row = SweptRow; // its body after the Subs

void runRows(const std::vector<Row>& rows, const std::string& subs = kSubs)
{
    runSweptRows(subs, rows);
}

// a call among another's arguments is made before it, on the same line; the Sub wanting its
// list then fails on the line of the symbol after its name (a blank line passed over). With
// global Subs a Sub naming one of the value's names or calls leaves the value to be read as it
// stands (the same results)
TEST(NestedCallsBeforeAListWanted, FailsAfterTheCalls)
{
    runRows({
        {"x = g(g(1)) +\r\np\r\nx",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "22行目 : p：関数呼び出しに'('がありません",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 8 9 9"},
        {"x = w(g(1), 2) &\r\np\r\nx",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "22行目 : p：関数呼び出しに'('がありません",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 18 18"},
        {"x = w(g(m), g(2)) &\r\n\r\np\r\nx",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 8 9 9 18 18"},
        {"x = LEN(g(1)) +\r\nLEN\r\nx",
         "", "22行目 : LEN：関数呼び出しに'('がありません", "", "22行目 : LEN：関数呼び出しに'('がありません",
         "", "22行目 : LEN：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(-g(1)) +\r\np\r\nx",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "22行目 : p：関数呼び出しに'('がありません",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 8 9 9"},
        {"x = g((g(1) & g(2))) +\r\np\r\nx",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "22行目 : p：関数呼び出しに'('がありません",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 8 9 9 8 9 9"},
        {"return g(g(g(1))) +\r\np",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "21行目 : p：関数呼び出しに'('がありません",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 8 9 9 8 9 9 8 9 9"},
        {"g(w(m, 1)) &\r\nm & p",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "21行目 : p：関数呼び出しに'('がありません",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 18 18 8 9 9"},
        {"x = w(1, g(c)) &\r\nc & p\r\nx",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "22行目 : p：関数呼び出しに'('がありません",
         "", "22行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9 18 18"},
    });
}

// what fails inside the calls fails first, on its own line: a division in a Sub called as an
// argument or in the argument itself, a name found nowhere there; a Sub taking none or a list
// after the inner call leave the outer call's ")" wanted, and a list going on over the line end
// is read to its end, one argument too many, before the call is made
TEST(NestedCallsBeforeAListWanted, WhatFailsFirst)
{
    runRows({
        {"x = g(p(1)) +\r\np\r\nx",
         "", "13行目 : ゼロ除算エラー", "", "13行目 : ゼロ除算エラー",
         "", "13行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 12 12"},
        {"x = g(g(1) \\ 0) +\r\np\r\nx",
         "", "20行目 : ゼロ除算エラー", "", "20行目 : ゼロ除算エラー",
         "", "20行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(g(nope)) +\r\np\r\nx",
         "", "20行目 : エラー：nope は未定義です", "", "20行目 : エラー：nope は未定義です",
         "", "20行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20"},
        {"x = g(t()) +\r\np\r\nx",
         "", "20行目 : g：関数呼び出しに')'がありません", "", "20行目 : g：関数呼び出しに')'がありません",
         "", "20行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 15 15"},
        {"x = g(g(1)(2)) +\r\np\r\nx",
         "", "20行目 : g：関数呼び出しに')'がありません", "", "20行目 : g：関数呼び出しに')'がありません",
         "", "20行目 : g：関数呼び出しに')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
        {"x = g(g(m),\r\n1) + p\r\nx",
         "", "21行目 : 引数の数が間違っています g(k As Variant)", "", "21行目 : 引数の数が間違っています g(k As Variant)",
         "", "21行目 : 引数の数が間違っています g(k As Variant)", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 8 9 9"},
    });
}

// in a Sub (where g's c is found nowhere), in a loop, in a branch not taken, in a Sub never called
TEST(NestedCallsBeforeAListWanted, InBlocksAndSubs)
{
    runRows({
        {"sub f(n As Variant)\r\nx = g(g(n)) +\r\nn - p\r\nreturn x\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25 21 8"},
        {"sub f(n As Variant)\r\nreturn w(g(n), n) &\r\np\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 21 21 8"},
        {"for i = 1 to 2\r\nx = g(g(i)) +\r\np\r\nnext\r\nx",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 8 9 9 8 9 9"},
        {"if m = 0 then\r\nx = g(g(1)) +\r\np\r\nelse\r\nx = 2\r\nend\r\nx & c",
         "20|string", "", "20|string", "",
         "20|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 24 26"},
        {"sub f(n As Variant)\r\nx = g(g(n)) +\r\np\r\nreturn x\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25"},
    });
}

// a call depth of one leaves no room for any call: the first made fails on its line
TEST(NestedCallsBeforeAListWanted, AtTheCallDepthLimit)
{
    const char* const deep = "20行目 : エラー：呼び出しの入れ子が深すぎます";
    for (const char* body : {"x = g(g(1)) +\r\np\r\nx", "x = w(g(1), 2) &\r\np\r\nx", "x = g(1) +\r\nnope - p\r\nx"}) {
        const std::string s = kSubs + body;
        SCOPED_TRACE(s);
        runTwoRunCases({
            {false, 1, 100000, s.c_str(), "", deep, "", deep},
            {true, 1, 100000, s.c_str(), "", deep, "", "3行目 : Sub：h は定義済です "},
        });
    }
}

// a name found nowhere after the calls: it fails on its own line once they are made, what
// stands after it never read (a division, a Sub declaring it), a list below it read first. xn
// declares it as it runs with global Subs: called among the arguments before it, the reader
// reads on with it to the Sub wanting its list
TEST(NestedCallsBeforeAListWanted, ANameFoundNowhereAfterThem)
{
    runRows({
        {"x = g(g(1)) +\r\n\r\nnope - p\r\nx",
         "", "26行目 : エラー：nope は未定義です", "", "26行目 : エラー：nope は未定義です",
         "", "26行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 8 9 9 8 9 9"},
        {"x = g(1) +\r\nm - NOPE\r\n- p\r\nx",
         "", "25行目 : エラー：NOPE は未定義です", "", "25行目 : エラー：NOPE は未定義です",
         "", "25行目 : エラー：NOPE は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 8 9 9"},
        {"x = g(1) +\r\nnope\r\n(1) - p\r\nx",
         "", "25行目 : エラー：nope は未定義です", "", "25行目 : エラー：nope は未定義です",
         "", "25行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 8 9 9"},
        {"x = g(1) +\r\nnope / 0 - p\r\nx",
         "", "25行目 : エラー：nope は未定義です", "", "25行目 : エラー：nope は未定義です",
         "", "25行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 8 9 9"},
        {"x = g(xn(1)) +\r\nnope - p\r\nx",
         "", "25行目 : エラー：nope は未定義です", "", "25行目 : エラー：nope は未定義です",
         "", "26行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 21 22 22 8 9 9"},
        {"x = g(1) +\r\nnope - xn(1) - p\r\nx",
         "", "25行目 : エラー：nope は未定義です", "", "25行目 : エラー：nope は未定義です",
         "", "25行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 8 9 9"},
    }, kSubs + kDeclaring);
}

} // namespace
