/*
 * Drives TExGrid with key and mouse events and checks which editor opens and what ends up in the
 * cell. ShowObject picks the editor from the cell's format record or its descriptor in Form, and
 * entries in row 0 of either serve the whole column. Enter or HideObject(true) stores the value,
 * Escape drops it, and FOnUpdateCell reports what was stored. Most tests share one fixture that
 * logs these reports; the last test covers TExCombo by itself.
 */
#include "vorn150d/grid/Exgrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace {

// The press goes straight to w, whichever widget has the focus, and is handled before sendEvent
// returns, so results can be checked at once.
void key(QWidget* w, int k, const QString& text = QString(), Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, k, m, text);
    QCoreApplication::sendEvent(w, &press);
}

// All characters go to w, even when the first has opened an editor. A grid must therefore pass the
// later ones on to its editor.
void type(QWidget* w, const QString& s)
{
    // Qt's key codes for ASCII letters are those of the capitals, hence toUpper. Other characters
    // travel as text with key 0.
    for (QChar c : s)
        key(w, c.unicode() < 128 ? int(c.toUpper().unicode()) : 0, QString(c));
}

void click(TExGrid& g, int col, int row, Qt::MouseButton b = Qt::LeftButton)
{
    // CellRect gives viewport coordinates, so both events go to the viewport and not to the grid
    // itself.
    const QPoint p = g.CellRect(col, row).center();
    QMouseEvent press(QEvent::MouseButtonPress, p, g.viewport()->mapToGlobal(p), b, b, Qt::NoModifier);
    QCoreApplication::sendEvent(g.viewport(), &press);
    // On release the list of held buttons is empty, because Qt reports the state after the event.
    QMouseEvent release(QEvent::MouseButtonRelease, p, g.viewport()->mapToGlobal(p), b, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(g.viewport(), &release);
}

// A shown 4 × 5 sheet with a formula grid, history and an update log.
class ExGridEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.resize(500, 300);
        g.SetSize(4, 5);
        g.InitializeForm();
        g.InitializeHistory(10);
        for (int c = 0; c < 4; ++c)
            g.SetColWidths(c, 100);
        // Each report is logged as col,row=text, so a test can compare count, order and content in
        // one check.
        g.FOnUpdateCell = [this](QObject*, int c, int r, QString& t) { updates << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(t); };
        // Qt calls a child visible only when its window is shown, and the tests ask isVisible of
        // the editors.
        g.show();
        g.FocusCell(1, 1);
    }
    TExGrid g;
    QStringList updates;
};

} // namespace

TEST_F(ExGridEdit, TypingOpensTextEditorAndEnterStores)
{
    type(&g, "12");
    ASSERT_TRUE(g.EditMode);
    ASSERT_TRUE(g.Edit->isVisible());
    EXPECT_EQ(g.Edit->text(), "12");
    key(g.Edit, Qt::Key_Return);
    EXPECT_FALSE(g.EditMode);
    EXPECT_EQ(g.Cells(1, 1), "12");
    EXPECT_EQ(updates, QStringList{"1,1=12"});
    // Two keys were typed but there is one history item: it is the store that is recorded, not the
    // typing.
    EXPECT_EQ(g.histcnt, 1);
    g.Undo();
    EXPECT_EQ(g.Cells(1, 1), "");
}

TEST_F(ExGridEdit, EscapeKeepsCellAndUnchangedEnterOnlyNotifies)
{
    g.SetCells(1, 1, "old");
    key(&g, Qt::Key_Return);
    ASSERT_TRUE(g.Edit->isVisible());
    g.Edit->setText("new");
    key(g.Edit, Qt::Key_Escape);
    EXPECT_EQ(g.Cells(1, 1), "old");
    EXPECT_TRUE(updates.isEmpty());
    key(&g, Qt::Key_Return);
    key(g.Edit, Qt::Key_Return);
    // Enter without a change still reports the old text, but it adds nothing to the history.
    EXPECT_EQ(updates, QStringList{"1,1=old"});
    EXPECT_EQ(g.histcnt, 0);
}

