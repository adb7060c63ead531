/*
 * Checks how TExGrid shows and addresses its cells on a small captioned sheet: text formatting,
 * background colours, lookup by caption, resizing, scroll position and painting. Type, format and
 * colour sit in info objects, which CellInfoCreate makes and GetCellInfo reads; the tests write to
 * them through the returned pointers and then ask the grid for the resulting text, colour or
 * pixel. Caption cells can carry infos too, and these reach the cells of their row or column.
 */
#include "vorn150d/grid/Exgrid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// A 5 × 6 sheet with captions in row 0 and column 0 and a formula grid.
class ExGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetSize(5, 6);
        g.InitializeForm();
        for (int c = 1; c < 5; ++c)
            g.SetCells(c, 0, QString(QChar(u'A' + c - 1)));
        for (int r = 1; r < 6; ++r)
            g.SetCells(0, r, QString::number(r));
    }
    TExGrid g;
};

} // namespace

TEST_F(ExGridTest, NumberAndTextFormatting)
{
    g.CellInfoCreate(1, 1)->ctype = 2;
    g.CellInfo(1, 1)->cformat = "#,##0.00";
    g.SetCells(1, 1, "1234.5");
    EXPECT_EQ(g.FormatCellText(1, 1), "1,234.50");
    g.SetCells(1, 1, "abc");
    // In a numeric cell a text that is no number is shown as empty, and an empty text stays empty
    // and does not become 0.00.
    EXPECT_EQ(g.FormatCellText(1, 1), "");
    g.SetCells(1, 1, "");
    EXPECT_EQ(g.FormatCellText(1, 1), "");
    // fixed cells are shown as they are
    g.CellInfoCreate(1, 0)->ctype = 2;
    EXPECT_EQ(g.FormatCellText(1, 0), "A");
}

TEST_F(ExGridTest, TypeInheritsRowHeaderBeforeColumnHeader)
{
    TCellInfo* col = g.CellInfoCreate(2, 0);
    col->ctype = 2;
    col->cformat = "0.0";
    g.SetCells(2, 3, "7");
    // Cell (2,3) has no info of its own, so the column caption's format turns 7 into 7.0, until
    // the row caption gets an info and wins.
    EXPECT_EQ(g.FormatCellText(2, 3), "7.0");
    TCellInfo* row = g.CellInfoCreate(0, 3);
    row->ctype = 1;
    row->cformat = "[%s]";
    EXPECT_EQ(g.FormatCellText(2, 3), "[7]");
    EXPECT_EQ(g.FormatCellText(2, 2), ""); // row 2 has no text
}

TEST_F(ExGridTest, StripesAndColumnColourBlend)
{
    g.ColorRow1 = 0xE0FFE0; // even rows
    g.ColorRow2 = 0xFFE0E0;
    EXPECT_EQ(g.CellBackground(1, 4), 0xE0FFE0);
    EXPECT_EQ(g.CellBackground(1, 5), 0xFFE0E0);
    g.CellInfoCreate(1, 0)->color = 0x808080;
    // the darker of the two, darkened by 5 in each channel
    EXPECT_EQ(g.CellBackground(1, 4), 0x7B7B7B);
    g.FColorCompose = 1;
    // Each channel ends 0x11 below the stripe colour: E0 - 11 = CF and FF - 11 = EE.
    EXPECT_EQ(g.CellBackground(1, 4), 0xCFEECF);
    g.FColorCompose = 2;
    // Here it ends 0x11 below the column colour: 80 - 11 = 6F.
    EXPECT_EQ(g.CellBackground(1, 4), 0x6F6F6F);
    // A colour on the cell itself replaces the blend and is used unchanged.
    g.CellInfoCreate(1, 4)->color = 0x0000FF;
    EXPECT_EQ(g.CellBackground(1, 4), 0x0000FF);
}

TEST_F(ExGridTest, AddressingByCaption)
{
    // Columns and rows can be given by caption or by number. Captions match without regard to
    // case, so "b" finds column B; an unknown caption or an index outside the grid gives -1.
    EXPECT_EQ(g.SetCell("x", QString("b"), QString("3")), 0);
    EXPECT_EQ(g.Cells(2, 3), "x");
    EXPECT_EQ(g.GetCell(QString("B"), 3), "x");
    EXPECT_EQ(g.SetCell("y", QString("Z"), 1), -1);
    EXPECT_EQ(g.SetCell("y", 9, 1), -1);
    EXPECT_EQ(g.GetCell(9, 9), "");
    g.Form->SetCells(2, 3, "$[1,1]");
    EXPECT_EQ(g.GetCellForm(QString("B"), 3), "$[1,1]");
    EXPECT_EQ(g.ColNo(0, "C"), 3);
    EXPECT_EQ(g.ColNo(0, "nothing"), -1);
    // Cell (0,0) was the one empty caption; once it has a text, an empty name finds no column.
    g.SetCells(0, 0, "No");
    EXPECT_EQ(g.ColNo(0, ""), -1);
}

