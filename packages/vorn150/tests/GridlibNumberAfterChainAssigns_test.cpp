// Assignments whose value is a chain's list followed by a number led by its dot
// ("x = SELF.CELLS(1, 2).5"): the number is read for the member's dot and the symbol after it,
// on whichever line, for the member; the list's calls are made first, nothing is assigned, and
// the error names the member's line. A cell's member after it goes on with the chain.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";

struct AssignCase {
    std::string script;
    const char* value;
    const char* error;
};

const std::vector<AssignCase> kAssigns = {
        {"x = SELF.CELLS(1, 2).5\r\nx", "", "2行目 : エラー：x は  cellinfo のメンバーではありません"},
        {"x = SELF.CELLS(1, 2).5\r\nTEXT\r\nx", "|string", ""},
        // in a Sub, the member after a blank line; the target a parameter, CELL's value
        {kW + "sub f(k As Variant)\r\ny = SELF.CELLS(w(k), 2).25\r\n\r\nend sub\r\nf(3)", "",
         "8行目 : エラー：end は  cellinfo のメンバーではありません"},
        {kW + "g = SELF\r\nk = 2\r\nk = g.CELL(w(k), 2) .5 q", "", "7行目 : エラー：q は  double のメンバーではありません"},
        // the target a text, a sheet, a grid's property
        {kW + "s = 'ab'\r\ns = SELF.CELLS(1, nope).5 end", "", "6行目 : エラー：nope は未定義です"},
        {"g = SELF\r\ng = g.CELLS(1, 2).5\r\nzz", "", "3行目 : エラー：zz は  cellinfo のメンバーではありません"},
        {"ROWCOUNT = SELF.CELLS(1, 2).5\r\nzz", "", "2行目 : エラー：zz は  cellinfo のメンバーではありません"},
        // the list fails first; an operator after the number is no member
        {"x = SELF.CELLS(1, 1 / 0).5 z", "", "1行目 : ゼロ除算エラー"},
        {"x = SELF.CELLS(1, 2).5 + 1", "", "1行目 : エラー：+ は  cellinfo のメンバーではありません"},
};

const char* const kLoop =
        "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\nx = 1\r\nfor i = 1 to 3\r\nif i = 2 then\r\n"
        "x = SELF.CELLS(1, w(i)).5\r\nend\r\nnext\r\nx";

struct DeepCase {
    bool inList; // the groups inside the chain's list, else around the Sub's call
    int depth;
    const char* error;
};

const std::vector<DeepCase> kDeep = {
        {false, 395, "4行目 : エラー：end は  cellinfo のメンバーではありません"},
        {false, 396, "3行目 : エラー：式の入れ子が深すぎます"},
        {false, 397, "2行目 : エラー：式の入れ子が深すぎます"},
        {true, 397, "2行目 : エラー：end は  cellinfo のメンバーではありません"},
        {true, 398, "1行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(NumberAfterChainAssigns, MemberReadAfterTheNumber)
{
    std::vector<TwoRunCase> rows;
    for (const AssignCase& c : kAssigns)
        rows.push_back({false, 64, 20000, c.script.c_str(), c.value, c.error, c.value, c.error});
    runTwoRunCases(rows);
    runTwoRunCases({
        {false, 64, 20000, kLoop, "", "9行目 : エラー：end は  cellinfo のメンバーではありません", "",
         "9行目 : エラー：end は  cellinfo のメンバーではありません"},
        {true, 64, 20000, kLoop, "", "9行目 : エラー：end は  cellinfo のメンバーではありません", "",
         "1行目 : Sub：w は定義済です "},
    });
}

TEST(NumberAfterChainAssigns, StepAndNestingLimits)
{
    runStepSweep({false, kLoop, "5 6 6 6 7 8 8 10 7 8 2 3 3", "", "9行目 : エラー：end は  cellinfo のメンバーではありません",
                  "", "9行目 : エラー：end は  cellinfo のメンバーではありません"});
    std::vector<std::string> scripts;
    scripts.reserve(kDeep.size());
    std::vector<TwoRunCase> rows;
    for (const DeepCase& d : kDeep) {
        const std::size_t k = std::size_t(d.depth);
        const std::string open(k, '('), close(k, ')');
        scripts.push_back(d.inList ? "x = SELF.CELLS(1, " + open + "2" + close + ").5\r\nend"
                                   : "sub f(k As Variant)\r\na = 1\r\nx = SELF.CELLS(1, 2).5\r\nend sub\r\nx = " + open + "f(1)" + close);
        rows.push_back({false, 64, 20000, scripts.back().c_str(), "", d.error, "", d.error});
    }
    runTwoRunCases(rows);
}