TEST(ExGridFocus, LeavingTheGridStoresTheEditorValue)
{
    QWidget win;
    auto* g = new TExGrid(&win);
    auto* other = new QLineEdit(&win);
    g->setGeometry(0, 0, 400, 200);
    other->setGeometry(0, 210, 100, 20);
    g->SetSize(3, 3);
    win.show();
    // Keyboard focus is given only within the active window, so the focus checks below depend on
    // this call.
    QApplication::setActiveWindow(&win);
    g->setFocus();
    g->FocusCell(1, 1);
    type(g, "z");
    ASSERT_TRUE(g->EditMode);
    ASSERT_EQ(QApplication::focusWidget(), g->Edit);
    // The focus leaves the editor, not the grid, and no key is pressed: the loss of focus alone
    // must store z.
    other->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_FALSE(g->EditMode);
    EXPECT_EQ(g->Cells(1, 1), "z");
}

TEST_F(ExGridEdit, ArrowKeyInEditorStoresAndMovesCursor)
{
    g.FocusCell(1, 2);
    type(&g, "x");
    // One key press does both jobs: it stores x in row 2 and then moves the cursor up to row 1.
    key(g.Edit, Qt::Key_Up);
    EXPECT_FALSE(g.EditMode);
    EXPECT_EQ(g.Cells(1, 2), "x");
    EXPECT_EQ(g.Row(), 1);
}

TEST_F(ExGridEdit, NumberCellsSwitchTheInputMethodOff)
{
    // The number type is set on the header in row 0 and must reach the cell in row 1.
    g.CellInfoCreate(2, 0)->ctype = 2;
    g.FocusCell(2, 1);
    key(&g, Qt::Key_Return);
    ASSERT_TRUE(g.Edit->isVisible());
    EXPECT_FALSE(g.Edit->testAttribute(Qt::WA_InputMethodEnabled));
    key(g.Edit, Qt::Key_Escape);
    g.FocusCell(1, 1);
    key(&g, Qt::Key_Return);
    // The same Edit serves text and number cells, so the input method has to be switched on again
    // after a number cell.
    EXPECT_TRUE(g.Edit->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(ExGridEdit, LocksAndRefusalOpenNothing)
{
    struct Case {
        int lockCol, lockRow;
    };
    // For cell 1,1 a lock on the cell, on its row header or on its column header is enough. Each
    // is taken off again before the next, so each is tested alone.
    for (Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}}) {
        g.CellInfoCreate(c.lockCol, c.lockRow)->lock = true;
        EXPECT_FALSE(g.ShowObject()) << c.lockCol << "," << c.lockRow;
        EXPECT_FALSE(g.EditMode);
        g.CellInfo(c.lockCol, c.lockRow)->lock = false;
    }
    g.FOnEditCell = [](QObject*, int, int, bool& allowed) { allowed = false; };
    // All locks are off by now, so only the handler's false keeps the editor shut.
    EXPECT_FALSE(g.ShowObject());
    EXPECT_FALSE(g.EditMode);
}

TEST_F(ExGridEdit, CheckCellCyclesWithoutUndoItems)
{
    g.Form->SetCells(1, 0, "@CHK,✓");
    // A check cell changes at once and opens no editor, so false here does not mean that nothing
    // happened.
    EXPECT_FALSE(g.ShowObject());
    EXPECT_EQ(g.Cells(1, 1), "✓");
    EXPECT_FALSE(g.ShowObject());
    EXPECT_EQ(g.Cells(1, 1), "");
    EXPECT_EQ(updates, (QStringList{"1,1=✓", "1,1="}));
    EXPECT_EQ(g.histcnt, 0);
    g.Form->SetCells(1, 0, "@CHK,a,b");
    // After the last state comes the empty text, so b is followed by nothing and not by a.
    g.SetCells(1, 1, "b");
    g.ShowObject();
    EXPECT_EQ(g.Cells(1, 1), "");
    g.SetCells(1, 1, "zz"); // matches nothing: stays
    g.ShowObject();
    EXPECT_EQ(g.Cells(1, 1), "zz");
}

TEST_F(ExGridEdit, UpDownStartsAtScaledPositionAndSteps)
{
    g.Form->SetCells(1, 1, "@UPD,,,0.5,0.0");
    g.SetCells(1, 1, "2");
    ASSERT_TRUE(g.ShowObject());
    EXPECT_TRUE(g.UpDown->isVisible());
    // The position counts steps, not the value itself: 2 / 0.5 = 4. One step up makes 5, and 5 *
    // 0.5 is written as 2.5 in the format 0.0.
    EXPECT_EQ(g.UpDown->Position, 4);
    // The two empty fields of the descriptor leave these limits in place.
    EXPECT_EQ(g.UpDown->Min, -32766);
    EXPECT_EQ(g.UpDown->Max, 32767);
    g.UpDown->Step(1);
    EXPECT_EQ(g.Edit->text(), "2.5");
    // A step is reported right away, while the editor is still open.
    EXPECT_EQ(updates, QStringList{"1,1=2.5"});
    EXPECT_EQ(g.Undo(), 0); // nothing while the editor is open
    key(g.Edit, Qt::Key_Return);
    EXPECT_EQ(g.Cells(1, 1), "2.5");
    // wraps at the ends
    g.Form->SetCells(1, 1, "@UPD,0,2,1,0");
    g.ShowObject();
    // The cell still holds 2.5, so a step up passes the limit of 2 and comes out at the lower end,
    // 0.
    g.UpDown->Step(1);
    EXPECT_EQ(g.Edit->text(), "0");
    g.HideObject(false);
}

