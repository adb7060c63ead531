/*
 * Runs short sheet scripts through a TGridCalc and checks the value they give, the messages they
 * leave and the state of the sheet afterwards. A test builds a sheet, points calc.grid at it, and
 * passes scripts to run(), whose value text() turns into a string for comparison. A calculator
 * carries its variables and its list of sheets from one run to the next, so many checks depend on
 * the scripts before them, while others make a new calculator or sheet for each row. Tests that
 * change the global PRM or CalcItemHost put it back at their end, since other tests read the same
 * objects.
 */
#include "CalcTestGrid.h"
#include "vorn150/sheet/Gridlib.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150/sheet/ExgridCalc.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/grid/DgridlibCell.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

// Compares texts and shows both sides readably when they differ.
#define EXPECT_QEQ(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace {

// What one run gives. The error is filled just when the calculator's errorflag is set, so a
// message that does not set the flag has to be looked for in calc.errtext.
struct Result {
    TSymbol value;
    QString error;
};

// Keeps the first line of errtext alone, so a script that fails with several messages is compared
// by its first. The calculator is taken by reference because later checks read its errtext, sheets
// and grid.
Result run(TGridCalc& calc, const QString& script)
{
    Result r;
    r.value = calc.runtext(script, QStringLiteral("test"), false);
    if (calc.errorflag)
        r.error = calc.errtext.section(QStringLiteral("\r\n"), 0, 0);
    return r;
}

// The second text that getret fills is dropped, so comparisons made through this function say
// nothing about it.
QString text(const TSymbol& s)
{
    QString v, t;
    TGridCalc::getret(&s, v, t);
    return v;
}

// Sheet of 4 columns and 9 rows: names in row 0, labels in column 0, numbers in column 2.
void fill(MemGrid& g)
{
    // The size comes first: callers pass sheets as small as 1 by 1, and the cells below need the
    // room.
    g.SetSize(4, 9);
    const char* names[] = {"", "品名", "金額", "備考"};
    for (int c = 0; c < 4; ++c)
        g.SetCell(c, 0, QString::fromUtf8(names[c]));
    // Row r holds r * 10, so rows 1 to 8 add up to 360, the figure many checks start from.
    for (int r = 1; r < 9; ++r) {
        g.SetCell(0, r, QStringLiteral("r%1").arg(r));
        g.SetCell(2, r, QString::number(r * 10));
    }
    // Replaces the label r8 but leaves the 80 beside it. That is why 'r*' finds seven rows, and
    // why the sum over them is 280 and not 360.
    g.SetCell(0, 8, QStringLiteral("合計"));
}
} // namespace

TEST(GridMembers, ScriptsOverAFixtureSheet)
{
    // Some rows worked out: CSUM with 25 and 45 takes the values between them, 30 + 40 = 70, and
    // with 0 and 0 it takes all 360. The end given to COLSTRINGS(2).SUM is left out, so SUM(1, 4)
    // adds 10 + 20 + 30 = 60; without an end the last row is left out, giving 280. COLADD and
    // ROWADD give the index of the new last column or row, not the count: 4 + 2 columns give 5.
    struct Row {
        const char* script;
        const char* value;
    } rows[] = {
        {"CELL(2, 3)", "30"},
        {"CELL('金額', '合計')", "80"},
        {"CELL(1, 3)", "0"}, // an empty cell of a general column reads as a number
        {"CELL(0, 3)", "r3"},
        {"COLSUM(2)", "360"},
        {"SUM(2, 1, 2, 3)", "60"},
        {"SUM(2, 1, 3)", "60"},
        {"ROWSUM(3)", "30"},
        {"CSUM(2, 2, 1, 10, 0, 0)", "360"},
        {"CSUM(2, 2, 1, 10, 25, 45)", "70"},
        {"CODESUM(2, 1, 8, 'r*')", "280"},
        {"COUNTOF('r*')", "7"},
        {"INDEXOF('r3')", "3"},
        {"INDEXOF('zz')", "-1"},
        {"ROWSAME(2, 'r2', '', '20')", "1"},
        {"ROWSAME(2, 'r3')", "0"},
        {"COLSAME(2, '金額', '1*')", "1"},
        {"ISEMPTY", "0"},
        {"COLSTRINGS(2).SUM(1, 4)", "60"},
        {"COLSTRINGS(2).SUM(1)", "280"},
        {"COLSTRINGS(0).COUNTOF('r*')", "7"},
        {"COLSTRINGS(0).INDEXOF('r2')", "2"},
        {"COLSTRINGS(0).INDEXOF('x')", "-1"},
        {"ROWSTRINGS(0).INDEXOF('金額')", "2"},
        {"COLSTRINGS(2).STRINGS(3)", "0"},
        {"COLADD(2)", "5"},
        {"ROWADD(1)", "9"},
        {"ROWSET('x', 1)", "0"}, // a first argument that is no number does nothing
    };
    for (const Row& row : rows) {
        // A sheet for each row, because COLADD, ROWADD and the like change it and would shift the
        // figures of the rows after them.
        InfoGrid g(1, 1);
        fill(g);
        TGridCalc calc;
        calc.grid = &g;
        const Result r = run(calc, QString::fromUtf8(row.script));
        EXPECT_QEQ(r.error, QString()) << row.script;
        EXPECT_QEQ(text(r.value), QString::fromUtf8(row.value)) << row.script;
    }
}

