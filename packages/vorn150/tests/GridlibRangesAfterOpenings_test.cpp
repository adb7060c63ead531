// A range-led statement read skipping near the nesting limit, its rest holding a range read
// right after "(", "$[" or ",": the reader reads that range as the symbol after the opening,
// before it enters the expression, so its corners stand no deeper than the expression it was
// read for. Too deep, it fails on the line of the symbol after the opening too deep (past the
// ranges read right after it); a count failing before that fails first, on its "]"'s line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const std::string kAfterExit = "x = 1\r\nif x then\r\nexit\r\nend\r\n";

std::string groups(int k)
{
    return std::string(std::size_t(k), '(') + "1" + std::string(std::size_t(k), ')');
}

std::string opens(int k, const char* inner)
{
    return std::string(std::size_t(k), '(') + inner + std::string(std::size_t(k), ')');
}

TEST(RangesAfterOpenings, AtTheLimitAfterAnExit)
{
    const struct {
        std::string script;
        const char *value, *error;
    } rows[] = {
        // the deepest that reads, and one deeper
        {kAfterExit + "$[1, 2] & (($[1,\r\n" + groups(396) + "]))", "1 1 1 1|range", ""},
        {kAfterExit + "$[1, 2] & (($[1,\r\n" + groups(397) + "]))", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {kAfterExit + "$[1, 2] & $[1, $[1,\r\n" + groups(397) + "]]", "1 0 1 0|range", ""},
        {kAfterExit + "$[1, 2] & $[1, $[1,\r\n" + groups(398) + "]]", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {kAfterExit + "$[1, 2] & $[$[$[1,\r\n" + groups(397) + "], 1], 1]", "0 1 0 1|range", ""},
        {kAfterExit + "$[1, 2] & $[$[$[1,\r\n" + groups(398) + "], 1], 1]", "", "6行目 : エラー：式の入れ子が深すぎます"},
        // ranges read right after the opening too deep
        {kAfterExit + "$[1, 2] & $[1,\r\n" + opens(397, "$[$[1, 2], 2]") + "]", "1 0 1 0|range", ""},
        {kAfterExit + "$[1, 2] & $[1,\r\n" + opens(398, "$[$[1, 2], 2]") + "]", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {kAfterExit + "$[1, 2] & $[1,\r\n" + opens(398, "$[$[]]") + "]", "", "6行目 : エラー：型が合いません"},
        // a count failing before the group too deep, its "]" on a later line; one after it is never read
        {kAfterExit + "$[1, 2] & $[1,\r\n2, 3] & $[1,\r\n" + groups(398) + "]", "", "6行目 : エラー：引数の個数が合いません"},
        {kAfterExit + "$[1, 2] & ($[1, 2,\r\n3]) & $[1,\r\n" + groups(398) + "]", "", "6行目 : エラー：引数の個数が合いません"},
        {kAfterExit + "$[1, 2] & $[1,\r\n" + groups(398) + "] & $[1, 2, 3]", "", "6行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error});
    runTwoRunCases(cases);
}

// a while's body not entered, a one-line if's return before the statement: the body stays
// compiled, each step where the reader counts it
TEST(RangesAfterOpenings, InABodyNotEntered)
{
    const std::string head = "sub f(m As Variant)\r\nwhile m > 5\r\nif m then return m\r\n";
    const std::string tail = "\r\nwend\r\nreturn 'w'\r\nend sub\r\nf(4)";
    const struct {
        std::string rest;
        const char *value, *error, *lines;
    } rows[] = {
        {"$[1, 2] + (($[m,\r\n" + groups(394) + "]))", "w|string", "", "9 2 3 3 3 4 7 7"},
        {"$[1, 2] + (($[m,\r\n" + groups(395) + "]))", "", "5行目 : エラー：式の入れ子が深すぎます", "9 2 3 3 3 4"},
        {"$[1, 2] + $[m, $[m,\r\n" + groups(395) + "]]", "w|string", "", "9 2 3 3 3 4 7 7"},
        {"$[1, 2] + $[m, $[m,\r\n" + groups(396) + "]]", "", "5行目 : エラー：式の入れ子が深すぎます", "9 2 3 3 3 4"},
        {"$[1, 2] + $[m,\r\n" + opens(396, "$[$[m, 1], 2]") + "]", "", "5行目 : エラー：式の入れ子が深すぎます",
         "9 2 3 3 3 4"},
    };
    std::vector<std::string> scripts;
    for (const auto& r : rows)
        scripts.push_back(head + r.rest + tail);
    std::vector<LocalGlobalRow> cases;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        cases.push_back({scripts[i].c_str(), rows[i].value, rows[i].error});
    runLocalAndGlobal(cases, "f");
    for (std::size_t i = 0; i < std::size(rows); ++i)
        runStepSweep({false, scripts[i].c_str(), rows[i].lines, rows[i].value, rows[i].error, rows[i].value,
                      rows[i].error});
}
} // namespace
