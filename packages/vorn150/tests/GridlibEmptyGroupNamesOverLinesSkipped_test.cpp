// A group opened as a statement whose ")" is its empty operand, its rest names between
// operators going on over line ends, read skipping: one step, nothing looked up, the statement
// after it read from the rest's last line.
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

TEST(EmptyGroupNamesOverLinesSkipped, PassedOver)
{
    // a name found nowhere is not looked up; a failure after the rest names its own line
    runBothWays({
        {"x = 3\r\nn = 2\r\nif 0 then\r\n()) & n &\r\nn\r\nend\r\nx", "3|integer", ""},
        {"x = 3\r\nn = 2\r\nif 0 then\r\n()) & n &\r\n\r\nnope\r\ny = 1 / 0\r\nend\r\nx", "3|integer", ""},
        {"x = 3\r\nn = 2\r\nif 0 then\r\n()) + n -\r\nn * n\r\nend\r\ny = 1 / 0", "", "7行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 2\r\nif n = 2 then\r\ny = 1\r\nelse\r\n()) & n &\r\nn\r\nend\r\nx", "3|integer", ""},
        {"x = 3\r\nfor n = 1 to 0\r\n()) & n &\r\nn\r\ny = 1 / 0\r\nnext\r\nx", "3|integer", ""},
    });
    runLocalAndGlobal({{"sub f()\r\nreturn 5\r\nend sub\r\nx = 3\r\nn = 2\r\nif 0 then\r\n()) & n &\r\nf\r\nend\r\nx", "3|integer", ""}},
                      "f");
}

TEST(EmptyGroupNamesOverLinesSkipped, LoopsAndSubBodies)
{
    // a loop's body read skipping once its passes end; a Sub's if part passed over on one call
    runBothWays({
        {"x = 3\r\nfor n = 1 to 2\r\n()) & n &\r\nn\r\nnext\r\nx", "3|integer", ""},
        {"x = 3\r\nfor n = 1 to 2\r\n()) & n &\r\nn\r\ny = 1 / (n - 2)\r\nnext\r\nx", "", "6行目 : ゼロ除算エラー"},
    });
    runLocalAndGlobal({{"sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) & n &\r\nn\r\nx = x + 1\r\nend\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)",
                        "1|3|string", ""}},
                      "m");
}

TEST(EmptyGroupNamesOverLinesSkipped, AtTheNestingLimit)
{
    struct Deep {
        int below;
        const char* value;
        const char* error;
    };
    const Deep rows[] = {
        {132, "132|integer", ""},
        {133, "", "8行目 : エラー：式の入れ子が深すぎます"},
        {134, "", "5行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : rows) {
        const std::string script = "c = 0\r\nz = 0\r\nn = 1\r\nsub w()\r\nc = c + 1\r\nif c < " + std::to_string(d.below)
            + " then z = w\r\nif 0 then\r\n()) & n &\r\nn\r\nend\r\nreturn c\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "4行目 : Sub：w は定義済です "}});
    }
}

TEST(EmptyGroupNamesOverLinesSkipped, StepLimits)
{
    runStepSweep({false, "x = 3\r\nn = 2\r\nif 0 then\r\n()) + n -\r\nn * n\r\nend\r\ny = 1 / 0", "2 3 4 7", "",
                  "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"});
    runStepSweep({false, "x = 3\r\nfor n = 1 to 2\r\n()) & n &\r\nn\r\nnext\r\nx", "2 2 2 3 5 3 5 3 6", "3|integer", "",
                  "3|integer", ""});
    runStepSweep({false, "x = 3\r\nfor n = 1 to 2\r\n()) & n &\r\nn\r\ny = 1 / (n - 2)\r\nnext\r\nx", "2 2 2 3 5 6 3 5", "",
                  "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"});
    runStepSweep({false,
                  "sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) & n &\r\nn\r\nx = x + 1\r\nend\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)",
                  "10 2 3 4 6 8 8 2 3 4 6 8 8", "1|3|string", "", "1|3|string", ""},
                 "m");
}