TEST(GridMembers, FindGivesTheLastRowWithTheText)
{
    // The two texts differ in case, and the later one must win, so this checks both the order of
    // the search and that case is ignored.
    InfoGrid g(4, 9);
    g.SetCell(1, 2, "x");
    g.SetCell(3, 7, "X");
    TGridCalc calc;
    calc.grid = &g;
    const TSymbol r = run(calc, "FIND('x')").value;
    EXPECT_EQ(r.type, symRange);
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.top, 7);
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(r.bottom, 7);
    // A miss gives column 0 and row 0, unlike INDEXOF, which gives -1.
    const TSymbol none = run(calc, "FIND('q')").value;
    EXPECT_EQ(none.top, 0);
    EXPECT_EQ(none.left, 0);
}

TEST(GridMembers, RowSetWritesTextsFormulasAndNumbers)
{
    InfoGrid g(4, 5);
    g.SetCell(1, 3, "keep");
    TGridCalc calc;
    calc.grid = &g;
    // The result is the row written to. The leading '=' sends the second text to the formula cell,
    // stored without that sign.
    EXPECT_QEQ(text(run(calc, "ROWSET(3, 'a', '=CELL(1)+1', 5)").value), "3");
    EXPECT_QEQ(g.Cell(0, 3), "a");
    EXPECT_QEQ(g.FormCell(1, 3), "CELL(1)+1");
    EXPECT_QEQ(g.Cell(1, 3), "keep"); // a formula leaves the cell's text
    EXPECT_QEQ(g.Cell(2, 3), "5");
    // COLSET treats '=' differently from ROWSET: the text goes into the cell as it stands, sign
    // included.
    EXPECT_QEQ(text(run(calc, "COLSET(1, 'h', '=x', 2.5)").value), "1");
    EXPECT_QEQ(g.Cell(1, 0), "h");
    EXPECT_QEQ(g.Cell(1, 1), "=x");
    EXPECT_QEQ(g.Cell(1, 2), "2.5");
}

// One sheet is edited step by step, so each expectation rests on all the edits above it; a step
// added or moved changes the figures below.
TEST(GridMembers, ColumnAndRowEditing)
{
    InfoGrid g(1, 1);
    fill(g);
    TGridCalc calc;
    calc.grid = &g;
    EXPECT_QEQ(text(run(calc, "COLADD(2)").value), "5");
    EXPECT_EQ(g.ColCount(), 6);
    run(calc, "COLINS(1, 1)");
    EXPECT_EQ(g.ColCount(), 7);
    EXPECT_QEQ(g.Cell(2, 0), "品名");
    run(calc, "COLDEL(1, 1)");
    EXPECT_QEQ(g.Cell(1, 0), "品名");
    // Row 1 is taken out and put in at 3, so r2 and r3 each move up by one.
    run(calc, "ROWMOVE(1, 3)");
    EXPECT_QEQ(g.Cell(0, 3), "r1");
    EXPECT_QEQ(g.Cell(0, 1), "r2");
    run(calc, "COLMOVE(3, 1)");
    EXPECT_QEQ(g.Cell(1, 0), "備考");
    // The second number is a count: rows 2 and 3 are emptied in place, and row 4 keeps both its
    // text and its position.
    run(calc, "ROWCLEAR(2, 2)");
    EXPECT_QEQ(g.Cell(0, 2), "");
    EXPECT_QEQ(g.Cell(0, 3), "");
    EXPECT_QEQ(g.Cell(0, 4), "r4");
    // A 0 leaves that dimension as it is: the six columns stay while the rows are cut to 3.
    run(calc, "SETSIZE(0, 3)");
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(g.RowCount(), 3);
    run(calc, "ROWSTRINGS(0).CLEAR");
    EXPECT_QEQ(g.Cell(1, 0), "");
    run(calc, "CLEAR");
    EXPECT_TRUE(run(calc, "ISEMPTY").value.value == 1);
}

