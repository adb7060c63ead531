/*
 * Works out where a program keeps its data, project and settings files, starting from its folder
 * and name and from ini files found on the way. initvornpath runs this search, fills the caller's
 * record and keeps a copy for the whole package; registry access, folder placeholders and the
 * temporary folder read the maker name from that copy, so it should run before them. Problems
 * travel as EMsg exceptions, which initvornpath turns into a message or a plain 0. TMemIniFiles
 * then holds the project and area ini files in memory, each serving as the fallback of the other.
 */
#include "Vorndef.h"

#include "UtildIni.h"
#include "UtildSys.h"
#include "sys/MessageService.h"
#include "sys/Registry.h"
#include "sys/SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace Vorndef {

unsigned char KSTAT[256] = {};

namespace {

// The package-wide copy of the last stored record. Its devdir is empty until initvornpath has
// stored one.
TAPPINFO& package()
{
    static TAPPINFO rec;
    return rec;
}

// Replaces the program name and documents folder that are otherwise detected; an empty field means
// "use the detected one".
struct Identity {
    QString exeName;
    QString documents;
};

Identity& identity()
{
    static Identity id;
    return id;
}

bool isSep(QChar c) { return c == u'/' || c == u'\\'; }

// Not d_incbs: Unicode blanks are trimmed too, and the separator added is always '/'.
QString incSep(const QString& path)
{
    const QString p = path.trimmed();
    // Empty stays empty, so a missing ini value fails the later folder tests instead of turning
    // into the root "/".
    if (p.isEmpty() || isSep(p.back()))
        return p;
    return p + u'/';
}

// Gives the last folder name whether or not separators follow: both "/opt/vorn/" and "/opt/vorn"
// give "vorn", and "/" gives an empty text.
QString lastFolderName(const QString& folder)
{
    QString f = folder;
    while (!f.isEmpty() && isSep(f.back()))
        f.chop(1);
    int i = int(f.size()) - 1;
    while (i >= 0 && !isSep(f[i]))
        --i;
    return f.mid(i + 1);
}

// Names on Windows data are matched without regard to case.
QString resolved(const QString& path) { return psys::resolveCaseInsensitive(path); }

// An empty path never counts as existing. The test ignores case but leaves the path itself alone,
// so a path that passed still has to go through resolved() before it is opened.
bool dirExists(const QString& path) { return !path.isEmpty() && QFileInfo(resolved(path)).isDir(); }

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(resolved(path)).isFile(); }

// A folder or file named in an ini file, converted to this system's form.
QString pathValue(const QString& v)
{
    const QString t = v.trimmed();
    if (t.isEmpty())
        return t;
    // Only a backslash or a drive letter marks a Windows path; anything else is taken as already
    // being in this system's form.
    if (t.contains(u'\\') || (t.size() > 1 && t[1] == u':'))
        return psys::fromWindowsPath(t);
    return t;
}

