/*
 * Drives the sheet editor TGridEditForm by calling its click and key handlers directly. Two sheets
 * lie over each other: Grid holds the texts and GridForm the formulas of the same cells, and
 * commands such as sorting have to keep them in step. Dialogs opened by the form go through the
 * boxes script to answerDialog, so a test first sets the answer and then calls the handler.
 * Message texts are collected and can be read from boxes.shown().
 */
#include "vorn150/sheet/Gridedit2.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/Gridlib.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// An editor window with boxes answered by script: each dialog goes to answerDialog.
struct EditorFixture : ::testing::Test {
    QTemporaryDir dir;
    TGridEditForm form;
    psys::MessageScript boxes;
    // Until a test sets an answer of its own, dialogs are cancelled.
    std::function<int(QDialog*)> answerDialog = [](QDialog*) { return int(QDialog::Rejected); };

    void SetUp() override
    {
        // The handler looks up answerDialog when a dialog opens, so a test can swap the answer at
        // any time without registering it again.
        boxes.onDialog([this](QDialog* d) { return answerDialog(d); });
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    void fill(const QList<QStringList>& rows)
    {
        // The first row sets the number of columns, so at least one row is required. Row 0 and
        // column 0 are the headings and row labels.
        form.Grid->SetSize(int(rows[0].size()), int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            form.Grid->SetRows(r, rows[r]);
    }
    void select(int l, int t, int r, int b) { form.Grid->SetSelection(TGridRect{l, t, r, b}); }
    // Answers the next input box with the text.
    void typeInto(const QString& text)
    {
        // The text is captured by value because the answer outlives this call; it also stays in
        // force until another one replaces it.
        answerDialog = [text](QDialog* d) {
            auto* in = qobject_cast<QInputDialog*>(d);
            if (!in)
                return int(QDialog::Rejected);
            in->setTextValue(text);
            return int(QDialog::Accepted);
        };
    }
    // Answers the next text box (the memo box) with the text and 確定.
    void memoAnswer(const QString& text, QString* shown = nullptr)
    {
        answerDialog = [text, shown](QDialog* d) {
            auto* memo = d->findChild<QPlainTextEdit*>(QStringLiteral("memo"));
            if (!memo)
                return int(QDialog::Rejected);
            // Read before the text is replaced, to catch what the editor offered. The string
            // pointed to must still exist when the dialog opens.
            if (shown)
                *shown = memo->toPlainText();
            memo->setPlainText(text);
            return 1;
        };
    }
    // Answers the next file dialog with the file and the filter whose name starts with filter.
    void chooseFile(const QString& file, const QString& filter)
    {
        answerDialog = [file, filter](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            if (!fd)
                return int(QDialog::Rejected);
            // Filters are matched by the start of their name, so callers need not know the file
            // patterns that follow it.
            for (const QString& f : fd->nameFilters())
                if (f.startsWith(filter))
                    fd->selectNameFilter(f);
            fd->selectFile(file);
            return int(QDialog::Accepted);
        };
    }
};

} // namespace

TEST_F(EditorFixture, SumOfTheSelectionGoesToTheCopyBufferRounded)
{
    // The sum is rounded to three decimals, halves away from zero: 0.1238 becomes 0.124 and
    // -2.0005 becomes -2.001. The text x adds nothing.
    struct Row {
        const char* a;
        const char* b;
        const char* sum;
    } rows[] = {{"1.5", "1.5", "3"}, {"0.1234", "0.0004", "0.124"}, {"x", "-2.0005", "-2.001"}};
    for (const Row& row : rows) {
        fill({{"", "a", "b"}, {"1", row.a, row.b}});
        select(1, 1, 2, 1);
        form.MEdit1Click();
        EXPECT_EQ(form.gridBuf->ColCount(), 1);
        EXPECT_EQ(form.gridBuf->RowCount(), 1);
        EXPECT_EQ(form.gridBuf->Cells(0, 0).toStdString(), row.sum) << row.a << "+" << row.b;
    }
}

TEST_F(EditorFixture, ExpressionOverTheSelectionWritesWholeNumbersAndDropsFormulas)
{
    // Doubling gives 2.5 and -2.5, and halves are rounded away from zero to 3 and -3. The 7 lies
    // below the selection and must stay.
    fill({{"", "a", "b"}, {"1", "1.25", "-1.25"}, {"2", "7", ""}});
    form.GridForm->SetCells(1, 1, QStringLiteral("CELL(2)"));
    select(1, 1, 2, 1);
    typeInto(QStringLiteral("%s*2"));
    form.N18Click();
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("3"));
    EXPECT_EQ(form.Grid->Cells(2, 1), QStringLiteral("-3"));
    // The computed value replaces the formula; had CELL(2) stayed, the next recalculation would
    // overwrite the 3.
    EXPECT_EQ(form.GridForm->Cells(1, 1), QString());
    EXPECT_EQ(form.Grid->Cells(1, 2), QStringLiteral("7"));
    // cancelled: nothing changes
    answerDialog = [](QDialog*) { return int(QDialog::Rejected); };
    form.N18Click();
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("3"));
}

