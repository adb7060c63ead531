#pragma once
// An editable list of numbers (calibers, heights, sizes) whose list is the history of values used.
#include "NumberFormat.h"

#include <QComboBox>

namespace pctl {

class NumberCombo : public QComboBox {
    Q_OBJECT
public:
    explicit NumberCombo(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    void setText(const QString& t) { setEditText(t); }
    double Value() const;
    bool IsNumeric() const;
    void setFormat(const QString& f);
    void setMinValue(double v);

    // Puts a value at the top of the list; an equal entry moves up rather than doubling, and the
    // oldest entries beyond the limit drop off. Empty and non-numeric texts are not kept.
    void AddHistory(const QString& text);
    QStringList History() const;
    void setHistory(const QStringList& items);
    int HistoryMax() const { return historyMax_; }
    void setHistoryMax(int n);

    void showPopup() override;
    void hidePopup() override;

signals:
    void KeyDown(int* keyCode, int shift);
    void Change();
    // The list opens and closes; a dialog keeps the mouse wheel with the list meanwhile.
    void DropDown();
    void CloseUp();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    NumberValidator* validator_;
    NumberPicture pic_;
    int historyMax_ = 10;
};

} // namespace pctl
