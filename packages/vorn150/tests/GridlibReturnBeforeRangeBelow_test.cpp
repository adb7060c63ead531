// "return value" alone on its line with a range first on a later one: the range, corners and
// all, is read as the symbol after the value's last operand, which clears what that operand
// held; the rest from the range on is read skipping. Run twice, local and global Subs, every
// step limit, the nesting limit in the corners.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks what a script gives when the symbol after a returned operand is a range on a later line.
// Scripts with their expected values and errors go to the runners of TwoRunCases.h, and many of
// them go again with the lines that step limits strike on, so a shift in what is evaluated shows
// as a wrong result and a shift in what counts as a step as a wrong line. Plain returns come
// first, then one-line ifs, where an untaken return leaves the range to run as a statement. Errors
// and strikes count lines from the script's first, so a line added to a script moves them.
TEST(ReturnBeforeRangeBelow, TheValueAndTheCorners)
{
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nreturn m\r\n$[m, 2]\r\nend sub\r\nf(4)",
         "|variant", ""},
        {"sub f(m As Variant)\r\nreturn m\r\n$[m, 2] & $[m,\r\n2] + 1\r\nend sub\r\nf(4) & f(0)",
         "|string", ""},
        {"sub f(m As Variant)\r\nv = 'abc'\r\nreturn v\r\n\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(4) & 'x'",
         "x|string", ""},
        {"sub f(m As Variant)\r\nreturn 'a'\r\n// c\r\n$[1, 2] & 3\r\nend sub\r\nf(4)",
         "a|string", ""},
        {"sub f(m As Variant)\r\nreturn (m)\r\n$[m,\r\n2]\r\nend sub\r\nf(4)",
         "|variant", ""},
        {"sub f(m As Variant)\r\nreturn m\r\n$[m, 2, 3]\r\nend sub\r\nf(4)",
         "", "3行目 : エラー：引数の個数が合いません"},
        {"sub f(m As Variant)\r\nreturn m\r\n$[nope, 2]\r\nend sub\r\nf(4)",
         "", "3行目 : エラー：nope は未定義です"},
        {"sub f(m As Variant)\r\nreturn m\r\n$[1 / 0,\r\n2]\r\nend sub\r\nf(4)",
         "", "3行目 : ゼロ除算エラー"},
        {"sub f(m As Variant)\r\nreturn m\r\n$[]\r\nend sub\r\nf(4)",
         "", "3行目 : エラー：型が合いません"},
        {"sub f(m As Variant)\r\nreturn m\r\n$[1, 2] / 0 & nope\r\nend sub\r\nf(4)",
         "|variant", ""},
        {"sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then\r\nreturn i\r\n$[i, 2]\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(4)",
         "|variant", ""},
        {"sub f(m As Variant)\r\nif m then\r\nx = 1\r\nelse\r\nreturn m\r\n$[m, 2]\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4) & f(0)",
         "r|string", ""},
        {"sub f(m As Variant)\r\nreturn nope\r\n$[1, 2]\r\nend sub\r\nf(4)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub f(m As Variant)\r\nreturn m + 1\r\n$[m, 2]\r\nend sub\r\nf(4)",
         "4|double", ""},
    },
                      "f");
    runLocalAndGlobal({
        {"sub b(n As Variant)\r\nreturn 3 / n\r\nend sub\r\nsub f(m As Variant)\r\nreturn m\r\n$[b(1), b(0)]\r\nend sub\r\nf(4)",
         "", "3行目 : ゼロ除算エラー"},
        {"sub b(n As Variant)\r\nreturn 3 / n\r\nend sub\r\nsub f(m As Variant)\r\nreturn m\r\n$[b(1), b(3)]\r\nend sub\r\nf(4) & 'z'",
         "z|string", ""},
    },
                      "b");
    runLocalAndGlobal({
        {"sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(m As Variant)\r\nreturn g\r\n$[1, 2]\r\nend sub\r\nf(4)",
         "", "6行目 : g：関数呼び出しに'('がありません"},
    },
                      "g");
    // the top level: the run keeps nothing it returns
    runTwoRunCases({
        {false, 64, 100000, "m = 4\r\nreturn m\r\n$[m, 2]", "|error", "", "|error", ""},
        {true, 64, 100000, "m = 4\r\nreturn m\r\n$[m, 2]", "|error", "", "|error", ""},
        {false, 64, 100000, "m = 4\r\nreturn m\r\n$[m, 2]\r\nm / 0", "|error", "", "|error", ""},
        {true, 64, 100000, "m = 4\r\nreturn m\r\n$[m, 2]\r\nm / 0", "|error", "", "|error", ""},
    });
}

