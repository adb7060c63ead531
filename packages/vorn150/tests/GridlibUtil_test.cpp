/*
 * Checks the functions that sort, search, merge, store and script TExGrid sheets, by calling them
 * on small grids built in memory. One builder tags each data row in column 2 and in the Form grid,
 * so a test can tell whether a whole row moved or just its key; the other builds material rows
 * with a key over several columns. Results are mostly read back from row 1 down and joined with
 * bars. No sheet is shared between tests, but inside several tests a later call works on what an
 * earlier one left, so the order of those steps matters.
 */
#include "vorn150/sheet/GridlibSheet.h"

#include "vorn150d/grid/Exgrid.h"
#include "vorn150/sheet/Gridlib.h"
#include "Util.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A sheet of one key column (column 1) after an empty label column, the heading in row 0.
std::unique_ptr<TExGrid> column(std::initializer_list<const char*> keys, int cols = 3)
{
    // One row more than there are keys, for the heading, so column({}) still gives a sheet of one
    // row.
    auto g = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
    g->SetSize(cols, int(keys.size()) + 1);
    // The loop below writes through g->Form, so the form grid is set up first.
    g->InitializeForm();
    g->SetCells(1, 0, QStringLiteral("key"));
    int r = 1;
    for (const char* k : keys) {
        g->SetCells(1, r, QString::fromUtf8(k));
        g->SetCells(2, r, QStringLiteral("row%1").arg(r)); // travels with its row
        g->Form->SetCells(1, r, QStringLiteral("f%1").arg(r));
        ++r;
    }
    return g;
}

// Starts at row 1 to leave the heading out. An empty cell keeps its place as nothing between two
// bars, so "a||b" means a blank in row 2.
QString keys(TExGrid* g, int col = 1)
{
    QStringList l;
    for (int r = 1; r < g->RowCount(); ++r)
        l << g->Cells(col, r);
    return l.join(QLatin1Char('|'));
}

// Mode 0 orders by number upwards, 1 by number downwards, and 2 as text, where "10" comes before
// "2". For modes 3 and 9 the expected order equals the input. The pair 100000001 and 100000002
// would tie if the keys were held in single precision.
TEST(GridSort, SingleKeyModes)
{
    struct Case {
        std::initializer_list<const char*> in;
        int mode;
        const char* out;
    };
    const Case cases[] = {
        {{"2", "10", "1"}, 0, "1|2|10"},
        {{"2", "10", "1"}, 1, "10|2|1"},
        {{"2", "10", "1"}, 2, "1|10|2"},
        {{"2", "10", "1"}, 3, "2|10|1"},
        {{"2", "10", "1"}, 9, "2|10|1"},
        // values that differ past seven digits still order
        {{"100000002", "100000001"}, 0, "100000001|100000002"},
        {{"b", "x", "a"}, 0, "b|x|a"}, // no numbers: all 0, nothing moves
    };
    for (const Case& c : cases) {
        auto g = column(c.in);
        gridSort(g.get(), 1, 1, -1, c.mode);
        EXPECT_EQ(keys(g.get()), QString::fromUtf8(c.out)) << c.mode;
    }
    auto g = column({"2", "10", "1"});
    gridSort(g.get(), 1, 1, -1, 0);
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("row3")); // whole rows change places
    // The sheet is in the order 1|2|10 from the call before. Column -1 leaves it so, although mode
    // 1 would otherwise turn it round.
    gridSort(g.get(), -1, 1, -1, 1);
    EXPECT_EQ(keys(g.get()), QStringLiteral("1|2|10"));
    // Rows 1 and 2 take part and row 3 does not: 1 and 2 change places under the descending mode
    // while 10 stays last.
    gridSort(g.get(), 1, 1, 3, 1); // end is exclusive
    EXPECT_EQ(keys(g.get()), QStringLiteral("2|1|10"));
}

// The first column is padded before the second is joined to it, so 3 sorts before 12 although the
// joined keys are compared as text; unpadded, "12x" would come before "3a". Upwards this gives
// 00003a, 00003x, 00012x, and mode 1 gives the reverse.
TEST(GridSort, CompositeKeysAreZeroPaddedNumbersOrTexts)
{
    auto g = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
    g->SetSize(3, 4);
    const char* rows[][2] = {{"12", "x"}, {"3", "x"}, {"3", "a"}};
    for (int r = 0; r < 3; ++r) {
        g->SetCells(0, r + 1, QString::fromUtf8(rows[r][0]));
        g->SetCells(1, r + 1, QString::fromUtf8(rows[r][1]));
    }
    gridSort(g.get(), 0, 2, 1, -1, 0); // keys 00012x, 00003x, 00003a
    EXPECT_EQ(keys(g.get(), 0) + QLatin1Char('/') + keys(g.get(), 1), QStringLiteral("3|3|12/a|x|x"));
    gridSort(g.get(), 0, 2, 1, -1, 1);
    EXPECT_EQ(keys(g.get(), 1), QStringLiteral("x|x|a"));
}

