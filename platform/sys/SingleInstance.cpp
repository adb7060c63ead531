/*
 * Lets one process of the user at a time claim a name, by holding a lock file in the user's
 * temporary folder. Claims live in a table under lower-case names, guarded by a mutex, and last
 * until released or until the process ends.
 */
#include "SingleInstance.h"

#include "SpecialFolders.h"

#include <QHash>
#include <QLockFile>
#include <QMutex>

#include <memory>

namespace psys {
namespace {

QMutex g_mutex;

// Shared pointers, since a QLockFile cannot be copied into the hash; dropping the last one unlocks
// the file.
QHash<QString, std::shared_ptr<QLockFile>>& held()
{
    static QHash<QString, std::shared_ptr<QLockFile>> h;
    return h;
}

QString lockPath(const QString& name)
{
    QString safe;
    for (const QChar c : name.toLower())
        safe += (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.') ? c : QChar(u'_');
    return tempFolder() + QStringLiteral("/instance-") + safe + QStringLiteral(".lock");
}

} // namespace

bool acquireSingleInstance(const QString& name)
{
    QMutexLocker lock(&g_mutex);
    const QString key = name.toLower();
    // Asking again from the same process succeeds.
    if (held().contains(key)) return true;
    auto file = std::make_shared<QLockFile>(lockPath(name));
    // Never stale by age: a long-running first instance keeps its claim; a dead one loses it.
    file->setStaleLockTime(0);
    if (!file->tryLock(0)) return false;
    held().insert(key, file);
    return true;
}

void releaseSingleInstance(const QString& name)
{
    QMutexLocker lock(&g_mutex);
    held().remove(name.toLower());
}

} // namespace psys
