// A statement led by a range whose corners go over lines, its value going on below with
// divisions and names found nowhere: a division fails on the line of the symbol read after its
// divisor, a name found nowhere on the line it stands on, in the reader's order, run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(RangeLedValueFailsBelow, Divisions)
{
    // at the text's end, before a later statement, blank lines or a comment, and before an
    // operator on the divisor's own line; those by a value that is not zero compute
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0\r\n\r\nx = 1", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0\r\n\r\nx = 1", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc / 0 + 1\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc / 0 + 1\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc mod 0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc mod 0\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\n1 \\ 0\r\n' x\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\n1 \\ 0\r\n' x\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] / 0 +\r\nc\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] / 0 +\r\nc\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] \\\r\n2 + c", "3|double", "", "3|double", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] \\\r\n2 + c", "3|double", "", "3|double", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0 $[1, 1]", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0 $[1, 1]", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
    });
}

TEST(RangeLedValueFailsBelow, NamesFoundNowhere)
{
    // on the value's last line, with the next statement below, and a division on either side
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\nc + zz + 1\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\nc + zz + 1\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] / 0 +\r\nzz", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] / 0 +\r\nzz", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc / 0 * zz", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc / 0 * zz", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz / 0", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz / 0", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + zz +\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] + zz +\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\nzz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\nzz", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
    });
}

TEST(RangeLedValueFailsBelow, InBodiesAndLoops)
{
    // In two loops the expected results depend on c keeping its value where c + 1 or c - 1 stands
    // right above the range. In the for loop c stays 0, so (2 - c) is 2 on each pass; if c grew,
    // the second pass would take mod 2 - 2 = 0 and fail. In the goto loop c stays 2, so neither a
    // zero division nor the end of the loop is reached, and the limit of 100000 steps stops it.
    // Changing what stands between such a line and its range can change these results.
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\n$[m,\r\n1] /\r\nm\r\nreturn m\r\nend sub\r\nf(2) & f(0)", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\n$[m,\r\n1] /\r\nm\r\nreturn m\r\nend sub\r\nf(2) & f(0)", "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\n$[m,\r\n1] +\r\nnope\r\nreturn m\r\nend sub\r\nf(2)", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(m As Variant)\r\n$[m,\r\n1] +\r\nnope\r\nreturn m\r\nend sub\r\nf(2)", "", "4行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 2\r\nlabel L1\r\nc = c - 1\r\n$[2,\r\n1] /\r\nc\r\nif c > -3 then goto L1\r\nc", "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 100000, "c = 2\r\nlabel L1\r\nc = c - 1\r\n$[2,\r\n1] /\r\nc\r\nif c > -3 then goto L1\r\nc", "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : label：L1 は定義済です "},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\n$[i,\r\n1] mod\r\n(2 - c)\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\n$[i,\r\n1] mod\r\n(2 - c)\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 0\r\nif 1 then\r\n$[2,\r\n1] /\r\nc\r\nend\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nif 1 then\r\n$[2,\r\n1] /\r\nc\r\nend\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
    });
}

// A range-led statement counts on the line its "]" stands on, as the corners are read before the
// step is taken.
TEST(RangeLedValueFailsBelow, StepLimits)
{
    runStepSweep({false, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\nc\r\nc", "2 4 6", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz\r\nc", "2 4", "", "5行目 : エラー：zz は未定義です", "",
                  "5行目 : エラー：zz は未定義です"});
    // the range clears the count, so the loop never ends: each pass's steps on their lines
    runStepSweep({false, "c = 2\r\nlabel L1\r\nc = c - 1\r\n$[2,\r\n1] /\r\nc\r\nif c > -3 then goto L1\r\nc",
                  "2 3 5 7 7 3 5 7 7 3 5 7 7", "", "3行目 : エラー：実行ステップ数の上限を超えました", "",
                  "3行目 : エラー：実行ステップ数の上限を超えました"});
}

TEST(RangeLedValueFailsBelow, InBlocks)
{
    // in a part taken and one passed over, nested, in a Sub's if, and the corners' own failures
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\nx = 0\r\nif 1 then\r\n$[2,\r\n1] /\r\n0\r\nend\r\nx & c", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\nx = 0\r\nif 1 then\r\n$[2,\r\n1] /\r\n0\r\nend\r\nx & c", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nif 1 then\r\n$[2,\r\n1] +\r\nzz\r\nend\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif 1 then\r\n$[2,\r\n1] +\r\nzz\r\nend\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 1 then\r\n$[2,\r\n\r\n1] &\r\nc\r\nelse\r\nc = 1\r\nend\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nif 1 then\r\n$[2,\r\n\r\n1] &\r\nc\r\nelse\r\nc = 1\r\nend\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2,\r\n1] /\r\n0\r\nelse\r\nc = 1\r\nend\r\nc", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\n$[2,\r\n1] /\r\n0\r\nelse\r\nc = 1\r\nend\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 3\r\nif 1 then\r\nif c then\r\n$[c,\r\n1] *\r\nc\r\nend\r\nc = c + 1\r\nend\r\nc", "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "c = 3\r\nif 1 then\r\nif c then\r\n$[c,\r\n1] *\r\nc\r\nend\r\nc = c + 1\r\nend\r\nc", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\n$[m,\r\n1] /\r\nm - 1\r\nreturn 'y'\r\nend\r\nreturn 'n'\r\nend sub\r\nf(2) & f(0) & f(1)", "yny|string", "", "yny|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nif m then\r\n$[m,\r\n1] /\r\nm - 1\r\nreturn 'y'\r\nend\r\nreturn 'n'\r\nend sub\r\nf(2) & f(0) & f(1)", "yny|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 3\r\nif 1 then\r\n$[2,\r\n1, 3] +\r\nc\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 3\r\nif 1 then\r\n$[2,\r\n1, 3] +\r\nc\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif 1 then\r\n$[zz,\r\n1] +\r\nc\r\nend\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif 1 then\r\n$[zz,\r\n1] +\r\nc\r\nend\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
    });
    runStepSweep({false, "c = 3\r\nif 1 then\r\n$[2,\r\n1] /\r\nc\r\nend\r\nc", "2 4 7", "3|integer", "", "3|integer", ""});
}