TEST(GridMembers, SumLeavesOutTheCellBeingComputed)
{
    InfoGrid g(4, 6);
    for (int r = 1; r < 6; ++r)
        for (int c = 1; c < 4; ++c)
            g.SetCell(c, r, "1");
    TGridCalc calc;
    calc.grid = &g;
    // The rectangle has 3 * 5 = 15 cells holding 1. Cell (2, 3), for which the formula is run,
    // lies inside it and is left out, which gives 14.
    const TSymbol v = calc.run(2, 3, "SUM(1, 1, 3, 5)");
    EXPECT_EQ(v.value, 14);
}

TEST(GridMembers, CellTypesDecideNumberOrText)
{
    InfoGrid g(3, 3);
    g.SetCell(1, 1, "12abc");
    g.SetCell(2, 1, "007");
    g.CellInfoRec(1, 1, true)->ctype = 2;
    // Set on row 0, the type holds for the whole column; cell (2, 1) gets none of its own.
    g.CellInfoRec(2, 0, true)->ctype = 1;
    TGridCalc calc;
    calc.grid = &g;
    EXPECT_QEQ(text(run(calc, "CELL(1, 1)").value), "12");  // number type reads the first number
    EXPECT_QEQ(text(run(calc, "CELL(2, 1)").value), "007"); // the column's text type holds
    run(calc, "CELLS(2, 2).COLOR = 255\r\nCELLS(2, 2).TEXT = 'z'");
    EXPECT_EQ(g.CellInfoRec(2, 2, false)->color, 255);
    EXPECT_QEQ(g.Cell(2, 2), "z");
}

TEST(GridMembers, WarningsAndErrors)
{
    InfoGrid g(3, 3);
    TGridCalc calc;
    calc.grid = &g;
    // A cell outside the sheet gives an empty value and a warning. The warning shows the column
    // and row worked out, then the arguments as written, so an unknown column name appears as -1
    // followed by the name.
    Result r = run(calc, "CELL(5, 1)");
    EXPECT_QEQ(text(r.value), "");
    EXPECT_TRUE(calc.errtext.contains("警告:範囲外のセルです　5,1 5 1")) << calc.errtext.toStdString();
    r = run(calc, "CELL('nothere', 1)");
    EXPECT_TRUE(calc.errtext.contains("警告:範囲外のセルです　-1,1 nothere 1")) << calc.errtext.toStdString();
    r = run(calc, "COLSTRINGS(9).SUM(0, 3)");
    EXPECT_TRUE(calc.errtext.contains("警告:範囲外のセルです　9,0")) << calc.errtext.toStdString();
    EXPECT_QEQ(text(r.value), "0");
    // The variable holds a plain pointer to this sheet, so the sheet has to outlive the scripts
    // that use g.
    MemGrid other(2, 2);
    TSymbol v;
    v.type = symGrid;
    v.object = &other;
    calc.setvar("g", &v);
    EXPECT_QEQ(run(calc, "COPY(g, 1)").error, "1行目 : COPY    (grid,varray)：パラメータの数が間違っています");
    // while cells are computed a formula may not start another pass
    g.SetFormCell(1, 1, "CALC");
    // The run is expected to report no error here; the refusal of a CALC within a formula is
    // checked in CalcRecomputesTheSheetButNotFromInsideAFormula.
    EXPECT_QEQ(run(calc, "CLEARFORMULA\r\nCELL(1, 1)").error, "");
}

