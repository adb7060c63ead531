#pragma once
// The volumes ("drives") a user can choose from, read from the mount table, and whether a path
// lies on removable media (a memory stick, a card, an optical disc: what Windows calls a
// removable or CD-ROM drive).
#include <QByteArray>
#include <QList>
#include <QString>

namespace psys {

struct Volume {
    QString root;          // the mount point
    QString device;        // "/dev/sdb1", "server:/share"
    QByteArray fileSystem; // "ext4", "vfat", "iso9660"
    QString label;         // the volume's name when it has one
    bool removable = false;
    bool optical = false;
};

// The file system root first, then the other mounted volumes in mount order; pseudo and system
// file systems (proc, tmpfs, overlays, snaps, /boot ...) are left out. A mount point mounted
// over again counts once, as the last mount.
QList<Volume> volumes();
// The volume that holds the path (the deepest mount point containing it); the root for a path
// on no listed volume.
Volume volumeOf(const QString& path);
bool isRemovableMedia(const QString& path);

// What volumes() is built from, for tests: the mount table in the form of /proc/self/mounts, and the kernel's
// device tree under sysRoot.
QList<Volume> volumesFromMountTable(const QByteArray& table, const QString& sysRoot = QStringLiteral("/sys"));
bool deviceIsRemovable(const QString& device, const QString& sysRoot = QStringLiteral("/sys"));

} // namespace psys
