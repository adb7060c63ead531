#include "UtildIni.h"

#include "Utild.h"

#include "sys/Profile.h"
#include "text/TextFile.h"
#include "text/Trim.h"

#include <QFile>
#include <QFileInfo>

namespace Utild {

int GetIniString(const QString& section, const QString& key, const QString& def, QString& value,
                 const QString& file)
{
    value = def;
    QString read = psys::GetPrivateProfileString(section, key, def, file);
    if (read.size() > kIniValueMax)
        read.truncate(kIniValueMax);
    if (!read.isEmpty())
        value = read;
    return int(read.size());
}

int GetIniString(const char16_t* section, const char16_t* key, const char16_t* def, QString& value,
                 const QString& file)
{
    auto str = [](const char16_t* p) { return p ? QString::fromUtf16(p) : QString(); };
    return GetIniString(str(section), str(key), str(def), value, file);
}

QString GetIniString(const QString& section, const QString& key, const QString& def, const QString& file)
{
    QString v;
    GetIniString(section, key, def, v, file);
    return v;
}

QString GetIniString(const QString& section, const QString& key, const QString& file)
{
    return GetIniString(section, key, QString(), file);
}

int WriteIniString(const QString& section, const QString& key, const QString& value, const QString& file)
{
    return psys::WritePrivateProfileString(section, key, value, file) ? 0 : -1;
}

int stringsGetIniSectionPos(const QString& section, const QStringList& list)
{
    const QString target = u'[' + section + u']';
    for (int i = 0; i < list.size(); ++i) {
        const QString s = list[i].trimmed();
        if (!s.isEmpty() && s[0] == u'[' && s.compare(target, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString stringsGetIniSection(const QString& section, const QStringList& list)
{
    QString result;
    const int p = stringsGetIniSectionPos(section, list);
    if (p < 0)
        return result;
    for (int i = p + 1; i < list.size(); ++i) {
        QString s = list[i];
        if (!s.isEmpty() && s[0] == u'[')
            break;
        if (!s.isEmpty() && s[0] == u' ')
            s.remove(0, 1);
        result += s;
        if (i != list.size() - 1)
            result += QLatin1String("\r\n");
    }
    stringtrimreturn(result);
    return result;
}

QString stringsGetIniSectionKey(const QString& section, const QStringList& list)
{
    QString result;
    const int p = stringsGetIniSectionPos(section, list);
    if (p < 0)
        return result;
    for (int i = p + 1; i < list.size(); ++i) {
        const QString s = ptext::trimmedLeft(list[i], ptext::Blanks::Controls);
        if (s.isEmpty())
            continue;
        if (s[0] == u'[')
            break;
        if (s[0] == u'\\')
            continue;
        QString key;
        stringindexstring(key, s, 0, QStringLiteral("="));
        result += key + QLatin1String("\r\n");
    }
    stringtrimreturn(result);
    return result;
}

int stringsSetIniSection(const QString& section, const QString& text, QStringList& list)
{
    if (section.isEmpty())
        return -1;
    const int p = stringsGetIniSectionPos(section, list);
    int at;
    if (p >= 0) {
        if (!text.isEmpty()) {
            at = p + 1;
        } else {
            list.removeAt(p);
            at = p;
        }
        while (at < list.size() && !(list[at].size() > 0 && list[at][0] == u'['))
            list.removeAt(at);
    } else {
        if (!text.isEmpty())
            list.append(u'[' + section + u']');
        at = int(list.size());
    }
    int pos = 1;
    const QString sep = QStringLiteral("\r\n");
    QString line;
    while (pos <= text.size()) {
        stringstringq(line, text, pos, u'"', sep);
        list.insert(at++, u' ' + line);
    }
    return text.isEmpty() ? 1 : pos;
}

bool saveconf(const QStringList& list, const QString& fileName, QString* error)
{
    return saveconf(list, fileName, cdAuto, error);
}

bool saveconf(const QStringList& list, const QString& fileName, TMyCharCode, QString* error)
{
    return ptext::writeLines(fileName, list, error, ptext::Encoding::Cp932, false);
}

QString gettextchercode(const QString& fileName, bool* ok)
{
    if (ok)
        *ok = true;
    if (!QFileInfo::exists(fileName))
        return {};
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    const QByteArray b = f.read(4);
    if (b.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("UTF8");
    if (b.startsWith("\xFF\xFE"))
        return QStringLiteral("UNICODE");
    if (b.startsWith("\xFE\xFF"))
        return QStringLiteral("UNICODE BE");
    return QStringLiteral("SJIS");
}

} // namespace Utild
