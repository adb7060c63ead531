/*
 * Runs the structural edits of TExGrid (delete, insert, cut, paste, move, sort) and checks that
 * cell texts, the formula grid Form and the cell infos travel together. The fixture supplies a
 * grid with an undo history and a separate buffer grid; its tests select cells, run an edit, then
 * undo and sometimes redo it and compare the contents. The later tests build their own grids for
 * sorting, lookup, column fitting, copying and the limits of the history ring. Coordinates are
 * column first, then row, and a selection is given as left, top, right, bottom.
 */
#include "vorn150d/grid/Exgrid.h"

#include <gtest/gtest.h>

namespace {

// Rows 1..8 hold "r<row>" in column 1; cell infos and formulas mark some rows.
class ExGridOps : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetSize(4, 9);
        g.InitializeForm();
        g.InitializeHistory(20);
        // GridBuf is a plain pointer to the fixture's own grid, so a test can fill buf before a
        // paste or read it after a cut.
        g.GridBuf = &buf;
        for (int r = 1; r < 9; ++r) {
            g.SetCells(1, r, QStringLiteral("r%1").arg(r));
            g.SetCells(0, r, QString::number(r));
        }
    }
    // Starts at row 1 to leave out the caption row, and reads RowCount afresh, so the list also
    // shows rows lost or gained by an edit.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 1; r < g.RowCount(); ++r)
            out << g.Cells(c, r);
        return out;
    }
    TExGrid g;
    TStringGrid buf;
};

} // namespace

TEST_F(ExGridOps, RowDelThenUndoRestoresTextsFormulasAndInfos)
{
    // This formula lies in a row about to be deleted, while the one in row 6 lies below and has to
    // move, so undo must both recreate and shift.
    g.Form->SetCells(2, 3, "$[1,3]");
    g.CellInfoCreate(1, 4)->ctype = 2;
    g.CellInfo(1, 4)->lock = true;
    g.Form->SetCells(2, 6, "$[1,6]");
    g.Select(1, 3, 1, 4);
    g.RowDel();
    // Rows 3 and 4 go, so 9 rows become 7 and old row 5 lands on row 3. The formula of row 6 now
    // stands in row 4 and its own reference follows, 6 - 2 = 4.
    EXPECT_EQ(g.RowCount(), 7);
    EXPECT_EQ(g.Cells(1, 3), "r5");
    EXPECT_EQ(g.Form->Cells(2, 4), "$[1,4]");
    EXPECT_TRUE(g.Modified);

    EXPECT_NE(g.Undo(), -1);
    EXPECT_EQ(g.RowCount(), 9);
    EXPECT_EQ(column(1), (QStringList{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}));
    EXPECT_EQ(g.Form->Cells(2, 3), "$[1,3]");
    EXPECT_EQ(g.Form->Cells(2, 6), "$[1,6]");
    // The info belonged to a deleted row, so its type and lock can only come back from what the
    // history kept.
    EXPECT_EQ(g.GetCellInfo(1, 4)->ctype, 2);
    EXPECT_TRUE(g.GetCellInfo(1, 4)->lock);
    EXPECT_EQ(g.histcnt, 0); // both items went in one step

    g.Redo();
    EXPECT_EQ(g.RowCount(), 7);
    EXPECT_EQ(g.Cells(1, 3), "r5");
    EXPECT_EQ(g.Form->Cells(2, 4), "$[1,4]");
}

TEST_F(ExGridOps, UndoOfDeleteShiftsBackReferencesToTheFollowingRowAndRanges)
{
    // Mixes a single reference, a range and a quoted text that merely looks like a reference.
    g.Form->SetCells(2, 8, "$[1,5]+sum($[1,1,1,7])+len('$[1,5]')");
    g.Select(1, 3, 1, 4);
    g.RowDel();
    // Below the deleted rows 3 and 4 references drop by two: row 5 becomes 3 and the range end 7
    // becomes 5, while the range start in row 1 lies above and stays. The quoted text is a string,
    // so it keeps its 5.
    EXPECT_EQ(g.Form->Cells(2, 6), "$[1,3]+sum($[1,1,1,5])+len('$[1,5]')");
    g.Undo();
    EXPECT_EQ(g.Form->Cells(2, 8), "$[1,5]+sum($[1,1,1,7])+len('$[1,5]')");
    // inserting rows moves references at or below the insert point
    g.Select(1, 5, 1, 5);
    g.RowIns();
    // One selected row inserts one row: the formula moves from row 8 to 9, reference 5 becomes 6
    // and range end 7 becomes 8.
    EXPECT_EQ(g.Form->Cells(2, 9), "$[1,6]+sum($[1,1,1,8])+len('$[1,5]')");
}

