#pragma once
// Private-profile (ini) files with the behaviour Windows gives them: CP932 text, section and key
// names compared without regard to ASCII case, the first matching section and key win, blanks
// around keys and values trimmed, a default when anything is missing.
#include <QString>
#include <QStringList>

namespace psys {

// The value, whole; one pair of matching quotes (" or ') around it is removed. A key line without
// "=" has no value. The default loses its trailing blanks, as on Windows.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& file);

// The leading decimal number of the value (optional sign); 0 when the value does not start with
// one; def when the key is missing or its value is empty.
int GetPrivateProfileInt(const QString& section, const QString& key, int def, const QString& file);

// Replaces the value in place (the key keeps its spelling), or appends the key at the end of its
// section (before trailing blank lines), or appends the section at the end of the file; the file
// is created when missing. Every other line stays byte for byte. A value is cut at a line break
// or NUL (a line break would start new lines of the file). False for a key that could not be
// read back (empty, with "=", or starting with "[" or ";"). Written through safe replacement, no .bak.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

// Removes the first matching key line of the first matching section. True when the file is as
// wanted afterwards (a missing key or file is no failure).
bool DeletePrivateProfileKey(const QString& section, const QString& key, const QString& file);
// Removes every section of that name with its lines.
bool DeletePrivateProfileSection(const QString& section, const QString& file);

// Every line of the first matching section except blank and comment (";") lines: "key=value"
// for value lines (value trimmed, quotes kept), the bare line otherwise.
QStringList GetPrivateProfileSection(const QString& section, const QString& file);
// Every section name in file order.
QStringList GetPrivateProfileSectionNames(const QString& file);
// Every key name of the first matching section in file order; no length limit.
QStringList GetPrivateProfileKeys(const QString& section, const QString& file);

// True when the file has a section of that name (even an empty one).
bool ProfileSectionExists(const QString& section, const QString& file);
// Adds an empty section at the end of the file when there is none of that name.
bool WriteProfileSectionHeader(const QString& section, const QString& file);

// Parsed files are cached by path, size and modification time; this drops the cache.
void clearProfileCache();

} // namespace psys
