// An assignment in a block whose value holds a number that is none, a goto's passes deep: the
// value's first symbol is read before its nesting is checked, so a number that is none there (or
// inside the first group, or after a "#") fails as it is read at the limit's edge, where one after
// another operand finds the value too deep first. Run or read skipped, the same.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string passesDeep(int passes, const char* block)
{
    return "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < " + std::to_string(passes)
        + " then goto top\r\n" + block + "\r\nnext\r\nc";
}

TEST(BadNumbersAtTheNestingLimit, FirstReadFailsFirst)
{
    struct Row {
        int passes;
        const char* block;
        const char* error;
    };
    const std::vector<Row> rows = {
        {398, "if 1 then\r\nk = 4.5.6 + 1\r\nend", "7行目 : '4.5.6' は数値ではありません"},
        {398, "if 1 then\r\nk = 4.5.6 + 1\r\nend if", "7行目 : '4.5.6' は数値ではありません"},
        {398, "if 1 then\r\nk = # 4.5.6\r\nend", "7行目 : '4.5.6' は数値ではありません"},
        {398, "if 0 then\r\nk = # 4.5.6\r\nend", "7行目 : '4.5.6' は数値ではありません"},
        {398, "if 1 then\r\nk = . 4\r\nend", "7行目 : '.' は数値ではありません"},
        {397, "if 1 then\r\nk = (4.5.6)\r\nend", "7行目 : '4.5.6' は数値ではありません"},
        {397, "if 1 then\r\nk = 1 + 4.5.6\r\nend", "7行目 : '4.5.6' は数値ではありません"},
        // the nesting fails first: after another operand, inside a group at the edge, or with the
        // statement itself past the limit
        {398, "if 1 then\r\nk = 1 + 4.5.6\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if 0 then\r\nk = 'a' & 4.5.6\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if 1 then\r\nk = (4.5.6)\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {399, "if 1 then\r\nk = 4.5.6 + 1\r\nend", "4行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    for (const Row& r : rows)
        scripts.push_back(passesDeep(r.passes, r.block));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", rows[i].error, "", rows[i].error});
        cases.push_back({true, 64, 100000, scripts[i].c_str(), "", rows[i].error, "", "2行目 : label：top は定義済です "});
    }
    runTwoRunCases(cases);
}

} // namespace
