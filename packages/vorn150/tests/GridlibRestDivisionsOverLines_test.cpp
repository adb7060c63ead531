// A statement led by "())" whose rest divides before its line ends: each division is computed
// as the symbol after its divisor is read, and fails on that symbol's line. A range first on a
// later line is taken only behind a division by a literal zero on the rest's first line, which
// fails before the range is read; one behind a division that may pass stays as it was.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Row = LocalGlobalRow;

} // namespace

TEST(RestDivisionsOverLines, FailingWhereTheReaderComputes)
{
    const Row rows[] = {
        {"x = 3\r\nn = 1\r\n()) / 0 +\r\n$[n, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n()) / 0 +\r\n\r\n$[n,\r\n1, 2]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n()) mod 0 &\r\n$[n, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n()) + 1 \\ 0 +\r\n$[n, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n()) / 2 + n / 0.0 +\r\n$[n, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 'ab'\r\nn = 1\r\n()) / 0 +\r\n$[n, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        // the symbol after the divisor on a later line
        {"x = 3\r\nn = 1\r\n()) / 0\r\n+ $[n, 1]\r\nx", "", "4行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n()) / n &\r\nn &\r\nn / 0\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n()) / (n - 1) +\r\n1\r\nx", "", "3行目 : ゼロ除算エラー"},
        // passing: the statement after it runs from the rest's last line
        {"x = 3\r\nn = 1\r\n()) / n +\r\n1\r\nx", "3|integer", ""},
        {"x = 3\r\nn = 1\r\n()) / n\r\n+ $[n, 1]\r\nx", "3|integer", ""},
        {"x = $[1, 2]\r\nn = 1\r\n()) / n +\r\n1\r\nx", "1 2 1 2|range", ""},
        // a range first on a later line behind a division that may pass, or a power over the zero
        {"x = 3\r\nn = 1\r\n()) / n +\r\n$[n, 1]\r\nx", "3|integer", ""},
        {"x = 3\r\nn = 1\r\n()) / 0 ^ n +\r\n$[n, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n()) &\r\n$[n / 0, 1]\r\nx", "", "4行目 : ゼロ除算エラー"},
    };
    runAlikeBothWays(rows);
}

TEST(RestDivisionsOverLines, InLoopsAndIfs)
{
    const Row rows[] = {
        {"x = 3\r\nfor n = 1 to 2\r\n()) / 0 +\r\n$[n, 1]\r\nnext\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 3\r\nfor n = 1 to 2\r\n()) / (n - 2) +\r\n1\r\nnext\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) / n &\r\nn\r\nx = x & n\r\nwend\r\nx", "",
         "8行目 : x integer に stringは 代入できません"},
        {"x = 3\r\nn = 1\r\nif n then\r\n()) / 0 +\r\n$[n, 1]\r\nend\r\nx", "", "4行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\nif n = 2 then\r\ny = 1\r\nelse\r\n()) / 0 +\r\n$[n, 1]\r\nend\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"x = 3\r\nfor n = 0 to 2\r\nif n > 1 then\r\n()) / (n - 2) +\r\n1\r\nend\r\nnext\r\nx", "", "4行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\nif 0 then\r\n()) / 0 +\r\n$[n, 1]\r\nend\r\nx", "3|integer", ""},
    };
    runAlikeBothWays(rows);
}

TEST(RestDivisionsOverLines, InSubBodies)
{
    runLocalAndGlobal(
        {
            {"sub m(n As Variant)\r\nx = n\r\n()) / (n - 2) +\r\n1\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "",
             "3行目 : ゼロ除算エラー"},
            {"sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) / 0 +\r\n$[n, 1]\r\nx = x + 1\r\nend\r\nreturn x\r\nend sub\r\n"
             "m(1) & '|' & m(2)",
             "", "4行目 : ゼロ除算エラー"},
            {"sub m(n As Variant)\r\n()) / 0 +\r\n$[n, 1]\r\nreturn n\r\nend sub\r\nx = 4\r\nx", "4|integer", ""},
        },
        "m");
}

TEST(RestDivisionsOverLines, AtTheNestingLimit)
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
            + " then z = w\r\n()) / n +\r\n1\r\nreturn c\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "4行目 : Sub：w は定義済です "}});
    }
}

TEST(RestDivisionsOverLines, StepLimits)
{
    runStepSweep({false, "x = 3\r\nn = 1\r\n()) / n +\r\n1\r\nx", "2 3 5", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "x = 3\r\nfor n = 1 to 2\r\n()) / (n - 2) +\r\n1\r\nnext\r\nx", "2 2 2 3 5 3", "",
                  "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "x = 3\r\nfor n = 0 to 2\r\nif n > 1 then\r\n()) / (n - 2) +\r\n1\r\nend\r\nnext\r\nx",
                  "2 2 2 3 4 7 3 4 7 3 4", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"});
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\n()) / (n - 2) +\r\n1\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)",
                  "7 2 3 5 5 2 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
                 "m");
}
