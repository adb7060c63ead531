// Chains and calls read together where the reader alone read them before: a Sub heading a
// member chain, Sub calls inside a chain's lists, members that read files or run the sheet's
// formulas, items' members, INPORT leading a statement; values, types, errors and the lines they
// name, limits of depth and steps, and a second run in the same interpreter.
#include "CalcTestGrid.h"
#include "ItemRuns.h"
#include "ScriptFiles.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/ExgridCalc.h"
#include "vorn150/sheet/Gridlib.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/grid/Exgrid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kSubHeads = {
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
        // a Sub heading an assignment's target whose member is missing: the reader computes the value
        // and makes a variable of the member's name
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SHEETS(k)\r\nend sub\r\nsub f(n As Variant)\r\nt = n\r\nreturn n\r\nend sub\r\nSHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nt = 0\r\nh('2').COUNT = f(4)\r\nt & '|' & COUNT",
         "4|4|string", "2行目 : 警告:ページが見つかりません 2\r\n2行目 : 警告:ページが範囲外です 0", "4|4|string", "2行目 : 警告:ページが見つかりません 2\r\n2行目 : 警告:ページが範囲外です 0"},
};

TEST(ChainsHeadedBySubs, AsTheReaderComputesThem)
{
    runTwoRunCases(kSubHeads);
}

// Expressions the calls' reading gives up on (a call followed by a member), holding built-ins'
// calls: computed as chains, each built-in a chain of one name.
const std::vector<TwoRunCase> kBuiltinsBesideChains = {
        // a chain whose first name takes a list, beside built-ins' calls
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nv = SHEETS(1).NAME & LEN('abc') & MID('abcdef', 2, 3)\r\nv",
         "A3bcd|string", "", "A3bcd|string", ""},
        // the same as a statement led by the chain
        {true, 64, 20000,
         "SELF.CELLS(1, 1).TEXT & MID('abcdef', 2, 3) & ROUND(2.5, 0)",
         "bcd3|string", "", "bcd3|string", ""},
        // built-ins around a chain of the sheet
        {false, 64, 20000,
         "v = COLSTRINGS(2).SUM(1, 3) + ROUND(2.5, 0) * LEN(SELF.CELLS(1, 2).TEXT)\r\nv",
         "30|double", "", "30|double", ""},
        // a sheet built-in reads the sheet its name was read on, another built-in switching sheets
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nSHEETS(2).CELLS(1, 1).TEXT = 'q'\r\nv = CELL(1, 1) & ACTIVE(SHEETS(2)) & SHEETS(1).NAME & CELL(1, 1)\r\nv",
         "abA|string", "4行目 : 警告:範囲外のセルです　1,1\r\n5行目 : 警告:範囲外のセルです　1,1 1 1", "A|string", "4行目 : 警告:範囲外のセルです　1,1\r\n5行目 : 警告:範囲外のセルです　1,1 1 1"},
        // a built-in's argument count checked beside a chain
        {false, 64, 20000,
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nv = SHEETS(1).NAME & LEN(1, 2)",
         "", "3行目 : 引数の数が間違っています LEN    (String) As Integer", "", "3行目 : 引数の数が間違っています LEN    (String) As Integer"},
        // an undefined name in a built-in's list beside a chain
        {false, 64, 20000,
         "v = SELF.CELLS(1, 1).TEXT & LEFT(q, 1)",
         "", "1行目 : エラー：q は未定義です", "", "1行目 : エラー：q は未定義です"},
        // the step limit in a loop computing them
        {false, 64, 200,
         "s = 'ab'\r\nfor i = 1 to 100\r\nt = SELF.CELLS(1, 1).TEXT & LEN(s) + i\r\nnext\r\nt",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        // recursion through a built-in's list beside a chain, to an error of the reader
        {true, 5, 20000,
         "sub r(n As Variant)\r\nif n then\r\nreturn LEN(SELF.CELLS(1, n).TEXT) + r(n - 1)\r\nend\r\nreturn 0\r\nend sub\r\nr(3) & '|' & r(9)",
         "", "3行目 : '.' は数値ではありません", "", "1行目 : Sub：r は定義済です "},
        // a character of a text beside a chain and a built-in
        {false, 64, 20000,
         "s = 'xyz'\r\na = SELF.CELLS(1, 1).TEXT & LEN(s) & s(2)\r\na",
         "3y|string", "", "3y|string", ""},
};

