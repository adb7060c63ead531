#include "TabControl.h"

namespace pctl {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        const int before = last_;
        last_ = now;
        if (before != now)
            emit Click(before);
    });
}

void TabControl::setTab(int index)
{
    if (index < 0 || index >= count() || !isTabVisible(index) || !isTabEnabled(index))
        return;
    setCurrentIndex(index);
}

void TabControl::setTabVisible(int index, bool on)
{
    QTabWidget::setTabVisible(index, on);
    ensureUsableCurrent();
}

void TabControl::setTabEnabled(int index, bool on)
{
    QTabWidget::setTabEnabled(index, on);
    ensureUsableCurrent();
}

void TabControl::ensureUsableCurrent()
{
    const int cur = currentIndex();
    if (cur >= 0 && isTabVisible(cur) && isTabEnabled(cur))
        return;
    for (int step = 1; step < count(); ++step)
        for (int i : {cur + step, cur - step})
            if (i >= 0 && i < count() && isTabVisible(i) && isTabEnabled(i)) {
                setCurrentIndex(i);
                return;
            }
}

} // namespace pctl
