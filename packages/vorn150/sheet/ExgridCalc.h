#pragma once
// A sheet grid as the script interpreter sees it.
#include "CalcGrid.h"

#include <QPointer>

#include <map>
#include <memory>

class TExGrid;

class TExGridCalc : public TCalcGrid {
public:
    explicit TExGridCalc(TExGrid* grid);
    // Null once the sheet is gone (a formula may delete the sheet it is computed in).
    TExGrid* sheet() const;

    int ColCount() const override;
    int RowCount() const override;
    void SetSize(int cols, int rows) override;
    QString Cell(int col, int row) const override;
    void SetCell(int col, int row, const QString& text) override;
    QString FormCell(int col, int row) const override;
    void SetFormCell(int col, int row, const QString& text) override;
    QString Title() const override;
    void SetTitle(const QString& title) override;
    int Index() const override;
    int ColWidth(int col) const override;
    void SetColWidth(int col, int width) override;
    int RowHeight(int row) const override;
    void SetRowHeight(int row, int height) override;
    void Select(int left, int top, int right, int bottom) override;
    void RowInsert(int row, int count) override;
    void RowDelete(int row, int count) override;
    void RowSet(int y, const TCalcGrid* src, int srcRow, bool join) override;
    void ColInsert(int col, int count) override;
    void ColDelete(int col, int count) override;
    void ColClear(int col, int count) override;
    void RowClear(int row, int count) override;
    void RowMove(int from, int to) override;
    void ColMove(int from, int to) override;
    void Clear() override;
    void ClearForms() override;
    int CellType(int col, int row) override;
    TCalcCellInfo* CellInfoRec(int col, int row, bool create) override;
    void CellInfoSync(TCalcCellInfo* ci, bool toSheet) override;
    void Selection(int& left, int& top, int& right, int& bottom) const override;
    void Expand() override;
    bool HasForms() const override;
    void Copy(int col, int row, const TCalcGrid* src, int left, int top, int right, int bottom) override;
    void CopyAll(const TCalcGrid* src) override;
    void Sort(int col, int first, int lastCol, int last, int order) override;

private:
    QPointer<TExGrid> g;
    // The script's view of the sheet's format records, by cell; they live as long as this view.
    std::map<std::pair<int, int>, std::unique_ptr<TCalcCellInfo>> infos;
};
