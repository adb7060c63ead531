// Assignments of names, numbers and strings between operators in a Sub's body, run by the
// assignment's compiled form without the forms tried before it: a Sub or a built-in as the
// target, values going on over line ends or ended by a word (a for's head, a one-line if's
// parts), errors inside the call, recursion and the call depth, a file run from the call, and
// the step limit striking in the calls.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// A Sub's or built-in's name on the left of "=" is taken as a call and not as a new variable. One
// that takes parameters fails at once for want of "(", on the assignment's own line. The
// parameterless g gets past that, and the assignment is then refused by type, reported one line
// further down.
TEST(PlainAssignments, SubsAndBuiltinsAsTargets)
{
    const char* const subs = "sub g\r\nreturn 1\r\nend sub\r\nsub w(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\n";
    // This is a named local, as the cases take its c_str() and the pointer must stay valid until
    // runTwoRunCases returns.
    const std::string twoParams = std::string(subs) + "sub f(k As Variant)\r\ns = k\r\nw = s + 1\r\nreturn s\r\nend sub\r\nf(2)";
    const std::string none = std::string(subs) + "sub f(k As Variant)\r\ns = k\r\ng = s + 1\r\nreturn g\r\nend sub\r\nf(2)";
    const char* const builtin = "sub f(k As Variant)\r\ns = k\r\nLEN = s + 1\r\nreturn s\r\nend sub\r\nf(2)";
    const char* const oneParam = "sub f(k As Variant)\r\ns = k\r\nSTR = s\r\nreturn STR\r\nend sub\r\nf(2)";
    const char* const wantsList = "9行目 : w：関数呼び出しに'('がありません";
    // The value is called a double because s + 1 is arithmetic, even with s an integer; the step
    // sweep below assigns plain s to g and is told integer instead.
    const char* const noneTyped = "10行目 : g variant に doubleは 代入できません";
    // The second run with global Subs names g and not f, since g is the first Sub the script
    // defines.
    const char* const gDefined = "1行目 : Sub：g は定義済です ";
    const char* const fDefined = "1行目 : Sub：f は定義済です ";
    runTwoRunCases({
        {false, 64, 100000, twoParams.c_str(), "", wantsList, "", wantsList},
        {true, 64, 100000, twoParams.c_str(), "", wantsList, "", gDefined},
        {false, 64, 100000, none.c_str(), "", noneTyped, "", noneTyped},
        {true, 64, 100000, none.c_str(), "", noneTyped, "", gDefined},
        {false, 64, 100000, builtin, "", "3行目 : LEN：関数呼び出しに'('がありません", "",
         "3行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 100000, oneParam, "", "3行目 : STR：関数呼び出しに'('がありません", "",
         "3行目 : STR：関数呼び出しに'('がありません"},
        {true, 64, 100000, oneParam, "", "3行目 : STR：関数呼び出しに'('がありません", "", fDefined},
    });
}

