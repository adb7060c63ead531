// A one-line if's part led by a range whose corners go over lines, its value going on below:
// the if ends on the value's last line, run, passed over and at each step limit, run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(OneLineRangeParts, TakenAndPassedOver)
{
    // taken, passed over, in the else-part, and inside another one-line if
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] &\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] &\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nif c > 5 then $[2,\r\n1] &\r\nc\r\nc = c + 1\r\nc", "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "c = 3\r\nif c > 5 then $[2,\r\n1] &\r\nc\r\nc = c + 1\r\nc", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "c = 3\r\nif c then x = 1 else $[2,\r\n\r\n1] -\r\nc\r\nc & x", "31|string", "", "31|string", ""},
        {true, 64, 100000, "c = 3\r\nif c then x = 1 else $[2,\r\n\r\n1] -\r\nc\r\nc & x", "31|string", "", "31|string", ""},
        {false, 64, 100000, "c = 0\r\nif c then x = 1 else $[2,\r\n1] -\r\nc\r\nc = c + 1\r\nc & x", "", "6行目 : エラー：x は未定義です", "", "6行目 : エラー：x は未定義です"},
        {true, 64, 100000, "c = 0\r\nif c then x = 1 else $[2,\r\n1] -\r\nc\r\nc = c + 1\r\nc & x", "", "6行目 : エラー：x は未定義です", "", "6行目 : エラー：x は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then if 1 then $[c,\r\n1] +\r\n\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nif c then if 1 then $[c,\r\n1] +\r\n\r\nc\r\nc", "3|integer", "", "3|integer", ""},
    });
}

TEST(OneLineRangeParts, ElsesAfterThePart)
{
    // the part ends on a later line: an else after it is nobody's, and a block's else after it
    // closes the block's then-part
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] +\r\nc else c = 9\r\nc", "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {true, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] +\r\nc else c = 9\r\nc", "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {false, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] +\r\nc\r\nelse c = 9\r\nc", "", "5行目 : elseの位置が誤っている", "", "5行目 : elseの位置が誤っている"},
        {true, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] +\r\nc\r\nelse c = 9\r\nc", "", "5行目 : elseの位置が誤っている", "", "5行目 : elseの位置が誤っている"},
        {false, 64, 100000, "c = 3\r\nx = 0\r\nif 1 then\r\nif 0 then $[c,\r\nc] \\\r\nc + 1\r\nelse\r\nc = 5\r\nend\r\nc & x", "30|string", "", "30|string", ""},
        {true, 64, 100000, "c = 3\r\nx = 0\r\nif 1 then\r\nif 0 then $[c,\r\nc] \\\r\nc + 1\r\nelse\r\nc = 5\r\nend\r\nc & x", "30|string", "", "30|string", ""},
        {false, 64, 100000, "c = 3\r\nx = 0\r\nif x then\r\nc = 1\r\nelse\r\nif c then $[c,\r\n2] mod\r\nc\r\nx = 4\r\nend\r\nc & x", "34|string", "", "34|string", ""},
        {true, 64, 100000, "c = 3\r\nx = 0\r\nif x then\r\nc = 1\r\nelse\r\nif c then $[c,\r\n2] mod\r\nc\r\nx = 4\r\nend\r\nc & x", "34|string", "", "34|string", ""},
    });
}

TEST(OneLineRangeParts, FailuresInThePart)
{
    // a division on the line of the symbol after its divisor, a name found nowhere on its line,
    // the corners' own failures, and nothing of it read where the part is passed over
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] /\r\n0\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] /\r\n0\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] *\r\nzz\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] *\r\nzz\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then $[2,\r\n1] *\r\nzz\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nif 0 then $[2,\r\n1] *\r\nzz\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nif c then $[zz,\r\n1] +\r\nc\r\nc", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif c then $[zz,\r\n1] +\r\nc\r\nc", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif c then $[2,\r\n1, 4] +\r\nc\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 3\r\nif c then $[2,\r\n1, 4] +\r\nc\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
    });
}

// The same part is reached repeatedly, taken on some passes or calls and passed over on others, so
// both ways of reading it must leave the reader at the same following line.
TEST(OneLineRangeParts, InLoopsAndSubs)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nif i > 1 then $[i,\r\n1] &\r\nc\r\nc = c + i\r\nnext\r\nc & i", "64|string", "", "64|string", ""},
        {true, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nif i > 1 then $[i,\r\n1] &\r\nc\r\nc = c + i\r\nnext\r\nc & i", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nx = 0\r\nwhile x < 3\r\nx = x + 1\r\nif x = 2 then $[x,\r\n1] /\r\n(x - 2)\r\nc = c + 1\r\nwend\r\nc & x", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = 0\r\nwhile x < 3\r\nx = x + 1\r\nif x = 2 then $[x,\r\n1] /\r\n(x - 2)\r\nc = c + 1\r\nwend\r\nc & x", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then $[m,\r\n1] /\r\nm - 1\r\nreturn m\r\nend sub\r\nf(2) & f(0) & f(1)", "201|string", "", "201|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nif m then $[m,\r\n1] /\r\nm - 1\r\nreturn m\r\nend sub\r\nf(2) & f(0) & f(1)", "201|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nif m > 1 then x = 1 else $[m,\r\n2] &\r\nnope\r\nreturn m\r\nend sub\r\ng(2) & g(0)", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g(m As Variant)\r\nif m > 1 then x = 1 else $[m,\r\n2] &\r\nnope\r\nreturn m\r\nend sub\r\ng(2) & g(0)", "", "4行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1\r\nif c then $[2,\r\n1] +\r\nc\r\nif c < 3 then goto L1\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1\r\nif c then $[2,\r\n1] +\r\nc\r\nif c < 3 then goto L1\r\nc", "3|integer", "", "", "2行目 : label：L1 は定義済です "},
    });
}

// The number strings name script lines in the order the steps reach them. A part passed over still
// takes a step, so its line is listed too.
TEST(OneLineRangeParts, StepLimits)
{
    // The inner if's passed-over part shows as 5, the line its range goes on to, and the block's
    // passed-over else-part as 8.
    runStepSweep({false, "c = 3\r\nx = 0\r\nif 1 then\r\nif 0 then $[c,\r\nc] \\\r\nc + 1\r\nelse\r\nc = 5\r\nend\r\nc & x", "2 3 4 5 8 10", "30|string", "", "30|string", ""});
    runStepSweep({false, "c = 3\r\nif c then x = 1 else $[2,\r\n\r\n1] -\r\nc\r\nc & x", "2 2 4 6", "31|string", "", "31|string", ""});
    runStepSweep({false, "c = 0\r\nfor i = 1 to 3\r\nif i > 1 then $[i,\r\n1] &\r\nc\r\nc = c + i\r\nnext\r\nc & i", "2 2 2 3 4 6 7 3 4 6 7 3 4 6 7 3 4 6 8", "64|string", "", "64|string", ""});
    // From the passed-over part at 3 the steps go straight to 5, so the value's last line, 4, is
    // no statement of its own.
    runStepSweep({false, "c = 3\r\nif c > 5 then $[2,\r\n1] &\r\nc\r\nc = c + 1\r\nc", "2 3 5 6", "4|integer", "", "4|integer", ""});
}