TEST(GridMembers, CopyTakesASheetOrARectangle)
{
    MemGrid src(3, 3);
    // Each text is its column digit followed by its row digit, so '21' can only have come from
    // column 2, row 1, and a misplaced copy shows at once.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            src.SetCell(c, r, QStringLiteral("%1%2").arg(c).arg(r));
    InfoGrid g(2, 2);
    TGridCalc calc;
    calc.grid = &g;
    TSymbol v;
    v.type = symGrid;
    v.object = &src;
    calc.setvar("s", &v);
    // The copy starts at (1, 1) on both sides, and the -1 pair lets it run to the source's last
    // cell. The 2 by 2 sheet grows to hold it.
    run(calc, "COPY(s, 1, 1, 1, 1, -1, -1)");
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_QEQ(g.Cell(2, 2), "22");
    EXPECT_QEQ(g.Cell(1, 1), "11");
    InfoGrid h(2, 2);
    calc.grid = &h;
    // The first four numbers limit the destination to the single cell (0, 0), and the last four
    // name the source from (1, 1) to (2, 2). So '11' arrives and (1, 1) stays empty.
    run(calc, "COPY(s, 0, 0, 0, 0, 1, 1, 2, 2)"); // the destination rectangle cuts the copy
    EXPECT_EQ(h.ColCount(), 2);
    EXPECT_QEQ(h.Cell(0, 0), "11");
    EXPECT_QEQ(h.Cell(1, 1), "");
    run(calc, "COPY(s)");
    EXPECT_EQ(h.ColCount(), 3);
    EXPECT_QEQ(h.Cell(2, 1), "21");
}

TEST(SheetsMembers, ListOfSheets)
{
    TGridCalc calc;
    MemGrid own(1, 1);
    calc.grid = &own;
    // These rows form one sequence. The second 'A' is renamed A1; after MOVE(1, 3) the order is B,
    // C, A and the active sheet keeps its identity, now at 3. SHEET(2.9) is cut to 2, which gives
    // C. INSERT makes the new page active, and DELETE(0) removes nothing. Positions count from 1,
    // and 0 means not found.
    struct Row {
        const char* script;
        const char* value;
    } rows[] = {
        {"SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nSHEETS.ADD('C')\r\nSHEETS.ADD('A')", "4"},
        {"SHEETS.SHEET(4).NAME", "A1"},
        {"SHEETS.ACTIVEINDEX", "1"},
        {"SHEETS.DELETE(4)\r\nSHEETS.COUNT", "3"},
        {"SHEETS.MOVE(1, 3)\r\nSHEETS.ACTIVEINDEX", "3"},
        {"SHEETS.SHEET(3).NAME", "A"},
        {"SHEETS.INDEXOF('a')", "3"},
        {"SHEETS.INDEXOF('zz')", "0"},
        {"SHEETS(1).NAME & SHEETS.SHEET(2.9).NAME & SHEETS('c').NAME", "BCC"},
        {"SHEETS.INSERT(1, 'x')\r\nSHEETS.ACTIVEINDEX & SHEETS(1).NAME", "1x"},
        {"SHEETS.DELETE(0)\r\nSHEETS.COUNT", "4"},
        {"SHEETS(2).NAME", "B"},
    };
    for (const Row& row : rows) {
        const Result r = run(calc, QString::fromUtf8(row.script));
        EXPECT_QEQ(r.error, QString()) << row.script;
        EXPECT_QEQ(text(r.value), QString::fromUtf8(row.value)) << row.script;
    }
    // a page's members work on that page
    run(calc, "g = SHEETS(2)\r\ng.COLCOUNT = 3\r\ng.ROWCOUNT = 3\r\ng.ROWSET(2, 'p', 7)");
    // Scripts count pages from 1 and CalcGrids from 0, so this is the page the script called
    // SHEETS(2).
    EXPECT_QEQ(calc.sheets->CalcGrids(1)->Cell(1, 2), "7");
    EXPECT_QEQ(text(run(calc, "SHEETS(2).GRIDSUM(SHEETS(2), 0)").value), "0");
    EXPECT_QEQ(text(run(calc, "GRIDSUM(SHEETS(2), 0)").value), "7");
}

