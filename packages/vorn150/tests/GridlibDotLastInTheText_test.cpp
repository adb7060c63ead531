// A value whose last operand is a name with a dot after it, the name a Sub or a built-in ("x =
// f.", "return SHEETS."), or the value dividing by a text's variable before it ("x = 1 / k +
// SELF."), and what is read past the dot as the member: nothing, a number, a "#" and what it
// takes, a range. A Sub or built-in taking none is called first, as deep as the reader stands at
// its name, and its value fails as no member; one taking arguments reads the dot for its list.
// Run twice with local and global Subs, every step limit too.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    std::string script;
    const char* error; // both runs; with global Subs the second fails at a Sub's definition
    const char* lines; // the line each step limit from 1 on fails at
};

const char* const kDefined = "1行目 : Sub：f は定義済です ";
const char* const kOne = "sub f()\r\nreturn 1\r\nend sub\r\n";

void runRows(const std::vector<Row>& rows, const char* sub = "f")
{
    const std::string defined = std::string("1行目 : Sub：") + sub + " は定義済です ";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        const bool defines = r.script.rfind("sub ", 0) == 0;
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, r.script.c_str(), "", r.error, "", defines ? defined.c_str() : r.error},
        });
        runStepSweep({false, r.script.c_str(), r.lines, "", r.error, "", r.error});
    }
}

std::string body(int k) { return "sub f()\r\nreturn " + std::string(std::size_t(k), '(') + "1" + std::string(std::size_t(k), ')') + "\r\nend sub\r\n"; }

} // namespace

TEST(DotLastInTheText, SubTakingNoneIsCalledThenFailsAsNoMember)
{
    const std::string one = kOne;
    runRows({
        {one + "f.", "4行目 : エラー： は  integer のメンバーではありません", "4 2 2"},
        {one + "x = f.", "4行目 : エラー： は  integer のメンバーではありません", "4 2 2"},
        // a return's value is a statement of its own, one step more
        {one + "return f.", "4行目 : エラー： は  integer のメンバーではありません", "4 4 2 2"},
        {one + "x = 1 + f.", "4行目 : エラー： は  integer のメンバーではありません", "4 2 2"},
        {one + "x = ((f.", "4行目 : エラー： は  integer のメンバーではありません", "4 2 2"},
        {one + "x = -f.", "4行目 : エラー： は  integer のメンバーではありません", "4 2 2"},
        {one + "x = 2 *\r\nf.", "5行目 : エラー： は  integer のメンバーではありません", "4 2 2"},
        // what stands after the dot: line ends counted, a comment, a number read as the member
        {one + "x = f.\r\n\r\n", "6行目 : エラー： は  integer のメンバーではありません", "4 2 2"},
        {one + "x = f. // c", "4行目 : エラー： は  integer のメンバーではありません", "4 2 2"},
        {one + "x = f.\r\n5", "5行目 : エラー：5 は  integer のメンバーではありません", "4 2 2"},
        // in loops with no closing word, the passes before run
        {one + "for i = 1 to 2\r\nx = f.", "5行目 : エラー： は  integer のメンバーではありません", "4 4 4 5 2 2"},
        {one + "while 1\r\nreturn f.", "5行目 : エラー： は  integer のメンバーではありません", "4 5 5 2 2"},
        // the value named by what the Sub leaves
        {"sub f()\r\nx = 2\r\nend sub\r\nx = f.", "4行目 : エラー： は x variant のメンバーではありません", "4 2"},
        {"sub f()\r\nreturn SELF\r\nend sub\r\nx = f.", "4行目 : エラー： は  grid のメンバーではありません", "4 2 2"},
        {"sub f()\r\nreturn 'ab'\r\nend sub\r\nf.", "4行目 : エラー： は  string のメンバーではありません", "4 2 2"},
        {"sub f()\r\nSELF.NAME = 'q'\r\nreturn SELF.NAME\r\nend sub\r\nx = f.",
         "5行目 : エラー： は NAME string のメンバーではありません", "5 2 3 3"},
        {"sub f()\r\nfor i = 1 to 3\r\nk = i\r\nnext\r\nreturn k\r\nend sub\r\nx = f.",
         "7行目 : エラー： は k integer のメンバーではありません", "7 2 2 2 3 4 3 4 3 4 3 5 5"},
        // the Sub's own failure names its line
        {"sub f()\r\nreturn nope\r\nend sub\r\nx = f.", "2行目 : エラー：nope は未定義です", "4 2 2"},
    });
    runRows({{"sub g()\r\nreturn 1\r\nend sub\r\nsub h()\r\nreturn g()\r\nend sub\r\nx = h.",
              "7行目 : エラー： は  integer のメンバーではありません", "4 7 5 5 2 2"}},
            "g");
}

