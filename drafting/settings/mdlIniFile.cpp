/*
 * Reads, writes and lists ini values through the psys profile functions, and edits Settings.ini
 * line by line to drop one kind of key. Reading checks first that the file exists and otherwise
 * comes back empty. No value is kept here between calls.
 */
#include "mdlIniFile.h"

#include "mdlSystemPath.h"
#include "sys/Profile.h"
#include "text/TextFile.h"

#include <QFileInfo>

namespace mdlIniFile {

QString ReadIniValue(const QString& path, const QString& section, const QString& key)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QString();
    QString v = psys::GetPrivateProfileString(section, key, QString(), path);
    const int nul = v.indexOf(QChar(0));
    // The cut at the NUL comes before the trimming, so blanks in front of the NUL go as well.
    if (nul >= 0)
        v.truncate(nul);
    while (!v.isEmpty() && v.back().isSpace())
        v.chop(1);
    return v;
}

bool WriteIniValue(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (path.isEmpty())
        return false;
    return psys::WritePrivateProfileString(section, key, value, path);
}

int GetIniKeyNames(const QString& path, const QString& section, QStringList& names)
{
    names.clear();
    if (!path.isEmpty() && QFileInfo::exists(path))
        names = psys::GetPrivateProfileKeys(section, path);
    const int n = int(names.size());
    // The empty entry is added even when the section or file is missing, so names[n] can be read
    // in every case.
    names << QString();
    return n;
}

bool ClearDialogValues()
{
    const QString path = mdlSystemPath::SettingsIniPath();
    QStringList lines;
    if (!ptext::readLines(path, lines))
        return false;
    QStringList kept;
    kept.reserve(lines.size());
    bool changed = false;
    for (const QString& l : lines) {
        const QString t = l.trimmed();
        // "FormData = 1" is dropped, while "FormData2=1" and "Title=FormData" stay. Section
        // headings and comment lines are kept whatever they contain.
        const int eq = t.indexOf(QLatin1Char('='));
        // Only the key decides: a value that happens to contain the word stays.
        if (!t.startsWith(QLatin1Char('[')) && !t.startsWith(QLatin1Char(';')) && eq > 0
            && t.left(eq).trimmed().compare(QLatin1String("FormData"), Qt::CaseInsensitive) == 0) {
            changed = true;
            continue;
        }
        kept << l;
    }
    // With nothing to remove the file is not rewritten, and that counts as success.
    return !changed || ptext::writeLines(path, kept);
}

bool FindTextInList(const QString& text, int n, const QStringList& list, int& index)
{
    // An n beyond the list is cut to its size and a negative n searches nothing. index keeps its
    // old value when no entry matches.
    const int m = std::min<int>(n, list.size());
    for (int i = 0; i < m; ++i) {
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0) {
            index = i;
            return true;
        }
    }
    return false;
}

} // namespace mdlIniFile
