// Values over line ends whose calls before a Sub wanting its list named bare hold divisions,
// mod or names found nowhere in their lists, each list on one line: the calls before it are made
// in turn, a division failing on its call's line (the symbol after its divisor read there), a
// name found nowhere too; else the value fails for want of the Sub's list after its name. Global
// Subs naming themselves (in their headers, recursing, assigning their own names) or calling one
// another among the calls. h adds 10 to c, g counts its calls in c; a local Sub in f sees
// neither c. Values, errors and their lines, every step limit, local and global Subs, two runs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kSubs = "c = 0\r\nm = 1\r\nz = 0\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                          "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                          "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\n"
                          "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n";
// r recurses, a assigns to its own name (which fails), q calls g and w
const std::string kNaming = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                            "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                            "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\n"
                            "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n"
                            "sub r(k As Variant)\r\nif k > 3 then return k\r\nreturn r(k + 1)\r\nend sub\r\n"
                            "sub a(k As Variant)\r\na = 9\r\nreturn k\r\nend sub\r\n"
                            "sub q(k As Variant)\r\nreturn g(k) & w(k, k)\r\nend sub\r\n";

using Row = SweptRow; // its body after the Subs

void runRows(const std::vector<Row>& rows, const std::string& subs = kSubs)
{
    runSweptRows(subs, rows);
}

