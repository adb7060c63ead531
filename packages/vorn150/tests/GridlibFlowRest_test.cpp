// A continue in a loop's body read with no loop running: a goto landing in the body of a loop
// that is not running, or a loop read skipping outside any. The compiled body follows both as
// the reader does, at every step limit.
#include "TwoRunCases.h"

#include <vector>

namespace {

// landed by a goto from after the loop: the continue taken or passed over skipped fails at its
// line; a loop run inside the landed body holds its own continue; a Sub called from a loop has
// none running in its body
TEST(FlowRest, ContinueInALandedLoopBody)
{
    runTwoRunCases({
        {false, 64, 1000000, "c = 200\r\nwhile 0\r\nlabel L1\r\ncontinue\r\nc = 1\r\nwend\r\nif c then\r\ngoto L1\r\nend\r\nc",
         "", "4行目 : continueがループの中にない", "", "4行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 200\r\nfor i = 1 to 0\r\nlabel L1\r\nif c then continue\r\nc = 1\r\nnext\r\nif c then\r\ngoto L1\r\nend\r\nc",
         "", "4行目 : continueがループの中にない", "", "4行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 0\r\ndo until 1\r\nlabel L1\r\nif c > 5 then\r\ncontinue\r\nend\r\nc = c + 1\r\nloop\r\nif c < 3 then\r\ngoto L1\r\nend\r\nc",
         "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nwhile 0\r\nlabel L1\r\nif n > 5 then continue\r\nn = n + 1\r\nwend\r\nif n < 3 then\r\ngoto L1\r\nend\r\nreturn n\r\nend sub\r\nfor i = 1 to 2\r\nx = f(1)\r\nnext\r\nx",
         "", "4行目 : continueがループの中にない", "", "4行目 : continueがループの中にない"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nwhile 0\r\nlabel L1\r\nif n > 5 then continue\r\nn = n + 1\r\nwend\r\nif n < 3 then\r\ngoto L1\r\nend\r\nreturn n\r\nend sub\r\nfor i = 1 to 2\r\nx = f(1)\r\nnext\r\nx",
         "", "4行目 : continueがループの中にない", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nwhile 0\r\nlabel L1\r\nif n > 0 then continue\r\nn = n + 1\r\nwend\r\nif n < 3 then\r\ngoto L1\r\nend\r\nreturn n\r\nend sub\r\nfor i = 1 to 2\r\nx = f(1)\r\nnext\r\nx",
         "", "4行目 : continueがループの中にない", "", "4行目 : continueがループの中にない"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nwhile 0\r\nlabel L1\r\nif n > 0 then continue\r\nn = n + 1\r\nwend\r\nif n < 3 then\r\ngoto L1\r\nend\r\nreturn n\r\nend sub\r\nfor i = 1 to 2\r\nx = f(1)\r\nnext\r\nx",
         "", "4行目 : continueがループの中にない", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "c = 0\r\nwhile 0\r\nlabel L1\r\nfor j = 1 to 2\r\nif j = 1 then continue\r\nc = c + j\r\nnext\r\nwend\r\nif c < 5 then\r\ngoto L1\r\nend\r\nc",
         "", "12行目 : if文のElse又はEndがありません", "", "12行目 : if文のElse又はEndがありません"},
        {false, 64, 1000000, "c = 0\r\nwhile 0\r\nlabel L1\r\nif c > 100 then continue else c = c + 1\r\nc = c + 10\r\nwend\r\nif c < 5 then\r\ngoto L1\r\nend\r\nc",
         "", "4行目 : continueがループの中にない", "", "4行目 : continueがループの中にない"},
        {false, 64, 1000000, "c = 0\r\nwhile 0\r\nlabel L1\r\nif c > 100 then continue\r\nc = c + 10\r\nwend\r\nfor k = 1 to 3\r\nif k = 2 then goto L1\r\nc = c + k\r\nnext\r\nc\r\n",
         "", "12行目 : for文にnextがありません", "", "12行目 : for文にnextがありません"},
    });
}

// a loop read skipping outside any loop reads its body's continue as inside one: near the step
// limit the skipped part is walked statement by statement, past the continue to the limit
TEST(FlowRest, ContinueInASkippedLoopAtEveryStepLimit)
{
    const char* sub = "sub f(n As Variant)\r\nif n = 0 then\r\nfor i = 1 to 3\r\ndo\r\nif n then\r\ncontinue\r\nend\r\n"
                      "loop\r\nnext\r\ny = n\r\nend\r\nreturn n\r\nend sub\r\nf(1) + f(2)";
    const char* subLines = "14 2 3 3 3 4 5 6 10 12 12 2 3 3 3 4 5 6 10 12 12";
    for (const StepSweep& s : std::vector<StepSweep>{
             {false, "x = 1\r\nif x = 0 then\r\nwhile 1\r\nif x then continue\r\nwend\r\ny = 1\r\ny = 2\r\nelse\r\nx = 2\r\nend\r\nx",
              "2 3 4 4 6 7 9 11", "2|integer", "", "2|integer", ""},
             {false, sub, subLines, "3|double", "", "3|double", ""},
             {true, sub, subLines, "3|double", "", "", "1行目 : Sub：f は定義済です "},
         })
        runStepSweep(s);
}

TEST(FlowRest, ContinueInALandedLoopBodyAtEveryStepLimit)
{
    runStepSweep({false,
                  "sub f(n As Variant)\r\nwhile 0\r\nlabel L1\r\nif n > 5 then continue\r\nn = n + 1\r\nwend\r\nif n < 3 "
                  "then\r\ngoto L1\r\nend\r\nreturn n\r\nend sub\r\nfor i = 1 to 2\r\nx = f(1)\r\nnext\r\nx",
                  "12 12 12 13 2 3 4 4 5 7 8 4 4", "", "4行目 : continueがループの中にない", "",
                  "4行目 : continueがループの中にない"});
}

// the pending block reads a landed loop's body to its closing word, then the word as a statement
// of its own (a wend as an empty operand, a next or loop failing there) and what follows the loop
TEST(FlowRest, LandedLoopBodyReadOnPastItsClosingWord)
{
    runTwoRunCases({
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nwend\r\ns = s & '/'\r\nend\r\nif c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns",
         "/1/2/|string", "", "/1/2/|string", ""},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nwend // w\r\ns = s & '/'\r\nend\r\nif c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns",
         "/1/2/|string", "", "/1/2/|string", ""},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nif 1 then\r\nfor i = 1 to 0\r\nlabel L1\r\ns = s & c\r\nnext\r\ns = s & '/'\r\nend\r\nif c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns",
         "", "7行目 : nextの位置が誤っている", "", "7行目 : nextの位置が誤っている"},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nif 1 then\r\ndo until 1\r\nlabel L1\r\ns = s & c\r\nloop until c\r\ns = s & '/'\r\nend\r\nif c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns",
         "", "7行目 : loopの位置が誤っている", "", "7行目 : loopの位置が誤っている"},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nwend\r\nfor q = 1 to 3\r\nc = c + 1\r\ns = s & '/'\r\nif c < 3 then goto L1\r\nnext\r\ns",
         "", "12行目 : for文にnextがありません", "", "12行目 : for文にnextがありません"},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nwhile 0\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nwend\r\ns = s & '-'\r\nwend\r\nfor q = 1 to 3\r\nc = c + 1\r\nif c < 3 then goto L1\r\nnext\r\ns",
         "", "14行目 : for文にnextがありません", "", "14行目 : for文にnextがありません"},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & n\r\nwend\r\ns = s & '/'\r\nend\r\nif n < 3 then\r\nn = n + 1\r\ngoto L1\r\nend\r\nreturn s\r\nend sub\r\nf(1) & f(2)",
         "/2/3//3/|string", "", "/2/3//3/|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & n\r\nwend\r\ns = s & '/'\r\nend\r\nif n < 3 then\r\nn = n + 1\r\ngoto L1\r\nend\r\nreturn s\r\nend sub\r\nf(1) & f(2)",
         "", "5行目 : label：L1 は定義済です ", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nif c = 2 then exit\r\nwend\r\ns = s & '/'\r\nend\r\nif c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns\r\n",
         "/|string", "", "/|string", ""},
    });
}

TEST(FlowRest, LandedLoopBodyReadOnAtEveryStepLimit)
{
    for (const StepSweep& s : std::vector<StepSweep>{
             {false,
              "c = 0\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nwend\r\ns = s & '/'\r\nend\r\nif c "
              "< 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns",
              "2 3 4 5 6 8 10 11 12 6 7 8 10 11 12 6 7 8 10 11 12 14", "/1/2/|string", "", "/1/2/|string", ""},
             {false,
              "sub f(n As Variant)\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & n\r\nwend\r\ns = s & "
              "'/'\r\nend\r\nif n < 3 then\r\nn = n + 1\r\ngoto L1\r\nend\r\nreturn s\r\nend sub\r\nf(1) & f(2)",
              "16 2 3 4 5 6 8 10 11 12 6 7 8 10 11 12 6 7 8 10 11 12 14 14 2 3 4 5 6 8 10 11 12 6 7 8 10 11 12 14 14",
              "/2/3//3/|string", "", "/2/3//3/|string", ""},
         })
        runStepSweep(s);
}

} // namespace