TEST_F(ExGridEdit, ComboListPutsChosenItemIntoTheCell)
{
    g.Form->SetCells(1, 1, "@CMB,赤,青,\"黄,緑\"");
    ASSERT_TRUE(g.ShowObject());
    EXPECT_TRUE(g.Combo->isVisible());
    EXPECT_EQ(g.Combo->FItems, (QStringList{"赤", "青", "黄,緑"}));
    // The drop-down control takes 16 pixels of the width of Pop, and the text field gets the rest.
    EXPECT_EQ(g.Edit->width(), g.Pop->width() - 16);
    g.Combo->SetItemIndex(2);
    // A choice goes into the text field first; the cell receives it only when Enter stores it.
    EXPECT_EQ(g.Edit->text(), "黄,緑");
    key(g.Edit, Qt::Key_Return);
    EXPECT_EQ(g.Cells(1, 1), "黄,緑");
}

TEST_F(ExGridEdit, AttachedControlsAreBorrowedAndGivenBack)
{
    QWidget home;
    auto* combo = new TExCombo(&home);
    combo->FItems = {"x", "y"};
    // A control attached through pobject is moved into Pop for the edit. It must return to its
    // former parent afterwards, whether the edit ends by Enter or by HideObject.
    g.CellInfoCreate(1, 1)->pobject = combo;
    ASSERT_TRUE(g.ShowObject());
    EXPECT_EQ(combo->parentWidget(), g.Pop);
    EXPECT_EQ(combo->Associate, g.Edit);
    // The choice reaches the cell through Associate, which ShowObject pointed at the text field.
    combo->SetItemIndex(1);
    key(g.Edit, Qt::Key_Return);
    EXPECT_EQ(combo->parentWidget(), &home);
    EXPECT_EQ(g.Cells(1, 1), "y");

    auto* button = new QPushButton("…", &home);
    g.CellInfo(1, 1)->pobject = button;
    ASSERT_TRUE(g.ShowObject());
    EXPECT_EQ(button->parentWidget(), g.Pop);
    g.HideObject(true);
    EXPECT_EQ(button->parentWidget(), &home);

    QComboBox box;
    box.addItems({"p", "q"});
    g.CellInfo(1, 1)->pobject = &box;
    ASSERT_TRUE(g.ShowObject());
    // A QComboBox serves only as a source of items; the grid's own Combo does the editing.
    EXPECT_EQ(g.Combo->FItems, (QStringList{"p", "q"}));
    g.HideObject(false);
    g.CellInfo(1, 1)->pobject = &home; // another class: no editor
    EXPECT_FALSE(g.ShowObject());
}

TEST_F(ExGridEdit, PickListRewritesTheHeaderDescriptor)
{
    g.Form->SetCells(1, 0, "@GRD,\"a,1\",b");
    // False again does not mean that nothing opened: the pick list is a window of its own, not an
    // editor inside the cell.
    EXPECT_FALSE(g.ShowObject());
    ASSERT_TRUE(g.CmbBox && g.CmbBox->isVisible());
    EXPECT_EQ(g.CmbList->RowCount(), 2);
    // The cells of an item start in column 1, so a,1 fills columns 1 and 2 of the first row.
    EXPECT_EQ(g.CmbList->Cells(1, 0), "a");
    EXPECT_EQ(g.CmbList->Cells(2, 0), "1");
    g.CmbList->SetCells(1, 1, "b,c");
    EXPECT_TRUE(g.HideObject(true));
    // Quoting happens twice. The cell b,c is quoted within its row, then the row is quoted as an
    // item with its quotes doubled, which makes three on each side. In a,1 the comma separates two
    // cells, so one pair is enough.
    EXPECT_EQ(g.Form->Cells(1, 0), "@GRD,\"a,1\",\"\"\"b,c\"\"\"");
    // The edited list goes back to the header it was read from, not to the Form cell at the
    // cursor.
    EXPECT_EQ(g.Form->Cells(1, 1), "");
    // the same editor opens again with the edited rows
    g.ShowObject();
    EXPECT_EQ(g.CmbList->Cells(1, 1), "b,c");
    // a double click on a row picks it for the cell and closes the window
    QWidget* vp = g.CmbList->viewport();
    const QPoint p = g.CmbList->CellRect(1, 1).center();
    QMouseEvent press(QEvent::MouseButtonPress, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vp, &press);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vp, &dbl);
    EXPECT_FALSE(g.CmbBox->isVisible());
    EXPECT_FALSE(g.EditMode);
    EXPECT_EQ(g.Cells(1, 1), "b,c");
}

