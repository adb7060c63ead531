// Chains and calls read together where the reader alone read them before: a Sub heading a
// member chain, Sub calls inside a chain's lists; values, types, errors and the lines they name,
// limits of depth and steps, and a second run in the same interpreter.
#include "CalcTestGrid.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RestCase {
    bool global;
    int depthlimit;
    long long steplimit;
    const char* script;
    const char* value; // "value|type", empty on an error
    const char* error; // the whole error list, warnings too
    const char* secondValue; // the same text run again in the same interpreter
    const char* secondError;
};

void runRestCases(const std::vector<RestCase>& cases)
{
    for (const RestCase& c : cases) {
        MemGrid g(1, 1);
        fillCaptioned(g);
        TGridCalc calc;
        calc.grid = &g;
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        calc.steplimit = c.steplimit;
        const char* want[2][2] = {{c.value, c.error}, {c.secondValue, c.secondError}};
        for (int run = 0; run < 2; ++run) {
            const TSymbol r = calc.runtext(QString::fromUtf8(c.script), QStringLiteral("test"), false);
            QString v, t;
            TGridCalc::getret(&r, v, t);
            QString e = calc.errtext;
            while (e.endsWith(QLatin1String("\r\n")))
                e.chop(2);
            const QString got = calc.errorflag ? QString() : v + QLatin1Char('|') + t;
            EXPECT_EQ(got.toStdString(), want[run][0]) << "run " << run << ": " << c.script;
            EXPECT_EQ(e.toStdString(), want[run][1]) << "run " << run << ": " << c.script;
        }
    }
}

const std::vector<RestCase> kSubHeads = {
        // a Sub returning a sheet heads chains; the warning names the line of the read
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nsub h(k As Variant)\r\nreturn SHEETS(k)\r\nend sub\r\na = h(2).NAME & h(1).ROWCOUNT\r\na & '/' & h(1).CELLS(1, 1).TEXT",
         "B1/|string", "8行目 : 警告:範囲外のセルです　1,1", "B1/|string", "8行目 : 警告:範囲外のセルです　1,1"},
        // a Sub's text value has no members: the reader's error and line
        {true, 64, 20000,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\na = 1\r\na = f('q').TEXT",
         "", "5行目 : エラー：TEXT は x string のメンバーではありません", "", "1行目 : Sub：f は定義済です "},
        // Sub calls inside chains' lists
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn x + 1\r\nend sub\r\nSHEETS.CLEAR\r\nSHEETS.ADD('A')\r\na = SELF.CELLS(f(1), f(2)).TEXT & SHEETS(f(0)).NAME\r\na & COLSTRINGS(f(1)).SUM(1, 3) & SELF.CELL(f(1), f(2))",
         "A3030|string", "", "A3030|string", ""},
        // recursion through a chain's list, within the depth limit
        {true, 5, 20000,
         "sub r(n As Variant)\r\nif n = 0 then\r\nreturn 1\r\nend\r\nreturn SELF.CELL(2, r(n - 1)) / 10\r\nend sub\r\nr(2) & ' ' & r(3)",
         "1 1|string", "", "", "1行目 : Sub：r は定義済です "},
        // the same past the depth limit: the error names the line inside the body
        {true, 5, 20000,
         "sub r(n As Variant)\r\nif n = 0 then\r\nreturn 1\r\nend\r\nreturn SELF.CELL(2, r(n - 1)) / 10\r\nend sub\r\nr(9)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：r は定義済です "},
        // the step limit in a loop whose passes call inside a chain's list
        {false, 64, 200,
         "sub f(x As Variant)\r\nreturn x\r\nend sub\r\nfor i = 1 to 100\r\nt = SELF.CELL(2, f(1)) + i\r\nnext\r\nt",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        // a chain headed by a Sub as an assignment's target, then read back
        {true, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nsub h(k As Variant)\r\nreturn SHEETS(k)\r\nend sub\r\nh(1).CELLS(2, 2).TEXT = 'z'\r\nh(1).CELLS(2, 2).TEXT & h(1).CELL(2, 2)",
         "z|string", "6行目 : 警告:範囲外のセルです　2,2\r\n7行目 : 警告:範囲外のセルです　2,2\r\n7行目 : 警告:範囲外のセルです　2,2 2 2", "", "3行目 : Sub：h は定義済です "},
        // a Sub heading a chain whose own body mixes chains and calls
        {false, 64, 20000,
         "sub f(x As Variant)\r\nt = SELF.CELL(2, x) + w\r\nreturn SELF\r\nend sub\r\nsub w()\r\nreturn 1\r\nend sub\r\na = f(2).CELL(2, 3) + f(1).COLCOUNT * 2\r\na",
         "38|double", "", "38|double", ""},
        // an error inside a Sub heading a chain names the body's line
        {false, 64, 20000,
         "sub f(x As Variant)\r\na = 2\r\nreturn 1 / 0\r\nend sub\r\na = f(1).NAME",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        // a Sub without parameters heading chains by its bare name
        {true, 64, 20000,
         "sub v()\r\nreturn SELF\r\nend sub\r\nv.CELL(2, 2) + v.ROWCOUNT",
         "29|double", "", "", "1行目 : Sub：v は定義済です "},
        // a Sub taking parameters named bare before its members
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn SELF\r\nend sub\r\na = f.NAME",
         "", "4行目 : '.' は数値ではありません", "", "4行目 : '.' は数値ではありません"},
        // a Sub returning a list of texts heads its members
        {true, 64, 20000,
         "sub c(k As Variant)\r\nreturn COLSTRINGS(k)\r\nend sub\r\nc(2).SUM(1, 3) & ' ' & c(1).STRINGS(2) & c(0).COUNTOF('r*')",
         "30 07|string", "", "", "1行目 : Sub：c は定義済です "},
        // a Sub returning a cell's record: its members, and one it lacks
        {true, 64, 20000,
         "sub h(k As Variant)\r\nreturn CELLS(2, k)\r\nend sub\r\nh(2).TEXT & h(3).WIDTH & h(1).NOPE",
         "", "4行目 : エラー：NOPE は  cellinfo のメンバーではありません", "", "1行目 : Sub：h は定義済です "},
        // a Sub heading a chain in a loop's passes, writing a global
        {true, 64, 20000,
         "sub f(x As Variant)\r\na = a + 1\r\nreturn SELF\r\nend sub\r\na = 0\r\nfor i = 1 to 3\r\nb = f(i).CELL(2, i) + a\r\nnext\r\nb & ' ' & a",
         "", "7行目 : '.' は数値ではありません", "", "1行目 : Sub：f は定義済です "},
        // a list given to a Sub taking none is read by the reader after the call
        {false, 64, 20000,
         "sub v()\r\nreturn SELF\r\nend sub\r\na = v(1).NAME",
         "", "4行目 : '.' は数値ではありません", "", "4行目 : '.' は数値ではありません"},
        // a parameter named like the member hides it from the Sub's chain
        {false, 64, 20000,
         "sub v()\r\nreturn SELF\r\nend sub\r\nsub f(name As Variant)\r\nreturn v.NAME & name\r\nend sub\r\nf(1)",
         "11|string", "", "11|string", ""},
};

TEST(ChainsHeadedBySubs, AsTheReaderComputesThem)
{
    runRestCases(kSubHeads);
}

} // namespace