// Order 0 puts numbers by value first and words after them. In b, blank, a the words change places
// around the blank, which keeps row 2. Order 1 turns the result round, words included: abc|10|9.
TEST(GridSort2, NumbersByValueBlanksStayWordsAfterNumbers)
{
    struct Case {
        std::initializer_list<const char*> in;
        int order;
        const char* out;
    };
    const Case cases[] = {
        {{"10", "9", "abc"}, 0, "9|10|abc"},
        {{"b", "", "a"}, 0, "a||b"},
        {{"1.5", "1.2"}, 0, "1.2|1.5"}, // decimals count
        {{"3", "-5", "0"}, 0, "-5|0|3"}, // negatives before positives
        {{"10", "9", "abc"}, 1, "abc|10|9"},
    };
    for (const Case& c : cases) {
        auto g = column(c.in);
        gridSort2(g.get(), g->Form, 1, 1, -1, c.order);
        EXPECT_EQ(keys(g.get()), QString::fromUtf8(c.out)) << c.order;
    }
    // The key 9 starts in row 2, tagged row2 and f2, and both tags must be found in row 1 after
    // the sort.
    auto g = column({"10", "9"});
    gridSort2(g.get(), g->Form, 1, 1, -1, 0);
    EXPECT_EQ(g->Form->Cells(1, 1), QStringLiteral("f2")); // the formula grid travels with its rows
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("row2"));
}

TEST(GridSort2, SeveralKeysSortTiesByTheNextColumn)
{
    auto g = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
    g->SetSize(3, 5);
    const char* rows[][2] = {{"b", "2"}, {"a", "9"}, {"b", "1"}, {"a", "3"}};
    for (int r = 0; r < 4; ++r) {
        g->SetCells(1, r + 1, QString::fromUtf8(rows[r][0]));
        g->SetCells(2, r + 1, QString::fromUtf8(rows[r][1]));
    }
    // No form grid is passed here. The two a rows are ordered by their second key, 3 before 9, and
    // the two b rows likewise, 1 before 2.
    gridSort2(g.get(), nullptr, 1, 1, 2, -1, 0);
    EXPECT_EQ(keys(g.get(), 1) + QLatin1Char('/') + keys(g.get(), 2), QStringLiteral("a|a|b|b/3|9|1|2"));
}

// The numeric operators compare rounded values: against 100, 99.6 counts as 100 and so meets ">="
// but not "<", while 99.4 counts as 99. "/" looks for the text anywhere in the cell, and "=" takes
// * as a wildcard. An unknown operator, or "=" with an empty value, finds nothing.
TEST(GridFind, Operators)
{
    struct Case {
        const char* op;
        const char* value;
        int found;
        const char* rows;
    };
    const Case cases[] = {
        {"/", "管", 2, "給水管|排水管"},
        {"<", "100", 4, "給水管|99.4|排水管|abc"}, // words count as 0
        {">=", "100", 2, "99.6|150"},
        {"=", "*管", 2, "給水管|排水管"},
        {"!=", "abc", 5, "給水管|99.4|排水管|99.6|150"},
        {"?", "abc", 0, ""},
        {"=", "", 0, ""},
    };
    auto src = column({"給水管", "99.4", "排水管", "abc", "99.6", "150"});
    for (const Case& c : cases) {
        auto dst = column({});
        // Starts the target at a size that fits none of the results, so the checks below show that
        // gridFind resizes it to the source's columns and to the found rows plus a heading, even
        // when nothing is found.
        dst->SetSize(1, 5);
        const int n = gridFind(src.get(), dst.get(), 1, QString::fromUtf8(c.op), QString::fromUtf8(c.value));
        EXPECT_EQ(n, c.found) << c.op << c.value;
        EXPECT_EQ(dst->RowCount(), c.found + 1);
        EXPECT_EQ(dst->ColCount(), src->ColCount());
        EXPECT_EQ(dst->Cells(1, 0), QStringLiteral("key"));
        QStringList got;
        for (int r = 1; r < dst->RowCount(); ++r)
            got << dst->Cells(1, r);
        EXPECT_EQ(got.join(QLatin1Char('|')), QString::fromUtf8(c.rows)) << c.op << c.value;
    }
}

