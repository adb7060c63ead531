// A cell's chain whose list is followed by a number led by its dot, the cell's member after the
// number on its line or a later one ("return SELF.CELLS(1, k).25\r\nTEXT"): the number stands
// for the member's dot, the member is read on its own line, and the statement ends with it. A
// value going on after the member, an assignment to it, or a member the cell lacks stay as the
// reader reads them.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// writes the cell its callers read back, so the list's call shows
const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";
const char* const kWDefined = "1行目 : Sub：w は定義済です ";

struct MemberCase {
    std::string script;
    const char* value; // run alone, and again in the same interpreter with local Subs
    const char* error;
    const char* secondValue;
    const char* secondError;
};

const std::vector<MemberCase> kMembers = {
        // blank lines before the member, in a Sub's return
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(k)).25\r\n\r\nTEXT\r\nend sub\r\nf(2) & '/' & SELF.CELLS(1, 1).TEXT",
         "w2/w2|string", "", "w2/w2|string", ""},
        // on the number's line, in a loop's pass under a block if
        {kW + "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then\r\nreturn SELF.CELLS(1, w(i)).5 TEXT\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(2) & f(5)",
         "w2n|string", "", "w2n|string", ""},
        // at the script's own level: a return at the text's end, statements after a bare one
        {kW + "k = 3\r\nreturn SELF.CELLS(1, w(k)).5\r\nTEXT", "w3|string", "", "w3|string", ""},
        {kW + "SELF.CELLS(1, w(2)).5 TEXT\r\nq", "", "6行目 : エラー：q は未定義です", "", "6行目 : エラー：q は未定義です"},
        {kW + "SELF.CELLS(1, w(2)).5\r\n  text  \r\nx = 3\r\nx & SELF.CELLS(1, 1).TEXT", "3w2|string", "", "3w2|string", ""},
        // the statement after it counted from the member's line
        {kW + "SELF.CELLS(1, w(2)).5\r\n\r\nTEXT\r\nq", "", "8行目 : エラー：q は未定義です", "", "8行目 : エラー：q は未定義です"},
        {kW + "sub f(k As Variant)\r\nSELF.CELLS(1, w(k)).5\r\n\r\nTEXT\r\nq\r\nend sub\r\nf(2)", "", "9行目 : エラー：q は未定義です", "",
         "9行目 : エラー：q は未定義です"},
        // a variable's sheet; a parameter named as the member
        {kW + "g = SELF\r\nsub f(k As Variant)\r\nreturn g.CELLS(1, w(k)).5\r\nTEXT\r\nend sub\r\nf(4)", "w4|string", "",
         "w4|string", ""},
        {kW + "sub f(k As Variant, TEXT As Variant)\r\nreturn SELF.CELLS(1, w(k)).5\r\nTEXT\r\nend sub\r\nf(4, 'p')",
         "w4|string", "", "w4|string", ""},
        // the list fails before the member's line is reached
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, nope).5\r\nTEXT\r\nend sub\r\nf(1)", "", "6行目 : エラー：nope は未定義です",
         "", "6行目 : エラー：nope は未定義です"},
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(k) / 0).5\r\nTEXT\r\nend sub\r\nf(1)", "", "6行目 : ゼロ除算エラー", "",
         "6行目 : ゼロ除算エラー"},
        // the value going on after the member, an assignment to it, a member the cell lacks
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(k)).5\r\nTEXT\r\n& 'x'\r\nend sub\r\nf(1)", "w1x|string", "",
         "w1x|string", ""},
        {kW + "sub f(k As Variant)\r\nSELF.CELLS(1, w(k)).5\r\nTEXT = 'yo'\r\nreturn SELF.CELLS(1, 1).TEXT\r\nend sub\r\nf(1)",
         "yo|string", "", "yo|string", ""},
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(k)).5\r\nVALUE\r\nend sub\r\nf(1)", "",
         "7行目 : エラー：VALUE は  cellinfo のメンバーではありません", "", "7行目 : エラー：VALUE は  cellinfo のメンバーではありません"},
        // a label's name as the next statement
        {kW + "label q\r\nSELF.CELLS(1, w(2)).5\r\nTEXT\r\nq = 1", "", "8行目 : 式の構文エラー", "", "8行目 : 式の構文エラー"},
        // both parts of an if; the second run reads the cell the first one wrote
        {kW + "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, w(k)).5\r\nTEXT\r\nelse\r\nreturn SELF.CELLS(1, 2).5\r\nTEXT\r\nend\r\nend sub\r\nf(0) & f(3)",
         "w3|string", "", "w3w3|string", ""},
};

