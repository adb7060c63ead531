// A statement led by a range read skipping, whose rest holds ranges with corners (or their
// "]") on later lines: the corners read as the reader reads them, one step, the lines counted,
// the count and type errors raised where they stand, and the nesting limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const std::string kAfterExit = "x = 1\r\nif x then\r\nexit\r\nend\r\n";
} // namespace

TEST(RangeCornersOverLinesSkipped, TheRestReadAfterAnExit)
{
    const struct {
        const char *rest, *value, *error;
    } rows[] = {
        {"$[1, 2] & $[1,\r\n2]", "1 2 1 2|range", ""},
        {"$[1, 2] & $[1,\r\n2] & 3", "3|integer", ""},
        {"$[1, 2] & $[1,\r\nx]\r\ny = 3\r\ny", "3|integer", ""},
        {"$[1, 2] & $[3, 4\r\n]", "3 4 3 4|range", ""},
        {"$[1, 2] & $[1,\r\n2] & $[1\r\n,\r\n2]", "1 2 1 2|range", ""},
        // the count and the type fail on the line the range closes on
        {"$[1, 2] & $[1,\r\n2, 3]", "", "6行目 : エラー：引数の個数が合いません"},
        {"$[1, 2] & $[1, 2, 3] & $[1,\r\n2]", "", "5行目 : エラー：引数の個数が合いません"},
        {"$[1, 2] & $[1,\r\n2] & $[]", "", "6行目 : エラー：型が合いません"},
    };
    std::vector<std::string> scripts;
    for (const auto& r : rows)
        scripts.push_back(kAfterExit + r.rest);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        for (bool global : {false, true})
            cases.push_back(
                {global, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error, rows[i].value, rows[i].error});
    runTwoRunCases(cases);
    runStepSweep({false, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & $[1,\r\n2]\r\ny = 3\r\ny", "2 3 5 7 8",
                  "3|integer", "", "3|integer", ""});
    // the corners' groups read one deeper than the rest
    runDepthForms({
        {kAfterExit + "$[1, 2] & $[1,\r\n", "]", 397, "1 1 1 1|range", "6行目 : エラー：式の入れ子が深すぎます"},
        {kAfterExit + "$[1, 2] & $[1,\r\n2] & ", "", 398, "1|integer", "6行目 : エラー：式の入れ子が深すぎます"},
    });
}

// Skipped in a block, a loop and a Sub's rest: nothing in the corners is computed, and the
// lines after it are counted from the line the rest ends on.
TEST(RangeCornersOverLinesSkipped, TheRestReadInSkippedParts)
{
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nreturn m\r\n$[m, 2] & $[m,\r\n2] + 1\r\nend sub\r\nf(4)", "|variant", ""},
        {"sub f(m As Variant)\r\nif m then return m\r\n$[m, 2] & $[m,\r\n2]\r\nreturn 9\r\nend sub\r\nf(4) & f(0)",
         "9|string", ""},
    },
                      "f");
    runTwoRunCases({
        {false, 64, 100000, "if 0 then\r\n$[1, 2] - $[nope,\r\n1 / 0] * (2)\r\ny = 2\r\nend\r\ny = 5\r\ny / 0", "",
         "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "if 0 then\r\n$[1, 2] - $[nope,\r\n1 / 0] * (2)\r\ny = 2\r\nend\r\ny = 5\r\ny", "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nif i = 2 then exit\r\n$[i, 2] & $[i,\r\n2]\r\nnext\r\nx = 1 / 0", "",
         "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "for i = 1 to 2\r\nif i = 2 then exit\r\n$[i, 2] & $[i,\r\n2]\r\nnext\r\ni", "2|integer", "",
         "2|integer", ""},
    });
}