// Not datoi: a value that is not a whole integer, such as "12px" or "1.5", reads as 0.
int intValue(const QString& v)
{
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString documentsFolder()
{
    const QString& d = identity().documents;
    return d.isEmpty() ? psys::userDocumentsFolder() : d;
}

QString programName()
{
    const QString& n = identity().exeName;
    // The name is compared without its extension, so "vorn3.bin" counts as "vorn3".
    return n.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() : n;
}

QString programFolder()
{
    return incSep(QCoreApplication::applicationDirPath());
}

// Fills rec step by step; later steps build on earlier fields, so the order matters. Returns 1
// when complete and -1 without a selection file, and throws EMsg when project or settings are
// missing. Fields set before a throw stay set. drafting is a reference so that the caller knows
// its value even after a throw.
int derive(const QString& folder, TAPPINFO& rec, bool& drafting)
{
    // The program and its generation.
    rec.EXEDIR = folder.isEmpty() ? programFolder() : incSep(folder);
    rec.EXENAME = programName();
    rec.exever = 3;
    rec.devdir = QStringLiteral("Vorn");
    // The defaults are generation 3 and "Vorn"; each test below may override the earlier ones. A
    // "quilcad" folder changes the maker name but does not set drafting.
    if (rec.EXENAME.compare(QLatin1String("vorn2"), Qt::CaseInsensitive) == 0) {
        rec.exever = 2;
        drafting = true;
    }
    if (rec.EXENAME.compare(QLatin1String("vorn3"), Qt::CaseInsensitive) == 0) {
        rec.exever = 3;
        drafting = true;
    }
    if (rec.EXEDIR.toLower().contains(QLatin1String("quilcad"))) {
        rec.exever = 3;
        rec.devdir = QStringLiteral("Quil");
    }
    if (rec.EXENAME.compare(QLatin1String("quil3"), Qt::CaseInsensitive) == 0) {
        rec.exever = 3;
        drafting = true;
        rec.devdir = QStringLiteral("Quil");
    }
    // Under this host program, the folder of this library counts instead of the host's. It must be
    // settled here, since the data folder name and the fallbacks below derive from EXEDIR.
    if (rec.EXENAME.compare(QLatin1String("vb6"), Qt::CaseInsensitive) == 0)
        rec.EXEDIR = incSep(QFileInfo(Utild::GetModuleName()).absolutePath());

    // Current, temporary and documents folders.
    rec.EXEDIR2 = incSep(QDir::currentPath());
    rec.tempdir = Vorndef::d_gettemppath();
    rec.userdir = incSep(documentsFolder()) + rec.devdir + u'/';
    QString common;
    if (psys::RegReadString(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
                                           "Explorer\\User Shell Folders"),
                            QStringLiteral("Common Documents"), common))
        common = pathValue(Utild::d_expandenvironmentstring(common));
    // Also catches a failed registry read, because an empty path does not count as a folder.
    if (!dirExists(common))
        common = psys::commonDocumentsFolder();
    rec.commondir = incSep(common) + rec.devdir + u'/';
    // Without a maker folder in the shared documents, the user's own one takes its place.
    if (!dirExists(rec.commondir))
        rec.commondir = rec.userdir;

    // The data folder, the selection file and the ini names.
    const QString last = lastFolderName(rec.EXEDIR);
    // The data folder is named after the program folder: "/opt/vorn/" leads to "vorn/" below
    // commondir.
    rec.appdir = rec.commondir + last + u'/';
    // Just a notice; the search goes on because the ini files may also lie in the program folder.
    if (!dirExists(rec.appdir))
        psys::MessageBox(rec.appdir, QStringLiteral("アプリケージョンデータフォルダがありません"), psys::MB_OK);
    rec.PLANPICK = rec.appdir + QLatin1String("planpick.ini");
    if (!fileExists(rec.PLANPICK))
        rec.PLANPICK = rec.EXEDIR + QLatin1String("planpick.ini");
    // apptype is input as well as output: a caller that presets 32 gets costconf.ini from the data
    // folder, with no fallback.
    if (rec.apptype == 32)
        rec.PLANPICK = rec.appdir + QLatin1String("costconf.ini");
    rec.PLANPICK = resolved(rec.PLANPICK);
    rec.INIFILE = rec.appdir + QLatin1String("costconf.ini");
    if (!fileExists(rec.INIFILE)) {
        rec.INIFILE = rec.EXEDIR + QLatin1String("costconf.ini");
        // The last fallback is not tested, so INIFILE may name a file that does not exist.
        if (!fileExists(rec.INIFILE))
            rec.INIFILE = rec.EXEDIR + QLatin1String("planpick.ini");
    }
    rec.INIFILE = resolved(rec.INIFILE);
    // A value preset by the caller wins; the ini file is asked only when it is 0.
    if (rec.apptype == 0)
        rec.apptype = intValue(Utild::GetIniString(QStringLiteral("common"), QStringLiteral("app"), rec.PLANPICK));
    rec.debug = intValue(Utild::GetIniString(QStringLiteral("common"), QStringLiteral("debug"), rec.PLANPICK));
    rec.log = intValue(Utild::GetIniString(QStringLiteral("common"), QStringLiteral("log"), rec.PLANPICK));
    rec.userini = rec.commondir + QLatin1String("User.ini");
    rec.pelkdir = rec.commondir + last + QLatin1String("/systeminf/");
    if (!dirExists(rec.pelkdir))
        rec.pelkdir = rec.EXEDIR + QLatin1String("systeminf/");
    rec.pelkdir = incSep(resolved(rec.pelkdir));

    // Without a selection file nothing more can be found.
    if (!fileExists(rec.PLANPICK))
        return -1;

    const QString pp = rec.PLANPICK;
    auto ini = [](const QString& section, const QString& key, const QString& file) {
        return Utild::GetIniString(section, key, file);
    };

    // The project.
    rec.APPAREA = incSep(pathValue(ini(QStringLiteral("path"), QStringLiteral("apparea"), pp)));
    rec.CONSTRUC = incSep(pathValue(ini(QStringLiteral("path"), QStringLiteral("construc"), pp)));
    // Keeps the folder as named in the ini file, even if a fallback replaces APPAREA below.
    rec.areaname = rec.APPAREA;
    if (!dirExists(rec.APPAREA)) {
        rec.APPAREA = rec.EXEDIR + QLatin1String("apparea/");
        // This final choice is not checked here; a missing folder shows up in the tests further
        // down.
        if (!dirExists(rec.APPAREA))
            rec.APPAREA = rec.userdir + DIR_AREA + u'/';
    }
    if (!dirExists(rec.CONSTRUC)) {
        rec.CONSTRUC = rec.EXEDIR + QLatin1String("construc/");
        if (!dirExists(rec.CONSTRUC))
            rec.CONSTRUC = rec.userdir + DIR_CONST + u'/';
    }
    // Path may be a complete folder or just a name below CONSTRUC. A complete folder is used
    // directly and constname shrinks to its last part.
    rec.constname = pathValue(ini(QStringLiteral("Construc"), QStringLiteral("Path"), pp));
    if (dirExists(rec.constname)) {
        rec.CONSTRUC = incSep(resolved(rec.constname));
        rec.constname = lastFolderName(rec.CONSTRUC);
    } else {
        if (!dirExists(rec.CONSTRUC))
            throw EMsg(rec.CONSTRUC, QStringLiteral("物件格納フォルダがありません"));
        rec.CONSTRUC = incSep(resolved(rec.CONSTRUC) + u'/' + rec.constname);
        // Joining can leave a doubled '/', as in "/data/construc//p1/". cleanPath removes it
        // together with the trailing one, which is therefore added again.
        rec.CONSTRUC = QDir::cleanPath(rec.CONSTRUC) + u'/';
    }
    rec.CONSTINI = rec.CONSTRUC + QLatin1String("construc.ini");
    if (!dirExists(rec.CONSTRUC))
        throw EMsg(rec.CONSTRUC, QStringLiteral("物件フォルダがありません"));
    if (!fileExists(rec.CONSTINI))
        throw EMsg(rec.CONSTRUC, QStringLiteral("物件データではありません"));
    rec.CONSTINI = resolved(rec.CONSTINI);

    // The settings data of the area.
    if ((rec.apptype & 7) != 0) {
        // Types with any of the lowest three bits set take their settings folder from the
        // selection file and ignore the APPAREA found above.
        rec.basename = ini(QStringLiteral("Filename"), QStringLiteral("Name"), pp);
        if (rec.basename.isEmpty() && drafting)
            throw EMsg(rec.EXEDIR, QStringLiteral("正しくインストールされていません"));
        rec.APPAREADW = incSep(pathValue(ini(QStringLiteral("Apparea"), QStringLiteral("Path"), pp)));
        rec.APPAREA = rec.APPAREADW;
        // The settings name decides the final apptype, 5 or 3, and the matching subfolder. Other
        // names keep both as they are.
        if (rec.basename.contains(QStringLiteral("下水道"))) {
            rec.apptype = 5;
            rec.APPAREA += QLatin1String("drainage/");
        } else if (rec.basename.contains(QStringLiteral("上水道"))) {
            rec.apptype = 3;
            rec.APPAREA += QLatin1String("water/");
        }
    } else {
        // Otherwise the project's own ini file names the area below APPAREA.
        rec.APPAREA += incSep(pathValue(ini(QStringLiteral("common"), QStringLiteral("area"), rec.CONSTINI)));
        rec.APPAREADW = rec.APPAREA;
    }
    if (!dirExists(rec.APPAREA))
        throw EMsg(rec.APPAREA, QStringLiteral("設定データがありません"));
    rec.AREAINI = rec.APPAREA + QLatin1String("apparea.ini");
    if (!fileExists(rec.AREAINI)) {
        // The subfolder may lack its own apparea.ini; the folder above it is tried next.
        rec.AREAINI = rec.APPAREADW + QLatin1String("apparea.ini");
        if (!fileExists(rec.AREAINI))
            throw EMsg(rec.AREAINI, QStringLiteral("設定データではありません"));
    }
    rec.AREAINI = resolved(rec.AREAINI);
    // Must come after AREAINI is found, since the name is read from it. SUMINI and FORMINI lie in
    // this subfolder, while AREAINI stays above; an empty name adds nothing.
    rec.APPAREA += incSep(pathValue(ini(QStringLiteral("common"), QStringLiteral("areasub"), rec.AREAINI)));
    rec.SUMINI = rec.APPAREA + QLatin1String("sumcode.ini");
    rec.FORMINI = rec.APPAREA + QLatin1String("form.ini");
    if (rec.APPAREA.contains(QStringLiteral("横浜市")))
        rec.Yokohama = 1;

    // The project and area ini pair, created once per record.
    if (!rec.meminis)
        rec.meminis = new TMemIniFiles(QCoreApplication::instance(), rec.CONSTINI, rec.AREAINI);
    return 1;
}

