// A cell's formula run at its cell: a statement led by the cell's column or row and operators,
// each run twice in one interpreter, values and types, or an error.
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FormulaCase {
    const char* formula;
    const char* value; // "value|type", empty on an error
};

TEST(FormulaAtCell, LedByTheCellsColumnOrRow)
{
    const FormulaCase cases[] = {
            {"ICOL * 10 + IROW", "34|double"},
            {"ICOL & '-' & IROW", "3-4|string"},
            {"ICOL - IROW * 2 ^ 2", "-61|double"},
            {"ICOL < IROW and IROW", "1|integer"},
            {"ICOL * (IROW + 1) = 15", "1|double"},
            // one that may fail is read as ever
            {"ICOL / IROW", "0.75|double"},
            {"ICOL * nope", ""},
            {"nope * 2", ""},
    };
    for (const FormulaCase& c : cases) {
        TGridCalc calc;
        for (int run = 0; run < 2; ++run) {
            const TSymbol r = calc.run(3, 4, QString::fromUtf8(c.formula));
            QString v, t;
            TGridCalc::getret(&r, v, t);
            EXPECT_EQ((calc.errorflag ? QString() : v + QLatin1Char('|') + t).toStdString(), c.value)
                << "run " << run << ": " << c.formula;
            EXPECT_EQ(calc.errorflag, !*c.value) << "run " << run << ": " << c.formula;
        }
    }
}

} // namespace
