// An if in a loop whose condition is a variable alone and whose then-part is led by a return of
// a value going on over line ends and ending at a Sub taking none: the condition is the number
// of the variable's entry, whatever its type (a text made from a number keeps it), true and
// false on the passes; a name found nowhere there fails as it is read, a Sub taking none is
// called by it. h adds 10 to c, g counts its calls in c; a local Sub in f sees neither c.
// Values, errors and their lines, every step limit, local and global Subs, two runs.
#include "ReturnOverLinesRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace returnrows;

// the loop's variable false on the first pass (the value then a statement of its own) and true
// on the next, on the if's line and leading a block with an else part
TEST(LoneNameIfsReturningOverLines, LoopVariable)
{
    runRows({
        {"for i = 0 to 1\r\nif i then return g(i) &\r\nc & t()\r\nnext\r\nc",
         "", "23行目 : ')'がありません", "", "23行目 : ')'がありません",
         "", "23行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 8 9 9 15 15 22"},
        {"for i = 0 to 1\r\nif i then\r\nreturn g(i) &\r\nh & t()\r\nelse\r\nc = c + 100\r\nend\r\nnext\r\nc",
         "", "24行目 : ')'がありません", "", "24行目 : ')'がありません",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 22 22 25 27 21 22 22 8 9 9 4 5 5 15 15 23"},
    });
}

// variables of other types: a text is false unless made from a number, a fraction below one
// is false, a negative number true; the words in capitals, a while's and a do's passes, a blank
// line before a block's return, and a local Sub's argument
TEST(LoneNameIfsReturningOverLines, OtherVariables)
{
    runRows({
        {"s = 'q'\r\nfor i = 1 to 2\r\nif s then\r\nreturn g(i) &\r\nc & t()\r\nelse c = 7\r\nend\r\nnext\r\nc",
         "7|integer", "", "7|integer", "",
         "7|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 21 21 22 23 23 25 26"},
        {"q = 5 & ''\r\nfor i = 1 to 2\r\nif q then return 'a' &\r\nh & t()\r\nnext\r\nc",
         "", "24行目 : ')'がありません", "", "24行目 : ')'がありません",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 21 21 22 22 22 4 5 5 15 15 23"},
        {"d = 0.5\r\nn1 = -1\r\nfor i = 1 to 2\r\nif d then return 1 &\r\nt()\r\nif n1 then return i &\r\nc & t()\r\nnext\r\nc",
         "", "25行目 : ')'がありません", "", "25行目 : ')'がありません",
         "", "25行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 22 22 22 23 23 23 15 15 24"},
        {"i = 0\r\nwhile i < 2\r\ni = i + 1\r\nIF M THEN RETURN g(i) &\r\nc & t()\r\nwend\r\nc",
         "", "25行目 : ')'がありません", "", "25行目 : ')'がありません",
         "", "25行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 22 23 23 23 8 9 9 15 15 24"},
        {"i = 0\r\ndo\r\ni = i + 1\r\nif m then\r\n\r\nreturn g(i) &\r\nh & t()\r\nc = 1000\r\nend\r\nloop until i >= 2\r\nc",
         "", "27行目 : ')'がありません", "", "27行目 : ')'がありません",
         "", "27行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 22 23 25 25 8 9 9 4 5 5 15 15 26"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n then return g(i) &\r\nn & t()\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(0) & '/' & f(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 27 21 21 21 22 22 22 8"},
    });
}

// a name found nowhere fails on the if's line before anything is called (a Sub whose header
// stands below the loop among them); a Sub taking none is called for the condition on each pass,
// its value's number the condition, a failure inside it on its own line
TEST(LoneNameIfsReturningOverLines, NoVariable)
{
    runRows({
        {"for i = 1 to 2\r\nif nope then return g(i) &\r\nc & t()\r\nnext\r\nc",
         "", "21行目 : エラー：nope は未定義です", "", "21行目 : エラー：nope は未定義です",
         "", "21行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21"},
        {"for i = 1 to 2\r\nif t then return g(i) &\r\nc & t()\r\nnext\r\nc",
         "", "23行目 : ')'がありません", "", "23行目 : ')'がありません",
         "", "23行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 15 15 21 21 8 9 9 15 15 22"},
        {"sub z()\r\nreturn 0\r\nend sub\r\nfor i = 1 to 2\r\nif z then return g(i) &\r\nc & t()\r\nnext\r\nc",
         "", "26行目 : ')'がありません", "", "26行目 : ')'がありません",
         "", "26行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 21 21 24 24 8 9 9 15 15 25"},
        {"sub d()\r\nreturn 1 / 0\r\nend sub\r\nfor i = 1 to 2\r\nif d then return g(i) &\r\nc & t()\r\nnext\r\nc",
         "", "22行目 : ゼロ除算エラー", "", "22行目 : ゼロ除算エラー",
         "", "22行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 23 23 24 21 21"},
        {"sub k()\r\nc = c + 100\r\nreturn c > 150\r\nend sub\r\nfor i = 1 to 2\r\nif k then\r\n\r\nreturn g(i) &\r\nh & t()\r\nelse\r\nc = c + 1000\r\nend\r\nnext\r\nc",
         "", "29行目 : ')'がありません", "", "29行目 : ')'がありません",
         "", "29行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 24 24 24 25 21 22 22 27 27 30 32 25 21 22 22 27 27 8 9 9 4 5 5 15 15 28"},
        {"for i = 1 to 2\r\nif later then return g(i) &\r\nc & t()\r\nnext\r\nc\r\nsub later()\r\nreturn 1\r\nend sub",
         "", "21行目 : エラー：later は未定義です", "", "21行目 : エラー：later は未定義です",
         "", "21行目 : エラー：later は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21"},
    });
}

// a global Sub calling itself from such an if: calls nested past the limit fail at the call,
// within it the value's own failure is reached; local, f's m is found nowhere
TEST(LoneNameIfsReturningOverLines, CallsNearTheLimit)
{
    const std::string s = kSubs
        + "sub f(n As Variant)\r\nif n < 1 then return 0\r\nfor i = 1 to 2\r\nif m then return f(n - 1) &\r\n"
          "c & t()\r\nnext\r\nend sub\r\nf(3)";
    const char* const defined = "3行目 : Sub：h は定義済です ";
    const char* const nowhere = "23行目 : エラー：m は未定義です";
    struct Depth {
        int d;
        const char* error;
    };
    for (const Depth& d : {Depth{3, "23行目 : エラー：呼び出しの入れ子が深すぎます"},
                           Depth{4, "23行目 : エラー：呼び出しの入れ子が深すぎます"},
                           Depth{5, "25行目 : ')'がありません"}}) {
        SCOPED_TRACE(d.d);
        runTwoRunCases({
            {true, d.d, 100000, s.c_str(), "", d.error, "", defined},
            {false, d.d, 100000, s.c_str(), "", nowhere, "", nowhere},
        });
    }
}

} // namespace