TEST_F(ExGridOps, RowPasteOfThreeRowsUndoesExactlyThree)
{
    TExGrid small;
    small.SetSize(3, 2);
    small.InitializeHistory(5);
    small.GridBuf = &buf;
    buf.SetColCount(3);
    buf.SetRowCount(3);
    buf.SetCells(0, 0, "p0");
    buf.SetCells(0, 2, "p2");
    small.Select(0, 1, 0, 1);
    small.RowPaste();
    // The three buffer rows go in at row 1, so buffer row 0 lands on row 1 and buffer row 2 on row
    // 3, giving 2 + 3 = 5 rows.
    EXPECT_EQ(small.RowCount(), 5);
    EXPECT_EQ(small.Cells(0, 1), "p0");
    EXPECT_EQ(small.Cells(0, 3), "p2");
    // Undo has to remove as many rows as were pasted, three, and not the single row that was
    // selected.
    small.Undo();
    EXPECT_EQ(small.RowCount(), 2);
}

TEST_F(ExGridOps, ClipPasteWritesOnlyWhatFits)
{
    buf.SetColCount(5);
    buf.SetRowCount(5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            buf.SetCells(c, r, "b");
    // From column 3, row 7 of a 4 by 9 grid there is room for one column and two rows, so 2 of the
    // 25 buffer cells are written and the grid does not grow.
    g.Select(3, 7, 3, 7);
    g.ClipPaste();
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.RowCount(), 9);
    EXPECT_EQ(g.Cells(3, 8), "b");
    EXPECT_EQ(g.Cells(2, 8), "");
    g.Undo();
    EXPECT_EQ(g.Cells(3, 8), "");
    EXPECT_EQ(g.Cells(1, 8), "r8");
}

TEST_F(ExGridOps, CutCopyAndDelRecordAndNeedBuffer)
{
    g.Select(1, 1, 1, 2);
    g.ClipCut();
    // The buffer is filled from its own corner, so grid cell (1,2) arrives at (0,1).
    EXPECT_EQ(buf.Cells(0, 1), "r2");
    EXPECT_EQ(g.Cells(1, 1), "");
    g.Undo();
    EXPECT_EQ(g.Cells(1, 1), "r1");
    g.GridBuf = nullptr;
    g.Del(); // no buffer grid: nothing
    EXPECT_EQ(g.Cells(1, 1), "r1");
    // The undo above already brought the counter back to 0, so a 0 here shows that Del recorded
    // nothing.
    EXPECT_EQ(g.histcnt, 0);
}

TEST_F(ExGridOps, RowCutFillsBufferAndUndoes)
{
    g.Select(1, 2, 1, 3);
    g.RowCut();
    // Whole rows are cut: the selection is one column wide, yet the buffer gets all 4 columns of
    // the 2 rows.
    EXPECT_EQ(buf.RowCount(), 2);
    EXPECT_EQ(buf.ColCount(), 4);
    EXPECT_EQ(buf.Cells(1, 1), "r3");
    EXPECT_EQ(g.Cells(1, 2), "r4");
    g.Undo();
    EXPECT_EQ(g.Cells(1, 3), "r3");
    EXPECT_EQ(g.RowCount(), 9);
}

