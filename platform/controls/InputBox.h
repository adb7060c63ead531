#pragma once
// What the number and text boxes share: the key-down event with Windows key codes before the box
// handles a key, the whole text selected when the box gets the focus, and Enter handing the focus on.
#include <QLineEdit>
#include <QPointer>

namespace pctl {

class InputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);

    QString Text() const { return QLineEdit::text(); }
    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int n);
    bool SelectAllOnFocus() const { return selectAllOnFocus_; }
    void setSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }
    // Enter gives the focus to this widget (the drawing) after the key-down handlers ran.
    void setEnterFocusTarget(QWidget* w) { enterTarget_ = w; }
    QWidget* enterFocusTarget() const { return enterTarget_; }

signals:
    void KeyDown(int* keyCode, int shift);
    void Change();
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Called when the edit is done (Enter or leaving the box).
    virtual void commit() {}

private:
    bool selectAllOnFocus_ = true;
    QPointer<QWidget> enterTarget_;
};

} // namespace pctl