TEST_F(EditorFixture, SheetSizeIsAtLeastOneDataCell)
{
    struct Row {
        const char* answer;
        int cols, rows;
    } rows[] = {{"0,0", 2, 2}, {"3,5", 4, 6}, {"x,y", 2, 2}, {"-4,2", 2, 3}};
    // The answer counts data columns and rows, and the sheet adds one of each for its headings:
    // "3,5" gives 4 by 6. Zero, negative or unreadable numbers count as 1, so "-4,2" gives 2 by 3.
    for (const Row& row : rows) {
        typeInto(QString::fromUtf8(row.answer));
        form.N16Click();
        EXPECT_EQ(form.Grid->ColCount(), row.cols) << row.answer;
        EXPECT_EQ(form.Grid->RowCount(), row.rows) << row.answer;
        EXPECT_EQ(form.Grid->ColWidths(1), 40) << row.answer;
        EXPECT_EQ(form.Grid->FixedCols(), 1);
        EXPECT_EQ(form.Grid->FixedRows(), 1);
    }
}

TEST_F(EditorFixture, OutputColumnsHideTheUnlistedOnes)
{
    fill({{"", "A", "b", "C"}, {"1", "x", "y", "z"}});
    // Names are matched without regard to case, so "a,B" keeps A and b. C is hidden by a width of
    // 0 but not removed, and an empty list brings it back.
    EXPECT_GT(form.fitColumns(form.Grid, QStringLiteral("a,B")), 0);
    EXPECT_GT(form.Grid->ColWidths(1), 0);
    EXPECT_GT(form.Grid->ColWidths(2), 0);
    EXPECT_EQ(form.Grid->ColWidths(3), 0);
    form.fitColumns(form.Grid, QString());
    EXPECT_GT(form.Grid->ColWidths(3), 0);
}

TEST_F(EditorFixture, ACsvSheetIsSavedBackAsItWasRead)
{
    const QString csv = path("sheet.csv");
    ASSERT_TRUE(ptext::writeLines(csv, {"品名,数量", "管,3"}));
    form.Open(csv);
    EXPECT_EQ(form.windowTitle(), csv);
    // The file has no heading row of its own, so its first line lands in row 1 beside the fixed
    // row and column. Saving has to leave those two out again.
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("品名"));
    EXPECT_EQ(form.Grid->Cells(2, 2), QStringLiteral("3"));
    form.Grid->SetCells(2, 2, QStringLiteral("4"));
    // Open has remembered the name, so this save needs no dialog.
    form.MenuSaveClick();
    QStringList lines;
    ASSERT_TRUE(ptext::readLines(csv, lines));
    EXPECT_EQ(lines, (QStringList{"品名,数量", "管,4"}));

    // saved again under the CSV filter, reopened: no empty row or column creeps in
    const QString again = path("again.csv");
    chooseFile(again, QStringLiteral("CSV"));
    form.MenuSaveAsClick();
    // A second form reads the file back, so the check does not rest on what the first one still
    // holds.
    TGridEditForm other;
    other.Open(again);
    EXPECT_EQ(other.Grid->Cells(1, 1), QStringLiteral("品名"));
    EXPECT_EQ(other.Grid->Cells(2, 2), QStringLiteral("4"));
}

