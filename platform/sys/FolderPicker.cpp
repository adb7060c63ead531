#include "FolderPicker.h"

#include "MessageService.h"
#include "SpecialFolders.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace psys {
namespace {

QString withoutTrailingSeparator(QString p)
{
    p.replace(u'\\', u'/');
    while (p.size() > 1 && p.endsWith(u'/')) p.chop(1);
    return p;
}

} // namespace

FolderPicker::FolderPicker(QWidget* parent, const QString& title)
    : QDialog(parent), model_(new QFileSystemModel(this)), tree_(new QTreeView(this)), edit_(new QLineEdit(this)),
      status_(new QLabel(this)), buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("FolderPicker"));
    setWindowTitle(title);
    model_->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    model_->setRootPath(QDir::rootPath());
    tree_->setObjectName(QStringLiteral("folderTree"));
    tree_->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c) tree_->hideColumn(c);
    tree_->header()->hide();
    edit_->setObjectName(QStringLiteral("folderEdit"));
    status_->setObjectName(QStringLiteral("folderStatus"));
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(tree_, 1);
    layout->addWidget(edit_);
    layout->addWidget(buttons_);
    resize(360, 420);

    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { selected(); });
    connect(buttons_, &QDialogButtonBox::accepted, this, &FolderPicker::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FolderPicker::setFolder(const QString& folderIn)
{
    QString f = withoutTrailingSeparator(folderIn.contains(u'\\') ? fromWindowsPath(folderIn) : folderIn);
    if (f.isEmpty()) f = QDir::homePath();
    f = QFileInfo(f).absoluteFilePath();
    while (!QFileInfo(f).isDir() && f != QDir::rootPath()) f = QFileInfo(f).absolutePath();
    const QModelIndex index = model_->index(f);
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
    tree_->expand(index);
    selected();
}

void FolderPicker::selected()
{
    const QString path = model_->filePath(tree_->currentIndex());
    status_->setText(QDir::toNativeSeparators(path));
    edit_->setText(QDir::toNativeSeparators(path));
}

QString FolderPicker::folder() const { return chosen_; }

void FolderPicker::accept()
{
    QString typed = withoutTrailingSeparator(edit_->text().trimmed());
    if (typed.isEmpty()) typed = model_->filePath(tree_->currentIndex());
    // A typed name counts from the selected folder.
    if (QFileInfo(typed).isRelative()) typed = QDir(model_->filePath(tree_->currentIndex())).filePath(typed);
    typed = QDir::cleanPath(resolveCaseInsensitive(typed));
    if (!QFileInfo(typed).isDir()) {
        MessageBox(QStringLiteral("フォルダ「%1」が見つかりません。").arg(QDir::toNativeSeparators(edit_->text().trimmed())),
                   windowTitle(), MB_OK | MB_ICONWARNING);
        return; // stays open
    }
    chosen_ = typed;
    QDialog::accept();
}

bool browseForFolder(QWidget* owner, QString& folder, const QString& title)
{
    FolderPicker picker(owner, title);
    picker.setFolder(folder);
    if (runModal(&picker) == QDialog::Accepted && !picker.folder().isEmpty()) {
        folder = picker.folder();
        return true;
    }
    folder.clear();
    return false;
}

} // namespace psys
