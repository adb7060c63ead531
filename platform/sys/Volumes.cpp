/*
 * Lists the mounted volumes a user would know and finds the one that holds a given path. The mount
 * table is parsed into Volume entries, system mounts are left out, and sysfs is asked whether the
 * device behind a mount is removable. The root volume comes first even when the table is empty,
 * and volumeOf depends on that.
 */
#include "Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace psys {
namespace {

// Fields of the mount table escape blanks, tabs, line breaks and backslashes as \ooo.
QString unescape(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = false;
            // Three octal digits can go up to 777, which is 511, so values past a byte are left as
            // text. \040 is 32, a blank: /mnt/My\040Disk gives /mnt/My Disk.
            const int v = oct.toInt(&ok, 8);
            if (ok && v < 256) {
                out += char(v);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    // Decoded after all bytes are joined, since one character of a name may take several bytes.
    return QFile::decodeName(out);
}

bool pseudo(const QByteArray& fs, const QString& root)
{
    static const QList<QByteArray> kinds{
        "proc",   "sysfs",  "tmpfs",  "devtmpfs", "devpts",   "overlay",   "squashfs",  "autofs",
        "mqueue", "debugfs", "tracefs", "securityfs", "configfs", "fusectl", "hugetlbfs", "pstore",
        "bpf",    "binfmt_misc", "efivarfs", "ramfs", "nsfs", "rpc_pipefs", "cgroup", "cgroup2",
        "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs"};
    if (kinds.contains(fs)) return true;
    for (const char* p : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot", "/var/lib/docker"}) {
        const QString pre = QString::fromLatin1(p);
        if (root == pre || root.startsWith(pre + u'/')) {
            // Desktop mounts of media sit under /run/media/<user>.
            if (pre == u"/run" && root.startsWith(QStringLiteral("/run/media/"))) return false;
            return true;
        }
    }
    return false;
}

bool under(const QString& path, const QString& root)
{
    // The root needs its own test, as / plus a slash matches no clean path.
    return root == u"/" || path == root || path.startsWith(root + u'/');
}

} // namespace

bool deviceIsRemovable(const QString& device, const QString& sysRoot)
{
    if (!device.startsWith(QStringLiteral("/dev/"))) return false;
    // Names under /dev/disk/by-... lead to the device itself.
    QString dev = device;
    // With another sysRoot the real /dev does not belong to it, so links there are not followed.
    if (sysRoot == u"/sys") {
        const QString real = QFileInfo(device).canonicalFilePath();
        if (!real.isEmpty()) dev = real;
    }
    const QString name = dev.section(u'/', -1);
    if (name.isEmpty()) return false;
    // The entry in class/block is a link. Its real path puts a partition inside its disk, as in
    // .../sdb/sdb1, so for /dev/sdb1 the parent folder is sdb, whose removable flag is read.
    QString node = QFileInfo(sysRoot + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (node.isEmpty()) return false;
    // A partition answers for the disk it is part of.
    if (QFileInfo::exists(node + QStringLiteral("/partition"))) node = QFileInfo(node).absolutePath();
    QFile f(node + QStringLiteral("/removable"));
    if (f.open(QIODevice::ReadOnly) && f.read(8).trimmed() == "1") return true;
    // Card readers on the memory-card bus say so by the card's type, not by the flag (a
    // soldered-in eMMC is "MMC").
    QFile type(node + QStringLiteral("/device/type"));
    return type.open(QIODevice::ReadOnly) && type.read(8).trimmed() == "SD";
}

QList<Volume> volumesFromMountTable(const QByteArray& table, const QString& sysRoot)
{
    QList<Volume> out;
    Volume root;
    root.root = QStringLiteral("/");
    for (const QByteArray& raw : table.split('\n')) {
        const QList<QByteArray> f = raw.simplified().split(' ');
        // Device, mount point and type are needed; blanks within them are still escaped at this
        // point, so the split is exact.
        if (f.size() < 3) continue;
        Volume v;
        v.device = unescape(f[0]);
        v.root = QDir::cleanPath(unescape(f[1]));
        v.fileSystem = f[2];
        if (!v.root.startsWith(u'/')) continue;
        const QString devName = v.device.section(u'/', -1);
        v.optical = v.fileSystem == "iso9660" || v.fileSystem == "udf" || devName.startsWith(QStringLiteral("sr"));
        v.removable = v.optical || deviceIsRemovable(v.device, sysRoot);
        // Handled before the filter, so a root on a type such as overlay is kept. A later / line
        // replaces an earlier one.
        if (v.root == u"/") {
            root = v;
            continue;
        }
        if (pseudo(v.fileSystem, v.root)) continue;
        // Mounted over again: the last mount is the one seen there.
        out.erase(std::remove_if(out.begin(), out.end(), [&](const Volume& o) { return o.root == v.root; }), out.end());
        out << v;
    }
    out.prepend(root);
    return out;
}

QList<Volume> volumes()
{
    QFile f(QStringLiteral("/proc/self/mounts"));
    QByteArray table;
    // An unreadable table leaves just the root entry.
    if (f.open(QIODevice::ReadOnly)) table = f.readAll();
    QList<Volume> list = volumesFromMountTable(table);
    for (Volume& v : list) v.label = QStorageInfo(v.root).name();
    return list;
}

Volume volumeOf(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    // A path that does not exist has no canonical form, so its cleaned absolute form is used.
    const QString p = real.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : real;
    const QList<Volume> list = volumes();
    Volume best = list.first();
    // The longest root wins: /media/u/X/a belongs to /media/u/X rather than to /.
    for (const Volume& v : list)
        if (under(p, v.root) && v.root.size() > best.root.size()) best = v;
    return best;
}

bool isRemovableMedia(const QString& path)
{
    const Volume v = volumeOf(path);
    return v.removable || v.optical;
}

} // namespace psys