// A list after SHEETS among a call's arguments is read by the list of sheets' member, giving
// that page, in a statement or an assignment: the call gets the page, and what fails, fails on
// its own line, twice alike.
TEST(SheetsMembers, PageOfTheListAmongArguments)
{
    struct Row {
        const char* script;
        const char* value;
        const char* errors;
    } rows[] = {
        {"ACTIVE(SHEETS(2))\r\nSHEETS.ACTIVEINDEX", "2", ""},
        {"GRIDSUM(SHEETS(2), 1)", "0", ""},
        {"GRIDSUM(SHEETS(1), 1) & '|' & ACTIVE(SHEETS('c')) & SHEETS.ACTIVEINDEX", "0|3", ""},
        {"ACTIVE(SHEETS(5))\r\nSHEETS.ACTIVEINDEX", "1", "6行目 : 警告:ページが範囲外です 5\r\n6行目 : select:選択できません"},
        {"ACTIVE(SHEETS(nope))", "", "6行目 : エラー：nope は未定義です"},
        {"GRIDSUM(SHEETS(2), nope)", "", "6行目 : エラー：nope は未定義です"},
        {"sub m(k As Variant)\r\nfor i = 1 to k\r\nACTIVE(SHEETS(i))\r\nnext\r\nreturn SHEETS.ACTIVEINDEX\r\nend sub\r\nm(3)",
         "3", ""},
        {"if 0 then\r\nACTIVE(SHEETS(2))\r\nend\r\nSHEETS.ACTIVEINDEX", "1", ""},
        {"sub SHEETS(n As Variant)\r\nreturn n\r\nend sub\r\nACTIVE(SHEETS(2))", "", "6行目 : Sub：SHEETS は定義済です "},
        {"ACTIVE(SHEETS(2)(1))", "", "6行目 : ACTIVE：関数呼び出しに')'がありません"},
        {"-ACTIVE(SHEETS(2))", "0", ""},
        {"v = ACTIVE(SHEETS(2)) & SHEETS.ACTIVEINDEX\r\nv", "2", ""},
        {"x = GRIDSUM(SHEETS(3), 1) + 1\r\nx", "1", ""},
        {"v = ACTIVE(SHEETS(nope))", "", "6行目 : エラー：nope は未定義です"},
        {"for i = 1 to 2\r\nv = i & ACTIVE(SHEETS(4 - i))\r\nnext\r\nv & SHEETS.ACTIVEINDEX", "22", ""},
    };
    for (const Row& row : rows) {
        // Both passes share this calculator. The SHEETS.CLEAR that opens the script puts the list
        // back to the same three pages, so the second pass must give the same results as the
        // first.
        TGridCalc calc;
        MemGrid own(1, 1);
        calc.grid = &own;
        const QString script = QStringLiteral("SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nSHEETS.ADD('C')\r\n"
                                              "x = 0\r\n")
                               + QString::fromUtf8(row.script);
        for (int pass = 0; pass < 2; ++pass) {
            const Result r = run(calc, script);
            EXPECT_QEQ(text(r.value), QString::fromUtf8(row.value)) << row.script;
            QString errors = calc.errtext;
            // Line ends after the last message are cut; those between messages stay, as the
            // expected texts contain them.
            while (errors.endsWith(QLatin1String("\r\n")))
                errors.chop(2);
            EXPECT_QEQ(errors, QString::fromUtf8(row.errors)) << row.script;
        }
    }
}

TEST(SheetsMembers, WarningsAndRemovedSheets)
{
    TGridCalc calc;
    run(calc, "SHEETS.CLEAR\r\nSHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nSHEETS.ADD('C')");
    run(calc, "x = SHEETS.SHEET(5).CELL(1, 1)");
    EXPECT_TRUE(calc.errtext.contains("警告:ページが範囲外です 5")) << calc.errtext.toStdString();
    // An unknown name leaves two messages: the name is not found, and the position 0 that results
    // is then out of range.
    run(calc, "x = SHEETS.SHEET('q')");
    EXPECT_TRUE(calc.errtext.contains("警告:ページが見つかりません q")) << calc.errtext.toStdString();
    EXPECT_TRUE(calc.errtext.contains("警告:ページが範囲外です 0")) << calc.errtext.toStdString();
    // Unlike the two reads above, a bad target position sets the error flag, so it shows up in the
    // result's error.
    EXPECT_QEQ(run(calc, "SHEETS.MOVE(1, 9)").error, "1行目 : ページの位置が範囲外です 9");
    // a value taken from a sheet that is then deleted fails instead of reaching freed memory
    EXPECT_QEQ(run(calc, "g = SHEETS(3)\r\nSHEETS.DELETE(3)\r\ng.CELL(0, 0)").error,
              "3行目 : エラー：シートは削除されています");
    // a sheet made the calculator's own is let go when it is removed
    run(calc, "ACTIVE(SHEETS(2))\r\nSHEETS.CLEAR");
    // The pointer has to be cleared along with the list, since it pointed at a page that no longer
    // exists. Reading a cell with no sheet set is then no error.
    EXPECT_EQ(calc.grid, nullptr);
    EXPECT_QEQ(run(calc, "CELL(1, 1)").error, "");
}

