#pragma once
// Cell formulas of a sheet: percent references, subtotal marks and recalculation passes.
#include <QString>

class TGridCalc;
class TCalcGrid;

namespace SheetCalc {

// Every sheet of the interpreter's two sheet lists.
void calc(TGridCalc* calc);
// Every computed cell of the sheet, row by row from the top, left to right.
void calc(TGridCalc* calc, TCalcGrid* sheet);
void calcrow(TGridCalc* calc, TCalcGrid* sheet, int row);
// One cell of the interpreter's grid.
void calcCell(TGridCalc* calc, int col, int row);
// Replaces the percent references of the formula in place, reading the interpreter's grid.
void CalcCellReplase(TGridCalc* calc, int col, int row, QString& formula);

// A cell's text as a number, the value Utild::datof gives, read without copying the text.
double cellNumber(const QString& text);

// True while a pass over a sheet is running (a formula must not start another one).
bool busy();

} // namespace SheetCalc
