#pragma once
// The spreadsheet grid of the dialogs. Driven as the dialogs expect: set Col/Row (and Col2/Row2
// with BlockMode) and then read or write the cell properties, or address cells directly with
// SetText/GetText. Col or Row -1 addresses a whole row, column or the grid. Row 0 and column 0
// are the headers. Events are signals; pointer arguments may be changed by the receiver.
#include "SpreadModel.h"

#include <QTableView>

namespace pctl {

class SpreadDelegate;

class SpreadGrid : public QTableView {
    Q_OBJECT
public:
    explicit SpreadGrid(QWidget* parent = nullptr);
    ~SpreadGrid() override;

    SpreadModel* sheet() const { return model_; }

    // Size
    int MaxRows() const { return model_->maxRows(); }
    void setMaxRows(int n) { model_->setMaxRows(n); }
    int MaxCols() const { return model_->maxCols(); }
    void setMaxCols(int n) { model_->setMaxCols(n); }
    void InsertRows(int row, int count) { model_->insertRowsAt(row, count); }
    void DeleteRows(int row, int count) { model_->deleteRowsAt(row, count); }
    void InsertCols(int col, int count) { model_->insertColsAt(col, count); }
    void DeleteCols(int col, int count) { model_->deleteColsAt(col, count); }
    // Empties the texts of the block (and resets its cell settings unless dataOnly).
    void ClearRange(int col, int row, int col2, int row2, bool dataOnly);

    // Cursor
    int Col() const { return col_; }
    void setCol(int c) { col_ = c; }
    int Row() const { return row_; }
    void setRow(int r) { row_ = r; }
    int Col2() const { return col2_; }
    void setCol2(int c) { col2_ = c; }
    int Row2() const { return row2_; }
    void setRow2(int r) { row2_ = r; }
    bool BlockMode() const { return blockMode_; }
    void setBlockMode(bool on) { blockMode_ = on; }

    // Cell properties at the cursor (the block in BlockMode)
    QString Text() const { return model_->text(col_, row_); }
    void setText(const QString& t);
    QString Value() const { return model_->value(col_, row_); }
    void setValue(const QString& v) { setText(v); }
    pctl::CellType CellType() const { return model_->cell(col_, row_).type; }
    void setCellType(pctl::CellType t);
    bool Lock() const { return model_->cell(col_, row_).lock; }
    void setLock(bool on);
    COLORREF BackColor() const;
    void setBackColor(COLORREF c);
    COLORREF ForeColor() const;
    void setForeColor(COLORREF c);
    HAlign TypeHAlign() const { return model_->cell(col_, row_).align; }
    void setTypeHAlign(HAlign a);
    int TypeNumberDecPlaces() const { return model_->cell(col_, row_).decimals; }
    void setTypeNumberDecPlaces(int n);
    double TypeNumberMin() const { return model_->cell(col_, row_).numMin; }
    void setTypeNumberMin(double v);
    double TypeNumberMax() const { return model_->cell(col_, row_).numMax; }
    void setTypeNumberMax(double v);
    int TypeMaxEditLen() const { return model_->cell(col_, row_).maxEditLen; }
    void setTypeMaxEditLen(int n);
    QStringList TypeComboBoxList() const { return model_->cell(col_, row_).items; }
    void setTypeComboBoxList(const QStringList& items);
    void setTypeComboBoxList(const QString& tabSeparated);
    int TypeComboBoxCurSel() const { return model_->cell(col_, row_).listIndex; }
    void setTypeComboBoxCurSel(int index);
    QString TypeButtonText() const { return model_->cell(col_, row_).buttonText; }
    void setTypeButtonText(const QString& t);
    COLORREF TypeButtonColor() const { return model_->cell(col_, row_).buttonColor; }
    void setTypeButtonColor(COLORREF c);
    bool TypeCheckCenter() const { return model_->cell(col_, row_).checkCenter; }
    void setTypeCheckCenter(bool on);

    // Direct addressing
    void SetText(int col, int row, const QString& t) { model_->setText(col, row, t); }
    bool GetText(int col, int row, QString& out) const;
    QString GetText(int col, int row) const { return model_->text(col, row); }
    bool GetFloat(int col, int row, double& out) const;
    void SetFloat(int col, int row, double v);
    bool GetInteger(int col, int row, long& out) const;
    void SetInteger(int col, int row, long v);

