// A goto from the script's own level into a block if's part, the if not running: the part's
// statements are read one by one as the script's own, then the if's closing word as a
// statement of its own. Each runs twice in one interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// The "end" closing the part ends the script, the "else" fails on its line; after an exit in
// the part its rest, the "end" and the statements after it are read skipping, the value held
// left by what they read; a range after that "end" and a label looked up skipping.
TEST(GotoIntoIfParts, PartReadUpToItsClosingWord)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\ns = ''\r\nif c then\r\nlabel L1\r\nc = c + 1\r\ns = s & c\r\nexit\r\n'a' & 2\r\ns = s & 'x'\r\nend\r\ns = s & 'y'\r\nif c < 2 then goto L1\r\ns & c",
         "y|string", "", "y|string", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nelse\r\nc = c\r\nend\r\nif c < 2 then goto L1\r\nc",
         "", "5行目 : elseの位置が誤っている", "", "5行目 : elseの位置が誤っている"},
        {false, 64, 100000, "c = 0\r\nif c then\r\nc = 5\r\nelse\r\nlabel L1\r\nc = c + 1\r\nend\r\nc = c * 10\r\nif c < 30 then goto L1\r\nc",
         "11|double", "", "11|double", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then goto L1\r\ns = s & c\r\nend\r\nif c < 2 then goto L1\r\ns",
         "3|string", "", "3|string", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nend\r\n$[1, 2] + 1\r\nif c < 2 then goto L1\r\nc",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nif c = 1 then exit\r\nc = 7\r\nend\r\nif c < 2 then goto L1\r\nc",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nend\r\ngoto nowhere\r\nif c < 2 then goto L1\r\nc",
         "", "7行目 : 未定義のラベル", "", "7行目 : 未定義のラベル"},
    });
}

// The steps of the part, its closing word and the statements read skipping after an exit:
// the step limit's error names the line reached.
TEST(GotoIntoIfParts, StepsAfterAnExitInThePart)
{
    runStepSweep({false,
                  "c = 0\r\ns = ''\r\nif c then\r\nlabel L1\r\nc = c + 1\r\ns = s & c\r\nexit\r\n'a' & 2\r\ns = s & 'x'\r\nend\r\n"
                  "s = s & 'y'\r\nif c < 2 then goto L1\r\ns & c",
                  "2 3 4 5 6 7 8 9 11 12 12 5 6 7 8 9 10 11 12 12 13", "y|string", "", "y|string", ""});
    runStepSweep({false,
                  "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nif c = 1 then exit\r\nc = 7\r\nend\r\nif c < 2 then goto L1\r\nc",
                  "2 3 4 5 5 6 8 8 4 5 5 6 7 8 8 9", "7|integer", "", "7|integer", ""});
}

// A goto inside a running block if's part back to a label in it, then an exit: the rest of the
// part up to the if's "else" or "end" and the statements after the if are read skipping, at the
// script's own level, in a Sub body and in a loop's pass; a range after the "end", a label
// looked up skipping.
TEST(GotoIntoIfParts, ExitAfterAGotoInsideThePart)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nexit sub\r\ngoto L1\r\n'a' & c\r\n-3\r\nend\r\nreturn 7\r\nend sub\r\nf(3) & f(0)",
         "7|string", "", "7|string", ""},
        {false, 64, 100000, "c = 0\r\nif 1 then\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then goto L1\r\nexit\r\n'a' & c\r\nend\r\n5\r\nc",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "s = ''\r\nc = 0\r\nfor i = 1 to 3\r\nif 1 then\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then goto L1\r\nexit\r\nc = 9\r\nend\r\ns = s & i\r\nnext\r\ns & c",
         "3|string", "", "3|string", ""},
        {false, 64, 100000, "c = 0\r\nif 1 then\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then goto L1\r\nexit\r\nx = 1\r\nelse\r\ny = 2\r\nend\r\n'b'\r\nc",
         "b|string", "", "b|string", ""},
        {false, 64, 100000, "c = 0\r\nif 1 then\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then goto L1\r\nexit\r\n'a' & 4\r\nend",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nexit sub\r\ngoto nowhere\r\nend\r\nreturn 7\r\nend sub\r\nf(3)",
         "", "8行目 : 未定義のラベル", "", "8行目 : 未定義のラベル"},
        {false, 64, 100000, "c = 0\r\nif 1 then\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then goto L1\r\nexit\r\nend\r\n$[1, 2] + 1\r\nc",
         "1|integer", "", "1|integer", ""},
    });
    runStepSweep({false,
                  "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nexit sub\r\ngoto L1\r\n"
                  "'a' & c\r\n-3\r\nend\r\nreturn 7\r\nend sub\r\nf(3) & f(0)",
                  "14 2 3 4 5 6 6 5 6 6 5 6 6 7 8 9 12 12 2 3 4 5 6 6 7 8 9 12 12", "7|string", "", "7|string", ""});
    runStepSweep({false,
                  "s = ''\r\nc = 0\r\nfor i = 1 to 3\r\nif 1 then\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then goto L1\r\nexit\r\nc = 9\r\n"
                  "end\r\ns = s & i\r\nnext\r\ns & c",
                  "2 3 3 3 4 5 6 7 7 6 7 7 6 7 7 8 9 11 13", "3|string", "", "3|string", ""});
}

// An exit in a loop's body a goto landed in, the loop not running, ends the block the goto
// left pending: the statements after it are read skipping to the script's end, the value held
// and the steps as they leave them; a label looked up skipping still fails.
TEST(GotoIntoIfParts, ExitEndingAPendingBlock)
{
    const char* script = "c = 0\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nif c = 2 then exit\r\nwend\r\n"
                         "s = s & '/'\r\nend\r\nif c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\n'k' & 3\r\nc";
    runTwoRunCases({
        {false, 64, 100000, script, "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\nc = c + 1\r\nif c = 2 then exit\r\nwend\r\nend\r\n"
                            "if c < 2 then\r\ngoto L1\r\nend\r\ngoto nowhere\r\nc",
         "", "12行目 : 未定義のラベル", "", "12行目 : 未定義のラベル"},
    });
    runStepSweep({false, script, "2 3 4 5 6 7 7 9 11 12 13 6 7 7 8 9 11 12 13 6 7 7 8 9 11 12 13 15 16", "3|integer", "",
                  "3|integer", ""});
}

// A range assignment read skipping leaves the script's text as it was: a label made before it
// is still found by a goto after it, at the script's own level and in a Sub body.
TEST(GotoIntoIfParts, LabelFoundAfterASkippedRangeAssignment)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nlabel L\r\nc = c + 1\r\nif 0 then\r\n$[1, 2] = c\r\nend\r\nif c < 2 then goto L\r\nc",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nlabel L\r\nc = c + 1\r\nif 1 then\r\nx = 1\r\nelse\r\n$[1, 2] = c\r\nend\r\nif c < 2 then goto L\r\nc",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nlabel L\r\nn = n + 1\r\nif 0 then\r\n$[1, 2] = n\r\nend\r\nif n < 3 then goto L\r\nreturn n\r\nend sub\r\nf(0)",
         "3|integer", "", "3|integer", ""},
    });
}
