#include "UtildIni.h"

#include "sys/Profile.h"
#include "text/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace Utild {
namespace {

// Field scan with a quote character, as the CSV utilities do it; pos is 1-based.
int scanField(QString& field, const QString& text, int& p, QChar quote, const QString& sep)
{
    field.clear();
    const int L = int(text.size());
    const int M = int(sep.size());
    if (p < 1)
        p = 1;
    const int a = p;
    if (L == 0)
        return 0;
    if (M == 0)
        p = L + 1;
    bool inside = false;
    int k = 1;
    int result = 0;
    while (true) {
        if (p > L)
            break;
        const QChar c = text[p - 1];
        if (c == quote)
            inside = !inside;
        if (M > 0 && c == sep[k - 1] && !inside)
            ++k;
        else
            k = 1;
        ++p;
        if (M > 0 && k > M) {
            result = p - M;
            break;
        }
    }
    const int len = p - a - k + 1;
    field = text.mid(a - 1, qMax(0, len));
    return result;
}

void trimReturns(QString& s)
{
    while (s.size() > 2 && s.endsWith(QLatin1String("\r\n")))
        s.chop(2);
}

QString keyOf(const QString& line)
{
    bool inside = false;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            inside = !inside;
        if (!inside && line[i] == u'=')
            return line.left(i);
    }
    return line;
}

QString trimLeft(const QString& s)
{
    int i = 0;
    while (i < s.size() && s[i] <= u' ')
        ++i;
    return s.mid(i);
}

} // namespace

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
    trimReturns(result);
    return result;
}

QString stringsGetIniSectionKey(const QString& section, const QStringList& list)
{
    QString result;
    const int p = stringsGetIniSectionPos(section, list);
    if (p < 0)
        return result;
    for (int i = p + 1; i < list.size(); ++i) {
        const QString s = trimLeft(list[i]);
        if (s.isEmpty())
            continue;
        if (s[0] == u'[')
            break;
        if (s[0] == u'\\')
            continue;
        result += keyOf(s) + QLatin1String("\r\n");
    }
    trimReturns(result);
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
        scanField(line, text, pos, u'"', sep);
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
