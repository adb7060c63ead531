// A chain's list followed by a number led by its dot ("SELF.CELLS(1, 2).5"): the number is read
// for the member's dot and the symbol after it, past line ends, for the member, which a cell's
// or a text's value lacks. The chain's calls are made first; the error names the member's line.
// A chain's list left open at its line's end ("return SELF.CELLS(1, 2"): the symbol read after
// its last argument, on a later line, is no ")".
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

const char* const kEndNotMember = "7行目 : エラー：end は  cellinfo のメンバーではありません";

} // namespace

TEST(DotNumberMembers, MemberReadAfterTheNumber)
{
    runTwoRunCases({
        // blank lines passed: the member and its line are the next name's
        {false, 64, 20000, "x = 1\r\nSELF.CELLS(1, 2).5\r\n\r\n\r\nfoo\r\nx", "",
         "5行目 : エラー：foo は  cellinfo のメンバーではありません", "",
         "5行目 : エラー：foo は  cellinfo のメンバーではありません"},
        // a blank before the number; the name right after it on its line
        {true, 64, 20000, "g = SELF\r\ng.CELLS(1, 2) .25x", "", "2行目 : エラー：x は  cellinfo のメンバーではありません", "",
         "2行目 : エラー：x は  cellinfo のメンバーではありません"},
        // ".5.3" is one symbol: the text's end after it is the member, on the line it ends
        {false, 64, 20000, "x = 1\r\nSELF.CELLS(1, 2).5.3\r\n", "", "3行目 : エラー： は  cellinfo のメンバーではありません", "",
         "3行目 : エラー： は  cellinfo のメンバーではありません"},
        // a text has no members, a cell's own names among them
        {false, 64, 20000, "x = 1\r\nSELF.CELL(1, 2).5 TEXT", "", "2行目 : エラー：TEXT は  string のメンバーではありません", "",
         "2行目 : エラー：TEXT は  string のメンバーではありません"},
        // a cell's member on the next line: the chain goes on with it, the statement ends there
        {false, 64, 20000, "x = 1\r\nSELF.CELLS(1, 2).5\r\nTEXT\r\nx", "1|integer", "", "1|integer", ""},
    });
}

TEST(DotNumberMembers, CallsInTheListBeforeTheMember)
{
    runTwoRunCases({
        // the list's call fails first, on its own line
        {true, 64, 20000, "sub w(k As Variant)\r\nreturn 1 / k\r\nend sub\r\nx = 1\r\nSELF.CELLS(1, w(0)).5 end", "",
         "3行目 : ゼロ除算エラー", "", "1行目 : Sub：w は定義済です "},
        // a return's value in a Sub, the call in its list made before the member is read
        {false, 64, 20000,
         "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\nsub f(k As Variant)\r\nif k then\r\nreturn self.Cells(w(k), 2).5\r\nend\r\nreturn SELF.CELL(1, 1)\r\nend sub\r\nf(0) & f(1)",
         "", "8行目 : エラー：end は  cellinfo のメンバーではありません", "",
         "8行目 : エラー：end は  cellinfo のメンバーではありません"},
    });
    runStepSweep({false,
                  "sub w(k As Variant)\r\nreturn k\r\nend sub\r\nx = 1\r\nif x then\r\nSELF.CELLS(1, w(2)).5\r\nend\r\nx",
                  "4 5 6 2 2", "", kEndNotMember, "", kEndNotMember});
}

TEST(DotNumberMembers, ListOpenAtTheLineEnd)
{
    runTwoRunCases({
        // a return's value in a Sub: the line of the symbol after the blank line
        {true, 64, 20000, "sub f(x As Variant)\r\na = 1\r\nreturn SELF.CELLS(1, a\r\n\r\nend sub\r\nf(1)", "",
         "5行目 : CELLS：関数呼び出しに')'がありません", "", "1行目 : Sub：f は定義済です "},
        // more arguments than the member takes, its variable's sheet; the next statement is no ")"
        {false, 64, 20000, "g = SELF\r\nk = 'q'\r\ng.ROWDEL(k, 'b', 3\r\nx = 3", "",
         "4行目 : ROWDEL：関数呼び出しに')'がありません", "", "4行目 : ROWDEL：関数呼び出しに')'がありません"},
        // the text's end, blanks before it, on the list's own line
        {false, 64, 20000, "x = 1\r\nSELF.CELL(1, 2  ", "", "2行目 : CELL：関数呼び出しに')'がありません", "",
         "2行目 : CELL：関数呼び出しに')'がありません"},
        // the list closed, or its argument going on, on the next line
        {false, 64, 20000, "x = 1\r\nSELF.CELLS(1, 2\r\n+ 3)", "|cellinfo", "", "|cellinfo", ""},
        // the last argument computed once the symbol after it is read
        {false, 64, 20000, "x = 1\r\nSELF.CELLS(1, 1 / 0\r\nend", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    });
}
