/*
 * Works the input window through its buttons, keys and grid and checks what it leaves in result,
 * step, the page rows and the cells. init() loads the two items of kForm and select() makes one
 * current, which also decides whether Enter and the page keys belong to the window or to the grid
 * cells. Grid holds the values shown and GridForm the formulas behind them, so the two have to
 * stay in step. Dialogs are answered by handlers given to script.
 */
#include "SheetFixture.h"

#include "Formview.h"
#include "vorn150/sheet/Gridedit2.h"
#include "vorn150d/UtildForm.h"
#include "sys/MessageService.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

class InputWindow : public SheetFixture {
protected:
    void select(const QString& name) { f->calcForm->getItemForm(f->item, name, f->definitions); }
    psys::MessageScript script;
};

// T is a text item and G a grid item whose layout is in the section 材料. In rows=5,0,3 the 0
// repeats the count before it and the last count holds for all later pages: 5, 5, 3, 3 and so on.
const char* kForm = "[items]\r\nT=題名,f,TXT,,,,\r\nG=表,f,GRD,材料,,,\r\n[材料]\r\nrows=5,0,3\r\n"
                    "outcol=品名,形状,数量\r\noutrow=*\r\n";

} // namespace

TEST_F(InputWindow, ButtonsAndKeysSetResultAndStep)
{
    init(kForm);
    select("T");
    struct Case {
        const char* what;
        std::function<void()> act;
        int result, step;
    } cases[] = {
        {"確定", [&] { f->ButtonOk->click(); }, 1, 0},
        {"取消", [&] { f->ButtonCancel->click(); }, 0, 0},
        {"次", [&] { f->ButtonNext->click(); }, 1, 1},
        {"前", [&] { f->ButtonPrev->click(); }, 1, -1},
        {"Enter", [&] { f->FormKeyDown(Qt::Key_Return, {}); }, 1, 0},
        {"PageDown", [&] { f->FormKeyDown(Qt::Key_PageDown, {}); }, 1, 1},
        {"PageUp", [&] { f->FormKeyDown(Qt::Key_PageUp, {}); }, 1, -1},
        {"Escape", [&] { f->FormKeyDown(Qt::Key_Escape, {}); }, 0, 0},
    };
    for (const Case& c : cases) {
        // 7 is a value none of the actions sets, so an action that leaves result or step untouched
        // is noticed.
        f->result = 7;
        f->step = 7;
        c.act();
        EXPECT_EQ(f->result, c.result) << c.what;
        EXPECT_EQ(f->step, c.step) << c.what;
    }
    // Keys typed into the text field reach the window first.
    f->result = 7;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f->Edit, &enter);
    EXPECT_EQ(f->result, 1);
    // A grid item keeps Enter and the page keys for its cells.
    select("G");
    f->result = 7;
    EXPECT_FALSE(f->FormKeyDown(Qt::Key_Return, {}));
    EXPECT_EQ(f->result, 7);
}

TEST_F(InputWindow, PagesOfAGridItemFollowTheRowsList)
{
    init(kForm);
    select("G");
    f->Grid->SetSize(4, 2);
    struct Case {
        // Row 0 is the header, so page 1 starts at row 1. The next tops follow from the page
        // lengths: 1 + 5 = 6, 6 + 5 = 11, 11 + 3 = 14.
        int page, top;
    } cases[] = {{1, 1}, {2, 6}, {3, 11}, {4, 14}};
    for (const Case& c : cases) {
        {
            // Without the blocker, setting the value could already turn the page, and the explicit
            // call below would not be what is tested.
            QSignalBlocker quiet(f->UpDown1);
            f->UpDown1->setValue(c.page);
        }
        f->UpDown1Click();
        EXPECT_EQ(f->pageTopRow, c.top) << c.page;
        // The spin box counts pages from 1, Page from 0.
        EXPECT_EQ(f->calcForm->Page, c.page - 1);
        EXPECT_GE(f->Grid->RowCount(), c.top + 3) << "the grid grows to hold the page";
        EXPECT_EQ(f->Grid->Row(), c.top);
        EXPECT_EQ(f->Grid->Col(), 1);
    }
    // The formula grid has to grow along with the visible one, or cells on the new page would have
    // no place for a formula.
    EXPECT_EQ(f->GridForm->RowCount(), f->Grid->RowCount());
}

TEST_F(InputWindow, TheRowWindowOfAStorageReference)
{
    init(kForm);
    struct Case {
        int page;
        const char* place;
        int first, count, end;
    } cases[] = {{3, "%page", 11, 3, 14}, {0, "#CONST 2", 6, 5, 11}, {0, "#File 4", 14, 3, 17}};
    // %page takes the number from the form's Page, here 3, while the other two carry their own and
    // ignore the 0. The returned end is one past the last row: page 3 covers rows 11 to 13 and
    // gives 14.
    for (const Case& c : cases) {
        f->calcForm->Page = c.page;
        int first = 0, count = 0;
        EXPECT_EQ(resolveItemValue(f.get(), f->definitions, "材料", c.place, first, count), c.end) << c.place;
        EXPECT_EQ(first, c.first) << c.place;
        EXPECT_EQ(count, c.count) << c.place;
    }
}

