#pragma once
// Cell store of the spreadsheet grid. Rows and columns are 1-based; row 0 holds the column
// headers and column 0 the row headers, as the dialogs address them. Works without a window.
#include "Colorref.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>
#include <optional>
#include <vector>

namespace pctl {

enum class CellType { Edit, Number, CheckBox, ComboBox, Button, Color, StaticText };

enum class HAlign { Default, Left, Center, Right };

struct Cell {
    QString text;                     // check: "1"/"0"; list: the chosen item; colour: the number
    CellType type = CellType::Edit;
    std::optional<COLORREF> back;     // unset: the window colour
    std::optional<COLORREF> fore;     // unset: the window-text colour
    bool lock = false;
    HAlign align = HAlign::Default;
    int decimals = -1;                // number cells: decimals shown; -1 as typed
    double numMin = -1e15;
    double numMax = 1e15;
    int maxEditLen = 0;               // edit cells: 0 means no limit
    QStringList items;                // list cells
    int listIndex = -1;               // list cells: the chosen item, -1 none
    QString buttonText;               // button cells
    COLORREF buttonColor = 0xC0C0C0;  // button and colour cells: the face colour
    bool checkCenter = false;
};

// One rectangle of the selection, 1-based and inclusive; col == -1 spans whole rows and
// row == -1 whole columns.
struct Block {
    int col = 0, row = 0, col2 = 0, row2 = 0;
    bool operator==(const Block&) const = default;
    bool contains(int c, int r) const;
};

class SpreadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { CellTypeRole = Qt::UserRole + 1, LockedRole, ButtonTextRole, ButtonColorRole, CheckCenterRole };

    explicit SpreadModel(QObject* parent = nullptr);

    // Size. Shrinking drops the cells beyond; growing adds cells shaped like the column's last
    // whole-column setting.
    int maxRows() const { return rows_; }
    int maxCols() const { return cols_; }
    void setMaxRows(int n);
    void setMaxCols(int n);
    void insertRowsAt(int row, int count);
    void deleteRowsAt(int row, int count);
    void insertColsAt(int col, int count);
    void deleteColsAt(int col, int count);

    bool isCell(int col, int row) const { return col >= 0 && row >= 0 && col <= cols_ && row <= rows_; }
    static bool isHeaderCell(int col, int row) { return col == 0 || row == 0; }

    // A cell of the grid, headers included; outside the grid an empty cell.
    const Cell& cell(int col, int row) const;
    // Applies f to the cell, or to a whole column (row -1), row (col -1) or the grid (both -1);
    // a whole-column change also shapes rows added later.
    template <class F> void change(int col, int row, F f);
    template <class F> void changeBlock(int col, int row, int col2, int row2, F f);

    QString text(int col, int row) const;   // what the cell shows
    QString value(int col, int row) const;  // the stored text (number cells unformatted)
    void setText(int col, int row, const QString& text);

    bool protect() const { return protect_; }
    void setProtect(bool on);
    bool isEditable(int col, int row) const;
    bool isLockedNow(int col, int row) const { return protect_ && cell(col, row).lock; }

    // Row heights in pixels; 0 hides the row.
    int rowHeight(int row) const;
    void setRowHeight(int row, int h);
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int h) { defaultRowHeight_ = h; }
    int colWidth(int col) const;
    void setColWidth(int col, int w);
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);

    // Active cell and selection.
    int activeCol() const { return activeCol_; }
    int activeRow() const { return activeRow_; }
    void setActiveCell(int col, int row);
    const QVector<Block>& blocks() const { return blocks_; }
    void selectBlock(const Block& b, bool add);
    // The block being dragged or extended takes the last block's place.
    void replaceLastBlock(const Block& b);
    void clearSelection();
    bool isSelected(int col, int row) const;

    // QAbstractTableModel, 0-based: model row r is grid row r + 1.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& v, int role) override;

signals:
    // Before rows or columns are added or removed.
    void structureAboutToChange();
    void selectionChanged();
    void activeCellChanged(int col, int row);
    void rowHeightChanged(int row);
    void colLayoutChanged(int col);

private:
    Cell& at(int col, int row) { return cells_[size_t(row)][size_t(col)]; }
    void notify(int col, int row, int col2, int row2);
    void normalize(Cell& c);
    void resizeStore();

    int rows_ = 0, cols_ = 0;
    std::vector<std::vector<Cell>> cells_;  // [row][col], 0 the headers
    std::vector<Cell> colTemplate_;         // [col]
    std::vector<int> rowHeight_;            // [row], -1 default
    std::vector<int> colWidth_;             // [col]
    std::vector<char> colHidden_;           // [col]
    int defaultRowHeight_ = 20;
    int defaultColWidth_ = 72;
    bool protect_ = true;
    int activeCol_ = 1, activeRow_ = 1;
    QVector<Block> blocks_;
};

template <class F> void SpreadModel::change(int col, int row, F f)
{
    if (col == -1 && row == -1) {
        changeBlock(0, 1, cols_, rows_, f);
        for (int c = 1; c <= cols_; ++c) {
            f(colTemplate_[size_t(c)]);
        }
        return;
    }
    if (row == -1) {
        if (col < 0 || col > cols_)
            return;
        changeBlock(col, 1, col, rows_, f);
        f(colTemplate_[size_t(col)]);
        return;
    }
    if (col == -1) {
        changeBlock(1, row, cols_, row, f);
        return;
    }
    changeBlock(col, row, col, row, f);
}

template <class F> void SpreadModel::changeBlock(int col, int row, int col2, int row2, F f)
{
    if (col > col2)
        std::swap(col, col2);
    if (row > row2)
        std::swap(row, row2);
    col = std::max(col, 0);
    row = std::max(row, 0);
    col2 = std::min(col2, cols_);
    row2 = std::min(row2, rows_);
    if (col > col2 || row > row2)
        return;
    for (int r = row; r <= row2; ++r)
        for (int c = col; c <= col2; ++c) {
            Cell& x = at(c, r);
            f(x);
            normalize(x);
        }
    notify(col, row, col2, row2);
}

} // namespace pctl