TEST(DotLastInTheText, WhatFailsBeforeTheNameFailsBeforeTheCall)
{
    const std::string one = kOne;
    runRows({
        {one + "x = nope + f.", "4行目 : エラー：nope は未定義です", "4"},
        {one + "x = 1 / 0 +\r\nf.", "4行目 : ゼロ除算エラー", "4"},
        // a Sub taking arguments reads the dot as its list's first number
        {"sub f(n As Variant)\r\nreturn n\r\nend sub\r\nx = f.", "4行目 : '.' は数値ではありません", "4"},
        {"sub f(n As Variant)\r\nreturn n\r\nend sub\r\nfor i = 1 to 2\r\nreturn 1 +\r\nf.",
         "6行目 : '.' は数値ではありません", "4 4 4 5 5"},
    });
}

TEST(DotLastInTheText, CallDepth)
{
    // the Sub's body stands as deep as its name: a statement's own at the statement's level, an
    // assigned or returned value's one deeper, a group's deeper still. The deepest body that
    // still reads, and one deeper.
    const char* member = "4行目 : エラー： は  integer のメンバーではありません";
    const char* deep = "2行目 : エラー：式の入れ子が深すぎます";
    runRows({
        {body(396) + "f.", member, "4 2 2"},
        {body(397) + "f.", deep, "4 2 2"},
        {body(395) + "x = f.", member, "4 2 2"},
        {body(396) + "x = f.", deep, "4 2 2"},
        {body(395) + "return f.", member, "4 4 2 2"},
        {body(396) + "return f.", deep, "4 4 2 2"},
        {body(394) + "x = (f.", member, "4 2 2"},
        {body(395) + "x = (f.", deep, "4 2 2"},
        {std::string(kOne) + "x = " + std::string(395, '(') + "f.", member, "4 2 2"},
        {std::string(kOne) + "x = " + std::string(396, '(') + "f.", deep, "4 2 2"},
    });
    // the call is one more than the depth limit lets through
    const char* calls = "4行目 : エラー：呼び出しの入れ子が深すぎます";
    const std::string s = std::string(kOne) + "x = f.";
    runTwoRunCases({
        {false, 1, 100000, s.c_str(), "", calls, "", calls},
        {true, 1, 100000, s.c_str(), "", calls, "", kDefined},
    });
}

TEST(DotLastInTheText, BuiltinsTakingNone)
{
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"x = SHEETS.", "1行目 : エラー： は  sheets のメンバーではありません"},
        {"return ISEMPTY.", "1行目 : エラー： は  integer のメンバーではありません"},
        {"x = 1 + GetFormDir.\r\n", "2行目 : エラー： は  string のメンバーではありません"},
    };
    for (const auto& [script, error] : rows)
        for (bool global : {false, true})
            runTwoRunCases({{global, 64, 100000, script, "", error, "", error}});
    runStepSweep({false, "return ISEMPTY.", "1", "", "1行目 : エラー： は  integer のメンバーではありません", "",
                  "1行目 : エラー： は  integer のメンバーではありません"});
}

TEST(DotLastInTheText, TextVariableDivisors)
{
    // a text's variable divides by zero once the symbol after it is read, on that symbol's line,
    // before any name after it is looked up; dividing a text goes on to the member
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"k = 'ab'\r\nx = 1 / k + SELF.", "2行目 : ゼロ除算エラー"},
        {"k = ''\r\nx = 1 / k + SELF.", "2行目 : ゼロ除算エラー"},
        {"k = '2'\r\nx = 1 / k + SELF.", "2行目 : ゼロ除算エラー"},
        {"k = 'ab'\r\nx = 1 / k\r\n\r\n* SELF.", "4行目 : ゼロ除算エラー"},
        {"k = 'ab'\r\nreturn 1 / k + nope + SELF.", "2行目 : ゼロ除算エラー"},
        {"k = 'ab'\r\nreturn nope / k + SELF.", "2行目 : エラー：nope は未定義です"},
        {"k = 'ab'\r\nfor i = 1 to 2\r\nx = i / -k +\r\nSELF.", "3行目 : ゼロ除算エラー"},
        {"k = 'ab'\r\nx = k / 2 + SELF.", "2行目 : エラー： は  grid のメンバーではありません"},
        {"k = 'ab'\r\nx = 1 / (k + SELF.", "2行目 : エラー： は  grid のメンバーではありません"},
    };
    for (const auto& [script, error] : rows)
        for (bool global : {false, true})
            runTwoRunCases({{global, 64, 100000, script, "", error, "", error}});
    runStepSweep({false, "k = 'ab'\r\nfor i = 1 to 2\r\nx = i / -k +\r\nSELF.", "2 2 2 3", "", "3行目 : ゼロ除算エラー", "",
                  "3行目 : ゼロ除算エラー"});
}

