// Returns whose value is a chain's list followed by a number led by its dot
// ("return SELF.CELLS(1, 2).5"), run in compiled bodies: the number is read for the member's dot
// and the symbol after it, on whichever line, for the member. The list's calls are made first;
// the error names the member's line. Read skipped, a sign first on a later line goes on with
// the number as its operator. And returns of a chain whose last list is left open at its line's
// end ("return SELF.CELLS(1, a"): the symbol read after its last argument is no ")".
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// writes the cell its callers read back, so a call made before the failure shows
const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";

struct ReturnCase {
    bool global;
    std::string script;
    const char* value;
    const char* error;
};

const char* const kWDefined = "1行目 : Sub：w は定義済です ";

const std::vector<ReturnCase> kReturns = {
        // the member is the Sub's end on the next line
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(w(k), 2).5\r\nend sub\r\nf(3)", "",
         "7行目 : エラー：end は  cellinfo のメンバーではありません"},
        {true, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(w(k), 2).5\r\nend sub\r\nf(3)", "",
         "7行目 : エラー：end は  cellinfo のメンバーではありません"},
        // a cell's member on the next line: the chain goes on with it, the return ends there
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, k).25\r\nTEXT\r\nend sub\r\nf(1) & '/' & SELF.CELLS(1, 1).TEXT",
         "/|string", ""},
        // a variable's sheet, a blank before the number, the member on its line; CELL's value
        {false, kW + "g = SELF\r\nsub f(k As Variant)\r\nreturn g.CELL(w(k), 2) .5 x\r\nend sub\r\nf(2)", "",
         "7行目 : エラー：x は  double のメンバーではありません"},
        // in a loop's pass under a block if
        {false,
         kW + "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then\r\nreturn SELF.CELLS(1, w(i)).5\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(2)",
         "", "9行目 : エラー：end は  cellinfo のメンバーではありません"},
        // at the script's own level, blank lines before the member
        {false, kW + "k = 1\r\nreturn SELF.CELLS(w(k), 2).5\r\n\r\nfoo", "",
         "8行目 : エラー：foo は  cellinfo のメンバーではありません"},
        // an operator or a comment after the number is no member: the reader's own failure
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, 2).5 + k\r\nend sub\r\nf(1)", "",
         "6行目 : エラー：+ は  cellinfo のメンバーではありません"},
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, 2).5 // c\r\nx = 1\r\nend sub\r\nf(1)", "",
         "6行目 : エラー： は  cellinfo のメンバーではありません"},
        // the list fails before the member is read; a head found nowhere
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, nope).5\r\nend sub\r\nf(1)", "",
         "6行目 : エラー：nope は未定義です"},
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, 1 / 0).5\r\nend sub\r\nf(1)", "", "6行目 : ゼロ除算エラー"},
        {false, kW + "sub f(k As Variant)\r\nreturn h.CELLS(1, 2).5\r\nend sub\r\nf(1)", "", "6行目 : エラー：h は未定義です"},
};

const std::vector<ReturnCase> kOpenLists = {
        // the symbol after a blank line, in a Sub's body and at the script's own level
        {false, kW + "sub f(k As Variant)\r\na = 1\r\nreturn SELF.CELLS(1, a\r\n\r\nend sub\r\nf(1)", "",
         "9行目 : CELLS：関数呼び出しに')'がありません"},
        {true, kW + "sub f(k As Variant)\r\na = 1\r\nreturn SELF.CELLS(1, a\r\n\r\nend sub\r\nf(1)", "",
         "9行目 : CELLS：関数呼び出しに')'がありません"},
        {false, kW + "k = 2\r\nreturn SELF.CELL(1, k\r\n\r\nfoo", "", "8行目 : CELL：関数呼び出しに')'がありません"},
        // a variable's sheet, more arguments than the member takes
        {false, kW + "g = SELF\r\nsub f(k As Variant)\r\nreturn g.ROWDEL(k, 'b', 3\r\nx = 3\r\nend sub\r\nf(1)", "",
         "8行目 : ROWDEL：関数呼び出しに')'がありません"},
        // the argument going on over the line end, or the list closed there
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, k\r\n+ 1).TEXT & 'z'\r\nend sub\r\nf(1)", "z|string", ""},
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, k\r\n, 3)\r\nend sub\r\nf(1)", "",
         "7行目 : 引数の数が間違っています CELLS (Variant,Variant) As cellinfo"},
        // a call or a name found nowhere as the last argument
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(k)\r\nend sub\r\nf(1) & SELF.CELLS(1, 1).TEXT", "",
         "7行目 : CELLS：関数呼び出しに')'がありません"},
        {false, kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, nope\r\nend sub\r\nf(1)", "", "6行目 : エラー：nope は未定義です"},
};

