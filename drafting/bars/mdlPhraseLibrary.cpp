/*
 * Keeps the recent entry texts in memory and moves the phrase library between its profile file and
 * a list of categories. Loading reads the category names first and then the section of each name,
 * both through the same key filter; saving writes those two levels back. Line breaks are unescaped
 * on loading and escaped on saving, since a profile key has to stay on one line.
 */
#include "mdlPhraseLibrary.h"

#include "settings/mdlSystemPath.h"
#include "sys/Profile.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QFileInfo>

namespace mdlPhraseLibrary {

namespace {
const QString kCategories = QStringLiteral("_Kubun");
const QString kCrLf = QStringLiteral("\r\n");
const QString kEscapedBreak = QStringLiteral("\\n");

QStringList entries(const QString& path, const QString& section)
{
    QStringList out;
    for (const QString& key : psys::GetPrivateProfileKeys(section, path))
        if (!key.isEmpty() && psys::GetPrivateProfileString(section, key, QString(), path).trimmed() == QLatin1String("1"))
            out << key;
    return out;
}
}  // namespace

QStringList& TextHistory()
{
    static QStringList h;
    return h;
}

void AddToHistory(const QString& text)
{
    if (text.isEmpty())
        return;
    QStringList& h = TextHistory();
    for (int i = 0; i < h.size(); ++i)
        if (h[i].compare(text, Qt::CaseInsensitive) == 0) {
            // The old copy goes before the size check: with 50 texts held, a repeat leaves 49, so
            // no other text is dropped for it.
            h.removeAt(i);
            break;
        }
    while (h.size() >= kHistoryLimit)
        h.removeFirst();
    h << text;
}

QString LibraryPath() { return mdlSystemPath::SystemInfFolder() + QStringLiteral("/NorCmdStr.vrn"); }

Library LoadPhraseLibrary(const QString& path)
{
    Library lib;
    if (!QFileInfo::exists(path))
        return lib;
    for (const QString& name : entries(path, kCategories)) {
        Category c;
        c.Name = name;
        for (QString p : entries(path, name))
            c.Phrases << p.replace(kEscapedBreak, kCrLf);
        lib << c;
    }
    return lib;
}

bool SavePhraseLibrary(const Library& library, const QString& path)
{
    QString text = QLatin1Char('[') + kCategories + QLatin1Char(']') + kCrLf;
    for (const Category& c : library)
        text += c.Name + QStringLiteral("=1") + kCrLf;
    for (const Category& c : library) {
        text += QLatin1Char('[') + c.Name + QLatin1Char(']') + kCrLf;
        // CR LF is replaced first; taking the lone LF first would leave a stray CR in the key.
        for (QString p : c.Phrases)
            text += p.replace(kCrLf, kEscapedBreak).replace(QLatin1Char('\n'), kEscapedBreak) + QStringLiteral("=1") + kCrLf;
    }
    return ptext::replaceFile(path, ptext::encodeText(text));
}

}  // namespace mdlPhraseLibrary
