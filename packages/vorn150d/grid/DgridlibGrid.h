#pragma once
// Helpers on plain string grids: size, fixed counts, block copies, row and column inserts and
// deletes, fitting widths, selection, and the CSV grid file.
#include "Dgridlib.h"
#include "StringGrid.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

namespace Dgridlib {

void gridSetSize(TStringGrid* grid, int cols, int rows);
void gridSetRowCount(TStringGrid* grid, int rows);
void gridSetFixed(TStringGrid* grid, int cols, int rows);
void gridDefault(TStringGrid* grid, int fixcol, int fixrow);
void gridSetFixedNumber(TStringGrid* grid, int firstcol, int firstrow, int colnumber, int rownumber);
void gridSetTextHead(TStringGrid* head, TStringGrid* target, const QString& names, const QString& values, int row);
void gridSetSectionString(TStringGrid* grid, const QString& key, const QString& value);
int gridRowEmpty(TStringGrid* grid, int row);
// values[i] is the pattern for absolute column i.
int gridFindStrings(TStringGrid* grid, int startcol, int startrow, const QStringList& values);
int gridClear(TStringGrid* grid);
void gridRowClear(TStringGrid* grid, int row, int n);
void gridColClear(TStringGrid* grid, int col, int n);
void gridRowDelete(TStringGrid* grid, int row, int n);
void gridColDelete(TStringGrid* grid, int col, int n);
void gridRowDelete(TStringGrid* grid, int row);
void gridColDelete(TStringGrid* grid, int col);
void gridRowInsert(TStringGrid* grid, int row, int n);
void gridColInsert(TStringGrid* grid, int col, int n);
void gridRowInsert(TStringGrid* grid, int row);
void gridColInsert(TStringGrid* grid, int col);
void gridRowAdd(TStringGrid* grid, int n);
void gridColAdd(TStringGrid* grid, int n);
void gridRowAdd(TStringGrid* grid, const QStringList& strings);
void gridColAdd(TStringGrid* grid, const QString& caption);
void gridEditDel(TStringGrid* grid, TStringGrid* clip);
void gridEditCut(TStringGrid* grid, TStringGrid* clip);
void gridEditCopy(TStringGrid* grid, TStringGrid* clip);
void gridEditPaste(TStringGrid* grid, TStringGrid* clip);
void gridEditRowDel(TStringGrid* grid);
void gridEditRowIns(TStringGrid* grid);
void gridEditColDel(TStringGrid* grid);
void gridEditColIns(TStringGrid* grid);
void gridSelect(TStringGrid* grid, int left, int top, int right, int bottom);
void gridShowSelection(TStringGrid* grid);
void gridCopy(TStringGrid* dst, TStringGrid* src);
void gridCopy(TStringGrid* dst, TStringGrid* src, int col, int row);
void gridCopy(TStringGrid* dst, int col, int row, TStringGrid* src, int left, int top, int right, int bottom);
void gridCopyFixed(TStringGrid* dst, TStringGrid* src, int kind);
int gridGetWidth(TStringGrid* grid);
int gridGetHeight(TStringGrid* grid);
int gridGetColWidth(TStringGrid* grid, int col);
int gridColColExpand(TStringGrid* grid, int col, int minwidth);
int gridColExpand(TStringGrid* grid, int minwidth);
int gridWidth(TStringGrid* grid);
int gridHeight(TStringGrid* grid);
void gridFitPanel(TStringGrid* grid, QWidget* control);
TGridRect gridRect(int left, int top, int right, int bottom);
bool gridPosInRect(int col, int row, const TGridRect& rect);
QString gridGetRowCsv(TStringGrid* grid, int startcol, int row);
int gridSetRowCsv(TStringGrid* grid, int startcol, int row, const QString& line);
// False with *error (Japanese) when the file exists but cannot be read; a missing file is no error.
bool gridLoadCsv(TStringGrid* grid, const QString& file, int startcol, int startrow, QString* error = nullptr);
bool gridSaveCsv(TStringGrid* grid, const QString& file, int startcol, int startrow, QString* error = nullptr);
void gridFormMove(TStringGrid* grid, int col, int row, int dcol, int drow);
// Rows of a whose key column text is found in b's key column take b's next column.
void gridCommonRow(TStringGrid* a, TStringGrid* b, int col);
void MemoScrool(QPlainTextEdit* memo);

// Case-insensitive search of a text in a list, as the platform's list search does.
int listIndexOf(const QStringList& list, const QString& s);

} // namespace Dgridlib
