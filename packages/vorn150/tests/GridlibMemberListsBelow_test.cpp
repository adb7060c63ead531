// A member taking a list with its "(" on a later line, "x = 2 - SELF.CELLS\r\n(1, w(2)).TEXT":
// run, the reader looks for the "(" past the line ends and calls the member with the list it
// finds there, the value going on after it (a "for" bound or a "while" condition goes on over
// the line end into the body's first statement the same way). Read skipping, the list is a
// group of its own; after a member taking none, or a comment, nothing is read below.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// writes the cell its callers read back, so the list's call shows
const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";

const std::vector<HeadedForm> kValues = {
        {"x = 2 - SELF.CELLS\r\n(1, w(2)).TEXT\r\nx & SELF.CELLS(1, 1).TEXT", "0w2|string", ""},
        {"x = 'a' &\r\nSELF.CELLS\r\n(1, w(3)).TEXT & 'b'\r\nx", "aw3b|string", ""},
        {"g = SELF\r\nx = 1 + g.CELLS\r\n\r\n(1, w(4)).TEXT\r\nx & SELF.CELLS(1, 1).TEXT", "5w4|string", ""},
        {"g = SELF\r\nx = 1 + g.\r\nCELLS\r\n(1, w(4)).TEXT\r\nx & SELF.CELLS(1, 1).TEXT", "5w4|string", ""},
        // led by the chain, as a statement and as a target
        {"SELF.CELLS\r\n(1, w(3)).TEXT\r\nSELF.CELLS(1, 1).TEXT", "w3|string", ""},
        {"SELF.CELLS\r\n(1, 1).TEXT = 'z'\r\nSELF.CELLS(1, 1).TEXT", "z|string", ""},
        // the bound or the condition reads on into the body's first line
        {"k = 1\r\nfor i = 1 to 0\r\n-1 *\r\nSELF.CELLS\r\n(1, w(2)).TEXT\r\nnext\r\nk & SELF.CELLS(1, 1).TEXT", "1w2|string",
         ""},
        {"k = 1\r\nfor i = 1 to 0\r\n-\r\nSELF.CELLS\r\n(1, 2).TEXT\r\nnext\r\nk", "1|integer", ""},
        {"k = 1\r\nwhile 0\r\n-1 *\r\nSELF.CELLS\r\n(1, 2).TEXT\r\nwend\r\nk", "1|integer", ""},
        // a block's statement, taken
        {"k = 1\r\nif k then\r\n1 +\r\nSELF.CELLS\r\n(1, w(2)).TEXT\r\nend\r\nk & SELF.CELLS(1, 1).TEXT", "1w2|string", ""},
        {"x = 0\r\nif 1 + SELF.CELLS\r\n(1, w(5)).TEXT then x = 2\r\nx & SELF.CELLS(1, 1).TEXT", "2w5|string", ""},
        {"x = 0\r\nfor i = 1 to 2 + SELF.CELLS\r\n(1, w(1)).TEXT\r\nx = x + i\r\nnext\r\nx & SELF.CELLS(1, 1).TEXT",
         "6w1|string", ""},
};

const std::vector<HeadedForm> kErrors = {
        {"x = 1 + SELF.CELLS\r\n(1, nope).TEXT", "", "6行目 : エラー：nope は未定義です"},
        {"x = 1 + SELF.CELLS\r\n(1,\r\nw(1) / 0).TEXT", "", "7行目 : ゼロ除算エラー"},
        {"x = 1 + SELF.CELLS\r\n(1, 2, 3).TEXT", "", "6行目 : 引数の数が間違っています CELLS (Variant,Variant) As cellinfo"},
        {"x = 1 + SELF.CELLS\r\n(1, 2).NOPE", "", "6行目 : エラー：NOPE は  cellinfo のメンバーではありません"},
        {"x = 1 + SELF.CELLS\r\n(1, 2).TEXT / 0\r\nx", "", "7行目 : ゼロ除算エラー"},
        {"x = 1 + SELF.CELLS\r\n(1, 2)\r\n.TEXT", "", "7行目 : '.' は数値ではありません"},
        {"SELF.CELLS\r\n(1, 2).TEXT\r\nq", "", "7行目 : エラー：q は未定義です"},
        // no list below: the "(" is wanted at the next line's symbol, or at the comment
        {"x = 1 + SELF.CELLS\r\ny = 2", "", "6行目 : CELLS：関数呼び出しに'('がありません"},
        {"x = 1 + SELF.CELLS // c\r\n(1, 2).TEXT", "", "5行目 : CELLS：関数呼び出しに'('がありません"},
};

// read skipping, and a list below a member taking none
const std::vector<HeadedForm> kNeighbours = {
        {"k = 1\r\nif 0 then\r\nx = 1 + SELF.CELLS\r\n(1, w(2)).TEXT\r\nend\r\nk", "", "8行目 : ')'がありません"},
        {"k = 1\r\nfor i = 1 to 0\r\nx = SELF.CELLS\r\n(1, w(2)).TEXT\r\nnext\r\nk", "", "8行目 : ')'がありません"},
        // run once, then read skipping as the loop ends
        {"for k = 1 to 1\r\n1 +\r\nSELF.CELLS\r\n(1, w(2)).TEXT\r\nnext\r\nk", "", "8行目 : ')'がありません"},
        {"x = 'a' & SELF.CELLS(1, 1).TEXT\r\n(1)\r\nx", "a|string", ""},
        {"x = 1 + SELF.CELLS(1, 1).TEXT\r\n(1)\r\nx", "1|double", ""},
};

const char* const kInF = "sub f(n As Variant)\r\nk = 1\r\nfor i = 1 to n\r\n-1 *\r\nSELF.CELLS\r\n(1, w(i)).TEXT\r\nnext\r\n"
                         "return k\r\nend sub\r\nf(0) & '|' & f(2) & SELF.CELLS(1, 1).TEXT";

} // namespace

TEST(MemberListsBelow, Values)
{
    runHeadedForms(kW, kValues, "w");
}

TEST(MemberListsBelow, ErrorsOnTheirLines)
{
    runHeadedForms(kW, kErrors, "w");
}

TEST(MemberListsBelow, NeighbouringForms)
{
    runHeadedForms(kW, kNeighbours, "w");
}

TEST(MemberListsBelow, InSubs)
{
    runHeadedForms(kW,
                   {
                           {"sub f(n As Variant)\r\nx = n &\r\nSELF.CELLS\r\n(1, w(n)).TEXT\r\nreturn x\r\nend sub\r\nf(2) & f(3)",
                            "2w23w3|string", ""},
                           {"sub f(n As Variant)\r\nreturn n &\r\nSELF.CELLS\r\n(1, w(n)).TEXT\r\nend sub\r\nf(2) & f(3)",
                            "2w23w3|string", ""},
                           {kInF, "1|1w1|string", ""},
                   },
                   "w");
}

TEST(MemberListsBelow, StepLimits)
{
    const std::string top = kW + kValues[0].body, led = kW + kValues[4].body, bound = kW + kValues[6].body;
    const std::string sub = kW + kInF;
    const std::vector<StepSweep> sweeps = {
            {false, top.c_str(), "5 2 3 3 7", "0w2|string", "", "0w2|string", ""},
            {false, led.c_str(), "5 2 3 3 7", "w3|string", "", "w3|string", ""},
            {false, bound.c_str(), "5 6 6 6 2 3 3 11", "1w2|string", "", "1w2|string", ""},
            {false, sub.c_str(), "5 14 6 7 7 7 2 3 3 12 12 6 7 7 7 2 3 3 11 12 12", "1|1w1|string", "", "1|1w1|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "w");
}
