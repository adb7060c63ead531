// A cell's chain whose list is followed by a number led by its dot ("SELF.CELLS(1, w(k)).5"),
// failing as the reader fails: a name found nowhere in the list is said to be undefined once
// the calls before it are made, a head found nowhere before anything of the list is computed;
// lists whose groups go as deep as the reader reads, with the first depth past it; and the value
// going on past the member, on its line or later ones, from the member's value.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// writes the cell its callers read back, so its call's steps show
const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";
const char* const kWDefined = "1行目 : Sub：w は定義済です ";

std::string groups(int k, const std::string& e)
{
    return std::string(std::size_t(k), '(') + e + std::string(std::size_t(k), ')');
}

struct FailCase {
    std::string script;
    const char* error;
};

const std::vector<FailCase> kNowhere = {
        // in the list, after a call: returned, assigned, standing in a loop's pass
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(w(k), nope).5\r\nTEXT\r\nend sub\r\nf(1)", "6行目 : エラー：nope は未定義です"},
        {kW + "x = SELF.CELLS(w(1), nope).5\r\nTEXT\r\nx", "5行目 : エラー：nope は未定義です"},
        {kW + "k = 2\r\nfor i = 1 to 2\r\nSELF.CELLS(w(i), k + q).25\r\nTEXT\r\nnext", "7行目 : エラー：q は未定義です"},
        // a keyword after the number, a member a text lacks: the list fails first
        {kW + "sub f(k As Variant)\r\ns = SELF.CELLS(1, nope).5 end\r\nend sub\r\nf(1)", "6行目 : エラー：nope は未定義です"},
        {kW + "g = SELF\r\nsub f(k As Variant)\r\nreturn g.CELL(w(k), zz).5 x\r\nend sub\r\nf(2)", "7行目 : エラー：zz は未定義です"},
        // the chain's head: nothing of the list is computed
        {kW + "h.CELLS(w(1), 2).5\r\nTEXT", "5行目 : エラー：h は未定義です"},
        {kW + "x = 1\r\nx = h.CELLS(w(1), 2).5 TEXT", "6行目 : エラー：h は未定義です"},
        {kW + "sub f(k As Variant)\r\nreturn nope.CELLS(w(k)).5\r\nTEXT\r\nend sub\r\nf(1)", "6行目 : エラー：nope は未定義です"},
};

} // namespace

TEST(ChainsBeforeADotNumber, NamesFoundNowhere)
{
    std::vector<TwoRunCase> rows;
    for (const FailCase& c : kNowhere) {
        rows.push_back({false, 64, 20000, c.script.c_str(), "", c.error, "", c.error});
        rows.push_back({true, 64, 20000, c.script.c_str(), "", c.error, "", kWDefined});
    }
    runTwoRunCases(rows);
    // the call before the name counted, none where the head fails
    runStepSweep({false, kNowhere[0].script.c_str(), "5 9 6 6 2 3 3", "", kNowhere[0].error, "", kNowhere[0].error});
    runStepSweep({false, kNowhere[1].script.c_str(), "5 2 3 3", "", kNowhere[1].error, "", kNowhere[1].error});
    runStepSweep({false, kNowhere[2].script.c_str(), "5 6 6 6 7 2 3 3", "", kNowhere[2].error, "", kNowhere[2].error});
    runStepSweep({false, kNowhere[5].script.c_str(), "5", "", kNowhere[5].error, "", kNowhere[5].error});
}