    // Sheet
    bool Protect() const { return model_->protect(); }
    void setProtect(bool on) { model_->setProtect(on); }
    int RowHeight(int row) const { return model_->rowHeight(row); }
    void setRowHeight(int row, int h) { model_->setRowHeight(row, h); }
    int ColWidth(int col) const { return model_->colWidth(col); }
    void setColWidth(int col, int w) { model_->setColWidth(col, w); }
    bool ColHidden(int col) const { return model_->colHidden(col); }
    void setColHidden(int col, bool on) { model_->setColHidden(col, on); }
    bool RowHidden(int row) const { return model_->rowHeight(row) == 0; }
    // The width a text needs in this grid's font, padding included.
    int TextWidthNeeded(const QString& text) const;
    bool DisplayColHeaders() const;
    void setDisplayColHeaders(bool on);
    bool DisplayRowHeaders() const;
    void setDisplayRowHeaders(bool on);
    bool ReDraw() const { return redraw_; }
    void setReDraw(bool on);
    bool IsHeaderCell(int col, int row) const { return SpreadModel::isHeaderCell(col, row); }

    // Active cell and selection
    int ActiveCol() const { return model_->activeCol(); }
    int ActiveRow() const { return model_->activeRow(); }
    void SetActiveCell(int col, int row);
    bool EditMode() const { return editing_; }
    void setEditMode(bool on);
    int SelBlockCol() const;
    int SelBlockRow() const;
    int SelBlockCol2() const;
    int SelBlockRow2() const;
    int SelectionCount() const { return int(model_->blocks().size()); }
    bool GetSelection(int index, int& col, int& row, int& col2, int& row2) const;
    // Selects the block as the only one; -1 for whole rows or columns.
    void SelectBlock(int col, int row, int col2, int row2);
    void ClearSelection() { model_->clearSelection(); }
    bool IsCellSelected(int col, int row) const { return model_->isSelected(col, row); }
    int LeftCol() const;
    void setLeftCol(int col);
    int TopRow() const;
    void setTopRow(int row);
    // Grid cell under a point of the viewport; false outside the cells (headers give 0).
    bool GetCellFromScreenCoord(int& col, int& row, int x, int y) const;

signals:
    void Click(int col, int row);
    void DblClick(int col, int row);
    // Check cells report their new value (1 ticked, 0 not), buttons and colour cells 1.
    void ButtonClicked(int col, int row, int buttonDown);
    // mode 1 when editing starts, 0 when it ends; changeMade when the text was changed.
    void EditModeChanged(int col, int row, int mode, bool changeMade);
    // Before the active cell moves; set *cancel to keep it.
    void LeaveCell(int col, int row, int newCol, int newRow, bool* cancel);
    void Change(int col, int row);
    void ComboSelChange(int col, int row);
    // Before the grid handles the key; set *keyCode to 0 to swallow it.
    void KeyDown(int* keyCode, int shift);
    // clickType 1 single, 2 double; x and y in viewport pixels.
    void RightClick(int clickType, int col, int row, int x, int y);
    void BlockSelected(int blockCol, int blockRow, int blockCol2, int blockRow2);
    void TopLeftChange(int oldLeft, int oldTop, int newLeft, int newTop);
    void GotFocus();
    void LostFocus();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    friend class SpreadDelegate;
    template <class F> void apply(F f);
    bool moveActive(int col, int row);
    bool cellAt(const QPoint& p, int& col, int& row) const;
    void toggleCheck(int col, int row);
    void headerPressed(Qt::Orientation o, int section);
    void syncRowHeight(int row);
    void syncColumn(int col);
    void syncAll();
    void updateInputMethod();
    void commitOpenEditor();
    void userEdited(int col, int row, const QString& before);
    void startEditAt(int col, int row, const QString& seed);

    SpreadModel* model_;
    SpreadDelegate* delegate_;
    int col_ = 1, row_ = 1, col2_ = 1, row2_ = 1;
    bool blockMode_ = false;
    bool redraw_ = true;
    bool editing_ = false;
    QString editBefore_;
    int editCol_ = 0, editRow_ = 0;
    // Mouse state: a pressed button cell, and the block being dragged.
    int pressCol_ = 0, pressRow_ = 0;
    bool pressOnButton_ = false;
    bool dragging_ = false;
    Block dragBlock_;
    int lastLeft_ = 1, lastTop_ = 1;
    const QKeyEvent* reportedKey_ = nullptr;
};

} // namespace pctl
