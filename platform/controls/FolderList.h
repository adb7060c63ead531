#pragma once
// A folder and its place in the tree: the folders from the root down to it, then its subfolders,
// indented as a tree. Activating an entry makes it the folder and reports Change.
// List(-1) is the folder itself, -2 its parent and so on; 0 … ListCount()-1 its subfolders.
#include <QListWidget>

namespace pctl {

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    // False, and the list unchanged, when the folder does not exist.
    bool setPath(const QString& folder);
    int ListCount() const { return int(subfolders_.size()); }
    QString List(int index) const;
    int ListIndex() const;
    void Refresh();

signals:
    void Change();
    void Click();

private:
    void rebuild();
    void openRow(int row);

    QString path_;
    QStringList chain_;       // root … path_
    QStringList subfolders_;  // full paths
};

} // namespace pctl
