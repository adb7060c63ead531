#pragma once
// Special folders, and the file-name conversions Windows data needs. Folders come without a
// trailing separator.
#include <QString>

namespace psys {

// VORN_COMMON_DOCUMENTS when set and existing; else the registry store's "Common Documents"
// value (under the Explorer "User Shell Folders" key) when that folder exists; else the user's
// documents folder.
QString commonDocumentsFolder();
QString userDocumentsFolder();
// The user's own temporary folder (created, private to the user).
QString tempFolder();
// The folder of the running program.
QString programFolder();

// Finds an existing path whose components match the given ones without regard to case
// ("LineDef.Ini" for "linedef.ini"); the path as given when it exists or nothing matches.
QString resolveCaseInsensitive(const QString& path);

// A path read from Windows data: backslashes become slashes and a drive letter is dropped
// ("C:\\a\\b.ini" → "/a/b.ini"); the result is then resolved case-insensitively.
QString fromWindowsPath(const QString& path);

} // namespace psys