// Repeats chosen scripts under growing step limits, so that the steps are checked as well as the
// result. The third field lists the line struck under limit 1, 2, 3 and so on; past the end of the
// list the script reaches the value or error given after it.
TEST(ReturnBeforeRangeBelow, EveryStepLimit)
{
    const StepSweep sweeps[] = {
        {false, "sub f(m As Variant)\r\nreturn m\r\n$[m, 2]\r\nend sub\r\nf(4)",
         "5 2 2", "|variant", "", "|variant", ""},
        {false, "sub f(m As Variant)\r\nreturn m\r\n$[m, 2] & $[m,\r\n2] + 1\r\nend sub\r\nf(4) & f(0)",
         "6 2 2 2 2", "|string", "", "|string", ""},
        {false, "sub f(m As Variant)\r\nv = 'abc'\r\nreturn v\r\n\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(4) & 'x'",
         "8 2 3 3", "x|string", "", "x|string", ""},
        {false, "sub f(m As Variant)\r\nreturn (m)\r\n$[m,\r\n2]\r\nend sub\r\nf(4)",
         "6 2 2", "|variant", "", "|variant", ""},
        {false, "sub f(m As Variant)\r\nreturn m\r\n$[1 / 0,\r\n2]\r\nend sub\r\nf(4)",
         "6 2 2", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, "sub b(n As Variant)\r\nreturn 3 / n\r\nend sub\r\nsub f(m As Variant)\r\nreturn m\r\n$[b(1), b(0)]\r\nend sub\r\nf(4)",
         "4 8 5 5 2 2 2 2", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, "sub b(n As Variant)\r\nreturn 3 / n\r\nend sub\r\nsub f(m As Variant)\r\nreturn m\r\n$[b(1), b(3)]\r\nend sub\r\nf(4) & 'z'",
         "4 8 5 5 2 2 2 2", "z|string", "", "z|string", ""},
        {false, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then\r\nreturn i\r\n$[i, 2]\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(4)",
         "10 2 2 2 3 4 4 5 7 3 4 4 5", "|variant", "", "|variant", ""},
        {false, "sub f(m As Variant)\r\nif m then\r\nx = 1\r\nelse\r\nreturn m\r\n$[m, 2]\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4) & f(0)",
         "10 2 3 5 5 6 8 8 2 3 5 5 6", "r|string", "", "r|string", ""},
        {false, "m = 4\r\nreturn m\r\n$[m, 2]\r\nm / 0",
         "2 2", "|error", "", "|error", ""},
    };
    // Index 4 is the character right after "sub ", so it tells which Sub the script defines first.
    // The last sweep defines none; its character there is the 4 of "m = 4", which falls through to
    // "f". A sweep whose first Sub has some other name would also be given "f", so the choice has
    // to grow with it.
    for (const StepSweep& s : sweeps)
        runStepSweep(s, s.script[4] == 'b' ? "b" : s.script[4] == 'g' ? "g" : "f");
}

// the corners are read one deeper than the value's statement, inside a block one deeper still
TEST(ReturnBeforeRangeBelow, TheCornersAtTheNestingLimit)
{
    // Each level around the return takes one from the depth the corners can reach: 396 at the top
    // level, 395 in a Sub's body, 394 in an if block within that body. The error names the line
    // the corners stand on, 3 or, with the block's extra line, 4.
    runDepthForms({
        {"sub f(m As Variant)\r\nreturn m\r\n$[", ", 2]\r\nend sub\r\nf(4)", 395, "|variant",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"m = 4\r\nreturn m\r\n$[", ", 2] & 1", 396, "|error", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif 1 then\r\nreturn m\r\n$[", ", 2]\r\nend\r\nend sub\r\nf(4)", 394, "|variant",
         "4行目 : エラー：式の入れ子が深すぎます"},
    });
}

