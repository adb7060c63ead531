// An if returning a value that goes on over line ends with calls in it, as what a for or while
// loop's passes run: the loop's header and passes run compiled and each pass hands the if to the
// reader, which reads the return and its value as it reads them in a loop of its own (a Sub taking
// none ends the value at its name, the rest read skipping up to the loop's close). h adds 10 to c,
// g counts its calls in c; a local Sub in f sees neither c. Values, errors and their lines, every
// step limit, local and global Subs, two runs.
#include "ReturnOverLinesRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace returnrows;

// a one-line if: the pass it returns on and the passes before it, a condition failing or never
// true, an else misplaced after the value, the failures of the value on their own lines
TEST(ReturnsOverLinesInLoopIfs, OneLineIfs)
{
    runRows({
        {"for i = 1 to 2\r\nif i = 2 then return g(i) & t() &\r\np\r\nnext\r\nc",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "23行目 : p：関数呼び出しに'('がありません",
         "", "23行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 8 9 9 15 15 21"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) &\r\nc & t()\r\nnext\r\nc",
         "", "23行目 : ')'がありません", "", "23行目 : ')'がありません",
         "", "23行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 8 9 9 15 15 22"},
        {"for i = 1 to 3 step 2\r\nif i > 1 then return g(i) &\r\nh & g(2)\r\nnext i\r\nc",
         "15h10|string", "", "15h10|string", "",
         "15h10|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 20 21 21 21 8 9 9 4 5 5 8 9 9 23 21 21 21 8 9 9 4 5 5 8 9 9"},
        {"i = 0\r\nwhile i < 2\r\ni = i + 1\r\nif i = 2 then return g(i) &\r\nc & t()\r\nwend\r\nc",
         "", "25行目 : ')'がありません", "", "25行目 : ')'がありません",
         "", "25行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 22 23 23 23 8 9 9 15 15 24"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) / 0 +\r\nh\r\nnext\r\nc",
         "", "21行目 : ゼロ除算エラー", "", "21行目 : ゼロ除算エラー",
         "", "21行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 8 9 9"},
        {"for i = 1 to 2\r\nif i = 2 then return w(nope(m,\r\n1), 2)\r\nnext\r\nc",
         "", "21行目 : エラー：nope は未定義です", "", "21行目 : エラー：nope は未定義です",
         "", "21行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21"},
        {"for i = 1 to 2\r\nif i = 2 then return h & g(c) &\r\n\r\np\r\nnext\r\nc",
         "", "24行目 : p：関数呼び出しに'('がありません", "", "24行目 : p：関数呼び出しに'('がありません",
         "", "24行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 4 5 5 8 9 9"},
        {"for i = 1 to 2\r\nif nope then return g(i) &\r\nc & t()\r\nnext\r\nc",
         "", "21行目 : エラー：nope は未定義です", "", "21行目 : エラー：nope は未定義です",
         "", "21行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) &\r\ni else c = 5\r\nnext\r\nc",
         "", "22行目 : elseの位置が誤っている", "", "22行目 : elseの位置が誤っている",
         "", "22行目 : elseの位置が誤っている", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 8 9 9 22"},
        {"for i = 1 to 2\r\nif 0 then return g(i) &\r\nc & t()\r\nnext\r\nc",
         "", "23行目 : ')'がありません", "", "23行目 : ')'がありません",
         "", "23行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 8 9 9 15 15 22"},
    });
}

