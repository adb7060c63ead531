// A chain standing first on its line (or first in the value) whose first member's list goes on
// below after its commas, "x = 1 +\r\nSELF.CELLS(1,\r\nw(2)).TEXT": the member is looked up on
// the list's first line, the rest of the list read and the member called on its last, and the
// value goes on from there. Beside them, lists crossing line ends elsewhere, as they were.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// writes the cell its callers read back, so the list's call shows
const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";

const std::vector<HeadedForm> kValues = {
        {"x = 1 +\r\nSELF.CELLS(1,\r\nw(2)).TEXT\r\nx & SELF.CELLS(1, 1).TEXT", "3w2|string", ""},
        {"x = SELF.CELLS(1,\r\n\r\nw(3)).TEXT & '/' &\r\nSELF.CELLS(1,\r\n1).TEXT\r\nx", "w3/w3|string", ""},
        {"SELF.CELLS(1,\r\nw(4)).TEXT\r\nSELF.CELLS(1, 1).TEXT", "w4|string", ""},
        {"x = SELF.CELLS(1,\r\n2).TEXT +\r\n1\r\nx", "1|string", ""},
        {"k = 1\r\nif k then\r\nx = 1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\ny = 3\r\nend\r\nx & y", "13|string", ""},
        // the statement after it counted from the list's last line
        {"x = SELF.CELLS(1,\r\n2).TEXT\r\nq", "", "7行目 : エラー：q は未定義です"},
        {"x = SELF.CELLS(1,\r\n\r\n2).TEXT\r\nq", "", "8行目 : エラー：q は未定義です"},
        {"x = SELF.CELLS(1,\r\n2).TEXT\r\ny = 1 / 0", "", "7行目 : ゼロ除算エラー"},
};

// what fails on the list's first line and what on its last
const std::vector<HeadedForm> kErrors = {
        {"s = 'a'\r\nx = s.CELLS(1,\r\n2).TEXT", "", "6行目 : エラー：CELLS は s string のメンバーではありません"},
        {"x = 1 +\r\nSELF.NOPE(1,\r\nw(2))", "", "6行目 : エラー：SELF は未定義です"},
        {"x = SELF.ROWCOUNT(1,\r\n2)", "", "5行目 : 配列ではありません"},
        // an index stops at the list's first comma, short of its line end
        {"x = SELF.NAME(1,\r\n2)\r\nx", "", "5行目 : )がありません"},
        {"x = 1 +\r\nSELF.NAME(1,\r\nw(2))\r\nx", "", "6行目 : )がありません"},
        {"x = 1 +\r\nnope.CELLS(1,\r\n2).TEXT", "", "6行目 : エラー：nope は未定義です"},
        {"sub n\r\nreturn 'a'\r\nend sub\r\nx = n.CELLS(1,\r\n2)", "", "8行目 : エラー：CELLS は  string のメンバーではありません"},
        {"x = SELF.CELLS(1,\r\nnope).TEXT", "", "6行目 : エラー：nope は未定義です"},
        {"x = SELF.CELLS(1,\r\n\r\nw(1) / 0).TEXT", "", "7行目 : ゼロ除算エラー"},
        {"x = 'a' &\r\nSELF.CELLS(1,\r\n2,\r\n3).TEXT\r\nx", "", "8行目 : 引数の数が間違っています CELLS (Variant,Variant) As cellinfo"},
        {"x = SELF.CELLS(1,\r\n2).NOPE", "", "6行目 : エラー：NOPE は  cellinfo のメンバーではありません"},
        {"x = SELF.CELLS(1,\r\n2).TEXT + nope", "", "6行目 : エラー：nope は未定義です"},
        {"x = 1\r\nx = SELF.CELLS(1,\r\n2).TEXT\r\nx", "", "8行目 : x integer に stringは 代入できません"},
};

// line ends elsewhere in the list, or before what may fail, and a dot below the list
const std::vector<HeadedForm> kNeighbours = {
        {"x = SELF.CELLS(w(1),\r\n2).TEXT\r\nx", "w1|string", ""},
        {"x = SELF.CELLS(1 +\r\n1, 2).TEXT\r\nx", "|string", ""},
        {"x = SELF.CELLS(\r\n1, 2).TEXT\r\nx", "|string", ""},
        {"x = SELF.CELLS(1, 2\r\n).TEXT\r\nx", "|string", ""},
        {"x = SELF.CELL(1,\r\n2) & SELF.CELL(1,\r\n2)\r\nx", "xx|string", ""},
        {"k = 0\r\nx = 1 / k + SELF.CELLS(1,\r\n2).TEXT\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"x = SELF.CELLS(1,\r\n2)\r\n.TEXT\r\nx", "", "7行目 : '.' は数値ではありません"},
        {"x = 0\r\nfor i = 1 to 3\r\nx = x +\r\nSELF.CELLS(1,\r\ni).TEXT\r\nnext\r\nx", "", "9行目 : '.' は数値ではありません"},
};

} // namespace

TEST(ChainListsOverLines, Values)
{
    runHeadedForms(kW, kValues, "w");
}

