// "x = (1 / 0) + (cnt" and "if (1 / 0) + (cnt then": an assignment's value or an if's
// condition led by a group the reader finds never closed. The target is read first; the value
// or the condition then fails as the statement led by the group does (read skipped, at its
// close): what fails first on its line (a division by zero, a name found nowhere), else the
// missing ")" at the symbol standing in its place. Targets the reading calls or reads through
// fail as they did. Values, errors and their lines, every step limit, run twice with local and
// global Subs.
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

TEST(AssignedOpenGroups, RunFailsAtWhatComesFirst)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    runRows({
        {BUMP "x = (1 / 0) + (cnt", "6行目 : ゼロ除算エラー", "5 6"},
        {inF("x = (1 / 0) + (cnt"), zero, "5 6 11 7 8"},
        // a variable's value as the divisor, each operator's own zero
        {inF("x = (n mod 0) + (cnt"), zero, "5 6 11 7 8"},
        {inF("x = (n / v) + (cnt"), zero, "5 6 11 7 8"},
        {inF("x = (n \\ 0.4) & (cnt"), zero, "5 6 11 7 8"},
        // a target found nowhere
        {inF("nope = (1 / 0) + (cnt"), zero, "5 6 11 7 8"},
        // names found nowhere fail where they are read, before a later division
        {inF("x = (nope) + (1 / 0"), "8行目 : エラー：nope は未定義です", "5 6 11 7 8"},
        // nothing fails before it: the ")" wanted at the next line's symbol, or at a comment
        {inF("x = (n / 1) + (cnt"), "9行目 : ')'がありません", "5 6 11 7 8"},
        {inF("n = (n) * (cnt // x"), "8行目 : ')'がありません", "5 6 11 7 8"},
        {inF("x = (n, 2"), "8行目 : ')'がありません", "5 6 11 7 8"},
        {inF("x = (n) + (cnt ' note\r\n1"), "8行目 : ')'がありません", "5 6 12 7 8"},
        {inF("x = (1 + * 2"), "8行目 : 式の構文エラー", "5 6 11 7 8"},
        // on a one-line if's part, in a loop
        {inF("if n < 5 then x = (1 / 0) + (cnt"), zero, "5 6 11 7 8 8"},
        {inF("for i = 1 to 3\r\nx = (i / 0) + (cnt\r\nnext"), "9行目 : ゼロ除算エラー", "5 6 13 7 8 8 8 9"},
    });
}

// a sign or a literal before the group: the same as a group first
TEST(AssignedOpenGroups, SignOrLiteralBeforeTheGroup)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    runRows({
        {inF("x = - (1 / 0) + (cnt"), zero, "5 6 11 7 8"},
        {inF("v = + (nope) + (1"), "8行目 : エラー：nope は未定義です", "5 6 11 7 8"},
        {inF("x = 1 / 0 + (cnt"), zero, "5 6 11 7 8"},
        // a variable's zero divides once the symbol after it is read, on that symbol's line
        {inF("x = 'a' & (n / v"), "9行目 : ゼロ除算エラー", "5 6 11 7 8"},
        {inF("x = 2 * (n"), "9行目 : ')'がありません", "5 6 11 7 8"},
    });
}

// targets read through a call, a member or a list, and a value on the next line
TEST(AssignedOpenGroups, OtherTargetsAndLaterValues)
{
    runRows({
        {inF("bump = (1 / 0) + (cnt"), "8行目 : bump：関数呼び出しに'('がありません", "5 6 11 7 8"},
        {inF("x.y = (1 / 0) + (cnt"), "8行目 : エラー：x は未定義です", "5 6 11 7 8"},
        {inF("x(1) = (1 / 0) + (cnt"), "8行目 : エラー：x は未定義です", "5 6 11 7 8"},
        {inF("x =\r\n(1 / 0) + (cnt"), "9行目 : ゼロ除算エラー", "5 6 12 7 8"},
    });
}

// the deepest group the nesting leaves room for, and one deeper
TEST(AssignedOpenGroups, NearTheNestingLimit)
{
    for (int k : {397, 398}) {
        SCOPED_TRACE(k);
        const std::string open(std::size_t(k), '(');
        const char* const error = k == 397 ? "8行目 : ゼロ除算エラー" : "8行目 : エラー：式の入れ子が深すぎます";
        runRows({
            {inF("x = " + open + "n / 0) + (cnt"), error, "5 6 11 7 8"},
            {inF("x = - " + open + "n / 0) + (cnt"), error, "5 6 11 7 8"},
        });
    }
}

TEST(AssignedOpenGroups, IfConditions)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    runRows({
        {inF("if (1 / 0) + (cnt then v = 1"), zero, "5 6 11 7 8"},
        {inF("if (n mod v) & (cnt then\r\nv = 1\r\nend"), zero, "5 6 13 7 8"},
        {inF("if (nope) + (1 / 0 then v = 1"), "8行目 : エラー：nope は未定義です", "5 6 11 7 8"},
        // the ")" wanted at "then", or at the next line's symbol
        {inF("if (n / 1) + (cnt then v = 1"), "8行目 : ')'がありません", "5 6 11 7 8"},
        {inF("if (n) + (cnt\r\nv = 1\r\nend"), "9行目 : ')'がありません", "5 6 13 7 8"},
        {inF("if - (1 / 0) + (cnt then v = 1"), zero, "5 6 11 7 8"},
        {inF("if 1 / 0 + (cnt then v = 1 else v = 2"), zero, "5 6 11 7 8"},
        {inF("if (1 + * 2 then v = 1"), "8行目 : 式の構文エラー", "5 6 11 7 8"},
        // read skipped: nothing computed, the close fails
        {inF("if n > 5 then\r\nif (1 / 0) + (cnt then v = 1\r\nend"), "9行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then if (1 / 0) + (cnt then v = 1"), "8行目 : ')'がありません", "5 6 11 7 8 8"},
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nif (i / 0) + (cnt then v = 1\r\nnext"),
         "10行目 : ')'がありません", "5 6 14 7 8 8 8 9 9 10"},
    });
    // near the nesting limit, run and read skipped a level deeper
    const std::string fits(397, '('), deeper(398, '(');
    runRows({
        {inF("if " + fits + "n / 0) + (cnt then v = 1"), zero, "5 6 11 7 8"},
        {inF("if " + deeper + "n / 0) + (cnt then v = 1"), "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8"},
        {inF("if n > 5 then\r\nif " + fits.substr(1) + "n) + (cnt then v = 1\r\nend"), "9行目 : ')'がありません",
         "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nif " + fits + "n) + (cnt then v = 1\r\nend"), "9行目 : エラー：式の入れ子が深すぎます",
         "5 6 13 7 8 9"},
    });
}

#undef BUMP

} // namespace
