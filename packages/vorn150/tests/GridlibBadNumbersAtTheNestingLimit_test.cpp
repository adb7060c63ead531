// An assignment in a block whose value holds a number that is none, a goto's passes deep: the
// value's first symbol is read before its nesting is checked, so a number that is none there (or
// inside the first group, or after a "#") fails as it is read at the limit's edge, where one after
// another operand finds the value too deep first. Run or read skipped, the same.
#include "PassesDeepRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
    std::vector<std::pair<std::string, const char*>> scripts;
    for (const Row& r : rows)
        scripts.emplace_back(passesDeep(r.passes, r.block), r.error);
    runFailingTwice(scripts);
}

} // namespace
