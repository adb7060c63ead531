#include "TabStrip.h"

namespace pctl {

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, this, [this](int now) {
        const int before = last_;
        last_ = now;
        if (!clearing_ && before != now)
            emit Click(before);
    });
}

int TabStrip::AddTab(const QString& caption, const QVariant& key)
{
    const int i = addTab(caption);
    setTabData(i, key);
    return i;
}

void TabStrip::Clear()
{
    // Emptying the strip is no choice of the user's.
    clearing_ = true;
    while (count() > 0)
        removeTab(count() - 1);
    clearing_ = false;
    last_ = -1;
}

void TabStrip::setTab(int index)
{
    if (index >= 0 && index < count() && isTabVisible(index) && isTabEnabled(index))
        setCurrentIndex(index);
}

int TabStrip::IndexOfKey(const QVariant& key) const
{
    for (int i = 0; i < count(); ++i)
        if (tabData(i) == key)
            return i;
    return -1;
}

} // namespace pctl