QString makerKey(const QString& key)
{
    return QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") + package().devdir + u'\\' + key;
}

} // namespace

// Returns 1 on success and 0 otherwise. After an error the partly filled record is still stored
// for the package; without a selection file the stored record stays as it was.
int initvornpath(const QString& folder, TAPPINFO& rec)
{
    bool drafting = false;
    int result = 0;
    try {
        result = derive(folder, rec, drafting);
        if (result < 0)
            return 0;
    } catch (const EMsg& e) {
        result = 0;
        if (drafting)
            e.show();
    } catch (const std::exception& e) {
        result = 0;
        psys::MessageBox(QString::fromLocal8Bit(e.what()), QCoreApplication::applicationName(),
                         psys::MB_OK | psys::MB_ICONERROR);
    } catch (...) {
        result = 0;
        psys::MessageBox(QStringLiteral("初期化エラー"), QFileInfo(Utild::GetModuleName()).fileName(), psys::MB_OK);
    }
    package() = rec;
    return result;
}

// Expands the two placeholders for own and shared documents, wherever they occur, to the maker's
// folder there. The result ends with a separator, so pass folders and not file names.
QString replacedir(const QString& path)
{
    QString p = path;
    const QString maker = package().devdir;
    p.replace(QStringLiteral("マイドキュメント:"), incSep(documentsFolder()) + maker + u'/');
    p.replace(QStringLiteral("共有ドキュメント:"), incSep(psys::commonDocumentsFolder()) + maker + u'/');
    return incSep(p);
}

