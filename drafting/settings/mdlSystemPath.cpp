/*
 * Locates the data root, reads the start-up selection from Planpick.ini and builds the folder and
 * file paths derived from them. The results live in file-level variables, so order matters: the
 * brand word is set before FindDataRoot, and the root is known before ReadPlanpickIni. The path
 * getters compute their result from that state at each call. Settings.ini is the special case, as
 * it may move to a copy in the user's configuration folder when the data root cannot be written.
 */
#include "mdlSystemPath.h"

#include "sys/Profile.h"
#include "sys/SpecialFolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace mdlSystemPath {

namespace {
StartupInfo g_startup;
PathRecord g_paths;
int g_workKind = WorkWater;
int g_lengthLayer = 21;
bool g_adminEdition = false;
QString g_brand = QStringLiteral("VORN");
const QString kNotRead = QStringLiteral("---ERROR---");

// A path from Planpick.ini: Windows form converted; a relative one is taken from the ini's folder,
// so a data root can be moved with its sample project.
QString planpickPath(const QString& raw, const QString& iniFolder)
{
    QString p = raw.trimmed();
    // A blank entry has to stay empty: resolved like a relative path it would become the ini's own
    // folder.
    if (p.isEmpty())
        return p;
    p = psys::fromWindowsPath(p);
    if (QDir::isRelativePath(p))
        p = QDir(iniFolder).filePath(p);
    return withoutTrailingSeparator(QDir::cleanPath(p));
}
} // namespace

StartupInfo& Startup() { return g_startup; }
PathRecord& Paths() { return g_paths; }
QString BrandWord() { return g_brand; }
void SetBrandWord(const QString& word) { g_brand = word; }

