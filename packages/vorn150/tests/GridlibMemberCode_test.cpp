// Member chains and indexed names read inside compiled expressions: the values, the errors
// and the lines they name, and what a second run in the same interpreter gives, as the
// reader gives them.
#include "CalcTestGrid.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <map>

namespace {


// What one run leaves, as text. The tables hold UTF-8 literals, so the checks turn each field into
// a UTF-8 std::string before comparing, which lets the Japanese messages match byte for byte.
struct Outcome {
    QString value, type, error;
};

// Runs the script once in the calculator it is handed and leaves that calculator as the script
// left it. A caller that passes the same one again therefore tests what the first run left behind;
// a caller that wants a clean start must build a new one.
Outcome run(TGridCalc& calc, const QString& script)
{
    const TSymbol r = calc.runtext(script, QStringLiteral("test"), false);
    Outcome o;
    // Fills value and type from the result symbol. In the tables a script that fails shows here as
    // an empty value of type "error", while one that merely warns keeps its normal value and type.
    TGridCalc::getret(&r, o.value, o.type);
    // Must be read after runtext. A filled error does not mean a failed run: the last case of the
    // first table expects the value "1" together with a warning about cell 1,1.
    o.error = calc.errtext; // warnings too
    // Each message ends in a two-character line end, hence chop(2). The loop strips those at the
    // tail, while a line end between two messages stays, as in the SHEETS(5).NOPE case, where a
    // warning and an error are both expected.
    while (o.error.endsWith(QLatin1String("\r\n")))
        o.error.chop(2);
    return o;
}

// One script with the results of a first and a second run. There is no type for the second run,
// because check compares just its value and error.
struct Case {
    const char* script;
    const char* value;
    const char* type;
    const char* error;
    const char* secondValue; // the same text run again in the same interpreter (local Subs)
    // Can differ from the first error where the script changes the sheets. In the row ending in
    // SHEETS(1).CELL(1, 1), the second run adds another sheet, so SHEETS.COUNT is 2 and the write
    // goes to a sheet whose size was not set; that warns about cell 1,1, while x still reads 'x'
    // from sheet 1.
    const char* secondError;
};

// Runs each row on a sheet and calculator of its own, so rows can be added or reordered freely.
// With globalSubs off the script runs twice; with it on, once, and the second-run columns of the
// table are not looked at. The EXPECT checks let the loop go on after a mismatch.
void check(const Case* cases, std::size_t n, bool globalSubs)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Case& k = cases[i];
        // Declared before calc, which keeps its address, so the grid is destroyed after the
        // calculator. Both runs of a row share it: SELF.ROWADD(1) * 100 + SELF.ROWCOUNT gives 9 *
        // 100 + 10 = 910 at first, then 10 * 100 + 11 = 1011.
        InfoGrid g(1, 1);
        // The expected numbers rest on this content. Column 2 gives ten times the row number, so
        // SELF.CELL(2, 3) is 30, and column 0 gives the row's label, such as r3. A change to the
        // helper would change results all through the tables.
        fillCaptioned(g);
        TGridCalc calc;
        calc.grid = &g;
        // Has to be set before the run, since it decides whether a Sub the script declares is
        // still there when the same text runs again.
        calc.globaldef = globalSubs;
        const QString script = QString::fromUtf8(k.script);
        const Outcome a = run(calc, script);
        // The script is added to the message because one loop serves the whole table; without it a
        // failure would not tell which row it belongs to.
        EXPECT_EQ(a.value.toStdString(), k.value) << k.script;
        EXPECT_EQ(a.type.toStdString(), k.type) << k.script;
        EXPECT_EQ(a.error.toStdString(), k.error) << k.script;
        if (globalSubs)
            continue; // a second run declares its global Sub again
        // Uses the same calc and g on purpose. A script that adds sheets A and B finds four of
        // them now, which is why SHEETS.COUNT turns "AB12" into "AB14" while SHEETS(1) is still
        // the first A.
        const Outcome b = run(calc, script);
        EXPECT_EQ(b.value.toStdString(), k.secondValue) << k.script << " (again)";
        EXPECT_EQ(b.error.toStdString(), k.secondError) << k.script << " (again)";
    }
}

} // namespace

