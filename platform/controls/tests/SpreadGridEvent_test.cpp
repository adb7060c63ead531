/*
 * Drives a shown SpreadGrid with mouse and key events and checks both the cells and the order of
 * the signals. The fixture gives each of five columns its own cell kind, then connects handlers
 * that write signals as text into one log, which the tests compare whole or in part. Cells are
 * numbered from 1, with 0 for headers and -1 for a whole row or column, while the Qt views below
 * count from 0. Once an edit has started, keys go to the focused editor instead of the grid, and
 * pending events are run before the result of the edit is read.
 */
#include "controls/SpreadGrid.h"

#include "Printers.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace pctl;

// A shown grid (offscreen) with one column of each kind the dialogs click.
class GridEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.resize(640, 320);
        g.setMaxCols(5);
        g.setMaxRows(8);
        g.setCol(1);
        // Row -1 makes the cell settings below apply to the whole column named by setCol.
        g.setRow(-1);
        g.setCellType(CellType::CheckBox);
        g.setCol(2);
        g.setCellType(CellType::Edit);
        g.setCol(3);
        g.setCellType(CellType::Number);
        g.setTypeNumberDecPlaces(1);
        g.setCol(4);
        g.setCellType(CellType::Button);
        g.setTypeButtonText(QStringLiteral("…"));
        g.setCol(5);
        g.setCellType(CellType::ComboBox);
        g.setTypeComboBoxList(QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        g.show();
        QApplication::setActiveWindow(&g);
        g.setFocus();
        // The handlers are connected after the set-up, so the log starts with what the test itself
        // does.
        QObject::connect(&g, &SpreadGrid::Click, [this](int c, int r) { log << QStringLiteral("Click %1,%2").arg(c).arg(r); });
        QObject::connect(&g, &SpreadGrid::ButtonClicked, [this](int c, int r, int d) {
            log << QStringLiteral("Button %1,%2,%3").arg(c).arg(r).arg(d);
        });
        QObject::connect(&g, &SpreadGrid::Change, [this](int c, int r) { log << QStringLiteral("Change %1,%2").arg(c).arg(r); });
        QObject::connect(&g, &SpreadGrid::BlockSelected, [this](int c, int r, int c2, int r2) {
            log << QStringLiteral("Block %1,%2,%3,%4").arg(c).arg(r).arg(c2).arg(r2);
        });
        QObject::connect(&g, &SpreadGrid::EditModeChanged, [this](int c, int r, int mode, bool changed) {
            log << QStringLiteral("Edit %1,%2,%3,%4").arg(c).arg(r).arg(mode).arg(changed ? 1 : 0);
        });
    }
    // Turns a cell number into a point in the viewport. The model counts from 0, so cell 1,1 is
    // index 0,0; headers lie outside the viewport and cannot be reached this way.
    QPoint at(int col, int row) const { return g.visualRect(g.sheet()->index(row - 1, col - 1)).center(); }
    void click(int col, int row, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(g.viewport(), b, m, at(col, row));
    }

    SpreadGrid g;
    QStringList log;
};

TEST_F(GridEvents, CheckCellClickTogglesAndReports)
{
    click(1, 2);
    EXPECT_EQ(g.GetText(1, 2), u"1");
    click(1, 2);
    EXPECT_EQ(g.GetText(1, 2), u"0");
    // The last number of Button is the new state, and Change follows it once the text has been
    // switched.
    EXPECT_EQ(log, (QStringList{"Click 1,2", "Button 1,2,1", "Change 1,2", "Click 1,2", "Button 1,2,0", "Change 1,2"}));
}

TEST_F(GridEvents, LockedCellsIgnoreClicksOnlyWhileProtected)
{
    // The grid is protected from the start, so the lock takes effect without a setProtect call. A
    // locked cell still reports Click, but neither toggles nor presses.
    g.setCol(1);
    g.setRow(3);
    g.setLock(true);
    g.setCol(4);
    g.setLock(true);
    click(1, 3);
    click(4, 3);
    EXPECT_EQ(g.GetText(1, 3), u"0");
    EXPECT_EQ(log, (QStringList{"Click 1,3", "Click 4,3"}));
    // Protection goes off while the lock flag stays set, and that alone makes the cell react
    // again.
    g.setProtect(false);
    log.clear();
    click(1, 3);
    EXPECT_EQ(g.GetText(1, 3), u"1");
    EXPECT_TRUE(log.contains("Button 1,3,1"));
}

