// A goto from outside a loop landing in its body: the loop is not running there, so a continue
// in the body fails where the reader reads it, read skipping too, at every step limit.
#include "TwoRunCases.h"

namespace {

// do, do while, do until, while and for; the continue on a one-line if, in an else-part and in
// an if inside the body; beside them exits, a loop run inside the body and one running around it
TEST(GotoIntoLoops, ContinueAfterLandingFailsAsRead)
{
    runTwoRunCases({
        {false, 64, 1000000, "c = 0\r\ndo\r\ncontinue\r\ndo\r\nloop\r\nlabel L1\r\nif c mod 2 = 0 then continue\r\nloop\r\nif c < 5 then\r\nc = c + 1\r\nif c < 5 then goto L1\r\nend",
         "", "7行目 : continueがループの中にない", "", "7行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 0\r\ndo while 1\r\nexit\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nloop\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 0\r\ndo\r\nexit\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nloop until c > 50\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 0\r\nwhile 1\r\nexit\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 0\r\nfor i = 1 to 3\r\nexit\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nnext\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 0\r\nfor i = 1 to 3\r\nexit\r\nlabel L1\r\nif c > 100 then\r\nx = 1\r\nelse\r\ncontinue\r\nend\r\nnext\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "", "8行目 : continueがループの中にない", "", "8行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 0\r\nwhile 1\r\nexit\r\nlabel L1\r\nif c > 100 then\r\nif c > 200 then continue\r\nend\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "", "6行目 : continueがループの中にない", "", "6行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 0\r\nwhile 1\r\nexit\r\nlabel L1\r\nif c > 100 then exit\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "", "12行目 : if文のElse又はEndがありません", "", "12行目 : if文のElse又はEndがありません"},
        {false, 64, 1000000, "c = 0\r\nwhile 1\r\nexit\r\nlabel L1\r\nif c > 0 then exit\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "", "12行目 : if文のElse又はEndがありません", "", "12行目 : if文のElse又はEndがありません"},
        {false, 64, 1000000, "c = 0\r\nwhile 1\r\nexit\r\nlabel L1\r\ndo\r\nif c > 100 then continue\r\nc = c + 10\r\nloop until 1\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "", "14行目 : if文のElse又はEndがありません", "", "14行目 : if文のElse又はEndがありません"},
        {false, 64, 1000000, "c = 0\r\nfor k = 1 to 2\r\nwhile 1\r\nexit\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nnext\r\nc",
         "", "13行目 : nextの位置が誤っている", "", "13行目 : nextの位置が誤っている"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nwhile 1\r\nexit\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nreturn c\r\nend sub\r\nf(1)",
         "", "6行目 : continueがループの中にない", "", "6行目 : continueがループの中にない"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nwhile 1\r\nexit\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nreturn c\r\nend sub\r\nf(1)",
         "", "6行目 : continueがループの中にない", "", "1行目 : Sub：f は定義済です "},
    });
}

// The failing continue must not hide or shift a step: a limit reached before it has to win, on its
// own line, and the continue's error may show only once the limit lets the reader get there.
TEST(GotoIntoLoops, ContinueAfterLandingAtEveryStepLimit)
{
    const std::vector<StepSweep> sweeps = {
        {false, "c = 0\r\nwhile 1\r\nexit\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nc",
         "2 3 4 5 5 6 8 9 10 5 5",
         "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"},
        {false, "sub f(n As Variant)\r\nc = 0\r\nwhile 1\r\nexit\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\nc = c + 1\r\ngoto L1\r\nend\r\nreturn c\r\nend sub\r\nf(1)",
         "15 2 3 4 5 6 6 7 9 10 11 6 6",
         "", "6行目 : continueがループの中にない", "", "6行目 : continueがループの中にない"},
    };
    // Both scripts expect the same error in the rerun: with the flag false, f can be defined
    // again, so the second run gets as far as the first.
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
