// An assignment whose value is a grid's member named not with a "(" after the word,
// "y = g.not (x) + g.CELL(1, 2)": the word's entry is read as the member, the grid stays the
// value and is assigned, and the "(" begins a statement of its own, computed with what follows
// it; the grid SELF or a variable holding it. Beside them a sign after the word (the value goes
// on) and a value that is no grid; in blocks, loops and Subs, under step limits.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kAssigned = {
        {false, 64, 100000, "x = 1\r\ny = SELF.not (x) + 1\r\ny", "|grid", "", "|grid", ""},
        {false, 64, 100000, "g = SELF\r\nx = 1\r\ny = g.not (x) + g.CELL(1, 2)\r\ny", "|grid", "", "|grid", ""},
        {false, 64, 100000, "g = SELF\r\nx = 1\r\ny = g.not (x)\r\ny", "|grid", "", "|grid", ""},
        {false, 64, 100000, "g = SELF\r\ny = g.NOT (1) & 'q'\r\ny", "|grid", "", "|grid", ""},
        {false, 64, 100000, "g = SELF\r\ny = g.not(1)\r\ny", "|grid", "", "|grid", ""},
        {false, 64, 100000, "g = SELF\r\ng2 = g\r\nz = g2.not (2) + 1\r\nz & ROWCOUNT", "9|string", "", "9|string", ""},
        // the sheet held by the variable assigned
        {false, 64, 100000, "g = SELF\r\ny = g.not (1)\r\ny.ROWCOUNT & y.CELL(1, 2)", "9x|string", "", "9x|string", ""},
};

// each fails where the reader reads it: inside the statement after the word, or as the grid
// is assigned to a variable of another type
const std::vector<TwoRunCase> kFailing = {
        {false, 64, 100000, "g = SELF\r\ny = g.not (nope)\r\ny", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "g = SELF\r\ny = g.not (1 / 0)\r\ny", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\nx = 1\r\ny = g.not (x) + g.CELL(1, nope)\r\ny", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "g = SELF\r\ny = 5\r\ny = g.not (1)\r\ny", "", "3行目 : y integer に gridは 代入できません", "", "3行目 : y integer に gridは 代入できません"},
        {false, 64, 100000, "g = SELF\r\nROWCOUNT = g.not (1)\r\nROWCOUNT", "", "2行目 : ROWCOUNT integer に gridは 代入できません", "", "2行目 : ROWCOUNT integer に gridは 代入できません"},
        {false, 64, 100000, "g = SELF\r\ny = g.not ((1)\r\ny", "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "g = SELF\r\ny = g.not (1) + 2 else 3\r\ny", "", "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
};

const std::vector<TwoRunCase> kNeighbours = {
        {false, 64, 100000, "h = 3\r\ny = h.not (1)\r\ny", "", "2行目 : エラー：not は h integer のメンバーではありません", "", "2行目 : エラー：not は h integer のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\ny = g.not + 1\r\ny", "1|double", "", "1|double", ""},
};

const std::vector<TwoRunCase> kBlocksAndSubs = {
        {false, 64, 100000, "g = SELF\r\nif 1 then\r\ny = g.not (1) + 2\r\nend\r\ny", "|grid", "", "|grid", ""},
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ny = g.not (1) + 2\r\nend\r\ny", "", "5行目 : エラー：y は未定義です", "", "5行目 : エラー：y は未定義です"},
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\ny = g.not (i) + i\r\nnext\r\ny & i", "3|string", "", "3|string", ""},
        {false, 64, 100000, "g = SELF\r\nsub f(a As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & a\r\nreturn a\r\nend sub\r\ny = g.not (f(2)) + f(3)\r\ny & SELF.CELLS(1, 1).TEXT", "w3|string", "", "w3|string", ""},
        {false, 64, 100000, "sub q(k As Variant)\r\ng = SELF\r\ny = g.not (k) + 1\r\nreturn y\r\nend sub\r\nq(1)", "|grid", "", "|grid", ""},
        {true, 64, 100000, "g = SELF\r\nsub f(a As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & a\r\nreturn a\r\nend sub\r\ny = g.not (f(2)) + f(3)\r\ny & SELF.CELLS(1, 1).TEXT", "w3|string", "", "", "2行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub q(k As Variant)\r\ng = SELF\r\ny = g.not (k) + 1\r\nreturn y\r\nend sub\r\nq(1)", "|grid", "", "", "1行目 : Sub：q は定義済です "},
};

} // namespace

TEST(ValuesLedByANotMember, GridAssignedRestComputed)
{
    runTwoRunCases(kAssigned);
}

TEST(ValuesLedByANotMember, FailingOnTheirLines)
{
    runTwoRunCases(kFailing);
}

TEST(ValuesLedByANotMember, SignsAndOtherValues)
{
    runTwoRunCases(kNeighbours);
}

TEST(ValuesLedByANotMember, InBlocksLoopsAndSubs)
{
    runTwoRunCases(kBlocksAndSubs);
}

TEST(ValuesLedByANotMember, StepLimits)
{
    // the statement after the word is a step of its own
    runStepSweep({false, "g = SELF\r\nx = 1\r\ny = g.not (x) + g.CELL(1, 2)\r\ny", "2 3 3 4", "|grid", "", "|grid", ""});
    runStepSweep({false, "g = SELF\r\nfor i = 1 to 2\r\ny = g.not (i) + i\r\nnext\r\ny & i", "2 2 2 3 3 4 3 3 4 3 5", "3|string", "",
                  "3|string", ""});
    const char* sub = "sub q(k As Variant)\r\ng = SELF\r\ny = g.not (k) + 1\r\nreturn y\r\nend sub\r\nq(1)";
    runStepSweep({false, sub, "6 2 3 3 4 4", "|grid", "", "|grid", ""}, "q");
    runStepSweep({true, sub, "6 2 3 3 4 4", "|grid", "", "", "1行目 : Sub：q は定義済です "}, "q");
}
