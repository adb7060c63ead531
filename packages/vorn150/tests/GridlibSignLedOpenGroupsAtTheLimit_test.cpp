// "v = - ((((... cnt": an assignment's value led by a sign before groups never closed, as many
// as the nesting leaves room for. The sign reads its group at the depth it stands at, so the
// value fails as without it: at the symbol where a ")" should be, or at what the groups read
// first. One group more, or a "#" before the value, is the reader's, as before.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

const char* const kDefined = "1行目 : Sub：bump は定義済です ";

struct Row {
    std::string script;
    std::string error;
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

void runRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), "", r.error.c_str(), "", r.error.c_str()},
            {true, 64, 100000, r.script.c_str(), "", r.error.c_str(), "", kDefined},
        });
        runStepSweep({false, r.script.c_str(), r.lines, "", r.error.c_str(), "", r.error.c_str()}, "bump");
    }
}

// f(2), called from the script's own level: the body between "v = 0" and the return after it
std::string inF(const std::string& body)
{
    return BUMP "sub f(n As Variant)\r\nv = 0\r\n" + body + "\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt";
}

std::string open(int k)
{
    return std::string(std::size_t(k), '(');
}

std::string at(int line, const char* error)
{
    return std::to_string(line) + "行目 : " + error;
}

#undef BUMP

} // namespace

// a statement in f stands two levels deep: 397 groups fit
TEST(SignLedOpenGroupsAtTheLimit, InASub)
{
    runRows({
        {inF("v = - " + open(397) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("cnt = - " + open(397) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("v = -" + open(397) + "\r\ncnt"), at(10, "')'がありません"), "5 6 12 7 8"},
        {inF("v =\r\n- " + open(397) + "cnt"), at(10, "')'がありません"), "5 6 12 7 8"},
        {inF("v = - " + open(198) + "-" + open(199) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("v = - " + open(397) + "n / 0"), at(9, "ゼロ除算エラー"), "5 6 11 7 8"},
        {inF("v = -" + open(397) + "1 +* 2"), at(8, "式の構文エラー"), "5 6 11 7 8"},
        // the reader's, as before
        {inF("v = - " + open(398) + "\r\ncnt"), at(9, "エラー：式の入れ子が深すぎます"), "5 6 12 7 8"},
        {inF("x = # 1 - " + open(397) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("v = -\r\n" + open(397) + "cnt"), at(10, "')'がありません"), "5 6 12 7 8"},
    });
}

// at the script's own level 398 groups fit
TEST(SignLedOpenGroupsAtTheLimit, AtTheScriptsLevel)
{
    const std::string fits = "n = 1\r\nv = -" + open(398) + "n\r\nn";
    const std::string past = "n = 1\r\nv = -" + open(399) + "\r\nn\r\nn";
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {fits.c_str(), "", "3行目 : ')'がありません"},
        {past.c_str(), "", "3行目 : エラー：式の入れ子が深すぎます"},
    });
}
