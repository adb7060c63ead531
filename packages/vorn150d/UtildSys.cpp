/*
 * Wraps file search, special folders, program starts, version lookup, dialogs and a text log
 * behind plain functions built on Qt, POSIX calls and the psys layer. The searches share one mask
 * matcher, and results come back as texts joined with CR LF or are added to a caller's list.
 * Program starts pass through resolveProgram, which looks a bare name up on the search path, and
 * then through waitFor, which waits in short slices. Version queries compare file paths with this
 * module and the running program; the files themselves are not read. Log lines collect in memory
 * until logsave writes them out.
 */
#include "UtildSys.h"

#include "sys/MessageService.h"
#include "sys/Process.h"
#include "sys/Registry.h"
#include "sys/ShellOps.h"
#include "sys/SpecialFolders.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QWidget>

#ifdef QT_PRINTSUPPORT_LIB
#include <QPageSize>
#include <QPrinterInfo>
#endif

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

namespace Utild {
namespace {

// The version this package is built as; other programs report their own application version.
constexpr const char* kPackageVersion = "1.5.0.0";

bool isSep(QChar c) { return c == u'/' || c == u'\\'; }

// Not d_incbs: nothing is trimmed, and the separator added is always '/'.
QString withSep(const QString& folder)
{
    // An empty folder stays empty; adding a separator would turn "no folder" into the root "/".
    if (folder.isEmpty() || isSep(folder.back()))
        return folder;
    return folder + u'/';
}

// File masks as the file system's search knows them: * ? and [sets], letter case ignored.
QRegularExpression maskExpression(const QString& mask)
{
    // "*.*" has to match names without a dot as well, such as "README", so it is replaced by "*"
    // before conversion.
    const QString m = (mask == QLatin1String("*.*")) ? QStringLiteral("*") : mask;
    // The unanchored conversion leaves both ends of the expression open; matchesMask pins them
    // itself.
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(m, QRegularExpression::UnanchoredWildcardConversion),
                              QRegularExpression::CaseInsensitiveOption);
}

bool matchesMask(const QString& name, const QString& mask)
{
    // An empty mask matches nothing. The exclusion list of d_findallfile relies on this.
    if (mask.isEmpty())
        return false;
    const QRegularExpression re = maskExpression(mask);
    const QRegularExpressionMatch m = re.match(name, 0, QRegularExpression::NormalMatch,
                                               QRegularExpression::AnchorAtOffsetMatchOption);
    // The match starts at offset 0, and the length test demands that it reaches the end: "*.tx"
    // captures 4 of the 5 characters of "a.txt" and is rejected.
    return m.hasMatch() && m.capturedLength() == name.size();
}

QString findEntries(const QString& folder, const QString& mask, bool folders)
{
    QDir dir(folder);
    // QDir takes an empty path as the current folder, so the empty case must be caught here or the
    // wrong folder would be searched.
    if (folder.isEmpty() || !dir.exists())
        return {};
    const QDir::Filters filters =
        (folders ? QDir::Dirs : QDir::Files) | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList names;
    // Unsorted entries come in whatever order the file system gives, so callers must not rely on
    // the first one being the lowest name.
    for (const QString& name : dir.entryList(filters, QDir::Unsorted)) {
        if (matchesMask(name, mask))
            names << name;
    }
    // CR LF stands between entries only; a single hit carries no line end and no hit gives an
    // empty text.
    return names.join(QLatin1String("\r\n"));
}

// Builds the attribute bits from what Qt can tell: a writable "a.txt" gives 0x20, a read-only
// ".cfg" file 0x20 + 0x01 + 0x02 = 0x23. faSysFile and faNormal are not produced.
uint32_t attributesOf(const QFileInfo& fi)
{
    uint32_t a = 0;
    if (fi.isDir())
        a |= faDirectory;
    else
        a |= faArchive;
    if (!fi.isWritable())
        a |= faReadOnly;
    if (fi.fileName().startsWith(u'.'))
        a |= faHidden;
    return a;
}

// Recursive worker of d_findallfile. The folder must end with a separator because names are
// appended to it directly. Hits are added to what the list already holds.
void findAll(QStringList& list, const QString& folder, const QString& mask, const QStringList& exclusions,
             uint32_t filter)
{
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& fi : entries) {
        // One shared bit is enough to pass. The test comes before the descent, so a folder that
        // fails it is not entered either: with faArchive alone, plain folders (0x10) are skipped
        // along with their contents.
        if (filter != 0 && (attributesOf(fi) & filter) == 0)
            continue;
        const QString name = fi.fileName();
        bool excluded = false;
        // Exclusion masks are compared with the bare name, not the path, so they apply at every
        // depth.
        for (const QString& ex : exclusions) {
            if (matchesMask(name, ex)) {
                excluded = true;
                break;
            }
        }
        // A link to a folder is handled like a file: listed without a trailing '/' and not
        // entered. This keeps a link that points back up the tree from causing endless recursion.
        if (fi.isDir() && !fi.isSymLink()) {
            const QString path = folder + name + u'/';
            // An excluded folder takes its whole subtree with it, whereas a folder that merely
            // misses the mask is still searched below.
            if (excluded)
                continue;
            if (matchesMask(name, mask) && !list.contains(path))
                list << path;
            findAll(list, path, mask, exclusions, filter);
        } else {
            const QString path = folder + name;
            if (!excluded && matchesMask(name, mask) && !list.contains(path))
                list << path;
            // Keeps the windows responsive during a long search. Event handlers run in the middle
            // of the loop, so they must not change or destroy the list being filled.
            QCoreApplication::processEvents();
        }
    }
}

