// Expressions the compiled form reads where the reader alone read them before: a call heading
// a member chain among calls, a statement led by a chain among calls; values, types, errors and
// the lines they name, limits of depth and steps, and a second run in the same interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kCallsHeadingMembers = {
        // Sub heads among calls inside a Sub body, literals and calls read again as the chain's
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nsub h(k As Variant)\r\nreturn SHEETS(k)\r\nend sub\r\nsub w(x As Variant)\r\nreturn x & '-'\r\nend sub\r\nsub f(x As Variant)\r\nt = w('p') & h(w(1) - 0 + x).NAME & LEN('abc') & h(x).ROWCOUNT\r\nreturn t & w(x)\r\nend sub\r\nf(1) & f(0 + 1)",
         "p-A311-p-A311-|string", "", "p-A311-p-A311-|string", ""},
        // a Sub head in an if's condition and under a sign, in a Sub body, globals
        {true, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nsub h(k As Variant)\r\nreturn SHEETS(k)\r\nend sub\r\nsub f(x As Variant)\r\nif h(x).NAME = 'A' then\r\na = -h(x).ROWCOUNT + LEN(h(1).NAME)\r\nelse\r\na = 'no'\r\nend\r\nreturn a\r\nend sub\r\nf(1) & '/' & f(1)",
         "0/0|string", "", "", "3行目 : Sub：h は定義済です "},
        // a Sub head inside a call's arguments and a chain's list, in a Sub body
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nsub h(k As Variant)\r\nreturn SHEETS(k)\r\nend sub\r\nsub u(p As Variant, q As Variant)\r\nreturn p & q\r\nend sub\r\nsub f(x As Variant)\r\nreturn u(h(x).NAME, SELF.CELL(2, h(1).ROWCOUNT - 8)) & SHEETS(h(1).ROWCOUNT - 8).NAME\r\nend sub\r\nf(1)",
         "A|string", "10行目 : 警告:範囲外のセルです　2,-7 2 -7\r\n10行目 : 警告:ページが範囲外です -7", "A|string", "10行目 : 警告:範囲外のセルです　2,-7 2 -7\r\n10行目 : 警告:ページが範囲外です -7"},
        // a member the returned value lacks: the error names the body's line
        {false, 64, 20000,
         "sub s(k As Variant)\r\nreturn 'q' & k\r\nend sub\r\nsub f(x As Variant)\r\na = 1\r\na = s(x).TEXT & LEN(x)\r\nreturn a\r\nend sub\r\nf(2)",
         "", "6行目 : エラー：TEXT は  string のメンバーではありません", "", "6行目 : エラー：TEXT は  string のメンバーではありません"},
        // a Sub heading a chain whose own body fails, in a Sub body
        {true, 64, 20000,
         "sub h(k As Variant)\r\nreturn 1 / k\r\nend sub\r\nsub f(x As Variant)\r\nb = LEN('ab') + h(x).NAME\r\nreturn b\r\nend sub\r\nf(0)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：h は定義済です "},
        // recursion through a Sub heading a chain, past the depth limit
        {false, 5, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nsub r(n As Variant)\r\nif n = 0 then\r\nreturn SELF\r\nend\r\nreturn r(n - 1).SELF\r\nend sub\r\nsub f(x As Variant)\r\nreturn r(x).ROWCOUNT & LEN('x')\r\nend sub\r\nf(2) & f(9)",
         "", "7行目 : エラー：r は未定義です", "", "7行目 : エラー：r は未定義です"},
        // the step limit in a Sub body's loop whose passes read a Sub heading a chain
        {false, 64, 200,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(x As Variant)\r\nfor i = 1 to 100\r\nt = h(i).CELL(2, 1) + LEN('a') + i\r\nnext\r\nreturn t\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        // a cell's record returned, its members read and written back in a body
        {true, 64, 20000,
         "sub c(k As Variant)\r\nreturn CELLS(2, k)\r\nend sub\r\nsub f(x As Variant)\r\ny = c(x).TEXT & '/' & c(x + 1).WIDTH & LEN(c(1).TEXT)\r\nreturn y\r\nend sub\r\nf(2) & f(3)",
         "/00/00|string", "", "", "1行目 : Sub：c は定義済です "},
        // a list of texts returned, its members read
        {false, 64, 20000,
         "sub c(k As Variant)\r\nreturn COLSTRINGS(k)\r\nend sub\r\nsub f(x As Variant)\r\nreturn c(x).SUM(1, 3) & ' ' & c(1).STRINGS(2) & c(0).COUNTOF('r*') + LEN('')\r\nend sub\r\nf(2)",
         "30 070|string", "", "30 070|string", ""},
        // a call followed by a list stays the reader's
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn COLSTRINGS(k)\r\nend sub\r\nsub f(x As Variant)\r\ny = LEN('a') & h(x)(2)\r\nreturn y\r\nend sub\r\nf(1)",
         "10|string", "", "10|string", ""},
        // a Sub head in a top-level statement among calls
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nsub h(k As Variant)\r\nreturn SHEETS(k)\r\nend sub\r\na = LEN('x') + h(1).ROWCOUNT\r\nb = a & h(1).NAME & LEN(h(1).NAME)\r\nb",
         "2A1|string", "", "2A1|string", ""},
        // a Sub heading a chain among calls in a Sub body's loop
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(x As Variant)\r\nt = 0\r\nfor i = 1 to 3\r\nt = t + h(i).CELL(2, i) + LEN('a')\r\nnext\r\nreturn t\r\nend sub\r\nf(1)",
         "", "7行目 : '.' は数値ではありません", "", "7行目 : '.' は数値ではありません"},
        // a Sub heading a chain among calls in a top-level loop, and a while loop in a body
        {true, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(x As Variant)\r\nt = 0\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nSELF.ROWCOUNT + h(i).CELL(2, i) + LEN('a')\r\nt = t + h(i).CELL(2, i) + LEN('a')\r\nwend\r\nreturn t\r\nend sub\r\nt = 0\r\nfor i = 1 to 2\r\nt = t + h(i).CELL(2, i) + LEN('a')\r\nnext\r\nt & '/' & f(0)",
         "", "16行目 : '.' は数値ではありません", "", "1行目 : Sub：h は定義済です "},
        // a Sub heading a chain among calls in a block if's branches in a body
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(x As Variant)\r\nif x > 1 then\r\nt = h(x).CELL(2, x) & LEN('ab')\r\nelse\r\nt = LEN('abc') & h(x).NAME\r\nend\r\nreturn t\r\nend sub\r\nf(1) & '/' & f(2)",
         "", "6行目 : '.' は数値ではありません", "", "6行目 : '.' は数値ではありません"},
};

