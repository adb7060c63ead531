// A member with a "(" on a later line, "1 +\r\nSELF.CELLS\r\n(1, 2).TEXT", read skipping: no member
// is resolved, so the chain ends at the member and the list below is read as a group of its own,
// failing at its comma, or read on where it holds one value. Run, the reader calls the member
// with that list; a body holding such a chain is read both ways.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// writes the cell its callers read back, so a call made shows
const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";

const std::vector<HeadedForm> kSkipped = {
        {"k = 1\r\nif 0 then\r\n1 +\r\nSELF.CELLS\r\n(1, w(2)).TEXT\r\nend\r\nk", "", "9行目 : ')'がありません"},
        {"k = 1\r\nif 0 then\r\n1 +\r\nSELF.CELLS\r\n(w(2))\r\nend\r\nk & SELF.CELLS(1, 1).TEXT", "1|string", ""},
        {"k = 1\r\nif 0 then\r\n'q' &\r\nSELF.CELLS\r\n\r\n(w(2)).TEXT\r\nend\r\nk", "", "10行目 : '.' は数値ではありません"},
        {"k = 1\r\nif 0 then\r\n1 +\r\n2\r\nSELF.CELLS\r\n(1, 2).TEXT\r\nend\r\nk", "", "10行目 : ')'がありません"},
        // an assignment's value, the group below read on with what follows it
        {"k = 1\r\nif 0 then\r\nx = 1 + SELF.CELLS\r\n(w(2))\r\nend\r\nk & SELF.CELLS(1, 1).TEXT", "1|string", ""},
        {"k = 1\r\nif 0 then\r\nx = 1 + SELF.CELLS\r\n(w(2)) + 1 / 0\r\nend\r\nk", "1|integer", ""},
        {"k = 1\r\nif 0 then\r\nx = 1 + SELF.CELLS\r\n(1, nope).TEXT\r\nend\r\nk", "", "8行目 : ')'がありません"},
        {"k = 1\r\nif 0 then\r\nx = 1 + SELF.CELLS\r\n(nope)\r\nend\r\nk", "1|integer", ""},
        {"k = 1\r\nif 0 then\r\nx = 1 / 0 + SELF.CELLS\r\n(1)\r\nend\r\nk", "1|integer", ""},
        // led by the chain, as a statement and as a target
        {"k = 1\r\nif 0 then\r\nSELF.CELLS\r\n(1, w(2)).TEXT\r\nend\r\nk", "", "8行目 : ')'がありません"},
        {"k = 1\r\nif 0 then\r\nSELF.CELLS\r\n(1, 1).TEXT = 3\r\nend\r\nk", "", "8行目 : ')'がありません"},
        // an else part, a while's body, an if inside a skipped one
        {"k = 1\r\nif k then\r\nk = 2\r\nelse\r\n'q' &\r\nSELF.CELLS\r\n(1, 2).TEXT\r\nend\r\nk", "", "11行目 : ')'がありません"},
        {"g = SELF\r\nk = 1\r\nwhile 0\r\n1 + g.\r\nCELLS\r\n(1, 2).TEXT\r\nwend\r\nk", "", "10行目 : ')'がありません"},
        {"k = 1\r\nif 0 then\r\nif 1 then\r\n1 +\r\nSELF.CELLS\r\n(w(2))\r\nend\r\nk = 1 / 0\r\nend\r\nk", "1|integer", ""},
};

// the body run, then read skipping as its loop ends or is left
const std::vector<HeadedForm> kRunThenSkipped = {
        {"for k = 1 to 1\r\n1 +\r\nSELF.CELLS\r\n(w(2))\r\nnext\r\nk & SELF.CELLS(1, 1).TEXT", "2w2|string", ""},
        {"k = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\nexit\r\nend\r\n1 +\r\nSELF.CELLS\r\n(1, w(i)).TEXT\r\nnext\r\nk & "
         "SELF.CELLS(1, 1).TEXT",
         "", "12行目 : ')'がありません"},
};

