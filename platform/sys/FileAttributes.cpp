#include "FileAttributes.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace psys {
namespace {

bool lstatOf(const QString& path, struct stat& st)
{
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Read-only follows what the owner may do, whoever runs the program.
bool ownerWritable(const struct stat& st) { return (st.st_mode & S_IWUSR) != 0; }

bool setOwnerWrite(const QString& path, bool writable)
{
    struct stat st;
    if (!lstatOf(path, st) || S_ISLNK(st.st_mode)) return false;
    const mode_t mode = writable ? (st.st_mode | S_IWUSR) : (st.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH));
    if (mode == st.st_mode) return true;
    return ::chmod(QFile::encodeName(path).constData(), mode & 07777) == 0;
}

} // namespace

bool isHiddenFile(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/')) p.chop(1);
    const QString name = p.section(u'/', -1);
    return name.startsWith(u'.') && name != u"." && name != u"..";
}

bool isSystemFile(const QString&) { return false; }

quint32 GetFileAttributes(const QString& path)
{
    struct stat st;
    if (!lstatOf(path, st)) return INVALID_FILE_ATTRIBUTES;
    // A link answers for what it leads to, as a shortcut-free Windows path would.
    if (S_ISLNK(st.st_mode) && ::stat(QFile::encodeName(path).constData(), &st) != 0) return INVALID_FILE_ATTRIBUTES;
    quint32 a = 0;
    if (!ownerWritable(st)) a |= FILE_ATTRIBUTE_READONLY;
    if (isHiddenFile(path)) a |= FILE_ATTRIBUTE_HIDDEN;
    if (S_ISDIR(st.st_mode)) a |= FILE_ATTRIBUTE_DIRECTORY;
    else a |= FILE_ATTRIBUTE_ARCHIVE;
    return a;
}

bool SetFileAttributes(const QString& path, quint32 attributes)
{
    QFileInfo fi(path);
    const QString target = fi.isSymLink() ? fi.symLinkTarget() : path;
    return setOwnerWrite(target, !(attributes & FILE_ATTRIBUTE_READONLY));
}

bool clearReadOnlyTree(const QString& path)
{
    struct stat st;
    if (!lstatOf(path, st)) return false;
    if (S_ISLNK(st.st_mode)) return true;
    if (!S_ISDIR(st.st_mode)) return setOwnerWrite(path, true);
    // Its contents can be listed and changed only once the folder itself allows it.
    bool ok = ::chmod(QFile::encodeName(path).constData(), (st.st_mode | S_IRWXU) & 07777) == 0;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString p = it.next();
        if (it.fileInfo().isSymLink()) continue;
        ok = clearReadOnlyTree(p) && ok;
    }
    return ok;
}

} // namespace psys