// Works out a likely error number after a failed start by looking at the file. The order matters:
// existence first, then permission, and what is left counts as a bad program format.
int startErrorNumber(const QString& program)
{
    const QFileInfo fi(program);
    if (!fi.exists())
        return 2;  // ENOENT
    if (!fi.isExecutable() || fi.isDir())
        return 13; // EACCES
    return 8;      // ENOEXEC
}

QString resolveProgram(const QString& program)
{
    // A name with a '/' or one that exists relative to the current folder is taken as it stands;
    // the search path comes second.
    if (program.contains(u'/') || QFileInfo::exists(program))
        return program;
    const QString found = QStandardPaths::findExecutable(program);
    // A name that is not found is returned unchanged, so the caller's own checks and messages
    // still show what was asked for.
    return found.isEmpty() ? program : found;
}

// Quotes in shell style, for display: it's becomes 'it'\''s'. Plain words stay bare.
QString quoteArgument(const QString& a)
{
    // An empty argument must be quoted too, or it would vanish from the joined line.
    if (!a.isEmpty() && !a.contains(QRegularExpression(QStringLiteral("[\\s\"'\\\\$`;&|<>()*?!#~]"))))
        return a;
    QString q = a;
    q.replace(u'\'', QLatin1String("'\\''"));
    return u'\'' + q + u'\'';
}

// Formats with integer conversions only, so a caller's format cannot read beyond the values.
QString formatNumbers(const QString& format, const QList<int>& values)
{
    QString out;
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        // A '%' at the very end has no conversion after it and is copied as text.
        if (format[i] != u'%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        int j = i + 1;
        if (format[j] == u'%') {
            out += u'%';
            i = j;
            continue;
        }
        QString width;
        while (j < format.size() && (format[j].isDigit() || format[j] == u'-' || format[j] == u'.'))
            width += format[j++];
        // Length modifiers such as the l in "%ld" are skipped, since the values are all int.
        while (j < format.size() && (format[j] == u'l' || format[j] == u'h'))
            ++j;
        if (j < format.size() && (format[j] == u'd' || format[j] == u'u' || format[j] == u'i')) {
            // When the format asks for more numbers than there are values, the surplus ones print
            // as 0.
            const int v = next < values.size() ? values[next] : 0;
            ++next;
            const bool left = width.startsWith(u'-');
            const bool zero = width.startsWith(u'0');
            // Only the part before a '.' counts as width; a precision is dropped. "-4" means width
            // 4, aligned left.
            const int w = width.section(u'.', 0, 0).remove(u'-').toInt();
            QString num = QString::number(v);
            if (num.size() < w)
                num = left ? num.leftJustified(w) : num.rightJustified(w, zero ? u'0' : u' ');
            out += num;
            i = j;
        } else {
            // For any other conversion just the '%' is copied and i stays put, so the following
            // characters come out as ordinary text: "%s" remains "%s".
            out += format[i];
        }
    }
    return out;
}

