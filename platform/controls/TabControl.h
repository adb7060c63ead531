#pragma once
// Tabbed pages whose tabs may be hidden or disabled; a hidden or disabled tab is never the
// current one while another tab can be.
#include <QTabWidget>

namespace pctl {

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    int Tab() const { return currentIndex(); }
    void setTab(int index);
    int Tabs() const { return count(); }
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString& t) { setTabText(index, t); }
    bool TabVisible(int index) const { return isTabVisible(index); }
    void setTabVisible(int index, bool on);
    bool TabEnabled(int index) const { return isTabEnabled(index); }
    void setTabEnabled(int index, bool on);

signals:
    // After the current tab changed; previousTab is the tab that was current.
    void Click(int previousTab);

private:
    void ensureUsableCurrent();
    int last_ = -1;
};

} // namespace pctl