TEST_F(ExGridOps, ColumnDeleteInsertAndUndo)
{
    g.Form->SetCells(3, 1, "$[3,1]");
    g.CellInfoCreate(2, 1)->ctype = 1;
    g.Select(2, 1, 2, 1);
    g.ColDel();
    EXPECT_EQ(g.ColCount(), 3);
    // With column 2 gone the formula moves from column 3 to 2, and the column part of its
    // reference drops from 3 to 2 with it.
    EXPECT_EQ(g.Form->Cells(2, 1), "$[2,1]");
    g.Undo();
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.Form->Cells(3, 1), "$[3,1]");
    EXPECT_EQ(g.GetCellInfo(2, 1)->ctype, 1);
    g.Select(1, 1, 2, 1);
    g.ColIns();
    // Two selected columns insert two, so 4 becomes 6 and the old column 1 is found at column 3.
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(g.Cells(3, 1), "r1");
    g.Undo();
    EXPECT_EQ(g.Cells(1, 1), "r1");
}

TEST(ExGridMove, ColumnAndRowMoves)
{
    struct Case {
        int from, to;
        QString want;
    };
    // The column is taken out first and then put in at the target index: B out of ABCDE leaves
    // ACDE, and index 3 gives ACDBE. An equal index, or a target past the last column such as 5
    // here, changes nothing.
    const Case cases[] = {{1, 3, "ACDBE"}, {3, 1, "ADBCE"}, {0, 4, "BCDEA"}, {2, 2, "ABCDE"}, {1, 5, "ABCDE"}};
    for (const Case& c : cases) {
        TExGrid g;
        g.SetSize(5, 2);
        g.InitializeForm();
        for (int i = 0; i < 5; ++i) {
            g.SetCells(i, 0, QString(QChar(u'A' + i)));
            g.Form->SetCells(i, 0, QString(QChar(u'A' + i)));
        }
        g.ColMove(c.from, c.to);
        QString got, form;
        for (int i = 0; i < 5; ++i) {
            got += g.Cells(i, 0);
            form += g.Form->Cells(i, 0);
        }
        EXPECT_EQ(got, c.want) << c.from << "->" << c.to;
        EXPECT_EQ(form, c.want);
    }
    TExGrid g;
    g.SetSize(1, 5);
    g.InitializeHistory(4);
    for (int i = 0; i < 5; ++i)
        g.SetCells(0, i, QString::number(i));
    g.RowMoved(1, 3);
    // The grid has one column, so Rows(0) adds just the leading "0"; Cols(0) shows the order after
    // text 1 moved to index 3.
    EXPECT_EQ(g.Rows(0).join(QString()) + g.Cols(0).join(QString()), "0" + QString("02314"));
    g.Undo();
    EXPECT_EQ(g.Cols(0).join(QString()), "01234");
    g.Redo();
    EXPECT_EQ(g.Cols(0).join(QString()), "02314");
}

TEST(ExGridSort, KeysAndOrders)
{
    // Puts each value in three places, as text, as formula with an "f" in front and as info
    // format, so a sort that left one of them behind would show.
    auto make = [](const QStringList& vals) {
        auto g = std::make_unique<TExGrid>();
        g->SetSize(2, int(vals.size()) + 1);
        g->InitializeForm();
        for (int i = 0; i < vals.size(); ++i) {
            g->SetCells(1, i + 1, vals[i]);
            g->Form->SetCells(1, i + 1, "f" + vals[i]);
            g->CellInfoCreate(1, i + 1)->cformat = vals[i];
        }
        return g;
    };
    auto col = [](TExGrid& g) {
        QStringList out;
        for (int r = 1; r < g.RowCount(); ++r)
            out << g.Cells(1, r);
        return out;
    };
    struct Case {
        int type;
        QStringList want;
    };
    const QStringList vals{"10", "9", "abc", "-1", "B"};
    // Types 0 and 1 sort by number up and down, 2 and 3 by text up and down, and 7 leaves the
    // order alone. Equal keys keep their order in both directions: abc and B both count as 0, and
    // abc stays first under types 0 and 1.
    const Case cases[] = {
        {0, {"-1", "abc", "B", "9", "10"}}, // numbers; texts count as 0
        {1, {"10", "9", "abc", "B", "-1"}},
        {2, {"-1", "10", "9", "B", "abc"}}, // ordinal text
        {3, {"abc", "B", "9", "10", "-1"}},
        {7, vals},
    };
    for (const Case& c : cases) {
        auto g = make(vals);
        g->Sort(1, 1, -1, c.type);
        EXPECT_EQ(col(*g), c.want) << c.type;
        for (int r = 1; r < g->RowCount(); ++r) {
            EXPECT_EQ(g->Form->Cells(1, r), "f" + g->Cells(1, r));
            EXPECT_EQ(g->GetCellInfo(1, r)->cformat, g->Cells(1, r));
        }
    }
    // composite key: integers padded, so 7 before 12; 0 contributes its text
    auto g = make({"12", "7", "0", "x"});
    g->Sort(1, 2, 1, -1, 0);
    EXPECT_EQ(col(*g), (QStringList{"0", "7", "12", "x"}));
    for (int r = 1; r < g->RowCount(); ++r)
        EXPECT_EQ(g->Form->Cells(1, r), "f" + g->Cells(1, r));
    // No two keys are equal here, so type 1 gives the exact reverse of the order above.
    g->Sort(1, 2, 1, -1, 1);
    EXPECT_EQ(col(*g), (QStringList{"x", "12", "7", "0"}));
}

