// "return value" with a range first on a later line, read skipping (a part not taken, a loop's
// last pass, the rest of a body after exit or continue), and "return a + b" whose last operand
// the range clears as the symbol after it: values, errors and their lines, every step limit,
// the nesting limit in the corners, run twice with local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// bump counts its calls in cnt, which a corner read skipping never makes
#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"
// Read skipping, the return's word is passed over and its value read as a statement of its
// own, the range below read as the symbol ending it: its corners are read but not computed (no
// call, no failing name or division), yet a count of corners other than two or four fails.
TEST(SkippedReturnBeforeRange, PartsNotTakenAndLoopsLeft)
{
    runLocalAndGlobal({
        {BUMP "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nreturn i\r\n$[i, 2]\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(4) & cnt",
         "n0|string", ""},
        {BUMP "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i < 9 then continue\r\nreturn i\r\n$[nope, 1 / 0]\r\nnext\r\nreturn cnt\r\nend sub\r\nf(4) & cnt",
         "00|string", ""},
        {BUMP "sub f(m As Variant)\r\nwhile m > 5\r\nreturn m\r\n$[m, 2]\r\nwend\r\nreturn 'w'\r\nend sub\r\nf(4) & cnt",
         "w0|string", ""},
        {BUMP "sub f(m As Variant)\r\ndo\r\nif 1 then exit\r\nreturn m\r\n$[bump(1), 2]\r\nloop until 1\r\nreturn cnt\r\nend sub\r\nf(4) & cnt",
         "00|string", ""},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nif m then return m\r\n$[bump(1), 2] & $[m,\r\n2]\r\nend\r\nreturn cnt\r\nend sub\r\nf(4) & cnt",
         "00|string", ""},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n// c\r\n$[m, 2]\r\nend\r\nreturn 'c'\r\nend sub\r\nf(4) & cnt",
         "c0|string", ""},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn 'a'\r\n\r\n$[1, 2] & 3\r\nend\r\nreturn 5\r\nend sub\r\nf(4) & cnt",
         "50|string", ""},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nif 1 then\r\nreturn m\r\n$[m, 2]\r\nend\r\nend\r\nreturn 'g'\r\nend sub\r\nf(4) & cnt",
         "g0|string", ""},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n$[m, 2, 3]\r\nend\r\nreturn 'h'\r\nend sub\r\nf(4) & cnt",
         "", "9行目 : エラー：引数の個数が合いません"},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n$[]\r\nend\r\nreturn 'h'\r\nend sub\r\nf(4) & cnt",
         "", "9行目 : エラー：型が合いません"},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n$[nope, 2] / 0\r\nend\r\nreturn 'i'\r\nend sub\r\nf(4) & cnt",
         "i0|string", ""},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nif i = m then return i\r\n$[i, 2, 3]\r\nend\r\nreturn 'j'\r\nend sub\r\nf(4) & cnt",
         "", "9行目 : エラー：引数の個数が合いません"},
        {BUMP "sub f(m As Variant)\r\nif m then\r\nx = 1\r\nelse\r\nif m then return m\r\n$[m, 2]\r\nend\r\nreturn 'k'\r\nend sub\r\nf(4) & cnt",
         "k0|string", ""},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn -m\r\n$[m, 2]\r\nx = 1\r\nend\r\nreturn 'l'\r\nend sub\r\nf(4) & cnt",
         "l0|string", ""},
        {BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n$[m,\r\n2] + 1\r\nreturn 2\r\nend\r\nreturn 'o'\r\nend sub\r\nf(4) & cnt",
         "o0|string", ""},
    },
                      "bump");
    const StepSweep sweeps[] = {
        {false, BUMP "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nreturn i\r\n$[i, 2]\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(4) & cnt",
         "5 6 14 7 7 7 8 8 9 9 10 12 12", "n0|string", "", "n0|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i < 9 then continue\r\nreturn i\r\n$[nope, 1 / 0]\r\nnext\r\nreturn cnt\r\nend sub\r\nf(4) & cnt",
         "5 6 14 7 7 7 8 8 9 9 10 11 8 8 9 9 10 11 8 8 9 9 10 11 8 8 9 9 10 12 12", "00|string", "", "00|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nwhile m > 5\r\nreturn m\r\n$[m, 2]\r\nwend\r\nreturn 'w'\r\nend sub\r\nf(4) & cnt",
         "5 6 13 7 8 8 9 11 11", "w0|string", "", "w0|string", ""},
        {false, BUMP "sub f(m As Variant)\r\ndo\r\nif 1 then exit\r\nreturn m\r\n$[bump(1), 2]\r\nloop until 1\r\nreturn cnt\r\nend sub\r\nf(4) & cnt",
         "5 6 14 7 8 8 9 9 10 12 12", "00|string", "", "00|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nif m then return m\r\n$[bump(1), 2] & $[m,\r\n2]\r\nend\r\nreturn cnt\r\nend sub\r\nf(4) & cnt",
         "5 6 14 7 8 8 8 9 12 12", "00|string", "", "00|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n// c\r\n$[m, 2]\r\nend\r\nreturn 'c'\r\nend sub\r\nf(4) & cnt",
         "5 6 14 7 8 8 9 10 12 12", "c0|string", "", "c0|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn 'a'\r\n\r\n$[1, 2] & 3\r\nend\r\nreturn 5\r\nend sub\r\nf(4) & cnt",
         "5 6 14 7 8 8 10 12 12", "50|string", "", "50|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nif 1 then\r\nreturn m\r\n$[m, 2]\r\nend\r\nend\r\nreturn 'g'\r\nend sub\r\nf(4) & cnt",
         "5 6 15 7 8 9 9 10 13 13", "g0|string", "", "g0|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n$[m, 2, 3]\r\nend\r\nreturn 'h'\r\nend sub\r\nf(4) & cnt",
         "5 6 13 7 8 8", "", "9行目 : エラー：引数の個数が合いません", "", "9行目 : エラー：引数の個数が合いません"},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n$[]\r\nend\r\nreturn 'h'\r\nend sub\r\nf(4) & cnt",
         "5 6 13 7 8 8", "", "9行目 : エラー：型が合いません", "", "9行目 : エラー：型が合いません"},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n$[nope, 2] / 0\r\nend\r\nreturn 'i'\r\nend sub\r\nf(4) & cnt",
         "5 6 13 7 8 8 9 11 11", "i0|string", "", "i0|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nif i = m then return i\r\n$[i, 2, 3]\r\nend\r\nreturn 'j'\r\nend sub\r\nf(4) & cnt",
         "5 6 13 7 8 8 8", "", "9行目 : エラー：引数の個数が合いません", "", "9行目 : エラー：引数の個数が合いません"},
        {false, BUMP "sub f(m As Variant)\r\nif m then\r\nx = 1\r\nelse\r\nif m then return m\r\n$[m, 2]\r\nend\r\nreturn 'k'\r\nend sub\r\nf(4) & cnt",
         "5 6 15 7 8 10 10 10 11 13 13", "k0|string", "", "k0|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn -m\r\n$[m, 2]\r\nx = 1\r\nend\r\nreturn 'l'\r\nend sub\r\nf(4) & cnt",
         "5 6 14 7 8 8 9 10 12 12", "l0|string", "", "l0|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n$[m,\r\n2] + 1\r\nreturn 2\r\nend\r\nreturn 'o'\r\nend sub\r\nf(4) & cnt",
         "5 6 15 7 8 8 10 11 11 13 13", "o0|string", "", "o0|string", ""},
    };
    // These rows are marked false, so bump and f do not outlast the run and the second run is
    // expected to repeat the first result, failures included.
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "bump");
}

