#pragma once
// Spin buttons beside a number or text box, an editable number list or a picture list
// (the buddy): each click steps the buddy's value, or the list's item index, within the range.
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace pctl {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    void setMin(int v);
    int Max() const { return max_; }
    void setMax(int v);
    int Value() const { return value_; }
    void setValue(int v);
    int Increment() const { return increment_; }
    void setIncrement(int v) { increment_ = std::max(v, 1); }
    bool Wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    QWidget* BuddyControl() const { return buddy_; }
    void setBuddyControl(QWidget* w) { buddy_ = w; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

signals:
    void Change();
    void UpClick();
    void DownClick();

private:
    void step(int dir);
    int buddyValue(bool& ok) const;
    void writeBuddy();

    QToolButton* up_;
    QToolButton* down_;
    QPointer<QWidget> buddy_;
    int min_ = 0, max_ = 100, value_ = 0, increment_ = 1;
    bool wrap_ = false;
};

} // namespace pctl
