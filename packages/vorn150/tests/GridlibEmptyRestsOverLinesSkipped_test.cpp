// A statement led by "())" read skipping, its rest going on over line ends with divisions and
// groups in it: nothing is divided or looked up, and the statement after it runs from the rest's
// last line, blank lines and comments counted.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Row = LocalGlobalRow;

} // namespace

TEST(EmptyRestsOverLinesSkipped, TheLinesCrossedCount)
{
    const Row rows[] = {
        {"x = 3\r\nn = 1\r\nif 0 then\r\n()) / (n - 2) +\r\n\r\n1\r\nend\r\nx = x & n\r\nx", "",
         "9行目 : x integer に stringは 代入できません"},
        {"x = 3\r\nn = 1\r\nif 0 then\r\n()) / (n - 2) +\r\n// c\r\n1\r\nend\r\nx = x & n\r\nx", "",
         "9行目 : x integer に stringは 代入できません"},
        {"x = 3\r\nn = 1\r\nif 0 then\r\n()) / (n - 2\r\n+ 1)\r\nend\r\nx = x & n\r\nx", "",
         "8行目 : x integer に stringは 代入できません"},
        {"x = 3\r\nn = 1\r\nif 0 then\r\n()) / (n - 2) +\r\n1)\r\nend\r\nx = x & n\r\nx", "",
         "8行目 : x integer に stringは 代入できません"},
        {"x = 3\r\nn = 1\r\nif n then\r\ny = 1\r\nelse\r\n()) / (n - 1) &\r\n'a' +\r\n2\r\nend\r\ny = y / (n - 1)\r\nx", "",
         "11行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\nwhile 0\r\n()) mod ((n)) -\r\n-1\r\nwend\r\nn = n / 0\r\nx", "", "8行目 : ゼロ除算エラー"},
        {"x = 3\r\nfor n = 1 to 0\r\n()) \\ (n - 1) *\r\n(1) +\r\nn\r\nnext\r\nx = x / (n - 1)\r\nx", "",
         "8行目 : ゼロ除算エラー"},
    };
    runAlikeBothWays(rows);
}

TEST(EmptyRestsOverLinesSkipped, NothingComputedOrLookedUp)
{
    const Row rows[] = {
        {"x = 3\r\nn = 1\r\nif 0 then\r\n()) / (zz) +\r\nzz\r\nend\r\nx", "3|integer", ""},
        {"x = 'ab'\r\nn = 1\r\nif 0 then\r\n()) / (n - 1) +\r\n1\r\nend\r\nx", "ab|string", ""},
        {"x = $[1, 2]\r\nn = 1\r\nif 0 then\r\n()) / (n - 1) &\r\n1\r\nend\r\nx", "1 2 1 2|range", ""},
        // skipped on the passes before the one that runs it
        {"x = 3\r\nfor n = 0 to 2\r\nif n > 1 then\r\n()) / (n - 2) +\r\n1\r\nx = x + 1\r\nend\r\nnext\r\nx", "",
         "4行目 : ゼロ除算エラー"},
    };
    runAlikeBothWays(rows);
}

TEST(EmptyRestsOverLinesSkipped, InSubBodies)
{
    runLocalAndGlobal(
        {
            {"sub m(n As Variant)\r\nif n > 1 then\r\n()) / (n - 2) +\r\n1\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(0)",
             "1|0|string", ""},
            {"sub m(n As Variant)\r\nif n > 1 then\r\n()) / (n - 2) +\r\n1\r\nend\r\nreturn n / (n - 1)\r\nend sub\r\n"
             "m(2) & '|' & m(1)",
             "", "3行目 : ゼロ除算エラー"},
            {"sub m(n As Variant)\r\n()) / (n - 2) +\r\n1\r\nreturn n\r\nend sub\r\nx = 4\r\nx", "4|integer", ""},
        },
        "m");
}

TEST(EmptyRestsOverLinesSkipped, AtTheNestingLimit)
{
    struct Deep {
        int below;
        const char* value;
        const char* error;
    };
    const Deep rows[] = {
        {131, "131|integer", ""},
        {132, "132|integer", ""},
        {133, "", "8行目 : エラー：式の入れ子が深すぎます"},
        {134, "", "5行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : rows) {
        const std::string script = "c = 0\r\nz = 0\r\nn = 1\r\nsub w()\r\nc = c + 1\r\nif c < " + std::to_string(d.below)
            + " then z = w\r\nif 0 then\r\n()) / (n - 2) +\r\n1\r\nend\r\nreturn c\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "4行目 : Sub：w は定義済です "}});
    }
}

TEST(EmptyRestsOverLinesSkipped, StepLimits)
{
    runStepSweep({false, "x = 3\r\nn = 1\r\nif 0 then\r\n()) / (n - 2) +\r\n\r\n1\r\nend\r\nx = x & n\r\nx", "2 3 4 8", "",
                  "9行目 : x integer に stringは 代入できません", "", "9行目 : x integer に stringは 代入できません"});
    runStepSweep({false,
                  "x = 3\r\nn = 1\r\nif n then\r\ny = 1\r\nelse\r\n()) / (n - 1) &\r\n'a' +\r\n2\r\nend\r\ny = y / (n - 1)\r\nx",
                  "2 3 4 6 10", "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"});
    runStepSweep({false, "sub m(n As Variant)\r\nif n > 1 then\r\n()) / (n - 2) +\r\n1\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(0)",
                  "8 2 3 6 6 2 3 6 6", "1|0|string", "", "1|0|string", ""},
                 "m");
}