// Members of sheets, lists of sheets, rows and columns and cell records, chained and with
// arguments computed from the compiled tree; the value a chain leaves is the one assigned
// (a sheet, a cell record) or read on (its number only changed by a sign or a not).
TEST(MemberCode, ChainsReadAsTheReaderReadsThem)
{
    static const Case cases[] = {
        {"x = COLSTRINGS(2).SUM(1, 4) + COLSTRINGS(0).COUNTOF('r*')",
         "67", "double", "", "67", ""},
        {"SHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nx = SHEETS(1).NAME & SHEETS('B').NAME & SHEETS.SHEET(2).INDEX & SHEETS.COUNT",
         "AB12", "string", "", "AB14", ""},
        {"SHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\ng = SELF\r\ng = SHEETS.SHEET(2)\r\nx = g.NAME",
         "B", "string", "", "B", ""},
        {"SHEETS.ADD('A')\r\ng = SHEETS(1)\r\nSHEETS.DELETE(1)\r\nx = 0\r\nx = g.NAME",
         "", "error", "5行目 : エラー：シートは削除されています", "", "5行目 : エラー：シートは削除されています"},
        {"x = 0\r\nx = SELF.ROWADD(1) * 100 + SELF.ROWCOUNT",
         "910", "double", "", "1011", ""},
        {"x = ''\r\nx = CELLS(2, 3).TEXT & CELLS('kin', 4).TEXT & SELF.CELLS(2, 5).COLOR",
         "30400", "string", "", "30400", ""},
        {"x = 0\r\nx = SELF.CELL(2, SELF.CELL(2, 1) / 10) + SELF.CELL(2, 1)",
         "20", "double", "", "20", ""},
        {"x = 0\r\nx = SELF.CELL\r\ny = 1",
         "", "error", "3行目 : CELL：関数呼び出しに'('がありません", "", "3行目 : CELL：関数呼び出しに'('がありません"},
        {"x = 0\r\nx = 1 +\r\nSELF.CELL(2, 1)",
         "11", "double", "", "11", ""},
        {"x = 0\r\nx = SELF.FOO(1)",
         "", "error", "2行目 : エラー：SELF は未定義です", "", "2行目 : エラー：SELF は未定義です"},
        {"x = 0\r\nx = COLSTRINGS(2).NOPE",
         "", "error", "2行目 : エラー：NOPE は  strings のメンバーではありません", "", "2行目 : エラー：NOPE は  strings のメンバーではありません"},
        {"SHEETS.ADD('A')\r\nx = 0\r\nx = SHEETS(5).NOPE",
         "", "error", "3行目 : 警告:ページが範囲外です 5\r\n3行目 : エラー：SHEETS は未定義です", "", "3行目 : 警告:ページが範囲外です 5\r\n3行目 : エラー：SHEETS は未定義です"},
        {"s = 'hello'\r\nx = ''\r\nx = s(2) & s(5) & s(n)",
         "", "error", "3行目 : エラー：n は未定義です", "", "3行目 : エラー：n は未定義です"},
        {"s = 'hello'\r\nn = 3\r\nx = ''\r\nx = s(n) & s(n + 2)",
         "lo", "string", "", "lo", ""},
        {"s = 'hello'\r\nx = ''\r\nx = s(0)",
         "", "error", "3行目 : インデックスが範囲外", "", "3行目 : インデックスが範囲外"},
        {"s = 'hello'\r\nx = ''\r\nx = s(1, 2)",
         "", "error", "3行目 : )がありません", "", "3行目 : )がありません"},
        {"n = 5\r\nx = 0\r\nx = n(1)",
         "", "error", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {"x = 0\r\nx = SELF.CELL(2, 1 / 0)",
         "", "error", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {"x = 0\r\ncs = COLSTRINGS(2)\r\nx = cs.SUM(1, 3) + cs.INDEXOF('30')",
         "33", "double", "", "33", ""},
        {"x = 0\r\nci = CELLS(2, 2)\r\nCELLS(2, 2).COLOR = 7\r\nx = ci.COLOR + CELLS(2, 2).COLOR",
         "14", "double", "", "14", ""},
        {"x = ''\r\nif SELF.CELL(2, 3) = 30 and SHEETS.COUNT = 0 then x = SELF.CELL(0, 3)",
         "r3", "string", "", "r3", ""},
        {"x = 0\r\nx = LEN(SELF.CELL(0, 8)) + VAL(SELF.CELL(2, 8))",
         "83", "double", "", "83", ""},
        {"x = 0\r\nx = -SELF.CELL(2, 2)\r\ny = not SELF.ISEMPTY",
         "1", "integer", "", "1", ""},
        {"sub f(cell As Integer)\r\nreturn SELF.CELL(2, cell) + cell\r\nend sub\r\nx = 0\r\nx = f(2) + f(3)",
         "", "error", "2行目 : 配列ではありません", "", "2行目 : 配列ではありません"},
        {"sub f(n As Integer)\r\nreturn SELF.CELL(2, n) + f2(n)\r\nend sub\r\nsub f2(n As Integer)\r\nreturn n\r\nend sub\r\nx = 0\r\nfor i = 1 to 3\r\nx = x + f(i) + COLSTRINGS(2).SUM(i, i + 1)\r\nnext",
         "", "error", "9行目 : '.' は数値ではありません", "", "9行目 : '.' は数値ではありません"},
        {"x = 0\r\nx = SHEETS(1).NAME",
         "", "error", "2行目 : 警告:ページが範囲外です 1\r\n2行目 : x integer に stringは 代入できません", "", "2行目 : 警告:ページが範囲外です 1\r\n2行目 : x integer に stringは 代入できません"},
        {"x = 0\r\ng = SELF\r\nx = g(1)",
         "", "error", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {"x = 0\r\nx = SELF.CELLS(2, 2).TEXT(1)",
         "", "error", "2行目 : インデックスが範囲外", "", "2行目 : インデックスが範囲外"},
        {"s = 'abc'\r\nx = 0\r\nx = s(2).NAME",
         "", "error", "3行目 : エラー：NAME は s string のメンバーではありません", "", "3行目 : エラー：NAME は s string のメンバーではありません"},
        {"x = ''\r\nx = SELF.NAME.X",
         "", "error", "2行目 : エラー：X は NAME string のメンバーではありません", "", "2行目 : エラー：X は NAME string のメンバーではありません"},
        {"SHEETS.ADD('A')\r\nx = ''\r\nx = SHEETS.INSERT(1, 'q') & SHEETS(1).NAME & SHEETS.COUNT",
         "q2", "string", "", "q14", ""},
        {"x = 0\r\nx = self.cell(2, 3) + Self.Cells(2, 4).Text",
         "70", "double", "", "70", ""},
        {"label top\r\nx = 0\r\nx = SELF.CELL(2, 3) + COLSTRINGS(2).SUM(1, 3)",
         "60", "double", "", "60", ""},
        {"SHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nx = ''\r\nx = SHEETS.SHEET(2).CELLS(1, 1).TEXT & SHEETS.SHEET(2).ROWCOUNT\r\n",
         "1", "string", "4行目 : 警告:範囲外のセルです　1,1", "1", "4行目 : 警告:範囲外のセルです　1,1"},
    };
    // Local Subs: the pass that also compares the second-run columns.
    check(cases, std::size(cases), false);
    // Global Subs: the first-run columns must hold unchanged, so where a Sub is kept may not alter
    // what a chain inside it or around it reads.
    check(cases, std::size(cases), true);
}

// A statement whose first operand is a chain: the expression goes on from the chain's value,
// a chain followed by "=" stays an assignment, and one going on over a line end stays the reader's.
TEST(MemberCode, StatementsLedByAChain)
{
    // A leading chain takes effect even when the sum it starts is dropped: SELF.ROWADD(2) + 1
    // takes the 9 rows to 11, and to 13 on the second run. In the row with "+" at a line end, the
    // next line belongs to the expression, so "x = 5" there is a comparison: 10 + 0 = 5 is false
    // and the result is 0, with x not assigned.
    static const Case cases[] = {
        {"x = 0\r\nSELF.ROWADD(2) + 1\r\nx = SELF.ROWCOUNT",
         "11", "integer", "", "13", ""},
        {"SELF.CELLS(1, 2).TEXT = 'z'\r\nx = ''\r\nx = SELF.CELL(1, 2)",
         "z", "string", "", "z", ""},
        {"x = 0\r\nSELF.CELL(2, 1) +\r\nx = 5",
         "0", "double", "", "0", ""},
        {"x = 0\r\nSELF.NOPE(1)",
         "", "error", "2行目 : エラー：SELF は未定義です", "", "2行目 : エラー：SELF は未定義です"},
        {"SHEETS.ADD('A')\r\nSHEETS(1).ROWCOUNT = 3\r\nSHEETS(1).ROWADD(1)\r\nx = SHEETS(1).ROWCOUNT",
         "4", "integer", "", "4", ""},
        {"x = 0\r\nSHEETS.DELETE(SHEETS.INDEXOF('none'))\r\nx = SHEETS.COUNT\r\n",
         "0", "integer", "", "0", ""},
        // a chain inside the leading chain's list is finished first
        {"SHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nSHEETS(SHEETS.COUNT).ROWADD(SHEETS.INDEXOF('A'))\r\nx = SHEETS(2).ROWCOUNT",
         "2", "integer", "", "2", ""},
        {"SHEETS.ADD('A')\r\nSHEETS(1).COLCOUNT = 2\r\nSHEETS(1).ROWCOUNT = 2\r\nSHEETS(SHEETS.COUNT).CELLS(1, 1).TEXT = 'x'\r\nx = SHEETS(1).CELL(1, 1)\r\n",
         "x", "string", "", "x", "4行目 : 警告:範囲外のセルです　1,1"},
    };
    check(cases, std::size(cases), false);
    // No script in this table declares a Sub, so this pass shows that the flag by itself leaves
    // the first-run results alone.
    check(cases, std::size(cases), true);
}

// "#" standing alone takes the number after it on the same line; over a line end, or before
// anything but a number, it stays the reader's.
TEST(MemberCode, HashTakesTheNumberAfterIt)
{
    // The "#" binds to the number alone, so # 4 - 1 is 4 - 1 = 3. A malformed number is refused as
    // a whole: 4.5.6 is named in full in the error and not read as 4.5 with a rest. In the "if 0"
    // row the statement holding the "#" is skipped, x stays 0, and the last line makes it 1.
    static const Case cases[] = {
        {"x = 0\r\nx = # 4 - 1",
         "3", "double", "", "3", ""},
        {"x = 0\r\nx = #\r\n5",
         "5", "integer", "", "5", ""},
        {"x = 0\r\nx = # 2.5 * # 2",
         "5", "double", "", "5", ""},
        {"x = 0\r\nif 0 then x = # 4\r\nx = x + 1",
         "1", "double", "", "1", ""},
        {"x = 0\r\nx = # 'a'",
         "0", "integer", "", "0", ""},
        {"x = 0\r\nx = # 4.5.6",
         "", "error", "2行目 : '4.5.6' は数値ではありません", "", "2行目 : '4.5.6' は数値ではありません"},
        {"x = 0\r\nfor i = 1 to # 3\r\nx = x + # 2\r\nnext\r\n",
         "2", "integer", "", "2", ""},
    };
    // These scripts declare no Sub, so the pass with two runs covers them.
    check(cases, std::size(cases), false);
}

// Statements that assign to a member or an element, "c.TEXT = v", "s(2) = v": the target read
// as a chain, then the value, with the reader's errors and lines (an error in the value often
// names the next line), what each write leaves in the sheet, and in Subs and loops.
TEST(MemberCode, AssignmentsToChains)
{
    static const Case cases[] = {
        {"s = 'hello'\r\ns(2) = 'X'\r\nx = s",
         "hXllo", "string", "", "hXllo", ""},
        {"s = 'hello'\r\nn = 9\r\ns(n) = 'X'\r\nx = s",
         "", "error", "3行目 : インデックスが範囲外", "", "3行目 : インデックスが範囲外"},
        {"s = 'hello'\r\ns(0) = 'X'\r\nx = s",
         "", "error", "2行目 : インデックスが範囲外", "", "2行目 : インデックスが範囲外"},
        {"s = 'hello'\r\ns(2) = 5\r\nx = s",
         "", "error", "3行目 : s string に integerは 代入できません", "", "3行目 : s string に integerは 代入できません"},
        {"n = 5\r\nn(1) = 2\r\nx = n",
         "", "error", "2行目 : 配列ではありません", "", "2行目 : 配列ではありません"},
        {"x = 0\r\ny = 1\r\nq.y = 2",
         "", "error", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {"x = 0\r\nSELF.NOPE = 1",
         "1", "integer", "", "1", ""},
        {"x = ''\r\nci = CELLS(2, 2)\r\nci.COLOR = 3 + 4\r\nx = CELLS(2, 2).COLOR & ci.COLOR",
         "77", "string", "", "77", ""},
        {"x = ''\r\nci = CELLS(2, 2)\r\nci.COLOR = 'abc'\r\nx = ci.COLOR",
         "", "error", "4行目 : COLOR integer に stringは 代入できません", "", "4行目 : COLOR integer に stringは 代入できません"},
        {"ci = CELLS(2, 2)\r\nci.NOPE = 1",
         "", "error", "2行目 : エラー：NOPE は ci cellinfo のメンバーではありません", "", "2行目 : エラー：NOPE は ci cellinfo のメンバーではありません"},
        {"SHEETS.ADD('A')\r\nSHEETS(1).COLCOUNT = 3\r\nSHEETS(1).ROWCOUNT = 3\r\nSHEETS(1).CELLS(2, 1).TEXT = 'q' & SHEETS.COUNT\r\nx = SHEETS(1).CELL(2, 1)",
         "q1", "string", "", "q2", ""},
        {"SHEETS.ADD('A')\r\nSHEETS(1).NAME = 'Z'\r\nx = SHEETS(1).NAME & SHEETS.INDEXOF('Z')",
         "Z1", "string", "", "Z1", ""},
        {"x = 0\r\nSELF.CELLS(1, 2).TEXT = 1 / 0\r\nx = 1",
         "", "error", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {"x = 0\r\nSELF.CELLS(1, 1 / 0).TEXT = 1\r\nx = 1",
         "", "error", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {"x = 0\r\nSELF.CELLS(1, n).TEXT = 1",
         "", "error", "2行目 : エラー：n は未定義です", "", "2行目 : エラー：n は未定義です"},
        {"x = 0\r\nSELF.CELLS(1, 2).TEXT = nope",
         "", "error", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {"x = 0\r\nSELF.ROWCOUNT = 5\r\nx = SELF.ROWCOUNT",
         "5", "integer", "", "5", ""},
        {"x = 0\r\nSHEETS.COUNT = 3\r\nx = SHEETS.COUNT",
         "", "error", "3行目 : 代入できない左辺値", "", "3行目 : 代入できない左辺値"},
        {"SELF.CELLS(1, 2).TEXT = 'z' & 1",
         "z1", "string", "", "z1", ""},
        {"x = 0\r\nSELF.CELLS(1, 2).TEXT = 1 +\r\n2\r\nx = SELF.CELL(1, 2)",
         "", "error", "4行目 : TEXT string に doubleは 代入できません", "", "4行目 : TEXT string に doubleは 代入できません"},
        {"x = 0\r\nSELF.CELLS(1,\r\n2).TEXT = 'a'\r\nx = SELF.CELL(1, 2)",
         "", "error", "4行目 : x integer に stringは 代入できません", "", "4行目 : x integer に stringは 代入できません"},
        {"x = ''\r\ncs = COLSTRINGS(2)\r\ncs(1) = 'q'\r\nx = cs(1) & SELF.CELL(2, 1)",
         "", "error", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {"x = 0\r\nif 0 then\r\nSELF.CELLS(1, 2).TEXT = 1 / 0\r\nend\r\nx = SELF.CELL(1, 2)",
         "", "error", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {"x = 0\r\nif 1 then SELF.CELLS(1, 2).TEXT = 7\r\nx = SELF.CELL(1, 2)",
         "", "error", "3行目 : TEXT string に integerは 代入できません", "", "3行目 : TEXT string に integerは 代入できません"},
        {"x = 0\r\nfor i = 1 to 3\r\nSELF.CELLS(2, i).TEXT = i * 100\r\nnext\r\nx = SELF.CELL(2, 1) + SELF.CELL(2, 3)",
         "", "error", "4行目 : TEXT string に doubleは 代入できません", "", "4行目 : TEXT string に doubleは 代入できません"},
        {"sub f(x As Integer)\r\nSELF.CELLS(1, x).TEXT = x * 2\r\nreturn SELF.CELL(1, x)\r\nend sub\r\ny = f(2) & f(3)",
         "", "error", "3行目 : TEXT string に doubleは 代入できません", "", "3行目 : TEXT string に doubleは 代入できません"},
        {"sub f(x As Integer)\r\ns(x) = 'Q'\r\nreturn s\r\nend sub\r\ns = 'abcd'\r\ny = f(2) & f(3)",
         "aQcdaQQd", "string", "", "aQcdaQQd", ""},
        {"sub f()\r\nreturn 2\r\nend sub\r\nSELF.CELLS(1, f()).TEXT = 'w'\r\nx = SELF.CELL(1, 2)",
         "", "error", "4行目 : CELLS：関数呼び出しに')'がありません", "", "4行目 : CELLS：関数呼び出しに')'がありません"},
        {"sub f(x As Integer)\r\nreturn x\r\nend sub\r\nSELF.CELLS(1, f(3)).TEXT = f(4)\r\nx = SELF.CELL(1, 3)",
         "", "error", "5行目 : TEXT string に integerは 代入できません", "", "5行目 : TEXT string に integerは 代入できません"},
        {"g = SELF\r\ng.CELLS(3, 4).TEXT = g.CELL(2, 4) * 2\r\nx = g.CELL(3, 4)",
         "", "error", "3行目 : TEXT string に doubleは 代入できません", "", "3行目 : TEXT string に doubleは 代入できません"},
        {"g = SELF\r\ng.CELL(1, 1) = 'v'\r\nx = g.CELL(1, 1)",
         "", "error", "3行目 : 代入できない左辺値", "", "3行目 : 代入できない左辺値"},
        {"s = 'abc'\r\ns(2).x = 1",
         "", "error", "2行目 : エラー：x は s string のメンバーではありません", "", "2行目 : エラー：x は s string のメンバーではありません"},
        {"s = 'abc'\r\ns(1, 2) = 'z'",
         "", "error", "2行目 : )がありません", "", "2行目 : )がありません"},
        {"x = 0\r\nSELF.CELLS(1, 2).TEXT = 3 = 3\r\nx = SELF.CELL(1, 2)",
         "", "error", "3行目 : TEXT string に doubleは 代入できません", "", "3行目 : TEXT string に doubleは 代入できません"},
        {"x = 0\r\nSELF.CELLS(1, 2).TEXT =\r\nx = 1",
         "", "error", "3行目 : TEXT string に doubleは 代入できません", "", "3行目 : TEXT string に doubleは 代入できません"},
        {"x = 0\r\nfor i = 1 to 3\r\nSELF.CELLS(2, i).TEXT = '' & i * 100\r\nnext\r\nx = SELF.CELL(2, 1) + SELF.CELL(2, 3)",
         "", "error", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {"sub f(x As Integer)\r\nSELF.CELLS(1, x).TEXT = '' & x * 2\r\nreturn SELF.CELL(1, x)\r\nend sub\r\ny = f(2) & f(3)",
         "46", "string", "", "46", ""},
        {"x = ''\r\nSELF.CELLS(1, 2).TEXT = SELF.CELL(0, 3) & s\r\nx = SELF.CELL(1, 2)",
         "", "error", "2行目 : エラー：s は未定義です", "", "2行目 : エラー：s は未定義です"},
        {"x = ''\r\nSELF.CELLS(1, 2).TEXT = 'a'\r\nSELF.CELLS(1, 2).TEXT = SELF.CELL(1, 2) & 'b'\r\nx = SELF.CELL(1, 2)",
         "ab", "string", "", "ab", ""},
    };
    check(cases, std::size(cases), false);
    // This table does hold Subs that assign. One writes s(x) = 'Q' to a variable of the script:
    // f(2) returns aQcd and f(3) then aQQd, giving aQcdaQQd, so the first write must outlast its
    // call in this mode too.
    check(cases, std::size(cases), true);
}

// The nesting bound counts the target's lists and the value's parentheses as the reader does.
TEST(MemberCode, AssignmentsToChainsAtTheNestingBound)
{
    // Wraps v in k pairs of parentheses: nested(2, "1") is ((1)).
    auto nested = [](int k, const char* v) {
        return QString(k, QLatin1Char('(')) + QString::fromLatin1(v) + QString(k, QLatin1Char(')'));
    };
    // A table type of its own, since these scripts are built at run time and need a QString that
    // owns the text. One value and one error serve for both runs.
    struct Deep {
        QString script;
        const char* value;
        const char* error;
    };
    const Deep cases[] = {
        {"x = 0\r\nSELF.CELLS(1, 2).TEXT = " + nested(397, "1") + "\r\nx = SELF.CELL(1, 2)", "",
         "3行目 : TEXT string に integerは 代入できません"},
        {"x = 0\r\nSELF.CELLS(1, 2).TEXT = " + nested(399, "'d'") + "\r\nx = SELF.CELL(1, 2)", "",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {"x = ''\r\nSELF.CELLS(1, " + nested(398, "2") + ").TEXT = 'd'\r\nx = SELF.CELL(1, 2)", "d", ""},
        {"x = ''\r\nSELF.CELLS(1, " + nested(399, "2") + ").TEXT = 'd'\r\nx = SELF.CELL(1, 2)", "",
         "2行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& k : cases) {
        // The first pass checks a single run, the second pass a repeated one, each from new
        // objects. The depth counted in one run must not carry over to the next, even after a run
        // that stopped at the bound.
        for (int again = 0; again < 2; ++again) {
            InfoGrid g(1, 1);
            fillCaptioned(g);
            TGridCalc calc;
            calc.grid = &g;
            Outcome a = run(calc, k.script);
            // Overwrites the first result, so on this pass the checks below see the second run.
            if (again)
                a = run(calc, k.script);
            // The script holds hundreds of parentheses; its first 40 characters are enough to tell
            // the target rows from the value rows.
            EXPECT_EQ(a.value.toStdString(), k.value) << k.script.left(40).toStdString();
            EXPECT_EQ(a.error.toStdString(), k.error) << k.script.left(40).toStdString();
        }
    }
}