TEST_F(GridEvents, ButtonCellReportsOnlyAReleaseOverItself)
{
    click(4, 5);
    EXPECT_EQ(log, (QStringList{"Click 4,5", "Button 4,5,1"}));
    log.clear();
    // The press reports Click at once; Button waits for the release, which here comes over column
    // 2 and so reports nothing.
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, at(4, 6));
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, at(2, 6));
    EXPECT_EQ(log, (QStringList{"Click 4,6"}));
}

TEST_F(GridEvents, LeaveCellCanKeepTheActiveCell)
{
    bool refuse = true;
    QStringList leaves;
    // The handler answers through the cancel pointer before the move is made. It reads refuse by
    // reference, so the test can change the answer between clicks.
    QObject::connect(&g, &SpreadGrid::LeaveCell, [&](int c, int r, int nc, int nr, bool* cancel) {
        leaves << QStringLiteral("%1,%2>%3,%4").arg(c).arg(r).arg(nc).arg(nr);
        *cancel = refuse;
    });
    // Moving the active cell from code asks no one: the list below holds only the two clicks.
    g.SetActiveCell(2, 2);
    click(2, 4);
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_TRUE(log.isEmpty());  // no click on a refused move
    refuse = false;
    click(2, 4);
    EXPECT_EQ(g.ActiveRow(), 4);
    // Both entries start at 2,2 because the refused click left the active cell there.
    EXPECT_EQ(leaves, (QStringList{"2,2>2,4", "2,2>2,4"}));
}

TEST_F(GridEvents, BlocksAddUpWithCtrlAndDragsReportABlock)
{
    click(2, 2);
    click(2, 5, Qt::ControlModifier);
    EXPECT_EQ(g.SelectionCount(), 2);
    EXPECT_TRUE(g.IsCellSelected(2, 2));
    // A click without Ctrl drops the two blocks and starts a single new one.
    click(2, 6);
    EXPECT_EQ(g.SelectionCount(), 1);
    log.clear();
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, at(3, 3));
    QTest::mouseMove(g.viewport(), at(2, 4));
    QTest::mouseMove(g.viewport(), at(2, 5));
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, at(2, 5));
    // The drag ran leftwards from 3,3 to 2,5, yet the block is reported with its smaller column
    // and row first.
    EXPECT_EQ(log.last(), u"Block 2,3,3,5");
    EXPECT_EQ(g.SelBlockRow2(), 5);
    // The mouse never crossed 3,4; it is selected because the block is the full rectangle between
    // the corners.
    EXPECT_TRUE(g.IsCellSelected(3, 4));
    // Shift extends the last block from its first corner.
    click(1, 1);
    click(4, 2, Qt::ShiftModifier);
    EXPECT_EQ(g.SelectionCount(), 1);
    EXPECT_EQ(log.last(), u"Block 1,1,4,2");
}

TEST_F(GridEvents, HeaderClicksReportHeaderCellsAndWholeRows)
{
    QHeaderView* rows = g.verticalHeader();
    // Section 2 of the Qt header is row 3 of the grid.
    const QPoint p(rows->width() / 2, rows->sectionViewportPosition(2) + rows->sectionSize(2) / 2);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, p);
    // Column 0 names the header cell that was clicked, and -1 in the block stands for every
    // column, which is why cell 5,3 counts as selected.
    EXPECT_EQ(log, (QStringList{"Click 0,3", "Block -1,3,-1,3"}));
    EXPECT_TRUE(g.IsHeaderCell(0, 3));
    EXPECT_TRUE(g.IsCellSelected(5, 3));
    EXPECT_EQ(g.ActiveRow(), 3);
}

TEST_F(GridEvents, KeyDownMaySwallowKeysAndArrowsSkipHiddenRows)
{
    bool swallow = true;
    QList<int> keys;
    // The handler gets a pointer to the key code, and setting it to 0 keeps the key from the grid.
    // The first Down is therefore logged as 40 but does not move the active cell.
    QObject::connect(&g, &SpreadGrid::KeyDown, [&](int* k, int) {
        keys << *k;
        if (swallow)
            *k = 0;
    });
    g.SetActiveCell(2, 1);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.ActiveRow(), 1);
    swallow = false;
    // A height of 0 hides a row, so Down goes from 1 straight to 4 and Up comes back to 1.
    g.setRowHeight(2, 0);
    g.setRowHeight(3, 0);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.ActiveRow(), 4);
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(keys, (QList<int>{40, 40, 38}));
}

