// Assignments to a member ("SELF.NAME = k *\r\nSELF.CELL(1, 2)") whose value goes on over line
// ends, chains standing on the later lines, read skipping: in parts not taken, loops that never
// pass or are read before their first pass, and Subs' parts passed over. Nothing is assigned;
// the line ends are counted, what the skipped reading leaves held stays so, and a call's list
// followed by a dot fails as the reader reads it. Divisions above the chains are computed where
// the reader computes them when run.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kSkipped = {
        {false, 64, 100000, "k = 3\r\nif 0 then\r\nSELF.NAME = k *\r\nSELF.CELL(1, 2)\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "k = 3\r\nif 0 then\r\nSELF.NAME = k *\r\nSELF.CELL(1, 2)\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ng.NAME = 'a' &\r\n\r\ng.NAME\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {true, 64, 100000, "g = SELF\r\nif 0 then\r\ng.NAME = 'a' &\r\n\r\ng.NAME\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {false, 64, 100000, "while 0\r\nq.NAME = nope &\r\nSELF.NAME\r\nwend",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "while 0\r\nq.NAME = nope &\r\nSELF.NAME\r\nwend",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ng.ROWCOUNT = 1 +\r\n-SELF.COLCOUNT\r\nend\r\ng.ROWCOUNT",
         "9|integer", "", "9|integer", ""},
        {true, 64, 100000, "g = SELF\r\nif 0 then\r\ng.ROWCOUNT = 1 +\r\n-SELF.COLCOUNT\r\nend\r\ng.ROWCOUNT",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "s = 'ab'\r\nif 0 then\r\ns.LEN = s &\r\ns.LEN\r\nend\r\ns",
         "ab|string", "", "ab|string", ""},
        {true, 64, 100000, "s = 'ab'\r\nif 0 then\r\ns.LEN = s &\r\ns.LEN\r\nend\r\ns",
         "ab|string", "", "ab|string", ""},
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\ng.NAME = 'n' & i &\r\nSELF.ROWCOUNT\r\nnext\r\nSELF.NAME",
         "n29|string", "", "n29|string", ""},
        {true, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\ng.NAME = 'n' & i &\r\nSELF.ROWCOUNT\r\nnext\r\nSELF.NAME",
         "n29|string", "", "n29|string", ""},
        {false, 64, 100000, "x = 4\r\nif 0 then\r\nSELF.NAME = 'a' &\r\nSELF.NAME\r\nend",
         "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "x = 4\r\nif 0 then\r\nSELF.NAME = 'a' &\r\nSELF.NAME\r\nend",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ng.NAME = -2 *\r\ng.ROWCOUNT\r\nend",
         "|grid", "", "|grid", ""},
        {true, 64, 100000, "g = SELF\r\nif 0 then\r\ng.NAME = -2 *\r\ng.ROWCOUNT\r\nend",
         "|grid", "", "|grid", ""},
        // a Sub's part passed over, the Sub run twice
        {false, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nSELF.NAME = 2 +\r\nSELF.NOPE\r\nend\r\nreturn SELF.NAME\r\nend sub\r\nm(0) & '|' & m(1)",
         "", "4行目 : エラー：SELF は未定義です", "", "4行目 : エラー：SELF は未定義です"},
        {true, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nSELF.NAME = 2 +\r\nSELF.NOPE\r\nend\r\nreturn SELF.NAME\r\nend sub\r\nm(0) & '|' & m(1)",
         "", "4行目 : エラー：SELF は未定義です", "", "1行目 : Sub：m は定義済です "},
};