TEST(ExGridSearch, MachRowSumAndCommonRow)
{
    TExGrid a, b;
    a.SetSize(3, 4);
    b.SetSize(3, 2);
    for (TExGrid* g : {&a, &b}) {
        g->SetCells(1, 0, "key");
        g->SetCells(2, 0, "val");
    }
    a.SetCells(1, 1, "k1");
    a.SetCells(1, 2, "k2");
    a.SetCells(1, 3, "k2");
    b.SetCells(1, 1, "k2");
    // Rows 2 and 3 both hold k2 and the later one is returned. The name "missing" matches no
    // caption and does not prevent the match.
    EXPECT_EQ(a.MachRow(&b, 1, "key,missing"), 3);
    b.SetCells(1, 1, "none");
    // No match gives 0, which is the caption row and so cannot be mistaken for a data row.
    EXPECT_EQ(a.MachRow(&b, 1, "key"), 0);
    a.SetCells(2, 1, "1.5");
    a.SetCells(2, 2, "2");
    a.SetCells(2, 3, "x");
    // The text x adds nothing: 1.5 + 2 + 0 = 3.5.
    EXPECT_DOUBLE_EQ(double(a.SumSelect(2, 1, 2, 3)), 3.5);
    b.SetCells(1, 1, "k2");
    b.SetCells(2, 1, "2");
    a.CommonRow(&b, 1);
    // rows whose key is not in b are gone; differing values emptied
    EXPECT_EQ(a.Cols(1), (QStringList{"key", "k2", "k2"}));
    // The first k2 row has 2 just as b does and keeps it; the second has x and is emptied.
    EXPECT_EQ(a.Cols(2), (QStringList{"val", "2", ""}));
}

TEST(ExGridFit, ExpandKeepsCollapsedColumnsAndColClose)
{
    TExGrid g;
    g.resize(600, 300);
    g.SetSize(3, 3);
    g.SetCells(0, 0, "a");
    g.SetCells(1, 0, "bb");
    g.SetCells(2, 0, "a very long caption text");
    // Columns whose caption is not in the list are collapsed to width 0.
    EXPECT_GT(g.ColClose("a,bb"), 0);
    EXPECT_EQ(g.ColWidths(2), 0);
    g.Expand(1, 0);
    EXPECT_EQ(g.ColWidths(2), 0);
    EXPECT_GT(g.ColWidths(1), 0);
    // With 0 as the first argument the collapsed column is opened again, and its long caption
    // makes it wider than column 1.
    g.Expand(0, 10);
    EXPECT_GT(g.ColWidths(2), g.ColWidths(1));
}

