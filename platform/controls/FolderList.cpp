/*
 * Shows the way from the root to path_ and then its subfolders, as rows of one list. Rows are
 * chain_ followed by subfolders_, and the public index is the row less the chain's length.
 * Activating a row looks up its path and hands it to setPath, which rebuilds everything and
 * reports Change if the path differs.
 */
#include "FolderList.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace pctl {

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) { openRow(row(it)); });
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
    setPath(QDir::currentPath());
}

bool FolderList::setPath(const QString& folder)
{
    const QFileInfo fi(folder);
    if (folder.isEmpty() || !fi.isDir())
        return false;
    const QString p = QDir::cleanPath(fi.absoluteFilePath());
    const bool changed = p != path_;
    path_ = p;
    rebuild();
    if (changed)
        emit Change();
    return true;
}

void FolderList::Refresh()
{
    rebuild();
}

void FolderList::rebuild()
{
    chain_.clear();
    for (QDir d(path_);;) {
        chain_.prepend(d.absolutePath());
        // The root ends the climb, as does a parent that cannot be entered.
        if (d.isRoot() || !d.cdUp())
            break;
    }
    subfolders_.clear();
    const QStringList subs = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subs)
        subfolders_ << QDir(path_).filePath(s);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    for (const QString& c : chain_) {
        // The root has no file name of its own, so its whole path is shown.
        const QString name = QDir(c).isRoot() ? c : QFileInfo(c).fileName();
        addItem(new QListWidgetItem(open, QString(depth * 2, u' ') + name));
        ++depth;
    }
    for (const QString& s : subfolders_)
        addItem(new QListWidgetItem(closed, QString(depth * 2, u' ') + QFileInfo(s).fileName()));
    // The folder itself is selected after each rebuild; a selected subfolder is not kept.
    setCurrentRow(int(chain_.size()) - 1);
}

QString FolderList::List(int index) const
{
    if (index >= 0)
        return index < subfolders_.size() ? subfolders_[index] : QString();
    // For "/home/user" the chain has 3 entries: -1 gives chain_[2], the folder, and -3 gives
    // chain_[0], the root. With no row selected ListIndex is -1 - 3 = -4, which yields an empty
    // string here.
    const qsizetype i = chain_.size() + index;
    return i >= 0 ? chain_[i] : QString();
}

int FolderList::ListIndex() const
{
    return currentRow() - int(chain_.size());
}

void FolderList::openRow(int r)
{
    const int index = r - int(chain_.size());
    const QString target = List(index);
    if (!target.isEmpty())
        setPath(target);
}

} // namespace pctl
