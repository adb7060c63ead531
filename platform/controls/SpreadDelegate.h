#pragma once
// Draws the grid's cells by kind and makes their editors.
#include <QPointer>
#include <QStyledItemDelegate>

namespace pctl {

class SpreadGrid;

class SpreadDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SpreadDelegate(SpreadGrid* grid);

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;

    // The cell being pressed, drawn sunk.
    void setPressed(int col, int row) { pressCol_ = col; pressRow_ = row; }
    // The editor made last: a typed key that opened it goes into it.
    QWidget* lastEditor() const { return lastEditor_; }

protected:
    // Keys typed into an editor reach the grid's key-down event first, as the grid's own keys do.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    SpreadGrid* grid_;
    int pressCol_ = 0, pressRow_ = 0;
    mutable QPointer<QWidget> lastEditor_;
};

} // namespace pctl
