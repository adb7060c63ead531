#pragma once
// The Windows file attributes the programs test and set, mapped to this platform: read-only is
// the owner's missing write permission; hidden is a name that starts with a dot; nothing is a
// system file.
#include <QString>
#include <QtGlobal>

namespace psys {

enum : quint32 {
    FILE_ATTRIBUTE_READONLY = 0x01,
    FILE_ATTRIBUTE_HIDDEN = 0x02,
    FILE_ATTRIBUTE_SYSTEM = 0x04,
    FILE_ATTRIBUTE_DIRECTORY = 0x10,
    FILE_ATTRIBUTE_ARCHIVE = 0x20,
    FILE_ATTRIBUTE_NORMAL = 0x80,
    INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF,
};

// INVALID_FILE_ATTRIBUTES for a path that does not exist. A plain file without other
// attributes is FILE_ATTRIBUTE_ARCHIVE, as Windows reports a file written since its last backup.
quint32 GetFileAttributes(const QString& path);
// Sets or clears read-only; hidden and system cannot be given here (hiding would rename the
// file under its callers) and are ignored. False for a missing path or a refused change.
bool SetFileAttributes(const QString& path, quint32 attributes);

bool isHiddenFile(const QString& path);
bool isSystemFile(const QString& path);

// Makes every file and folder at or under the path writable for its owner (what copying from a
// read-only medium leaves read-only). Links are not followed. False when something stays
// read-only or the path does not exist.
bool clearReadOnlyTree(const QString& path);

} // namespace psys