TEST_F(EditorFixture, ASheetFileIsSavedAsASheetFile)
{
    fill({{"", "品名", "数量"}, {"1", "管", "3"}});
    form.GridForm->SetCells(2, 0, QStringLiteral("CELL(2)"));
    const QString smd = path("sheet.smd");
    chooseFile(smd, QStringLiteral("SMD"));
    form.MenuSaveClick(); // no name yet: asks like 名前を付けて保存
    ASSERT_TRUE(QFile::exists(smd));
    TGridEditForm other;
    other.Open(smd);
    // A sheet file carries the heading row along, so 品名 returns to row 0, where the first line of
    // a CSV would land in row 1.
    EXPECT_EQ(other.Grid->Cells(1, 0), QStringLiteral("品名"));
    EXPECT_EQ(other.Grid->Cells(2, 1), QStringLiteral("3"));
    EXPECT_EQ(other.OpenDialog.FilterIndex, 1);
}

TEST_F(EditorFixture, AFileThatCannotBeReadChangesNothing)
{
    fill({{"", "a"}, {"1", "kept"}});
    // A folder with the file's name exists but cannot be read as a file, which produces a read
    // error without touching permissions.
    ASSERT_TRUE(QDir(dir.path()).mkdir("bad.csv"));
    form.Open(path("bad.csv"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("bad.csv"))) << boxes.shown()[0].text.toStdString();
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("kept"));
    // a missing file is no error and changes nothing either
    form.Open(path("missing.csv"));
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("kept"));
}

TEST_F(EditorFixture, DroppedFilesNeedTheMainMenu)
{
    const QString csv = path("drop.csv");
    ASSERT_TRUE(ptext::writeLines(csv, {"dropped"}));
    fill({{"", "a"}, {"1", "kept"}});
    // The same drop is tried twice: without the menu the sheet keeps its text, with the menu the
    // file is opened.
    form.setMenuAttached(false);
    form.WMDropFiles({csv});
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("kept"));
    form.setMenuAttached(true);
    form.WMDropFiles({csv});
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("dropped"));
}

