// An assignment to a chain's member whose lists name something found nowhere: said to be undefined
// where the list reads it, after what the list reads before it, and on the line it stands on.
// A grid's member named as a Sub's variable is that variable, read or assigned as such.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const kN6 = "6行目 : エラー：n は未定義です";

const std::vector<TwoRunCase> kUndefinedInTargets = {
        // a call before the name is made first
        {false, 64, 50000000, "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\nx = ''\r\nSELF.CELLS(w(2), n).TEXT = 'a'",
         "", kN6, "", kN6},
        {true, 64, 50000000, "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\nx = ''\r\nSELF.CELLS(w(2), n).TEXT = 'a'",
         "", kN6, "", "1行目 : Sub：w は定義済です "},
        // in a later link's list, in a loop's first pass
        {false, 64, 50000000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nx = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nh(i).CELLS(1, nope).TEXT = 'c'\r\nnext",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        // what the list reads first fails first
        {false, 64, 50000000, "x = 0\r\nSELF.CELLS(1, 1 / 0 + n).TEXT = 'e'",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 0\r\nSELF.CELLS(n, 1 / 0).TEXT = 'e'",
         "", "2行目 : エラー：n は未定義です", "", "2行目 : エラー：n は未定義です"},
        // before the member is looked for
        {false, 64, 50000000, "g = SELF\r\ng.CELLS(q, 2).NOPE = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = 0\r\nSELF.CELLS(1, 2).TEXT = 'z'\r\nSELF.CELLS(1, q).TEXT = SELF.CELL(1, 2)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = 0\r\nif 1 then SELF.CELLS(2, n).COLOR = 3",
         "", "2行目 : エラー：n は未定義です", "", "2行目 : エラー：n は未定義です"},
        {false, 64, 50000000, "x = 0\r\nSELF.CELLS(1,\r\nn).TEXT = 'a'",
         "", "3行目 : エラー：n は未定義です", "", "3行目 : エラー：n は未定義です"},
        // a Sub's list finds the caller's name, or nothing
        {false, 64, 50000000, "sub f(k As Variant)\r\nSELF.CELLS(1, k + n).TEXT = 'f' & k\r\nreturn SELF.CELL(1, 2)\r\nend sub\r\nx = ''\r\nn = 1\r\nx = f(1)\r\nx = x & f(2)",
         "xx|string", "", "xx|string", ""},
        {false, 64, 50000000, "sub f(k As Variant)\r\nSELF.CELLS(1, k + n).TEXT = 'f' & k\r\nreturn SELF.CELL(1, 2)\r\nend sub\r\nx = ''\r\nx = f(1)",
         "", "2行目 : エラー：n は未定義です", "", "2行目 : エラー：n は未定義です"},
        // passed over while it is undefined, run once it is declared
        {false, 64, 50000000, "x = ''\r\nfor i = 1 to 2\r\nif i = 2 then SELF.CELLS(1, n).TEXT = 'a' & n\r\nn = 2\r\nnext\r\nx = SELF.CELL(1, 2)",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
};

// a Sub's parameter hides the grid's member of its name
const std::vector<TwoRunCase> kMembersHiddenInSubs = {
        {false, 64, 50000000, "sub f(cell As Integer)\r\nreturn SELF.CELL(2, cell) + cell\r\nend sub\r\nx = 0\r\nx = f(2) + f(3)",
         "", "2行目 : 配列ではありません", "", "2行目 : 配列ではありません"},
        {true, 64, 50000000, "sub f(cell As Integer)\r\nreturn SELF.CELL(2, cell) + cell\r\nend sub\r\nx = 0\r\nx = f(2) + f(3)",
         "", "2行目 : 配列ではありません", "", "1行目 : Sub：f は定義済です "},
        // a text's characters by their index
        {false, 64, 50000000, "sub f(cell As String)\r\nreturn SELF.CELL(2) & SELF.cell(1) & cell\r\nend sub\r\nx = ''\r\nx = f('abc')",
         "baabc|string", "", "baabc|string", ""},
        {false, 64, 50000000, "sub f(rowcount As Integer)\r\nx = SELF.ROWCOUNT + rowcount\r\nreturn x\r\nend sub\r\nx = 0\r\nx = f(5)",
         "10|integer", "", "10|integer", ""},
        {false, 64, 50000000, "sub f(name As Variant)\r\ng = SELF\r\nreturn g.NAME & '/' & name\r\nend sub\r\nx = ''\r\nx = f(7)",
         "7/7|string", "", "7/7|string", ""},
        // assigned: the parameter takes the value, the grid keeps its name
        {false, 64, 50000000, "sub f(name As Variant)\r\nSELF.NAME = 'q'\r\nreturn name\r\nend sub\r\nx = ''\r\nx = f('z') & SELF.NAME",
         "q|string", "", "q|string", ""},
        {false, 64, 50000000, "sub f(cells As Integer)\r\nSELF.CELLS(1, 2).TEXT = 'w'\r\nreturn SELF.CELL(1, 2)\r\nend sub\r\nx = ''\r\nx = f(3)",
         "", "2行目 : 配列ではありません", "", "2行目 : 配列ではありません"},
        {false, 64, 50000000, "sub f(cell As Integer)\r\nfor i = 1 to 3\r\nx = x + SELF.CELL(i)\r\nnext\r\nreturn x\r\nend sub\r\nx = 0\r\nx = f(3)",
         "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
};

} // namespace

TEST(ChainMembers, UndefinedNamesInAssignedChains)
{
    runTwoRunCases(kUndefinedInTargets);
}

TEST(ChainMembers, MembersHiddenBySubsVariables)
{
    runTwoRunCases(kMembersHiddenInSubs);
}