// a block if whose first statement is the return, with an else and inside a loop of its own
TEST(ReturnsOverLinesInLoopIfs, BlockIfs)
{
    runRows({
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn g(i) &\r\nc & t()\r\nend\r\nnext\r\nc",
         "", "24行目 : ')'がありません", "", "24行目 : ')'がありません",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 22 22 25 21 22 22 8 9 9 15 15 23"},
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn g(i) & t() &\r\np\r\nend\r\nnext\r\nc",
         "", "24行目 : ')'がありません", "", "24行目 : ')'がありません",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 22 22 25 21 22 22 8 9 9 15 15 22"},
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn g(i) &\r\nc & t()\r\nelse\r\nc = c + 100\r\nend\r\nnext\r\nc",
         "", "24行目 : ')'がありません", "", "24行目 : ')'がありません",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 22 22 25 27 21 22 22 8 9 9 15 15 23"},
        {"for i = 1 to 2\r\nfor j = 1 to 2\r\nif j = 2 then return g(i) &\r\nc & t()\r\nnext\r\nnext\r\nc",
         "", "24行目 : ')'がありません", "", "24行目 : ')'がありません",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 22 22 22 8 9 9 15 15 23"},
    });
}

// in a Sub called, a Sub never called, a block read skipped
TEST(ReturnsOverLinesInLoopIfs, InSubsAndSkipped)
{
    runRows({
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then return g(i) &\r\nn & t()\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(1) & '/' & c",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 27 21 21 21 22 22 22 8"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then return g(i) &\r\nc & t()\r\nnext\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 26"},
        {"if 0 then\r\nfor i = 1 to 2\r\nif i = 2 then return g(i) & t() &\r\np\r\nnext\r\nend\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 21 21 22 22 22 26"},
    });
}

// more after a Sub taking none's list on its line: the "(" ends the value and the rest is read
// skipping; u's value is of a class, whose member reads the list and the value goes on with the
// operator after it (at the name's level: below a comparison the "&" binds first)
TEST(ReturnsOverLinesInLoopIfs, MoreAfterTheList)
{
    runRows({
        {"i = 2\r\nif i = 2 then return g(i) & t() &\r\np\r\nc",
         "104|string", "", "104|string", "",
         "104|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 24 24 8 9 9 15 15"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) & u() &\r\n5\r\nnext\r\nc",
         "1005|string", "", "1005|string", "",
         "1005|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 24 24 8 9 9 21 21 26 24 24 24 8 9 9 21 21"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) & u()(2) &\r\nc\r\nnext\r\nc",
         "100|string", "", "100|string", "",
         "100|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 24 24 8 9 9 21 21 24 26 24 24 24 8 9 9 21 21 24"},
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn g(i) * u()(2) + 1 &\r\n1\r\nend\r\nnext\r\nc",
         "0|double", "", "0|double", "",
         "0|double", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 25 25 25 28 24 25 25 8 9 9 21 21 25"},
        {"for i = 1 to 2\r\nif i = 2 then return 1 < u()(1) & 'x' &\r\n1\r\nnext\r\nc",
         "0|double", "", "0|double", "",
         "0|double", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 24 24 21 21 24 26 24 24 24 21 21 24"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) & u(\r\n) & 5\r\nnext\r\nc",
         "1005|string", "", "1005|string", "",
         "1005|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 24 24 8 9 9 21 21 26 24 24 24 8 9 9 21 21"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) / 0 + t() &\r\np\r\nnext\r\nc",
         "", "24行目 : ゼロ除算エラー", "", "24行目 : ゼロ除算エラー",
         "", "24行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 24 24 8 9 9"},
        // as statements of their own
        {"i = 1\r\ng(i) & t() &\r\n5\r\nc",
         "", "26行目 : ')'がありません", "", "26行目 : ')'がありません",
         "", "26行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 8 9 9 15 15 24"},
        {"i = 1\r\nreturn g(i) &\r\nu() + c\r\nc",
         "501|string", "", "501|string", "",
         "501|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 24 8 9 9 21 21"},
    }, kSubs + "sub u()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n");
}

// the return's value led by a number or a text, read skipping on a pass whose if is false or
// in a block never run: its lists' arguments are read over the line ends and no call is made
// (a list crossing a line end, a list after a list, a value of a class on the pass it runs)
TEST(ReturnsOverLinesInLoopIfs, LiteralLedValuesReadSkipping)
{
    runRows({
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn 1 +\r\ng(2) * t()\r\nc = c + 1000\r\nend\r\nnext\r\nc",
         "", "27行目 : ')'がありません", "", "27行目 : ')'がありません",
         "", "27行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 25 25 27 29 24 25 25 8 9 9 15 15 26"},
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn -1 &\r\nw(1, 2)\r\nend\r\nnext\r\nc",
         "-112|string", "", "-112|string", "",
         "-112|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 25 25 28 24 25 25 18 18"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n\r\nreturn 'a' &\r\nu()(2)\r\nend\r\nnext\r\nc",
         "a0|string", "", "a0|string", "",
         "a0|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 26 26 27 29 24 26 26 21 21 27"},
        {"if 0 then\r\nreturn 'a' &\r\n\r\nw(g(1), t())\r\nend\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 24 28"},
        {"if 0 then\r\nreturn 'a' &\r\nt(\r\n1)\r\nend\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 24 24 28"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then\r\nreturn 'a' &\r\nt()(1)\r\nend\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(2) & c",
         "", "27行目 : ')'がありません", "", "27行目 : ')'がありません",
         "", "27行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 32 24 24 24 25 26 26 27 29 25 26 26 15 15 27"},
    }, kSubs + "sub u()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n");
}

// global Subs, f calling itself in the value before the line end, at and past the call depth
TEST(ReturnsOverLinesInLoopIfs, NearTheCallDepthLimit)
{
    const std::string s = kSubs
        + "sub f(n As Variant)\r\nif n < 1 then return 0\r\nfor i = 1 to 2\r\nif i = 2 then return f(n - 1) &\r\nt() & p\r\n"
          "next\r\nend sub\r\nf(3)";
    const char* const deep = "23行目 : エラー：呼び出しの入れ子が深すぎます";
    const char* const wanted = "25行目 : p：関数呼び出しに'('がありません";
    const char* const defined = "3行目 : Sub：h は定義済です ";
    runTwoRunCases({
        {true, 4, 100000, s.c_str(), "", deep, "", defined},
        {true, 5, 100000, s.c_str(), "", wanted, "", defined},
        {false, 5, 100000, s.c_str(), "", "23行目 : エラー：f は未定義です", "", "23行目 : エラー：f は未定義です"},
    });
}

} // namespace