TEST(ChainsBeforeADotNumber, GroupsToTheNestingLimit)
{
    const char* const tooDeep1 = "1行目 : エラー：式の入れ子が深すぎます";
    const std::string f = "sub f(k As Variant)\r\nreturn SELF.CELLS(1, k).5\r\nTEXT\r\nend sub\r\nx = ";
    const std::vector<std::string> s = {
            "SELF.CELLS(1, " + groups(398, "2") + ").5\r\nTEXT",
            "SELF.CELLS(1, " + groups(399, "2") + ").5\r\nTEXT",
            "x = SELF.CELLS(" + groups(397, "1") + ", 2).5 TEXT\r\nx",
            "x = SELF.CELLS(" + groups(398, "1") + ", 2).5 TEXT\r\nx",
            // the call innermost: its body one level deeper still
            kW + "SELF.CELLS(1, " + groups(395, "w(2)") + ").5\r\nTEXT",
            kW + "SELF.CELLS(1, " + groups(396, "w(2)") + ").5\r\nTEXT",
            // the statement reached inside groups around its Sub's call
            f + groups(395, "f(2)") + "\r\nx",
            f + groups(396, "f(2)") + "\r\nx",
    };
    runTwoRunCases({
            {false, 64, 20000, s[0].c_str(), "|string", "", "|string", ""},
            {false, 64, 20000, s[1].c_str(), "", tooDeep1, "", tooDeep1},
            {false, 64, 20000, s[2].c_str(), "|string", "", "|string", ""},
            {false, 64, 20000, s[3].c_str(), "", tooDeep1, "", tooDeep1},
            {false, 64, 20000, s[4].c_str(), "w2|string", "", "w2|string", ""},
            {true, 64, 20000, s[4].c_str(), "w2|string", "", "", kWDefined},
            {false, 64, 20000, s[5].c_str(), "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
            {false, 64, 20000, s[6].c_str(), "|string", "", "|string", ""},
            {false, 64, 20000, s[7].c_str(), "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
    });
    runStepSweep({false, s[4].c_str(), "5 2 3 3", "w2|string", "", "w2|string", ""});
}

namespace {

struct GoingOnCase {
    std::string script;
    const char* value; // "value|type", empty on an error
    const char* error;
};

const std::vector<GoingOnCase> kGoingOn = {
        {kW + "sub f(k As Variant)\r\ny = SELF.CELLS(1, w(k)).5 TEXT & 'q' & k\r\nreturn y\r\nend sub\r\nf(3)", "w3q3|string", ""},
        // operators and operands on lines of their own
        {kW + "x = SELF.CELLS(1, w(2)).25\r\n\r\nTEXT\r\n&\r\n'q'\r\n& 'r'\r\nx", "w2qr|string", ""},
        // a text member taking a number, a number member in arithmetic
        {kW + "k = 2\r\nSELF.CELLS(1, w(k)).5\r\nTEXT\r\n+ 1", "w21|string", ""},
        {kW + "SELF.CELLS(1, 2).TEXT = '5'\r\nx = SELF.CELLS(1, 2).5 WIDTH\r\n* 2 - 1\r\nx", "-1|double", ""},
        // returned in a loop's pass under a block if
        {kW + "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then\r\nreturn SELF.CELLS(1, w(i)).5\r\nTEXT\r\n& i & k\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(2) & f(5)",
         "w222n|string", ""},
        // failing: the division named on the line the reader reads past it, the statement
        // after it on its own line, the target refusing the text
        {kW + "k = 2\r\nx = SELF.CELLS(1, w(1)).5\r\nTEXT\r\n& k / 0\r\nx", "", "9行目 : ゼロ除算エラー"},
        {kW + "k = 2\r\nx = SELF.CELLS(1, w(1)).5\r\nTEXT\r\n& k\r\nq", "", "9行目 : エラー：q は未定義です"},
        {kW + "x = 1\r\nx = SELF.CELLS(1, w(1)).5 TEXT & 'q'\r\nx", "", "7行目 : x integer に stringは 代入できません"},
        // a name found nowhere in it, on a later line or on the member's
        {kW + "k = 2\r\nx = SELF.CELLS(1, w(1)).5\r\nTEXT\r\n& k & nope\r\nx", "", "8行目 : エラー：nope は未定義です"},
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(k)).5 TEXT & zz\r\nend sub\r\nf(1)", "", "6行目 : エラー：zz は未定義です"},
        // an "=" first on a later line compares; after the member on its line it assigns it
        {kW + "x = SELF.CELLS(1, w(1)).5\r\nTEXT\r\n= 'w1'\r\nx", "1|double", ""},
        {kW + "sub f(k As Variant)\r\nSELF.CELLS(1, w(k)).5\r\n\r\nTEXT = k \\\r\n2\r\nreturn SELF.CELLS(1, 1).TEXT\r\nend sub\r\nf(1)", "",
         "10行目 : TEXT string に doubleは 代入できません"},
        // read skipped
        {kW + "sub f(k As Variant)\r\nif 0 then\r\nreturn SELF.CELLS(1, w(k)).5\r\nTEXT\r\n& 'q'\r\nend\r\nreturn k\r\nend sub\r\nf(1)", "1|integer", ""},
};

} // namespace

TEST(ChainsBeforeADotNumber, ValueGoingOnPastTheMember)
{
    std::vector<TwoRunCase> rows;
    for (const GoingOnCase& c : kGoingOn) {
        rows.push_back({false, 64, 20000, c.script.c_str(), c.value, c.error, c.value, c.error});
        rows.push_back({true, 64, 20000, c.script.c_str(), c.value, c.error, "", kWDefined});
    }
    runTwoRunCases(rows);
    runStepSweep({false, kGoingOn[1].script.c_str(), "5 2 3 3 11", "w2qr|string", "", "w2qr|string", ""});
    runStepSweep({false, kGoingOn[4].script.c_str(),
                  "5 15 6 6 6 7 8 8 8 9 12 7 8 8 2 3 3 6 6 6 7 8 8 8 9 12 7 8 8 8 9 12 7 8 8 8 9 12 7 8 8 8 9 13 13",
                  "w222n|string", "", "w222n|string", ""});
    runStepSweep({false, kGoingOn[5].script.c_str(), "5 6 2 3 3", "", kGoingOn[5].error, "", kGoingOn[5].error});
    runStepSweep({false, kGoingOn[8].script.c_str(), "5 6 2 3 3", "", kGoingOn[8].error, "", kGoingOn[8].error});
}
