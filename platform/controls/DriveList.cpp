/*
 * Offers the mounted volumes in a combo box whose rows run parallel to roots_, so the current row
 * is also the index of the root folder. Refresh rebuilds both together, and setDrive only picks a
 * row.
 */
#include "DriveList.h"

#include <QDir>
#include <QStorageInfo>

namespace pctl {

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    Refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit Change(); });
}

void DriveList::Refresh()
{
    // Clearing and refilling would report Change for passing rows. Blocked, Refresh reports
    // nothing, even when the kept volume is gone and row 0 is chosen instead.
    const QSignalBlocker block(this);
    const QString keep = Drive();
    clear();
    roots_.clear();
    roots_ << QDir::rootPath();
    addItem(QDir::rootPath());
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady() || v.rootPath() == QDir::rootPath())
            continue;
        // Pseudo file systems are no place for a district.
        const QByteArray fs = v.fileSystemType();
        if (fs == "proc" || fs == "sysfs" || fs == "tmpfs" || fs == "devtmpfs" || fs == "overlay" ||
            fs.startsWith("cgroup") || v.rootPath().startsWith(QStringLiteral("/proc")) ||
            v.rootPath().startsWith(QStringLiteral("/sys")) || v.rootPath().startsWith(QStringLiteral("/dev")))
            continue;
        roots_ << v.rootPath();
        addItem(v.displayName() == v.rootPath() ? v.rootPath()
                                                 : QStringLiteral("%1 [%2]").arg(v.rootPath(), v.displayName()));
    }
    const int i = int(roots_.indexOf(keep));
    setCurrentIndex(i >= 0 ? i : 0);
}

QString DriveList::Drive() const
{
    const int i = currentIndex();
    return i >= 0 && i < roots_.size() ? roots_[i] : QString();
}

void DriveList::setDrive(const QString& path)
{
    const QString p = QDir::cleanPath(QDir(path).absolutePath());
    // Row 0, the root, is the fallback. With "/mnt" and "/mnt/data" mounted, "/mnt/data/x" takes
    // the longer one; the added slash keeps "/mnt/database" from matching "/mnt/data".
    int best = 0;
    for (int i = 1; i < roots_.size(); ++i) {
        const QString r = roots_[i];
        if ((p == r || p.startsWith(r.endsWith(u'/') ? r : r + u'/')) && r.size() > roots_[best].size())
            best = i;
    }
    setCurrentIndex(best);
}

} // namespace pctl
