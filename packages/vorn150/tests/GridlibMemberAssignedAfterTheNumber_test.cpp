// A cell's member read after a number led by its dot ("SELF.CELLS(1, 2).5\r\nTEXT = v"),
// then assigned to: the chain's calls first, the member on its own line, then the value read
// there and assigned as the reader assigns a member, failing on the line it reads.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";
const char* const kWDefined = "1行目 : Sub：w は定義済です ";

struct AssignCase {
    std::string script;
    const char* value;
    const char* error;
};

const std::vector<AssignCase> kAssigns = {
        // at the script's own level, a blank line before the member; the value fails on its line
        {kW + "SELF.CELLS(1, w(2)).5\r\n\r\nTEXT = 'a' & 1 / 0\r\nx", "", "8行目 : ゼロ除算エラー"},
        // in an if block, the member in lower case
        {kW + "sub f(k As Variant)\r\nif k then\r\nSELF.CELLS(1, 2).5\r\ntext = k & 'q'\r\nend\r\nreturn SELF.CELLS(1, 2).TEXT\r\nend sub\r\nf(3)",
         "3q|string", ""},
        // in a loop's passes, the value going on over a line end: a number no text takes
        {kW + "sub f(k As Variant)\r\nfor i = 1 to 2\r\nSELF.CELLS(i, w(k)).25\r\nTEXT = i +\r\nk\r\nnext\r\nreturn SELF.CELLS(1, 1).TEXT & SELF.CELLS(2, 1).TEXT & SELF.CELLS(1, 2).TEXT\r\nend sub\r\nf(1)",
         "", "10行目 : TEXT string に doubleは 代入できません"},
        // a variable's sheet, a name found nowhere as the value
        {kW + "g = SELF\r\nsub f(k As Variant)\r\ng.CELLS(1, 2).5\r\nTEXT = nope\r\nreturn 1\r\nend sub\r\nf(1)", "",
         "8行目 : エラー：nope は未定義です"},
        // a range as the value
        {kW + "sub f(k As Variant)\r\nSELF.CELLS(1, 2).5\r\nTEXT = $[1, 1]\r\nreturn SELF.CELLS(1, 2).TEXT\r\nend sub\r\nf(1)", "",
         "8行目 : TEXT string に rangeは 代入できません"},
        // the member on the number's line, a call in the value
        {kW + "sub f(k As Variant)\r\nSELF.CELLS(1, w(k)).5 TEXT = w(k + 1)\r\nreturn SELF.CELLS(1, 1).TEXT\r\nend sub\r\nf(1)", "",
         "7行目 : TEXT string に doubleは 代入できません"},
        // the statement after it read from the value's line
        {kW + "sub f(k As Variant)\r\nSELF.CELLS(1, w(k)).5\r\nTEXT = 'yo'\r\nq\r\nend sub\r\nf(1)", "", "8行目 : エラー：q は未定義です"},
};

} // namespace

TEST(MemberAssignedAfterTheNumber, ValuesAndErrors)
{
    std::vector<TwoRunCase> rows;
    for (const AssignCase& c : kAssigns)
        for (const bool global : {false, true})
            rows.push_back({global, 64, 20000, c.script.c_str(), c.value, c.error, global ? "" : c.value,
                            global ? kWDefined : c.error});
    runTwoRunCases(rows);
}

TEST(MemberAssignedAfterTheNumber, StepLimits)
{
    runStepSweep({false, kAssigns[1].script.c_str(), "5 12 6 7 10 10", kAssigns[1].value, "", kAssigns[1].value, ""});
    runStepSweep({false, kAssigns[6].script.c_str(), "5 10 6 2 3 3 8", "", kAssigns[6].error, "", kAssigns[6].error});
    runStepSweep({false, kAssigns[2].script.c_str(), "5 13 6 6 6 7 2 3 3", "", kAssigns[2].error, "", kAssigns[2].error});
}

TEST(MemberAssignedAfterTheNumber, NestingLimit)
{
    const std::string body = kW + "sub f(k As Variant)\r\nSELF.CELLS(1, w(k)).5\r\nTEXT = 'yo'\r\nreturn SELF.CELLS(1, 1).TEXT\r\nend sub\r\nx = ";
    const std::string fits = body + std::string(393, '(') + "f(1)" + std::string(393, ')') + "\r\nx";
    const std::string deeper = body + std::string(394, '(') + "f(1)" + std::string(394, ')') + "\r\nx";
    runTwoRunCases({
        {false, 64, 20000, fits.c_str(), "yo|string", "", "yo|string", ""},
        {false, 64, 20000, deeper.c_str(), "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
    });
}
