/*
 * Keeps a small registry in an ini file, with one section per full key path and one line per
 * value. The calls turn the key path into one normal spelling and the value name into its ini
 * name, then hand section, name and file to the profile functions, which do the reading and
 * writing. Values are escaped on the way in and restored on the way out. The shared state is the
 * path of the file, guarded by a mutex and chosen on first use unless it was set before.
 */
#include "Registry.h"

#include "Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace psys {
namespace {

QMutex g_mutex;
QString g_file;

QString storeFile()
{
    // The lock covers choosing and copying the path, not the file work that follows.
    QMutexLocker lock(&g_mutex);
    if (g_file.isEmpty()) {
        QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
        g_file = base + QStringLiteral("/vorn/registry.ini");
    }
    return g_file;
}

bool ensureFolder(const QString& file) { return QDir().mkpath(QFileInfo(file).absolutePath()); }

// "HKLM\\Software\\X\\" → "HKEY_LOCAL_MACHINE\\Software\\X".
QString normalKey(const QString& keyPath)
{
    QStringList parts = keyPath.split(u'\\', Qt::SkipEmptyParts);
    for (QString& p : parts) p = p.trimmed();
    parts.removeAll(QString());
    static const std::pair<const char*, const char*> roots[] = {
        {"HKLM", "HKEY_LOCAL_MACHINE"}, {"HKCU", "HKEY_CURRENT_USER"}, {"HKCR", "HKEY_CLASSES_ROOT"},
        {"HKU", "HKEY_USERS"},          {"HKCC", "HKEY_CURRENT_CONFIG"},
    };
    bool rooted = false;
    if (!parts.isEmpty()) {
        for (const auto& [shortName, longName] : roots) {
            if (parts[0].compare(QLatin1String(shortName), Qt::CaseInsensitive) == 0 ||
                parts[0].compare(QLatin1String(longName), Qt::CaseInsensitive) == 0) {
                parts[0] = QLatin1String(longName);
                rooted = true;
            }
        }
    }
    // An empty path also ends up here, as the bare root HKEY_LOCAL_MACHINE.
    if (!rooted) parts.prepend(QStringLiteral("HKEY_LOCAL_MACHINE"));
    return parts.join(u'\\');
}

// The default value has no name; an ini key needs one.
QString valueKey(const QString& name) { return name.isEmpty() ? QStringLiteral("@") : name; }

bool storableName(const QString& name)
{
    // In an ini line = ends the name, ; opens a comment and [ a section, and outer blanks are
    // lost. The empty name passes, since it is stored as @.
    const QString t = name.trimmed();
    return t == name && !name.contains(u'=') && !name.startsWith(u';') && !name.startsWith(u'[');
}

// Values must come back exactly: line breaks, surrounding blanks and quotes would not survive
// the ini form, so they (and the escape character) are written as %XX.
QString encodeValue(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        // Quotes and blanks matter only at the ends, so inner ones stay readable: " a%b" becomes
        // "%20a%25b".
        const bool edge = i == 0 || i == v.size() - 1;
        const bool special = c == u'%' || c == u'\r' || c == u'\n' || c.unicode() == 0 ||
                             (edge && (c == u' ' || c == u'\t' || c == u'"' || c == u'\''));
        // The escaped characters are all below 0x80, so two hex digits are enough; a line feed
        // gives %0A.
        if (special) out += u'%' + QString::number(c.unicode(), 16).rightJustified(2, u'0').toUpper();
        else out += c;
    }
    return out;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

QString decodeValue(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == u'%') {
            // A % without two hex digits after it is kept as it stands, so a hand-written "50%"
            // reads as "50%".
            const int h = i + 1 < v.size() ? hexDigit(v[i + 1]) : -1;
            const int l = i + 2 < v.size() ? hexDigit(v[i + 2]) : -1;
            if (h >= 0 && l >= 0) {
                out += QChar(char16_t(h * 16 + l));
                i += 2;
                continue;
            }
        }
        out += v[i];
    }
    return out;
}

bool under(const QString& section, const QString& prefix)
{
    // Strictly longer, and callers pass the prefix with its closing backslash, so Soft does not
    // take in Software.
    return section.size() > prefix.size() && section.startsWith(prefix, Qt::CaseInsensitive);
}

bool sameKey(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

void setRegistryFile(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    g_file = path;
}

QString registryFile() { return storeFile(); }

bool RegReadString(const QString& keyPath, const QString& valueName, QString& out)
{
    const QString file = storeFile();
    const QString key = normalKey(keyPath);
    const QString name = valueKey(valueName);
    const QStringList names = GetPrivateProfileKeys(key, file);
    // The name is looked up first because an empty value and a missing one would both read as an
    // empty string.
    if (!std::any_of(names.begin(), names.end(), [&](const QString& n) { return sameKey(n, name); }))
        return false;
    out = decodeValue(GetPrivateProfileString(key, name, QString(), file));
    return true;
}

bool RegWriteString(const QString& keyPath, const QString& valueName, const QString& value)
{
    if (!storableName(valueName)) return false;
    const QString file = storeFile();
    if (!ensureFolder(file)) return false;
    return WritePrivateProfileString(normalKey(keyPath), valueKey(valueName), encodeValue(value), file);
}

bool RegDeleteValue(const QString& keyPath, const QString& valueName)
{
    return DeletePrivateProfileKey(normalKey(keyPath), valueKey(valueName), storeFile());
}

QStringList RegEnumKeys(const QString& keyPath)
{
    const QString prefix = normalKey(keyPath) + u'\\';
    QStringList out;
    for (const QString& s : GetPrivateProfileSectionNames(storeFile())) {
        if (!under(s, prefix)) continue;
        // Parents need no section of their own: below ...\SOFTWARE\, the section
        // ...\SOFTWARE\VORN\A yields VORN, and further sections under VORN are dropped as
        // duplicates.
        const QString child = s.mid(prefix.size()).section(u'\\', 0, 0);
        if (!std::any_of(out.begin(), out.end(), [&](const QString& o) { return sameKey(o, child); }))
            out << child;
    }
    return out;
}

QStringList RegEnumValues(const QString& keyPath)
{
    QStringList out = GetPrivateProfileKeys(normalKey(keyPath), storeFile());
    for (QString& n : out)
        if (n == u"@") n.clear();
    return out;
}

bool RegKeyExists(const QString& keyPath)
{
    const QString key = normalKey(keyPath);
    if (!key.contains(u'\\')) return true; // a root always exists
    const QString prefix = key + u'\\';
    for (const QString& s : GetPrivateProfileSectionNames(storeFile()))
        if (sameKey(s, key) || under(s, prefix)) return true;
    return false;
}

bool RegCreateKey(const QString& keyPath)
{
    const QString file = storeFile();
    if (!ensureFolder(file)) return false;
    return WriteProfileSectionHeader(normalKey(keyPath), file);
}

bool RegDeleteKey(const QString& keyPath)
{
    const QString file = storeFile();
    const QString key = normalKey(keyPath);
    if (!key.contains(u'\\')) return false; // never a whole root
    const QString prefix = key + u'\\';
    bool ok = true;
    // The delete stands before && ok so that one failure does not keep the remaining sections from
    // being tried. No matching section leaves ok true, so deleting a missing key succeeds.
    for (const QString& s : GetPrivateProfileSectionNames(file))
        if (sameKey(s, key) || under(s, prefix)) ok = DeletePrivateProfileSection(s, file) && ok;
    return ok;
}

} // namespace psys
