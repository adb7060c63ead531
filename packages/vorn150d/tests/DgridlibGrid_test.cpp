/*
 * Exercises the free functions that work on a TStringGrid: CSV files, row and column edits,
 * selection and clipboard, block copies, searches and fixed headers. Positions are given column
 * first, then row, both from 0. The fill helper writes each cell's own position into it, so after
 * an edit the text tells where a cell came from.
 */
#include "vorn150d/grid/DgridlibGrid.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Dgridlib;

namespace {

// A grid filled with "c,r" texts.
void fill(TStringGrid& g, int cols, int rows)
{
    gridSetSize(&g, cols, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // This has to be EXPECT, because a fatal ASSERT can only be used in functions that return
    // void.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(GridCsv, RowLineQuotesAndDropsTrailingBlanks)
{
    TStringGrid g;
    gridSetSize(&g, 5, 1);
    g.SetCells(0, 0, "a");
    g.SetCells(1, 0, "b,c");
    g.SetCells(2, 0, " ");
    // Column 2 holds just a blank and columns 3 and 4 are empty, so the line ends after column 1.
    // The comma inside b,c forces the quotes.
    EXPECT_EQ(gridGetRowCsv(&g, 0, 0), "a,\"b,c\"");
    EXPECT_EQ(gridGetRowCsv(&g, 2, 0), " ");  // only the start column, untrimmed
    EXPECT_EQ(gridGetRowCsv(&g, 9, 0), "");
}

TEST(GridCsv, SaveAndLoadRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.csv");
    TStringGrid g;
    gridSetSize(&g, 4, 3);
    g.SetCells(0, 0, "見出し");
    g.SetCells(1, 1, "a");
    g.SetCells(2, 1, "b,c");
    g.SetCells(3, 1, "say \"hi\"");
    g.SetCells(1, 2, "x");
    // Saving starts at column 1 and row 1, so the heading in row 0 stays out of the file. The load
    // below needs the file, hence ASSERT.
    ASSERT_TRUE(gridSaveCsv(&g, path, 1, 1));
    // CP932, CR LF after every line; the empty row 0 is not written (start row 1)
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.endsWith("x\r\n"));
    EXPECT_TRUE(bytes.startsWith("a,\"b,c\","));

    TStringGrid h;
    // The target is smaller than the data on purpose: loading at 1,1 must add rows up to 3 and a
    // fourth column, yet leave row 0 and column 0 alone.
    gridSetSize(&h, 3, 1);
    h.SetCells(0, 0, "keep");
    h.SetCells(2, 0, "見出し2");
    ASSERT_TRUE(gridLoadCsv(&h, path, 1, 1));
    EXPECT_EQ(h.RowCount(), 3);
    EXPECT_EQ(h.Cells(0, 0), "keep");
    EXPECT_EQ(h.Cells(2, 0), "見出し2");
    EXPECT_EQ(h.Cells(1, 1), "a");
    EXPECT_EQ(h.Cells(2, 1), "b,c");
    EXPECT_EQ(h.Cells(3, 1), "say \"hi\"");
    EXPECT_EQ(h.Cells(1, 2), "x");
    EXPECT_EQ(h.Cells(2, 2), "");
}

TEST(GridCsv, MissingFileLeavesGridAndUnreadableFileReports)
{
    TStringGrid g;
    fill(g, 3, 3);
    // A missing file counts as success and changes nothing, whereas a path that exists but cannot
    // be read returns false with a message.
    EXPECT_TRUE(gridLoadCsv(&g, "/nonexistent/none.csv", 0, 0));
    EXPECT_EQ(g.Cells(2, 2), "2,2");
    QTemporaryDir dir;
    QString err;
    EXPECT_FALSE(gridLoadCsv(&g, dir.path(), 0, 0, &err)); // a folder cannot be read as lines
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_FALSE(gridSaveCsv(&g, dir.filePath("no/such/dir/x.csv"), 0, 0, &err));
}

TEST(GridRows, InsertDeleteKeepObjectsAndHeights)
{
    TStringGrid g;
    fill(g, 2, 5);
    // The height belongs to the row, not to the index: once rows 1 and 2 are deleted, the 40 must
    // be found at row 1.
    g.SetRowHeights(3, 40);
    gridRowDelete(&g, 1, 2);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cells(0, 1), "0,3");
    EXPECT_EQ(g.RowHeights(1), 40);
    gridRowInsert(&g, -1, 2); // outside: appended
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cells(0, 4), "");
    // The new row takes index 1 and pushes the text 0,3 down to row 2.
    gridRowInsert(&g, 1, 1);
    EXPECT_EQ(g.Cells(0, 2), "0,3");
    EXPECT_EQ(g.Cells(0, 1), "");
    gridRowDelete(&g, 1, -1); // negative count: nothing
    // Row 9 does not exist, so nothing goes and the count stays at 3 + 2 + 1 = 6.
    gridRowDelete(&g, 9, 1);
    EXPECT_EQ(g.RowCount(), 6);
    gridRowDelete(&g, 4, 50); // beyond the end: stops at zero rows left there
    EXPECT_EQ(g.RowCount(), 4);
}