QString d_gettemppath() { return Utild::d_gettemppath(package().devdir); }

// Shows no more than one form per record: an earlier one is deleted first. The form has no parent,
// so formcountclose has to delete it.
void formcountopen(TAPPINFO& rec, const QString& caption, int delayMs)
{
    delete rec.fcount.data();
    auto* f = new TFormCount(nullptr);
    f->SetModalResult(mrNone);
    f->setWindowTitle(caption);
    f->T->setInterval(delayMs);
    f->T->start();
    rec.fcount = f;
}

void formcountclose(TAPPINFO& rec)
{
    if (TFormCount* f = rec.fcount.data()) {
        f->close();
        delete f;
    }
    rec.fcount = nullptr;
}

QString GetRegStringOem(const QString& key, const QString& valueName)
{
    QString out;
    if (!psys::RegReadString(makerKey(key), valueName, out))
        return {};
    return out;
}

// Writes only below an existing key and does not create one; false means the key is missing or the
// write failed.
bool SetRegStringOem(const QString& key, const QString& valueName, const QString& value)
{
    const QString path = makerKey(key);
    if (!psys::RegKeyExists(path))
        return false;
    return psys::RegWriteString(path, valueName, value);
}

// Refers to the live record, so its values change with the next initvornpath.
const TAPPINFO& packageRecord() { return package(); }

