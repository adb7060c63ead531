#include "vorn150/sheet/GridlibCalc.h"

#include "CalcTestGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150/sheet/Gridlib.h"
#include "vorn150/sheet/ExgridCalc.h"
#include "vorn150/sheet/GridlibSheet.h"

#include "vorn150d/Utild.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <cstdint>
#include <random>

namespace {

// A sheet with headers in row 0 and one column of values or marks.
struct Sheet {
    MemGrid g;
    TGridCalc calc;
    Sheet(int cols, int rows) : g(cols, rows) {}
    void col(int c, std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        int r = 1;
        for (const auto& [text, form] : rows) {
            g.SetCell(c, r, QString::fromUtf8(text));
            g.SetFormCell(c, r, QString::fromUtf8(form));
            ++r;
        }
    }
    QString cell(int c, int r) const { return g.Cell(c, r); }
};

TEST(SheetRecalc, SubtotalsTotalsAndKei)
{
    Sheet s(2, 8);
    s.g.SetCell(1, 0, QStringLiteral("数量"));
    s.col(1, {{"1", ""}, {"2", ""}, {"", "%SYOUKEI"}, {"4", ""}, {"", "%SYOUKEI"}, {"", "%GOUKEI"}, {"", "%KEI"}});
    SheetCalc::calc(&s.calc, &s.g);
    EXPECT_FALSE(s.calc.errorflag) << s.calc.errtext.toStdString();
    // the sums are put into the formula as 3.000 and print as the numbers they are
    EXPECT_EQ(s.cell(1, 3), QStringLiteral("3"));
    EXPECT_EQ(s.cell(1, 5), QStringLiteral("4"));
    EXPECT_EQ(s.cell(1, 6), QStringLiteral("7"));
    EXPECT_EQ(s.cell(1, 7), QStringLiteral("3"));
    EXPECT_EQ(s.calc.grid, nullptr); // put back after the pass
}

TEST(SheetRecalc, ResetMarks)
{
    struct Case {
        const char* mark;
        const char* syoukei;
        const char* goukei;
    };
    // rows: 5, <mark>=10, 2, %SYOUKEI, %GOUKEI
    const Case cases[] = {
        {"%SCLEAR", "2", "17"},
        {"%GCLEAR", "2", "2"},
        {"", "17", "17"},
    };
    for (const Case& c : cases) {
        Sheet s(2, 6);
        s.col(1, {{"5", ""}, {"10", c.mark}, {"2", ""}, {"", "%SYOUKEI"}, {"", "%GOUKEI"}});
        // the mark row keeps its text: a reset mark is not itself a formula that computes
        s.g.SetFormCell(1, 2, c.mark[0] ? QStringLiteral("@") + QString::fromUtf8(c.mark) : QString());
        SheetCalc::calc(&s.calc, &s.g);
        EXPECT_EQ(s.cell(1, 4), QString::fromUtf8(c.syoukei)) << c.mark;
        EXPECT_EQ(s.cell(1, 5), QString::fromUtf8(c.goukei)) << c.mark;
    }
}

// A pass keeps running column sums; they must give what summing cell by cell gives.
TEST(SheetRecalc, PassSumsMatchCellByCellSums)
{
    const auto build = [](MemGrid& g) {
        g.SetCell(1, 0, QStringLiteral("5 head"));
        const char* marks[] = {"", "", "%SYOUKEI", "", "%SCLEAR", "", "%SYOUKEI", "%GOUKEI", "%GCLEAR", ""};
        for (int r = 1; r < g.RowCount(); ++r) {
            const QString m = QString::fromUtf8(marks[r % 10]);
            g.SetCell(1, r, QString::number((r * 37) % 11 - 3) + QStringLiteral(".25"));
            if (m == QLatin1String("%SCLEAR") || m == QLatin1String("%GCLEAR"))
                g.SetFormCell(1, r, QLatin1Char('@') + m);
            else
                g.SetFormCell(1, r, m);
            g.SetFormCell(2, r, r % 3 ? QStringLiteral("%SUM+%KEI") : QStringLiteral("%GOUKEI-%SYOUKEI"));
        }
        g.SetFormCell(1, 3, QStringLiteral("%SYOUKEI + 0 '%GOUKEI'"));
    };
    MemGrid a(3, 60), b(3, 60);
    build(a);
    build(b);
    TGridCalc ca, cb;
    SheetCalc::calc(&ca, &a);
    cb.grid = &b;
    for (int r = 1; r < b.RowCount(); ++r)
        for (int c = 1; c < b.ColCount(); ++c)
            SheetCalc::calcCell(&cb, c, r);
    for (int r = 1; r < a.RowCount(); ++r)
        for (int c = 1; c < 3; ++c)
            EXPECT_EQ(a.Cell(c, r), b.Cell(c, r)) << c << "," << r;
    EXPECT_FALSE(ca.errorflag) << ca.errtext.toStdString();
}

TEST(SheetRecalc, ReplacementTexts)
{
    struct Case {
        const char* formula;
        const char* expected;
    };
    const Case cases[] = {
        {"%A*2", "6*2"},
        {"%a*2", "6*2"},
        {"%B+1", "0+1"},            // empty cell
        {"%nothere", "0"},          // no such column
        {"%0 %1", "6 0"},           // by number: %0 is column 1
        {"%9", "0"},                // outside the sheet
        {"'%A'+%A", "'%A'+6"},     // between apostrophes left alone
        {"\"%A\"", "\"6\""},       // between double quotes replaced
        {"'%A", "'%A"},             // unclosed apostrophe ends the scan
        {"%SUM", "2.000"},          // the header row is summed too
        {"%KEI", "0.000"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Sheet s(4, 2);
        s.g.SetCell(1, 0, QStringLiteral("A"));
        s.g.SetCell(2, 0, QStringLiteral("B"));
        s.g.SetCell(3, 0, QStringLiteral("2nd"));
        s.g.SetCell(1, 1, QStringLiteral("6"));
        s.calc.grid = &s.g;
        QString f = QString::fromUtf8(c.formula);
        SheetCalc::CalcCellReplase(&s.calc, 3, 1, f);
        EXPECT_EQ(f, QString::fromUtf8(c.expected)) << c.formula;
    }
}

// Sums are put into formulas in the "0.000" picture, whatever the size and sign of the sum.
TEST(SheetRecalc, SumTextsFollowThePicture)
{
    const char* values[] = {"7", "-7", "0", "-0", "999999999999999", "-999999999999999", "1000000000000000",
                            "123456789012345678", "2.5", "-2.675", "0.0005", "-0.0004", "123456789012.3456",
                            "0.1", "1e300"};
    for (const char* v : values) {
        Sheet s(2, 3);
        s.g.SetCell(1, 1, QString::fromUtf8(v));
        s.calc.grid = &s.g;
        QString f = QStringLiteral("%SUM");
        SheetCalc::CalcCellReplase(&s.calc, 1, 2, f);
        EXPECT_EQ(f, Utild::FormatFloat(QStringLiteral("0.000"), Utild::datof(QString::fromUtf8(v)))) << v;
    }
}

TEST(SheetRecalc, ColumnFormulasAtSignsAndPassOrder)
{
    Sheet s(4, 3);
    s.g.SetCell(1, 0, QStringLiteral("A"));
    s.g.SetCell(2, 0, QStringLiteral("B"));
    s.g.SetFormCell(1, 0, QStringLiteral("%B+1")); // reads the cell to its right
    s.g.SetFormCell(2, 0, QStringLiteral("%A*2"));
    s.g.SetCell(3, 1, QStringLiteral("10"));
    s.g.SetFormCell(3, 1, QStringLiteral("@keep"));
    s.g.SetFormCell(3, 2, QStringLiteral("%B"));
    SheetCalc::calc(&s.calc, &s.g);
    EXPECT_EQ(s.cell(1, 1), QStringLiteral("1")); // B was empty before the pass
    EXPECT_EQ(s.cell(2, 1), QStringLiteral("2"));
    EXPECT_EQ(s.cell(3, 1), QStringLiteral("10")); // at sign: left as it is
    EXPECT_EQ(s.cell(3, 2), QStringLiteral("2"));  // to the left: this pass's value
    EXPECT_EQ(s.cell(1, 0), QStringLiteral("A"));  // row 0 is not computed
    SheetCalc::calc(&s.calc, &s.g); // the second pass sees what the first one left
    EXPECT_EQ(s.cell(1, 1), QStringLiteral("3"));
    EXPECT_EQ(s.cell(2, 1), QStringLiteral("6"));
}

TEST(SheetRecalc, FailingCellsShowErrorAndTheRestIsComputed)
{
    Sheet s(4, 6);
    s.g.SetFormCell(3, 5, QStringLiteral("1/0"));
    s.g.SetFormCell(1, 5, QStringLiteral("1+1"));
    s.g.SetFormCell(3, 4, QStringLiteral("2+2"));
    SheetCalc::calc(&s.calc, &s.g);
    EXPECT_TRUE(s.calc.errorflag);
    EXPECT_EQ(s.cell(3, 5), QStringLiteral("error"));
    EXPECT_EQ(s.cell(1, 5), QStringLiteral("2"));
    EXPECT_EQ(s.cell(3, 4), QStringLiteral("4"));
    EXPECT_EQ(s.calc.errtext, QStringLiteral("\t3,5:ゼロ除算エラー\r\n"));

    // one row, and one cell outside the sheet
    s.calc.errtext.clear();
    SheetCalc::calcrow(&s.calc, &s.g, 4);
    EXPECT_FALSE(s.calc.errorflag);
    s.calc.grid = &s.g;
    SheetCalc::calcCell(&s.calc, 9, 1);
    SheetCalc::calcCell(&s.calc, -1, 1);
    EXPECT_TRUE(s.calc.errtext.isEmpty());
}

TEST(SheetRecalc, EverySheetOfBothListsWithItsName)
{
    TGridList a, b;
    TGridCalc calc;
    calc.sheets = &a;
    calc.sheets2 = &b;
    const int i = a.Add(QStringLiteral("表1"));
    a.Grids(i)->SetSize(2, 2);
    a.Grids(i)->Form->SetCells(1, 1, QStringLiteral("1/0"));
    const int j = b.Add(QStringLiteral("表2"));
    b.Grids(j)->SetSize(2, 2);
    b.Grids(j)->Form->SetCells(1, 1, QStringLiteral("3*3"));
    SheetCalc::calc(&calc);
    EXPECT_TRUE(calc.errorflag); // the first list's failure is kept past the second list
    EXPECT_EQ(a.Grids(i)->Cells(1, 1), QStringLiteral("error"));
    EXPECT_EQ(b.Grids(j)->Cells(1, 1), QStringLiteral("9"));
    EXPECT_EQ(calc.errtext, QStringLiteral("GRID 表1\r\n\t1,1:ゼロ除算エラー\r\nGRID 表2\r\n"));
}

// Sums read cells through their own number reader; it must give Utild::datof's value to the bit.
TEST(SheetRecalc, CellNumbersReadAsDatofReadsThem)
{
    const char* texts[] = {"", "0", "-0", "-0.000", "7", "-12", "700.000", "0.1", "0.3", "-2.675", "1234567.891",
                           "123456789012345", "1234567890123456", "99999999999999999999", "0.0000000000000000000001",
                           "1.00000000000000000000001", "000123.4500", "1.", "-", "-.5", ".5", "1.2.3", "1e5",
                           " 12", "12 ", "abc12x", "１２", "--3", "3-", "+3", "1,000", "0x10", "nan", "inf",
                           "1.23456789012345E+15", "-4.5E-7", "12-3", "1.5.2x", "7円", "1.x", "3..", "INF", "x-5"};
    for (const char* t : texts) {
        const QString s = QString::fromUtf8(t);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(SheetCalc::cellNumber(s)),
                  std::bit_cast<std::uint64_t>(Utild::datof(s)))
            << t;
    }
    std::mt19937_64 rng(23);
    for (int i = 0; i < 20000; ++i) {
        const long long whole = (long long)(rng() % 2000000000000ULL) - 1000000000000LL;
        const int places = int(rng() % 8);
        QString s = QString::number(whole);
        if (places)
            s += QLatin1Char('.') + QString::number(rng() % 100000000).rightJustified(8, u'0').left(places);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(SheetCalc::cellNumber(s)),
                  std::bit_cast<std::uint64_t>(Utild::datof(s)))
            << s.toStdString();
    }
}