TEST(BuiltinsBesideChains, AsTheReaderComputesThem)
{
    runTwoRunCases(kBuiltinsBesideChains);
}

// A folder holding a saved list of sheets (a.smd: pages P with "h", "v" and Q), a saved sheet
// (p.smd: 3×3, "w" at 1,1) and a CSV file (t.csv), and a sheet with its formula at 3,1.
class FileSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        keep = PRM.CONSTRUC;
        PRM.CONSTRUC = dir.path() + "/";
        cwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QFile csv(dir.path() + "/t.csv");
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("a,b(m)\r\n1,2\r\n");
        csv.close();
        TGridCalc maker;
        maker.runtext("SHEETS.CLEAR\r\nSHEETS.ADD('P')\r\nSHEETS(1).COLCOUNT = 2\r\nSHEETS(1).ROWSET(0, 'h', 'v')\r\n"
                      "SHEETS.ADD('Q')\r\nSAVE('a.smd')",
                      "p", false);
        TExGrid saved;
        saved.SetSize(3, 3);
        saved.InitializeForm();
        saved.Title = "T";
        saved.SetCells(1, 1, "w");
        TExGridCalc savedView(&saved);
        TGridCalc saver;
        saver.grid = &savedView;
        saver.runtext("SAVEFILE('p.smd')", "p", false);
        ASSERT_TRUE(QFile::exists(dir.path() + "/a.smd") && QFile::exists(dir.path() + "/p.smd"));
    }
    void TearDown() override
    {
        QDir::setCurrent(cwd);
        PRM.CONSTRUC = keep;
    }
    QTemporaryDir dir;
    QString keep, cwd;
};

struct FileCase {
    bool global;
    int depthlimit;
    long long steplimit;
    const char* formula; // the sheet's formula at 3,1
    const char* script;
    const char* value;
    const char* error; // "DIR" stands for the folder
    const char* secondValue;
    const char* secondError;
};

