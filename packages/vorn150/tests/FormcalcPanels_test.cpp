#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/grid/DgridlibCell.h"
#include "vorn150d/grid/Exgrid.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// A calculation window over a 5 × 6 sheet with formulas, and two cell types in the program ini.
struct SetupFixture : ::testing::Test {
    QTemporaryDir dir;
    TAPPINFO keep = PRM;
    TFormCalc fc;
    TExGrid grid;
    void SetUp() override
    {
        PRM.INIFILE = dir.path() + "/prog.ini";
        ASSERT_TRUE(ptext::writeLines(PRM.INIFILE, {"[celltypes]", "数値=21|#,##0|0", "文字=10||0"}));
        fc.CellTypeNames = {"数値", "文字"};
        grid.SetSize(5, 6);
        grid.InitializeForm();
        for (int c = 1; c < 5; ++c)
            grid.SetCells(c, 0, QStringLiteral("c%1h").arg(c));
        grid.Form->SetCells(3, 0, "CELL(1)*2");
        fc.Grid = &grid;
    }
    void TearDown() override { PRM = keep; }
    void select(int l, int t, int r, int b) { grid.SetSelection(TGridRect{l, t, r, b}); }
};
} // namespace

TEST_F(SetupFixture, TheSelectionDecidesTheCellsSetUp)
{
    struct Row {
        int l, t, r, b;
        const char* caption;
    } rows[] = {
        {3, 1, 3, 5, "計算式設定　3,0"}, // a whole column: its column formula
        {1, 5, 4, 5, "計算式設定　0,5"}, // a whole row: its label cell
        {1, 1, 4, 5, "計算式設定　0,0"},
        {2, 2, 3, 3, "計算式設定　2,2"},
    };
    for (const Row& row : rows) {
        select(row.l, row.t, row.r, row.b);
        fc.FormulaSetShow();
        EXPECT_EQ(fc.windowTitle().toStdString(), row.caption);
    }
    select(3, 1, 3, 5);
    fc.FormulaSetShow();
    EXPECT_EQ(fc.CellSetFormulaEdit->toPlainText().toStdString(), "CELL(1)*2");
    EXPECT_EQ(grid.SubSelection, (TGridRect{3, 1, 3, 5}));
    // a cell without a record of its own shows the first type with its format
    select(2, 2, 2, 2);
    fc.FormulaSetShow();
    EXPECT_EQ(fc.CellSetTypeNameCombo->currentText().toStdString(), "数値");
    fc.close();
    EXPECT_EQ(grid.SubSelection, (TGridRect{0, 0, 0, 0}));
}

TEST_F(SetupFixture, SetUpWritesEveryFieldOfOneCellAndOnlyTheGivenOnesOfMany)
{
    for (int c = 1; c <= 3; ++c)
        grid.SetCells(c, 2, "t");
    grid.Form->SetCells(1, 2, "f");
    int updates = 0;
    select(1, 2, 3, 2);
    fc.FormulaSetShow();
    QObject::connect(fc.UpdateButton, &QPushButton::clicked, [&] { ++updates; });
    fc.CellSetFormulaEdit->clear();
    fc.CellSetTextEdit->clear();
    fc.CellSetFormEdit->setText("0.0");
    fc.CellSetColor = 0x00FF00;
    fc.CellSetOkClick();
    EXPECT_EQ(updates, 1);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(grid.Cells(c, 2).toStdString(), "t");
        EXPECT_EQ(grid.GetCellInfo(c, 2)->cformat.toStdString(), "0.0");
    }
    EXPECT_EQ(grid.Form->Cells(1, 2).toStdString(), "f");
    // the panel shows the sheet again at once: cells are coloured by whether they hold a formula
    EXPECT_EQ(grid.GetCellInfo(2, 2)->color, 0);
    EXPECT_EQ(grid.GetCellInfo(1, 2)->color, fc.ColFormCell);
    // one cell: empty edits empty it
    select(2, 2, 2, 2);
    fc.FormulaSetShow();
    fc.CellSetFormulaEdit->clear();
    fc.CellSetTextEdit->clear();
    fc.CellSetFormEdit->clear();
    fc.CellSetOkClick();
    EXPECT_EQ(grid.Cells(2, 2).toStdString(), "");
    EXPECT_EQ(grid.Form->Cells(2, 2).toStdString(), "");
    EXPECT_EQ(grid.GetCellInfo(2, 2)->cformat.toStdString(), "");
    // a chosen type gives its type, alignment and format
    fc.CellSetTypeNameCombo->setCurrentText("数値");
    EXPECT_EQ(fc.CellSetFormEdit->text().toStdString(), "#,##0");
    fc.CellSetOkClick();
    EXPECT_EQ(grid.GetCellInfo(2, 2)->ctype, 2);
    EXPECT_EQ(grid.GetCellInfo(2, 2)->align, 1);
}

