// Chains whose last list is left open at its line's end ("return SELF.CELLS(1, nope"), an
// argument a name found nowhere: it fails as the list reaches it, on the list's line, before
// the symbol after the list is read. A sheet's property before it is no plain variable. The list is
// read no deeper than its statement.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";
const char* const kWDefined = "1行目 : Sub：w は定義済です ";

struct NowhereCase {
    std::string script;
    const char* error;
};

const std::vector<NowhereCase> kNowhere = {
        // the first argument, a variable after it
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(nope, k\r\nend sub\r\nf(1)", "6行目 : エラー：nope は未定義です"},
        // a variable's sheet, a literal and a variable before it, the name's own case kept
        {kW + "g = SELF\r\nsub f(k As Variant)\r\nreturn g.CELL(k, 'a', NOPE\r\n\r\nx = 1\r\nend sub\r\nf(1)",
         "7行目 : エラー：NOPE は未定義です"},
        // a statement of its own at the script's level: the name assigned after it is never reached
        {kW + "a = 1\r\nSELF.CELLS(a, zz\r\nzz = 1\r\nzz", "6行目 : エラー：zz は未定義です"},
        // in a loop's pass under a block if
        {kW + "sub f(k As Variant)\r\nfor i = k to 3\r\nif i = k then\r\nreturn SELF.CELLS(i, nope\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(2)",
         "8行目 : エラー：nope は未定義です"},
        // a sheet's property before the name
        {kW + "return SELF.CELLS(ROWCOUNT, zz\r\n", "5行目 : エラー：zz は未定義です"},
};

// the Sub called inside k groups: its list read as deep as its statement, a return's value one
// deeper
struct DeepCase {
    const char* body;
    int depth;
    const char* error;
};

const std::vector<DeepCase> kDeep = {
        {"a = 1\r\nreturn SELF.CELLS(1, nope\r\nend sub", 395, "3行目 : エラー：nope は未定義です"},
        {"a = 1\r\nreturn SELF.CELLS(1, nope\r\nend sub", 396, "3行目 : エラー：式の入れ子が深すぎます"},
        {"a = 1\r\nSELF.CELLS(a, 2\r\nx = 1\r\nend sub", 396, "4行目 : CELLS：関数呼び出しに')'がありません"},
        {"a = 1\r\nSELF.CELLS(a, 2\r\nx = 1\r\nend sub", 397, "2行目 : エラー：式の入れ子が深すぎます"},
        {"a = 1\r\nSELF.CELL(1, zz\r\nx = 1\r\nend sub", 396, "3行目 : エラー：zz は未定義です"},
        {"a = 1\r\nSELF.CELL(1, zz\r\nx = 1\r\nend sub", 397, "2行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(OpenListNamesNowhere, FailsWhereTheListReachesIt)
{
    std::vector<TwoRunCase> rows;
    for (const NowhereCase& c : kNowhere)
        for (const bool global : {false, true})
            rows.push_back({global, 64, 20000, c.script.c_str(), "", c.error, "", global ? kWDefined : c.error});
    runTwoRunCases(rows);
}

TEST(OpenListNamesNowhere, StepLimits)
{
    runStepSweep({false, kNowhere[0].script.c_str(), "5 8 6 6", "", kNowhere[0].error, "", kNowhere[0].error});
    runStepSweep({false, kNowhere[2].script.c_str(), "5 6", "", kNowhere[2].error, "", kNowhere[2].error});
    runStepSweep({false, kNowhere[3].script.c_str(), "5 13 6 6 6 7 8 8", "", kNowhere[3].error, "", kNowhere[3].error});
}

TEST(OpenListNamesNowhere, NestingLimit)
{
    std::vector<std::string> scripts;
    scripts.reserve(kDeep.size());
    std::vector<TwoRunCase> rows;
    for (const DeepCase& d : kDeep) {
        const std::size_t k = std::size_t(d.depth);
        scripts.push_back("sub f(k As Variant)\r\n" + std::string(d.body) + "\r\nx = " + std::string(k, '(') + "f(1)"
                          + std::string(k, ')'));
        rows.push_back({false, 64, 20000, scripts.back().c_str(), "", d.error, "", d.error});
    }
    runTwoRunCases(rows);
}
