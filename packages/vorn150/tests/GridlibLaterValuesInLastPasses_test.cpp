// Loops whose body holds an assignment with its value on a later line beside an exit or a
// continue: the pass read skipping (the last, or the rest after the word) leaves the value its
// skipped reading leaves, the loop ending the script or the Sub; each run twice.
#include "TwoRunCases.h"

TEST(LaterValuesInLastPasses, TheSkippedReadingLeavesItsValue)
{
    runTwoRunCases({
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\ns =\r\n\r\ns & 'a'\r\nif i = 2 then continue\r\nnext",
         "a|string", "", "a|string", ""},
        {true, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\ns =\r\n\r\ns & 'a'\r\nif i = 2 then continue\r\nnext",
         "a|string", "", "a|string", ""},
        {false, 64, 100000, "x = 0\r\nfor i = 1 to 2\r\nx =\r\n-7\r\nif i = 9 then exit\r\nnext",
         "-7|integer", "", "-7|integer", ""},
        {true, 64, 100000, "x = 0\r\nfor i = 1 to 2\r\nx =\r\n-7\r\nif i = 9 then exit\r\nnext",
         "-7|integer", "", "-7|integer", ""},
        {false, 64, 100000, "i = 0\r\ndo\r\ni = i + 1\r\nif i > 1 then exit\r\nx =\r\n'q' & i\r\nloop until i > 5",
         "0|double", "", "0|double", ""},
        {true, 64, 100000, "i = 0\r\ndo\r\ni = i + 1\r\nif i > 1 then exit\r\nx =\r\n'q' & i\r\nloop until i > 5",
         "0|double", "", "0|double", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to n\r\ns =\r\n-4\r\nif i = 1 then continue\r\nnext\r\nend sub\r\nf(2) & '|' & f(0)",
         "||string", "", "||string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to n\r\ns =\r\n-4\r\nif i = 1 then continue\r\nnext\r\nend sub\r\nf(2) & '|' & f(0)",
         "||string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "s = 0\r\nfor i = 1 to 2\r\nfor j = 1 to 2\r\ns =\r\ns + j * 10\r\nif j = 1 then continue\r\nnext\r\nnext",
         "10|integer", "", "10|integer", ""},
        {true, 64, 100000, "s = 0\r\nfor i = 1 to 2\r\nfor j = 1 to 2\r\ns =\r\ns + j * 10\r\nif j = 1 then continue\r\nnext\r\nnext",
         "10|integer", "", "10|integer", ""},
        {false, 64, 100000, "s = 0\r\nfor i = 1 to 3\r\ns =\r\nnope\r\nif i = 2 then continue\r\nnext",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "s = 0\r\nfor i = 1 to 3\r\ns =\r\nnope\r\nif i = 2 then continue\r\nnext",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
    });
}

TEST(LaterValuesInLastPasses, StepLimits)
{
    // every step of the passes and of the skipped reading, the line each limit names
    const StepSweep sweeps[] = {
        {false, "s = ''\r\nfor i = 1 to 3\r\ns =\r\n\r\ns & 'a'\r\nif i = 2 then continue\r\nnext",
         "2 2 2 3 6 6 7 3 6 6 7 3 6 6 7 3 6 6", "a|string", "", "a|string", ""},
        {false, "s = 0\r\nfor i = 1 to 2\r\nfor j = 1 to 2\r\ns =\r\ns + j * 10\r\nif j = 1 then continue\r\nnext\r\nnext",
         "2 2 2 3 3 3 4 6 6 7 4 6 6 7 4 6 6 8 3 3 3 4 6 6 7 4 6 6 7 4 6 6 8 3 3 3 4 6 6", "10|integer", "", "10|integer", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}
