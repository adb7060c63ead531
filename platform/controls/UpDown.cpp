#include "UpDown.h"

#include "NumberBox.h"
#include "NumberFormat.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace pctl {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        b->setFixedWidth(16);
        lay->addWidget(b);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize UpDown::sizeHint() const
{
    // As tall as the box beside it.
    return QSize(16, QLineEdit().sizeHint().height());
}

void UpDown::setMin(int v)
{
    min_ = v;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
}

void UpDown::setMax(int v)
{
    max_ = v;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
}

void UpDown::setValue(int v)
{
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (v == value_)
        return;
    value_ = v;
    emit Change();
}

int UpDown::buddyValue(bool& ok) const
{
    ok = false;
    // A list as buddy steps through its items; the value is the item index.
    if (auto* c = qobject_cast<QComboBox*>(buddy_.data())) {
        if (c->isEditable()) {
            double v = 0;
            if (parseNumber(c->currentText(), v)) {
                ok = true;
                return int(std::lround(v));
            }
            return value_;
        }
        ok = c->currentIndex() >= 0;
        return ok ? c->currentIndex() : value_;
    }
    QString t;
    if (auto* e = qobject_cast<QLineEdit*>(buddy_.data()))
        t = e->text();
    double v = 0;
    if (!parseNumber(t, v))
        return value_;
    ok = true;
    return int(std::lround(v));
}

void UpDown::writeBuddy()
{
    if (auto* c = qobject_cast<QComboBox*>(buddy_.data())) {
        if (c->isEditable())
            c->setEditText(QString::number(value_));
        else if (value_ >= 0 && value_ < c->count())
            c->setCurrentIndex(value_);
        return;
    }
    if (auto* n = qobject_cast<NumberBox*>(buddy_.data()))
        n->setValue(value_);
    else if (auto* e = qobject_cast<QLineEdit*>(buddy_.data()))
        e->setText(QString::number(value_));
}

void UpDown::step(int dir)
{
    bool ok = false;
    // The buddy may have been typed into since the last step.
    const int from = buddy_ ? buddyValue(ok) : value_;
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // A range given high-to-low steps the other way, as the spin control does.
    const int d = (max_ >= min_ ? dir : -dir) * increment_;
    long long v = (long long)from + d;
    if (v > hi)
        v = wrap_ ? lo : hi;
    else if (v < lo)
        v = wrap_ ? hi : lo;
    const int before = value_;
    value_ = int(v);
    writeBuddy();
    if (dir > 0)
        emit UpClick();
    else
        emit DownClick();
    if (value_ != before)
        emit Change();
}

} // namespace pctl
