// Block ifs whose "then" stands on a later line than their word, read skipping: the step limit
// met at such an if names the if's own line, not the then's, wherever the if is read skipping
// (after an exit or a continue, in an untaken part, at the top level, in loops and in Subs).
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// two such ifs one after the other: the first read skipping, the limit met at the second
TEST(ConditionLines, StepLimitAtAnIfWhoseThenIsOnALaterLine)
{
    const StepSweep sweeps[] = {
        {false,
         "n = 1\r\nif n then\r\nexit\r\nend\r\nif n\r\nand n >\r\n1 then\r\ny = 2\r\nend\r\n"
         "if n\r\nand n >\r\n1 then\r\ny = 2\r\nend\r\n'done'",
         "2 3 5 8 10 13 15", "done|string", "", "done|string", ""},
        {false,
         "s = 0\r\nfor i = 1 to 2\r\nif i then\r\ncontinue\r\nend\r\nif i >\r\n1 then\r\ns = s + i\r\nend\r\n"
         "if i\r\n\r\nthen\r\ns = s + i\r\nend\r\nnext\r\ns",
         "2 2 2 3 4 6 8 10 13 15 3 4 6 8 10 13 15 3 4 6 8 10 13 16", "0|integer", "", "0|integer", ""},
        {false,
         "n = 0\r\nif n then\r\nif n\r\n<> 1 then\r\ny = 1\r\nend\r\nif n\r\n<> 1 then\r\ny = 1\r\nend\r\nend\r\n'x'",
         "2 3 5 7 9 12", "x|string", "", "x|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// in a Sub, after an exit with no loop around it: local and global
TEST(ConditionLines, StepLimitAtAnIfWhoseThenIsOnALaterLineInSubs)
{
    const char* script = "sub f(n As Variant)\r\nif n then\r\nexit\r\nend\r\nif n\r\nand n >\r\n1 then\r\ny = 2\r\nend\r\n"
                         "if n >\r\n1 then\r\ny = 2\r\nend\r\nreturn 'r'\r\nend sub\r\nf(2) & f(0)";
    const char* lines = "16 2 3 5 8 10 12 14 14 2 3 5 8 10 12 14 14";
    runStepSweep({false, script, lines, "r|string", "", "r|string", ""});
    runStepSweep({true, script, lines, "r|string", "", "", "1行目 : Sub：f は定義済です "});
    // a failing then-part read skipping before them
    runTwoRunCases({
        {false, 64, 8,
         "sub h(a As Variant, b As Variant)\r\nend sub\r\nsub f(n As Variant)\r\nif n then\r\nexit\r\n"
         "if n > s(1) then\r\nend\r\nend\r\nif y <>\r\n- nope then\r\ny = g(y)\r\nend\r\nif n\r\nand n >\r\n1 then\r\n"
         "exit\r\nend sub\r\nf(2) & '/' & f(0)",
         "", "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

} // namespace
