// A return dividing before a name last on its line, a range first on a later line, read
// skipping: the word is passed over, then its value read as a statement of its own, the range
// read as the symbol ending it. Nothing is computed and no name is looked up, but the range's
// count is checked, a wrong one failing on the line of its "]".
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// scripts defining no Sub: local and global Subs read them alike, both runs the same
void runBothWays(const std::vector<LocalGlobalRow>& rows)
{
    runAlikeBothWays(rows);
}

} // namespace

TEST(SkippedReturnsDividingBeforeAName, PassedOver)
{
    // the division by zero and the name found nowhere are never reached; corners naming
    // nothing or dividing by zero are not computed
    runBothWays({
        {"k = 4\r\nc = 3\r\nif 0 then\r\nreturn k / j + zz\r\n$[j, 1]\r\nend\r\nreturn 7", "7|integer", ""},
        {"k = 4\r\nc = 3\r\nif 0 then\r\nreturn k / 0 + c\r\n\r\n$[nope, 1]\r\nend\r\nreturn 7", "7|integer", ""},
        {"k = 4\r\nc = 3\r\nif 0 then\r\nreturn k / 0 + zz\r\n$[1, 2] + $[j,\r\n1, 2, 3]\r\nend\r\nreturn 7",
         "7|integer", ""},
        {"k = 4\r\nc = 3\r\nif 0 then\r\nreturn k / (j - 1) + zz\r\n$[j / 0, 1]\r\ny = 1 / 0\r\nend\r\nreturn 7",
         "7|integer", ""},
        {"k = 4\r\nc = 3\r\nif k = 4 then\r\ny = 1\r\nelse\r\nreturn k / 0 + zz\r\n$[3, 4]\r\nend\r\nreturn y",
         "1|integer", ""},
        {"k = 4\r\nc = 3\r\nj = 2\r\nif 0 then\r\nif 1 then\r\nreturn -k / j + zz\r\n$[j, 1]\r\nend\r\nend\r\nreturn 7",
         "7|integer", ""},
        {"k = 4\r\nc = 3\r\nj = 0\r\nwhile j < 3\r\nj = j + 1\r\nif j < 3 then\r\nreturn k / j + c\r\n$[j, 1]\r\nend\r\nwend\r\nreturn 7",
         "4|double", ""},
    });
}

TEST(SkippedReturnsDividingBeforeAName, RangeCountsChecked)
{
    runBothWays({
        {"k = 4\r\nc = 3\r\nif 0 then\r\nreturn k mod 0 - zz\r\n$[3, 4, 5]\r\nend\r\nreturn 7", "",
         "5行目 : エラー：引数の個数が合いません"},
        {"k = 4\r\nc = 3\r\nif 0 then\r\nreturn k \\ 0 & zz\r\n$[j,\r\n1, 2]\r\nend\r\nreturn 7", "",
         "6行目 : エラー：引数の個数が合いません"},
        {"k = 4\r\nc = 3\r\nif 0 then\r\nreturn k / 0 + zz\r\n$[]\r\nend\r\nreturn 7", "", "5行目 : エラー：型が合いません"},
        {"k = 4\r\nc = 3\r\nfor j = 1 to 0\r\nreturn k / j + zz\r\n$[j, 1, 2]\r\nnext\r\nreturn 7", "",
         "5行目 : エラー：引数の個数が合いません"},
    });
}

TEST(SkippedReturnsDividingBeforeAName, SubsNamedInIt)
{
    // a Sub named bare last, or in the corners, is not called read skipping
    runLocalAndGlobal({{"sub f()\r\nreturn 5\r\nend sub\r\nk = 4\r\nif 0 then\r\nreturn 1 / k + f\r\n$[f, 1]\r\nend\r\nreturn 7",
                        "7|integer", ""}},
                      "f");
    runLocalAndGlobal({{"sub g(a As Variant)\r\nreturn a\r\nend sub\r\nk = 4\r\nif 0 then\r\nreturn 1 / k + g\r\n$[1, 2]\r\nend\r\nreturn 7",
                        "7|integer", ""}},
                      "g");
    // in a Sub's body, passed over on one call and taken on the next
    runLocalAndGlobal(
        {{"sub h(j As Variant)\r\nk = 4\r\nc = 3\r\nif j > 1 then\r\nreturn k / j + c\r\n$[j, 1]\r\nend\r\nreturn 7\r\nend sub\r\nh(1) & h(2)",
          "72|string", ""},
         {"sub h(j As Variant)\r\nk = 4\r\nif j > 1 then\r\nreturn k / j + zz\r\n$[j, 1, 2]\r\nend\r\nreturn 7\r\nend sub\r\nh(1)", "",
          "5行目 : エラー：引数の個数が合いません"}},
        "h");
}

TEST(SkippedReturnsDividingBeforeAName, AtTheNestingLimit)
{
    // a Sub calling itself below times, the return passed over in each call: the range, read
    // deeper than the statements around it, fails first where the nesting runs out
    struct Deep {
        int below;
        const char* range;
        const char* value;
        const char* error;
    };
    const Deep rows[] = {
        {132, "$[0, 0]", "132|integer", ""},
        {132, "$[c, 1, 2]", "", "9行目 : エラー：引数の個数が合いません"},
        {133, "$[0, 0]", "", "9行目 : エラー：式の入れ子が深すぎます"},
        {133, "$[c, 1, 2]", "", "9行目 : エラー：式の入れ子が深すぎます"},
        {134, "$[0, 0]", "", "5行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : rows) {
        const std::string script = "c = 0\r\nz = 0\r\nk = 4\r\nsub w()\r\nc = c + 1\r\nif c < " + std::to_string(d.below)
            + " then z = w\r\nif 0 then\r\nreturn k / c + zz\r\n" + d.range + "\r\nend\r\nreturn c\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "4行目 : Sub：w は定義済です "}});
    }
}

TEST(SkippedReturnsDividingBeforeAName, StepLimits)
{
    runStepSweep({false, "k = 4\r\nc = 3\r\nif 0 then\r\nreturn k / j + zz\r\n$[j, 1]\r\nend\r\nreturn 7", "2 3 4 4 5 7 7",
                  "7|integer", "", "7|integer", ""});
    runStepSweep({false, "k = 4\r\nc = 3\r\nif 0 then\r\nreturn k mod 0 - zz\r\n$[3, 4, 5]\r\nend\r\nreturn 7", "2 3 4 4", "",
                  "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"});
    runStepSweep({false,
                  "k = 4\r\nc = 3\r\nj = 0\r\nwhile j < 3\r\nj = j + 1\r\nif j < 3 then\r\nreturn k / j + c\r\n$[j, 1]\r\nend\r\nwend\r\nreturn 7",
                  "2 3 4 5 6 7 7 8", "4|double", "", "4|double", ""});
    runStepSweep({false,
                  "sub h(j As Variant)\r\nk = 4\r\nc = 3\r\nif j > 1 then\r\nreturn k / j + c\r\n$[j, 1]\r\nend\r\nreturn 7\r\nend sub\r\nh(1) & h(2)",
                  "10 2 3 4 5 5 6 8 8 2 3 4 5 5 6", "72|string", "", "72|string", ""},
                 "h");
}
