// A statement led by "()" whose empty operand the value held goes on from ("() + $[i, x]) & i"),
// or by "())" with ranges after it: the ranges' corners read, run on a loop's first pass and
// read skipping on its last, after an exit, and the step each limit stops at.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EmptyGroupRest, RunThenSkippedInALoop)
{
    const std::string head = "x = 3\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\n";
    const std::string tail = "\r\nnext\r\nx";
    const struct {
        const char *statement, *value, *error;
    } rows[] = {
        {"() + $[i, x]) & i", "3|integer", ""},
        {"() * $[i, 2, 3]) & i", "", "4行目 : エラー：引数の個数が合いません"},
        {"() + $[]) & i", "", "4行目 : エラー：型が合いません"},
        {"() + $[nope, 1 / 0]) & $[i, x]", "", "4行目 : エラー：nope は未定義です"},
        // the value goes on below the close
        {"() - i)\r\n+ 1", "3|integer", ""},
        {"()) & $[n, 1, 2]", "", "4行目 : エラー：n は未定義です"},
        {"()) & $[i, x] + i", "3|integer", ""},
        {"()) + $[]", "", "4行目 : エラー：型が合いません"},
    };
    std::vector<std::string> scripts;
    for (const auto& r : rows)
        scripts.push_back(head + r.statement + tail);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error, rows[i].value,
                             rows[i].error});
    runTwoRunCases(cases);
    runStepSweep({false, scripts[0].c_str(), "2 2 2 3 3 4 5 3 3 4 6", "3|integer", "", "3|integer", ""});
}

TEST(EmptyGroupRest, ReadSkippingAfterAnExit)
{
    const std::string head = "x = 3\r\ni = 2\r\nif x then\r\nexit\r\nend\r\n";
    const std::string a = head + "() & $[i, x]) & $[1, 2]";
    const std::string b = head + "()) & $[i, x] & 5";
    runTwoRunCases({
        {false, 64, 100000, a.c_str(), "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {true, 64, 100000, b.c_str(), "5|integer", "", "5|integer", ""},
    });
    runStepSweep({false, b.c_str(), "2 3 4 6", "5|integer", "", "5|integer", ""});
}

} // namespace
