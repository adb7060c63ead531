// Member chains the compiled forms read where the reader read them before: a member named
// "not" ending a statement's first operand read skipping (the word, then the one symbol after
// it taken as the operand read already), a member on the line after its dot read skipping, and
// members asked of a text, which fail as the reader fails; at the script's own level and in
// Subs, with errors, lines, limits and second runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kNotSkipped = {
        // the rest of the expression after the operand, at the script's own level
        {false, 64, 50000000,
         "g = SELF\r\na = 2\r\nif 0 then\r\ng.not 1 + a * 2\r\nSELF.not 'a' & LEN(s) & g.NAME\r\nend\r\na & '/' & g.CELL(2, 3)",
         "2/30|string", "", "2/30|string", ""},
        // in a Sub's else-part passed over, calls in it never made
        {false, 64, 50000000,
         "sub f(k As Variant)\r\nif k then\r\nreturn k + 1\r\nelse\r\nSELF.not k mod 2 = 0 or k\r\ng.not 'z' & f(k - 1)\r\nend\r\nreturn 0\r\nend sub\r\ng = SELF\r\nf(1) & f(0) & f(2)",
         "203|string", "", "203|string", ""},
        // one-line ifs, and the member read as a value
        {false, 64, 50000000,
         "g = SELF\r\nif 0 then g.not 1 & g.NAME else a = g.not\r\na",
         "|grid", "", "|grid", ""},
        // passed over in one pass of a loop
        {false, 64, 50000000,
         "g = SELF\r\nfor i = 1 to 3\r\nif i <> 2 then\r\nx = i\r\nelse\r\ng.not x + (i * 3) + g.CELL(1, i)\r\nend\r\nnext\r\nx & i",
         "34|string", "", "34|string", ""},
        // a line end after an operator: the next line is a statement of its own
        {false, 64, 50000000,
         "g = SELF\r\nif 0 then\r\ng.not 1 +\r\n2\r\nend\r\n7",
         "7|integer", "", "7|integer", ""},
        // run, and with a member of that name declared
        {false, 64, 50000000,
         "g = SELF\r\ng.not 1\r\n7",
         "7|integer", "", "7|integer", ""},
        {false, 64, 50000000,
         "SELF.not = 3\r\ng = SELF\r\ng.not 1\r\nx = g.not\r\nx\r\n",
         "", "2行目 : not variant に integerは 代入できません", "", "2行目 : not variant に integerは 代入できません"},
};