TEST_F(EditorFixture, ShiftCtrlERecomputesOnlyThatCellAndAnEditRecomputesAll)
{
    fill({{"", "a", "b"}, {"1", "", ""}});
    // A formula is placed without computing it, so the empty cell beside it shows whether a later
    // step recalculates the whole sheet.
    form.GridForm->SetCells(2, 1, QStringLiteral("1+1"));
    form.Grid->FocusCell(1, 1);
    memoAnswer(QStringLiteral("2*3"));
    // The memo edits the formula of the focused cell. 2*3 is stored in GridForm and its result 6
    // in Grid, while 1+1 next to it is still not computed.
    EXPECT_TRUE(form.GridKeyDown(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(form.GridForm->Cells(1, 1), QStringLiteral("2*3"));
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("6"));
    EXPECT_EQ(form.Grid->Cells(2, 1), QString());
    // An ordinary edit recalculates the whole sheet, so the neighbour now gets its 2.
    form.GridUpdateCell(1, 1, QStringLiteral("x"));
    EXPECT_EQ(form.Grid->Cells(2, 1), QStringLiteral("2"));
}

TEST_F(EditorFixture, KeysRunTheirCommands)
{
    fill({{"", "a", "b"}, {"1", "p", "q"}, {"2", "r", "s"}});
    form.Grid->FocusCell(1, 1);
    QString shown;
    memoAnswer(QStringLiteral("edited"), &shown);
    EXPECT_TRUE(form.GridKeyDown(Qt::Key_E, Qt::ControlModifier));
    EXPECT_EQ(shown, QStringLiteral("p"));
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("edited"));

    EXPECT_TRUE(form.GridKeyDown(Qt::Key_A, Qt::ControlModifier));
    // Select all starts at 1,1 and leaves the fixed row and column out, so the Delete that follows
    // cannot empty the headings.
    EXPECT_EQ(form.Grid->Selection(), (TGridRect{1, 1, 2, 2}));
    EXPECT_TRUE(form.GridKeyDown(Qt::Key_Delete, {}));
    EXPECT_EQ(form.Grid->Cells(2, 2), QString());
    EXPECT_TRUE(form.MenuEditUndo->isEnabled());
    // Undo depends on the copy taken by the Delete above, and itself makes redo available.
    EXPECT_TRUE(form.GridKeyDown(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(form.Grid->Cells(2, 2), QStringLiteral("s"));
    EXPECT_TRUE(form.MenuEditRedo->isEnabled());

    // the symbol list shows the interpreter's own entries
    memoAnswer(QString(), &shown);
    EXPECT_TRUE(form.GridKeyDown(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(shown.contains(QStringLiteral(" , "))) << shown.toStdString();

    // Enter confirms only a list picker
    EXPECT_FALSE(form.GridKeyDown(Qt::Key_Return, {}));
    // Row selection is what marks the sheet as a list picker; with it Return ends the window with
    // result 1.
    form.Grid->SetOptions(form.Grid->Options() | goRowSelect);
    EXPECT_TRUE(form.GridKeyDown(Qt::Key_Return, {}));
    EXPECT_EQ(form.result(), 1);
    // A key without a command returns false, meaning the editor has not handled it.
    EXPECT_FALSE(form.GridKeyDown(Qt::Key_Q, Qt::ControlModifier));
}

TEST_F(EditorFixture, ScaleGivesTheMinimumClientSize)
{
    fill({{"", "a"}, {"1", "x"}});
    form.setScal(320, 240);
    EXPECT_EQ(form.width(), 320);
    // The height asked for is that of the area below the menu, so the window itself is taller by
    // the height of the menu.
    EXPECT_EQ(form.height() - form.MainMenu->sizeHint().height(), 240);
    EXPECT_EQ(form.minClientWidth, 320);
    // With autoAdjust off a further setScal leaves the window as it is.
    form.autoAdjust = false;
    form.setScal(500, 400);
    EXPECT_EQ(form.width(), 320);
}

TEST_F(EditorFixture, CopyEditorHandsBackTheSheetOnlyOnConfirm)
{
    TExGrid sheet;
    sheet.SetSize(2, 2);
    sheet.SetCells(1, 1, QStringLiteral("before"));
    // Captured by reference, so changing it to 1 later switches the answer from discarding to
    // confirming without a new handler.
    int result = 2;
    answerDialog = [&](QDialog* d) {
        auto* edit = dynamic_cast<TGridEditForm*>(d);
        if (!edit)
            return 0;
        EXPECT_FALSE(edit->PanelYesNo->isHidden());
        // The edit goes to the editor's own copy. The caller's sheet still shows before after
        // result 2 and takes the change after result 1.
        edit->Grid->SetCells(1, 1, QStringLiteral("after"));
        return result;
    };
    gridEdit(&sheet, QStringLiteral("編集"), 0, 0, 300, 200);
    EXPECT_EQ(sheet.Cells(1, 1), QStringLiteral("before"));
    result = 1;
    gridEdit(&sheet, QStringLiteral("編集"), 0, 0, 300, 200);
    EXPECT_EQ(sheet.Cells(1, 1), QStringLiteral("after"));
}

TEST_F(EditorFixture, CloseEmptiesTheSheetAndForgetsTheFile)
{
    fill({{"", "a"}, {"1", "x"}});
    form.GridForm->SetCells(1, 1, QStringLiteral("1"));
    form.OpenDialog.FileName = form.SaveDialog.FileName = path("x.csv");
    form.MenuFileCloseClick();
    EXPECT_EQ(form.Grid->Cells(1, 0), QString());
    EXPECT_EQ(form.GridForm->Cells(1, 1), QString());
    // An emptied sheet keeps its heading row and one data row.
    EXPECT_EQ(form.Grid->RowCount(), 2);
    EXPECT_TRUE(form.OpenDialog.FileName.isEmpty() && form.SaveDialog.FileName.isEmpty());
}

TEST_F(EditorFixture, SortKeepsFormulasWithTheirRows)
{
    fill({{"", "a", "b"}, {"1", "3", "x"}, {"2", "-1.5", "y"}, {"3", "2", "z"}});
    // The formula texts repeat the number in column 1 of their row, so a formula left behind by
    // the sort is easy to see. The row with 2 has none and must carry its empty cell along.
    form.GridForm->SetCells(2, 1, QStringLiteral("f3"));
    form.GridForm->SetCells(2, 2, QStringLiteral("f-1.5"));
    select(1, 1, 2, 3);
    form.N6Click();
    // mid(1) skips the heading, which takes no part in the sort.
    EXPECT_EQ(form.Grid->Cols(1).mid(1), (QStringList{"-1.5", "2", "3"}));
    EXPECT_EQ(form.GridForm->Cols(2).mid(1), (QStringList{"f-1.5", "", "f3"}));
    form.N7Click();
    EXPECT_EQ(form.Grid->Cols(1).mid(1), (QStringList{"3", "2", "-1.5"}));
}

TEST_F(EditorFixture, RowButtonsAddAndRemoveRows)
{
    fill({{"", "a"}, {"1", "x"}});
    form.Button3Click();
    EXPECT_EQ(form.Grid->RowCount(), 3);
    // The row holding x is removed and the blank one added before moves up, which leaves row 1
    // empty.
    form.Grid->FocusCell(1, 1);
    form.Button4Click();
    EXPECT_EQ(form.Grid->RowCount(), 2);
    EXPECT_EQ(form.Grid->Cells(1, 1), QString());
    form.Grid->SetCells(1, 1, QStringLiteral("y"));
    form.Button4Click(); // two rows left: the row is emptied, not removed
    EXPECT_EQ(form.Grid->RowCount(), 2);
    EXPECT_EQ(form.Grid->Cells(1, 1), QString());
}

TEST_F(EditorFixture, ACancelledSaveWritesNothingAndKeepsStayOnTop)
{
    fill({{"", "a"}, {"1", "x"}});
    form.MenuStayOnTopClick();
    // Starts as true so that the check below also fails if no dialog is opened.
    bool topWhileAsking = true;
    answerDialog = [&](QDialog*) {
        topWhileAsking = form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        return int(QDialog::Rejected);
    };
    form.MenuSaveClick();
    // The flag is lifted while the file dialog is open and must return even though the dialog is
    // cancelled.
    EXPECT_FALSE(topWhileAsking);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.SaveDialog.FileName.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(EditorFixture, FormulaViewTakesTheSheetsPlaceAndSizes)
{
    fill({{"", "a", "b"}, {"1", "x", "y"}});
    // The width is set before switching, because the formula view has to take over the column
    // widths of the sheet it replaces.
    form.Grid->SetColWidths(2, 77);
    form.GridForm->SetCells(1, 1, QStringLiteral("CELL(2)"));
    form.MViewCalcClick();
    EXPECT_TRUE(form.Grid->isHidden());
    EXPECT_FALSE(form.GridForm->isHidden());
    EXPECT_EQ(form.GridForm->ColWidths(2), 77);
    EXPECT_TRUE(form.MViewCalc->isChecked());
    form.MViewCalcClick();
    EXPECT_FALSE(form.Grid->isHidden());
    EXPECT_TRUE(form.GridForm->isHidden());
}

TEST_F(EditorFixture, OutputPanelEditsACopyOfTheSheet)
{
    fill({{"", "a"}, {"1", "x"}});
    form.OutTitleEdit->setText(QStringLiteral("表題"));
    int result = 2;
    QString caption;
    answerDialog = [&](QDialog* d) {
        // The cast gives null for other dialogs, and the caption then stays empty, which fails the
        // check on the title.
        auto* edit = dynamic_cast<TGridEditForm*>(d);
        caption = edit ? edit->windowTitle() : QString();
        if (edit)
            edit->Grid->SetCells(1, 1, QStringLiteral("edited"));
        return result;
    };
    form.OutEditButtonClick();
    EXPECT_EQ(caption, QStringLiteral("表題"));
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("x"));
    result = 1;
    form.OutEditButtonClick();
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("edited"));
    // The copy buffer has the two columns of the edited sheet.
    EXPECT_EQ(form.gridBuf->ColCount(), 2);
}

TEST_F(EditorFixture, DoubleClickConfirmsOnlyAListPicker)
{
    fill({{"", "a"}, {"1", "x"}});
    const auto doubleClick = [&] {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        // Mouse events of a scrolling widget arrive at its viewport. sendEvent returns after
        // delivery, so the event may live on the stack.
        QCoreApplication::sendEvent(form.Grid->viewport(), &e);
    };
    // The result is cleared first, so a 0 afterwards shows that the double click confirmed
    // nothing.
    form.setResult(0);
    doubleClick();
    EXPECT_EQ(form.result(), 0);
    form.Grid->SetOptions(form.Grid->Options() | goRowSelect);
    doubleClick();
    EXPECT_EQ(form.result(), 1);
}