const std::vector<FileCase> kFileMembers = {
        // a member running the sheet's formulas, read in the middle of an expression
        {false, 64, 20000, "CELL(2) * 2",
         "SELF.CALC & '|' & CELL(3, 1) & '|' & g.CELL(3, 1)",
         "|10|10|string", "", "|10|10|string", ""},
        // a formula calling the script's Sub while an expression calling it waits
        {true, 64, 20000, "f(2) + 1",
         "sub f(n As Variant)\r\nreturn n * 10\r\nend sub\r\nx = LEN(g.CALC & 'k') + f(1)\r\nx & '|' & CELL(3, 1)",
         "11|21|string", "", "", "1行目 : Sub：f は定義済です "},
        // a formula failing while the expression goes on; its error is the cell's
        {false, 64, 20000, "1 / 0",
         "t = 5\r\nt & g.CALC & '|' & t & CELL(3, 1)",
         "", "	3,1:ゼロ除算エラー", "", "	3,1:ゼロ除算エラー"},
        // a sheet loaded in the middle of an expression: the members after it read the loaded one
        {false, 64, 20000, "2 + 1",
         "g.LOADFILE('p.smd') & g.CELL(1, 1) & g.ROWCOUNT & '|' & SELF.COLCOUNT",
         "1w3|3|string", "", "1w3|3|string", ""},
        // a missing file: its warnings, and the value the expression goes on with
        {false, 64, 20000, "2 + 1",
         "a = 'x' & g.LOADFILE('none.smd') & g.ROWCOUNT\r\na",
         "x04|string", "1行目 : 警告:ファイルが開けません none.smd\r\n1行目 : ファイルが開けません none.smd", "x04|string", "1行目 : 警告:ファイルが開けません none.smd\r\n1行目 : ファイルが開けません none.smd"},
        // a sheet saved and loaded back in one expression
        {false, 64, 20000, "2 + 1",
         "g.SAVEFILE('o.smd') & g.LOADFILE('o.smd') & g.CELL(1, 1)",
         "13|string", "", "13|string", ""},
        // the sheet list replaced from a file while chains read it
        {false, 64, 20000, "2 + 1",
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nSHEETS.OPEN('a.smd') & SHEETS.COUNT & SHEETS(1).CELL(1, 0) & SHEETS(2).NAME",
         "12vQ|string", "", "12vQ|string", ""},
        // pages added from files, one missing, inside an assignment
        {false, 64, 20000, "2 + 1",
         "SHEETS.CLEAR\r\na = SHEETS.ADDFILE('t.csv') & SHEETS.COUNT & SHEETS('t').CELL(1, 0) & SHEETS.ADDFILE('no.csv')\r\na & SHEETS.COUNT",
         "11b02|string", "2行目 : ファイルが開けません DIR/no.csv\r\n2行目 : 警告:ファイルが開けません DIR/no.csv", "11b02|string", "2行目 : ファイルが開けません DIR/no.csv\r\n2行目 : 警告:ファイルが開けません DIR/no.csv"},
        // the step limit met inside the formulas a chain runs in a loop
        {false, 64, 200, "CELL(2) * 2",
         "for i = 1 to 100\r\nt = g.CALC & i\r\nnext\r\nt",
         "", "3,3:エラー：実行ステップ数の上限を超えました", "", "3,3:エラー：実行ステップ数の上限を超えました"},
        // formulas run from a chain inside a Sub's return
        {false, 64, 20000, "CELL(2) * 2",
         "sub f(p As Variant)\r\nreturn SELF.CALC & p & CELL(3, 1)\r\nend sub\r\nf(1) & '|' & SELF.CELL(3, 1)",
         "110|10|string", "", "110|10|string", ""},
        // members needing the calculation window say so on the reader's line
        {false, 64, 20000, "2 + 1",
         "a = 1\r\nb = g.LOADDATA('x') & a",
         "", "2行目 : LOADDATA：計算ウィンドウがありません", "", "2行目 : LOADDATA：計算ウィンドウがありません"},
        // the same inside an assignment of the first line
        {false, 64, 20000, "2 + 1",
         "t = g.FILESUM('*', 'k') + 1",
         "", "1行目 : FILESUM：計算ウィンドウがありません", "", "1行目 : FILESUM：計算ウィンドウがありません"},
        // a formula starting a pass over its own sheet
        {false, 64, 20000, "SELF.CALC",
         "x = 'a' & g.CALC\r\nx & CELL(3, 1)",
         "", "	3,1:CALC：計算中のシートは計算できません", "", "	3,1:CALC：計算中のシートは計算できません"},
        // a formula and the script calling the same Sub, in global mode
        {true, 64, 20000, "g.CELL(2, 1) & f(1)",
         "sub f(n As Variant)\r\nreturn SELF.CELL(2, n) * 2\r\nend sub\r\na = f(1) & '|' & SELF.CALC & '|' & CELL(3, 1)\r\na",
         "10||510|string", "", "", "1行目 : Sub：f は定義済です "},
        // recursion past the depth limit through a chain running formulas
        {true, 5, 20000, "f(1)",
         "sub f(n As Variant)\r\nif n < 9 then\r\nreturn f(n + 1) & g.CALC\r\nend\r\nreturn n\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        // the sheet list saved and opened again in one assignment
        {false, 64, 20000, "2 + 1",
         "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\na = SHEETS(1).NAME & SHEETS.SAVE('s.smd') & SHEETS.OPEN('s.smd') & SHEETS(1).NAME\r\na",
         "A01A|string", "", "A01A|string", ""},
        // formulas run from a compiled if's condition: the formulas' own ends are read
        {false, 64, 20000, "CELL(2) * 2",
         "sub f(p As Variant)\r\nif SELF.CALC & p then\r\nreturn CELL(3, 1)\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & '|' & f(2)",
         "0|0|string", "", "0|0|string", ""},
        // the same through the script's sheet variable
        {false, 64, 20000, "a = CELL(2) * 2",
         "sub f(p As Variant)\r\nif g.CALC & p then\r\nreturn CELL(3, 1)\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & '|' & f(2)",
         "0|0|string", "", "0|0|string", ""},
        // a condition mixing a chain running formulas and a bare Sub call
        {true, 64, 20000, "w + 1",
         "sub w()\r\nreturn 5\r\nend sub\r\nsub f(p As Variant)\r\nif g.CALC & p + w then\r\nreturn CELL(3, 1) + w\r\nend\r\nreturn 0\r\nend sub\r\nf(1)",
         "0|integer", "", "", "1行目 : Sub：w は定義済です "},
};

TEST_F(FileSheet, MembersReadingFilesOrRunningFormulas)
{
    for (const FileCase& c : kFileMembers) {
        TExGrid ex;
        ex.SetSize(4, 4);
        ex.InitializeForm();
        ex.SetCells(1, 0, "kin");
        ex.SetCells(1, 1, "3");
        ex.SetCells(2, 1, "5");
        TExGridCalc view(&ex);
        view.SetFormCell(3, 1, QString::fromUtf8(c.formula));
        TGridCalc calc;
        calc.grid = &view;
        TSymbol gv;
        gv.type = symGrid;
        gv.object = &view;
        calc.setvar("g", &gv);
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        calc.steplimit = c.steplimit;
        expectTwoRuns(calc, c, dir.path(), QStringLiteral("DIR"));
    }
}

// INPORT as the first operand of a statement: ret.txt returns 14, end.txt ends the run, set.txt
// sets x to 7.
const std::vector<TwoRunCase> kInportFirst = {
        // a file returning from the run as the first operand of an assignment
        {false, 64, 20000,
         "y = 0\r\ny = INPORT('ret.txt') + 1\r\ny",
         "14|integer", "", "14|integer", ""},
        // a file that neither returns nor ends: the rest is computed
        {false, 64, 20000,
         "x = 0\r\nx = INPORT('set.txt') + 1\r\nx",
         "1|integer", "", "1|integer", ""},
        // a file returning from the Sub whose assignment it leads
        {false, 64, 20000,
         "sub f(n As Variant)\r\nv = INPORT('ret.txt') & n\r\nreturn 1\r\nend sub\r\nf(1)",
         "14|integer", "", "14|integer", ""},
        // the rest of a statement it leads is read skipping: its call is not made
        {true, 64, 20000,
         "a = 0\r\nsub f(n As Variant)\r\na = a + 1\r\nreturn n\r\nend sub\r\nsub g()\r\nINPORT('ret.txt') & f(1)\r\nreturn 0\r\nend sub\r\ng & '|' & a",
         "14|0|string", "", "", "2行目 : Sub：f は定義済です "},
        // an error the reader meets reading the rest skipping
        {false, 64, 20000,
         "sub g()\r\nv = INPORT('ret.txt') + SELF.CELLS(9, # 2.5).WIDTH\r\nreturn 0\r\nend sub\r\ng()",
         "", "2行目 : '.' は数値ではありません", "", "2行目 : '.' は数値ではありません"},
        // a file ending the run from inside a Sub
        {false, 64, 20000,
         "sub g()\r\nv = INPORT('end.txt') * 2\r\nreturn 5\r\nend sub\r\nw = 1\r\nv = g\r\nv & w",
         "1|string", "", "1|string", ""},
        // a missing file: its error listed, the rest computed
        {false, 64, 20000,
         "y = INPORT('nofile.txt') & 'k'\r\ny",
         "k|string", "1行目 : ファイルが開けません <dir>/nofile.txt", "k|string", "1行目 : ファイルが開けません <dir>/nofile.txt"},
        // recursion past the depth limit after the file
        {true, 5, 20000,
         "x = 0\r\nsub f(n As Variant)\r\nv = INPORT('set.txt') + f(n + 1)\r\nreturn v\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：呼び出しの入れ子が深すぎます", "", "2行目 : Sub：f は定義済です "},
        // the step limit in a loop whose assignments it leads
        {false, 64, 200,
         "y = 0\r\nsub f(n As Variant)\r\nfor i = 1 to 100\r\ny = INPORT('set.txt') + i\r\nnext\r\nreturn y\r\nend sub\r\nf(1) & x",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        // a return from inside a loop of the Sub
        {false, 64, 20000,
         "sub f(n As Variant)\r\nfor i = 1 to 3\r\ny = INPORT('ret.txt') + i\r\nnext\r\nreturn 0\r\nend sub\r\nf(1) & '|' & i",
         "", "7行目 : エラー：i は未定義です", "", "7行目 : エラー：i は未定義です"},
        // a statement assigning to it is read skipping after the return
        {false, 64, 20000,
         "sub f(n As Variant)\r\nINPORT('ret.txt') + 1 = 2\r\nreturn 0\r\nend sub\r\nf(1)",
         "14|integer", "", "14|integer", ""},
        // an undefined name in the rest is not an error while skipping
        {false, 64, 20000,
         "sub f(n As Variant)\r\ny = INPORT('ret.txt') & LEN(q)\r\nreturn 0\r\nend sub\r\nf(1)",
         "14|integer", "", "14|integer", ""},
        // a chain assigned to with a value INPORT leads: the file's return leaves it unassigned
        {false, 64, 20000,
         "x = 0\r\nSELF.CELL(1, x) = INPORT('ret.txt') & 'b'\r\nSELF.CELL(1, 0)",
         "14|integer", "", "14|integer", ""},
        // the same inside a Sub: the Sub returns the file's value
        {false, 64, 20000,
         "sub f(n As Variant)\r\nSELF.CELL(1, 1) = INPORT('ret.txt') * 2\r\nreturn 0\r\nend sub\r\nf(1) & SELF.CELL(1, 1)",
         "14ab|string", "", "14ab|string", ""},
};

TEST(InportFirstInAStatement, AsTheReaderReadsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& [name, body] : {std::pair{"ret.txt", "return 14\r\n"}, {"end.txt", "end\r\n"}, {"set.txt", "x = 7\r\n"}}) {
        writeScriptFile(dir, name, body);
    }
    runTwoRunCases(kInportFirst, dir.path());
}

// A chain or a grid's property assigned a value a file read by INPORT stands in: the target is
// read first; a file that returns or ends leaves it unassigned, one that comes back assigns it.
const std::vector<TwoRunCase> kInportInAssignedChains = {
        // the file ends the Sub: the cell keeps its text
        {false, 64, 20000,
         "sub f(n As Variant)\r\nSELF.CELL(1, 1) = INPORT('end.txt') * 2\r\nreturn 0\r\nend sub\r\nf(1) & SELF.CELL(1, 1)",
         "ab|string", "", "ab|string", ""},
        // the rest read skipping, the last literal the run's value
        {false, 64, 20000,
         "SELF.CELL(1, 2) = 'a' & INPORT('end.txt') & 'q'\r\n5\r\nSELF.CELL(1, 2)",
         "2|integer", "", "2|integer", ""},
        // a property assigned: the file's return leaves it as it was
        {false, 64, 20000,
         "ROWCOUNT = INPORT('ret.txt') + 3\r\nROWCOUNT",
         "14|integer", "", "14|integer", ""},
        // a file that sets a name and comes back: the value computed with it, then assigned
        {false, 64, 20000,
         "ROWCOUNT = INPORT('set.txt') + 3\r\nROWCOUNT & x",
         "97|string", "", "97|string", ""},
        // assigned in a loop, the type refused at the pass that fails
        {false, 64, 20000,
         "sub f(n As Variant)\r\nfor i = 1 to 3\r\nSELF.CELL(1, i) = INPORT('set.txt') + i\r\nnext\r\nreturn SELF.CELL(1, 2)\r\nend sub\r\nf(1)",
         "", "4行目 : CELL string に doubleは 代入できません", "", "4行目 : CELL string に doubleは 代入できません"},
};

TEST(InportFirstInAStatement, InAChainsAssignedValue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& [name, body] : {std::pair{"ret.txt", "return 14\r\n"}, {"end.txt", "end\r\n"}, {"set.txt", "x = 7\r\n"}}) {
        writeScriptFile(dir, name, body);
    }
    runTwoRunCases(kInportInAssignedChains, dir.path());
}

