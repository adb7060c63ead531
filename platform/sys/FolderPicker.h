#pragma once
// The folder picker: a tree of the file system's folders (hidden ones left out), an edit box
// for a typed folder, checked before the dialog closes, and a status line with the chosen
// folder's path. Run through the message service, so scripts can answer it.
#include <QDialog>

class QDialogButtonBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QTreeView;

namespace psys {

class FolderPicker : public QDialog {
    Q_OBJECT
public:
    explicit FolderPicker(QWidget* parent = nullptr, const QString& title = QStringLiteral("フォルダを選択して下さい。"));

    // Selects the folder (or its nearest existing parent) and opens the tree down to it.
    void setFolder(const QString& folder);
    // The chosen folder without a trailing separator; what the edit box names once accepted.
    QString folder() const;

    QTreeView* tree() const { return tree_; }
    QLineEdit* edit() const { return edit_; }
    QLabel* status() const { return status_; }
    QDialogButtonBox* buttons() const { return buttons_; }

    void accept() override;

private:
    void selected();

    QFileSystemModel* model_;
    QTreeView* tree_;
    QLineEdit* edit_;
    QLabel* status_;
    QDialogButtonBox* buttons_;
    QString chosen_;
};

// Starts at the folder (a trailing separator is dropped); on a choice the folder becomes the
// chosen one and the answer is true; on cancel it becomes empty and the answer is false.
bool browseForFolder(QWidget* owner, QString& folder, const QString& title = QStringLiteral("フォルダを選択して下さい。"));

} // namespace psys