// A sheet grid of item rows: 数量 and 単価 typed in, 金額 computed, a subtotal every third row,
// the total in the last row; the shape the pass keeps sums, formulas and headers for.
struct ItemSheet {
    TExGrid g{nullptr, TExGrid::CellsOnly{}};
    TExGridCalc view{&g};
    TGridCalc calc;
    explicit ItemSheet(int rows)
    {
        g.SetSize(5, rows + 1);
        g.InitializeForm();
        const char* heads[] = {"", "数量", "単価", "金額", "備考"};
        for (int c = 1; c < 5; ++c)
            g.SetCells(c, 0, QString::fromUtf8(heads[c]));
        g.Form->SetCells(3, 0, QStringLiteral("%数量*%単価"));
        for (int r = 1; r <= rows; ++r) {
            if (r == rows) {
                g.Form->SetCells(3, r, QStringLiteral("%GOUKEI"));
            } else if (r % 3 == 0) {
                g.Form->SetCells(3, r, QStringLiteral("%SYOUKEI"));
            } else {
                g.SetCells(1, r, QString::number(r));
                g.SetCells(2, r, QStringLiteral("10"));
            }
        }
    }
    QString recalc()
    {
        calc.errtext.clear();
        SheetCalc::calc(&calc, &view);
        return g.Cells(3, g.RowCount() - 1);
    }
};

