// A skipped assignment whose value is a number that is none, a goto's passes deep: the number
// fails as it is read, before the value's own nesting, where the value alone would be too deep.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string passesDeep(int passes, const char* assign)
{
    return "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < " + std::to_string(passes)
        + " then goto top\r\nif 0 then\r\n" + assign + "\r\nend\r\nnext\r\nc";
}

TEST(SkippedBadNumbersDeep, FailAsReadBeforeTheValuesNesting)
{
    struct Row {
        int passes;
        const char* assign;
        const char* error;
    };
    const std::vector<Row> rows = {
        {397, "k = 4.5.6", "7行目 : '4.5.6' は数値ではありません"},
        {398, "k = 4.5.6", "7行目 : '4.5.6' は数値ではありません"},
        {398, "k =\r\n4.5.6", "8行目 : '4.5.6' は数値ではありません"},
        {398, "k = 1", "7行目 : エラー：式の入れ子が深すぎます"},
        {399, "k = 4.5.6", "4行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    for (const Row& r : rows)
        scripts.push_back(passesDeep(r.passes, r.assign));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", rows[i].error, "", rows[i].error});
        cases.push_back({true, 64, 100000, scripts[i].c_str(), "", rows[i].error, "", "2行目 : label：top は定義済です "});
    }
    runTwoRunCases(cases);
}

} // namespace
