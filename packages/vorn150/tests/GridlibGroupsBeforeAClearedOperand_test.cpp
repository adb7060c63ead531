// A return whose value holds closed groups among its operands, its last operand a name outside
// any group, a range read as the symbol after that name: the range, corners and all, clears
// the name's operand, and the return computes what is left over it, a division in or out of a
// group failing on the return's line.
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

TEST(GroupsBeforeAClearedOperand, ComputedOverTheClearedOperand)
{
    runBothWays({
        {"m = 2\r\nc = 3\r\nreturn m / (m - 1) + c\r\n$[m, 1]", "2|double", ""},
        {"m = 2\r\nc = 3\r\nreturn m / (m - 1) + c $[m, 1]", "2|double", ""},
        {"m = 2\r\nc = 3\r\nreturn (m - 1) & c\r\n\r\n$[3, 4]", "1|string", ""},
        {"m = 2\r\nc = 3\r\nreturn (m) / 2 + (m) - c\r\n$[m, 1]", "3|double", ""},
        {"m = 2\r\nc = 3\r\nreturn m / (m - 1) + m\r\n$[m, 1]", "2|double", ""},
        {"m = 2\r\nc = 3\r\nreturn (1 / m) * (2 / m) + c\r\n$[m, 1]", "0.5|double", ""},
        // a variable holding a range
        {"m = 2\r\nc = 3\r\nr = $[1, 2]\r\nreturn (m) + r\r\n$[m, 1]", "2|double", ""},
        {"c = 3\r\nfor m = 2 to 3\r\nreturn m / (m - 1) + c\r\n$[m, 1]\r\nnext\r\nreturn 7", "2|double", ""},
        {"c = 3\r\nm = 0\r\ndo\r\nm = m + 1\r\nreturn (m - 1) / m + c\r\n$[m, 1]\r\nloop until m > 1\r\nreturn 7",
         "0|double", ""},
        {"c = 3\r\nm = 2\r\nif c then return (m) + c\r\n$[m, 1]\r\nreturn 7", "2|double", ""},
    });
}

TEST(GroupsBeforeAClearedOperand, Failing)
{
    // a division on the return's line; the range's corners and count on their own lines; a
    // name found nowhere on the return's line once what stands before it is computed
    runBothWays({
        {"m = 2\r\nc = 3\r\nreturn (m / 0) + c\r\n$[m, 1]", "", "3行目 : ゼロ除算エラー"},
        {"m = 2\r\nc = 3\r\nreturn m / (c - 3) & c\r\n$[m, 1]", "", "3行目 : ゼロ除算エラー"},
        {"m = 2\r\nc = 3\r\nreturn m / (m - 1) + c\r\n$[m / 0, 1]", "", "4行目 : ゼロ除算エラー"},
        {"m = 2\r\nc = 3\r\nreturn m / (m - 1) + c\r\n$[m,\r\n1, 2]", "", "5行目 : エラー：引数の個数が合いません"},
        {"m = 2\r\nc = 3\r\nreturn m / (m - 1) + c\r\n$[nope, 1]", "", "4行目 : エラー：nope は未定義です"},
        {"m = 2\r\nc = 3\r\nreturn (m) / 0 + zz\r\n$[m, 1]", "", "3行目 : ゼロ除算エラー"},
        {"m = 2\r\nc = 3\r\nreturn (m) / 2 + zz\r\n$[m, 1]", "", "3行目 : エラー：zz は未定義です"},
        {"m = 2\r\nc = 3\r\nreturn (m) + zz\r\n$[m, 1]", "", "3行目 : エラー：zz は未定義です"},
    });
}

TEST(GroupsBeforeAClearedOperand, InASubsBody)
{
    runLocalAndGlobal(
        {
            {"sub h(m As Variant)\r\nc = m\r\nreturn m / (m - 1) + c\r\n$[m, 1]\r\nend sub\r\nh(2) & '|' & h(3)", "2|1.5|string", ""},
            {"sub h(m As Variant)\r\nc = m\r\nreturn m / (m - 1) + c\r\n$[m, 1]\r\nend sub\r\nh(2) & '|' & h(1)", "",
             "3行目 : ゼロ除算エラー"},
        },
        "h");
    // a Sub named last
    runLocalAndGlobal({{"sub f()\r\nreturn 5\r\nend sub\r\nm = 2\r\nreturn (m) / 2 + f\r\n$[m, 1]", "1|double", ""},
                       {"sub f()\r\nreturn 5\r\nend sub\r\nm = 2\r\nreturn (m) + f\r\n$[m, 1]", "2|double", ""}},
                      "f");
}

TEST(GroupsBeforeAClearedOperand, AtTheNestingLimit)
{
    // a Sub calling itself below times: the groups read deeper than the operand the range clears
    struct Deep {
        const char* value;
        int below;
        const char* result;
        const char* error;
    };
    const Deep rows[] = {
        {"m / (m - 1) + c", 132, "2|double", ""},
        {"m / (m - 1) + c", 133, "", "7行目 : エラー：式の入れ子が深すぎます"},
        {"m / (m - 1) + c", 134, "", "5行目 : エラー：式の入れ子が深すぎます"},
        {"((((m)))) - c", 131, "2|double", ""},
        {"((((m)))) - c", 132, "", "7行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : rows) {
        const std::string script = "c = 0\r\nz = 0\r\nm = 2\r\nsub w()\r\nc = c + 1\r\nif c < " + std::to_string(d.below)
            + " then z = w\r\nreturn " + d.value + "\r\n$[0, 0]\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.result, d.error, "", "4行目 : Sub：w は定義済です "}});
    }
}

TEST(GroupsBeforeAClearedOperand, StepLimits)
{
    runStepSweep({false, "sub h(m As Variant)\r\nc = m\r\nreturn m / (m - 1) + c\r\n$[m, 1]\r\nend sub\r\nh(2) & '|' & h(3)",
                  "6 2 3 3 2 3 3", "2|1.5|string", "", "2|1.5|string", ""},
                 "h");
    runStepSweep({false, "c = 3\r\nfor m = 2 to 3\r\nreturn m / (m - 1) + c\r\n$[m, 1]\r\nnext\r\nreturn 7", "2 2 2 3 3 4",
                  "2|double", "", "2|double", ""});
    runStepSweep({false,
                  "c = 3\r\nm = 0\r\ndo\r\nm = m + 1\r\nreturn (m - 1) / m + c\r\n$[m, 1]\r\nloop until m > 1\r\nreturn 7",
                  "2 3 4 5 5 6", "0|double", "", "0|double", ""});
}
