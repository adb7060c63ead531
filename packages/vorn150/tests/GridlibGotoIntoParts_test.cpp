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
