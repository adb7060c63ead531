#pragma once
// Ini values in files, ini text held in string lists, and saving text files.
#include <QString>
#include <QStringList>

namespace Utild {

enum TMyCharCode { cdAnsi, cdUnicodeLE, cdUnicodeBE, cdUTF_16LE, cdUTF_16BE, cdUTF_8, cdUTF_8N, cdUTF_7, cdAuto };

// Values longer than this are cut, as the profile reader's buffer holds 8192 characters.
constexpr int kIniValueMax = 8191;

QString GetIniString(const QString& section, const QString& key, const QString& file);
QString GetIniString(const QString& section, const QString& key, const QString& def, const QString& file);
// Returns the number of characters read; a key with an empty value reads as the default.
int GetIniString(const QString& section, const QString& key, const QString& def, QString& value,
                 const QString& file);
// Pointer form; a null default counts as empty.
int GetIniString(const char16_t* section, const char16_t* key, const char16_t* def, QString& value,
                 const QString& file);

// Writes key=value, creating file, section or key as needed. 0 on success, -1 when the
// file could not be written.
int WriteIniString(const QString& section, const QString& key, const QString& value, const QString& file);

// Ini text in a list: section bodies are stored with one leading blank.
int stringsGetIniSectionPos(const QString& section, const QStringList& list);
QString stringsGetIniSection(const QString& section, const QStringList& list);
QString stringsGetIniSectionKey(const QString& section, const QStringList& list);
int stringsSetIniSection(const QString& section, const QString& text, QStringList& list);

// Saves the list as CP932 text, CR LF after every line, no byte-order mark; the code
// argument is accepted for callers and not used. False (with *error) when it cannot be written.
bool saveconf(const QStringList& list, const QString& fileName, QString* error = nullptr);
bool saveconf(const QStringList& list, const QString& fileName, TMyCharCode code, QString* error = nullptr);

// "UTF8", "UNICODE", "UNICODE BE" or "SJIS" by the byte-order mark; empty when the file is missing.
// When it exists but cannot be opened, "SJIS" is not given: the result is empty and *ok is false.
QString gettextchercode(const QString& fileName, bool* ok = nullptr);

} // namespace Utild