TEST(SheetsMembers, OpenSaveAndAddFile)
{
    QTemporaryDir dir;
    const QString keep = PRM.CONSTRUC;
    // The closing '/' is needed: the message checked below shows the folder and the file name
    // joined as they are.
    PRM.CONSTRUC = dir.path() + "/";
    TGridCalc calc;
    run(calc, "SHEETS.CLEAR\r\nSHEETS.ADD('甲')\r\nSHEETS(1).COLCOUNT = 2\r\nSHEETS(1).ROWSET(0, 'h', 'v')\r\n"
              "SHEETS.ADD('乙')\r\nSAVE('a.smd')");
    EXPECT_TRUE(QFile::exists(dir.path() + "/a.smd"));
    // a missing file leaves the sheets held
    EXPECT_QEQ(text(run(calc, "OPEN('none.smd')").value), "0");
    EXPECT_TRUE(calc.errtext.contains("ファイルが開けません " + dir.path() + "/none.smd"));
    EXPECT_EQ(calc.sheets->count, 2);
    // The list is emptied first, so what is read can only come from the file. '12v' is 1 for
    // success, 2 sheets, and 'v' from the first sheet's header row.
    EXPECT_QEQ(text(run(calc, "SHEETS.CLEAR\r\nSHEETS.OPEN('a.smd') & SHEETS.COUNT & SHEETS(1).CELL(1, 0)").value), "12v");
    // a CSV file becomes a page named after it, its captions cut before "("
    ASSERT_TRUE(ptext::writeLines(dir.path() + "/表.csv", {"a,長さ(m)", "1,2"}));
    EXPECT_QEQ(text(run(calc, "ADDFILE('表.csv') & SHEETS.COUNT & SHEETS('表').CELL(1, 0)").value), "13長さ");
    // The call gives 0 for the missing file, yet a page with its name is found at position 4,
    // after the three already there.
    EXPECT_QEQ(text(run(calc, "ADDFILE('無.csv') & SHEETS.INDEXOF('無')").value), "04");
    EXPECT_QEQ(text(run(calc, "FILEEXISTS('" + dir.path() + "/a.smd') & FILEEXISTS('/nonexistent/q')").value), "10");
    PRM.CONSTRUC = keep;
}