TEST(GridCols, InsertDeleteAndCaption)
{
    TStringGrid g;
    fill(g, 4, 2);
    gridColDelete(&g, 1);
    EXPECT_EQ(g.Cells(1, 0), "2,0");
    // Three columns become four again and 0,0 moves to column 1, where gridColAdd has to find it
    // as an existing caption.
    gridColInsert(&g, 0, 1);
    EXPECT_EQ(g.Cells(1, 0), "0,0");
    gridColAdd(&g, QString("0,0")); // caption exists: nothing
    EXPECT_EQ(g.ColCount(), 4);
    gridColAdd(&g, QString("新"));
    EXPECT_EQ(g.Cells(4, 0), "新");
}

TEST(GridSelect, ClampsAndEditOps)
{
    TStringGrid g, clip;
    fill(g, 4, 4);
    // The far corner is pulled back from 99,99 to the last cell 3,3, which leaves a 2 by 2 block
    // for the cut.
    gridSelect(&g, 2, 2, 99, 99);
    EXPECT_EQ(g.Selection(), (TGridRect{2, 2, 3, 3}));
    gridEditCut(&g, &clip);
    EXPECT_EQ(clip.ColCount(), 2);
    EXPECT_EQ(clip.RowCount(), 2);
    EXPECT_EQ(clip.Cells(1, 1), "3,3");
    EXPECT_EQ(g.Cells(3, 3), "");
    gridSelect(&g, 3, 3, 3, 3);
    gridEditPaste(&g, &clip); // no growth: only (3,3) lands
    EXPECT_EQ(g.Cells(3, 3), "2,2");
    EXPECT_EQ(g.ColCount(), 4);
}

TEST(GridSelect, ShowSelectionScrollsToMiddle)
{
    TStringGrid g;
    g.resize(200, 200);
    gridSetSize(&g, 3, 500);
    gridSelect(&g, 1, 300, 1, 300);
    gridShowSelection(&g);
    const int vis = g.VisibleRowCount();
    ASSERT_GT(vis, 0);
    // The number of visible rows depends on widget size and row height, so the expected top row is
    // computed from it instead of written as a constant.
    EXPECT_EQ(g.TopRow(), 300 - vis / 2);
    gridSelect(&g, 1, 2, 1, 2);
    gridShowSelection(&g);
    // Centring on row 2 cannot scroll past the start: the top row stops at 1, just under the fixed
    // row.
    EXPECT_EQ(g.TopRow(), 1);
    // widths follow the widest text, never below the minimum
    g.SetCells(1, 7, "とても長い品名のテキスト");
    const int w = gridColColExpand(&g, 1, 10);
    // The chosen width is both returned and set on the column. Column 2 below has no text and so
    // gets its minimum of 40.
    EXPECT_EQ(w, gridGetColWidth(&g, 1));
    EXPECT_EQ(gridColColExpand(&g, 2, 40), 40);
    EXPECT_EQ(g.ColWidths(2), 40);
}

