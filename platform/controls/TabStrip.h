#pragma once
// A row of tabs without pages (the dialog swaps its own frames); each tab may carry a key.
// Tabs count from 0.
#include <QTabBar>
#include <QVariant>

namespace pctl {

class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    int AddTab(const QString& caption, const QVariant& key = {});
    void Clear();
    int Tabs() const { return count(); }
    int Tab() const { return currentIndex(); }
    void setTab(int index);
    QVariant TabKey(int index) const { return tabData(index); }
    int IndexOfKey(const QVariant& key) const;  // -1 when no tab has it
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString& t) { setTabText(index, t); }

signals:
    // After the current tab changed; previousTab is the tab that was current (-1 none).
    void Click(int previousTab);

private:
    int last_ = -1;
    bool clearing_ = false;
};

} // namespace pctl
