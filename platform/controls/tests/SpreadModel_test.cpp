/*
 * Tests the cell store and the settings of SpreadGrid through direct calls, with no window shown
 * and no events sent. Most tests share a grid of six columns and five rows and follow one pattern:
 * choose a cell, row, column or block with setCol and setRow, change a setting, then read cells
 * back. That choice stays in force between calls, so the order of the calls matters. Positions
 * outside the grid are harmless to read or write: reads give empty text and writes are ignored.
 */
#include "controls/SpreadGrid.h"

#include "Printers.h"

#include <gtest/gtest.h>

using namespace pctl;

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setMaxCols(6);
        g.setMaxRows(5);
    }
    SpreadGrid g;
};

// What is written to the cell, then what Text and Value must give back.
struct KindCase {
    CellType type;
    const char* typed;
    const char* text;
    const char* value;
};

TEST_F(GridFixture, CellKindsShowAndKeepTheirTexts)
{
    // A check box turns what it is given into 0 or 1: -1 counts as set, while empty text and x
    // count as not set.
    const KindCase cases[] = {
        {CellType::Edit, "配管", "配管", "配管"},
        {CellType::CheckBox, "1", "1", "1"},
        {CellType::CheckBox, "", "0", "0"},
        {CellType::CheckBox, "-1", "1", "1"},
        {CellType::CheckBox, "x", "0", "0"},
        {CellType::Color, "5", "5", "5"},
        {CellType::Button, "名称", "名称", "名称"},
        {CellType::StaticText, "固定", "固定", "固定"},
    };
    for (const auto& c : cases) {
        g.setCol(2);
        g.setRow(3);
        // All cases use the same cell, so a new kind must fully replace the last one. The kind is
        // set before the text because it decides how the text is kept.
        g.setCellType(c.type);
        g.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(g.Text(), QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(g.Value(), QString::fromUtf8(c.value)) << c.typed;
    }
}

TEST_F(GridFixture, NumberCellsShowTheirDecimals)
{
    g.setCol(3);
    // The kind and decimals are set for the whole column, and for this reason row 7, added below,
    // also shows 1.00.
    g.setRow(-1);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecPlaces(2);
    g.SetText(3, 1, QStringLiteral("2700"));
    g.SetText(3, 2, QStringLiteral("-1.005"));
    g.SetText(3, 3, QStringLiteral("abc"));
    EXPECT_EQ(g.GetText(3, 1), u"2700.00");
    // The half is rounded away from zero as written in decimal, although a double holds 1.005
    // slightly too small.
    EXPECT_EQ(g.GetText(3, 2), u"-1.01");
    EXPECT_EQ(g.GetText(3, 3), u"abc");
    double v = 0;
    ASSERT_TRUE(g.GetFloat(3, 1, v));
    EXPECT_DOUBLE_EQ(v, 2700);
    // Text that is no number stays visible in the cell, but GetFloat refuses it.
    EXPECT_FALSE(g.GetFloat(3, 3, v));
    // Rows added later take the column's setting.
    g.setMaxRows(7);
    g.SetText(3, 7, QStringLiteral("1"));
    EXPECT_EQ(g.GetText(3, 7), u"1.00");
}

TEST_F(GridFixture, ListCellsKeepIndexAndTextTogether)
{
    g.setCol(6);
    g.setRow(2);
    g.setCellType(CellType::ComboBox);
    // Tabs separate the entries, which count from 0, so index 2 is the third. Setting the index
    // changes the text and setting the text looks up the index; -1 means no entry matches.
    g.setTypeComboBoxList(QStringLiteral("※全て\t平面\t立面"));
    g.setTypeComboBoxCurSel(2);
    EXPECT_EQ(g.Text(), u"立面");
    g.setText(QStringLiteral("平面"));
    EXPECT_EQ(g.TypeComboBoxCurSel(), 1);
    g.setText(QStringLiteral("無い"));
    EXPECT_EQ(g.TypeComboBoxCurSel(), -1);
    // An index past the list selects nothing and empties the text.
    g.setTypeComboBoxCurSel(9);
    EXPECT_EQ(g.TypeComboBoxCurSel(), -1);
    EXPECT_EQ(g.Text(), u"");
}

struct LockCase {
    CellType type;
    bool lock;
    bool protect;
    bool editable;
};

TEST_F(GridFixture, LockedCellsAreReadOnlyOnlyWhenProtected)
{
    // Check boxes, buttons and fixed texts are not editable even when unlocked, since here
    // editable means that text can be typed in.
    const LockCase cases[] = {
        {CellType::Edit, false, true, true},     {CellType::Edit, true, true, false},
        {CellType::Edit, true, false, true},     {CellType::Number, true, true, false},
        {CellType::ComboBox, false, true, true}, {CellType::CheckBox, false, true, false},
        {CellType::Button, false, true, false},  {CellType::StaticText, false, true, false},
    };
    for (const auto& c : cases) {
        g.setProtect(c.protect);
        g.setCol(1);
        g.setRow(1);
        g.setCellType(c.type);
        g.setLock(c.lock);
        EXPECT_EQ(g.sheet()->isEditable(1, 1), c.editable) << int(c.type) << c.lock << c.protect;
    }
    EXPECT_FALSE(g.sheet()->isEditable(0, 1));  // headers never
    EXPECT_FALSE(g.sheet()->isEditable(1, 0));
}

TEST_F(GridFixture, BlockModeAndWholeRowsAndColumns)
{
    g.setBlockMode(true);
    g.setCol(1);
    g.setRow(2);
    g.setCol2(6);
    g.setRow2(3);
    g.setBackColor(RGB(192, 255, 255));
    // With block mode off, setCol and setRow choose a single cell again, or a whole row or column
    // through -1.
    g.setBlockMode(false);
    g.setCol(-1);
    g.setRow(5);
    g.setLock(true);
    g.setCol(4);
    g.setRow(-1);
    g.setForeColor(RGB(0, 100, 255));
    // A COLORREF keeps red in its lowest byte, so RGB(192, 255, 255) reads as 0xFFFFC0 and RGB(0,
    // 100, 255) as 0xFF6400. The cells lie just inside and just outside the areas set above.
    struct { int col, row; COLORREF back; bool lock; COLORREF fore; } expect[] = {
        {1, 1, 0xFFFFFF, false, 0x000000}, {1, 2, 0xFFFFC0, false, 0x000000}, {6, 3, 0xFFFFC0, false, 0x000000},
        {6, 4, 0xFFFFFF, false, 0x000000}, {3, 5, 0xFFFFFF, true, 0x000000},  {4, 1, 0xFFFFFF, false, 0xFF6400},
    };
    for (const auto& e : expect) {
        g.setCol(e.col);
        g.setRow(e.row);
        EXPECT_EQ(g.BackColor(), e.back) << e.col << "," << e.row;
        EXPECT_EQ(g.Lock(), e.lock) << e.col << "," << e.row;
        EXPECT_EQ(g.ForeColor(), e.fore) << e.col << "," << e.row;
    }
}

TEST_F(GridFixture, RowHeightZeroHidesTheRow)
{
    const int normal = g.RowHeight(1);
    EXPECT_GT(normal, 0);
    g.setRowHeight(2, 0);
    EXPECT_TRUE(g.RowHidden(2));
    // The Qt view counts from 0, so its row 1 is row 2 of the grid.
    EXPECT_TRUE(g.isRowHidden(1));
    g.setRowHeight(2, normal);
    EXPECT_FALSE(g.isRowHidden(1));
    g.setColHidden(5, true);
    EXPECT_TRUE(g.isColumnHidden(4));
    EXPECT_TRUE(g.ColHidden(5));
    // Heights follow their rows through inserts and deletes.
    g.setRowHeight(3, 0);
    // Two new rows move the hidden row from 3 to 5; deleting three moves it on to 2 and leaves 5 +
    // 2 - 3 = 4 rows.
    g.InsertRows(1, 2);
    EXPECT_TRUE(g.RowHidden(5));
    EXPECT_FALSE(g.RowHidden(3));
    g.DeleteRows(1, 3);
    EXPECT_TRUE(g.RowHidden(2));
    EXPECT_EQ(g.MaxRows(), 4);
}

TEST_F(GridFixture, InsertAndDeleteMoveTheCells)
{
    for (int r = 1; r <= 5; ++r)
        g.SetText(1, r, QString::number(r));
    g.InsertRows(2, 2);
    EXPECT_EQ(g.MaxRows(), 7);
    QStringList col1;
    for (int r = 1; r <= 7; ++r)
        col1 << g.GetText(1, r);
    EXPECT_EQ(col1, (QStringList{"1", "", "", "2", "3", "4", "5"}));
    // Only rows 6 and 7 of the ten asked for exist, so five remain.
    g.DeleteRows(6, 10);  // cut to what exists
    EXPECT_EQ(g.MaxRows(), 5);
    g.SetText(7, 0, QStringLiteral("x"));  // outside: ignored
    g.SetText(3, 0, QStringLiteral("口径"));
    // Headers move with their columns: the text goes from column 3 to 4 here, and back to 3 when
    // column 1 is deleted.
    g.InsertCols(3, 1);
    EXPECT_EQ(g.MaxCols(), 7);
    EXPECT_EQ(g.GetText(4, 0), u"口径");
    EXPECT_EQ(g.GetText(3, 0), u"");
    g.DeleteCols(1, 1);
    EXPECT_EQ(g.GetText(3, 0), u"口径");
    EXPECT_EQ(g.GetText(1, 1), u"");
    EXPECT_EQ(g.GetText(99, 99), u"");
    QString out;
    EXPECT_FALSE(g.GetText(99, 99, out));
}

struct BlockCase {
    Block b;
    int col, row;
    bool in;
};

TEST(SpreadBlock, ContainsCellsOfRectanglesRowsAndColumns)
{
    // Corners may come in either order, and -1 leaves that direction open: rows 5 to 7 hold column
    // 99 as well.
    const BlockCase cases[] = {
        {{2, 2, 4, 3}, 3, 3, true},  {{2, 2, 4, 3}, 5, 3, false}, {{4, 3, 2, 2}, 2, 2, true},
        {{-1, 5, -1, 7}, 99, 6, true}, {{-1, 5, -1, 7}, 1, 8, false}, {{3, -1, 3, -1}, 3, 200, true},
        {{3, -1, 3, -1}, 2, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.b.contains(c.col, c.row), c.in) << c.col << "," << c.row;
}

TEST_F(GridFixture, SelectionBlocksAccumulate)
{
    g.SelectBlock(-1, 2, -1, 2);
    // The true adds this block to the first instead of replacing it.
    g.sheet()->selectBlock(Block{-1, 4, -1, 5}, true);
    EXPECT_EQ(g.SelectionCount(), 2);
    int c = 0, r = 0, c2 = 0, r2 = 0;
    // Selections count from 0, so 1 is the second block, which SelBlockRow also reports as the
    // latest.
    ASSERT_TRUE(g.GetSelection(1, c, r, c2, r2));
    EXPECT_EQ(r, 4);
    EXPECT_EQ(r2, 5);
    EXPECT_EQ(g.SelBlockRow(), 4);
    EXPECT_TRUE(g.IsCellSelected(3, 2));
    EXPECT_FALSE(g.IsCellSelected(3, 3));
    EXPECT_FALSE(g.GetSelection(2, c, r, c2, r2));
    g.ClearSelection();
    EXPECT_EQ(g.SelectionCount(), 0);
    // With no block left, the active row is given instead.
    EXPECT_EQ(g.SelBlockRow(), g.ActiveRow());
}

TEST_F(GridFixture, ShrinkingKeepsTheActiveCellInside)
{
    g.SetActiveCell(6, 5);
    // The active cell 6,5 is pulled in to the new last row and column, 3,2.
    g.setMaxRows(2);
    g.setMaxCols(3);
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_EQ(g.ActiveCol(), 3);
    g.setMaxRows(0);
    EXPECT_EQ(g.GetText(1, 1), u"");
}
