// An assignment read with its statement at the nesting limit itself, a goto's passes deep: the
// value's own expression is past the limit, so the reader fails as soon as it has read the value's
// first symbol, on that symbol's line, before a member on a later line or anything inside a group.
// One level out the value fits and a group too deep fails at the symbol after its "(".
#include "PassesDeepRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ValueAtTheNestingLimit, FailsOnTheLineOfItsFirstSymbol)
{
    struct Row {
        int passes;
        const char* block;
        const char* error;
    };
    const std::vector<Row> rows = {
        // read skipped: members on later lines than their dots, groups opened over line ends
        {398, "if 0 then\r\nk = SELF.\r\nROWCOUNT\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "while 0\r\nk = SELF.\r\n\r\nROWCOUNT\r\nwend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if 0 then\r\nk = - SELF.\r\nROWCOUNT\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if 0 then\r\nk = SELF.\r\nROWS\r\n(1)\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if 0 then\r\nk = x.\r\ny + (1)\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if 0 then\r\nk = (\r\n1)\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "while 0\r\nk = 1 + (\r\n2)\r\nwend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if 0 then\r\nk = 'a' &\r\n(1)\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if 0 then\r\nk = SELF.ROWCOUNT\r\n+ (1)\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "if 0 then\r\nk = # x\r\n(1)\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        // a name alone: the statement's expression fails once the name is read
        {398, "if 0 then\r\nk\r\n= (1)\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        // run, the same
        {398, "if 1 then\r\nk = SELF.\r\nROWCOUNT\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        // the value's first symbol on a later line
        {398, "if 0 then\r\nk =\r\n(1)\r\nend", "8行目 : エラー：式の入れ子が深すぎます"},
        // one level out: the group's own expression fails, after the line end inside it
        {397, "if 0 then\r\nk = (\r\n1)\r\nend", "8行目 : エラー：式の入れ子が深すぎます"},
        {397, "if 0 then\r\nk = 1 + (\r\n2)\r\nend", "8行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::pair<std::string, const char*>> scripts;
    for (const Row& r : rows)
        scripts.emplace_back(passesDeep(r.passes, r.block), r.error);
    runFailingTwice(scripts);
}

// A range leading the value reads its corners as its "$[" is read: the first corner's expression
// fails on the line of its first symbol, a range's first corner's where that is one. A sign
// before the range is the value's first symbol; an empty corner reads no expression.
TEST(ValueAtTheNestingLimit, LedByARangeFailsInsideItsCorners)
{
    struct Row {
        const char* block;
        const char* error;
    };
    const std::vector<Row> rows = {
        {"if 0 then\r\nk = $[\r\n1, 2]\r\nend", "8行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nk = $[\r\n\r\n1, 2]\r\nend", "9行目 : エラー：式の入れ子が深すぎます"},
        {"while 0\r\nk = $[\r\n1\r\n, 2]\r\nwend", "8行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nk = $[\r\n$[\r\n1, 2], 2]\r\nend", "9行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nk = $[\r\n(\r\n1), 2]\r\nend", "8行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nk = $[\r\n#\r\n1, 2]\r\nend", "8行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nk = $[\r\n, 2]\r\nend", "8行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nk = $[ // x\r\n1, 2]\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nk = $[1,\r\n2]\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nk = - $[\r\n1, 2]\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nk =\r\n$[\r\n1, 2]\r\nend", "9行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nk = $[\r\n]\r\nend", "8行目 : エラー：型が合いません"},
        {"if 1 then\r\nk = $[\r\n]\r\nend", "8行目 : エラー：型が合いません"},
    };
    std::vector<std::pair<std::string, const char*>> scripts;
    for (const Row& r : rows)
        scripts.emplace_back(passesDeep(398, r.block), r.error);
    runFailingTwice(scripts);
}

// The same in a Sub's body, its own statements a level deeper
TEST(ValueAtTheNestingLimit, LedByARangeInASub)
{
    struct Row {
        const char* block;
        const char* error;
    };
    const std::vector<Row> rows = {
        {"if 0 then\r\nk = $[\r\n1, 2]\r\nend", "9行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nk = $[\r\n1\r\n, 2]\r\nend", "9行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nk = $[\r\n\r\n1, 2]\r\nend", "10行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nk = $[\r\n$[\r\n1, 2], 2]\r\nend", "10行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nk = $[\r\n]\r\nend", "9行目 : エラー：型が合いません"},
    };
    std::vector<std::pair<std::string, const char*>> scripts;
    for (const Row& r : rows)
        scripts.emplace_back("sub f()\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 397 then goto top\r\n"
                          + std::string(r.block) + "\r\nnext\r\nreturn c\r\nend sub\r\nf()", r.error);
    runFailingTwice(scripts, "1行目 : Sub：f は定義済です ");
}

} // namespace