TEST_F(ExGridEdit, MaskColourAndUnknownDescriptors)
{
    // The third field decides whether the mask's own characters are stored: with 0 the hyphen is
    // left out, with 1 the cell gets 765-4321.
    g.Form->SetCells(1, 1, "@MSK,000-0000,0,_");
    ASSERT_TRUE(g.ShowObject());
    EXPECT_TRUE(g.MaskEdit->isVisible());
    g.MaskEdit->setText("1234567");
    key(g.MaskEdit, Qt::Key_Return);
    EXPECT_EQ(g.Cells(1, 1), "1234567");
    g.Form->SetCells(1, 1, "@MSK,000-0000,1,_");
    g.ShowObject();
    g.MaskEdit->setText("7654321");
    key(g.MaskEdit, Qt::Key_Return);
    EXPECT_EQ(g.Cells(1, 1), "765-4321");

    g.Form->SetCells(1, 1, "@COL");
    // The hook answers in place of a dialog. The colour goes into the cell's format record, and no
    // editor opens.
    g.ColorAsk = [](int& c) { c = 0x00FFFF; return true; };
    EXPECT_FALSE(g.ShowObject());
    EXPECT_EQ(g.GetCellInfo(1, 1)->color, 0x00FFFF);
    // The date descriptor is refused here because this test sets no TimeCombo.
    for (const char* d : {"@TME", "@XYZ", "@DTE"}) {
        g.Form->SetCells(1, 1, d);
        EXPECT_FALSE(g.ShowObject()) << d;
        EXPECT_FALSE(g.EditMode);
    }
    g.Form->SetCells(1, 1, "$[1,2]*2"); // a formula edits as text
    EXPECT_TRUE(g.ShowObject());
    g.HideObject(false);
}

TEST_F(ExGridEdit, DatePickerIsBorrowedAndWritesTheShortDate)
{
    QWidget home;
    auto* picker = new QDateEdit(&home);
    // The date editor is a control lent by the caller, so it has to be set before @DTE can open
    // anything.
    g.TimeCombo = picker;
    g.Form->SetCells(1, 1, "@DTE");
    g.SetCells(1, 1, "2024/05/06");
    ASSERT_TRUE(g.ShowObject());
    EXPECT_EQ(picker->parentWidget(), g.Pop);
    EXPECT_EQ(picker->date(), QDate(2024, 5, 6));
    picker->setDate(QDate(2025, 1, 2));
    EXPECT_TRUE(g.HideObject(true));
    EXPECT_EQ(picker->parentWidget(), &home);
    // The short date depends on the system's locale, so the expected text is built the same way
    // instead of being written out.
    EXPECT_EQ(g.Cells(1, 1), QLocale().toString(QDate(2025, 1, 2), QLocale::ShortFormat));
    // A text that is not a date makes the picker start from today.
    g.SetCells(1, 1, "not a date");
    g.ShowObject();
    EXPECT_EQ(picker->date(), QDate::currentDate());
    g.HideObject(false);
}

