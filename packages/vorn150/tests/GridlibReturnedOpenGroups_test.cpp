// "return (1 / 0) + (cnt": a return whose value is led by a group the reader finds never closed.
// Run, what fails first in the value fails on its line (a division by zero, a name found
// nowhere), else the missing ")" at the symbol standing in its place; read skipped, the word
// alone is read, the value then as a statement of its own failing at that symbol. Values,
// errors and their lines, every step limit, run twice with local and global Subs.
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

TEST(ReturnedOpenGroups, RunFailsAtWhatComesFirst)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    runRows({
        {BUMP "return (1 / 0) + (cnt", "6行目 : ゼロ除算エラー", "5 6 6"},
        {inF("return (n / 0) & (nope"), zero, "5 6 11 7 8 8"},
        {inF("return ((1) / 0) - (cnt + (2"), zero, "5 6 11 7 8 8"},
        // a variable's value as the divisor, each operator's own zero
        {inF("return (n / v) + (cnt"), zero, "5 6 11 7 8 8"},
        {inF("return (n \\ 0.4) + (cnt"), zero, "5 6 11 7 8 8"},
        {inF("return (n mod v) & (cnt"), zero, "5 6 11 7 8 8"},
        {inF("return (1 / 0) + (cnt // x"), zero, "5 6 11 7 8 8"},
        // names found nowhere fail where they are read, before a later division
        {inF("return (nope) + (1 / 0"), "8行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {inF("return (w / 0) + (cnt"), "8行目 : エラー：w は未定義です", "5 6 11 7 8 8"},
        // nothing fails before it: the ")" wanted at the next line's symbol
        {inF("return (n / 1) + (cnt"), "9行目 : ')'がありません", "5 6 11 7 8 8"},
        // on a one-line if's part
        {inF("if n < 5 then return (1 / 0) + (cnt"), zero, "5 6 11 7 8 8 8"},
    });
}

TEST(ReturnedOpenGroups, ReadSkippedFailsAtItsClose)
{
    runRows({
        {inF("if n > 5 then\r\nreturn (1 / 0) + (cnt\r\nend if"), "10行目 : ')'がありません", "5 6 13 7 8 9 9"},
        {inF("if n < 5 then\r\ncnt = 1\r\nelse\r\nreturn (1 / 0) + (cnt\r\nend if"), "12行目 : ')'がありません",
         "5 6 15 7 8 9 11 11"},
        // skipped on the passes before the last, which reads the group past the next
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nreturn (i / 0) + (cnt\r\nnext"), "11行目 : ')'がありません",
         "5 6 14 7 8 8 8 9 9 10 10"},
    });
}

// the deepest group the nesting leaves room for, and one deeper
TEST(ReturnedOpenGroups, NearTheNestingLimit)
{
    for (int k : {396, 397}) {
        SCOPED_TRACE(k);
        const std::string open(std::size_t(k), '(');
        const bool fits = k == 396;
        runRows({
            {inF("return " + open + "n / 0) + (cnt"), fits ? "8行目 : ゼロ除算エラー" : "8行目 : エラー：式の入れ子が深すぎます",
             "5 6 11 7 8 8"},
            {inF("if n > 5 then\r\nreturn " + open + "n) + (cnt\r\nend if"),
             fits ? "10行目 : ')'がありません" : "9行目 : エラー：式の入れ子が深すぎます", "5 6 13 7 8 9 9"},
        });
    }
}

// a sign before the group: the same, run and read skipped, as a return's value and as a
// statement of its own; on the line after an assignment it goes on with the assignment's value
TEST(ReturnedOpenGroups, SignBeforeTheGroup)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    runRows({
        {inF("return - (1 / 0) + (cnt"), zero, "5 6 11 7 8 8"},
        {inF("return + (n / v) & (cnt"), zero, "5 6 11 7 8 8"},
        {inF("return - (nope) + (1 / 0"), "8行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {inF("return - (n) + (cnt"), "9行目 : ')'がありません", "5 6 11 7 8 8"},
        {inF("if n > 5 then\r\nreturn - (1 / 0) + (cnt\r\nend if"), "10行目 : ')'がありません", "5 6 13 7 8 9 9"},
        {inF("if n > 5 then\r\n- (1 / 0) + (cnt\r\nend if"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nreturn - (i / 0) + (cnt\r\nnext"), "11行目 : ')'がありません",
         "5 6 14 7 8 8 8 9 9 10 10"},
        {inF("- (n) * (cnt"), "9行目 : ')'がありません", "5 6 11 7"},
    });
    for (int k : {392, 396, 397}) {
        SCOPED_TRACE(k);
        const std::string open(std::size_t(k), '(');
        const bool fits = k < 397;
        runRows({
            {inF("return - " + open + "n / 0) + (cnt"), fits ? zero : "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8 8"},
            {inF("if n > 5 then\r\nreturn - " + open + "n) + (cnt\r\nend if"),
             fits ? "10行目 : ')'がありません" : "9行目 : エラー：式の入れ子が深すぎます", "5 6 13 7 8 9 9"},
        });
    }
}

// a literal first, the group after its operator: the same as a group first
TEST(ReturnedOpenGroups, LiteralBeforeTheGroup)
{
    runRows({
        {inF("return 1 / 0 + (cnt"), "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        // a variable's zero divides once the symbol after it is read, on that symbol's line
        {inF("return 'a' & (n / v"), "9行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {inF("return 1 + (nope"), "8行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {inF("return 2 * (n"), "9行目 : ')'がありません", "5 6 11 7 8 8"},
        {inF("return 1 =\r\n(2"), "10行目 : ')'がありません", "5 6 12 7 8 8"},
        {inF("if n > 5 then\r\nreturn 1 / 0 + (cnt\r\nend if"), "10行目 : ')'がありません", "5 6 13 7 8 9 9"},
        {inF("if n > 5 then\r\n1 / 0 + (cnt\r\nend if"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
    });
}

// a text left open at its line's end, read as an empty symbol of its own: the ")" wanted there,
// on the text's line, after what fails first
TEST(ReturnedOpenGroups, TextLeftOpenInTheGroup)
{
    runRows({
        {inF("return (n / 0) + (cnt ' note\r\n1"), "8行目 : ゼロ除算エラー", "5 6 12 7 8 8"},
        {inF("return (n) + (cnt ' note\r\n1"), "8行目 : ')'がありません", "5 6 12 7 8 8"},
        {inF("return (nope 'a\r\n)"), "8行目 : エラー：nope は未定義です", "5 6 12 7 8 8"},
        {inF("if n > 5 then\r\nreturn (n / 0) + (cnt ' note\r\nend if"), "9行目 : ')'がありません", "5 6 13 7 8 9 9"},
        {inF("if n > 5 then\r\n(n 'a\r\n)\r\nend if"), "9行目 : ')'がありません", "5 6 14 7 8 9"},
    });
}

#undef BUMP

} // namespace