const std::vector<TwoRunCase> kChainLedAmongCalls = {
        // statements led by a chain among calls, at the top and in a Sub body
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\ns = 'abc'\r\ng = SELF\r\nsub w(x As Variant)\r\nreturn x & '-'\r\nend sub\r\nsub f(x As Variant)\r\ng.NAME & LEN(s) & w(x)\r\nSELF.ROWCOUNT + w(x)\r\nend sub\r\ng.CELL(2, 2) & LEN(s) & w(1)\r\nt = f(3)\r\nSELF.COLCOUNT * LEN(s)",
         "12|double", "", "12|double", ""},
        // a return led by a chain among calls, globals, a second run
        {true, 64, 20000,
         "s = 'abc'\r\nsub f(x As Variant)\r\nreturn SELF.CELL(2, x) + LEN(s) + w(x)\r\nend sub\r\nsub w(x As Variant)\r\nreturn x * 2\r\nend sub\r\nf(1) & '/' & f(2)",
         "15/27|string", "", "", "2行目 : Sub：f は定義済です "},
        // the lead chain's lists call Subs and built-ins
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn x + 1\r\nend sub\r\nsub g2(x As Variant)\r\nreturn SELF.CELL(f(1), f(x)) & LEN(STR(x)) & f(2)\r\nend sub\r\nSHEETS(f(0)).NAME & LEN('ab') & f(1)\r\ng2(1)",
         "2013|string", "7行目 : 警告:ページが範囲外です 1", "2013|string", "7行目 : 警告:ページが範囲外です 1"},
        // recursion through a return led by a chain, past the depth limit
        {true, 5, 20000,
         "sub r(n As Variant)\r\nif n = 0 then\r\nreturn 0\r\nend\r\nreturn SELF.ROWCOUNT + r(n - 1)\r\nend sub\r\nr(2) & ' ' & r(9)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：r は定義済です "},
        // the step limit in a Sub's loop of chain-led statements among calls
        {false, 64, 200,
         "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub f()\r\nfor i = 1 to 100\r\nSELF.CELL(2, 1) + w(i)\r\nnext\r\nend sub\r\nf()",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        // a chain the value lacks, then a call: the error and its line
        {false, 64, 20000,
         "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub f()\r\na = 1\r\nSELF.NOPE & w(1)\r\nend sub\r\nf()",
         "", "6行目 : エラー：SELF は未定義です", "", "6行目 : エラー：SELF は未定義です"},
        // an undefined first name among calls
        {false, 64, 20000,
         "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nzz.NAME & w(1)",
         "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        // a Sub heading the statement's chain among calls
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nsub h(k As Variant)\r\nreturn SHEETS(k)\r\nend sub\r\nsub f(x As Variant)\r\nh(x).NAME & LEN(h(x).NAME) & h(1).ROWCOUNT\r\nend sub\r\nh(1).ROWCOUNT + LEN('ab')\r\nf(1)",
         "|variant", "", "|variant", ""},
        // a chain-led statement after an if in a body, reading a bare Sub
        {true, 64, 20000,
         "sub v()\r\nreturn 7\r\nend sub\r\nsub f(x As Variant)\r\nif x > 1 then\r\ny = 2\r\nend\r\nSELF.ROWCOUNT - v + x\r\nend sub\r\nf(2) & f(0)",
         "|string", "", "", "1行目 : Sub：v は定義済です "},
        // a return whose chain holds a call in its list: the value keeps what the chain left
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nsub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub c(k As Variant)\r\nreturn SELF.CELLS(LEN(STR(k)) + w(k) - 1, 2)\r\nend sub\r\nsub p(k As Variant)\r\nreturn SHEETS(w(k) + LEN(''))\r\nend sub\r\nc(1).TEXT & c(2).WIDTH & p(1).NAME & p(1).ROWCOUNT",
         "0A1|string", "", "0A1|string", ""},
        // a chain among calls followed by "=" stays an assignment
        {false, 64, 20000,
         "s = 'abc'\r\nsub w(x As Variant)\r\nreturn x\r\nend sub\r\nSELF.CELL(LEN(s), 2) = w(5) & LEN(s)\r\nSELF.CELLS(LEN(s) - 1, 2).TEXT = w(6)\r\nSELF.CELL(3, 2) & SELF.CELL(2, 2)",
         "", "6行目 : 代入できない左辺値", "", "6行目 : 代入できない左辺値"},
};

} // namespace

TEST(ParseRest, CallsHeadingMembersAmongCalls)
{
    runTwoRunCases(kCallsHeadingMembers);
}

TEST(ParseRest, StatementsLedByAChainAmongCalls)
{
    runTwoRunCases(kChainLedAmongCalls);
}