namespace detail {

// Paths already derived do not change; call it before initvornpath for it to take effect there.
void setProgramIdentity(const QString& exeName, const QString& documentsFolder)
{
    identity() = {exeName, documentsFolder};
}

void resetPackageRecord() { package() = TAPPINFO(); }

} // namespace detail

} // namespace Vorndef

// what() returns the caption, not the text.
EMsg::EMsg(const QString& text, const QString& caption)
    : std::runtime_error(caption.toStdString()), m1(text), m2(caption)
{
}

void EMsg::show() const { Utild::d_messagebox(m1, m2, psys::MB_OK); }

TMemIniFiles::TMemIniFiles(QObject* owner, const QString& constIni, const QString& areaIni)
    : QObject(owner), m_constIni(constIni), m_areaIni(areaIni)
{
    // Both files are loaded here, so the other methods can use them without null tests.
    reload();
}

// Does not call update(); changes must be written before the object goes.
TMemIniFiles::~TMemIniFiles() = default;

// Reads both files anew and drops unsaved changes. The old objects are destroyed, so pointers to
// them must not be kept across this call.
void TMemIniFiles::reload()
{
    constdata = std::make_unique<TMemIniFile>(m_constIni);
    areadata = std::make_unique<TMemIniFile>(m_areaIni);
    modified1 = modified2 = false;
}

// Writes only the files marked as changed, and tries the second even if the first fails. A failed
// file keeps its mark, so a later call tries again.
bool TMemIniFiles::update(QString* error)
{
    bool ok = true;
    if (modified1) {
        if (constdata->UpdateFile(error))
            modified1 = false;
        else
            ok = false;
    }
    if (modified2) {
        // After a first failure no error text is requested here, which keeps the first one from
        // being overwritten.
        if (areadata->UpdateFile(ok ? error : nullptr))
            modified2 = false;
        else
            ok = false;
    }
    return ok;
}

// An empty value deletes the key, after which getconst falls back to the area file. Nothing
// reaches the disk before update().
void TMemIniFiles::setconst(const QString& section, const QString& key, const QString& value)
{
    if (value.isEmpty())
        constdata->DeleteKey(section, key);
    else
        constdata->WriteString(section, key, value);
    modified1 = true;
}

// The project file comes first, then the area file; a key present but empty counts as missing.
QString TMemIniFiles::getconst(const QString& section, const QString& key) const
{
    QString v = constdata->ReadString(section, key, QString());
    if (v.isEmpty())
        v = areadata->ReadString(section, key, QString());
    return v;
}

void TMemIniFiles::setarea(const QString& section, const QString& key, const QString& value)
{
    if (value.isEmpty())
        areadata->DeleteKey(section, key);
    else
        areadata->WriteString(section, key, value);
    modified2 = true;
}

// The same search in reverse order: the area's value wins over the project's.
QString TMemIniFiles::getarea(const QString& section, const QString& key) const
{
    QString v = areadata->ReadString(section, key, QString());
    if (v.isEmpty())
        v = constdata->ReadString(section, key, QString());
    return v;
}
