// A for whose body opens with a range on a line of its own, later ranges in its value and the
// value going on below after an operator. The header's last part reads that range as the symbol
// after its value, so a later pass starts at the range's "]" with the value held going on from
// there; the first pass and the last, read skipping, are the statement's own.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(ForBodiesLedByARangeGoingOnBelow, Passes)
{
    // a "to" part read as "3" or "c + 2" is cleared by the range: no pass runs
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {true, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = c + m\r\nnext\r\nc & m", "01|string", "", "01|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to c + 2\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nc = c + m\r\nnext\r\nc & m", "01|string", "", "01|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc &\r\nm\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1,\r\nm] &\r\nc\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nif m > 1 then c = c + 1\r\nnext\r\nc & m", "24|string", "", "24|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nexit\r\nnext\r\nc & m", "01|string", "", "01|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\ncontinue\r\nnext\r\nc & m", "04|string", "", "04|string", ""},
    });
}

TEST(ForBodiesLedByARangeGoingOnBelow, Failing)
{
    // on the line where the reader computes each part
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nzz\r\nc = c + m\r\nnext\r\nc & m", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m, 3] &\r\nc\r\nc = c + m\r\nnext\r\nc & m", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] + $[1, m] /\r\n0\r\nc = c + m\r\nnext\r\nc & m", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nf(1)\r\nc = c + m\r\nnext\r\nc & m", "", "4行目 : エラー：f は未定義です", "", "4行目 : エラー：f は未定義です"},
    });
}

TEST(ForBodiesLedByARangeGoingOnBelow, ReadSkipping)
{
    // a wrong count still fails where it closes; a name below is not looked up
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nif 0 then\r\nfor m = 1 to 3\r\n$[m, 1] & $[1, m, 3] &\r\nc\r\nc = c + m\r\nnext\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 0\r\n$[m, 1] & $[1, m] &\r\nzz\r\nc = c + m\r\nnext\r\nc & m", "01|string", "", "01|string", ""},
    });
}

TEST(ForBodiesLedByARangeGoingOnBelow, InSubsAndNestedLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g()\r\nfor m = 1 to 3\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = c + m\r\nnext\r\nreturn c & m\r\nend sub\r\nc = 0\r\ng()", "", "10行目 : ')'がありません", "", "10行目 : ')'がありません"},
        {true, 64, 100000, "sub g()\r\nfor m = 1 to 3\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = c + m\r\nnext\r\nreturn c & m\r\nend sub\r\nc = 0\r\ng()", "", "10行目 : ')'がありません", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g()\r\nfor m = 1 to 3\r\n$[m, 1] & $[1, m] &\r\nzz\r\nnext\r\nreturn 1\r\nend sub\r\nc = 0\r\nc", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "sub g()\r\nfor m = 1 to 3\r\n$[m, 1] & $[1, m] &\r\nzz\r\nnext\r\nreturn 1\r\nend sub\r\nc = 0\r\nc", "0|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nfor m = 1 to 2\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = c + m\r\nnext\r\nnext\r\nc & m & i", "013|string", "", "013|string", ""},
    });
}

TEST(ForBodiesLedByARangeGoingOnBelow, StepLimit)
{
    runStepSweep({false, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = c + m\r\nnext\r\nc & m",
                  "2 2 2 3 5 6 3 5 6 3 5 6 3 5 7", "64|string", "", "64|string", ""});
}