// the same chain as an assignment's value: the target takes the member's value as the
// reader's assignment does, or says why it cannot
const std::vector<MemberCase> kAssigned = {
        {"x = SELF.CELLS(1, 2).5\r\nTEXT\r\nx", "|string", "", "|string", ""},
        {kW + "x = SELF.CELLS(1, w(3)).5\r\n\r\nTEXT\r\nx & '/' & x", "w3/w3|string", "", "w3/w3|string", ""},
        {kW + "x = 'a'\r\nx = SELF.CELLS(1, w(3)).5 TEXT\r\nx", "w3|string", "", "w3|string", ""},
        {kW + "x = 1\r\nx = SELF.CELLS(1, w(3)).5 TEXT\r\nx", "", "7行目 : x integer に stringは 代入できません", "",
         "7行目 : x integer に stringは 代入できません"},
        {kW + "SELF.CELLS(1, 3).TEXT = '7'\r\nx = 2\r\nx = SELF.CELLS(1, 3).5\r\nTEXT\r\nx + 1", "",
         "9行目 : x integer に stringは 代入できません", "", "9行目 : x integer に stringは 代入できません"},
        {kW + "g = SELF\r\ng = g.CELLS(1, w(2)).5\r\nTEXT\r\ng", "", "8行目 : g grid に stringは 代入できません", "",
         "8行目 : g grid に stringは 代入できません"},
        // a Sub's parameter, a name first met in a Sub, in a loop's passes
        {kW + "sub f(k As Variant)\r\nk = SELF.CELLS(1, w(k)).5\r\nTEXT\r\nreturn k & k\r\nend sub\r\nf(2)", "",
         "8行目 : k integer に stringは 代入できません", "", "8行目 : k integer に stringは 代入できません"},
        {kW + "sub f(k As Variant)\r\ny = SELF.CELLS(1, w(k)).5\r\nTEXT\r\nq\r\nreturn y\r\nend sub\r\nf(2)", "",
         "8行目 : エラー：q は未定義です", "", "8行目 : エラー：q は未定義です"},
        {kW + "sub f(k As Variant)\r\nfor i = 1 to 2\r\nz = SELF.CELLS(1, w(i)).25\r\nTEXT\r\nnext\r\nreturn z & i\r\nend sub\r\nf(2)",
         "w23|string", "", "w23|string", ""},
        // the value going on after the member
        {kW + "x = SELF.CELLS(1, w(1)).5\r\nTEXT\r\n& 'q'\r\nx", "w1q|string", "", "w1q|string", ""},
};

} // namespace

TEST(MemberAfterTheNumber, ValuesAndErrors)
{
    std::vector<TwoRunCase> rows;
    for (const MemberCase& c : kMembers) {
        rows.push_back({false, 64, 20000, c.script.c_str(), c.value, c.error, c.secondValue, c.secondError});
        rows.push_back({true, 64, 20000, c.script.c_str(), c.value, c.error, "", kWDefined});
    }
    runTwoRunCases(rows);
}

