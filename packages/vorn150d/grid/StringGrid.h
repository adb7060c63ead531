#pragma once
// A plain string grid: texts and one owned object per cell, column widths and row heights,
// fixed rows and columns, a cell cursor with a selection rectangle and cell-wise scrolling.
// The cell model works without the widget ever being shown; painting touches only the cells
// in view, so sheets of many thousand rows stay quick.
#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// Root of the objects a grid cell can carry.
class TObject {
public:
    virtual ~TObject() = default;
};

// A cell rectangle: left column, top row, right column, bottom row (inclusive).
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

struct TGridCoord {
    int X = 0;
    int Y = 0;
};

enum TGridDrawStateFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = int;

enum TGridOption {
    goFixedVertLine = 1 << 0,
    goFixedHorzLine = 1 << 1,
    goVertLine = 1 << 2,
    goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4,
    goDrawFocusSelected = 1 << 5,
    goRowSizing = 1 << 6,
    goColSizing = 1 << 7,
    goRowMoving = 1 << 8,
    goColMoving = 1 << 9,
    goEditing = 1 << 10,
    goTabs = 1 << 11,
    goRowSelect = 1 << 12,
    goThumbTracking = 1 << 13,
};

class TStringGrid : public QAbstractScrollArea {
public:
    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    // ---- size ----
    int ColCount() const { return m_cols; }
    int RowCount() const { return int(m_rows.size()); }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols() const { return m_fixedCols; }
    int FixedRows() const { return m_fixedRows; }
    // The platform refuses fixed counts that leave no scrollable column or row.
    void SetFixedCols(int n);
    void SetFixedRows(int n);

    // ---- cells; reads outside give the empty text, writes outside are ignored ----
    QString Cells(int col, int row) const
    {
        return inside(col, row) ? m_rows[std::size_t(row)].cells[std::size_t(col)] : QString();
    }
    void SetCells(int col, int row, const QString& text);
    TObject* Objects(int col, int row) const;
    // The grid owns what it is given; the previous object of the cell is freed.
    void SetObjects(int col, int row, TObject* obj);
    std::unique_ptr<TObject> TakeObject(int col, int row);
    QStringList Rows(int row) const;
    void SetRows(int row, const QStringList& texts);
    QStringList Cols(int col) const;
    void ClearCell(int col, int row); // text empty, object freed
    // The stamp of this grid's latest change of texts, rows or columns. Stamps grow across all
    // grids (a grid made later starts later), so what was read from cells can tell it is stale
    // whichever view the change came through.
    std::uint64_t LastEdit() const { return m_lastEdit; }

    // Row and column blocks; objects, heights and widths travel with their rows and columns.
    void InsertRows(int at, int n);
    void DeleteRows(int at, int n);
    void InsertCols(int at, int n);
    void DeleteCols(int at, int n);
    void MoveRow(int from, int to);
    void MoveColumn(int from, int to);
    void ExchangeRows(int a, int b);

    // ---- geometry ----
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int w);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int h);
    int ColWidths(int col) const;
    void SetColWidths(int col, int w);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int h);
    int GridLineWidth() const { return m_gridLineWidth; }
    void SetGridLineWidth(int w) { m_gridLineWidth = w; update(); }
    bool Ctl3D() const { return m_ctl3d; }
    void SetCtl3D(bool on) { m_ctl3d = on; }
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int w, int h);
    // Pixel rectangle of a cell in the viewport; empty when it is not in view.
    QRect CellRect(int col, int row) const;
    TGridCoord MouseCoord(int x, int y) const; // -1, -1 outside every cell

    // ---- cursor, selection, scrolling ----
    int Col() const { return m_col; }
    int Row() const { return m_row; }
    void SetCol(int c);
    void SetRow(int r);
    void FocusCell(int col, int row, bool moveAnchor = true);
    TGridRect Selection() const { return m_sel; }
    void SetSelection(const TGridRect& r);
    int TopRow() const { return m_topRow; }
    void SetTopRow(int r);
    int LeftCol() const { return m_leftCol; }
    void SetLeftCol(int c);
    int VisibleRowCount() const;
    int VisibleColCount() const;

    int Options() const { return m_options; }
    void SetOptions(int o) { m_options = o; }
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool on) { m_defaultDrawing = on; }
    QColor Color() const { return m_color; }
    void SetColor(const QColor& c) { m_color = c; viewport()->update(); }
    QColor FixedColor() const { return m_fixedColor; }
    void SetFixedColor(const QColor& c) { m_fixedColor = c; viewport()->update(); }
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& c) { m_fontColor = c; viewport()->update(); }

    void InvalidateCell(int col, int row);
    void Repaint() { viewport()->update(); }

protected:
    // Hooks the extended grid replaces; the defaults behave as a plain string grid.
    virtual void DrawCell(QPainter& p, int col, int row, const QRect& rect, TGridDrawState state);
    virtual bool SelectCell(int col, int row);
    virtual void TopLeftChanged() {}
    virtual void GridMouseDown(QMouseEvent* e);
    virtual void GridMouseUp(QMouseEvent* e);
    virtual void GridDblClick(QMouseEvent* e);
    virtual void GridKeyDown(QKeyEvent* e);
    virtual void GridKeyPress(QKeyEvent* e);
    virtual void ResizeModel() {}
    // A header dragged onto another (with goRowMoving / goColMoving): the grid's own move.
    virtual void RowMoved(int from, int to) { MoveRow(from, to); }
    virtual void ColumnMoved(int from, int to) { MoveColumn(from, to); }

    void DrawCellText(QPainter& p, const QRect& rect, const QString& text, int flags);
    int columnLeft(int col) const;
    int rowTop(int row) const;
    // Mouse on the right border of a column in the header row: that column, else -1.
    int SizingColumnAt(int x, int y) const;

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct RowData {
        std::vector<QString> cells;
        std::vector<std::unique_ptr<TObject>> objs;
        int height = -1; // -1: the default height
    };
    void syncScrollBars();
    void clampCursor();
    bool inside(int col, int row) const { return col >= 0 && row >= 0 && col < m_cols && row < RowCount(); }
    void edited();

    std::uint64_t m_lastEdit = 0;

    std::vector<RowData> m_rows;
    std::vector<int> m_colWidths; // -1: the default width
    int m_cols = 5;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    int m_gridLineWidth = 1;
    bool m_ctl3d = true;
    int m_col = 1;
    int m_row = 1;
    TGridRect m_sel{1, 1, 1, 1};
    int m_anchorCol = 1;
    int m_anchorRow = 1;
    int m_topRow = 1;
    int m_leftCol = 1;
    int m_options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    bool m_defaultDrawing = true;
    bool m_syncing = false;
    bool m_dragging = false;
    int m_sizingCol = -1;
    int m_moveCol = -1;
    int m_moveRow = -1;
    int m_sizingStart = 0;
    QColor m_color = QColor(255, 255, 255);
    QColor m_fixedColor = QColor(240, 240, 240);
    QColor m_fontColor = QColor(0, 0, 0);
};
