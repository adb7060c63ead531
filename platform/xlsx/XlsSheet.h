#pragma once
// One worksheet in memory: cell texts by (row, column), numbered from 1 as the spreadsheet
// numbers them, column widths (characters) and row heights (points), and the page setup. The
// export fills it, a template is read into it, and XlsWorkbook writes it out.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>

namespace pxlsx {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// A cell holds at most this many characters; longer texts are cut.
constexpr int kMaxCellText = 32767;

struct CellPos {
    int row = 0, col = 0;
    bool operator==(const CellPos&) const = default;
};

struct PageSetup {
    double left = 0.7, right = 0.7, top = 0.75, bottom = 0.75;  // inches
    int orientation = 0;  // 0 the spreadsheet's default, 1 portrait, 2 landscape
    int paperSize = 0;    // Windows paper number, 0 the default
};

class XlsSheet {
public:
    QString name;
    PageSetup page;
    // Columns 1 … textColumns are formatted as text, so empty cells typed into later keep their
    // text form too (0: none).
    int textColumns = 0;

    // False for a position outside the sheet. An empty text clears the cell.
    bool setCell(int row, int col, const QString& text);
    QString cell(int row, int col) const;
    const std::map<std::pair<int, int>, QString>& cells() const { return cells_; }

    bool setColumnWidth(int col, double width);
    bool setRowHeight(int row, double height);
    const std::map<int, double>& columnWidths() const { return widths_; }
    const std::map<int, double>& rowHeights() const { return heights_; }

    // The used range: the last row and column holding a text (0 when empty).
    int usedRows() const;
    int usedColumns() const;

    // Cells whose text contains text (case-sensitive), row by row, left to right. The list is
    // taken before any change, so filling a cell never makes the search come round again.
    QList<CellPos> find(const QString& text) const;

private:
    std::map<std::pair<int, int>, QString> cells_;  // (row, col)
    std::map<int, double> widths_, heights_;
};

// Column name of a 0-based column index: A … Z, AA … ZZ, AAA …; empty for a negative index.
QString columnName(int index);
// "C3" style name of a 0-based column index and a 1-based row.
QString cellName(int index, int row);

// A copy of a template sheet as the export lays it onto a new worksheet: the texts, the page
// setup, and the column widths and row heights rounded to whole numbers.
XlsSheet copyTemplate(const XlsSheet& tpl, const QString& name);

// Sheet rows from firstRow on, as a grid export places them: sheet row r at worksheet row r + 3,
// the texts of columns 1 … n − 1 whose width is not 0 packed from column C, the rest of the row
// up to column n + 2 (1-based) cleared. Column 0 (the row numbers) is not exported. Columns A to
// BZ are formatted as text.
void placeGridRows(XlsSheet& sheet, const QList<QStringList>& rows, const QList<int>& widths, int firstRow);

// Replaces every "{{label}}" in every cell by value (case-sensitive); answers the cells changed.
int fillMarker(XlsSheet& sheet, const QString& label, const QString& value);
// Cells holding a table marker: "{{label" (closed after an optional ":" and column number).
QList<CellPos> findTableMarkers(const XlsSheet& sheet, const QString& label);
// The table column a table marker asks for: the first number after the cell text's first ":",
// 0 (all columns) when there is no ":" or no number.
int tableMarkerColumn(const QString& cellText);

// A table's rows written from (row, col) downwards, as a table field fills its marker cell.
// grid[r][c] is the table's cell (row r, column c); row 0 holds the headings, column 0 is never
// written. Columns 1 … cols are written (only the filter column when filter > 0); with header
// the headings come first; then table rows start … start + per − 1 that exist. The marker cell is
// cleared first. stop (when given) is asked before every cell; when it answers true the writing
// ends. Answers the row after the last one written, and sets *stopped.
int writeTableRows(XlsSheet& sheet, int row, int col, const QList<QStringList>& grid, int cols, int start,
                   int per, int filter, bool header, const std::function<bool()>& stop = {},
                   bool* stopped = nullptr);

} // namespace pxlsx
