/*
 * Finds the folders the program works with and turns Windows-style paths into ones that exist
 * here. Folders are looked for in a fixed order, and a candidate that fails its check gives way to
 * the next. commonDocumentsFolder brings the parts together: it takes a value from the registry
 * store, expands its variables, converts the path and uses it only if the folder exists.
 */
#include "SpecialFolders.h"

#include "Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace psys {
namespace {

// %NAME% references in a registry folder value.
QString expandEnvironment(const QString& s)
{
    static const QRegularExpression ref(QStringLiteral("%([^%]+)%"));
    QString out;
    qsizetype last = 0;
    for (auto it = ref.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(s).mid(last, m.capturedStart() - last);
        const QByteArray v = qgetenv(m.captured(1).toLocal8Bit().constData());
        // An unset variable stays as %NAME%. Inserted text is not scanned again, as the matches
        // run over s.
        out += v.isNull() ? m.captured(0) : QString::fromLocal8Bit(v);
        last = m.capturedEnd();
    }
    out += QStringView(s).mid(last);
    return out;
}

bool isDir(const QString& p) { return !p.isEmpty() && QFileInfo(p).isDir(); }

QString cleanFolder(const QString& p) { return QDir::cleanPath(QDir(p).absolutePath()); }

// A folder of our own only: an existing one of another user (or a link) in a shared
// temporary folder could be used to make us write elsewhere.
bool privateFolder(const QString& p)
{
    // mkdir fails when the folder exists, and its result is not needed: the lstat below decides.
    // lstat does not follow a link, so a link is turned down even when it leads to a folder.
    const QByteArray path = QFile::encodeName(p);
    ::mkdir(path.constData(), 0700);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
    if ((st.st_mode & 0077) != 0) ::chmod(path.constData(), 0700);
    return true;
}

} // namespace

QString userDocumentsFolder()
{
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.isEmpty()) d = QDir::homePath();
    return cleanFolder(d);
}

QString commonDocumentsFolder()
{
    const QString env = qEnvironmentVariable("VORN_COMMON_DOCUMENTS");
    if (isDir(env)) return cleanFolder(env);
    QString reg;
    if (RegReadString(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"),
                      QStringLiteral("Common Documents"), reg)) {
        reg = expandEnvironment(reg.trimmed());
        // C:\Users\Public\Documents becomes /Users/Public/Documents, which counts only if that
        // folder exists.
        if (reg.contains(u'\\')) reg = fromWindowsPath(reg);
        if (isDir(reg)) return cleanFolder(reg);
    }
    return userDocumentsFolder();
}

QString tempFolder()
{
    // The user id in the name gives each user a separate folder, such as /tmp/vorn-1000.
    const QString shared = QDir::tempPath() + QStringLiteral("/vorn-") + QString::number(::getuid());
    if (privateFolder(shared)) return shared;
    QString own = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (own.isEmpty()) own = QDir::homePath() + QStringLiteral("/.cache");
    own += QStringLiteral("/vorn/tmp");
    QDir().mkpath(own);
    return cleanFolder(own);
}

QString programFolder()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application object exists, the link in /proc names the running program.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString resolveCaseInsensitive(const QString& path)
{
    if (path.isEmpty()) return path;
    const QFileInfo given(path);
    if (given.exists() || given.isSymLink()) return path;

    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString built = absolute ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        const QString base = built.isEmpty() ? QStringLiteral(".") : built;
        const QString sep = (built.isEmpty() || built.endsWith(u'/')) ? QString() : QStringLiteral("/");
        QString next = built + sep + part;
        // An exact match wins over one that differs in case; the folder is listed just for a
        // component that is missing as spelled.
        if (part != u"." && part != u".." && !QFileInfo::exists(next)) {
            const QStringList entries = QDir(base).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            const auto it = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
                return e.compare(part, Qt::CaseInsensitive) == 0;
            });
            // One component without a match gives back the whole path as it came, including parts
            // already matched in another case.
            if (it == entries.end()) return path;
            next = built + sep + *it;
        }
        built = next;
    }
    if (path.endsWith(u'/') && !built.endsWith(u'/')) built += u'/';
    return built;
}

QString fromWindowsPath(const QString& path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    // C:\a\b gives /a/b, while C:a gives the relative a.
    if (p.size() >= 2 && p[1] == u':' && p[0].isLetter() && p[0].unicode() < 128) p.remove(0, 2);
    // Doubled separators inside a path mean nothing; a leading pair names a network share.
    const bool unc = p.startsWith(QStringLiteral("//"));
    while (p.indexOf(QStringLiteral("//"), unc ? 1 : 0) >= 0) p.replace(QStringLiteral("//"), QStringLiteral("/"));
    // The replacement above also shortens a leading pair, so it is put back: //srv//x becomes
    // /srv/x and then //srv/x.
    if (unc && !p.startsWith(QStringLiteral("//"))) p.prepend(u'/');
    return resolveCaseInsensitive(p);
}

} // namespace psys
