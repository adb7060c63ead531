// An assignment whose value has a member on a line after its dot ("x = g.\r\nNAME"): the reader
// runs it, and read skipping it takes the member from the later line, the lines counted on. In
// parts passed over and run, in loops' passes and Subs, under the limits, as the reader reads it.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kPassedOver = {
        // passed over in some passes, run in one (the error names the line the reader stands on)
        {false, 64, 50000000, "g = SELF\r\nfor i = 1 to 3\r\nif i = 2 then\r\nx = g.\r\nNAME & i\r\nelse\r\nx = i\r\nend\r\nnext\r\nx & i",
         "", "6行目 : x integer に stringは 代入できません", "", "6行目 : x integer に stringは 代入できません"},
        {false, 64, 50000000, "g = SELF\r\nfor i = 1 to 3\r\nif i = 2 then\r\nx = 'a' & g.\r\n\r\nROWCOUNT\r\nend\r\nnext\r\ny = x / 0",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        // in a Sub's part passed over, blank lines between
        {false, 64, 50000000, "sub f(k As Variant)\r\nif k then\r\nz = SELF.\r\n\r\nNAME & k\r\nend\r\nreturn k / 0\r\nend sub\r\nf(0)",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "sub f(k As Variant)\r\nif k then\r\nz = SELF.\r\nNAME & k\r\nend\r\nreturn z\r\nend sub\r\nz = 1\r\nf(1) & f(0)",
         "", "5行目 : z integer に stringは 代入できません", "", "5行目 : z integer に stringは 代入できません"},
        // a sign before the chain: the value held is put back after the part
        {false, 64, 50000000, "g = SELF\r\nx = 5\r\nif 0 then\r\nx = -g.\r\nCOLCOUNT\r\nend\r\nx",
         "5|integer", "", "5|integer", ""},
};

const std::vector<TwoRunCase> kRun = {
        {false, 64, 50000000, "g = SELF\r\nif 1 then\r\nx = g.\r\nROWCOUNT + 1\r\nend\r\nx & '/' & (1 / 0)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        // a while's body read skipping after its last pass
        {false, 64, 50000000, "g = SELF\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nz = g.\r\nNAME\r\nwend\r\ni & z",
         "3|string", "", "3|string", ""},
};

const std::vector<TwoRunCase> kLimits = {
        {false, 64, 200, "g = SELF\r\nfor i = 1 to 100\r\nif i < 0 then\r\nx = g.\r\nNAME & g.\r\nROWCOUNT\r\nend\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nx = SELF.\r\nNAME\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nx = SELF.\r\nNAME\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "101|integer", "", "", "1行目 : Sub：f は定義済です "},
};

struct DeepCase {
    bool inSub;
    int depth;
    const char* value;
    const char* error;
};

// the value in groups, each side of the nesting limit, read skipping
const std::vector<DeepCase> kDeep = {
        {false, 397, "5|integer", ""},
        {false, 398, "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, 395, "30|string", ""},
        {true, 396, "", "5行目 : エラー：式の入れ子が深すぎます"},
};

// Run in a Sub called as an operand, one level deeper: "[[e]]" stands for e inside k parentheses.
// At 395 the value's groups end at the limit and it is computed, members, names found nowhere
// and divisions failing as they do higher up; at 396 it fails on the statement's line.
struct DeepRun {
    const char* value;
    int k;
    const char* result;
    const char* error;
};

const std::vector<DeepRun> kDeepRuns = {
        {"[[g.NAME]] & y", 395, "32|string", ""},
        {"[[g.NAME]] & y", 396, "", "7行目 : エラー：式の入れ子が深すぎます"},
        {"[[g.\r\nNOPE]]", 395, "", "8行目 : エラー：g は未定義です"},
        {"[[g.\r\nNOPE]]", 396, "", "7行目 : エラー：式の入れ子が深すぎます"},
        {"g.\r\nROWCOUNT + [[y]]", 395, "311|string", ""},
        {"g.\r\nROWCOUNT + [[y]]", 396, "", "8行目 : エラー：式の入れ子が深すぎます"},
        {"[[g.\r\n\r\nCOLCOUNT / 0]]", 395, "", "9行目 : ゼロ除算エラー"},
        {"[[g.\r\n\r\nCOLCOUNT / 0]]", 396, "", "7行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(MembersAfterDots, ReadSkippedOverLines)
{
    runTwoRunCases(kPassedOver);
}

TEST(MembersAfterDots, RunByTheReader)
{
    runTwoRunCases(kRun);
}

TEST(MembersAfterDots, UnderTheLimits)
{
    runTwoRunCases(kLimits);
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    scripts.reserve(kDeep.size());
    for (const DeepCase& d : kDeep) {
        const std::string group = std::string(std::size_t(d.depth), '(') + "SELF.\r\nNAME" + std::string(std::size_t(d.depth), ')');
        scripts.push_back(d.inSub ? "sub f(n As Variant)\r\nif n then\r\nx = n\r\nelse\r\nx = " + group
                                        + "\r\nend\r\nreturn n\r\nend sub\r\nf(3) & f(0)"
                                  : "g = SELF\r\nif 0 then\r\nx = " + group + "\r\nend\r\n5");
        cases.push_back({false, 64, 50000000, scripts.back().c_str(), d.value, d.error, d.value, d.error});
    }
    runTwoRunCases(cases);
}

TEST(MembersAfterDots, RunAtTheNestingLimit)
{
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    scripts.reserve(kDeepRuns.size());
    for (const DeepRun& d : kDeepRuns) {
        std::string v = d.value;
        v.replace(v.find("[["), 2, std::string(std::size_t(d.k), '('));
        if (const std::size_t close = v.find("]]"); close != std::string::npos)
            v.replace(close, 2, std::string(std::size_t(d.k), ')'));
        scripts.push_back("sub f(n As Variant)\r\ng = SELF\r\ny = 2\r\nif n then\r\nx = n\r\nelse\r\nx = " + v
                          + "\r\nend\r\nreturn x\r\nend sub\r\nf(3) & f(0)");
        cases.push_back({false, 64, 50000000, scripts.back().c_str(), d.result, d.error, d.result, d.error});
    }
    runTwoRunCases(cases);
}