// The scripts return what the assignment stored, so both the value and the type it gave the target
// can be seen.
TEST(PlainAssignments, ValuesAndErrorsInTheCall)
{
    // an operator leading the next line goes on with the value
    const char* const signBelow = "sub f(k As Variant)\r\ns = k\r\n- 1\r\nreturn s\r\nend sub\r\nf(5)";
    // The blank line does not end the value, and mod binds tighter than "+": 5 + (1 mod 2) is 6,
    // while (5 + 1) mod 2 would be 0.
    const char* const wordBelow = "sub f(k As Variant)\r\ns = k + 1\r\n\r\nmod 2\r\nreturn s\r\nend sub\r\nf(5)";
    const char* const byZero = "sub f(k As Variant)\r\ns = k\r\nt = s / 0\r\nreturn t\r\nend sub\r\nf(5)";
    const char* const nowhere = "sub f(k As Variant)\r\ns = k\r\nt = s + nope\r\nreturn t\r\nend sub\r\nf(5)";
    // f(10) is 53 and f(4) is 8, together 61. In both, the block takes 1 off twice: at i = 2 (3
    // becomes 2) and at i = 4 (9 becomes 8).
    const char* const inBlocks = "sub f(k As Variant)\r\ns = 0\r\nfor i = 1 to k\r\ns = s + i\r\nif s mod 3 = 0 then\r\n"
                                 "s = s - 1\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nf(10) + f(4)";
    // The failed RUN does not end the call: s still goes from 1 to 2, so the case expects a value
    // and an error together.
    const char* const fileRun = "sub f(k As Variant)\r\ns = k\r\na = RUN('nofile.txt')\r\ns = s + 1\r\nreturn s\r\n"
                                "end sub\r\nf(1)";
    const char* const noFile = "3行目 : ファイルが開けません nofile.txt";
    runTwoRunCases({
        {false, 64, 100000, signBelow, "4|double", "", "4|double", ""},
        {false, 64, 100000, wordBelow, "6|double", "", "6|double", ""},
        {false, 64, 100000, byZero, "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, nowhere, "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, inBlocks, "61|double", "", "61|double", ""},
        {true, 64, 100000, inBlocks, "61|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, fileRun, "2|integer", noFile, "2|integer", noFile},
    });
}

// A local Sub is not visible in its own body, so the recursive call is an undefined name there.
// Only a global one can recurse, and then the second number of the case limits how deeply calls
// may nest.
TEST(PlainAssignments, Recursion)
{
    // f(6) adds k + 1 on each level down to k = 1, and f(0) adds nothing: 7 + 6 + 5 + 4 + 3 + 2 +
    // 0 = 27.
    const char* const recursive = "sub f(k As Integer)\r\ns = k\r\nif k > 0 then\r\ns = s + 1\r\ns = s + f(k - 1)\r\nend\r\n"
                                  "return s\r\nend sub\r\nf(6)";
    const char* const unseen = "5行目 : エラー：f は未定義です";
    const char* const defined = "1行目 : Sub：f は定義済です ";
    // Going from f(6) down to f(0) nests seven calls, so a depth of 8 is enough and 6 is not. The
    // second run expects the same "already defined" error after the failed run too, as the Sub is
    // kept.
    runTwoRunCases({
        {false, 64, 100000, recursive, "", unseen, "", unseen},
        {true, 64, 100000, recursive, "27|integer", "", "", defined},
        {true, 8, 100000, recursive, "27|integer", "", "", defined},
        {true, 6, 100000, recursive, "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", defined},
    });
}

// The value of a for's head ends at "to" or "step", and that of a one-line if's part at "else",
// with more text following on the same line.
TEST(PlainAssignments, EndedByAWord)
{
    const char* const subTarget = "sub g\r\nreturn 2\r\nend sub\r\nsub w(a As Variant, b As Variant)\r\nreturn a\r\n"
                                  "end sub\r\nsub f(k As Variant)\r\ns = 0\r\nfor w = 1 to 3\r\ns = s + 1\r\nnext\r\n"
                                  "return s\r\nend sub\r\nf(3)";
    // With k = 3 the loop goes from 2 to 5 by 2, so i is 2 and 4 and s ends as 6.
    const char* const stepped = "sub f(k As Variant)\r\ns = 0\r\nfor i = k - 1 to k + 2 step 2\r\ns = s + i\r\nnext\r\n"
                                "return s\r\nend sub\r\nf(3)";
    const char* const nowhere = "sub f(k As Variant)\r\ns = 0\r\nfor i = nope to 3\r\ns = s + i\r\nnext\r\nreturn s\r\n"
                                "end sub\r\nf(3)";
    // The else part divides by zero, so f(3) + f(2) = 6 + 4 shows that it isn't worked out when
    // the condition holds; f(1) takes it and fails.
    const char* const parts = "sub f(k As Variant)\r\nif k > 1 then s = k * 2 else s = k / 0\r\nreturn s\r\nend sub\r\n";
    const std::string bothParts = std::string(parts) + "f(3) + f(2)";
    const std::string elseFails = std::string(parts) + "f(1)";
    // Here no if belongs to the "then": the value still ends before it, s gets 1 and the Sub goes
    // on to its return.
    const char* const stray = "sub f(k As Variant)\r\ns = k then\r\nreturn s\r\nend sub\r\nf(1)";
    const char* const wantsList = "9行目 : w：関数呼び出しに'('がありません";
    runTwoRunCases({
        {false, 64, 100000, subTarget, "", wantsList, "", wantsList},
        {true, 64, 100000, subTarget, "", wantsList, "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, stepped, "6|integer", "", "6|integer", ""},
        {false, 64, 100000, nowhere, "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, bothParts.c_str(), "10|double", "", "10|double", ""},
        {false, 64, 100000, elseFails.c_str(), "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, stray, "1|integer", "", "1|integer", ""},
    });
}

// Each sweep gives the script, a list of numbers that can be followed as lines of that script, and
// the values and errors of two runs.
TEST(PlainAssignments, StepLimitInTheCalls)
{
    runStepSweep({false,
                  "sub f(k As Variant)\r\ns = 0\r\nfor i = 1 to k\r\ns = s + i\r\nif s mod 3 = 0 then\r\ns = s - 1\r\n"
                  "end\r\nnext\r\nreturn s\r\nend sub\r\nf(3)",
                  "11 2 3 3 3 4 5 6 8 4 5 6 8 4 5 6 8 4 5 6 9 9", "5|integer", "", "5|integer", ""});
    runStepSweep({false, "sub f(k As Variant)\r\ns = k * 2\r\nt = s - 1\r\nreturn t\r\nend sub\r\nx = f(1)\r\nx = x + f(2)\r\nx",
                  "6 2 3 4 4 7 2 3 4 4 8", "4|double", "", "4|double", ""});
    // The list ends with 2 2, the line of g's return: g is really called before the assignment to
    // it is refused.
    runStepSweep({false, "sub g\r\nreturn 1\r\nend sub\r\nsub f(k As Variant)\r\ns = k\r\ng = s\r\nreturn s\r\nend sub\r\nf(2)",
                  "4 9 5 6 2 2", "", "7行目 : g variant に integerは 代入できません", "",
                  "7行目 : g variant に integerは 代入できません"});
    runStepSweep({false, "sub f(k As Variant)\r\ns = 0\r\nfor i = k - 1 to k + 2 step 2\r\ns = s + i\r\nnext\r\nreturn s\r\n"
                  "end sub\r\nf(3)",
                  "8 2 3 3 3 3 4 5 4 5 4 6 6", "6|integer", "", "6|integer", ""});
    runStepSweep({false, "sub f(k As Variant)\r\nif k > 1 then s = k * 2 else s = k / 0\r\nreturn s\r\nend sub\r\n"
                  "f(3) + f(2)",
                  "5 2 2 2 3 3 2 2 2 3 3", "10|double", "", "10|double", ""});
}

} // namespace