// Knows two versions: the package's own, for an empty name or this module's path, and the
// application's, if one is set. Any other file gives an empty text, which the callers turn into
// their own answer. Paths are compared as absolute texts, without resolving links.
QString versionOf(const QString& fileName)
{
    const QString module = GetModuleName();
    const QString file = fileName.isEmpty() ? module : QFileInfo(fileName).absoluteFilePath();
    if (file == module)
        return QString::fromLatin1(kPackageVersion);
    if (file == QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath()
        && !QCoreApplication::applicationVersion().isEmpty())
        return QCoreApplication::applicationVersion();
    return {};
}

QStringList& logList()
{
    // Created on first use, so logadd works no matter which static objects are set up first.
    static QStringList list;
    return list;
}

} // namespace

QString d_findfile(const QString& folder, const QString& mask) { return findEntries(folder, mask, false); }

QString d_finddir(const QString& folder, const QString& mask) { return findEntries(folder, mask, true); }

QString d_findfilefirst(const QString& folder, const QString& mask)
{
    return d_findfile(folder, mask).section(QLatin1String("\r\n"), 0, 0);
}

// The result is in the list, not in the return value, which is 0 in every case. Entries already in
// the list are kept and not added twice.
int d_findallfile(QStringList& list, const QString& folder, const QString& mask, const QString& exclusions,
                  uint32_t filter)
{
    if (folder.isEmpty())
        return 0;
    // An empty exclusion text is one empty mask, which excludes nothing.
    const QStringList masks = (exclusions + u';').split(u';');
    findAll(list, withSep(folder), mask, masks, filter);
    return 0;
}

// Puts the base in front of a relative name: "a.txt" with "/data" gives "/data/a.txt". A drive
// letter, a leading "\\" or a leading '/' marks a name as absolute. Names of one character come
// back unchanged, and ".." is not resolved.
QString d_fullpath(const QString& name, const QString& base)
{
    const bool absolute = name.size() > 1
        && (name[1] == u':' || name.startsWith(QLatin1String("\\\\")) || name.startsWith(u'/'));
    if (name.size() > 1 && !absolute)
        return withSep(base) + name;
    return name;
}

// Gives the name of the folder holding the last path part: "/a/b/c.txt" is cut to "/a/b", which
// yields "b". With a trailing separator, "/a/b/" also yields "b". Without any separator the result
// is empty.
QString dparentdir(const QString& path)
{
    int i = int(path.size()) - 1;
    while (i >= 0 && !isSep(path[i]))
        --i;
    QString folder = path.left(qMax(0, i));
    int j = int(folder.size()) - 1;
    while (j >= 0 && !isSep(folder[j]))
        --j;
    return folder.mid(j + 1);
}

QString d_getfolderpath(int folder)
{
    QString path;
    switch (folder) {
    case CSIDL_PERSONAL:
        path = psys::userDocumentsFolder();
        break;
    case CSIDL_COMMON_DOCUMENTS:
        path = psys::commonDocumentsFolder();
        break;
    case CSIDL_DESKTOPDIRECTORY:
        path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case CSIDL_APPDATA:
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        break;
    case CSIDL_LOCAL_APPDATA:
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case CSIDL_MYPICTURES:
        path = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        break;
    case CSIDL_PROGRAM_FILES:
        path = psys::programFolder();
        break;
    // An unknown number leaves the path empty, and withSep keeps it so; callers can test for that.
    default:
        break;
    }
    return withSep(path);
}

QString d_gettemppath(const QString& subfolder)
{
    const QString temp = psys::tempFolder();
    if (temp.isEmpty())
        return {};
    // The canonical path is empty if the folder doesn't exist; the uncanonical text is used then.
    const QString result = withSep(QFileInfo(temp).canonicalFilePath().isEmpty()
                                       ? temp
                                       : QFileInfo(temp).canonicalFilePath())
        + withSep(subfolder);
    // Subfolders are created only below an existing temporary folder. The path is returned whether
    // or not creation worked.
    if (QFileInfo(temp).isDir())
        QDir().mkpath(result);
    return result;
}

