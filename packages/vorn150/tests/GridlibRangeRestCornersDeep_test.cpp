// A statement led by a range read skipping, its rest's ranges with corners over lines, at the
// nesting limit: the corners stand one deeper than the operand before them, except a range
// read right after "(" or another range's "$[", which the reader reads before it enters the
// group or corner; too deep, it fails on the line of the symbol after the group too deep, and
// a count failing before that fails first.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const std::string kAfterExit = "x = 1\r\nif x then\r\nexit\r\nend\r\n";

std::string groups(int k, const char* before = "")
{
    return std::string(std::size_t(k), '(') + before + "1" + std::string(std::size_t(k), ')');
}

TEST(RangeRestCornersDeep, AtTheLimitAfterAnExit)
{
    const struct {
        std::string script;
        const char *value, *error;
    } rows[] = {
        // the group too deep opened last on its line: the line below, where its operand stands
        {kAfterExit + "$[1, 2] & $[1,\r\n2] & " + groups(398, "\r\n"), "1|integer", ""},
        {kAfterExit + "$[1, 2] & $[1,\r\n2] & " + groups(399, "\r\n"), "", "7行目 : エラー：式の入れ子が深すぎます"},
        // a count failing in a range before the group too deep
        {kAfterExit + "$[1, 2] & $[1, 2, 3] & $[1,\r\n" + groups(398) + "]", "", "5行目 : エラー：引数の個数が合いません"},
        // read after "(" or "$[": a level less deep than the parse of it stands
        {kAfterExit + "$[1, 2] & ($[1,\r\n" + groups(397) + "])", "1 1 1 1|range", ""},
        {kAfterExit + "$[1, 2] & ($[1,\r\n" + groups(398) + "])", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {kAfterExit + "$[1, 2] & $[$[1,\r\n" + groups(397) + "], 1]", "0 1 0 1|range", ""},
        {kAfterExit + "$[1, 2] & $[$[1,\r\n" + groups(398) + "], 1]", "", "6行目 : エラー：式の入れ子が深すぎます"},
        // nothing after the group too deep is read
        {kAfterExit + "$[1, 2] & $[1,\r\n" + groups(398) + "] & 1 / 0", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {kAfterExit + "$[1, 2] & $[nope,\r\n2] & " + groups(399), "", "6行目 : エラー：式の入れ子が深すぎます"},
        {kAfterExit + "$[1, 2] & $[]\r\n & " + groups(399), "", "5行目 : エラー：型が合いません"},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error});
    runTwoRunCases(cases);
}

// in a part not taken and a Sub's skipped rest: the statement's own nesting counts too
TEST(RangeRestCornersDeep, InSkippedParts)
{
    const std::string sub = "sub f(m As Variant)\r\nif 0 then\r\nx = 1\r\n";
    const std::string fits = sub + "$[m, 2] & $[m,\r\n" + groups(395) + "]\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4)";
    const std::string fails = sub + "$[m, 2] & $[m,\r\n" + groups(396) + "]\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4)";
    const std::string topFits = "m = 4\r\nif 0 then\r\n$[1, 2] + $[m,\r\n\r\n" + groups(396) + "]\r\nend\r\nm";
    const std::string top = "m = 4\r\nif 0 then\r\n$[1, 2] + $[m,\r\n\r\n" + groups(397) + "]\r\nend\r\nm";
    runTwoRunCases({
        {false, 64, 100000, fits.c_str(), "r|string", "", "r|string", ""},
        {false, 64, 100000, fails.c_str(), "", "5行目 : エラー：式の入れ子が深すぎます", "",
         "5行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 100000, topFits.c_str(), "4|integer", "", "4|integer", ""},
        {false, 64, 100000, top.c_str(), "", "5行目 : エラー：式の入れ子が深すぎます", "",
         "5行目 : エラー：式の入れ子が深すぎます"},
    });
}
// a while's body not entered, its one-line if's return before the range-led statement: the
// body read skipping as a list, the range read as the symbol after the return's value
TEST(RangeRestCornersDeep, AfterAReturnInABodyNotEntered)
{
    const std::string head = "sub f(m As Variant)\r\nwhile m > 5\r\nif m then return m\r\n";
    const std::string tail = "\r\nwend\r\nreturn 'w'\r\nend sub\r\nf(4)";
    const struct {
        std::string rest;
        const char *value, *error, *lines;
    } rows[] = {
        {"$[1, 2] + $[m,\r\n" + groups(394) + "] & " + groups(396), "w|string", "", "9 2 3 3 3 4 7 7"},
        {"$[1, 2] + $[m,\r\n" + groups(394) + "] & " + groups(397), "", "5行目 : エラー：式の入れ子が深すぎます",
         "9 2 3 3 3 4"},
        {"$[1, 2] + $[m, 2, 3] & $[m,\r\n" + groups(396) + "]", "", "4行目 : エラー：引数の個数が合いません",
         "9 2 3 3 3 4"},
        {"$[1, 2] + ($[m,\r\n" + groups(395) + "])", "w|string", "", "9 2 3 3 3 4 7 7"},
        {"$[1, 2] + ($[m,\r\n" + groups(396) + "])", "", "5行目 : エラー：式の入れ子が深すぎます", "9 2 3 3 3 4"},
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