TEST_F(InputWindow, DeleteEmptiesTheLastDataRowAndSumIsCopiedRounded)
{
    init(kForm);
    select("G");
    f->Grid->SetSize(3, 2);
    f->Grid->SetRows(0, {"", "品名", "数量"});
    f->Grid->SetRows(1, {"1", "管", "1.2346"});
    f->GridForm->SetSize(3, 2);
    f->GridForm->SetCells(2, 1, "=1+1");
    f->Grid->SetSelection({1, 1, 2, 1});
    // There is only one data row, so it is emptied and not removed, and its formula has to go with
    // it.
    f->ButtonDelClick();
    EXPECT_EQ(f->Grid->RowCount(), 2) << "header and one row stay";
    EXPECT_TRUE(f->Grid->Cells(1, 1).isEmpty());
    EXPECT_TRUE(f->GridForm->Cells(2, 1).isEmpty());

    f->Grid->SetSize(3, 4);
    f->Grid->SetCells(2, 1, "1.2346");
    f->Grid->SetCells(2, 2, "2");
    f->Grid->SetCells(2, 3, "x");
    f->Grid->SetSelection({2, 1, 2, 3});
    // 1.2346 + 2 = 3.2346 is rounded to 3.235; the text "x" adds nothing. The sum goes to the copy
    // buffer, not into the grid.
    f->MESumClick();
    EXPECT_EQ(f->GridBuf->Cells(0, 0), "3.235");
    f->Grid->SetSelection({1, 2, 1, 2});
    f->ButtonDelClick();
    EXPECT_EQ(f->Grid->RowCount(), 3) << "with more rows the selected one goes";
    // The header row is never deleted.
    f->Grid->SetSelection({1, 0, 1, 0});
    f->ButtonDelClick();
    EXPECT_EQ(f->Grid->RowCount(), 3);
}

TEST_F(InputWindow, ScriptKeyEditsTheCellFormulaOrShowsTheItemLine)
{
    init(kForm);
    select("G");
    f->Grid->SetSize(3, 3);
    f->GridForm->SetSize(3, 3);
    f->Grid->FocusCell(2, 1);
    f->GridForm->SetCells(2, 1, "=1");
    QString shown;
    // Plays the user: notes the text the dialog opens with, types a new one and presses OK. The
    // handler stays in force for the second dialog below, where the same OK must not change the
    // item's definition.
    script.onDialog([&](QDialog* d) {
        auto* memo = d->findChild<QPlainTextEdit*>("memo");
        shown = memo->toPlainText();
        memo->setPlainText("=2*3");
        return int(mrOk);
    });
    EXPECT_TRUE(f->FormKeyDown(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(shown, "=1");
    EXPECT_EQ(f->GridForm->Cells(2, 1), "=2*3");

    select("T");
    EXPECT_TRUE(f->FormKeyDown(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(shown, "題名,f,TXT,,,,");
    EXPECT_EQ(Util::getProfileString("items", "T", QString(), f->definitions), "題名,f,TXT,,,,")
        << "the item line is shown, not stored";
}

TEST_F(InputWindow, TheWindowIsAtLeast375Wide)
{
    init(kForm);
    select("G");
    f->Grid->SetSize(2, 2);
    f->Grid->SetColWidths(0, 10);
    f->Grid->SetColWidths(1, 10);
    // Two columns of 10 would make a far narrower window, so the lower limit decides the width.
    f->fitToGrid();
    EXPECT_EQ(f->width(), 375);
}

TEST_F(InputWindow, MaterialRowIsCopiedByColumnTitle)
{
    write("area/sumcode.ini", "[common]\r\nmaterial=材料.csv\r\n");
    // Loaded from row 1, whose empty row 0 is then dropped: the file's first line names the columns.
    write("area/材料.csv", "no,品名,形状,数量\r\n1,直管,φ100,3\r\n2,曲管,φ75,1\r\n");
    init(kForm);
    select("G");
    f->Grid->SetSize(4, 2);
    // The titles are in another order than in the file and 規格 is not in it at all, so copying by
    // position would put values into the wrong columns.
    f->Grid->SetRows(0, {"番号", "品名", "数量", "規格"});
    f->Grid->SetRows(1, {"X", "既存", "9", "z"});
    f->GridForm->SetSize(4, 2);
    f->Grid->SetSelection({1, 1, 1, 1});

    // This handler answers only the first call; the one set further down replaces it and also
    // serves the last call.
    script.onDialog([&](QDialog* d) { return int(mrCancel); });
    f->addMaterialRow();
    EXPECT_EQ(f->Grid->RowCount(), 2) << "cancel leaves the grid as it was";

    QStringList heads;
    script.onDialog([&](QDialog* d) {
        // The cast relies on the picker being the only dialog that addMaterialRow opens here.
        auto* picker = static_cast<TGridEditForm*>(d);
        heads = picker->Grid->Rows(0);
        // Starts below the titles and selects the whole row holding 曲管, as the selection is what
        // tells the caller which row to copy.
        for (int r = 1; r < picker->Grid->RowCount(); ++r)
            if (picker->Grid->Cells(heads.indexOf("品名"), r) == "曲管")
                picker->Grid->SetSelection({0, r, picker->Grid->ColCount() - 1, r});
        return int(mrOk);
    });
    f->addMaterialRow();
    EXPECT_TRUE(heads.contains("品名")) << heads.join(',').toStdString();
    ASSERT_EQ(f->Grid->RowCount(), 3);
    EXPECT_EQ(f->Grid->Rows(1), (QStringList{"", "曲管", "1", ""}))
        << "column 0 is not filled; a title the list lacks stays empty";
    // The new row took the place of the selected row 1 and pushed the existing one down to 2.
    EXPECT_EQ(f->Grid->Cells(1, 2), "既存");

    // With the header row selected the new row still goes below it.
    f->Grid->SetSelection({1, 0, 1, 0});
    f->addMaterialRow();
    EXPECT_EQ(f->Grid->Cells(1, 0), "品名");
    EXPECT_EQ(f->Grid->Cells(1, 1), "曲管");
}