// the Sub called inside k groups: the last depth that reads and the first ones too deep
struct OpenDeep {
    int depth;
    const char* error;
};

const std::vector<OpenDeep> kOpenDeep = {
        {395, "5行目 : CELLS：関数呼び出しに')'がありません"},
        {396, "3行目 : エラー：式の入れ子が深すぎます"},
        {397, "2行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(NumberAfterChainReturns, MemberReadAfterTheNumber)
{
    std::vector<TwoRunCase> rows;
    for (const ReturnCase& c : kReturns)
        rows.push_back({c.global, 64, 20000, c.script.c_str(), c.value, c.error, c.global ? "" : c.value,
                        c.global ? kWDefined : c.error});
    runTwoRunCases(rows);
}

TEST(NumberAfterChainReturns, RecursionAndDepthLimit)
{
    const char* script = "sub r(n As Variant)\r\nif n = 0 then\r\nreturn SELF.CELLS(1, 2).5\r\nend\r\nreturn r(n - 1)\r\nend sub\r\nr(2) & r(9)";
    runTwoRunCases({
        {false, 5, 20000, script, "", "5行目 : エラー：r は未定義です", "", "5行目 : エラー：r は未定義です"},
        {true, 5, 20000, script, "", "4行目 : エラー：end は  cellinfo のメンバーではありません", "",
         "1行目 : Sub：r は定義済です "},
    });
}

TEST(NumberAfterChainReturns, StepLimits)
{
    // run: the list's call counted before the member is read
    const std::string run =
        kW + "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then\r\nreturn SELF.CELLS(1, w(i)).5\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(2)";
    runStepSweep({false, run.c_str(), "5 13 6 6 6 7 8 8 8 10 7 8 8 2 3 3", "",
                  "9行目 : エラー：end は  cellinfo のメンバーではありません", "",
                  "9行目 : エラー：end は  cellinfo のメンバーではありません"});
}

TEST(NumberAfterChainReturns, SignOnALaterLineReadSkipped)
{
    runStepSweep({false, "sub f(k As Variant)\r\nif 1 then\r\nx = 1\r\nelse\r\nreturn SELF.CELLS(1, 2).5\r\n+ 2\r\nend\r\nreturn 'n' & k\r\nend sub\r\nf(1)",
                  "10 2 3 5 5 5 8 8", "n1|string", "", "n1|string", ""});
    runStepSweep({false, "x = 1\r\nif 0 then\r\nSELF.CELLS(1, 2).5\r\n+ 2\r\nend\r\nx", "2 3 3 6", "1|integer", "", "1|integer", ""});
    runStepSweep({false, "x = 1\r\nif 0 then\r\nSELF.CELLS(1, 2).5\r\n- x\r\nend\r\nx", "2 3 3 6", "1|integer", "", "1|integer", ""});
    runStepSweep({false, "sub f(k As Variant)\r\nwhile 0\r\nreturn SELF.CELL(1, k).25\r\n\r\n+ k\r\nwend\r\nreturn k\r\nend sub\r\nf(3)",
                  "9 2 3 3 3 7 7", "3|integer", "", "3|integer", ""});
}

TEST(NumberAfterChainReturns, ReturnsOfListsLeftOpen)
{
    std::vector<TwoRunCase> rows;
    for (const ReturnCase& c : kOpenLists)
        rows.push_back({c.global, 64, 20000, c.script.c_str(), c.value, c.error, c.global ? "" : c.value,
                        c.global ? kWDefined : c.error});
    runTwoRunCases(rows);
    const std::string run = kW + "sub f(k As Variant)\r\na = 1\r\nreturn SELF.CELLS(1, a\r\n\r\nend sub\r\nf(1)";
    runStepSweep({false, run.c_str(), "5 10 6 7 7", "", "9行目 : CELLS：関数呼び出しに')'がありません", "",
                  "9行目 : CELLS：関数呼び出しに')'がありません"});
    std::vector<std::string> scripts;
    scripts.reserve(kOpenDeep.size());
    rows.clear();
    for (const OpenDeep& d : kOpenDeep) {
        const std::size_t k = std::size_t(d.depth);
        scripts.push_back("sub f(k As Variant)\r\na = 1\r\nreturn SELF.CELLS(1, a\r\n\r\nend sub\r\nx = " + std::string(k, '(')
                          + "f(1)" + std::string(k, ')'));
        rows.push_back({false, 64, 20000, scripts.back().c_str(), "", d.error, "", d.error});
    }
    runTwoRunCases(rows);
}