TEST(ChainListsOverLines, ErrorsOnTheirLines)
{
    runHeadedForms(kW, kErrors, "w");
}

TEST(ChainListsOverLines, NeighbouringForms)
{
    runHeadedForms(kW, kNeighbours, "w");
}

TEST(ChainListsOverLines, InSubs)
{
    runHeadedForms(kW,
                   {
                           {"sub f(a As Variant)\r\nreturn SELF.CELLS(1,\r\nw(a)).TEXT & a\r\nend sub\r\nf(2) & f(3)", "w22w33|string", ""},
                           // read skipping when n is 0, the dot after the list fails
                           {"sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\nSELF.CELLS(1,\r\nw(n)).TEXT\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
                            "", "9行目 : '.' は数値ではありません"},
                           {"sub f(n As Variant)\r\nx = ''\r\nwhile n > 0\r\nn = n - 1\r\nx = x &\r\nSELF.CELLS(1,\r\nw(n)).TEXT\r\nwend\r\nreturn x\r\nend sub\r\nf(3)",
                            "", "11行目 : '.' は数値ではありません"},
                   },
                   "w");
}

TEST(ChainListsOverLines, StepLimits)
{
    const std::string top = kW + kValues[0].body, block = kW + kValues[4].body;
    const std::string fails = kW + "x = SELF.CELLS(1,\r\n\r\nw(1) / 0).TEXT";
    const std::string sub = kW + "sub f(a As Variant)\r\nreturn SELF.CELLS(1,\r\nw(a)).TEXT & a\r\nend sub\r\nf(2) & f(3)";
    const std::vector<StepSweep> sweeps = {
            {false, top.c_str(), "5 2 3 3 8", "3w2|string", "", "3w2|string", ""},
            {false, block.c_str(), "5 6 7 10 12", "13|string", "", "13|string", ""},
            {false, fails.c_str(), "5 2 3 3", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
            {false, sub.c_str(), "5 9 6 6 2 3 3 6 6 2 3 3", "w22w33|string", "", "w22w33|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "w");
}

// the chain inside groups, or its list's argument: the deepest that reads, and deeper ones
// failing on the line the reader names (w's own statements, the chain's lines)
TEST(ChainListsOverLines, NearTheNestingLimit)
{
    struct DeepRow {
        const char* text;
        int groups;
        const char *value, *error;
    };
    const std::vector<DeepRow> rows = {
            {"x = [[SELF.CELLS(1,\r\nw(2)).TEXT]]\r\nx", 394, "w2|string", ""},
            {"x = [[SELF.CELLS(1,\r\nw(2)).TEXT]]\r\nx", 395, "", "3行目 : エラー：式の入れ子が深すぎます"},
            {"x = [[SELF.CELLS(1,\r\nw(2)).TEXT]]\r\nx", 396, "", "2行目 : エラー：式の入れ子が深すぎます"},
            {"x = [[SELF.CELLS(1,\r\nw(2)).TEXT]]\r\nx", 397, "", "6行目 : エラー：式の入れ子が深すぎます"},
            {"x = [[SELF.CELLS(1,\r\nw(2)).TEXT]]\r\nx", 398, "", "5行目 : エラー：式の入れ子が深すぎます"},
            {"x = SELF.CELLS(1,\r\n[[w(2)]]).TEXT\r\nx", 394, "w2|string", ""},
            {"x = SELF.CELLS(1,\r\n[[w(2)]]).TEXT\r\nx", 395, "", "3行目 : エラー：式の入れ子が深すぎます"},
            {"x = SELF.CELLS(1,\r\n[[w(2)]]).TEXT\r\nx", 396, "", "2行目 : エラー：式の入れ子が深すぎます"},
            {"x = SELF.CELLS(1,\r\n[[w(2)]]).TEXT\r\nx", 397, "", "6行目 : エラー：式の入れ子が深すぎます"},
            {"sub f(a As Variant)\r\nreturn 1 +\r\n[[SELF.CELLS(1,\r\nw(a)).TEXT]]\r\nend sub\r\nf(2)", 392, "3|double", ""},
            {"sub f(a As Variant)\r\nreturn 1 +\r\n[[SELF.CELLS(1,\r\nw(a)).TEXT]]\r\nend sub\r\nf(2)", 393, "",
             "3行目 : エラー：式の入れ子が深すぎます"},
            {"sub f(a As Variant)\r\nreturn 1 +\r\n[[SELF.CELLS(1,\r\nw(a)).TEXT]]\r\nend sub\r\nf(2)", 395, "",
             "8行目 : エラー：式の入れ子が深すぎます"},
            {"sub f(a As Variant)\r\nreturn 1 +\r\n[[SELF.CELLS(1,\r\nw(a)).TEXT]]\r\nend sub\r\nf(2)", 396, "",
             "7行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    for (const DeepRow& r : rows)
        scripts.push_back(kW + nestedText(r.text, r.groups));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i)
        cases.push_back({false, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error, rows[i].value, rows[i].error});
    runTwoRunCases(cases);
}