// what stands after the line end: groups, more operators over more lines, a symbol no operator
// goes on with, a list's arguments naming nothing
const std::vector<TwoRunCase> kValues = {
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.ROWCOUNT.X\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.ROWCOUNT.X\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.not 1\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.not 1\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\ng.CELL(1, nope)\r\nend",
         "|error", "", "|error", ""},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\ng.CELL(1, nope)\r\nend",
         "|error", "", "|error", ""},
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\n2\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\n2\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = (1 +\r\nSELF.ROWCOUNT)\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = (1 +\r\nSELF.ROWCOUNT)\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.ROWCOUNT * 2 +\r\nSELF.COLCOUNT\r\nend\r\nnope",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.ROWCOUNT * 2 +\r\nSELF.COLCOUNT\r\nend\r\nnope",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.ROWCOUNT 5\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.ROWCOUNT 5\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.ROWCOUNT\r\n+ 2\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\nSELF.ROWCOUNT\r\n+ 2\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
};

// a call's list followed by a dot, in the target or the value, read skipping as a number
const std::vector<TwoRunCase> kListThenDot = {
        {false, 64, 100000, "if 1 then\r\nx = 1\r\nelse\r\nSELF.CELLS(1, 2).TEXT = 2 *\r\nSELF.NOPE\r\nend\r\nx",
         "", "4行目 : '.' は数値ではありません", "", "4行目 : '.' は数値ではありません"},
        {true, 64, 100000, "if 1 then\r\nx = 1\r\nelse\r\nSELF.CELLS(1, 2).TEXT = 2 *\r\nSELF.NOPE\r\nend\r\nx",
         "", "4行目 : '.' は数値ではありません", "", "4行目 : '.' は数値ではありません"},
        {false, 64, 100000, "for i = 1 to 0\r\nSELF.NAME = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {true, 64, 100000, "for i = 1 to 0\r\nSELF.NAME = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {false, 64, 100000, "if 0 then\r\nSELF.CELLS(1, 2).TEXT = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nend",
         "", "2行目 : '.' は数値ではありません", "", "2行目 : '.' は数値ではありません"},
        {true, 64, 100000, "if 0 then\r\nSELF.CELLS(1, 2).TEXT = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nend",
         "", "2行目 : '.' は数値ではありません", "", "2行目 : '.' は数値ではありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to n\r\nSELF.CELLS(1, i).TEXT = 'w' &\r\nSELF.CELL(1, 2)\r\nnext\r\nreturn SELF.CELL(1, 2)\r\nend sub\r\nf(0) & '|' & f(2)",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to n\r\nSELF.CELLS(1, i).TEXT = 'w' &\r\nSELF.CELL(1, 2)\r\nnext\r\nreturn SELF.CELL(1, 2)\r\nend sub\r\nf(0) & '|' & f(2)",
         "", "3行目 : '.' は数値ではありません", "", "1行目 : Sub：f は定義済です "},
};

// the line after the block names the line ends counted, CR LF or LF alone, and a Sub never called
const std::vector<TwoRunCase> kLinesCounted = {
        {false, 64, 100000, "if 0 then\nSELF.NAME = 1 +\nSELF.ROWCOUNT\nend\nnope",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "if 0 then\nSELF.NAME = 1 +\nSELF.ROWCOUNT\nend\nnope",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\n\r\nSELF.ROWCOUNT\r\nend\r\nnope",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = 1 +\r\n\r\nSELF.ROWCOUNT\r\nend\r\nnope",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f()\r\nSELF.NAME = 1 +\r\nSELF.NOPE\r\nend sub\r\nnope",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f()\r\nSELF.NAME = 1 +\r\nSELF.NOPE\r\nend sub\r\nnope",
         "", "5行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
};

// divisions above the chains: run, one by zero fails on its own line; read skipping none is made
const std::vector<TwoRunCase> kDivisions = {
        {false, 64, 100000, "if 0 then\r\nSELF.NAME = 1 / 0 +\r\nSELF.ROWCOUNT\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {true, 64, 100000, "if 0 then\r\nSELF.NAME = 1 / 0 +\r\nSELF.ROWCOUNT\r\nend\r\nSELF.NAME",
         "|string", "", "|string", ""},
        {false, 64, 100000, "if 1 then\r\nSELF.NAME = 1 / 0 +\r\nSELF.ROWCOUNT\r\nend\r\nSELF.NAME",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "if 1 then\r\nSELF.NAME = 1 / 0 +\r\nSELF.ROWCOUNT\r\nend\r\nSELF.NAME",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 0\r\nif 1 then\r\nSELF.CELLS(1, 2).TEXT = 'a' & 6 / k &\r\nSELF.NAME\r\nend\r\nSELF.CELL(1, 2)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 0\r\nif 1 then\r\nSELF.CELLS(1, 2).TEXT = 'a' & 6 / k &\r\nSELF.NAME\r\nend\r\nSELF.CELL(1, 2)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nif 1 then\r\nSELF.CELLS(1, 2).TEXT = 'a' & 6 / k &\r\nSELF.NAME\r\nend\r\nSELF.CELL(1, 2)",
         "x|string", "", "x|string", ""},
        {true, 64, 100000, "k = 4\r\nif 1 then\r\nSELF.CELLS(1, 2).TEXT = 'a' & 6 / k &\r\nSELF.NAME\r\nend\r\nSELF.CELL(1, 2)",
         "x|string", "", "x|string", ""},
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\ng.NAME = 'n' & 4 / i &\r\nSELF.ROWCOUNT\r\nnext\r\nSELF.NAME",
         "n29|string", "", "n29|string", ""},
        {true, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\ng.NAME = 'n' & 4 / i &\r\nSELF.ROWCOUNT\r\nnext\r\nSELF.NAME",
         "n29|string", "", "n29|string", ""},
        {false, 64, 100000, "g = SELF\r\nk = 0\r\nwhile k < 2\r\nk = k + 1\r\ng.NAME = k / 0 *\r\n\r\ng.ROWCOUNT\r\nwend\r\nk",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "g = SELF\r\nk = 0\r\nwhile k < 2\r\nk = k + 1\r\ng.NAME = k / 0 *\r\n\r\ng.ROWCOUNT\r\nwend\r\nk",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nSELF.NAME = 3 / n +\r\nSELF.NOPE\r\nend\r\nreturn SELF.NAME\r\nend sub\r\nf(0) & '|' & f(1)",
         "", "4行目 : エラー：SELF は未定義です", "", "4行目 : エラー：SELF は未定義です"},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nSELF.NAME = 3 / n +\r\nSELF.NOPE\r\nend\r\nreturn SELF.NAME\r\nend sub\r\nf(0) & '|' & f(1)",
         "", "4行目 : エラー：SELF は未定義です", "", "1行目 : Sub：f は定義済です "},
};