const std::vector<TwoRunCase> kNotErrors = {
        // a symbol left after the operand, then one the reader cannot read
        {false, 64, 50000000,
         "g = SELF\r\nif 0 then\r\ng.not 1 2\r\ng.not a(1) + 2\r\ng.not s.x\r\nend\r\n7",
         "", "5行目 : '.' は数値ではありません", "", "5行目 : '.' は数値ではありません"},
        // a parenthesis left open after the operand
        {false, 64, 50000000,
         "g = SELF\r\nif 0 then\r\ng.not 1 + (2\r\nend\r\n7",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        // after a list the member is no number
        {false, 64, 50000000,
         "g = SELF\r\nif 0 then\r\ng.CELLS(1, 1).NOT #3 mod a\r\nend",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
};

const std::vector<TwoRunCase> kNotLimits = {
        // the step limit over passes in a Sub, and a Sub made global defined again
        {false, 64, 200,
         "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\ng.not i & SELF.CELL(1, i)\r\nend\r\nnext\r\nreturn n\r\nend sub\r\nf(100)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 50000000,
         "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\ng.not i & SELF.CELL(1, i)\r\nend\r\nnext\r\nreturn n\r\nend sub\r\nf(100)",
         "100|integer", "", "", "1行目 : Sub：f は定義済です "},
};

// A value that is a chain ending in a member "not" alone on its line: the grid itself.
const std::vector<TwoRunCase> kNotAsValue = {
        // in a Sub, the grid returned
        {false, 64, 50000000,
         "sub f(k As Variant)\r\nif k then\r\na = SELF.not\r\nelse\r\na = k\r\nend\r\nreturn a\r\nend sub\r\nf(0) & f(1).ROWCOUNT",
         "09|string", "", "09|string", ""},
        // copied whole, spaces after the word
        {false, 64, 50000000,
         "g = SELF\r\na = g.Not  \r\na.NAME & a.ROWCOUNT & g.NAME",
         "9|string", "", "9|string", ""},
        // a typed target refuses the grid
        {false, 64, 50000000,
         "g = SELF\r\nx = 5\r\nx = g.not",
         "", "3行目 : x integer に gridは 代入できません", "", "3行目 : x integer に gridは 代入できません"},
        // the step limit over a loop's passes names the statement it stops at
        {false, 64, 61,
         "g = SELF\r\nfor i = 1 to 100\r\na = g.not\r\nb = i\r\nnext\r\na.ROWCOUNT & b",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 62,
         "g = SELF\r\nfor i = 1 to 100\r\na = g.not\r\nb = i\r\nnext\r\na.ROWCOUNT & b",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 63,
         "g = SELF\r\nfor i = 1 to 100\r\na = g.not\r\nb = i\r\nnext\r\na.ROWCOUNT & b",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 50000000,
         "g = SELF\r\nfor i = 1 to 100\r\na = g.not\r\nb = i\r\nnext\r\na.ROWCOUNT & b",
         "9100|string", "", "9100|string", ""},
};

const std::vector<TwoRunCase> kDotAtLineEnd = {
        // the member read from the next line, lines after it counted on
        {false, 64, 50000000,
         "g = SELF\r\nif 0 then\r\nx = g.\r\nNAME & g.\r\nROWCOUNT\r\nend\r\ny = 1 / 0",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 50000000,
         "sub f(k As Variant)\r\nif k then\r\nx = k\r\nelse\r\nx = SELF.\r\n\r\nCELL(1, 1) & k\r\nend\r\nreturn SELF.CELL(2, 2) / 0\r\nend sub\r\nf(1)",
         "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
        {false, 64, 50000000,
         "g = SELF\r\nfor i = 1 to 3\r\nif i = 5 then\r\nx = g.\r\nnot 1 & i\r\nend\r\nnext\r\ni / 0",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        // an error on the member's line, and the closing word taken as the member
        {false, 64, 50000000,
         "g = SELF\r\nif 0 then\r\ng.\r\nNAME 1.2.3\r\nend",
         "", "4行目 : '1.2.3' は数値ではありません", "", "4行目 : '1.2.3' は数値ではありません"},
        {false, 64, 50000000,
         "g = SELF\r\nif 0 then\r\nx = g.\r\nend\r\n5",
         "", "5行目 : if文のElse又はEndがありません", "", "5行目 : if文のElse又はEndがありません"},
};

struct DeepCase {
    bool inSub;
    int depth;
    const char* value;
    const char* error;
};

const std::vector<DeepCase> kDeep = {
        {false, 397, "5|integer", ""},
        {false, 398, "", "4行目 : エラー：式の入れ子が深すぎます"},
        {true, 396, "3|integer", ""},
        {true, 397, "", "5行目 : エラー：式の入れ子が深すぎます"},
};

const std::vector<TwoRunCase> kTextMembers = {
        // after a call made in the same expression
        {false, 64, 50000000,
         "s = 'abc'\r\nsub w(k As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\nx = w(4) + s(2).LEN",
         "", "6行目 : エラー：LEN は s string のメンバーではありません", "", "6行目 : エラー：LEN は s string のメンバーではありません"},
        // an element's member returned from a Sub, a property's member in one
        {false, 64, 50000000,
         "sub f(k As Variant)\r\ns = 'abc' & k\r\nreturn s(k).NAME\r\nend sub\r\nx = f(1)",
         "", "3行目 : エラー：NAME は s string のメンバーではありません", "", "3行目 : エラー：NAME は s string のメンバーではありません"},
        {false, 64, 50000000,
         "sub f(k As Variant)\r\nx = SELF.NAME.LEN + k\r\nreturn x\r\nend sub\r\ny = f(2)",
         "", "2行目 : エラー：LEN は NAME string のメンバーではありません", "", "2行目 : エラー：LEN は NAME string のメンバーではありません"},
        // the first of two members, and a member taking a list
        {false, 64, 50000000,
         "s = 'abc'\r\nfor i = 1 to 5\r\nz = i\r\nnext\r\ny = s.LEN.X & z",
         "", "5行目 : エラー：LEN は s string のメンバーではありません", "", "5行目 : エラー：LEN は s string のメンバーではありません"},
        {false, 64, 50000000,
         "x = ''\r\ng = SELF\r\nx = g.NAME.NOPE(1)",
         "", "3行目 : エラー：NOPE は NAME string のメンバーではありません", "", "3行目 : エラー：NOPE は NAME string のメンバーではありません"},
        // led by a Sub's value, and in a one-line if
        {false, 64, 50000000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nx = h(1).NAME.LEN",
         "", "4行目 : エラー：LEN は NAME string のメンバーではありません", "", "4行目 : エラー：LEN は NAME string のメンバーではありません"},
        {false, 64, 50000000,
         "x = 'q'\r\nif 1 then x = x.LEN else x = 2",
         "", "2行目 : エラー：LEN は x string のメンバーではありません", "", "2行目 : エラー：LEN は x string のメンバーではありません"},
        // a target read skipping in a later pass: the reader's error
        {false, 64, 50000000,
         "s = 'abc'\r\nfor i = 1 to 3\r\nif i = 3 then\r\ns(i).TEXT = i\r\nend\r\nnext",
         "", "4行目 : '.' は数値ではありません", "", "4行目 : '.' は数値ではありません"},
        // after a loop, and the step limit met in it first
        {false, 64, 50000000,
         "s = 'abc'\r\ny = 0\r\nfor i = 1 to 100\r\ny = y + LEN(s(2))\r\nnext\r\ny = s(2).NAME",
         "", "6行目 : エラー：NAME は s string のメンバーではありません", "", "6行目 : エラー：NAME は s string のメンバーではありません"},
        {false, 64, 200,
         "s = 'abc'\r\ny = 0\r\nfor i = 1 to 100\r\ny = y + LEN(s(2))\r\nnext\r\ny = s(2).NAME",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
};

// a member asked of a text or a number a Sub's value led to, past the Sub's call
const std::vector<TwoRunCase> kSubLedMembers = {
        {false, 64, 50000000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nx = h(1).ROWCOUNT.LEN",
         "", "4行目 : エラー：LEN は ROWCOUNT integer のメンバーではありません",
         "", "4行目 : エラー：LEN は ROWCOUNT integer のメンバーではありません"},
        // after a literal, the list after the member never read
        {false, 64, 50000000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nx = 'a' & h(1).NAME.LEN(2)",
         "", "4行目 : エラー：LEN は NAME string のメンバーではありません",
         "", "4行目 : エラー：LEN は NAME string のメンバーではありません"},
        // leading a statement, the Sub without a list writing a cell first
        {false, 64, 50000000,
         "sub h\r\nSELF.CELLS(1, 1).TEXT = 'z'\r\nreturn SELF\r\nend sub\r\nh.NAME.LEN & 1",
         "", "5行目 : エラー：LEN は NAME string のメンバーではありません",
         "", "5行目 : エラー：LEN は NAME string のメンバーではありません"},
        // returned from a Sub, local and global
        {false, 64, 50000000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(k As Variant)\r\nreturn k & h(k).COLCOUNT.nope\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：nope は COLCOUNT integer のメンバーではありません",
         "", "5行目 : エラー：nope は COLCOUNT integer のメンバーではありません"},
        {true, 64, 50000000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(k As Variant)\r\nreturn k & h(k).COLCOUNT.nope\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：nope は COLCOUNT integer のメンバーではありません",
         "", "1行目 : Sub：h は定義済です "},
        // a cell's text reached through a built-in's value, and a line of texts lacking the member
        {false, 64, 50000000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nx = h(1).CELLS(1, 2).TEXT & h(2).COLSTRINGS(1).COUNT\r\nx",
         "", "4行目 : エラー：COUNT は  strings のメンバーではありません",
         "", "4行目 : エラー：COUNT は  strings のメンバーではありません"},
};

// the same error at each step limit, the Sub's own statements counted
struct SubLedStep {
    long long steps;
    const char* error;
};

const std::vector<SubLedStep> kSubLedSteps = {
        {8, "6行目 : エラー：実行ステップ数の上限を超えました"},
        {9, "7行目 : エラー：実行ステップ数の上限を超えました"},
        {10, "6行目 : エラー：実行ステップ数の上限を超えました"},
        {11, "8行目 : エラー：実行ステップ数の上限を超えました"},
        {12, "2行目 : エラー：実行ステップ数の上限を超えました"},
        {13, "3行目 : エラー：実行ステップ数の上限を超えました"},
        {14, "3行目 : エラー：実行ステップ数の上限を超えました"},
        {15, "8行目 : エラー：LEN は NAME string のメンバーではありません"},
};

} // namespace

TEST(ChainsLeft, MembersNamedNotReadSkipped)
{
    runTwoRunCases(kNotSkipped);
}

TEST(ChainsLeft, MembersNamedNotErrorsNameTheirLines)
{
    runTwoRunCases(kNotErrors);
}

TEST(ChainsLeft, MembersNamedNotUnderTheLimits)
{
    runTwoRunCases(kNotLimits);
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    scripts.reserve(kDeep.size());
    for (const DeepCase& d : kDeep) {
        const std::string group = std::string(std::size_t(d.depth), '(') + "2" + std::string(std::size_t(d.depth), ')');
        scripts.push_back(d.inSub ? "sub f(n As Variant)\r\nif n then\r\nx = n\r\nelse\r\ng.not 1 + " + group
                                        + "\r\nend\r\nreturn n\r\nend sub\r\nf(3)"
                                  : "g = SELF\r\nif 0 then\r\nx = 1\r\ng.not 'a' & " + group + "\r\nend\r\n5");
        cases.push_back({false, 64, 50000000, scripts.back().c_str(), d.value, d.error, d.value, d.error});
    }
    runTwoRunCases(cases);
}

TEST(ChainsLeft, MembersNamedNotAsAValue)
{
    runTwoRunCases(kNotAsValue);
}

TEST(ChainsLeft, MembersAfterALineEndReadSkipped)
{
    runTwoRunCases(kDotAtLineEnd);
}

TEST(ChainsLeft, MembersOfTextsFailAsTheReaderFails)
{
    runTwoRunCases(kTextMembers);
}

TEST(ChainsLeft, MembersOfTextsASubsValueLedTo)
{
    runTwoRunCases(kSubLedMembers);
    const char* script = "sub h(k As Variant)\r\nz = k\r\nreturn SELF\r\nend sub\r\nfor i = 1 to 3\r\n"
                         "x = SELF.NAME & i\r\nnext\r\ny = h(i).NAME.LEN";
    std::vector<TwoRunCase> cases;
    for (const SubLedStep& c : kSubLedSteps)
        cases.push_back({false, 64, c.steps, script, "", c.error, "", c.error});
    runTwoRunCases(cases);
}

// the rest after the word going on over line ends, read skipping: its lines counted, what its
// literals leave held, nothing called or computed, the step limit met after it
TEST(ChainsLeft, MembersNamedNotReadSkippedOverLines)
{
    runTwoRunCases({
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ng.not 1 +\r\n2\r\nend\r\n7",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ng.not 1 +\r\n2 *\r\n\r\nnope\r\nend\r\ny = 1 / 0",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ng.not 'a' &\r\n-2\r\nend\r\nx = 3\r\nx",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ng.not 1 +\r\nf(2)\r\nend\r\n7",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "g = SELF\r\nx = 5\r\nif 0 then\r\ng.not x +\r\n2\r\nend\r\nx = 'a'\r\nx = 1",
         "", "8行目 : x integer に stringは 代入できません", "", "8行目 : x integer に stringは 代入できません"},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nSELF.not k -\r\nk\r\nend\r\nreturn 4\r\nend sub\r\nf(0)",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "g = SELF\r\nx = 1\r\nif x then\r\nexit\r\nend\r\ng.not 1 *\r\n2\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 3, "g = SELF\r\nif 0 then\r\ng.not 1 +\r\n2\r\nend\r\n7",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "g = SELF\r\nif 0 then\r\ng.not 1 +\r\n2\r\nend\r\n7",
         "7|integer", "", "7|integer", ""},
        {false, 64, 5, "g = SELF\r\nif 0 then\r\ng.not 1 +\r\n2\r\nend\r\n7",
         "7|integer", "", "7|integer", ""},
        {false, 64, 2, "g = SELF\r\nif 0 then\r\ng.not 1 +\r\n2\r\nend\r\n7",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
    });
}