TEST(SheetBuiltins, SettingsFoldersAndDialogs)
{
    QTemporaryDir dir;
    QFile ini(dir.path() + "/user.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The section names matter: USER with one argument reads [common], while USER('x', 'y', 'k')
    // reads k from [commonx\y] and gets 2. CONST with two arguments takes the section name in
    // full. A key present with no value reads as one space.
    ini.write("[common]\r\nk=1\r\n[commonx\\y]\r\nk=2\r\nempty=\r\n");
    ini.close();
    // A copy of the whole record, so that the single assignment at the end undoes the three
    // changes below.
    const TAPPINFO keep = PRM;
    PRM.userini = dir.path() + "/user.ini";
    PRM.CONSTINI = dir.path() + "/user.ini";
    PRM.APPAREA = dir.path() + "/";
    // The neighbours are taken in an order that ignores case (a, b, C) and wraps round: after C
    // comes a, before a comes C. The .dat file is left out because its extension differs, and a
    // name that is not in the folder comes back as it is.
    for (const char* f : {"b.txt", "a.txt", "C.txt", "z.dat"}) {
        QFile x(dir.path() + "/" + f);
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    }
    struct Row {
        QString script, value;
    } rows[] = {
        {"USER('k')", "1"},
        {"USER('x', 'y', 'k')", "2"},
        {"USER('x', 'y', 'empty') & '|'", " |"},
        {"CONST('k')", "1"},
        {"CONST('commonx\\y', 'k')", "2"},
        {"CONST('a', 'b', 'c')", ""},
        {"GetFormDir", dir.path() + "/"},
        {"FINDFILENEXT('" + dir.path() + "/C.txt')", "a"},
        {"FINDFILEPREV('" + dir.path() + "/a.txt')", "C"},
        {"FINDFILENEXT('" + dir.path() + "/a.txt')", "b"},
        {"FINDFILEPREV('" + dir.path() + "/q.txt')", "q"},
        {"EDITBOX('a', 'b')", "0"},
        {"GETINISTRING('a', 'b', 'c')", ""},
    };
    TGridCalc calc;
    for (const Row& row : rows) {
        const Result r = run(calc, row.script);
        EXPECT_QEQ(r.error, QString()) << row.script.toStdString();
        EXPECT_QEQ(text(r.value), row.value) << row.script.toStdString();
    }
    EXPECT_QEQ(text(run(calc, "GetCurrentDir").value), QDir::currentPath() + "/");

    psys::MessageScript ms;
    // The answers are used up in the order given, one for each box: yes becomes 1 and no becomes
    // 0.
    ms.answer(psys::IDYES).answer(psys::IDNO);
    EXPECT_QEQ(text(run(calc, "MESSAGEBOX('題')").value), "1");
    EXPECT_QEQ(text(run(calc, "MESSAGEBOX('題', '本文')").value), "0");
    // Stops the test if a box was not shown, since the lines below index the list.
    ASSERT_EQ(ms.shown().size(), 2);
    EXPECT_QEQ(ms.shown()[0].caption, "題");
    EXPECT_EQ(ms.shown()[0].flags & psys::MB_TYPEMASK, psys::MB_YESNO);
    EXPECT_QEQ(ms.shown()[1].text, "本文");
    MemGrid sheet(2, 2);
    TSymbol gv;
    gv.type = symGrid;
    gv.object = &sheet;
    calc.setvar("g", &gv);
    EXPECT_QEQ(run(calc, "GRIDEDIT(g)").error, "1行目 : GRIDEDIT");
    EXPECT_QEQ(run(calc, "DATAINI('a', 'b')").error, "1行目 : DATAINI：計算ウィンドウがありません");

    // script files: RUN keeps the caller going, INPORT shares its scope, a self-import is refused
    QFile s1(dir.path() + "/set.txt");
    ASSERT_TRUE(s1.open(QIODevice::WriteOnly));
    s1.write("x = 1\r\n");
    s1.close();
    QFile s2(dir.path() + "/self.txt");
    ASSERT_TRUE(s2.open(QIODevice::WriteOnly));
    s2.write("INPORT('self.txt')\r\n");
    s2.close();
    // That y comes out as 2 shows the x set in the imported file being seen by the script that
    // imports it.
    EXPECT_QEQ(text(run(calc, "INPORT('set.txt')\r\ny = x + 1\r\ny").value), "2");
    EXPECT_QEQ(text(run(calc, "RUN('set.txt')\r\nz = 5\r\nz").value), "5");
    EXPECT_TRUE(run(calc, "INPORT('self.txt')").error.startsWith("1行目 : INPORT：読み込み中のファイルです"));
    PRM = keep;
}

TEST(SheetBuiltins, ColumnAndRowIndexOfASheet)
{
    InfoGrid g(1, 1);
    fill(g);
    g.SetCell(1, 4, "ねじ");
    TGridCalc calc;
    calc.grid = &g;
    TSymbol v;
    v.type = symGrid;
    v.object = &g;
    calc.setvar("g", &v);
    EXPECT_QEQ(text(run(calc, "COLINDEX(g, '金額')").value), "2");
    EXPECT_QEQ(text(run(calc, "COLINDEX(g, 'x')").value), "-1");
    EXPECT_TRUE(calc.errtext.contains("列名がありません x 0:0"));
    // the first key takes part in no comparison; the second is held against column 1
    EXPECT_QEQ(text(run(calc, "ROWINDEX(g, 'ignored', 'ね*')").value), "4");
    EXPECT_QEQ(text(run(calc, "ROWINDEX(g, '', 'q')").value), "-1");
    // With this formula on its cell, row 3 drops out of the sum: 360 - 30 = 330.
    g.SetFormCell(2, 3, "%SYOUKEI");
    EXPECT_QEQ(text(run(calc, "GRIDSUM(g, 1)").value), "330");
}

TEST(SheetBuiltins, ItemsGoThroughTheHost)
{
    struct Host : TCalcItemHost {
        QString itemText(const QString& item, bool) override { return "v:" + item; }
        QString itemMember(const QString&, const QString&) override { return {}; }
        void setItemData(const QString&, const QString&) override {}
    } host;
    TGridCalc calc;
    // With no host set, ITEM is an error while SETITEM passes quietly.
    EXPECT_QEQ(run(calc, "ITEM('a')").error, "1行目 : ITEM関数が使用できません");
    EXPECT_QEQ(run(calc, "SETITEM('a', 1)").error, "");
    CalcItemHost = &host;
    // The number 3 comes back as it is, without the host's 'v:' in front, whereas the value of
    // SETITEM does carry it.
    EXPECT_QEQ(text(run(calc, "ITEM('a') & '|' & ITEM(3) & '|' & SETITEM('b', 1)").value), "v:a|3|v:b");
    // The host is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    CalcItemHost = nullptr;
}

TEST(GridMembers, SheetGridKeepsFormulasInStep)
{
    TExGrid ex;
    ex.SetSize(4, 4);
    // Makes the formula grid that ex.Form refers to; without one, ROWSET refuses a text beginning
    // with '='.
    ex.InitializeForm();
    TExGridCalc view(&ex);
    TGridCalc calc;
    calc.grid = &view;
    run(calc, "ROWSET(1, 'a', '=CELL(0)', 3)\r\nCOLINS(1, 1)");
    EXPECT_EQ(ex.ColCount(), 5);
    // The inserted column moves the formula from column 1 to 2, in step with the cells. Its text
    // is not rewritten: CELL(0) stays CELL(0).
    EXPECT_EQ(ex.Form->Cells(2, 1), "CELL(0)");
    EXPECT_EQ(ex.Cells(3, 1), "3");
    EXPECT_QEQ(text(run(calc, "COLADD(2)").value), "6");
    EXPECT_EQ(ex.ColCount(), 7);
    // format records of the sheet itself are read and written through CELLS
    run(calc, "CELLS(1, 2).TYPE = 2\r\nCELLS(1, 2).FORMAT = '#,##0'");
    // The record is used through its pointer just below, so a null one has to end the test here.
    ASSERT_NE(ex.GetCellInfo(1, 2), nullptr);
    EXPECT_EQ(ex.GetCellInfo(1, 2)->ctype, 2);
    EXPECT_QEQ(ex.GetCellInfo(1, 2)->cformat, "#,##0");
    ex.GetCellInfo(1, 2)->color = 77;
    EXPECT_QEQ(text(run(calc, "CELLS(1, 2).COLOR").value), "77");
    ex.SetCells(1, 2, "12円");
    EXPECT_QEQ(text(run(calc, "CELL(1, 2) + 1").value), "13"); // a number cell reads its number
}

TEST(GridMembers, CalcRecomputesTheSheetButNotFromInsideAFormula)
{
    InfoGrid g(1, 1);
    fill(g);
    g.SetFormCell(3, 1, "CELL(2) * 2");
    TGridCalc calc;
    calc.grid = &g;
    // The pass over the sheet leaves the script's own variable alone: x is still 5. The formula in
    // row 1 gives 10 * 2 = 20.
    EXPECT_QEQ(text(run(calc, "x = 5\r\nCALC\r\nx & ',' & CELL(3, 1)").value), "5,20");
    // a formula starting a pass over its own sheet would never end
    g.SetFormCell(3, 2, "CALC");
    run(calc, "CALC");
    EXPECT_TRUE(calc.errtext.contains("CALC：計算中のシートは計算できません")) << calc.errtext.toStdString();
}

TEST(GridMembers, SheetFilesAndMissingWindow)
{
    QTemporaryDir dir;
    TExGrid a, b;
    a.SetSize(3, 3);
    a.InitializeForm();
    a.Title = "甲";
    a.SetCells(1, 1, "v");
    b.SetSize(1, 1);
    b.InitializeForm();
    TExGridCalc va(&a), vb(&b);
    TGridCalc calc;
    calc.grid = &va;
    const QString file = dir.path() + "/p.smd";
    run(calc, "SAVEFILE('" + file + "')");
    // The same calculator now works on the 1 by 1 sheet. Reading 'v' at (1, 1) after the load
    // shows that the sheet took over the file's size as well as its texts.
    calc.grid = &vb;
    EXPECT_QEQ(text(run(calc, "LOADFILE('" + file + "') & CELL(1, 1)").value), "1v");
    EXPECT_QEQ(text(run(calc, "LOADFILE('" + dir.path() + "/none.smd')").value), "0");
    EXPECT_TRUE(calc.errtext.contains("警告:ファイルが開けません")) << calc.errtext.toStdString();
    // the calculation window's settings are needed, and their absence is said
    for (const char* s : {"LOADDATA('x')", "SETDEFAULT", "FILESUM('*', 'k')"})
        EXPECT_TRUE(run(calc, s).error.contains("計算ウィンドウがありません")) << s;
    // a sheet without its formula grid refuses formulas
    TExGrid bare(nullptr, TExGrid::CellsOnly{});
    bare.SetSize(3, 3);
    TExGridCalc vbare(&bare);
    calc.grid = &vbare;
    // The refusal concerns formulas alone: the next line writes plain texts to the same row and
    // gets 1, the row, followed by 'b'.
    EXPECT_TRUE(run(calc, "ROWSET(1, 'a', '=1')").error.contains("数式のないシートです"));
    EXPECT_QEQ(text(run(calc, "ROWSET(1, 'a', 'b') & CELL(1, 1)").value), "1b");
}