QString d_expandenvironmentstring(const QString& text)
{
    // %NAME% references; an unknown name stays as written.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (text[i] == u'%') {
            const int end = text.indexOf(u'%', i + 1);
            // False for "%%" and for a '%' without a partner, which are then copied as text.
            if (end > i + 1) {
                const QString name = text.mid(i + 1, end - i - 1);
                if (env.contains(name)) {
                    out += env.value(name);
                    i = end + 1;
                    continue;
                }
            }
        }
        // Only one character is copied, so the closing '%' of an unknown name can open the next
        // reference: in "%NO%HOME%", HOME is still expanded if NO is unknown.
        out += text[i++];
    }
    return out;
}

bool TProcessInformation::isValid() const { return hProcess && hProcess->isValid(); }

QString d_commandline(const QString& program, const QStringList& arguments)
{
    QStringList parts;
    if (!program.isEmpty())
        parts << quoteArgument(program);
    for (const QString& a : arguments)
        parts << quoteArgument(a);
    return parts.join(u' ');
}

// Starts a program without waiting. A failure is shown to the user here and returned as an empty
// record, so callers need no message of their own.
TProcessInformation d_createprocess(const QString& program, const QStringList& arguments, int show)
{
    if (show == SW_HIDE)
        show = SW_SHOWNORMAL;
    TProcessInformation info;
    // Without a program text the first argument names the program.
    QStringList args = arguments;
    QString name = program;
    if (name.isEmpty() && !args.isEmpty())
        name = args.takeFirst();
    const QString exe = resolveProgram(name);
    auto handle = std::make_shared<psys::ProcessHandle>(
        psys::ProcessHandle::start(exe, args, false, QFileInfo(exe).absolutePath()));
    // The message carries the system's error number, or the estimate from startErrorNumber when
    // that is 0.
    if (!handle->isValid()) {
        psys::MessageBox(d_commandline(program, arguments),
                         QStringLiteral("実行できません (%1)")
                             .arg(handle->systemError() ? handle->systemError() : startErrorNumber(exe)),
                         psys::MB_OK);
        return info;
    }
    // The handle is shared: copies of the record refer to the same process object, which lives
    // until the last copy is gone.
    info.hProcess = handle;
    info.dwProcessId = handle->pid();
    return info;
}

namespace {

void waitFor(psys::ProcessHandle& p, int waitSeconds, bool pumpMessages)
{
    // Ten slices per second plus one, so 3 seconds give 31 waits. Zero or less means no limit. The
    // 10LL keeps large values from overflowing int. Running out of time just ends the waiting; the
    // program is left running.
    const long long slices = waitSeconds > 0 ? 10LL * waitSeconds + 1 : -1;
    for (long long i = 0; slices < 0 || i < slices; ++i) {
        if (p.wait(100))
            break;
        if (pumpMessages)
            QCoreApplication::processEvents();
    }
}

} // namespace

// True means that the program was started, not that it finished or succeeded. With waitSeconds of
// 0 or less the call returns once the program has ended. Events are processed meanwhile, so window
// handlers can run before it returns.
bool d_execl(const QString& program, const QStringList& arguments, int waitSeconds, int show)
{
    TProcessInformation info = d_createprocess(program, arguments, show);
    if (!info.isValid())
        return false;
    waitFor(*info.hProcess, waitSeconds, true);
    return true;
}