TEST(DotLastInTheText, HashOrRangeReadAsTheMember)
{
    // a "#" takes the symbol after it as it stands, a line end too without counting it, and
    // where that is no number the one after it; a number that is none fails as one
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"SELF.\r\n# 5", "2行目 : エラー：5 は  grid のメンバーではありません"},
        {"SELF.\r\n#  \r\n\r\n", "2行目 : エラー：\r\n は  grid のメンバーではありません"},
        {"SELF.\r\n#\r\n5", "2行目 : エラー：5 は  grid のメンバーではありません"},
        {"SELF. # +", "1行目 : エラー： は  grid のメンバーではありません"},
        {"SELF.\r\n# $[1, 1]", "2行目 : エラー：1 は  grid のメンバーではありません"},
        {"SELF.\r\n# // c", "2行目 : エラー：/ は  grid のメンバーではありません"},
        {"g = SELF\r\nx = 1 + g.\r\n\r\n# 5\r\n", "4行目 : エラー：5 は g grid のメンバーではありません"},
        {"k = 3\r\nreturn k. # + '5'", "2行目 : エラー：5 は k integer のメンバーではありません"},
        {"SELF.\r\n# .", "2行目 : '.' は数値ではありません"},
        {"SELF.\r\n# 1.2.3", "2行目 : '1.2.3' は数値ではありません"},
        {"x = nope + SELF. # 5", "1行目 : エラー：nope は未定義です"},
        // a range of numbers: another count of corners fails before its "]" is looked for, one
        // left open at the text's end fails there for its "]"
        {"SELF.\r\n$[1]", "2行目 : エラー：引数の個数が合いません"},
        {"SELF.\r\n$[1, 1", "2行目 : エラー：']'がありません"},
        {"SELF.\r\n$[1, 1\r\n\r\n", "4行目 : エラー：']'がありません"},
        {"g = SELF\r\nx = g. $[1, 2, 3\r\n]", "3行目 : エラー：引数の個数が合いません"},
        {"return SELF.\r\n$[1, 2, 3, 4, 5]", "2行目 : エラー：引数の個数が合いません"},
        {"x = SHEETS. $[-1]", "1行目 : エラー：引数の個数が合いません"},
    };
    for (const auto& [script, error] : rows)
        for (bool global : {false, true})
            runTwoRunCases({{global, 64, 100000, script, "", error, "", error}});
    // after a Sub's call
    runRows({
        {std::string(kOne) + "x = f. # 5", "4行目 : エラー：5 は  integer のメンバーではありません", "4 2 2"},
        {"sub f()\r\nreturn SELF\r\nend sub\r\nf.\r\n$[1]", "5行目 : エラー：引数の個数が合いません", "4 2 2"},
    });
    runStepSweep({false, "for i = 1 to 2\r\nx = SELF.\r\n$[1, 1", "1 1 2", "", "3行目 : エラー：']'がありません", "",
                  "3行目 : エラー：']'がありません"});
}

TEST(DotLastInTheText, NameReadAsTheMemberOfANumberOrText)
{
    // a value with no members fails at the name, word or text after its dot, a block's closing
    // word or a Sub's "end sub" too, named as it stands
    runRows({
        {"k = 2\r\nif 1 then\r\nk.\r\nend", "4行目 : エラー：end は k integer のメンバーではありません", "2 3"},
        {"k = 'ab'\r\nx = k.\r\n'a'", "3行目 : エラー：a は k string のメンバーではありません", "2"},
        {"n = 2.5\r\nreturn n. next", "2行目 : エラー：next は n double のメンバーではありません", "2 2"},
        {"k = -1\r\nfor i = 1 to 2\r\nk.\r\n\r\nelse", "5行目 : エラー：else は k integer のメンバーではありません", "2 2 2 3"},
        {"k = 2\r\nx = k.\r\nCELL(1, 1)", "3行目 : エラー：CELL は k integer のメンバーではありません", "2"},
        {"k = 2\r\nx = k.\r\nabc.def", "3行目 : エラー：abc は k integer のメンバーではありません", "2"},
        // the name before the dot, or one before it, found nowhere fails first
        {"x = 1 + k.\r\nend", "1行目 : エラー：k は未定義です", ""},
        {"k = 2\r\nx = nope + k.\r\nend", "2行目 : エラー：nope は未定義です", "2"},
        // a Sub's parameter, its body's "end sub" read as the member
        {"sub f(k As Variant)\r\nreturn k.\r\nend sub\r\nf(2)", "3行目 : エラー：end は k integer のメンバーではありません", "4 2 2"},
        {"sub f(k As Variant)\r\nx = 'a' & k.\r\nend sub\r\nx = f('b')", "3行目 : エラー：end は k string のメンバーではありません",
         "4 2"},
    });
}
