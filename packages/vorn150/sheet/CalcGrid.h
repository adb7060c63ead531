#pragma once
// What the script interpreter needs of a sheet, a cell format record and the sheet items of
// the calculation window. The sheet grid and the calculation window implement these; tests
// use small in-memory stand-ins.
#include <QString>
#include <cstdint>

class TCalcGrid;

// One cell's format record as scripts read and write it.
struct TCalcCellInfo {
    std::int8_t ctype = 0;
    std::uint8_t align = 0;
    int x = 0;
    int y = 0;
    QString cformat;
    QString fontname;
    int fontsize = 0;
    int fontcolor = 0;
    int color = 0;

    // Every field but the position.
    void Assign(const TCalcCellInfo& src)
    {
        const int sx = x, sy = y;
        *this = src;
        x = sx;
        y = sy;
    }
};

class TCalcGrid {
public:
    TCalcGrid();
    TCalcGrid(const TCalcGrid&);
    TCalcGrid& operator=(const TCalcGrid&) = default;
    virtual ~TCalcGrid();
    // False once the sheet is gone: script values may outlive the sheet they were taken from.
    static bool alive(const TCalcGrid* g);

    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual void SetSize(int cols, int rows) = 0;
    virtual QString Cell(int col, int row) const = 0;
    virtual void SetCell(int col, int row, const QString& text) = 0;
    // The companion grid of formula texts; empty texts when the sheet has none.
    virtual QString FormCell(int col, int row) const = 0;
    virtual void SetFormCell(int col, int row, const QString& text) = 0;
    virtual QString Title() const = 0;
    virtual void SetTitle(const QString& title) = 0;
    virtual int Index() const = 0;
    virtual int ColWidth(int col) const = 0;
    virtual void SetColWidth(int col, int width) = 0;
    virtual int RowHeight(int row) const = 0;
    virtual void SetRowHeight(int row, int height) = 0;
    virtual void Select(int left, int top, int right, int bottom) = 0;
    // Empty rows inserted before row; a row outside the grid appends them.
    virtual void RowInsert(int row, int count) = 0;
    virtual void RowDelete(int row, int count) = 0;
    // Copies src's row into row y by matching row-0 captions; join takes only non-empty cells.
    virtual void RowSet(int y, const TCalcGrid* src, int srcRow, bool join) = 0;

    // Editing a sheet in whole rows and columns; the defaults work through the cells, a sheet
    // with formulas of its own overrides them to keep the formulas' references in step.
    virtual void ColInsert(int col, int count);
    virtual void ColDelete(int col, int count);
    virtual void ColClear(int col, int count);
    virtual void RowClear(int row, int count);
    virtual void RowMove(int from, int to);
    virtual void ColMove(int from, int to);
    // Every cell, formula and format record.
    virtual void Clear();
    virtual void ClearForms();
    // The cell's format record (null: none, and create is false or not kept by this sheet).
    virtual TCalcCellInfo* CellInfoRec(int col, int row, bool create);
    // A record handed out by CellInfoRec that stands for one of the sheet's own: read afresh
    // before a script reads it, written back after a script changes it.
    virtual void CellInfoSync(TCalcCellInfo*, bool /*toSheet*/) {}
    // The cell type of the cell's record, the sheet's default record when it has none.
    virtual int CellType(int col, int row);
    virtual void Selection(int& left, int& top, int& right, int& bottom) const;
    virtual void Expand() {}
    // False for a sheet without its companion formula grid.
    virtual bool HasForms() const { return true; }
    // Cells of src from (left, top) to (right, bottom) into this sheet at (col, row).
    virtual void Copy(int col, int row, const TCalcGrid* src, int left, int top, int right, int bottom);
    virtual void CopyAll(const TCalcGrid* src);
    // Rows first..last sorted on columns col..lastCol, formulas alongside.
    virtual void Sort(int col, int first, int lastCol, int last, int order);
};

// One column or row of a sheet as a live list of texts (a strings value of scripts).
struct TCalcStrings {
    TCalcGrid* g = nullptr;
    bool column = true;
    int index = 0;
    int count() const;
    QString at(int i) const;
    void set(int i, const QString& s);
    void clear();
};

// The host of sheet items (the calculation window). Null when no window is open.
class TCalcItemHost {
public:
    virtual ~TCalcItemHost() = default;
    // The item's value; the host may run scripts on the calling interpreter.
    virtual QString itemText(const QString& item, bool flag) = 0;
    // Member values of an item: "DATA", "LABEL", "FORM", "FORMAT", "FONT".
    virtual QString itemMember(const QString& item, const QString& member) = 0;
    virtual void setItemData(const QString& item, const QString& value) = 0;
};

extern TCalcItemHost* CalcItemHost;
