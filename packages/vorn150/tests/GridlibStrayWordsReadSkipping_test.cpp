// A next, loop or else with no block of its own to close fails where it stands, in a part of an
// if read skipping as in one that runs: the step counted before it, the nesting limit met there
// first, the line it stands on. Each runs twice in one interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void expectBoth(long long steps, const char* script, const char* error)
{
    runTwoRunCases({{false, 64, steps, script, "", error, "", error}});
}

} // namespace

TEST(StrayWordsReadSkipping, InPartsNotRunning)
{
    struct Row {
        long long steps;
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        // one-line parts
        {100000, "c = 0\r\nif c = 1 then next\r\nc", "2行目 : nextの位置が誤っている"},
        {100000, "c = 0\r\nif c = 0 then c = 1 else loop\r\nc", "2行目 : loopの位置が誤っている"},
        {3, "c = 0\r\nif c = 0 then c = 1 else loop\r\nc", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {4, "c = 0\r\nif c = 0 then c = 1 else loop\r\nc", "2行目 : loopの位置が誤っている"},
        {100000, "c = 0\r\nif c = 1 then x = 2 else else\r\nc", "2行目 : elseの位置が誤っている"},
        // block parts: the statements before the word are read, nothing after it
        {100000, "c = 0\r\nif c then\r\nc = c + 1\r\nx = 'a'\r\nnext\r\nc = 5\r\nend\r\nc", "5行目 : nextの位置が誤っている"},
        {4, "c = 0\r\nif c then\r\nc = c + 1\r\nx = 'a'\r\nnext\r\nc = 5\r\nend\r\nc",
         "5行目 : エラー：実行ステップ数の上限を超えました"},
        {5, "c = 0\r\nif c then\r\nc = c + 1\r\nx = 'a'\r\nnext\r\nc = 5\r\nend\r\nc", "5行目 : nextの位置が誤っている"},
        {100000, "c = 0\r\nif c then\r\nif 1 then next\r\nend\r\nc", "3行目 : nextの位置が誤っている"},
        {100000, "sub f(n As Variant)\r\nif n then\r\nx = 1\r\nelse\r\nx = 2\r\nloop until n\r\nend\r\nreturn x\r\nend sub\r\nf(1)",
         "6行目 : loopの位置が誤っている"},
        {5, "sub f(n As Variant)\r\nif n then\r\nx = 1\r\nelse\r\nx = 2\r\nloop until n\r\nend\r\nreturn x\r\nend sub\r\nf(1)",
         "6行目 : エラー：実行ステップ数の上限を超えました"},
        {6, "sub f(n As Variant)\r\nif n then\r\nx = 1\r\nelse\r\nx = 2\r\nloop until n\r\nend\r\nreturn x\r\nend sub\r\nf(1)",
         "6行目 : loopの位置が誤っている"},
        // in a loop's body, and after a goto into a part not running
        {100000, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\nif i = 2 then exit\r\nif i = 9 then loop\r\nnext\r\ns",
         "5行目 : loopの位置が誤っている"},
        {100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nloop\r\nend\r\nif c < 2 then goto L1\r\nc",
         "6行目 : loopの位置が誤っている"},
        {5, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nloop\r\nend\r\nif c < 2 then goto L1\r\nc",
         "6行目 : エラー：実行ステップ数の上限を超えました"},
    };
    for (const Row& r : rows)
        expectBoth(r.steps, r.script, r.error);
}

// Gotos out of a pass back before the loop nest the reading one level more each: inside parts
// read skipping the limit is met on the line of the statement past it, the word's own or before
TEST(StrayWordsReadSkipping, AtTheNestingLimit)
{
    struct Row {
        int passes;
        const char* part;
        const char* error;
    };
    const Row rows[] = {
        {397, "if c then\r\nnext\r\nend", "7行目 : nextの位置が誤っている"},
        {398, "if c then\r\nnext\r\nend", "7行目 : nextの位置が誤っている"},
        {396, "if c then\r\nif 1 then\r\nx = 1\r\nloop\r\nend\r\nend", "9行目 : loopの位置が誤っている"},
        {397, "if c then\r\nif 1 then\r\nx = 1\r\nloop\r\nend\r\nend", "8行目 : エラー：式の入れ子が深すぎます"},
        {398, "if c then\r\nif 1 then\r\nx = 1\r\nloop\r\nend\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if c = 0 then next", "6行目 : nextの位置が誤っている"},
    };
    for (const Row& r : rows) {
        const std::string script = "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < " + std::to_string(r.passes)
                                   + " then goto top\r\n" + r.part + "\r\nnext";
        expectBoth(100000, script.c_str(), r.error);
    }
}

// in a loop's pass the part not taken fails all the same, before the loop's condition is read again
TEST(StrayWordsReadSkipping, InALoopsPass)
{
    runStepSweep({false, "k = 0\r\nwhile k < 2\r\nk = k + 1\r\nif k = 5 then next\r\nwend\r\nk",
                  "2 3 4 4", "", "4行目 : nextの位置が誤っている", "", "4行目 : nextの位置が誤っている"});
    runStepSweep({false, "k = 0\r\ndo\r\nk = k + 1\r\nif k = 5 then next\r\nloop until k > 1\r\nk",
                  "2 3 4 4", "", "4行目 : nextの位置が誤っている", "", "4行目 : nextの位置が誤っている"});
}
