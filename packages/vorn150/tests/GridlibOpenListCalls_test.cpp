// Chains whose last list is left open at its line's end after a call closed on that line
// ("return SELF.CELLS(1, w(k)"): the call is made, as deep as in a list closed on its line,
// then the symbol after it, on whichever later line, fails as the list's ")".
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// w writes the cell its callers read back; e fails on its own line
const std::string kS = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n"
                       "sub e(k As Variant)\r\nreturn k / 0\r\nend sub\r\n";
const char* const kWDefined = "1行目 : Sub：w は定義済です ";

struct CallCase {
    std::string script;
    const char* error;
};

const std::vector<CallCase> kCalls = {
        // the call's own failure, on its Sub's line, before the list's
        {kS + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, e(k)\r\nend sub\r\nf(1)", "7行目 : ゼロ除算エラー"},
        {kS + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, e(k)\r\n\r\nx = 1\r\nend sub\r\nf(1)", "7行目 : ゼロ除算エラー"},
        // its argument failing on the list's line
        {kS + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(1 / 0)\r\nend sub\r\nf(1)", "9行目 : ゼロ除算エラー"},
        // a built-in on a variable's sheet, a statement of its own, blank lines before the symbol
        {kS + "g = SELF\r\nk = -2\r\ng.CELL(1, abs(k)\r\n\r\nfoo", "12行目 : CELL：関数呼び出しに')'がありません"},
        // a call inside the call, at the script's level
        {kS + "k = 3\r\nreturn SELF.CELLS(1, w(w(k))\r\n'q'", "10行目 : CELLS：関数呼び出しに')'がありません"},
};

// w's value k inside m groups: the deepest that still reads, and one deeper
struct DeepCall {
    const char* form;
    int groups;
    const char* error;
};

const std::vector<DeepCall> kDeep = {
        {"sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(w(k))\r\nend sub\r\nf(1)", 392, "7行目 : CELLS：関数呼び出しに')'がありません"},
        {"sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(w(k))\r\nend sub\r\nf(1)", 393, "3行目 : エラー：式の入れ子が深すぎます"},
        {"k = 1\r\nSELF.CELLS(k, 2, abs(w(k))\r\nx = 1", 394, "7行目 : CELLS：関数呼び出しに')'がありません"},
        {"k = 1\r\nSELF.CELLS(k, 2, abs(w(k))\r\nx = 1", 395, "3行目 : エラー：式の入れ子が深すぎます"},
};

// the Sub called inside k groups, its sheet found nowhere: the name fails before the list
// when the return's value stands at the limit, the nesting only past it
struct HeadNowhere {
    const char* body;
    int depth;
    const char* error;
};

const std::vector<HeadNowhere> kHeadNowhere = {
        {"return h.cells(1, abs(k)\r\nfoo", 396, "5行目 : エラー：h は未定義です"},
        {"return h.cells(1, abs(k)\r\nfoo", 397, "5行目 : エラー：式の入れ子が深すぎます"},
        {"return h.CELLS(1, w(k)\r\n\r\nk", 396, "5行目 : エラー：h は未定義です"},
        {"return h.CELLS(1, w(k)\r\n\r\nk", 397, "5行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(OpenListCalls, CallMadeBeforeTheListFails)
{
    std::vector<TwoRunCase> rows;
    for (const CallCase& c : kCalls)
        for (const bool global : {false, true})
            rows.push_back({global, 64, 20000, c.script.c_str(), "", c.error, "", global ? kWDefined : c.error});
    runTwoRunCases(rows);
}

TEST(OpenListCalls, StepLimits)
{
    runStepSweep({false, kCalls[0].script.c_str(), "5 8 11 9 9 6 6", "", kCalls[0].error, "", kCalls[0].error});
    runStepSweep({false, kCalls[4].script.c_str(), "5 8 9 9 2 3 3 2 3 3", "", kCalls[4].error, "", kCalls[4].error});
}

TEST(OpenListCalls, NestingLimitInTheCall)
{
    std::vector<std::string> scripts;
    scripts.reserve(kDeep.size());
    std::vector<TwoRunCase> rows;
    for (const DeepCall& d : kDeep) {
        const std::size_t m = std::size_t(d.groups);
        scripts.push_back("g = SELF\r\nsub w(k As Variant)\r\nreturn " + std::string(m, '(') + "k" + std::string(m, ')')
                          + "\r\nend sub\r\n" + d.form);
        rows.push_back({false, 64, 20000, scripts.back().c_str(), "", d.error, "", d.error});
    }
    runTwoRunCases(rows);
}

TEST(OpenListCalls, SheetFoundNowhereAtTheNestingLimit)
{
    std::vector<std::string> scripts;
    scripts.reserve(kHeadNowhere.size());
    std::vector<TwoRunCase> rows;
    for (const HeadNowhere& d : kHeadNowhere) {
        const std::size_t k = std::size_t(d.depth);
        scripts.push_back("sub w(k As Variant)\r\nreturn k\r\nend sub\r\nsub f(k As Variant)\r\n" + std::string(d.body)
                          + "\r\nend sub\r\nx = " + std::string(k, '(') + "f(1)" + std::string(k, ')'));
        for (const bool global : {false, true})
            rows.push_back({global, 64, 20000, scripts.back().c_str(), "", d.error, "", global ? kWDefined : d.error});
    }
    runTwoRunCases(rows);
}