// Material rows: columns 1 to 4 the key, 5 a name, 11 the quantity.
std::unique_ptr<TExGrid> materials(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    // Column 2 is "2" in every data row and columns 3 and 4 stay empty, so two rows built here
    // have the same key exactly when their codes are equal.
    auto g = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
    g->SetSize(12, int(rows.size()) + 1);
    const char* heads[] = {"", "c1", "c2", "c3", "c4", "品名", "", "", "", "", "", "数量"};
    for (int c = 0; c < 12; ++c)
        g->SetCells(c, 0, QString::fromUtf8(heads[c]));
    int r = 1;
    for (const auto& [code, qty] : rows) {
        g->SetCells(1, r, QString::fromUtf8(code));
        g->SetCells(2, r, QStringLiteral("2"));
        g->SetCells(5, r, QStringLiteral("name-") + QString::fromUtf8(code));
        g->SetCells(11, r, QString::fromUtf8(qty));
        ++r;
    }
    return g;
}

// The result is the row of the target that took the material: 1 for the known A, whose quantity
// becomes 3 + 2.5 = 5.5, and 3 for C, appended after A and B. A source without data rows gives -1.
// The name is no part of the key, so "other name" still matches A and the target keeps its own
// name.
TEST(GridAdd, SumsQuantitiesOfKnownMaterialsAndAppendsNewOnes)
{
    auto dst = materials({{"A", "3"}, {"B", "1"}});
    auto src = materials({{"A", "2.5"}});
    src->SetCells(5, 1, QStringLiteral("other name"));
    EXPECT_EQ(gridAdd(src.get(), dst.get(), 11), 1);
    EXPECT_EQ(dst->Cells(11, 1), QStringLiteral("5.5"));
    EXPECT_EQ(dst->Cells(5, 1), QStringLiteral("name-A"));
    EXPECT_EQ(gridMachRow(dst.get(), src.get(), 1), 1);

    auto fresh = materials({{"C", "4"}});
    EXPECT_EQ(gridAdd(fresh.get(), dst.get(), 11), 3);
    EXPECT_EQ(dst->Cells(5, 3), QStringLiteral("name-C"));
    EXPECT_EQ(gridMachRow(dst.get(), materials({{"Z", ""}}).get(), 1), -1);
    auto none = materials({});
    EXPECT_EQ(gridAdd(none.get(), dst.get(), 11), -1);
}