TEST(MemberAfterTheNumber, Assigned)
{
    std::vector<TwoRunCase> rows;
    for (const MemberCase& c : kAssigned) {
        const bool sub = c.script.find("sub w(") != std::string::npos;
        rows.push_back({false, 64, 20000, c.script.c_str(), c.value, c.error, c.secondValue, c.secondError});
        rows.push_back({true, 64, 20000, c.script.c_str(), c.value, c.error, sub ? "" : c.secondValue,
                        sub ? kWDefined : c.secondError});
    }
    runTwoRunCases(rows);
    // the list's groups: the deepest that reads, and deeper ones failing
    struct Deep {
        int groups;
        const char *value, *error;
    };
    const Deep deep[] = {
            {394, "w2|string", ""},
            {396, "", "2行目 : エラー：式の入れ子が深すぎます"},
            {397, "", "5行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    for (const Deep& d : deep) {
        const std::size_t k = std::size_t(d.groups);
        scripts.push_back(kW + "x = SELF.CELLS(1, " + std::string(k, '(') + "w(2)" + std::string(k, ')') + ").5\r\nTEXT\r\nx");
    }
    rows.clear();
    for (std::size_t i = 0; i < scripts.size(); ++i)
        rows.push_back({false, 64, 20000, scripts[i].c_str(), deep[i].value, deep[i].error, deep[i].value, deep[i].error});
    // a Sub whose value is read near the limit, called in the list: the value one deeper than
    // the statement
    const std::string v = "sub v(k As Variant)\r\nreturn " + std::string(390, '(') + "k" + std::string(390, ')') + "\r\nend sub\r\n";
    const std::string fits = v + "x = SELF.CELLS(1, ((((v(2)))))).5\r\nTEXT\r\nx";
    const std::string past = v + "x = SELF.CELLS(1, (((((v(2))))))).5\r\nTEXT\r\nx";
    const char* const tooDeep = "2行目 : エラー：式の入れ子が深すぎます";
    rows.push_back({false, 64, 20000, fits.c_str(), "|string", "", "|string", ""});
    rows.push_back({false, 64, 20000, past.c_str(), "", tooDeep, "", tooDeep});
    runTwoRunCases(rows);
    runStepSweep({false, kAssigned[1].script.c_str(), "5 2 3 3 8", "w3/w3|string", "", "w3/w3|string", ""});
    runStepSweep({false, kAssigned[8].script.c_str(), "5 12 6 6 6 7 2 3 3 9 7 2 3 3 9 7 7 8 10 10", "w23|string", "",
                  "w23|string", ""});
}

TEST(MemberAfterTheNumber, RecursionAndDepthLimits)
{
    const std::string rec = kW + "sub r(n As Variant)\r\nif n = 0 then\r\nreturn SELF.CELLS(1, w(7)).5\r\nTEXT\r\nend\r\nreturn r(n - 1)\r\nend sub\r\nr(2) & r(9)";
    runTwoRunCases({
        {false, 64, 20000, rec.c_str(), "", "10行目 : エラー：r は未定義です", "", "10行目 : エラー：r は未定義です"},
        {true, 64, 20000, rec.c_str(), "w7w7|string", "", "", kWDefined},
        {true, 5, 20000, rec.c_str(), "", "10行目 : エラー：呼び出しの入れ子が深すぎます", "", kWDefined},
    });
    // the Sub called inside k groups: the deepest that reads, and deeper ones failing
    struct Deep {
        int groups;
        const char *value, *error;
    };
    const Deep deep[] = {
            {392, "w1|string", ""},
            {394, "", "2行目 : エラー：式の入れ子が深すぎます"},
            {395, "", "6行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> rows;
    for (const Deep& d : deep) {
        const std::size_t k = std::size_t(d.groups);
        scripts.push_back(kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(k)).5\r\nTEXT\r\nend sub\r\nx = " + std::string(k, '(')
                          + "f(1)" + std::string(k, ')') + "\r\nx");
    }
    for (std::size_t i = 0; i < scripts.size(); ++i)
        rows.push_back({false, 64, 20000, scripts[i].c_str(), deep[i].value, deep[i].error, deep[i].value, deep[i].error});
    runTwoRunCases(rows);
}

TEST(MemberAfterTheNumber, StepLimits)
{
    const std::string sub = kMembers[0].script, loop = kMembers[1].script, top = kMembers[2].script;
    runStepSweep({false, sub.c_str(), "5 10 6 6 2 3 3", "w2/w2|string", "", "w2/w2|string", ""});
    runStepSweep({false, loop.c_str(),
                  "5 13 6 6 6 7 8 8 8 8 10 7 8 8 2 3 3 6 6 6 7 8 8 8 8 10 7 8 8 8 8 10 7 8 8 8 8 10 7 8 8 8 8 11 11",
                  "w2n|string", "", "w2n|string", ""});
    runStepSweep({false, top.c_str(), "5 6 6 2 3 3", "w3|string", "", "w3|string", ""});
}