TEST_F(SetupFixture, SumOfTheSelectionAndTheNamePicker)
{
    select(2, 2, 2, 2);
    fc.FormulaSetShow();
    fc.CellSetFormulaEdit->setPlainText("A");
    select(2, 1, 4, 3);
    fc.CellSetAddClick();
    EXPECT_EQ(fc.CellSetFormulaEdit->toPlainText().toStdString(), "A+SUM($[2,1,4,3])");
    fc.CellSetFormulaEdit->clear();
    fc.CellSetAddClick();
    EXPECT_EQ(fc.CellSetFormulaEdit->toPlainText().toStdString(), "SUM($[2,1,4,3])");

    // 20 names: the 16th begins a new part after a bar
    grid.SetSize(5, 17);
    for (int r = 1; r < 17; ++r)
        grid.SetCells(0, r, QStringLiteral("r%1").arg(r));
    fc.CellSetButtonClick();
    const QList<QAction*> acts = fc.PopupMenu1->actions();
    ASSERT_EQ(acts.size(), 21);
    EXPECT_TRUE(acts[15]->isSeparator());
    EXPECT_EQ(acts[15 + 1]->text().toStdString(), "'r12'");
    fc.PopupMenu1->hide();
    fc.CellSetFormulaEdit->clear();
    fc.Cell1Click(acts[0]);
    fc.Cell1Click(&fc); // not a menu item
    EXPECT_EQ(fc.CellSetFormulaEdit->toPlainText().toStdString(), "'c1h'");
}

TEST_F(SetupFixture, ColumnDisplayAndTextPanel)
{
    TExGrid g;
    g.SetSize(3, 2);
    g.InitializeForm();
    g.SetCells(1, 0, "A");
    g.SetCells(2, 0, "C");
    fc.Grid = &g;
    EXPECT_EQ(fc.SelectColView(&g, "A\nB", true).toStdString(), "A,B");
    ASSERT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.Cells(1, 0).toStdString(), "A");
    EXPECT_EQ(g.Cells(2, 0).toStdString(), "B");

    grid.SetCells(1, 1, "xy");
    grid.SetCells(2, 1, "z");
    fc.Grid = &grid;
    select(1, 1, 2, 1);
    fc.FormulaSetShow();
    fc.EditS->clear();
    fc.EditR->setText("!");
    fc.ReplaseButtonAddClick();
    EXPECT_EQ(grid.Cells(1, 1).toStdString(), "xy"); // an empty search text matches nothing
    fc.EditS->setText("x");
    fc.ReplaseButtonAddClick();
    fc.ReplaseButtonInsClick();
    EXPECT_EQ(grid.Cells(1, 1).toStdString(), "!xy!");
    EXPECT_EQ(grid.Cells(2, 1).toStdString(), "z");
}

TEST_F(SetupFixture, PanelPicture)
{
    // the set-up panel as the user sees it; written only when a folder is named
    const QByteArray out = qgetenv("VORN_SHOTS");
    select(3, 1, 3, 5);
    fc.FormulaSetShow();
    const QImage img = fc.grab().toImage();
    EXPECT_FALSE(img.isNull());
    if (!out.isEmpty())
        img.save(QString::fromLocal8Bit(out) + "/cellset.png");
}