// The numbers are the lines on which the steps after the first are counted, so a script stops
// there when its limit runs out. A line the value goes on to is never listed, since it belongs to
// the statement above: "2 3 6" jumps from the skipped assignment on 3 to "k" on 6. That skipped
// assignment still costs a step. In "2 2 2 3 5 3 5 3 6" the for takes three steps, each pass takes
// 3 and 5, and the last 3 is the body read skipping as the loop ends.
const std::vector<StepSweep> kSteps = {
        {false, "if 1 then\r\nSELF.NAME = 1 / 0 +\r\nSELF.ROWCOUNT\r\nend\r\nSELF.NAME",
         "2", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, "g = SELF\r\nfor i = 1 to 2\r\ng.NAME = 'n' & 4 / i &\r\nSELF.ROWCOUNT\r\nnext\r\nSELF.NAME",
         "2 2 2 3 5 3 5 3 6", "n29|string", "", "n29|string", ""},
        {false, "k = 3\r\nif 0 then\r\nSELF.NAME = k *\r\nSELF.CELL(1, 2)\r\nend\r\nk",
         "2 3 6", "3|integer", "", "3|integer", ""},
        {false, "g = SELF\r\nfor i = 1 to 2\r\ng.NAME = 'n' & i &\r\nSELF.ROWCOUNT\r\nnext\r\nSELF.NAME",
         "2 2 2 3 5 3 5 3 6", "n29|string", "", "n29|string", ""},
        {false, "if 0 then\r\nSELF.NAME = 1 +\r\n\r\nSELF.ROWCOUNT\r\nend\r\nnope",
         "2 6", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, "sub m(n As Variant)\r\nif n then\r\nSELF.NAME = 2 +\r\nSELF.NOPE\r\nend\r\nreturn SELF.NAME\r\nend sub\r\nm(0) & '|' & m(1)",
         "8 2 3 6 6 2 3", "", "4行目 : エラー：SELF は未定義です", "", "4行目 : エラー：SELF は未定義です"},
};