// Items "abcd" and "pq", read through a host whose ITEM runs a script on the calling calculator.
struct ItemCase {
    bool global;
    int depthlimit;
    long long steplimit;
    bool host;
    const char* script;
    const char* value;
    const char* error;
    const char* secondValue;
    const char* secondError;
};

const std::vector<ItemCase> kItemMembers = {
        // an item's members read through its host, in the middle of an expression
        {false, 64, 20000, true,
         "abcd.DATA & '|' & abcd.LABEL & '|' & pq.FORM",
         "abcd/DATA|abcd/LABEL|pq/FORM|string", "", "abcd/DATA|abcd/LABEL|pq/FORM|string", ""},
        // items' members beside ITEM, whose script runs on the same calculator
        {false, 64, 20000, true,
         "a = ITEM('abcd') & '|' & pq.FORMAT & '|' & abcd.FONT & ITEM('pq')\r\na",
         "bc|pq/FORMAT|abcd/FONTq|string", "", "bc|pq/FORMAT|abcd/FONTq|string", ""},
        // an item's member inside a Sub, beside ITEM
        {true, 64, 20000, true,
         "sub f(n As Variant)\r\nreturn abcd.DATA & n & ITEM('abcd')\r\nend sub\r\nf(1) & f(2)",
         "abcd/DATA1bcabcd/DATA2bc|string", "", "", "1行目 : Sub：f は定義済です "},
        // an item's data written through its chain, then read back
        {false, 64, 20000, true,
         "abcd.DATA = '5'\r\nabcd.DATA & '|' & pq.DATA & '|' & abcd.LABEL",
         "5|5|abcd/LABEL|string", "", "5|5|abcd/LABEL|string", ""},
        // no item host: the reader's error on the reader's line
        {false, 64, 20000, false,
         "a = 1\r\na = abcd.DATA",
         "", "2行目 : ITEM関数が使用できません", "", "2行目 : ITEM関数が使用できません"},
        // an item's member in a compiled if's condition, ITEM in the same expression
        {false, 64, 20000, true,
         "sub f(n As Variant)\r\nif abcd.DATA = 'abcd/DATA' & ITEM('pq') then\r\nreturn n & pq.LABEL & ITEM('abcd')\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & '|' & f(2)",
         "0|0|string", "", "0|0|string", ""},
        // the step limit in a loop reading an item's member
        {false, 64, 200, true,
         "for i = 1 to 100\r\nt = abcd.DATA & i\r\nnext\r\nt",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        // a member an item lacks
        {false, 64, 20000, true,
         "t = 1\r\nt = abcd.NOPE",
         "", "2行目 : エラー：NOPE は abcd item のメンバーではありません", "", "2行目 : エラー：NOPE は abcd item のメンバーではありません"},
        // an item's member inside a call's list among calls
        {false, 64, 20000, true,
         "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nLEN(abcd.DATA) + f(1) & pq.LABEL",
         "11pq/LABEL|string", "", "11pq/LABEL|string", ""},
        // recursion past the depth limit with an item's member after the call
        {true, 5, 20000, true,
         "sub f(n As Variant)\r\nreturn f(n + 1) & abcd.DATA\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        // a bare Sub call beside items' members and ITEM
        {false, 64, 20000, true,
         "sub w()\r\nreturn 4\r\nend sub\r\nx = w + LEN(abcd.LABEL & pq.DATA & ITEM('pq'))\r\nx",
         "22|double", "", "22|double", ""},
};

TEST(ChainsOnItems, AsTheReaderReadsThem)
{
    runItemRows(kItemMembers);
}

} // namespace
