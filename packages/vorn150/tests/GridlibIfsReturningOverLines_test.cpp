// An if whose then-part is led by a return of a value that goes on over line ends and ends at a
// Sub taking none: one on its line, or a block's first statement, at the top, in a Sub and as
// what a for or while loop's passes run. The condition false, the return's word alone is read
// skipping and the value is the next statement (of the block's part). h adds 10 to c, g counts
// its calls in c; a local Sub in f sees neither c. Values, errors and their lines, every step
// limit, local and global Subs, two runs.
#include "ReturnOverLinesRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace returnrows;

// on its line: taken and not, an else on the next line read as a statement of its own, the
// words in capitals, a blank line in the value, in a loop and in a local Sub that cannot see c
TEST(IfsReturningOverLines, OneLineIfs)
{
    runRows({
        {"i = 2\r\nif i = 2 then return g(i) &\r\nc & t()",
         "1014|string", "", "1014|string", "",
         "1014|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 21 21 8 9 9 15 15"},
        {"i = 2\r\nif i > 5 then return g(i) &\r\nc & t()\r\nc",
         "", "23行目 : ')'がありません", "", "23行目 : ')'がありません",
         "", "23行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 21 21 8 9 9 15 15 22"},
        {"if m - 1 then return g(1) &\r\nc & t()\r\nelse c = 1",
         "", "22行目 : ')'がありません", "", "22行目 : ')'がありません",
         "", "22行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 8 9 9 15 15 21"},
        {"x = 0\r\nIF m = x + 1 THEN RETURN 'a' &\r\n\r\nh & t()",
         "ah4|string", "", "ah4|string", "",
         "ah4|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 21 21 4 5 5 15 15"},
        {"for i = 1 to 2\r\nif i = 2 then return g(i) &\r\nh & t()\r\nnext\r\nc",
         "", "23行目 : ')'がありません", "", "23行目 : ')'がありません",
         "", "23行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 21 21 8 9 9 4 5 5 15 15 22"},
        {"sub f(n As Variant)\r\nif n = 1 then return g(n) &\r\nc & t()\r\nreturn 'e'\r\nend sub\r\nf(1) & '/' & f(0)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "23行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 25 21 21 21 8"},
    });
}

// a block's first statement: the rest of the part read skipping after it, an else part, an
// else after the end, the end or the else's end missing, in a loop of a local Sub
TEST(IfsReturningOverLines, BlockIfs)
{
    runRows({
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn g(i) &\r\nh & t()\r\nend\r\nnext\r\nc",
         "", "24行目 : ')'がありません", "", "24行目 : ')'がありません",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 22 22 25 21 22 22 8 9 9 4 5 5 15 15 23"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n\r\nreturn g(i) &\r\nc & t()\r\nc = c + 1000\r\nelse\r\nc = c + 100\r\nend\r\nnext\r\nc",
         "", "25行目 : ')'がありません", "", "25行目 : ')'がありません",
         "", "25行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 23 23 25 27 29 21 23 23 8 9 9 15 15 24"},
        {"i = 0\r\nwhile i < 2\r\ni = i + 1\r\nif i = 2 then\r\nreturn g(i) &\r\nh & t()\r\nelse c = 7\r\nend\r\nwend\r\nc",
         "7|integer", "", "7|integer", "",
         "7|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 21 22 23 24 24 26 27"},
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn g(i) &\r\nh & t()\r\nend\r\nelse\r\nc = 3\r\nend\r\nnext\r\nc",
         "", "24行目 : ')'がありません", "", "24行目 : ')'がありません",
         "", "24行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 22 22 26 28 21 22 22 8 9 9 4 5 5 15 15 23"},
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn g(i) &\r\nh & t()",
         "", "23行目 : if文のElse又はEndがありません", "", "23行目 : if文のElse又はEndがありません",
         "", "23行目 : if文のElse又はEndがありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 22 22"},
        {"for i = 1 to 2\r\nif i = 2 then\r\nreturn g(i) &\r\nh & t()\r\nelse\r\nc = 3",
         "", "25行目 : ifのEndがありません", "", "25行目 : ifのEndがありません",
         "", "25行目 : ifのEndがありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 20 20 21 22 22 25"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then\r\nreturn g(i) &\r\nn & t()\r\nend\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(2) & '/' & c",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "25行目 : ')'がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 29 21 21 21 22 23 23 26 22 23 23 8"},
    });
}

// the condition's groups at the deepest a loop's if still reads and one deeper, on its line
// and leading a block
TEST(IfsReturningOverLines, ConditionNearTheNestingLimit)
{
    const char* const open = "23行目 : ')'がありません";
    const char* const blockOpen = "24行目 : ')'がありません";
    const char* const deep = "21行目 : エラー：式の入れ子が深すぎます";
    const char* const defined = "3行目 : Sub：h は定義済です ";
    struct Depth {
        int k;
        bool block;
        const char* error;
    };
    for (const Depth& d : {Depth{396, false, open}, Depth{397, false, open}, Depth{398, false, deep},
                           Depth{396, true, blockOpen}, Depth{397, true, blockOpen}, Depth{398, true, deep}}) {
        const std::string cond = std::string(std::size_t(d.k), '(') + "i = 2" + std::string(std::size_t(d.k), ')');
        const std::string s = kSubs + "for i = 1 to 2\r\nif " + cond
            + (d.block ? " then\r\nreturn g(i) &\r\nh & t()\r\nend\r\nnext\r\nc" : " then return g(i) &\r\nh & t()\r\nnext\r\nc");
        SCOPED_TRACE(d.k);
        runTwoRunCases({
            {false, 64, 100000, s.c_str(), "", d.error, "", d.error},
            {true, 64, 100000, s.c_str(), "", d.error, "", defined},
        });
    }
}

} // namespace