// Without a quantity column, cells go to the column with the same heading: "C1" matches "c1"
// whatever the case, and the quantity moves from source column 5 to target column 11. 余分 has no
// counterpart and is dropped, so the width stays 12. A keeps 3 instead of taking or adding 9, and
// N lands in row 2.
TEST(GridAdd, ByHeadingTakesOnlyMatchingColumns)
{
    auto dst = materials({{"A", "3"}});
    auto src = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
    src->SetSize(7, 3);
    const char* heads[] = {"", "C1", "c2", "c3", "c4", "数量", "余分"};
    for (int c = 0; c < 7; ++c)
        src->SetCells(c, 0, QString::fromUtf8(heads[c]));
    const char* rows[][6] = {{"A", "2", "", "", "9", "x"}, {"N", "2", "", "", "7", "x"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            src->SetCells(c + 1, r + 1, QString::fromUtf8(rows[r][c]));
    EXPECT_EQ(gridAdd(src.get(), dst.get()), 2);
    EXPECT_EQ(dst->Cells(11, 1), QStringLiteral("3")); // an existing row is left alone
    EXPECT_EQ(dst->Cells(1, 2), QStringLiteral("N"));
    EXPECT_EQ(dst->Cells(11, 2), QStringLiteral("7"));
    EXPECT_EQ(dst->ColCount(), 12);
}

TEST(GridData, WriteRemovesStaleRowsAndReadEmptiesMissingOnes)
{
    // The old section claims four rows, 0 to 3, while the sheet has two, so the entries numbered 2
    // and 3 are left over and must go.
    QStringList list{QString(), QStringLiteral("[s]"), QStringLiteral("count=4"), QStringLiteral("2=old"),
                     QStringLiteral("F2=old"), QStringLiteral("3=old"), QStringLiteral("F3=x")};
    auto g = column({"a"});
    gridWriteData(QStringLiteral("s"), g.get(), &list);
    // The default "-" tells a missing entry from one that is there but empty.
    const auto key = [&](const char* k) {
        return Util::getProfileString(QStringLiteral("s"), QString::fromUtf8(k), QStringLiteral("-"), &list);
    };
    EXPECT_EQ(key("count"), QStringLiteral("2"));
    // Empty cells at the end of a row are not written, and the empty label column shows as the
    // leading comma. Row 0 has no formulas, so no F0 is expected.
    EXPECT_EQ(key("0"), QStringLiteral(",key"));
    EXPECT_EQ(key("1"), QStringLiteral(",a,row1"));
    EXPECT_EQ(key("F1"), QStringLiteral(",f1"));
    for (const char* gone : {"F0", "2", "F2", "3", "F3"})
        EXPECT_EQ(key(gone), QStringLiteral("-")) << gone;

    const QStringList in{QStringLiteral("[t]"), QStringLiteral("count=3"), QStringLiteral("1=x,\"a,b\""),
                         QStringLiteral("F1=,=1")};
    // Five rows shrink to the count of 3. Rows 0 and 2 have no line in the section, so the old
    // heading and the old key there are emptied, as is the old tag in row 1, whose line ends
    // before column 2.
    auto r = column({"p", "q", "r", "s"});
    gridGetData(QStringLiteral("t"), r.get(), const_cast<QStringList*>(&in));
    EXPECT_EQ(r->RowCount(), 3);
    EXPECT_EQ(r->Cells(0, 1), QStringLiteral("x"));
    EXPECT_EQ(r->Cells(1, 1), QStringLiteral("a,b"));
    EXPECT_EQ(r->Cells(2, 1), QString());
    EXPECT_EQ(r->Form->Cells(1, 1), QStringLiteral("=1"));
    EXPECT_EQ(r->Cells(1, 0), QString());
    EXPECT_EQ(r->Cells(1, 2), QString());
}

// A bracketed cell becomes a section line with its outer blanks removed. In other rows the first
// filled cell is the key and the cells after it the value, quoted where a cell holds a comma.
TEST(GridData, SectionOutline)
{
    auto g = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
    g->SetSize(4, 5);
    g->SetCells(0, 0, QStringLiteral("top"));
    g->SetCells(1, 0, QStringLiteral("1"));
    g->SetCells(0, 1, QStringLiteral(" [材料] "));
    g->SetCells(1, 3, QStringLiteral("sub"));
    g->SetCells(2, 3, QStringLiteral("a,b"));
    g->SetCells(3, 3, QStringLiteral("c"));
    QStringList list;
    gridWriteSection(QStringLiteral("main"), g.get(), 0, 0, &list);
    EXPECT_EQ(Util::getProfileString(QStringLiteral("main"), QStringLiteral("top"), QString(), &list), QStringLiteral("1"));
    // the key keeps one tab per empty cell in front (the writer trims blanks around the key)
    EXPECT_GE(list.indexOf(QStringLiteral("sub=\"a,b\",c")), 0);
    EXPECT_GT(list.indexOf(QStringLiteral("[材料]")), 0);
}

TEST(GridFormCopy, RunsTheScriptOnTheSheetWithLineBreaks)
{
    auto g = column({"a"});
    TGridCalc calc;
    calc.setvars(QStringLiteral("c1"), QStringLiteral("old"));
    calc.setvard(QStringLiteral("b"), 0);
    // The script holds a backslash and an n, not a line end; gridFormCopy turns the pair into a
    // line break. It returns false on success and true on failure, as the second call shows.
    EXPECT_FALSE(gridFormCopy(g.get(), g.get(), &calc, QStringLiteral("a=1\\nb=2\\nc1 & a"), QStringLiteral("表出力"), true));
    EXPECT_FALSE(calc.errorflag) << calc.errtext.toStdString();
    double b = 0;
    EXPECT_TRUE(calc.getvard(QStringLiteral("b"), b));
    EXPECT_EQ(b, 2);
    QString c1;
    EXPECT_TRUE(calc.getvars(QStringLiteral("c1"), c1));
    EXPECT_EQ(c1, QString()); // emptied before the script
    EXPECT_EQ(calc.grid, nullptr); // the interpreter does not keep the sheet

    EXPECT_TRUE(gridFormCopy(g.get(), g.get(), &calc, QStringLiteral("a=1\\n1/0"), QStringLiteral("表出力"), true));
    EXPECT_TRUE(calc.errorflag);
    // The division is on the second line only if the break was made, so the line number checks
    // that too.
    EXPECT_TRUE(calc.errtext.contains(QStringLiteral("2行目"))) << calc.errtext.toStdString();
}

} // namespace