bool d_shellexecl(const QString& file, const QStringList& parameters, int waitSeconds, int show)
{
    // Runs the file as the user; a program is started directly, a document opens in its
    // associated program (which cannot be waited for).
    const QString exe = resolveProgram(file);
    const QFileInfo fi(exe);
    // Unlike d_createprocess, failures here are silent; the caller has to report them.
    if (!fi.exists())
        return false;
    if (fi.isFile() && fi.isExecutable()) {
        psys::ProcessHandle p = psys::ProcessHandle::start(exe, parameters, show == SW_HIDE);
        if (!p.isValid())
            return false;
        // No events are processed during this wait, so a calling window stays frozen until it
        // ends.
        waitFor(p, waitSeconds, false);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

// Closes the window only if the number is this process's own; returns 0 then and 1 otherwise. The
// close is queued and happens when the event loop runs next, so the window still exists on return.
int d_terminatappenum(QWidget* window, int64_t processId)
{
    if (processId >= 0 && window && processId == QCoreApplication::applicationPid()) {
        QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
        return 0;
    }
    return 1;
}

// A missing value and an empty one both give an empty text.
QString GetRegString(const QString& rootKey, const QString& keyPath, const QString& valueName)
{
    QString out;
    if (!psys::RegReadString(rootKey + u'\\' + keyPath, valueName, out))
        return {};
    return out;
}

QString GetModuleName()
{
    Dl_info info{};
    // Looks up which loaded file contains this very function, which gives the library's path
    // rather than the program's when the code sits in a shared library.
    if (dladdr(reinterpret_cast<void*>(&GetModuleName), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

QString LoadVersionInfo(const QString& fileName)
{
    const QString v = versionOf(fileName);
    return v.isEmpty() ? QStringLiteral("0.*") : v;
}

QString GetFmtFileVersion(const QString& fileName, const QString& format)
{
    const QString v = versionOf(fileName);
    if (v.isEmpty())
        return {};
    QList<int> n;
    for (const QString& part : v.split(u'.'))
        n << part.toInt();
    // Short versions are filled up to four numbers, "1.5" becoming 1, 5, 0, 0; parts that are not
    // numbers count as 0.
    while (n.size() < 4)
        n << 0;
    return formatNumbers(format, n);
}

int d_SHFileOperation(QWidget* owner, const QStringList& source, const QStringList& target, int operation,
                      int flags)
{
    return psys::shellFileOperation(operation, source, target, flags);
}

bool d_SHBrowseForFolder(QWidget* owner, QString& folder)
{
    QString start = folder;
    // Trailing separators are removed, but a lone "/" is kept because it names the root.
    while (start.size() > 1 && isSep(start.back()))
        start.chop(1);
    QFileDialog dlg(owner, QStringLiteral("フォルダを選択して下さい。"), start);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    if (psys::runModal(&dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        QString picked = dlg.selectedFiles().first();
        while (picked.size() > 1 && isSep(picked.back()))
            picked.chop(1);
        folder = picked;
        return true;
    }
    // Cancelling clears the caller's folder as well; keep a copy if the old value is still needed.
    folder.clear();
    return false;
}

QString d_getloginname()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty()) {
        // Without USER in the environment the name comes from the account database. Its record is
        // static storage, so the text is copied at once.
        if (const passwd* pw = getpwuid(getuid()))
            name = QString::fromLocal8Bit(pw->pw_name);
    }
    return name.left(127);
}

QString d_getcomputername() { return QSysInfo::machineHostName().left(127); }

// One line per paper size of the default printer: name, Windows paper number, then width and
// height in tenths of a millimetre. A4, 210 x 297 mm, gives "A4=9,2100,2970". Empty without a
// default printer or without Qt's print support.
QString d_getprintpapers()
{
    QString out;
#ifdef QT_PRINTSUPPORT_LIB
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return out;
    for (const QPageSize& size : printer.supportedPageSizes()) {
        const QSizeF mm = size.size(QPageSize::Millimeter);
        out += QStringLiteral("%1=%2,%3,%4\r\n")
                   .arg(size.name().left(63))
                   .arg(size.windowsId())
                   .arg(qRound(mm.width() * 10))
                   .arg(qRound(mm.height() * 10));
    }
#endif
    return out;
}

void logadd(const QString& text) { logList() << text; }

// Writes the entire list every time and does not empty it, so a later save contains the earlier
// lines again.
bool logsave()
{
    QString text;
    for (const QString& line : logList())
        text += line + QLatin1String("\r\n");
    return ptext::replaceFile(QDir::current().filePath(QStringLiteral("log.txt")), ptext::toCp932(text),
                              nullptr, false);
}

} // namespace Utild
