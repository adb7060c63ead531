// A call whose arguments go on over line ends, a value going on after it on later lines,
// passed over on a loop's last pass after a continue: nothing of it runs, the value held is
// what its literals and signs leave, and steps and lines go on as when it is read. So too a
// value below its "=".
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// for, while and do bodies in a Sub and at the top level; a pass run before the skipped one
// failing where the call is run
TEST(SkippedArgsOverLines, PassedOverAfterAContinue)
{
    runLocalAndGlobal(
        {
            {"sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ns = s & i\r\ng(i,\r\nn)\r\n& 1\r\nnext\r\nreturn s & '/' & i\r\nend sub\r\nf(2) & ' ' & f(3)",
             "1/3 13/4|string", ""},
            {"sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ng(i,\r\n'a')\r\n& 'b'\r\nnext\r\nend sub\r\nf(2)",
             "|variant", ""},
            {"sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nif i = 2 then continue\r\ng(i,\r\n-3)\r\n* 2\r\nwend\r\nend sub\r\nf(2)",
             "|variant", ""},
            {"sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ni = 0\r\ndo\r\ni = i + 1\r\nif i = 2 then continue\r\ng(i,\r\n2.5)\r\n- 1\r\nloop until i >= n\r\nend sub\r\nf(2)",
             "|variant", ""},
            {"sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor i = 1 to 2\r\nif i = 2 then continue\r\ns = s & i\r\ng(i,\r\n'x y')\r\n& -1\r\nnext\r\n",
             "-1|integer", ""},
            {"sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ng(nope,\r\n1 / 0)\r\n& g(i,\r\nn)\r\nnext\r\nreturn i\r\nend sub\r\nf(2)",
             "", "7行目 : エラー：nope は未定義です"},
            {"sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ng(i, 1,\r\n2)\r\n& 1\r\nnext\r\nreturn i\r\nend sub\r\nf(2)",
             "", "8行目 : 引数の数が間違っています g(a As Variant, b As Variant)"},
        },
        "g");
}

TEST(SkippedArgsOverLines, EveryStepLimitAroundThem)
{
    const StepSweep sweeps[] = {
        {false, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ns = s & i\r\ng(i,\r\nn)\r\n& 1\r\nnext\r\nreturn s & '/' & i\r\nend sub\r\nf(2) & ' ' & f(3)",
         "4 15 5 6 6 6 7 7 8 9 2 2 12 7 7 8 9 12 7 7 8 9 13 13 5 6 6 6 7 7 8 9 2 2 12 7 7 8 9 12 7 7 8 9 2 2 12 7 7 8 9 13 13",
         "1/3 13/4|string", "", "1/3 13/4|string", ""},
        {false, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor i = 1 to 2\r\nif i = 2 then continue\r\ns = s & i\r\ng(i,\r\n'x y')\r\n& -1\r\nnext\r\n",
         "4 5 5 5 6 6 7 8 2 2 11 6 6 7 8 11 6 6 7 8",
         "-1|integer", "", "-1|integer", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

// "name =" with its value on a later line, read skipping on the last pass or after a continue
// as the step limit is met there: the statements after it name their own lines
TEST(SkippedArgsOverLines, EveryStepLimitAroundAValueBelowItsEquals)
{
    const StepSweep sweeps[] = {
        {false, "n = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nk =\r\n\r\n'a' & i\r\nn = n + i\r\nnext\r\nn & '|' & k",
         "2 2 2 3 3 4 7 8 3 3 4 7 8 3 3 4 7 8 3 3 4 7 9", "4|a3|string", "", "4|a3|string", ""},
        {false, "n = 0\r\ni = 0\r\ndo\r\ni = i + 1\r\nif i = 3 then continue\r\ny =\r\n-(i * 2)\r\nn = n + y\r\nloop until i >= 3\r\nn & '|' & y",
         "2 3 4 5 5 6 8 10 4 5 5 6 8 10 4 5 5 6 8 10", "-6|-4|string", "", "-6|-4|string", ""},
        {false, "sub f(q As Variant)\r\nk = 0\r\nwhile k < q\r\nk =\r\nk + 1\r\nif k = 2 then continue\r\nm = k\r\nwend\r\nreturn m & '|' & k\r\nend sub\r\nf(3)",
         "11 2 3 4 6 6 7 8 4 6 6 7 4 6 6 7 8 4 6 6 7 9 9", "3|3|string", "", "3|3|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
