// Expressions holding both member chains and calls, computed from the compiled tree as the
// reader computes them: values, types, errors and the lines they name, limits of depth and
// steps, and a second run in the same interpreter; in the script's text and in Sub bodies.
#include "CalcTestGrid.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kCases = {
        // a chain as a call's argument, in an assignment and as a statement led by the call
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn x * 2\r\nend sub\r\ng = SELF\r\na = f(g.CELL(2, 3)) + 1\r\nf(SELF.CELL(2, 2)) & '/' & a",
         "40/61|string", "", "40/61|string", ""},
        // calls inside a chain's list, and a chain inside a call's list; again in the same interpreter
        {true, 64, 20000,
         "sub f(x As Variant)\r\nreturn x + 1\r\nend sub\r\na = SELF.CELL(f(1), 2) + f(SELF.CELL(2, f(0)))\r\na & ' ' & SELF.COLSTRINGS(f(1)).SUM(1, 3)",
         "31 30|string", "", "", "1行目 : Sub：f は定義済です "},
        // local Subs do not see themselves: the error names the line of the call inside the body
        {false, 5, 20000,
         "sub r(n As Variant)\r\nif n then\r\nreturn r(n - 1) + SELF.CELL(2, n)\r\nend\r\nreturn 0\r\nend sub\r\nr(2) & ' ' & SELF.CELL(2, 1)",
         "", "3行目 : エラー：r は未定義です", "", "3行目 : エラー：r は未定義です"},
        // the same, one level deeper
        {false, 5, 20000,
         "sub r(n As Variant)\r\nif n then\r\nreturn r(n - 1) + SELF.CELL(2, n)\r\nend\r\nreturn 0\r\nend sub\r\nr(3)",
         "", "3行目 : エラー：r は未定義です", "", "3行目 : エラー：r は未定義です"},
        // the depth limit met by recursion through an assignment holding a chain
        {true, 5, 20000,
         "sub r(n As Variant)\r\nt = SELF.CELL(2, n) + r(n - 1)\r\nreturn t\r\nend sub\r\nx = r(4)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：r は定義済です "},
        // a chain failing after a call: the reader's text and line
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\na = f(1) + SELF.NOPE",
         "", "4行目 : エラー：SELF は未定義です", "", "4行目 : エラー：SELF は未定義です"},
        // the value held after a call and a chain: the chain's, its number changed
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\na = 1\r\nf(a) + SELF.COLCOUNT",
         "5|double", "", "5|double", ""},
        // a text made of a call's value and a chain's
        {true, 64, 20000,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\nf(1) & SELF.CELL(1, 1)",
         "1ab|string", "", "", "1行目 : Sub：f は定義済です "},
        // a skipped assignment in a body, holding a chain: read skipped by the reader, its error named
        {false, 64, 20000,
         "sub f(x As Variant)\r\nif 0 then\r\ns = 4 < 5 & f(SELF.CELLS(9, # 2.5).WIDTH)\r\nend\r\nreturn x\r\nend sub\r\nf(3)",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        // the same with a value: nothing of the skipped part runs
        {true, 64, 20000,
         "sub f(x As Variant)\r\nif 0 then\r\nt = f(SELF.CELL(1, # 2))\r\nend\r\nreturn x + 1\r\nend sub\r\nf(3) + SELF.CELL(2, 1)",
         "14|double", "", "", "1行目 : Sub：f は定義済です "},
        // the step limit inside a loop whose passes call with a chain argument
        {false, 64, 200,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\nfor i = 1 to 100\r\nt = f(SELF.CELL(2, 1)) + i\r\nnext\r\nt",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        // the step limit inside a body's loop mixing a chain and a bare call
        {true, 64, 200,
         "sub f(x As Variant)\r\nt = 0\r\nfor i = 1 to 100\r\nt = t + SELF.CELL(2, 1) + w\r\nnext\r\nreturn t\r\nend sub\r\nsub w()\r\nreturn 1\r\nend sub\r\nf(1)",
         "", "9行目 : エラー：実行ステップ数の上限を超えました", "", "1行目 : Sub：f は定義済です "},
        // a parameter holding a sheet as a chain's head, with a call in the same expression
        {false, 64, 20000,
         "sub f(q As Variant)\r\nreturn q.CELL(2, 1) + h(q.ROWCOUNT)\r\nend sub\r\nsub h(n As Variant)\r\nreturn n * 100\r\nend sub\r\nf(SELF) & ' ' & f(SHEETS(1))",
         "910 0|string", "7行目 : 警告:ページが範囲外です 1", "910 0|string", "7行目 : 警告:ページが範囲外です 1"},
        // a body's if condition holding a chain and a call; a warning of the sheet kept
        {true, 64, 20000,
         "sub f(q As Variant)\r\nif q.CELL(2, 2) > h(1) then\r\nreturn 'big'\r\nend\r\nreturn 'small' & h(q.COLCOUNT)\r\nend sub\r\nsub h(n As Variant)\r\nreturn n\r\nend sub\r\nSHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nf(SELF) & f(SHEETS(1))",
         "bigsmall1|string", "2行目 : 警告:範囲外のセルです　2,2 2 2", "", "1行目 : Sub：f は定義済です "},
        // a character read by a call's index, with a chain
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\ns = 'hello'\r\na = s(f(2)) & SELF.CELL(1, f(1))\r\na",
         "eab|string", "", "eab|string", ""},
        // a chain headed by a call is left to the reader
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\na = SHEETS(f(1)).NAME & f(SELF.NAME)\r\na",
         "|string", "4行目 : 警告:ページが範囲外です 1", "|string", "4行目 : 警告:ページが範囲外です 1"},
        // a comparison of a call and a chain as a statement
        {true, 64, 20000,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\nf(1) + SELF.CELL(2, 1) = 11",
         "1|double", "", "", "1行目 : Sub：f は定義済です "},
        // an expression going on to a chain on the next line
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\na = f(1) +\r\nSELF.CELL(2, 1)\r\na",
         "11|double", "", "11|double", ""},
        // local recursion through a body's return holding a chain
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn SELF.CELL(2, x) + f(x + 1)\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：f は未定義です", "", "2行目 : エラー：f は未定義です"},
        // texts taken by a String parameter from chains
        {true, 64, 20000,
         "sub f(x As String)\r\nreturn x\r\nend sub\r\na = f(SELF.CELL(2, 1))\r\nb = f(SELF.ROWCOUNT) & f(SELF.CELLS(1, 1).TEXT)\r\na & b\r\n",
         "109|string", "", "", "1行目 : Sub：f は定義済です "},
        // recursion within the depth limit, global Subs
        {true, 5, 20000,
         "sub r(n As Variant)\r\nif n then\r\nreturn r(n - 1) + SELF.CELL(2, n)\r\nend\r\nreturn 0\r\nend sub\r\nr(2) & ' ' & SELF.CELL(2, 1)",
         "30 10|string", "", "", "1行目 : Sub：r は定義済です "},
        // one level past it
        {true, 5, 20000,
         "sub r(n As Variant)\r\nif n then\r\nreturn r(n - 1) + SELF.CELL(2, n)\r\nend\r\nreturn 0\r\nend sub\r\nr(3)",
         "60|double", "", "", "1行目 : Sub：r は定義済です "},
        // the depth limit met in an assignment of a body
        {true, 6, 20000,
         "sub r(n As Variant)\r\nt = SELF.CELL(2, n) + r(n - 1)\r\nreturn t\r\nend sub\r\nx = r(4)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：r は定義済です "},
        // recursion to the depth limit reading cells past the sheet: warnings in order, then the error
        {true, 8, 20000,
         "sub f(x As Variant)\r\nreturn SELF.CELL(2, x) + f(x + 1)\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        // calls nested in calls around a chain at the depth limit
        {true, 4, 20000,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\na = f(f(SELF.CELL(2, f(f(1)))))\r\na\r\n",
         "10|double", "", "", "1行目 : Sub：f は定義済です "},
};

TEST(CompiledChainCalls, AsTheReaderComputesThem)
{
    runTwoRunCases(kCases);
}

} // namespace