// a division by zero in a list, nested or not, under a sign, by a call's value or by mod, fails
// on the list's line once the calls before it are made, never reaching the Sub or the name
// found nowhere after it
TEST(DivisionsInCallListsBeforeAListWanted, FailOnTheirCallsLine)
{
    runRows({
        {"x = g(g(1) \\ 0) +\r\np\r\nx",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10"},
        {"x = g(1 / 0) +\r\np\r\nx",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18"},
        {"x = w(g(1), g(2) / 0) &\r\np\r\nx",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10 9 10 10"},
        {"x = g(1 / g(0)) +\r\np\r\nx",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10"},
        {"x = g(g(1) mod z) +\r\np\r\nx",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10"},
        {"return g(-g(1) / 0) +\r\np",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 18 9 10 10"},
        {"g(g(1) / z) &\r\n\r\np",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10"},
        {"x = g(g(1) / 0) +\r\nnope - p\r\nx",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10"},
    });
}

// divisions that do not fail are computed with their call's arguments: the value then fails at
// the Sub wanting its list (a blank line passed over), or at a name found nowhere before it;
// one failing later in a list fails there, the name after it never read
TEST(DivisionsInCallListsBeforeAListWanted, ComputedWithTheArguments)
{
    runRows({
        {"x = g(g(1) / 2) +\r\np\r\nx",
         "", "20行目 : p：関数呼び出しに'('がありません", "", "20行目 : p：関数呼び出しに'('がありません",
         "", "20行目 : p：関数呼び出しに'('がありません", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10 9 10 10"},
        {"x = w(g(4) \\ 3, g(2) mod 4) &\r\n\r\np\r\nx",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "21行目 : p：関数呼び出しに'('がありません",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10 9 10 10 16 16"},
        {"return g(m / 2) +\r\nm & p",
         "", "19行目 : p：関数呼び出しに'('がありません", "", "19行目 : p：関数呼び出しに'('がありません",
         "", "19行目 : p：関数呼び出しに'('がありません", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 18 9 10 10"},
        {"x = g(g(1) / 2) +\r\nnope - p\r\nx",
         "", "19行目 : エラー：nope は未定義です", "", "19行目 : エラー：nope は未定義です",
         "", "19行目 : エラー：nope は未定義です", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10 9 10 10"},
        {"x = w(g(1), 1 / 0) &\r\nnope\r\nx",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10"},
    });
}

// a name found nowhere in a list fails on the list's line after the calls before it, unless a
// division before it fails first
TEST(DivisionsInCallListsBeforeAListWanted, NamesFoundNowhereInTheLists)
{
    runRows({
        {"x = g(g(1) + nope) +\r\np\r\nx",
         "", "18行目 : エラー：nope は未定義です", "", "18行目 : エラー：nope は未定義です",
         "", "18行目 : エラー：nope は未定義です", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10"},
        {"x = w(g(1), nope / 0) &\r\np\r\nx",
         "", "18行目 : エラー：nope は未定義です", "", "18行目 : エラー：nope は未定義です",
         "", "18行目 : エラー：nope は未定義です", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 9 10 10"},
        {"x = g(1 / 0 + nope) +\r\np\r\nx",
         "", "18行目 : ゼロ除算エラー", "", "18行目 : ゼロ除算エラー",
         "", "18行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18"},
        {"return g(m + nope) +\r\np",
         "", "18行目 : エラー：nope は未定義です", "", "18行目 : エラー：nope は未定義です",
         "", "18行目 : エラー：nope は未定義です", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 18"},
    });
}

// in a Sub (where g's c is found nowhere), in a loop failing on its second pass, in a branch
// not taken, in a Sub never called
TEST(DivisionsInCallListsBeforeAListWanted, InBlocksAndSubs)
{
    runRows({
        {"sub f(n As Variant)\r\nx = g(g(n) / 0) +\r\np\r\nreturn x\r\nend sub\r\nf(1)",
         "", "9行目 : エラー：c は未定義です", "", "9行目 : エラー：c は未定義です",
         "", "19行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 23 19 9"},
        {"sub f(n As Variant)\r\nreturn w(n / 2, n) &\r\np\r\nend sub\r\nf(1)",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "21行目 : p：関数呼び出しに'('がありません",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 22 19 19 16 16"},
        {"for i = 1 to 2\r\nx = g(g(i) \\ (i - 1)) +\r\np\r\nnext\r\nx",
         "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー",
         "", "19行目 : ゼロ除算エラー", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 18 18 19 9 10 10"},
        {"if m = 0 then\r\nx = g(g(1) / 0) +\r\np\r\nelse\r\nx = 2\r\nend\r\nx & c",
         "20|string", "", "20|string", "",
         "20|string", "", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 19 22 24"},
        {"sub f(n As Variant)\r\nx = g(g(n) / 0) +\r\np\r\nreturn x\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "4行目 : Sub：h は定義済です ",
         "2 3 4 8 12 15 18 23"},
    });
}

// global Subs whose texts name themselves (their headers, a recursion) or call one another:
// made in turn as the reader makes them; a's assignment to its own name fails inside it
TEST(SubsNamingThemselvesBeforeAListWanted, CalledInTurn)
{
    runRows({
        {"x = w(g(m), g(2)) &\r\n\r\np\r\nx",
         "", "31行目 : p：関数呼び出しに'('がありません", "", "31行目 : p：関数呼び出しに'('がありません",
         "", "31行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 21 25 28 8 9 9 8 9 9 15 15"},
        {"x = g(p(1)) +\r\np\r\nx",
         "", "13行目 : ゼロ除算エラー", "", "13行目 : ゼロ除算エラー",
         "", "13行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 21 25 28 12 12"},
        {"return r(r(1)) +\r\np",
         "", "19行目 : エラー：r は未定義です", "", "19行目 : エラー：r は未定義です",
         "", "29行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 21 25 28 28 18 18 18 19 19 18 18 18 19 19"},
        {"x = w(a(1), a(2)) &\r\np\r\nx",
         "", "22行目 : a：関数呼び出しに'('がありません", "", "22行目 : a：関数呼び出しに'('がありません",
         "", "22行目 : a：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 21 25 28 22"},
        {"x = q(q(1)) &\r\np\r\nx",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "30行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 21 25 28 26 26 8"},
        {"x = g(g(1)) +\r\nnope - p\r\nx",
         "", "29行目 : エラー：nope は未定義です", "", "29行目 : エラー：nope は未定義です",
         "", "29行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 21 25 28 8 9 9 8 9 9"},
        {"x = g(1) +\r\nnope - a(1) - p\r\nx",
         "", "29行目 : エラー：nope は未定義です", "", "29行目 : エラー：nope は未定義です",
         "", "29行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 21 25 28 8 9 9"},
        {"x = w(g(1), q(2)) &\r\np\r\nx",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "30行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 21 25 28 8 9 9 26 26 8"},
    }, kNaming);
}

} // namespace
