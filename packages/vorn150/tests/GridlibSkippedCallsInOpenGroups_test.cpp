// "x = (bump(1)) + (n" read skipped: a group the reader finds never closed holding calls. Read
// skipping, a call's list is read with its arguments a level deeper and nothing called, so the
// missing ")" fails at the symbol standing in its place (or an operator where an operand should
// be fails inside the list); the blocks around it find their ends as before. Errors and their
// lines, every step limit, run twice with local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

const char* const kDefined = "1行目 : Sub：bump は定義済です ";

struct Row {
    std::string script;
    const char* error; // local and global Subs alike, the first run
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

void runRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, r.script.c_str(), "", r.error, "", kDefined},
        });
        runStepSweep({false, r.script.c_str(), r.lines, "", r.error, "", r.error}, "bump");
    }
}

// f(2): the body between "v = 0" and the return after it
std::string inF(const std::string& body)
{
    return BUMP "sub f(n As Variant)\r\nv = 0\r\n" + body + "\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt";
}

TEST(SkippedCallsInOpenGroups, Forms)
{
    runRows({
        {inF("if n > 5 then\r\nx = (bump(1)) + (n\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("for i = 5 to 3\r\n(bump(1) / 0) + (n\r\nnext"), "10行目 : ')'がありません", "5 6 13 7 8 8 8 9"},
        {inF("if n > 5 then\r\nreturn (abs(n), 2\r\nend"), "9行目 : ')'がありません", "5 6 13 7 8 9 9"},
        {inF("if n > 5 then\r\nif (bump()) + (cnt then v = 1\r\nend"), "9行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then x = (bump(bump(1))) + (n"), "9行目 : ')'がありません", "5 6 11 7 8 8"},
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nx = (LEN('a')) + (n\r\nnext"), "11行目 : ')'がありません",
         "5 6 14 7 8 8 8 9 9 10"},
        {BUMP "if 0 then\r\nx = (bump(1)) + (n\r\nend\r\ncnt", "8行目 : ')'がありません", "5 6 7"},
        // after a literal and an operator word
        {inF("if n > 5 then\r\nx = 2 mod (bump(1)\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
    });
}

// the list's own groups, its arguments over line ends, and what fails inside it
TEST(SkippedCallsInOpenGroups, InsideTheList)
{
    runRows({
        {inF("if n > 5 then\r\nnope = (bump(1 + * 2)) + (n\r\nend"), "9行目 : 式の構文エラー", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\n(bump((1)) + (n\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nx = (bump(1 + (n)) + (cnt\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\n(bump(\r\n1, nope)) + (n\r\nend"), "11行目 : ')'がありません", "5 6 14 7 8 9"},
        {inF("if n > 5 then\r\nx = (bump(1), (cnt\r\nend"), "9行目 : ')'がありません", "5 6 13 7 8 9"},
    });
}

// the list a level deeper than the group it stands in: the deepest that reads, and one deeper
TEST(SkippedCallsInOpenGroups, NearTheNestingLimit)
{
    const auto open = [](int k) { return std::string(std::size_t(k), '('); };
    const char* const deep = "9行目 : エラー：式の入れ子が深すぎます";
    runRows({
        {inF("if n > 5 then\r\nx = (bump(" + open(393) + "1\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nx = (bump(" + open(395) + "1\r\nend"), deep, "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nx = " + open(395) + "bump(1)\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nx = " + open(396) + "bump(1)\r\nend"), deep, "5 6 13 7 8 9"},
    });
}

#undef BUMP

} // namespace
