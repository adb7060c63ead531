#pragma once
// Private-profile helpers over the CP932 ini files of the drafting side.
#include <QString>
#include <QStringList>

namespace mdlIniFile {

// The whole value, trailing blanks removed; "" when the file or key is missing.
QString ReadIniValue(const QString& path, const QString& section, const QString& key);
// Creates file, section and key as needed; True when written.
bool WriteIniValue(const QString& path, const QString& section, const QString& key, const QString& value);
// Every key of the section in file order; names has count + 1 entries, the last one empty.
int GetIniKeyNames(const QString& path, const QString& section, QStringList& names);
// Removes the remembered control values ("FormData" keys) of every dialog from Settings.ini.
bool ClearDialogValues();
// First of the first n entries equal to text, ignoring case.
bool FindTextInList(const QString& text, int n, const QStringList& list, int& index);

} // namespace mdlIniFile