// one body, skipped on one call and run on the next
const std::vector<HeadedForm> kInSubs = {
        {"sub f(k As Variant)\r\nif k then\r\nx = 1 + SELF.CELLS\r\n(1, w(k)).TEXT\r\nreturn x\r\nend\r\nreturn 'z'\r\nend "
         "sub\r\nf(0) & '|' & f(1)",
         "", "8行目 : ')'がありません"},
        {"sub f(k As Variant)\r\nif k then\r\nx = 1 + SELF.CELLS\r\n(w(k))\r\nreturn x\r\nend\r\nreturn 'z'\r\nend "
         "sub\r\nf(0) & '|' & f(1)",
         "z|1|string", ""},
        {"sub f(k As Variant)\r\nif k then\r\nreturn 'a' & SELF.CELLS\r\n(1, w(k)).TEXT\r\nend\r\nreturn 'z'\r\nend "
         "sub\r\nf(0) & '|' & f(1)",
         "", "8行目 : ')'がありません"},
        {"sub f(k As Variant)\r\nif k then\r\nreturn 'a' & SELF.CELLS\r\n(w(k))\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & "
         "f(3)",
         "z|a|string", ""},
        {"sub f(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\n'a' &\r\nSELF.CELLS\r\n(w(n))\r\nwend\r\nreturn n\r\nend "
         "sub\r\nf(0) & '|' & f(2)",
         "0|0|string", ""},
        {"sub f(n As Variant)\r\nk = 1\r\nfor i = 1 to n\r\n1 +\r\nSELF.CELLS\r\n(1, w(i)).TEXT\r\nnext\r\nreturn k\r\nend "
         "sub\r\nf(0) & '|' & f(2) & SELF.CELLS(1, 1).TEXT",
         "", "10行目 : ')'がありません"},
};

} // namespace

TEST(SkippedMemberListsBelow, GroupOfItsOwn)
{
    runHeadedForms(kW, kSkipped, "w");
}

TEST(SkippedMemberListsBelow, RunThenSkipped)
{
    runHeadedForms(kW, kRunThenSkipped, "w");
}

TEST(SkippedMemberListsBelow, InSubs)
{
    runHeadedForms(kW, kInSubs, "w");
}

// the group below fails at its comma before its nesting is read
TEST(SkippedMemberListsBelow, DeepListBelow)
{
    std::vector<std::string> bodies;
    for (int n : {398, 399, 400})
        bodies.push_back("k = 1\r\nif 0 then\r\n1 +\r\nSELF.CELLS\r\n(1, " + std::string(std::size_t(n), '(') + "2"
                         + std::string(std::size_t(n), ')') + ").TEXT\r\nend\r\nk");
    std::vector<HeadedForm> forms;
    for (const std::string& b : bodies)
        forms.push_back({b.c_str(), "", "5行目 : ')'がありません"});
    runHeadedForms("", forms);
}

TEST(SkippedMemberListsBelow, StepLimits)
{
    const std::string fails = kW + kSkipped[0].body, readOn = kW + kSkipped[1].body, assigned = kW + kSkipped[4].body;
    const std::string part = kW + kSkipped[11].body, inner = kW + kSkipped[13].body;
    const std::string sub = kW + kInSubs[0].body, loop = kW + kInSubs[5].body;
    const char* const comma = "9行目 : ')'がありません";
    const std::vector<StepSweep> sweeps = {
            {false, fails.c_str(), "5 6 7 9", "", comma, "", comma},
            {false, readOn.c_str(), "5 6 7 9 11", "1|string", "", "1|string", ""},
            {false, assigned.c_str(), "5 6 7 8 10", "1|string", "", "1|string", ""},
            {false, part.c_str(), "5 6 7 9 11", "", "11行目 : ')'がありません", "", "11行目 : ')'がありません"},
            {false, inner.c_str(), "5 6 7 8 10 12 14", "1|integer", "", "1|integer", ""},
            {false, sub.c_str(), "5 13 6 7 8", "", "8行目 : ')'がありません", "", "8行目 : ')'がありません"},
            {false, loop.c_str(), "5 14 6 7 7 7 8 10", "", "10行目 : ')'がありません", "", "10行目 : ')'がありません"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "w");
}