QString withoutTrailingSeparator(QString path)
{
    // Stops at one character so that the root "/" survives; "/data/area//" becomes "/data/area".
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

QString lastFolderName(const QString& path)
{
    const QString p = withoutTrailingSeparator(QDir::fromNativeSeparators(path));
    const int i = p.lastIndexOf(QLatin1Char('/'));
    // "/data/area1/" gives "area1", a bare name comes back whole, and "/" gives an empty string.
    return i < 0 ? p : p.mid(i + 1);
}

QString joinPath(const QString& folder, const QString& name)
{
    // An unset folder gives an empty path instead of one relative to the current directory.
    // Callers such as SettingsIniPath and ReadPlanpickIni test for that.
    if (folder.isEmpty())
        return QString();
    return psys::resolveCaseInsensitive(QDir(folder).filePath(name));
}

void SetDataRoot(const QString& programFolder, const QString& dataRoot)
{
    g_paths.ProgramFolder = withoutTrailingSeparator(programFolder);
    g_paths.DataRoot = withoutTrailingSeparator(dataRoot);
    // Equal folders mean the fallback without a separate data root, so parts are then looked for
    // in the program folder itself. Otherwise "/docs/VORN/App" gives the brand folder "/docs/VORN"
    // and the parts folder "/docs/VORN/部品". Both sides were trimmed above, so a trailing separator
    // cannot upset the comparison.
    if (g_paths.DataRoot == g_paths.ProgramFolder) {
        g_paths.BrandFolder = g_paths.ProgramFolder;
        g_paths.CommonPartsFolder = g_paths.ProgramFolder;
    } else {
        g_paths.BrandFolder = QFileInfo(g_paths.DataRoot).absolutePath();
        g_paths.CommonPartsFolder = QDir(g_paths.BrandFolder).filePath(QStringLiteral("部品"));
    }
}

void FindDataRoot(const QString& programFolder)
{
    const QString prog = withoutTrailingSeparator(
        programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder);
    const QString root = QDir(QDir(psys::commonDocumentsFolder()).filePath(g_brand)).filePath(lastFolderName(prog));
    if (QFileInfo(joinPath(root, QStringLiteral("SystemInf"))).isDir())
        SetDataRoot(prog, root);
    else
        SetDataRoot(prog, prog);
}

bool ReadPlanpickIni()
{
    QString ini = joinPath(g_paths.DataRoot, QStringLiteral("Planpick.ini"));
    if (!QFileInfo::exists(ini))
        ini = joinPath(g_paths.ProgramFolder, QStringLiteral("Planpick.ini"));
    // Recorded before the check, so after a failure it still tells which path was tried last. The
    // start-up record is left untouched in that case.
    g_paths.PlanpickPath = ini;
    if (ini.isEmpty() || !QFileInfo::exists(ini))
        return false;
    const QString folder = QFileInfo(ini).absolutePath();
    // A missing key returns the marker passed as default, which is turned into an empty string
    // here.
    auto read = [&](const char* section, const char* key) {
        const QString v = psys::GetPrivateProfileString(QString::fromLatin1(section), QString::fromLatin1(key), kNotRead, ini);
        return v.compare(kNotRead, Qt::CaseInsensitive) == 0 ? QString() : v;
    };
    StartupInfo& s = g_startup;
    s.ProjectName = read("Filename", "Name");
    // Any name without this prefix, a missing one included, counts as water. This fills the record
    // only; the program-wide kind changes through SetWorkMode.
    s.WorkKind = s.ProjectName.startsWith(QStringLiteral("下水")) ? WorkSewer : WorkWater;
    const QString construc = read("Construc", "Path");
    const QString apparea = read("Apparea", "Path");
    s.ProjectFolder = planpickPath(construc, folder);
    s.AreaFolder = planpickPath(apparea, folder);
    s.ProjectFolderName = lastFolderName(s.ProjectFolder);
    s.AreaName = lastFolderName(s.AreaFolder);
    // Judges the raw entries: both must be non-blank, but neither folder is checked for existence.
    return !construc.trimmed().isEmpty() && !apparea.trimmed().isEmpty();
}

int WorkKind() { return g_workKind; }

void SetWorkMode(int kind)
{
    // Kind and length layer change together here, and anything but WorkSewer falls back to water.
    // WorkKindGuard restores through this method, so the layer comes back with the kind.
    g_workKind = kind == WorkSewer ? WorkSewer : WorkWater;
    g_lengthLayer = g_workKind == WorkSewer ? 22 : 21;
}

int LengthTextLayer() { return g_lengthLayer; }
bool& AdministrationEdition() { return g_adminEdition; }

QString WorkFolderName(int kind)
{
    return (kind < 0 ? g_workKind : kind) == WorkSewer ? QStringLiteral("DRAINAGE") : QStringLiteral("WATER");
}

QString SystemInfFolder() { return joinPath(g_paths.DataRoot, QStringLiteral("SystemInf")); }
QString SystemInfFile(const QString& name) { return joinPath(SystemInfFolder(), name); }
namespace {
// Whether a file of the folder can be replaced: the saves write a temporary file beside it and
// rename it over. A real try, since permission bits do not tell (a read-only mount, an
// administrator's own rights). Asked once a folder.
bool canReplaceIn(const QString& file)
{
    static QHash<QString, bool> known;
    const QString folder = QFileInfo(file).absolutePath();
    // Keyed by folder and file, since an existing file is tested as well. The answer holds for the
    // whole run, even if permissions change meanwhile.
    const QString key = folder + QLatin1Char('|') + file;
    auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    bool ok = false;
    {
        // The inner block ends the probe's life, which removes the temporary file again.
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vorn-probe-XXXXXX")));
        ok = probe.open();
    }
    if (ok && QFileInfo::exists(file)) {
        // A read-only file can sit in a writable folder. Append mode tests write access without
        // truncating the contents.
        QFile f(file);
        ok = f.open(QIODevice::ReadWrite | QIODevice::Append);
    }
    known.insert(key, ok);
    return ok;
}
} // namespace

QString UserSettingsIniPath()
{
    // One copy a data root: two installations keep their own settings.
    const QString systemInf = QFileInfo(SystemInfFolder()).absoluteFilePath();
    // The first 16 hex digits of the hash of the absolute SystemInf path name the folder, so
    // moving the data root leads to another settings copy.
    const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(systemInf.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("vorn/") + tag + QStringLiteral("/Settings.ini"));
}

QString SettingsIniPath()
{
    const QString shared = SystemInfFile(QStringLiteral("Settings.ini"));
    if (SystemInfFolder().isEmpty())
        return shared;
    const QString user = UserSettingsIniPath();
    // An existing user copy wins even if the shared file has become writable again; otherwise
    // settings saved there would drop out of use.
    if (QFileInfo::exists(user))
        return user;
    // The folder test comes first, so no probe is tried in a missing SystemInf.
    if (!QFileInfo(SystemInfFolder()).isDir() || canReplaceIn(shared))
        return shared;
    // The data root cannot be written: the user's copy starts from what it holds.
    if (!QDir().mkpath(QFileInfo(user).absolutePath()))
        return shared;
    // A missing shared file is no failure: the user path is returned and the file is created by
    // the first write. Only a failed copy falls back to the shared path.
    if (QFileInfo::exists(shared) && !QFile::copy(shared, user))
        return shared;
    // QFile::copy carries the source's permissions over, so a copy of a read-only file would
    // itself refuse writing.
    if (QFileInfo::exists(user))
        QFile::setPermissions(user, QFile::ReadOwner | QFile::WriteOwner);
    return user;
}
QString ProjectFolder() { return g_startup.ProjectFolder; }
QString AreaFolder() { return g_startup.AreaFolder; }

QString AreaWorkFolder(int kind)
{
    return joinPath(g_startup.AreaFolder, WorkFolderName(kind));
}

QString ProjectWorkFilePath(int kind)
{
    const int k = kind < 0 ? g_workKind : kind;
    return joinPath(g_startup.ProjectFolder, k == WorkSewer ? QStringLiteral("SWorkSys.vrn") : QStringLiteral("WWorkSys.vrn"));
}

QString AreaWorkFilePath(int kind) { return joinPath(AreaWorkFolder(kind), QStringLiteral("WorkSys.vrn")); }
QString SpcSettingsIniPath() { return joinPath(g_startup.ProjectFolder, QStringLiteral("SpcSettings.ini")); }

QString GetProjectFrameFolder()
{
    // Uses filePath instead of joinPath, so the folder name is taken exactly as spelled.
    return g_startup.ProjectFolder.isEmpty() ? QString() : QDir(g_startup.ProjectFolder).filePath(QStringLiteral("Frame"));
}

QString DataRootParentFolder() { return g_paths.BrandFolder; }
QString CommonPartsFolder() { return g_paths.CommonPartsFolder; }

} // namespace mdlSystemPath

namespace mdlSystemPath {
int& DrawingPhase()
{
    // Callers get a reference to this one variable, so an assignment through it is seen
    // program-wide.
    static int phase = 0;
    return phase;
}
}
