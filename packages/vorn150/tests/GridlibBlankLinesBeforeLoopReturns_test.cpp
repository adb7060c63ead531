// A loop whose passes end at a block if with blank lines between its "then" and the return
// leading its part: the loop's header and passes run compiled and each pass hands the if to the
// reader as it does with no blank line there (one taking the if compiled where it can). h adds
// 10 to c, g counts its calls in c; a local Sub in f sees neither c. Values, errors and their
// lines, every step limit, local and global Subs, two runs.
#include "ReturnOverLinesRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace returnrows;

// values ending at a Sub taking none after line ends, one led by a Sub's call and one dividing
// by zero before the line end, and a condition naming a name found nowhere; two blank lines, a
// line of blanks, an else part, the rest of the part
TEST(BlankLinesBeforeLoopReturns, ForLoops)
{
    runRows({
        {"for i = 1 to 2\r\nif i = 2 then\r\n\r\n\r\nreturn g(i) &\r\nh & t()\r\nend\r\nnext\r\nc",
         "", "26行目 : ')'がありません", "", "26行目 : ')'がありません",
         "", "26行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 24 24 27 21 24 24 8 9 9 4 5 5 15 15 25"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n  \r\nreturn g(i) &\r\nc & t()\r\nelse\r\nc = c + 100\r\nend\r\nnext\r\nc",
         "", "25行目 : ')'がありません", "", "25行目 : ')'がありません",
         "", "25行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 23 23 26 28 21 23 23 8 9 9 15 15 24"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n\r\nreturn g(i) &\r\nc & t()\r\nend\r\nelse\r\nc = 3\r\nend\r\nnext\r\nc",
         "", "25行目 : ')'がありません", "", "25行目 : ')'がありません",
         "", "25行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 23 23 27 29 21 23 23 8 9 9 15 15 24"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n\r\nreturn 'a' &\r\nh & t()\r\nc = c + 1000\r\nend\r\nnext\r\nc",
         "", "25行目 : ')'がありません", "", "25行目 : ')'がありません",
         "", "25行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 23 23 25 27 21 23 23 4 5 5 15 15 24"},
        {"for i = 1 to 2\r\nc = c + 1\r\nif i = 2 then\r\n\r\nreturn g(i) & t() &\r\np\r\nend\r\nnext\r\nc",
         "", "26行目 : ')'がありません", "", "26行目 : ')'がありません",
         "", "26行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 22 24 24 27 21 22 24 24 8 9 9 15 15 24"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n\r\nreturn g(i) / 0 +\r\nh\r\nend\r\nnext\r\nc",
         "", "23行目 : ゼロ除算エラー", "", "23行目 : ゼロ除算エラー",
         "", "23行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 23 23 26 21 23 23 8 9 9"},
        {"for i = 1 to 2\r\nif nope then\r\n\r\nreturn g(i) &\r\nc & t()\r\nend\r\nnext\r\nc",
         "", "21行目 : エラー：nope は未定義です", "", "21行目 : エラー：nope は未定義です",
         "", "21行目 : エラー：nope は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n\r\nreturn g(i) &\r\nc & t()",
         "", "24行目 : if文のElse又はEndがありません", "", "24行目 : if文のElse又はEndがありません",
         "", "24行目 : if文のElse又はEndがありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 23 23"},
    });
}

// a while's and a do's passes, an else on the part's line, and a loop in a local Sub
TEST(BlankLinesBeforeLoopReturns, OtherLoopsAndSubs)
{
    runRows({
        {"i = 0\r\nwhile i < 2\r\ni = i + 1\r\nif i = 2 then\r\n\r\nreturn g(i) &\r\nc & t()\r\nend\r\nwend\r\nc",
         "", "27行目 : ')'がありません", "", "27行目 : ')'がありません",
         "", "27行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 22 23 25 25 28 22 23 25 25 8 9 9 15 15 26"},
        {"i = 0\r\ndo\r\ni = i + 1\r\nif i = 2 then\r\n\r\nreturn g(i) &\r\nh & t()\r\nelse c = 7\r\nend\r\nloop until i >= 2\r\nc",
         "7|integer", "", "7|integer", "",
         "7|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 22 23 25 25 27 28"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then\r\n\r\nreturn g(i) &\r\nn & t()\r\nend\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(2) & '/' & c",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "26行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 30 21 21 21 22 24 24 27 22 24 24 8"},
        {"sub f(n As Variant)\r\nif n < 1 then return 0\r\nfor i = 1 to 2\r\nif i = 2 then\r\n\r\nreturn f(n - 1) &\r\nc & t()\r\nend\r\nnext\r\nend sub\r\nf(2)",
         "", "25行目 : エラー：f は未定義です", "", "25行目 : エラー：f は未定義です",
         "", "27行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 30 21 21 21 22 22 22 23 25 25 28 23 25 25 21 21 21 22 22 22 23 25 25 28 23 25 25"},
    });
}

// a global Sub calling itself from such a loop: calls nested past the limit fail at the call,
// within it the value's own failure is reached
TEST(BlankLinesBeforeLoopReturns, CallsNearTheLimit)
{
    const std::string s = kSubs
        + "sub f(n As Variant)\r\nif n < 1 then return 0\r\nfor i = 1 to 2\r\nif i = 2 then\r\n\r\n"
          "return f(n - 1) &\r\nc & t()\r\nend\r\nnext\r\nend sub\r\nf(3)";
    const char* const defined = "3行目 : Sub：h は定義済です ";
    struct Depth {
        int d;
        const char* error;
    };
    for (const Depth& d : {Depth{3, "25行目 : エラー：呼び出しの入れ子が深すぎます"},
                           Depth{4, "25行目 : エラー：呼び出しの入れ子が深すぎます"},
                           Depth{5, "27行目 : ')'がありません"}}) {
        SCOPED_TRACE(d.d);
        runTwoRunCases({
            {true, d.d, 100000, s.c_str(), "", d.error, "", defined},
            {false, d.d, 100000, s.c_str(), "", "25行目 : エラー：f は未定義です", "", "25行目 : エラー：f は未定義です"},
        });
    }
}

} // namespace