// the value's chain inside k parentheses: the deepest that reads and one deeper
struct DeepRow {
    // A whole script with exactly one marked place; nestedText() puts the wanted number of
    // parentheses there, so the rest of the script stays the same at both depths.
    const char* text; // "[[e]]": e inside the parentheses
    // The largest count that still reads. The test also tries fits + 1, so a change of the limit
    // by one in either direction breaks a row.
    int fits;
    // What the script ends with at the depth that fits, as "text|type". Nothing precedes the
    // colliding parts here, so the text before the bar is empty in both rows.
    const char* value;
    // Names the line the parentheses stand on, which is one below the line the assignment starts
    // on.
    const char* deepError;
};

// The first row is at the script's level, the second inside a called Sub, where one parenthesis
// fewer fits: 397 reads in the first and already fails in the second. f(0) passes 0 so that the
// part is skipped; g is defined nowhere, which does no harm as no name is resolved there. The Sub
// returns nothing, hence "|variant" rather than "|error".
const std::vector<DeepRow> kDeep = {
        {"if 0 then\r\nSELF.NAME = 1 +\r\n[[SELF.ROWCOUNT]]\r\nend", 397, "|error", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nif n then\r\ng.NAME = 'a' &\r\n[[SELF.NAME]]\r\nend\r\nend sub\r\nf(0)", 396, "|variant",
         "4行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(GridlibSkippedMemberTargetsOverLines, PartsLoopsAndSubsPassedOver)
{
    runTwoRunCases(kSkipped);
}

TEST(GridlibSkippedMemberTargetsOverLines, ValuesAfterTheLineEnd)
{
    runTwoRunCases(kValues);
}

TEST(GridlibSkippedMemberTargetsOverLines, ListFollowedByADot)
{
    runTwoRunCases(kListThenDot);
}

TEST(GridlibSkippedMemberTargetsOverLines, LinesCounted)
{
    runTwoRunCases(kLinesCounted);
}

TEST(GridlibSkippedMemberTargetsOverLines, DivisionsAboveTheChains)
{
    runTwoRunCases(kDivisions);
}

// The sweep adds what the tables above cannot show, that a value spread over lines counts as one
// statement whether it is run or skipped.
TEST(GridlibSkippedMemberTargetsOverLines, StepLimits)
{
    // Every row here is local, so even the one declaring the Sub m expects the same ending from
    // both runs.
    for (const StepSweep& s : kSteps)
        runStepSweep(s, "m");
}

TEST(GridlibSkippedMemberTargetsOverLines, NearTheNestingLimit)
{
    // Owns the script texts. It is filled completely before any c_str() is taken below; a
    // push_back after that could move the strings and leave the pointers dangling.
    std::vector<std::string> scripts;
    // Pushes two scripts per row, the fitting one first. The index arithmetic below relies on this
    // order.
    for (const DeepRow& r : kDeep)
        for (int k : {r.fits, r.fits + 1})
            scripts.push_back(nestedText(r.text, k));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        // Scripts 0 and 1 belong to row 0, scripts 2 and 3 to row 1. So i = 3 is the Sub row with
        // 397 parentheses, odd and therefore expected to fail.
        const DeepRow& r = kDeep[i / 2];
        const bool fits = i % 2 == 0;
        // A run expects either a value or an error, with the other left empty.
        const char* value = fits ? r.value : "";
        const char* error = fits ? "" : r.deepError;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), value, error, value, error});
    }
    runTwoRunCases(cases);
}