TEST(GridCopy, BlockGrowsDestination)
{
    TStringGrid src, dst;
    fill(src, 3, 3);
    gridSetSize(&dst, 1, 1);
    // The 1 by 1 target must grow to take the whole block, unlike gridEditPaste, which cuts the
    // block off at the grid's edge.
    gridCopy(&dst, 0, 0, &src, 0, 0, 3, 3);
    EXPECT_EQ(dst.ColCount(), 3);
    EXPECT_EQ(dst.RowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(dst.Cells(c, r), src.Cells(c, r));
    TStringGrid whole;
    gridCopy(&whole, &src);
    EXPECT_EQ(whole.Cells(2, 2), "2,2");
    TStringGrid at;
    gridSetSize(&at, 2, 2);
    // Placed at 1,1, the 3 by 3 source needs four columns, and its cell 2,2 ends up at 3,3.
    gridCopy(&at, &src, 1, 1);
    EXPECT_EQ(at.ColCount(), 4);
    EXPECT_EQ(at.Cells(3, 3), "2,2");
}

TEST(GridSearch, FindStringsRowEmptySectionAndHead)
{
    TStringGrid g;
    fill(g, 3, 4);
    g.SetCells(1, 2, "abc");
    // The result is a row index, 2 here, and -1 when nothing matches or the list is empty. An
    // empty string in the list neither blocks a match nor makes one.
    EXPECT_EQ(gridFindStrings(&g, 1, 0, {"", "abc"}), 2);
    EXPECT_EQ(gridFindStrings(&g, 1, 0, {"", "zzz"}), -1);
    EXPECT_EQ(gridFindStrings(&g, 0, 0, {}), -1);
    // Six rows counted from -5 reach up to row 0, so the part outside the grid is passed over and
    // row 0 is cleared.
    gridRowClear(&g, -5, 6);
    EXPECT_EQ(gridRowEmpty(&g, 0), 1);
    g.SetCells(0, 3, " ");
    EXPECT_EQ(gridRowEmpty(&g, 3), 0);

    TStringGrid head, target;
    gridSetSize(&head, 3, 1);
    head.SetCells(1, 0, "Name");
    head.SetCells(2, 0, "Qty");
    gridSetSize(&target, 3, 2);
    // Values follow names by position and names ignore case: 5 goes to Qty in column 2 and 山 to
    // Name in column 1. No heading is called none, so x has no column to go to.
    gridSetTextHead(&head, &target, "qty,none,name", "5,x,山", 1);
    EXPECT_EQ(target.Cells(2, 1), "5");
    EXPECT_EQ(target.Cells(1, 1), "山");
}

TEST(GridFixed, NumbersAndFixedCounts)
{
    TStringGrid g;
    gridSetSize(&g, 3, 4);
    // Rows count 1, 2, 3 down column 0 and columns count 10, 11 along row 0.
    gridSetFixedNumber(&g, 1, 1, 10, 1);
    EXPECT_EQ(g.Cells(0, 3), "3");
    EXPECT_EQ(g.Cells(2, 0), "11");
    TStringGrid one;
    gridSetSize(&one, 1, 1);
    // A grid of one column cannot have it fixed, so the request for 1 ends as 0. gridDefault below
    // enlarges the grid, and its fixed row then holds.
    gridSetFixed(&one, 1, 1);
    EXPECT_EQ(one.FixedCols(), 0);
    gridDefault(&one, 1, 1);
    EXPECT_EQ(one.ColCount(), 2);
    EXPECT_EQ(one.FixedRows(), 1);
}