TEST_F(ExGridEdit, MouseClicksOpenEditorsAndMarkCells)
{
    click(g, 2, 2);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_FALSE(g.EditMode);
    click(g, 2, 2); // the current cell: its editor
    EXPECT_TRUE(g.EditMode);
    click(g, 1, 3); // elsewhere: stored and moved
    EXPECT_FALSE(g.EditMode);
    EXPECT_EQ(g.Row(), 3);
    click(g, 2, 0); // column header selects the column
    // The rectangle reads left, top, right, bottom: column 2 from row 1 to row 4, without the
    // header row.
    EXPECT_EQ(g.Selection(), (TGridRect{2, 1, 2, 4}));
    click(g, 1, 3, Qt::RightButton); // no menu: nothing
    EXPECT_FALSE(g.EditMode);
    {
        auto* menu = new QMenu;
        menu->addAction("行削除");
        g.SetPopupMenu(menu);
        click(g, 1, 3, Qt::RightButton);
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
        // The menu is deleted while still set on the grid. The grid must drop its pointer, or the
        // next right click would use a dead object.
        delete menu;
        EXPECT_EQ(g.PopupMenu2(), nullptr);
        click(g, 1, 3, Qt::RightButton);
    }

    g.SetEnableMultiSelect(true);
    // With multi-select on, the right button marks a cell instead of asking for a menu, and a left
    // click on that cell takes the mark away.
    click(g, 3, 3, Qt::RightButton);
    EXPECT_TRUE(g.GetCellInfo(3, 3)->select);
    click(g, 3, 3);
    EXPECT_FALSE(g.GetCellInfo(3, 3)->select);
    click(g, 0, 2); // row header marks the row
    EXPECT_TRUE(g.GetCellInfo(1, 2)->select);
    EXPECT_TRUE(g.GetCellInfo(3, 2)->select);
}

TEST_F(ExGridEdit, DraggingAColumnHeaderMovesColumnWithItsFormulasAndRecordsIt)
{
    g.SetOptions(g.Options() | goColMoving);
    // Headers get A, B, C and Form gets a, b, c in the same columns, so a move that leaves one
    // grid behind is noticed.
    for (int c = 1; c < 4; ++c) {
        g.SetCells(c, 0, QString(QChar(u'A' + c - 1)));
        g.Form->SetCells(c, 1, QString(QChar(u'a' + c - 1)));
    }
    const QPoint from = g.CellRect(1, 0).center(), to = g.CellRect(3, 0).center();
    QMouseEvent press(QEvent::MouseButtonPress, from, g.viewport()->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(g.viewport(), &press);
    // No move event is sent in between: the press on column 1 and the release over column 3 are
    // enough.
    QMouseEvent release(QEvent::MouseButtonRelease, to, g.viewport()->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(g.viewport(), &release);
    // A lands at the place of the release while B and C close the gap. The mid(1) leaves out
    // column 0, which is not part of the test.
    EXPECT_EQ(g.Rows(0).mid(1), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(g.Form->Rows(1).mid(1), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(g.hist[g.histprev].msg, "列の移動");
    // The move is one history item, so a single Undo must restore the texts and the formulas
    // together.
    g.Undo();
    EXPECT_EQ(g.Rows(0).mid(1), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(g.Form->Rows(1).mid(1), (QStringList{"a", "b", "c"}));
}

TEST_F(ExGridEdit, DoubleClickOnTextDescriptorOpensMultiLineBox)
{
    g.Form->SetCells(2, 2, "@TXT,300");
    int w = 0, h = 0;
    // The hook stands in for the multi-line box: it changes the text through the reference and
    // accepts it by returning true.
    g.MemoAsk = [&](QString& t, int ww, int hh) {
        w = ww;
        h = hh;
        t += "\n2行目";
        return true;
    };
    g.SetCells(2, 2, "1行目");
    const QPoint p = g.CellRect(2, 2).center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, g.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(g.viewport(), &dbl);
    EXPECT_EQ(w, 300);
    // The descriptor names only the width, so the height falls back to 200.
    EXPECT_EQ(h, 200);
    EXPECT_EQ(g.Cells(2, 2), "1行目\n2行目");
}

TEST(ExComboTest, StringsAndEnter)
{
    TExCombo c;
    c.SetItems({"a", "b"});
    EXPECT_EQ(c.GetString(1), "b");
    // An index outside the list reads as empty text.
    EXPECT_EQ(c.GetString(5), "");
    // The result is -1 although the item is replaced, so it must not be read as a failure.
    EXPECT_EQ(c.SetString(0, "z"), -1);
    EXPECT_EQ(c.FItems[0], "z");
    int changed = 0;
    c.FOnChange = [&](QObject*) { ++changed; };
    c.SetItemIndex(1);
    EXPECT_EQ(c.text(), "b"); // no associate: the caption
    EXPECT_EQ(c.Text, "b");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(c.GetItemIndex(), 1);
    c.DropDown();
    EXPECT_TRUE(c.Pop->isVisible());
    // Escape is sent to the list inside the pop-up, since that is the widget which has to close
    // it.
    key(c.List, Qt::Key_Escape);
    EXPECT_FALSE(c.Pop->isVisible());
}
