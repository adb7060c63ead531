// A statement led by a range, read skipping, whose rest over line ends holds a group past the
// nesting limit: it fails on the line of the symbol after the "(" that goes too deep, however
// its groups are split over lines.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string skippedRest(const std::string& rest)
{
    return "sub f(m As Variant)\r\nif 0 then\r\n$[m, 2] -\r\n" + rest + "\r\nend\r\nreturn 9\r\nend sub\r\nf(2)";
}

std::string groups(int k, const std::string& inner = "1") { return std::string(std::size_t(k), '(') + inner + std::string(std::size_t(k), ')'); }

TEST(DeepRestSkipped, TheDeepGroupsLine)
{
    struct Row {
        std::string rest;
        const char* error; // empty: it reads, returning 9
    };
    const std::string open200(200, '(');
    const Row rows[] = {
        {std::string("m - ") + groups(396), ""},
        {std::string("m - ") + groups(397), "4行目 : エラー：式の入れ子が深すぎます"},
        {std::string("m - ") + open200 + "\r\n" + std::string(196, '(') + "1" + std::string(396, ')'), ""},
        {std::string("m - ") + open200 + "\r\n" + std::string(197, '(') + "1" + std::string(397, ')'),
         "5行目 : エラー：式の入れ子が深すぎます"},
        {std::string("m - ") + std::string(397, '(') + "\r\n1" + std::string(397, ')'),
         "5行目 : エラー：式の入れ子が深すぎます"},
        {std::string("m - ") + std::string(396, '(') + "\r\n(1" + std::string(397, ')'),
         "5行目 : エラー：式の入れ子が深すぎます"},
        {std::string("m -\r\n") + groups(397), "5行目 : エラー：式の入れ子が深すぎます"},
        {std::string("-") + groups(396), ""},
        {std::string("-") + groups(397), "4行目 : エラー：式の入れ子が深すぎます"},
        {std::string("m - ") + groups(397, "m") + " & nope", "4行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    for (const Row& r : rows)
        scripts.push_back(skippedRest(r.rest));
    std::vector<LocalGlobalRow> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i)
        cases.push_back({scripts[i].c_str(), *rows[i].error ? "" : "9|integer", rows[i].error});
    runLocalAndGlobal(cases, "f");
}

TEST(DeepRestSkipped, EveryStepLimit)
{
    const std::string split =
        skippedRest("m - " + std::string(200, '(') + "\r\n" + std::string(197, '(') + "1" + std::string(397, ')'));
    runStepSweep({false, split.c_str(), "9 2 3", "", "5行目 : エラー：式の入れ子が深すぎます", "",
                  "5行目 : エラー：式の入れ子が深すぎます"});
}

} // namespace