// Run, the range read after the last operand clears it: "m + 1" returns m + an empty value.
TEST(SkippedReturnBeforeRange, OperationsOverTheClearedOperand)
{
    // With m = 4, "m + v" gives 4 and not 6, and with m = 's' it gives 's', which makes "40s0"
    // with the two zeros from cnt. A blank line before the range does not protect the operand ('a'
    // & m & 1 gives "a4"), but a comment line does: m * 2 - 1 gives 7, and -1 for 's'. Unlike in
    // skipped reading, the corners are computed here, so an unknown name or a division by zero
    // fails on the range's line. "if m" is false for 's', hence the 9 in "4090".
    runLocalAndGlobal({
        {BUMP "sub f(m As Variant)\r\nv = 2\r\nreturn m + v\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "40s0|string", ""},
        {BUMP "sub f(m As Variant)\r\nreturn 'a' & m & 1\r\n\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "a40as0|string", ""},
        {BUMP "sub f(m As Variant)\r\nreturn m * 2 - 1\r\n// c\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "70-10|string", ""},
        {BUMP "sub f(m As Variant)\r\nreturn m < 5\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "0000|string", ""},
        {BUMP "sub f(m As Variant)\r\nreturn m + 1\r\n$[nope, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "", "8行目 : エラー：nope は未定義です"},
        {BUMP "sub f(m As Variant)\r\nreturn m + 1\r\n$[1 / 0,\r\n2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "", "8行目 : ゼロ除算エラー"},
        {BUMP "sub f(m As Variant)\r\nreturn m + 1\r\n$[m, 2, 3]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "", "8行目 : エラー：引数の個数が合いません"},
        {BUMP "sub f(m As Variant)\r\nif m then return m + 1\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "4090|string", ""},
        {BUMP "sub f(m As Variant)\r\nif m > 9 then return m + 1\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "9090|string", ""},
        {BUMP "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then\r\nreturn i + m\r\n$[i, 2]\r\nend\r\nnext\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "2020|string", ""},
    },
                      "bump");
    runTwoRunCases({
        {false, 64, 100000, BUMP "sub f(m As Variant)\r\nreturn m & 'x'\r\n$[bump(1), 2] & bump(5)\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "", "2行目 : エラー：cnt は未定義です", "", "2行目 : エラー：cnt は未定義です"},
        {true, 64, 100000, BUMP "sub f(m As Variant)\r\nreturn m & 'x'\r\n$[bump(1), 2] & bump(5)\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "41s2|string", "", "", "1行目 : Sub：bump は定義済です "},
        {false, 64, 100000, "m = 4\r\nreturn m + 1\r\n$[m, 2]\r\nm / 0",
         "4|double", "", "4|double", ""},
        {true, 64, 100000, "m = 4\r\nreturn m + 1\r\n$[m, 2]\r\nm / 0",
         "4|double", "", "4|double", ""},
    });
    // a sign or a not over the emptied operand applies to its number alone
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nreturn -m\r\n$[m, 2]\r\nend sub\r\nf(4) + 1 & f('s')",
         "1|string", ""},
        {"sub f(m As Variant)\r\nreturn m + -1\r\n$[m, 2]\r\nend sub\r\nf(4) & f('s') & f(0)",
         "4s0|string", ""},
        {"sub f(m As Variant)\r\nreturn not m + 1\r\n$[m, 2]\r\nend sub\r\nf(4) & f(0)",
         "01|string", ""},
        {"sub f(m As Variant)\r\nreturn - m + 1\r\n$[m, 2]\r\nend sub\r\nf(4) & f(0)",
         "-40|string", ""},
        {"sub f(m As Variant)\r\nreturn m & not 0\r\n$[m, 2]\r\nend sub\r\nf(4) & f('s')",
         "", "2行目 : 式の構文エラー"},
        {"sub f(m As Variant)\r\nreturn not m\r\n$[m, 2]\r\nend sub\r\nf(0) = 0",
         "", "5行目 : f variant に integerは 代入できません"},
    },
                      "f");
    runStepSweep({false, "sub f(m As Variant)\r\nreturn -m\r\n$[m, 2]\r\nend sub\r\nf(4) + 1 & f('s')",
                  "5 2 2 2 2", "1|string", "", "1|string", ""});
    // Here the emptied operand is the 1 behind the sign, so m comes back unchanged: 4, 's' and 0
    // join to "4s0". Three calls give three pairs of 2.
    runStepSweep({false, "sub f(m As Variant)\r\nreturn m + -1\r\n$[m, 2]\r\nend sub\r\nf(4) & f('s') & f(0)",
                  "5 2 2 2 2 2 2", "4s0|string", "", "4s0|string", ""});
    // The "not" binds to m before the addition: f(4) is not 4, that is 0, and f(0) is 1, each plus
    // an emptied operand. Had the 1 been kept, the result would be "12" and not "01".
    runStepSweep({false, "sub f(m As Variant)\r\nreturn not m + 1\r\n$[m, 2]\r\nend sub\r\nf(4) & f(0)",
                  "5 2 2 2 2", "01|string", "", "01|string", ""});
    const StepSweep sweeps[] = {
        {false, BUMP "sub f(m As Variant)\r\nv = 2\r\nreturn m + v\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 11 7 8 8 7 8 8", "40s0|string", "", "40s0|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nreturn m & 'x'\r\n$[bump(1), 2] & bump(5)\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 10 7 7 2", "", "2行目 : エラー：cnt は未定義です", "", "2行目 : エラー：cnt は未定義です"},
        {false, BUMP "sub f(m As Variant)\r\nreturn 'a' & m & 1\r\n\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 11 7 7 7 7", "a40as0|string", "", "a40as0|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nreturn m * 2 - 1\r\n// c\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 11 7 7 7 7", "70-10|string", "", "70-10|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nreturn m < 5\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 10 7 7 7 7", "0000|string", "", "0000|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nreturn m + 1\r\n$[nope, 2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 10 7 7", "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {false, BUMP "sub f(m As Variant)\r\nreturn m + 1\r\n$[1 / 0,\r\n2]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 11 7 7", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, BUMP "sub f(m As Variant)\r\nreturn m + 1\r\n$[m, 2, 3]\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 10 7 7", "", "8行目 : エラー：引数の個数が合いません", "", "8行目 : エラー：引数の個数が合いません"},
        {false, BUMP "sub f(m As Variant)\r\nif m then return m + 1\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 11 7 7 7 7 7 7 8 9 9", "4090|string", "", "4090|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nif m > 9 then return m + 1\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 11 7 7 7 8 9 9 7 7 7 8 9 9", "9090|string", "", "9090|string", ""},
        {false, BUMP "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then\r\nreturn i + m\r\n$[i, 2]\r\nend\r\nnext\r\nend sub\r\nf(4) & cnt & f('s') & cnt",
         "5 6 14 7 7 7 8 9 9 10 12 8 9 9 10 7 7 7 8 9 9 10 12 8 9 9 10", "2020|string", "", "2020|string", ""},
        {false, "m = 4\r\nreturn m + 1\r\n$[m, 2]\r\nm / 0",
         "2 2", "4|double", "", "4|double", ""},
    };
    // For a row that fails, the list ends with the last step before the error, which may lie on a
    // later line: with "nope" in the corner the steps end at 7 and the error names 8.
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "bump");
}

// a name found nowhere fails where it is read, before the range below is read (a Sub called
// bare before it is called first); read skipping, nothing of the value is looked up
TEST(SkippedReturnBeforeRange, ANameFoundNowhere)
{
    runLocalAndGlobal({
        {BUMP "sub f(m As Variant)\r\nreturn m + nope\r\n$[bump(1), 2]\r\nend sub\r\nf(4) & cnt",
         "", "7行目 : エラー：nope は未定義です"},
        {BUMP "sub f(m As Variant)\r\nv = 2\r\nreturn v & nope & m\r\n$[1 / 0, 2]\r\nend sub\r\nf(4) & cnt",
         "", "8行目 : エラー：nope は未定義です"},
        {BUMP "sub f(m As Variant)\r\nreturn nope + m\r\n$[\r\nend sub\r\nf(4) & cnt",
         "", "7行目 : エラー：nope は未定義です"},
        {BUMP "sub f(m As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then\r\nreturn i - nope\r\n$[i, 2, 3]\r\nend\r\nnext\r\nend sub\r\nf(4) & cnt",
         "", "10行目 : エラー：引数の個数が合いません"},
        {BUMP "sub f(m As Variant)\r\nreturn m + bump + nope\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt",
         "", "7行目 : bump：関数呼び出しに'('がありません"},
    },
                      "bump");
    const StepSweep sweeps[] = {
        {false, BUMP "sub f(m As Variant)\r\nreturn m + nope\r\n$[bump(1), 2]\r\nend sub\r\nf(4) & cnt",
         "5 6 10 7 7", "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, BUMP "sub f(m As Variant)\r\nv = 2\r\nreturn v & nope & m\r\n$[1 / 0, 2]\r\nend sub\r\nf(4) & cnt",
         "5 6 11 7 8 8", "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {false, BUMP "sub f(m As Variant)\r\nreturn nope + m\r\n$[\r\nend sub\r\nf(4) & cnt",
         "5 6 10 7 7", "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, BUMP "sub f(m As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then\r\nreturn i - nope\r\n$[i, 2, 3]\r\nend\r\nnext\r\nend sub\r\nf(4) & cnt",
         "5 6 14 7 7 7 8 9 9", "", "10行目 : エラー：引数の個数が合いません", "", "10行目 : エラー：引数の個数が合いません"},
        {false, BUMP "sub f(m As Variant)\r\nreturn m + bump + nope\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt",
         "5 6 10 7 7", "", "7行目 : bump：関数呼び出しに'('がありません", "", "7行目 : bump：関数呼び出しに'('がありません"},
    };
    // As the Subs are local in these rows, the second run is expected to reach the same error and
    // not one about bump being defined already.
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "bump");
}

// the corners read skipping are as deep as a statement's after the if; run, as deep as a return's
TEST(SkippedReturnBeforeRange, TheCornersAtTheNestingLimit)
{
    // Each form is cut inside the first corner, where the nested text goes, and the number marks
    // the depth at the border between the value and the error that follow. Run, the border shrinks
    // with what encloses the return: 396 in the script itself, 395 in a Sub, 394 in an if within a
    // Sub. Skipped, it stays at 395 even inside the if or loop. The error names the range's line,
    // not the return's, since the corner is where the depth is used up.
    runDepthForms({
        {"sub f(m As Variant)\r\nif 0 then\r\nreturn m\r\n$[", ", 2]\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4)", 395,
         "r|string", "4行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nwhile m > 5\r\nif m then return m\r\n$[", ", 2]\r\nwend\r\nreturn 'w'\r\nend sub\r\nf(4)",
         395, "w|string", "4行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nfor i = 1 to 2\r\nif i = 1 then exit\r\nreturn i\r\n$[", ", 2]\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(4)",
         395, "n|string", "5行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nreturn m + 1\r\n$[", ", 2]\r\nend sub\r\nf(4)", 395, "4|double",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif 1 then\r\nreturn m & 'x'\r\n$[", ", 2]\r\nend\r\nend sub\r\nf(4)", 394, "4|string",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {"m = 4\r\nreturn m + 1\r\n$[", ", 2]", 396, "4|double", "3行目 : エラー：式の入れ子が深すぎます"},
    });
}

#undef BUMP

} // namespace