// In the first script g is called twice by the loop, with k at 2 and then 1, and once more at the
// end, where 0 - 2 gives the -2. A returned division by zero on a Sub's last line fails on the
// line of "end sub". A one-line if has no end of its own, yet its part still goes on over line
// ends after an operator, so only the c below that value is the next statement.
TEST(RangeLedValueFailsBelow, ReturnedAndInOneLineIfs)
{
    // a return's range going on below, in a loop's body and failing, and a one-line if's part
    runTwoRunCases({
        {false, 64, 100000, "sub g\r\nn = 2\r\nreturn $[1,\r\nn] -\r\nn\r\nend sub\r\nfor k = 2 to 1 step -1\r\ng\r\nnext\r\ng", "-2|double", "", "-2|double", ""},
        {true, 64, 100000, "sub g\r\nn = 2\r\nreturn $[1,\r\nn] -\r\nn\r\nend sub\r\nfor k = 2 to 1 step -1\r\ng\r\nnext\r\ng", "-2|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn $[m,\r\n2] /\r\nm\r\nend sub\r\ng(2) & g(0)", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn $[m,\r\n2] /\r\nm\r\nend sub\r\ng(2) & g(0)", "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] +\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nif c then $[2,\r\n1] +\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 3\r\nif 1 then\r\nif c then $[2,\r\n1] /\r\n0\r\nend\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nif 1 then\r\nif c then $[2,\r\n1] /\r\n0\r\nend\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
    });
}

TEST(RangeLedValueFailsBelow, ReturnedValues)
{
    // "return $[…" with the corners over lines and the value going on below: in a Sub's body,
    // in a part taken and one passed over, failing below or in the corners, and at the top
    runTwoRunCases({
        {false, 64, 100000, "sub g\r\nn = 2\r\nreturn $[1,\r\nn] -\r\nn\r\nend sub\r\nfor k = 2 to 1 step -1\r\ng\r\nnext\r\ng", "-2|double", "", "-2|double", ""},
        {true, 64, 100000, "sub g\r\nn = 2\r\nreturn $[1,\r\nn] -\r\nn\r\nend sub\r\nfor k = 2 to 1 step -1\r\ng\r\nnext\r\ng", "-2|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn $[m,\r\n2] /\r\nm\r\nend sub\r\ng(2) & g(0)", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn $[m,\r\n2] /\r\nm\r\nend sub\r\ng(2) & g(0)", "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn $[m,\r\n2] +\r\nzz\r\nend sub\r\ng(2)", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn $[m,\r\n2] +\r\nzz\r\nend sub\r\ng(2)", "", "4行目 : エラー：zz は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nif m then\r\nreturn $[m,\r\n2] &\r\nm\r\nend\r\nreturn 'n'\r\nend sub\r\ng(2) & g(0)", "2n|string", "", "2n|string", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nif m then\r\nreturn $[m,\r\n2] &\r\nm\r\nend\r\nreturn 'n'\r\nend sub\r\ng(2) & g(0)", "2n|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn $[m,\r\n2, 3] &\r\nm\r\nend sub\r\ng(2)", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn $[m,\r\n2, 3] &\r\nm\r\nend sub\r\ng(2)", "", "3行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nif 0 then\r\nreturn $[m,\r\n2] &\r\nm\r\nend\r\nreturn 'n'\r\nend sub\r\ng(2) & g(0)", "nn|string", "", "nn|string", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nif 0 then\r\nreturn $[m,\r\n2] &\r\nm\r\nend\r\nreturn 'n'\r\nend sub\r\ng(2) & g(0)", "nn|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 1\r\nreturn $[c,\r\n2] +\r\nc\r\nc = 5", "1|double", "", "1|double", ""},
        {true, 64, 100000, "c = 1\r\nreturn $[c,\r\n2] +\r\nc\r\nc = 5", "1|double", "", "1|double", ""},
    });
    runStepSweep({false, "sub g(m As Variant)\r\nreturn $[m,\r\n2] /\r\nm\r\nend sub\r\ng(2) & g(0)", "6 2 3 2 3", "",
                  "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"});
}