TEST_F(GridEvents, TypingEditsANumberCellWithTheInputMethodOff)
{
    g.SetActiveCell(3, 2);
    // The first digit goes to the grid, which opens an editor that already holds it. The next keys
    // must go to that editor.
    QTest::keyClicks(&g, QStringLiteral("1"));
    ASSERT_TRUE(g.EditMode());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("2"));
    EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled));
    QTest::keyClicks(editor, QStringLiteral("x.25"));  // the letter and the second decimal are refused
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(3, 2), u"12.2");
    // The third number is the edit mode, on then off, and the fourth tells whether the text
    // changed. Change comes before the edit is reported as ended.
    EXPECT_EQ(log, (QStringList{"Edit 3,2,1,0", "Change 3,2", "Edit 3,2,0,1"}));
}

TEST_F(GridEvents, EditingWithoutAChangeReportsNone)
{
    g.SetText(2, 3, QStringLiteral("配管"));
    g.SetActiveCell(2, 3);
    // F2 opens the editor on the present text. Enter then leaves it as it was, so the closing
    // entry ends in 0 and no Change is sent.
    QTest::keyClick(&g, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->testAttribute(Qt::WA_InputMethodEnabled));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(log, (QStringList{"Edit 2,3,1,0", "Edit 2,3,0,0"}));
}

TEST_F(GridEvents, ListCellReportsTheChoice)
{
    QStringList combos;
    QObject::connect(&g, &SpreadGrid::ComboSelChange, [&](int c, int r) { combos << QStringLiteral("%1,%2").arg(c).arg(r); });
    click(5, 2);
    auto* box = g.findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    // Setting the index from code does not make a QComboBox send activated, so the signal is sent
    // by hand as a user's choice would send it. Index 2 is the third entry, 3.
    box->setCurrentIndex(2);
    emit box->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(g.GetText(5, 2), u"3");
    EXPECT_EQ(g.sheet()->cell(5, 2).listIndex, 2);
    EXPECT_EQ(combos, QStringList{"5,2"});
    EXPECT_TRUE(log.contains("Change 5,2"));
}

TEST_F(GridEvents, RightClickReportsTheCell)
{
    int seen[3] = {};
    QObject::connect(&g, &SpreadGrid::RightClick, [&](int type, int c, int r, int, int) {
        seen[0] = type;
        seen[1] = c;
        seen[2] = r;
    });
    click(4, 7, {}, Qt::RightButton);
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 4);
    EXPECT_EQ(seen[2], 7);
    int col = 0, row = 0;
    // The lookup takes positions within the whole grid. Mapping from the viewport adds the space
    // taken by the headers.
    const QPoint inGrid = g.viewport()->mapTo(&g, at(4, 7));
    ASSERT_TRUE(g.GetCellFromScreenCoord(col, row, inGrid.x(), inGrid.y()));
    EXPECT_EQ(col, 4);
    EXPECT_EQ(row, 7);
}