TEST_F(ExGridTest, OutsideCellsUseSharedInfos)
{
    TCellInfo* ci = g.CellInfo(99, 99);
    EXPECT_EQ(ci, g.CI);
    // This writes to an object shared by all outside cells, so the type set here must not turn up
    // in an inside cell such as (1,1).
    ci->ctype = 2;
    EXPECT_EQ(g.GetCellInfo(99, 99), g.CellInfoNull);
    EXPECT_EQ(g.GetCellInfo(1, 1)->ctype, 0);
    EXPECT_EQ(g.CellInfoCreate(-1, 0), g.CI);
    EXPECT_FALSE(g.GetSelect(-1, 0));
}

TEST_F(ExGridTest, SetSizeFreesRemovedCellsAndKeepsFormInStep)
{
    g.CellInfoCreate(4, 1)->ctype = 2;
    g.CellInfoCreate(1, 5)->ctype = 2;
    // A size of zero is ignored and the grid keeps its 5 by 6 cells.
    g.SetSize(0, 0);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 6);
    g.SetSize(3, 2);
    EXPECT_EQ(g.Form->ColCount(), 3);
    EXPECT_EQ(g.Form->RowCount(), 2);
    // Growing back shows that the infos went with the removed column 4 and row 5 and were not just
    // hidden.
    g.SetSize(5, 6);
    EXPECT_EQ(g.Objects(4, 1), nullptr);
    EXPECT_EQ(g.Objects(1, 5), nullptr);
    EXPECT_EQ(g.Cells(4, 0), "");
}

TEST_F(ExGridTest, CommaLineGrowsFormulaGrid)
{
    // The quoted b,c is one field, so five fields from column 1 fill columns 1 to 5. That needs 6
    // columns, one more than the sheet has, and Form must grow too.
    EXPECT_EQ(g.SetComma(1, 2, "a,\"b,c\",d,e,f"), 6);
    EXPECT_EQ(g.Form->ColCount(), 6);
    EXPECT_EQ(g.GetComma(1, 2), "a,\"b,c\",d,e,f");
}

TEST_F(ExGridTest, PositionRestoresScrollAndCursor)
{
    // The view is small enough that focusing row 150 has to scroll, so the top row and the cursor
    // are restored as separate things.
    g.resize(200, 120);
    g.SetSize(8, 200);
    g.FocusCell(3, 150);
    const TGridRect pos = g.GetPosition();
    g.SetTopRow(1);
    g.FocusCell(1, 1);
    g.SetPosition(pos);
    EXPECT_EQ(g.TopRow(), pos.Top);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(g.Row(), 150);
}

TEST_F(ExGridTest, FormColourMarksFormulaCellsAndColumns)
{
    g.Form->SetCells(2, 2, "$[1,1]*2");
    // Column 3 has no formula, just this caption, and its caption cell gets the fourth argument as
    // colour.
    g.SetCells(3, 0, "c2");
    g.CellInfoCreate(4, 0)->color = 0x123456;
    g.CellInfoCreate(1, 1)->color = 0x654321;
    g.SetFormColor(0x1, 0x2, 0xAA, 0xBB);
    EXPECT_EQ(g.ColorRow1, 1);
    EXPECT_EQ(g.GetCellInfo(2, 2)->color, 0xAA);
    EXPECT_EQ(g.GetCellInfo(3, 0)->color, 0xBB);
    // Colours set earlier on other cells are wiped to 0.
    EXPECT_EQ(g.GetCellInfo(4, 0)->color, 0);
    EXPECT_EQ(g.GetCellInfo(1, 1)->color, 0);
}

TEST_F(ExGridTest, DrawingUsesBackgroundAlignmentAndMarks)
{
    g.resize(400, 200);
    for (int c = 0; c < 5; ++c)
        g.SetColWidths(c, 60);
    g.SetCells(1, 1, "1");
    g.CellInfoCreate(2, 2)->color = 0x00FF00; // green in 0x00BBGGRR
    g.SetSelect(3, 3, true);
    QImage img(g.viewport()->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    g.viewport()->render(&img);
    const QRect green = g.CellRect(2, 2), marked = g.CellRect(3, 3);
    // Cell (2,2) has no text, so its centre shows the plain fill; the mark is sampled one pixel
    // inside the cell's corner.
    EXPECT_EQ(img.pixelColor(green.center()), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(marked.left() + 1, marked.top() + 1), QColor(0, 0, 0x77));
}
