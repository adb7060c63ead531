// A return dividing before a variable last on its line that holds a range, a range first on a
// later line: the range read as the symbol after that variable clears it as it clears a number,
// so the return computes what is left over the cleared operand. A range variable read elsewhere
// in the value (divided, or dividing) is computed with, and stays as it was.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Row = LocalGlobalRow;

} // namespace

TEST(RangeHeldCleared, ReturnsOverTheClearedRange)
{
    // the later range's corners and count read on its own lines, a division before the variable
    // failing on the return's line first
    const Row rows[] = {
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 + r\r\n$[3, 4]", "2|double", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2, 3, 4]\r\nreturn k mod 3 & r\r\n$[3, 4]", "1|string", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / c + r\r\n\r\n$[3,\r\n4]", "1.33333333333333|double", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k \\ 3 * r\r\n$[3, 4]", "0|double", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 = r\r\n$[3, 4]", "0|double", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 + c + r\r\n$[r, 4]", "5|double", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 + r\r\n$[3, 4, 5]", "", "5行目 : エラー：引数の個数が合いません"},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 + r\r\n$[zz, 1]", "", "5行目 : エラー：zz は未定義です"},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 + r\r\n$[c / 0, 1]", "", "5行目 : ゼロ除算エラー"},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 0 + r\r\n$[zz, 1]", "", "4行目 : ゼロ除算エラー"},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 + r\r\n$[]", "", "5行目 : エラー：型が合いません"},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn r / 2 + r\r\n$[3, 4]", "0|double", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / r + c\r\n$[3, 4]", "", "4行目 : ゼロ除算エラー"},
    };
    runAlikeBothWays(rows);
}

TEST(RangeHeldCleared, InLoopsAndIfs)
{
    // taken on each pass, passed over while the if is false (a count still checked), in an else
    const Row rows[] = {
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nfor j = 1 to 2\r\nreturn k / j + r\r\n$[j, 1]\r\nnext\r\nreturn 7", "4|double", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nfor j = 0 to 2\r\nif j > 1 then\r\nreturn k / j + r\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7",
         "2|double", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nfor j = 0 to 2\r\nif j > 0 then\r\nreturn k / (j - 1) + r\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7",
         "", "6行目 : ゼロ除算エラー"},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nj = 0\r\ndo\r\nj = j + 1\r\nreturn k / j * r\r\n$[j, 1]\r\nloop until j > 1\r\nreturn 7",
         "0|double", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nif 0 then\r\nreturn k / 0 + r\r\n$[3, 4]\r\nend\r\nreturn 7", "7|integer", ""},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nif 0 then\r\nreturn k / 0 + r\r\n$[3, 4, 5]\r\nend\r\nreturn 7", "",
         "6行目 : エラー：引数の個数が合いません"},
        {"k = 4\r\nc = 3\r\nr = $[1, 2]\r\nif k = 1 then\r\ny = 1\r\nelse\r\nreturn k / 0 - r\r\n$[3, 4]\r\nend\r\nreturn 7", "",
         "7行目 : ゼロ除算エラー"},
    };
    runAlikeBothWays(rows);
}

TEST(RangeHeldCleared, InSubBodies)
{
    // the range given as an argument or made in the body; a Sub never called fails nothing
    runLocalAndGlobal(
        {
            {"sub f(k As Variant, r As Variant)\r\nreturn k / 2 + r\r\n$[3, 4]\r\nend sub\r\nq = $[1, 2]\r\nf(4, q) & '|' & f(2, 5)",
             "2|1|string", ""},
            {"sub f(k As Variant)\r\nr = $[1, k]\r\nreturn 1 / k + r\r\n$[k, 1]\r\nend sub\r\nf(2) & f(4)", "0.50.25|string", ""},
            {"sub f(k As Variant)\r\nr = $[1, k]\r\nreturn 1 / k + r\r\n$[k, 1]\r\nend sub\r\nf(2) & f(0)", "", "3行目 : ゼロ除算エラー"},
            {"sub f(k As Variant)\r\nr = $[1, k]\r\nreturn 1 / k + r\r\n$[k, 1, 2]\r\nend sub\r\nf(2)", "",
             "4行目 : エラー：引数の個数が合いません"},
            {"sub f(k As Variant)\r\nr = $[1, 2]\r\nreturn k / 0 + r\r\n$[3, 4]\r\nend sub\r\nk = 5\r\nk", "5|integer", ""},
        },
        "f");
}

TEST(RangeHeldCleared, AtTheNestingLimit)
{
    // a Sub calling itself below times: the range, read one deeper than the value, fails first
    struct Deep {
        int below;
        const char* value;
        const char* error;
    };
    const Deep rows[] = {
        {132, "2|double", ""},
        {133, "", "9行目 : エラー：式の入れ子が深すぎます"},
        {134, "", "6行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : rows) {
        const std::string script = "c = 0\r\nz = 0\r\nk = 4\r\nr = $[1, 2]\r\nsub w()\r\nc = c + 1\r\nif c < "
            + std::to_string(d.below) + " then z = w\r\nreturn k / 2 + r\r\n$[0, 0]\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "5行目 : Sub：w は定義済です "}});
    }
}

TEST(RangeHeldCleared, StepLimits)
{
    runStepSweep({false, "k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 + r\r\n$[3, 4]", "2 3 4 4", "2|double", "", "2|double", ""});
    runStepSweep({false, "k = 4\r\nc = 3\r\nr = $[1, 2]\r\nfor j = 1 to 2\r\nreturn k / j + r\r\n$[j, 1]\r\nnext\r\nreturn 7",
                  "2 3 4 4 4 5 5 6", "4|double", "", "4|double", ""});
    runStepSweep({false,
                  "k = 4\r\nc = 3\r\nr = $[1, 2]\r\nfor j = 0 to 2\r\nif j > 1 then\r\nreturn k / j + r\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7",
                  "2 3 4 4 4 5 6 6 7 9 5 6 6 7 9 5 6 6 7", "2|double", "", "2|double", ""});
    runStepSweep({false, "sub f(k As Variant)\r\nr = $[1, k]\r\nreturn 1 / k + r\r\n$[k, 1]\r\nend sub\r\nf(2) & f(4)",
                  "6 2 3 3 2 3 3", "0.50.25|string", "", "0.50.25|string", ""});
}
