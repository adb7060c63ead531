/*
 * Lists the files of path_ that match pattern_. Changing either one goes through Refresh, which
 * reads the folder anew, and the signal follows, so a handler already sees the new rows. The rows
 * themselves are the only store of the names.
 */
#include "FileList.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace pctl {

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
    setPath(QDir::currentPath());
}

bool FileList::setPath(const QString& folder)
{
    const QFileInfo fi(folder);
    if (folder.isEmpty() || !fi.isDir())
        return false;
    const QString p = QDir::cleanPath(fi.absoluteFilePath());
    const bool changed = p != path_;
    path_ = p;
    Refresh();
    if (changed)
        emit PathChange();
    return true;
}

void FileList::setPattern(const QString& pattern)
{
    pattern_ = pattern.trimmed().isEmpty() ? QStringLiteral("*.*") : pattern.trimmed();
    Refresh();
    emit PatternChange();
}

void FileList::Refresh()
{
    // Taken before clear() because FileName reads the current row. A name that is gone gives
    // indexOf -1 below, which leaves nothing selected.
    const QString keep = FileName();
    clear();
    // QDir's name filters follow the file system's case rule; the match here ignores case.
    QList<QRegularExpression> rx;
    // A pattern of semicolons alone yields no expressions, and so an empty list.
    for (const QString& part : pattern_.split(u';', Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        // "*.*" takes names without a dot as well.
        rx << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p == u"*.*" ? QStringLiteral("*") : p),
                                 QRegularExpression::CaseInsensitiveOption);
    }
    QStringList names;
    for (const QString& n : QDir(path_).entryList(QDir::Files))
        for (const QRegularExpression& r : rx)
            if (r.match(n).hasMatch()) {
                names << n;
                // One match is enough: with "*.jpg;a*" the file a.jpg would otherwise be listed
                // twice.
                break;
            }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    addItems(names);
    setCurrentRow(int(names.indexOf(keep)));
}

QString FileList::List(int index) const
{
    // item() gives null outside the rows, so FileName is empty when nothing is selected.
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void FileList::setListIndex(int index)
{
    setCurrentRow(index >= 0 && index < count() ? index : -1);
}

} // namespace pctl
