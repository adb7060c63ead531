// A statement led by ")" whose rest divides before its line ends: the rest goes on from the
// value held, each division computed as the symbol after its divisor is read and failing on that
// symbol's line. Read skipping nothing is divided and the line ends crossed are counted.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Row = LocalGlobalRow;

} // namespace

TEST(CloseDivisionsOverLines, FailingOnTheLineOfTheSymbolAfterTheDivisor)
{
    const Row rows[] = {
        {"x = 3\r\nn = 2\r\n) / (n - 2) +\r\n1\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 2\r\n) / (n - 2)\r\n+ 1\r\nx", "", "4行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 2\r\n) mod (n - 2) -\r\n\r\n2\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n) / n &\r\nn &\r\nn / (n - 1)\r\nx", "", "6行目 : ゼロ除算エラー"},
    };
    runAlikeBothWays(rows);
}

TEST(CloseDivisionsOverLines, PassingLeavesTheHeldValue)
{
    const Row rows[] = {
        {"x = 3\r\nn = 1\r\n) / n +\r\n1\r\nx", "3|integer", ""},
        {"x = 'ab'\r\nn = 1\r\n) / n +\r\n1\r\nx", "ab|string", ""},
        {"x = $[1, 2]\r\nn = 1\r\n) \\ n *\r\n3\r\nx", "1 2 1 2|range", ""},
        // the statement after it runs from the rest's last line
        {"x = 2.5\r\nn = 1\r\n) / n +\r\n// c\r\n1\r\nx = x & n\r\nx", "", "7行目 : x double に stringは 代入できません"},
    };
    runAlikeBothWays(rows);
}

TEST(CloseDivisionsOverLines, InLoopsAndIfs)
{
    const Row rows[] = {
        {"x = 3\r\nfor n = 0 to 2\r\nif n > 1 then\r\n) / (n - 2) +\r\n1\r\nend\r\nnext\r\nx", "", "4行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\nif 0 then\r\n) / n +\r\n\r\n1\r\nend\r\nx = x & n\r\nx", "",
         "9行目 : x integer に stringは 代入できません"},
        {"x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n) / n &\r\nn\r\nx = x & n\r\nwend\r\nx", "",
         "8行目 : x integer に stringは 代入できません"},
    };
    runAlikeBothWays(rows);
}

// The same body must work for one argument and fail for the next: m(1) divides by -1 and passes,
// then m(2) divides by 0.
TEST(CloseDivisionsOverLines, InSubBodies)
{
    runLocalAndGlobal(
        {
            {"sub m(n As Variant)\r\nx = n\r\n) / (n - 2) +\r\n1\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "",
             "3行目 : ゼロ除算エラー"},
            {"sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n) / (n - 2) +\r\n1\r\nx = x + 1\r\nend\r\nreturn x\r\nend sub\r\n"
             "m(1) & '|' & m(2)",
             "", "4行目 : ゼロ除算エラー"},
            {"sub m(n As Variant)\r\nx = n\r\n) / n +\r\n1\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "1|2|string", ""},
        },
        "m");
}

TEST(CloseDivisionsOverLines, AtTheNestingLimit)
{
    struct Deep {
        int below;
        const char* value;
        const char* error;
    };
    const Deep rows[] = {
        {133, "133|integer", ""},
        {134, "", "5行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : rows) {
        const std::string script = "c = 0\r\nz = 0\r\nn = 1\r\nsub w()\r\nc = c + 1\r\nif c < " + std::to_string(d.below)
            + " then z = w\r\n) / n +\r\n1\r\nreturn c\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "4行目 : Sub：w は定義済です "}});
    }
}

TEST(CloseDivisionsOverLines, StepLimits)
{
    runStepSweep({false, "x = 3\r\nn = 2\r\n) / (n - 2) +\r\n1\r\nx", "2 3", "", "3行目 : ゼロ除算エラー", "",
                  "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "x = 3\r\nfor n = 0 to 2\r\nif n > 1 then\r\n) / (n - 2) +\r\n1\r\nend\r\nnext\r\nx",
                  "2 2 2 3 4 7 3 4 7 3 4", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"});
    runStepSweep({false, "x = 3\r\nn = 1\r\nif 0 then\r\n) / n +\r\n\r\n1\r\nend\r\nx = x & n\r\nx", "2 3 4 8", "",
                  "9行目 : x integer に stringは 代入できません", "", "9行目 : x integer に stringは 代入できません"});
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\n) / (n - 2) +\r\n1\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)",
                  "7 2 3 5 5 2 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
                 "m");
}
