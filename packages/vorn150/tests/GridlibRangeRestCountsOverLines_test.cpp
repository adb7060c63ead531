// A statement led by a range read skipping, whose rest holds a range of a wrong count with line
// ends among its ranges' corners before it: the count or type error raised once its "]" is
// read, on the line that "]" stands on.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const std::string kAfterExit = "x = 1\r\nif x then\r\nexit\r\nend\r\n";
} // namespace

TEST(RangeRestCountsOverLines, TheRestReadAfterAnExit)
{
    const char* count5 = "5行目 : エラー：引数の個数が合いません";
    const char* count6 = "6行目 : エラー：引数の個数が合いません";
    const char* count7 = "7行目 : エラー：引数の個数が合いません";
    const struct {
        const char *rest, *error;
    } rows[] = {
        {"$[1, 2] & $[1,\r\n2, 3]", count6},
        {"$[1, 2] & $[1,\r\n2, 3]\r\ny = 1", count6},
        {"$[1, 2] & $[1, 2, 3] & $[1,\r\n2]", count5}, // before the line end
        {"$[1, 2] & $[1,\r\n2] & $[]", "6行目 : エラー：型が合いません"},
        {"$[1, 2] & $[1, 2,\r\n3\r\n]\r\ny = 1", count7}, // the "]" on a line of its own
        {"$[1, 2] & $[$[1,\r\n2, 3],\r\n2]", count6},       // the inner range closes first
        {"$[1, 2] & $[1,\r\n2] + $[1]", count6},
        {"$[1, 2] & $[1,\r\n\r\n2, 3, 4, 5] & 2", count7},
        {"$[1, 2] & $[nope,\r\n1 / 0, 3]", count6}, // nothing in the corners computed
        {"$[1, 2] & $[1,\r\n2] & $[3,\r\n4,\r\n5] & $[]", "8行目 : エラー：引数の個数が合いません"},
    };
    std::vector<std::string> scripts;
    for (const auto& r : rows)
        scripts.push_back(kAfterExit + r.rest);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, scripts[i].c_str(), "", rows[i].error, "", rows[i].error});
    runTwoRunCases(cases);
    runStepSweep({false, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & $[1,\r\n2, 3]\r\ny = 1", "2 3 5", "", count6, "",
                  count6});
}

// on a for's last pass after its exit, in a Sub after its return
TEST(RangeRestCountsOverLines, TheRestReadInSkippedParts)
{
    const char* count4 = "4行目 : エラー：引数の個数が合いません";
    runTwoRunCases({
        {false, 64, 100000, "for i = 1 to 2\r\nif i = 2 then exit\r\n$[i, 2] & $[i,\r\n2, 3]\r\nnext\r\ni", "", count4, "",
         count4},
        {true, 64, 100000, "for i = 1 to 2\r\nif i = 2 then exit\r\n$[i, 2] & $[i,\r\n2, 3]\r\nnext\r\ni", "", count4, "",
         count4},
    });
    runStepSweep({false, "for i = 1 to 2\r\nif i = 2 then exit\r\n$[i, 2] & $[i,\r\n2, 3]\r\nnext\r\ni", "1 1 2 2 3", "",
                  count4, "", count4});
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nreturn m\r\n$[m, 2] & $[m,\r\n2, 5] + 1\r\nend sub\r\nf(4)", "|variant", ""},
    },
                      "f");
}