// "if … then return value" the same: taken, the return reads the range; not taken, the value is
// read after the if as a statement of its own, the range after it, and then the range's
TEST(ReturnBeforeRangeBelow, AOneLineIfsReturn)
{
    // In the first row f(4) takes the return and gives nothing, while f(0) passes over it, runs
    // the range as a statement and reaches "return 9", so the two joined are "9". An untaken
    // return still leaves its value and range to be evaluated: f(0) fails on nope in the corners,
    // and on LEN without its "(". Under "if 0 then" the whole part is skipped, so even "1 / 0" in
    // a corner does not fail.
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nif m then return m\r\n$[m, 2] & $[m,\r\n2]\r\nreturn 9\r\nend sub\r\nf(4) & f(0)",
         "9|string", ""},
        {"sub f(m As Variant)\r\nv = 'abc'\r\nif m > 2 then return v\r\n\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(4) & f(2)",
         "9|string", ""},
        {"sub f(m As Variant)\r\nif m then return m\r\n$[nope, 2]\r\nreturn 9\r\nend sub\r\nf(0)",
         "", "3行目 : エラー：nope は未定義です"},
        {"sub f(m As Variant)\r\nif m then return m\r\n$[1, 2] / 0\r\nreturn 9\r\nend sub\r\nf(4) & f(0)",
         "", "4行目 : ゼロ除算エラー"},
        {"sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = m then return i\r\n$[i, 2]\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(2) & f(5)",
         "n|string", ""},
        {"sub f(m As Variant)\r\nif 0 then\r\nif m then return m\r\n$[1 / 0, 2]\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4)",
         "r|string", ""},
        {"sub f(m As Variant)\r\nif m then return LEN\r\n$[1, 2]\r\nreturn 9\r\nend sub\r\nf(0)",
         "", "3行目 : LEN：関数呼び出しに'('がありません"},
    },
                      "f");
    runTwoRunCases({
        {false, 64, 100000, "m = 0\r\nif m then return m\r\n$[m, 2]", "0 2 0 2|range", "", "0 2 0 2|range", ""},
        {true, 64, 100000, "m = 0\r\nif m then return m\r\n$[m, 2]", "0 2 0 2|range", "", "0 2 0 2|range", ""},
        {false, 64, 100000, "m = 3\r\nif m then return m\r\n$[m, 2]\r\nm / 0", "|error", "", "|error", ""},
        {true, 64, 100000, "m = 3\r\nif m then return m\r\n$[m, 2]\r\nm / 0", "|error", "", "|error", ""},
    });
    const StepSweep sweeps[] = {
        {false, "sub f(m As Variant)\r\nif m then return m\r\n$[m, 2] & $[m,\r\n2]\r\nreturn 9\r\nend sub\r\nf(4) & f(0)",
         "7 2 2 2 2 2 2 3 5 5", "9|string", "", "9|string", ""},
        {false, "sub f(m As Variant)\r\nv = 'abc'\r\nif m > 2 then return v\r\n\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(4) & f(2)",
         "8 2 3 3 3 2 3 3 3 5 6 6", "9|string", "", "9|string", ""},
        {false, "sub f(m As Variant)\r\nif m then return m\r\n$[nope, 2]\r\nreturn 9\r\nend sub\r\nf(0)",
         "6 2 2 2", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, "sub f(m As Variant)\r\nif m then return m\r\n$[1, 2] / 0\r\nreturn 9\r\nend sub\r\nf(4) & f(0)",
         "6 2 2 2 2 2 2 3", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = m then return i\r\n$[i, 2]\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(2) & f(5)",
         "8 2 2 2 3 3 3 4 5 3 3 3 4 2 2 2 3 3 3 4 5 3 3 3 4 5 3 3 3 4 5 3 3 3 4 6 6", "n|string", "", "n|string", ""},
        {false, "sub f(m As Variant)\r\nif 0 then\r\nif m then return m\r\n$[1 / 0, 2]\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4)",
         "8 2 3 3 3 4 6 6", "r|string", "", "r|string", ""},
        {false, "sub f(m As Variant)\r\nif m then return LEN\r\n$[1, 2]\r\nreturn 9\r\nend sub\r\nf(0)",
         "6 2 2 2", "", "3行目 : LEN：関数呼び出しに'('がありません", "", "3行目 : LEN：関数呼び出しに'('がありません"},
        {false, "m = 0\r\nif m then return m\r\n$[m, 2]",
         "2 2 2 3", "0 2 0 2|range", "", "0 2 0 2|range", ""},
        {false, "m = 3\r\nif m then return m\r\n$[m, 2]\r\nm / 0",
         "2 2 2", "|error", "", "|error", ""},
    };
    // The Sub name is left to its default, since the scripts in this table define f or no Sub at
    // all; no choice by letter is needed as in EveryStepLimit.
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
    // taken, the corners are read as deep as a return's; not taken, as deep as a statement's
    runDepthForms({
        {"sub f(m As Variant)\r\nif m then return m\r\n$[", ", 2]\r\nreturn 9\r\nend sub\r\nf(4)", 394, "|variant",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return m\r\n$[", ", 2]\r\nreturn 9\r\nend sub\r\nf(0)", 396, "9|integer",
         "3行目 : エラー：式の入れ子が深すぎます"},
    });
}


} // namespace
