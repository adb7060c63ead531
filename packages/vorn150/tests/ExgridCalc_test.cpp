/*
 * Runs calculator scripts through TGridCalc against a TExGrid wrapped in a TExGridCalc: one script
 * sets the row count and reads sheet properties, the other inserts rows from a second sheet bound
 * as the symbol src. Both use the same sheet, so the second counts on the four rows left by the
 * first.
 */
#include "vorn150/sheet/ExgridCalc.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

TEST(ExgridCalc, ScriptsWorkOnASheet)
{
    TExGrid sheet;
    sheet.SetSize(3, 2);
    sheet.Title = "材料";
    sheet.SetCells(1, 0, "code");
    sheet.SetCells(1, 1, "A1");
    TExGridCalc g(&sheet);
    TGridCalc calc;
    calc.grid = &g;
    const TSymbol r = calc.runtext("ROWCOUNT = 4\r\nNAME & COLCOUNT & ROWCOUNT", "t", false);
    EXPECT_FALSE(calc.errorflag) << calc.errtext.toStdString();
    EXPECT_EQ(r.text, "材料34");
    EXPECT_EQ(sheet.RowCount(), 4);

    TExGrid src;
    src.SetSize(2, 3);
    src.SetCells(0, 0, "code");
    src.SetCells(0, 1, "B1");
    src.SetCells(0, 2, "C1");
    TExGridCalc s(&src);
    TSymbol v;
    v.type = symGrid;
    v.object = &s;
    calc.setvar("src", &v);
    calc.runtext("insert src i = 1 code = 'C*'", "t", false);
    EXPECT_FALSE(calc.errorflag) << calc.errtext.toStdString();
    EXPECT_EQ(sheet.RowCount(), 5);
    // The condition 'C*' lets C1 through but not B1; the new row takes index 1 and pushes A1 down
    // to row 2.
    EXPECT_EQ(sheet.Cells(1, 1), "C1");
    EXPECT_EQ(sheet.Cells(1, 2), "A1");
}