TEST_F(GridEvents, EditorKeysReachTheGridKeyDownFirst)
{
    QList<int> keys;
    QObject::connect(&g, &SpreadGrid::KeyDown, [&](int* k, int) {
        keys << *k;
        if (*k == 'Q')
            *k = 0;
    });
    g.SetActiveCell(2, 1);
    EXPECT_TRUE(g.testAttribute(Qt::WA_InputMethodEnabled));
    QTest::keyClick(&g, Qt::Key_A);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Q);  // swallowed
    QTest::keyClick(editor, Qt::Key_B);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // The A that opened the editor is reported once, not again from the editor. Q is reported but
    // never reaches the text, and Enter arrives as 13.
    EXPECT_EQ(keys, (QList<int>{'A', 'Q', 'B', 13}));
    EXPECT_EQ(g.GetText(2, 1), u"ab");
    // On a number cell the grid itself keeps the input method off.
    g.SetActiveCell(3, 1);
    EXPECT_FALSE(g.testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(GridEvents, LeavingACellEndsItsEditFirst)
{
    QStringList seen;
    QObject::connect(&g, &SpreadGrid::LeaveCell, [&](int c, int r, int nc, int nr, bool*) {
        // Reading the cell inside the handler shows whether the typed text was already stored when
        // LeaveCell was sent.
        seen << QStringLiteral("%1,%2>%3,%4 %5").arg(c).arg(r).arg(nc).arg(nr).arg(g.GetText(c, r));
    });
    g.SetActiveCell(2, 2);
    QTest::keyClick(&g, Qt::Key_K);
    ASSERT_TRUE(g.EditMode());
    click(2, 5);
    EXPECT_FALSE(g.EditMode());
    // Tab out of an editor is a move to the next cell like any other.
    g.SetText(3, 5, QStringLiteral("1"));
    QTest::keyClick(&g, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_M);
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(g.ActiveCol(), 3);
    EXPECT_EQ(seen, (QStringList{"2,2>2,5 k", "2,5>3,5 m"}));
    // Two edits give a start and an end each; the move to 3,5 opens no third one.
    EXPECT_EQ(log.filter("Edit").size(), 4);
}

TEST(GridScroll, TopLeftChangeReportsTheFirstShownCell)
{
    SpreadGrid g;
    g.resize(300, 200);
    g.setMaxCols(30);
    g.setMaxRows(200);
    g.show();
    QList<int> moves;
    QObject::connect(&g, &SpreadGrid::TopLeftChange, [&](int ol, int ot, int nl, int nt) { moves << ol << ot << nl << nt; });
    g.setTopRow(50);
    EXPECT_EQ(g.TopRow(), 50);
    g.setLeftCol(7);
    EXPECT_EQ(g.LeftCol(), 7);
    // Each signal gives the old left column and top row, then the new ones: 1,1 to 1,50 and then
    // 1,50 to 7,50.
    EXPECT_EQ(moves, (QList<int>{1, 1, 1, 50, 1, 50, 7, 50}));
    g.setTopRow(0);  // outside: ignored
    EXPECT_EQ(g.TopRow(), 50);
}

TEST(GridRange, ClearRangeKeepsOrDropsTheCellSettings)
{
    SpreadGrid g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    g.setCol(2);
    g.setRow(2);
    g.setCellType(CellType::CheckBox);
    g.setText(QStringLiteral("1"));
    g.setLock(true);
    // With true only the text goes: the check box falls back to 0 and stays locked. With false the
    // kind and the lock go too, and the corners may come in reverse order.
    g.ClearRange(1, 1, 3, 3, true);
    EXPECT_EQ(g.GetText(2, 2), u"0");
    EXPECT_EQ(g.CellType(), CellType::CheckBox);
    EXPECT_TRUE(g.Lock());
    g.ClearRange(3, 3, 1, 1, false);
    EXPECT_EQ(g.CellType(), CellType::Edit);
    EXPECT_FALSE(g.Lock());
}

TEST(GridHeaders, HeaderCellsShowTheirColour)
{
    SpreadGrid g;
    g.resize(300, 200);
    g.setMaxCols(3);
    g.setMaxRows(3);
    g.SetText(2, 0, QStringLiteral("口径"));
    g.setCol(2);
    g.setRow(0);
    g.setBackColor(RGB(255, 255, 0));
    ASSERT_TRUE(g.sheet()->cell(2, 0).back.has_value());
    g.show();
    QHeaderView* h = g.horizontalHeader();
    const QImage img = h->grab().toImage();
    // Section 1 is column 2. The sample lies 3 pixels inside the section, and the same spot in
    // column 1 shows that the colour does not spread.
    const int x = h->sectionViewportPosition(1) + 3;
    EXPECT_EQ(QColor(img.pixel(x, 3)), QColor(255, 255, 0));
    EXPECT_NE(QColor(img.pixel(h->sectionViewportPosition(0) + 3, 3)), QColor(255, 255, 0));
}

TEST_F(GridEvents, RemovingTheEditedRowEndsTheEdit)
{
    g.SetActiveCell(2, 8);
    QTest::keyClick(&g, Qt::Key_Z);
    ASSERT_TRUE(g.EditMode());
    // Row 8 disappears while its editor is open, so the edit has to end first and is still
    // reported as changed.
    g.setMaxRows(5);
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(log.last(), u"Edit 2,8,0,1");
    g.SetActiveCell(2, 5);
    QTest::keyClick(&g, Qt::Key_Y);
    ASSERT_TRUE(g.EditMode());
    // The inserted row pushes row 5 down to 6, and the typed y must move with it.
    g.InsertRows(1, 1);
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.GetText(2, 6), u"y");
}