// What a pass remembers of the sheet (column sums, found headers, cut formulas) must not
// outlive a change: the next pass, or the next cell of the same pass, sees it.
TEST(SheetRecalc, ChangesBetweenPassesAreSeen)
{
    struct Case {
        const char* what;
        std::function<void(TExGrid&)> change;
        const char* total;
    };
    // rows 1-2, 4-5, 7-8, 10-11 of 1..13 are items: (1+2+4+5+7+8+10+11) * 10 = 480
    const Case cases[] = {
        {"nothing", [](TExGrid&) {}, "480"},
        {"a typed quantity", [](TExGrid& g) { g.SetCells(1, 4, QStringLiteral("104")); }, "1480"},
        {"the column formula", [](TExGrid& g) { g.Form->SetCells(3, 0, QStringLiteral("%数量+%単価")); }, "128"},
        {"a header renamed",
         [](TExGrid& g) {
             g.SetCells(1, 0, QStringLiteral("旧"));
             g.SetCells(4, 0, QStringLiteral("数量"));
             g.SetCells(4, 1, QStringLiteral("3"));
         },
         "30"},
        {"a row's own formula", [](TExGrid& g) { g.Form->SetCells(3, 2, QStringLiteral("%単価")); }, "470"},
        {"a subtotal made an item",
         [](TExGrid& g) {
             g.Form->SetCells(3, 6, QString());
             g.SetCells(1, 6, QStringLiteral("6"));
             g.SetCells(2, 6, QStringLiteral("10"));
         },
         "540"},
        {"a row inserted",
         [](TExGrid& g) {
             g.RowInsert(2, 1);
             g.SetCells(1, 2, QStringLiteral("50"));
             g.SetCells(2, 2, QStringLiteral("1"));
         },
         "530"},
        {"a row deleted", [](TExGrid& g) { g.RowDelete(1, 1); }, "470"},
    };
    for (const Case& c : cases) {
        ItemSheet s(13);
        ASSERT_EQ(s.recalc(), QStringLiteral("480")) << s.calc.errtext.toStdString();
        c.change(s.g);
        EXPECT_EQ(s.recalc(), QString::fromUtf8(c.total)) << c.what << " " << s.calc.errtext.toStdString();
    }
}