TEST(ExGridCopy, CopyAllAndCopySelect)
{
    TExGrid src;
    src.SetSize(3, 3);
    src.InitializeForm();
    src.InitializeHistory(3);
    src.Title = "見積";
    src.SetCells(1, 0, "品名");
    src.SetCells(2, 0, "数量");
    src.SetCells(2, 2, "5");
    src.Form->SetCells(2, 2, "$[2,1]");
    src.CellInfoCreate(2, 2)->ctype = 2;
    src.SetColWidths(2, 77);
    TExGrid dst;
    dst.CopyAll(&src);
    EXPECT_EQ(dst.Title, "見積");
    EXPECT_EQ(dst.Cells(2, 2), "5");
    ASSERT_NE(dst.Form, nullptr);
    EXPECT_EQ(dst.Form->Cells(2, 2), "$[2,1]");
    EXPECT_EQ(dst.GetCellInfo(2, 2)->ctype, 2);
    // Equal content but separate objects, so a later change to an info in the copy does not reach
    // the source.
    EXPECT_NE(dst.Objects(2, 2), src.Objects(2, 2));
    EXPECT_EQ(dst.ColWidths(2), 77);
    EXPECT_EQ(dst.hist.size(), 3u);

    TExGrid sel;
    // Columns come in the order of the list, so source column 2 becomes column 0. A caption the
    // source lacks still gets a column, with its caption set and its cells empty.
    sel.CopySelect(&src, "数量,無い");
    EXPECT_EQ(sel.ColCount(), 2);
    EXPECT_EQ(sel.Cells(0, 2), "5");
    EXPECT_EQ(sel.Cells(1, 0), "無い");
    EXPECT_EQ(sel.Cells(1, 2), "");

    TExGrid row;
    row.SetSize(3, 2);
    row.SetCells(1, 0, "数量");
    row.SetCells(1, 1, "old");
    // Columns are paired by caption, not by index: column 1 here takes from column 2 of src.
    row.RowSetJoin(1, &src, 1); // src's cell is empty: kept
    EXPECT_EQ(row.Cells(1, 1), "old");
    row.RowSet(1, &src, 1);
    EXPECT_EQ(row.Cells(1, 1), "");
}

TEST(ExGridHistory, RingOverwritesOldestAndRedoDropsAfterNewEdit)
{
    TExGrid g;
    g.SetSize(3, 3);
    g.InitializeHistory(3);
    for (int i = 1; i <= 4; ++i) {
        g.Select(1, 1, 1, 1);
        // The item is added before the text changes, because undo has to return to what the cell
        // held at that moment.
        g.HistoryAdd(GRID_CHANGECELL, false, g.Selection(), QString(), "セル編集");
        g.SetCells(1, 1, QString::number(i));
    }
    // one edit per undo, also once the ring has wrapped
    g.Undo();
    EXPECT_EQ(g.Cells(1, 1), "3");
    // Four edits went into three slots, so the undos give 3, 2 and 1, and the fourth finds nothing
    // left.
    for (int i = 0; i < 3; ++i)
        g.Undo();
    // the first edit fell out of the ring
    EXPECT_EQ(g.Cells(1, 1), "1");
    EXPECT_EQ(g.histcnt, 0);

    g.Redo();
    EXPECT_EQ(g.Cells(1, 1), "2");
    // An edit made after undoing ends the redo chain: histmax falls back to histcnt, so the Redo
    // below has nothing to apply.
    g.HistoryAdd(GRID_CHANGECELL, false, {2, 2, 2, 2}, QString(), "セル編集");
    EXPECT_EQ(g.histmax, g.histcnt);
    const QString before = g.Cells(1, 1);
    g.Redo();
    EXPECT_EQ(g.Cells(1, 1), before);
}

TEST(ExGridHistory, SelectionItemsCollapseAndOffHistoryRecordsNothing)
{
    TExGrid g;
    g.SetSize(3, 3);
    // Before InitializeHistory nothing is recorded and the result is 0.
    EXPECT_EQ(g.HistoryAdd(GRID_ETC, false, {}, "x", "m"), 0);
    g.InitializeHistory(5);
    g.HistoryAdd(GRID_SELECT, false, {1, 1, 1, 1}, QString(), QString());
    // A selection item straight after another is dropped and the first one stays, which is why the
    // undo below returns to cell (1,1).
    EXPECT_EQ(g.HistoryAdd(GRID_SELECT, false, {2, 2, 2, 2}, QString(), QString()), 0);
    EXPECT_EQ(g.histcnt, 1);
    EXPECT_TRUE(g.EnableHistory());
    g.Select(2, 2, 2, 2);
    g.Undo();
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 1, 1}));
    // A size of 0 switches the history off again, and Undo then returns 0.
    g.InitializeHistory(0);
    EXPECT_FALSE(g.EnableHistory());
    EXPECT_EQ(g.Undo(), 0);
}
