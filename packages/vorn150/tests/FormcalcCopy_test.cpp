/*
 * Checks the scripts that pick rows of a source sheet and write them into a target sheet. Each
 * case copies from one small fixture and compares the target, flattened by rowsOf into a single
 * string, and in places the returned count, the formulas and the cell formats. The columns to
 * write come from an outcol list, from the target's own headings or from a section of a form.
 */
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/FormcalcCopy.h"
#include "vorn150d/grid/DgridlibCell.h"
#include "vorn150d/grid/Exgrid.h"

#include <gtest/gtest.h>

namespace {
// Source: 品名, 規格, 数量 over three rows.
void source(TExGrid& s)
{
    // Row 0 holds the column names and column 0 stays blank, so the data are rows 1 to 3. The
    // expected strings below depend on these values and on their order.
    const char* rows[][4] = {{"", "品名", "規格", "数量"}, {"", "a", "1", "10"}, {"", "a", "2", "20"}, {"", "b", "1", "30"}};
    s.SetSize(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            s.SetCells(c, r, QString::fromUtf8(rows[r][c]));
}

// Rows 1.. of the target: cells of columns 0.. joined by "|", rows by "/".
QString rowsOf(TExGrid& g, bool forms = false)
{
    QStringList out;
    // The formula sheet is read with the row and column counts of the main sheet, so both give
    // strings of the same shape.
    TStringGrid* from = forms ? static_cast<TStringGrid*>(g.Form) : &g;
    for (int r = 1; r < g.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.ColCount(); ++c)
            cells.append(from->Cells(c, r));
        out.append(cells.join('|'));
    }
    return out.join('/');
}
} // namespace

// The result is not the number of rows written: "[a]" writes one row and returns 2, "[a]3" writes
// three, the last one blank, and also returns 2. For "a" with %SUM*2 the quantities 10 and 20 add
// up to 30, giving 60 in both rows. A FOOTER part appears when page equals lastpage, a HEADER part
// is left out on page 2.
TEST(FindCopy, CopyScriptsOverAFixtureSheet)
{
    struct Row {
        const char* outcol;
        const char* key;
        int lastpage, page;
        const char* rows;
        int result;
    } rows[] = {
        {"品名,数量", "", 0, 0, "|a|10/|a|20/|b|30", 3},
        {"品名,数量", "a,b", 0, 0, "|a|10/|a|20/|b|30", 3},
        {"品名,数量", "a 2", 0, 0, "|a|20", 1},
        {"品名,数量", "[a]", 0, 0, "|a|10", 2},
        {"品名,数量", "[a]3", 0, 0, "|a|10/|a|20/||", 2},
        {"品名,数量", "[]3", 0, 0, "|a|10/|a|20/|b|30", 3},
        {"品名,規格", "[]5\"%s,x\"", 0, 0, "|a|x", 4},
        {"数量", "a\"%SUM*2\"", 0, 0, "|60/|60", 2}, // every found row gets the sum
        {"品名", "zz\"x\"", 0, 0, "", 0},
        {"品名", "#L1\\na\\nb", 0, 0, "#L1|a/|a/|b", 3},
        {"品名", "#L1\\na\\nb\\nROWDEL #L1", 0, 0, "|a/|b", 3},
        {"品名", "a\\nCLEAR\\nb", 0, 0, "|b", 3},
        {"品名", "<HEADER>\\na\\n<BODY>\\nb", 0, 2, "|b", 1},
        {"品名", "a\\n<FOOTER>\\nb", 3, 2, "|a/|a", 2},
        {"品名", "a\\n<FOOTER>\\nb", 3, 3, "|a/|a/|b", 3},
        {"品名", "PAGE 1\\na\\nPAGE 2\\nb", 0, 2, "|b", 1},
        {"品名", "PAGE 1\\na\\nPAGE 2\\nb", 0, 1, "|a/|a", 2},
        {"品名", "// note\\nb", 0, 0, "|b", 1},
    };
    TFormCalc fc;
    for (const Row& row : rows) {
        TExGrid src, dst;
        source(src);
        // A target of one cell has no columns of its own, so they come from outcol.
        dst.SetSize(1, 1);
        const int n = fc.gridFindCopyRowKey(
            &dst, &src, FORMCOPYOP(row.lastpage, row.page, {}, {}, {}, QString::fromUtf8(row.outcol), {}),
            QString::fromUtf8(row.key), nullptr);
        EXPECT_EQ(rowsOf(dst).toStdString(), row.rows) << row.key;
        EXPECT_EQ(n, row.result) << row.key;
    }
}

TEST(FindCopy, TextFieldsWriteFormulasFormatsAndTexts)
{
    TFormCalc fc;
    TExGrid src, dst;
    source(src);
    dst.SetSize(1, 1);
    fc.gridFindCopyRowKey(&dst, &src, FORMCOPYOP(0, 0, {}, {}, {}, "品名,規格,数量", {}),
                          "a\"%s,x,=CELL(1)\"\\n[]\",||0.00\"", nullptr);
    // The field =CELL(1) leaves its cell empty and is stored in Form without the equals sign. The
    // last script line writes a row without texts whose second field sets a format.
    EXPECT_EQ(rowsOf(dst).toStdString(), "|a|x|/|a|x|/|||");
    EXPECT_EQ(rowsOf(dst, true).toStdString(), "|||CELL(1)/|||CELL(1)/|||");
    EXPECT_EQ(dst.CellInfoCreate(1, 1)->cformat.toStdString(), "@TXT");
    EXPECT_EQ(dst.CellInfoCreate(2, 3)->cformat.toStdString(), "||0.00");
    // the target's own columns are kept and matched by name, in any case
    TExGrid own;
    own.SetSize(3, 1);
    own.SetCells(1, 0, "数量");
    own.SetCells(2, 0, "ない");
    // Without an outcol the headings decide: 数量 receives 30, while ない matches no source column and
    // stays blank.
    fc.gridFindCopyRowKey(&own, &src, FORMCOPYOP(), "b", nullptr);
    EXPECT_EQ(rowsOf(own).toStdString(), "|30|");
}

TEST(FindCopy, FormSectionGivesColumnsKeyAndFormats)
{
    TFormCalc fc;
    TExGrid src, dst;
    source(src);
    dst.SetSize(1, 1);
    const QStringList form = {"[材料表]", "outcol=品名,数量", "outrow=b", "format=,#0"};
    // No key is passed; outrow=b of the section named 材料表 picks the row, and outcol gives the two
    // columns.
    EXPECT_EQ(fc.gridFindCopy(&dst, &src, FORMCOPYOP(1, 1, {}, {}, "材料表", {}, {}), &form, nullptr), 1);
    EXPECT_EQ(rowsOf(dst).toStdString(), "|b|30");
    EXPECT_EQ(dst.Cells(2, 0).toStdString(), "数量");
}