TEST(SheetRecalc, ChangesMadeByAFormulaDuringThePassAreSeen)
{
    struct Case {
        const char* what;
        int row;             // the row of 備考 that holds the formula
        const char* formula;
        const char* total;
    };
    // row 12 comes after the subtotal of row 12 was summed from the kept sums, row 5 after the
    // headers of the items above were found
    const Case cases[] = {
        // through the pass's own sheet
        {"an amount above", 12, "CELLS(3, 1).TEXT = '1010'", "1480"},
        {"a header", 5, "CELLS(1, 0).TEXT = '旧'", "120"},
        // through the sheet as the list of sheets holds it: another view of the same grid
        {"an amount above, another view", 12, "SHEETS(1).CELLS(3, 1).TEXT = '1010'", "1480"},
        {"a header, another view", 5, "SHEETS(1).CELLS(1, 0).TEXT = '旧'", "120"},
    };
    for (const Case& c : cases) {
        TGridList list;
        TGridCalc calc;
        calc.sheets = &list;
        const int i = list.Add(QStringLiteral("品目"));
        ItemSheet s(13);
        list.Grids(i)->CopyAll(&s.g);
        TExGrid* g = list.Grids(i);
        g->Form->SetCells(4, c.row, QString::fromUtf8(c.formula));
        SheetCalc::calc(&calc, list.CalcGrids(i));
        EXPECT_EQ(g->Cells(3, 13), QString::fromUtf8(c.total)) << c.what << " " << calc.errtext.toStdString();
    }
}

// A formula may delete the sheet it is computed in: the pass ends there instead of reading the
// freed sheet, and the interpreter is not left holding it.
TEST(SheetRecalc, AFormulaDeletingItsOwnSheetEndsThePass)
{
    const char* formulas[] = {"SHEETS.DELETE(1)", "SHEETS.CLEAR", "SHEETS.DELETE(1)\r\nCELLS(1, 1).TEXT = 'x'"};
    for (const char* f : formulas) {
        for (const bool ownGrid : {false, true}) {
            TGridList list;
            TGridCalc calc;
            calc.sheets = &list;
            const int i = list.Add(QStringLiteral("品目"));
            list.Add(QStringLiteral("残り"));
            TExGrid* g = list.Grids(i);
            g->SetSize(3, 5);
            g->SetCells(1, 1, QStringLiteral("4"));
            g->Form->SetCells(1, 2, QStringLiteral("%SUM"));
            g->Form->SetCells(2, 2, QString::fromUtf8(f));
            g->Form->SetCells(1, 3, QStringLiteral("%SUM"));
            if (ownGrid)
                calc.grid = list.CalcGrids(i);
            SheetCalc::calc(&calc, list.CalcGrids(i));
            EXPECT_EQ(list.Index(QStringLiteral("品目")), -1) << f;
            EXPECT_EQ(calc.grid, nullptr) << f;
            EXPECT_FALSE(SheetCalc::busy());
        }
    }
}

} // namespace
