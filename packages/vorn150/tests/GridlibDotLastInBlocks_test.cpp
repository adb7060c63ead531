// A name with a dot after it ending the text inside a loop with no closing word: "for i = 1 to
// 2\r\nreturn g.", "while 1\r\nx = k +\r\nSELF.". The loop's passes run up to that statement,
// which fails as no member on the line the reading reached, or first at what fails before the
// dot (a name found nowhere, a division by zero or by a variable holding zero, a second sign,
// the nesting limit). Errors, their lines and every step limit, run twice with local and
// global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    std::string script;
    const char* error; // local and global Subs alike, both runs
    const char* lines; // the line each step limit from 1 on fails at
};

void runRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, r.script.c_str(), "", r.error, "", r.error},
        });
        runStepSweep({false, r.script.c_str(), r.lines, "", r.error, "", r.error});
    }
}

std::string groups(int k) { return std::string(std::size_t(k), '('); }

} // namespace

TEST(DotLastInBlocks, FailsAsNoMemberAfterThePassesBefore)
{
    runRows({
        // the value over line ends, the lines after the dot counted
        {"k = 2\r\nfor i = 1 to 3\r\nx = k +\r\nSELF.\r\n", "5行目 : エラー： は  grid のメンバーではありません", "2 2 2 3"},
        {"k = 2\r\nfor i = 1 to 3\r\nk = k * i\r\nreturn k -\r\n\r\nSELF.", "6行目 : エラー： は  grid のメンバーではありません",
         "2 2 2 3 4 4"},
        {"while 1\r\nSELF.\r\n\r\n", "4行目 : エラー： は  grid のメンバーではありません", "2"},
        // the name's value and type named, the statements before it in the pass run
        {"n = 3\r\nwhile n > 0\r\nn = n - 1\r\nx = n.", "4行目 : エラー： は n integer のメンバーではありません", "2 3 4"},
        {"s = 'ab'\r\nfor i = 1 to 2\r\ns = s.", "3行目 : エラー： は s string のメンバーではありません", "2 2 2 3"},
        {"for i = 1 to 2\r\nNAME.", "2行目 : エラー： は NAME string のメンバーではありません", "1 1 2"},
        // after a closed loop, an LF alone ending the text
        {"for i = 1 to 2\r\nx = i\r\nnext\r\nwhile 1\r\nROWCOUNT = i.\n", "6行目 : エラー： は i integer のメンバーではありません",
         "1 1 2 3 2 3 2 4 5"},
        // loops inside loops, signs, a not and groups before the name
        {"for i = 1 to 2\r\nfor j = 1 to 2\r\nreturn not 1 * -SELF.\r\n", "4行目 : エラー： は  grid のメンバーではありません",
         "1 1 2 2 2 3 3"},
        {"for i = 1 to 2\r\nx = ((((((((SELF.", "2行目 : エラー： は  grid のメンバーではありません", "1 1 2"},
    });
}

TEST(DotLastInBlocks, WhatFailsBeforeTheDotFailsFirst)
{
    runRows({
        {"do\r\nx = nope + SELF.", "2行目 : エラー：nope は未定義です", "2"},
        {"do\r\ny = 1\r\nx = 1 / 0 + SELF.\r\n", "3行目 : ゼロ除算エラー", "2 3"},
        {"for i = 1 to 2\r\nx = k * nope.", "2行目 : エラー：k は未定義です", "1 1 2"},
        {"for i = 1 to 2\r\nx = - -SELF.", "2行目 : 式の構文エラー", "1 1 2"},
        // a built-in taking arguments reads the dot as its first argument's number
        {"for i = 1 to 2\r\nx = LEN.", "2行目 : '.' は数値ではありません", "1 1 2"},
    });
}

TEST(DotLastInBlocks, VariablesAsDivisors)
{
    // a variable holding a number divides as that number does: by zero it fails once the
    // operator after it is read, on that operator's line, before any name after it is looked up
    runRows({
        {"g = SELF\r\nk = 0\r\nx = 1 / k + SELF.", "3行目 : ゼロ除算エラー", "2 3"},
        {"g = SELF\r\nk = 0.0\r\nx = 1 / k\r\n\r\n* SELF.", "5行目 : ゼロ除算エラー", "2 3"},
        {"g = SELF\r\nk = -0\r\nx = 1 / -\r\nk + SELF.", "4行目 : ゼロ除算エラー", "2 3"},
        {"g = SELF\r\nk = 0\r\nreturn 1 / k + nope + SELF.", "3行目 : ゼロ除算エラー", "2 3 3"},
        {"g = SELF\r\nk = 0.5\r\nreturn 1 / k + nope + SELF.", "3行目 : エラー：nope は未定義です", "2 3 3"},
        {"g = SELF\r\nk = 2\r\nx = 1 / k + SELF.", "3行目 : エラー： は  grid のメンバーではありません", "2 3"},
        {"g = SELF\r\nk = 2\r\nx = 1 / k / 0 + SELF.", "3行目 : ゼロ除算エラー", "2 3"},
        // a group after the "/" is not divided by yet
        {"g = SELF\r\nk = 0\r\nx = 1 / (k + SELF.", "3行目 : エラー： は  grid のメンバーではありません", "2 3"},
        {"g = SELF\r\nk = 0\r\nfor i = 1 to 2\r\nx = i / k +\r\ng.", "4行目 : ゼロ除算エラー", "2 3 3 3 4"},
        // a text's variable as well
        {"g = SELF\r\nk = 'ab'\r\nx = 1 / k + SELF.", "3行目 : ゼロ除算エラー", "2 3"},
    });
}

TEST(DotLastInBlocks, NestingLimit)
{
    // the deepest groups that still read, and one deeper; a return's value stands one deeper
    runRows({
        {"for i = 1 to 2\r\nx = " + groups(397) + "SELF.", "2行目 : エラー： は  grid のメンバーではありません", "1 1 2"},
        {"for i = 1 to 2\r\nx = " + groups(398) + "SELF.", "2行目 : エラー：式の入れ子が深すぎます", "1 1 2"},
        {"while 1\r\nreturn " + groups(396) + "g.", "2行目 : エラー：g は未定義です", "2 2"},
        {"while 1\r\nreturn " + groups(397) + "g.", "2行目 : エラー：式の入れ子が深すぎます", "2 2"},
    });
}

TEST(DotLastInBlocks, AfterSubs)
{
    // a Sub's call before the loop leaves the return's value short of its ")"; a Sub's name as
    // the head calls it first
    const char* kDefined = "1行目 : Sub：f は定義済です ";
    const char* called = "sub f()\r\nreturn 1\r\nend sub\r\nx = f()\r\nfor i = 1 to 2\r\nreturn SELF.";
    const char* bare = "sub f()\r\nreturn 1\r\nend sub\r\nfor i = 1 to 2\r\nx = f.";
    const char* member = "5行目 : エラー： は  integer のメンバーではありません";
    runTwoRunCases({
        {false, 64, 100000, called, "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {true, 64, 100000, called, "", "5行目 : ')'がありません", "", kDefined},
        {false, 64, 100000, bare, "", member, "", member},
        {true, 64, 100000, bare, "", member, "", kDefined},
    });
    runStepSweep({false, called, "4 2 2 4", "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"});
    runStepSweep({false, bare, "4 4 4 5 2 2", "", member, "", member});
}
