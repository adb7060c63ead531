/*
 * Finds the tool's data and holds the state that the path functions work from. FindDataRoot comes
 * first, because ReadStartupSelection and ReadLineToolSystemFile both look below gcDataRoot.
 * ReadStartupSelection then sets the selection file, work kind and district path, from which
 * GetLineDefPath and LocalAreaFolder build local folders. Failures show as a false result, an
 * empty string or a colour count of 0, not as a message.
 */
#include "mdlFileIO.h"

#include "settings/mdlRecordFile.h"
#include "sys/Profile.h"
#include "sys/SpecialFolders.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mdlFileIO {

QString gcDataRoot;
QString gcSelectionFile;
int gnSewer = 0;
QString gcAreaPath;
std::array<std::uint32_t, 16> gnUserColor{};
int gnUserColorCount = 0;

namespace {
QString g_programFolder;
const QString kNotRead = QStringLiteral("---ERROR---");
// System.vrn is a few kilobytes; a file far beyond is not read.
constexpr qint64 kMaxSystemFileBytes = 8 * 1024 * 1024;

// Keeps at least one character, so the root "/" stays "/" while "/data/" becomes "/data".
QString withoutSeparator(QString p)
{
    while (p.size() > 1 && (p.endsWith(u'/') || p.endsWith(u'\\')))
        p.chop(1);
    return p;
}

// The separator at the end has to go first, or the name would come out empty:
// "/opt/tools/strokeset/" gives "strokeset".
QString lastFolder(const QString& path)
{
    const QString p = withoutSeparator(QDir::fromNativeSeparators(path));
    const qsizetype i = p.lastIndexOf(u'/');
    return i < 0 ? p : p.mid(i + 1);
}

// A value of the selection file; "" when missing (the "---ERROR---" default came back).
bool readSelection(const char* section, const char* key, QString& out)
{
    QString v = psys::GetPrivateProfileString(QString::fromLatin1(section), QString::fromLatin1(key), kNotRead,
                                              gcSelectionFile);
    // Anything from an embedded NUL character onwards is cut off, so it cannot end up in a path.
    const qsizetype nul = v.indexOf(QChar(0));
    if (nul >= 0)
        v.truncate(nul);
    // The default that comes back marks a missing key, which sets it apart from a key with an
    // empty value. In that case out keeps its old content, so callers must go by the result.
    if (v.compare(kNotRead, Qt::CaseInsensitive) == 0)
        return false;
    out = v;
    return true;
}
} // namespace

QString ProgramFolder()
{
    // An empty override means the folder of the running executable.
    return g_programFolder.isEmpty() ? withoutSeparator(QCoreApplication::applicationDirPath()) : g_programFolder;
}

void SetProgramFolder(const QString& folder) { g_programFolder = withoutSeparator(folder); }

void FindDataRoot()
{
    const QString prog = ProgramFolder();
    // This is the running executable's name even when SetProgramFolder names another folder, so
    // both are tested for the text.
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const bool quil = prog.contains(QStringLiteral("quil"), Qt::CaseInsensitive)
                      || exe.contains(QStringLiteral("quil"), Qt::CaseInsensitive);
    const QString docs = psys::commonDocumentsFolder();
    QString root;
    if (!docs.isEmpty())
        root = QDir(docs).filePath((quil ? QStringLiteral("quil") : QStringLiteral("Vorn")) + u'/' + lastFolder(prog));
    if (root.isEmpty() || !QFileInfo(psys::resolveCaseInsensitive(QDir(root).filePath(QStringLiteral("SystemInf")))).isDir())
        root = prog;
    gcDataRoot = psys::resolveCaseInsensitive(root);
}

bool ReadStartupSelection()
{
    QString file;
    if (!gcDataRoot.isEmpty())
        file = psys::resolveCaseInsensitive(QDir(gcDataRoot).filePath(QStringLiteral("Planpick.ini")));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        file = psys::resolveCaseInsensitive(QDir(ProgramFolder()).filePath(QStringLiteral("Planpick.ini")));
    if (!QFileInfo(file).isFile()) {
        gcSelectionFile.clear();
        return false;
    }
    gcSelectionFile = file;
    QString name, construc, area;
    // A failure from here on leaves gcSelectionFile set, and perhaps gnSewer too; gcAreaPath
    // changes only when all three values are there.
    if (!readSelection("Filename", "Name", name))
        return false;
    gnSewer = name.startsWith(QStringLiteral("下水")) ? 1 : 0;
    // The value itself is not used, but the key has to exist for the selection to count as
    // complete.
    if (!readSelection("Construc", "Path", construc))
        return false;
    if (!readSelection("Apparea", "Path", area))
        return false;
    if (area.endsWith(u'\\'))
        area.chop(1);
    gcAreaPath = area;
    return true;
}

void ReadLineToolSystemFile()
{
    // Cleared before the first early return, so a failed read cannot leave colours from a previous
    // one.
    gnUserColor.fill(0);
    gnUserColorCount = 0;
    if (gcDataRoot.isEmpty())
        return;
    const QString path = psys::resolveCaseInsensitive(QDir(gcDataRoot).filePath(QStringLiteral("SystemInf/System.vrn")));
    const QFileInfo fi(path);
    if (!fi.isFile() || fi.size() > kMaxSystemFileBytes)
        return;
    mdlRecordFile::RecordStream ts;
    if (!ptext::readLines(path, ts.lines))
        return;
    // The list does two jobs: its names decide which blocks are followed, and its length limits
    // how many headers are read. Adding a name therefore also raises that limit.
    static const QStringList kBlocks{
        QStringLiteral("SNAPBLOCK"),    QStringLiteral("BSPOINTBLOCK"),  QStringLiteral("ANGLEBLOCK"),
        QStringLiteral("AUTOSAVEBLOCK"), QStringLiteral("DRAWBLOCK"),    QStringLiteral("GRIDBLOCK"),
        QStringLiteral("SYSCOLBLOCK"),  QStringLiteral("USERCOLBLOCK"),  QStringLiteral("KEYBOARDBLOCK"),
        QStringLiteral("LAYERBLOCK"),   QStringLiteral("DRAWSCALELIST"), QStringLiteral("CURSORSETTING"),
        QStringLiteral("ADDBLOCK"),     QStringLiteral("COMPMODE")};
    mdlRecordFile::ReadFileVersion(ts);
    int blocks = 0;
    QString block;
    QString line;
    while (blocks <= kBlocks.size() && mdlRecordFile::ReadRecordLine(ts, line)) {
        bool isBlock = false;
        QString key;
        QStringList values;
        if (!mdlRecordFile::SplitRecordLine(line, isBlock, key, values))
            continue;
        if (isBlock) {
            // Fourteen blocks are read; the fifteenth header ends the read.
            if (++blocks > kBlocks.size())
                break;
            // An unknown header counts towards the limit too, but clears block, so a DATA line
            // below it is not taken for colours.
            block = kBlocks.contains(key) ? key : QString();
            continue;
        }
        if (block == u"USERCOLBLOCK" && key == u"DATA") {
            // 16 is the size of gnUserColor; further values are dropped.
            const int n = int(std::min<qsizetype>(values.size(), 16));
            // The mask keeps the three colour bytes: -1 becomes 0xFFFFFF, and 255 stays 0x0000FF,
            // which is pure red with red in the low byte.
            for (int i = 0; i < n; ++i)
                gnUserColor[size_t(i)] = std::uint32_t(mdlRecordFile::toInt(values, i, 0)) & 0xFFFFFFu;
            gnUserColorCount = n;
        }
    }
}

QString LocalAreaFolder(const QString& areaPath)
{
    QString p = areaPath.trimmed();
    if (p.isEmpty())
        return QString();
    // Converted before the test for a relative path, because outside Windows Qt takes a path that
    // begins with a drive letter for a relative one.
    p = psys::fromWindowsPath(p);
    if (QDir::isRelativePath(p)) {
        // Relative to the selection file, so a data root can move with its districts.
        const QString base = gcSelectionFile.isEmpty() ? ProgramFolder() : QFileInfo(gcSelectionFile).absolutePath();
        // With the selection file /data/Planpick.ini, "areas/A01" becomes /data/areas/A01.
        p = QDir(base).filePath(p);
    }
    // The result must not end in a separator: frmOtLine::Load takes its parent with absolutePath,
    // which would otherwise return the district folder itself.
    return psys::resolveCaseInsensitive(withoutSeparator(QDir::cleanPath(p)));
}

QString LineDefFileOf(const QString& areaFolder, int sewer)
{
    // An empty folder would make the path relative to the current directory and could pick up an
    // unrelated LineDef.Ini there.
    if (areaFolder.isEmpty())
        return QString();
    return psys::resolveCaseInsensitive(
        QDir(areaFolder).filePath((sewer ? QStringLiteral("DRAINAGE") : QStringLiteral("WATER")) + QStringLiteral("/LineDef.Ini")));
}

QString GetLineDefPath(bool fromSelection)
{
    // This branch goes past gcAreaPath, so it sees a selection changed since start-up; the other
    // one stays with the district read then. It also returns the district folder itself, without
    // the work kind's subfolder.
    if (fromSelection) {
        QString area;
        if (gcSelectionFile.isEmpty() || !readSelection("Apparea", "Path", area))
            return QString();
        return LocalAreaFolder(area);
    }
    const QString area = LocalAreaFolder(gcAreaPath);
    if (area.isEmpty())
        return QString();
    return psys::resolveCaseInsensitive(QDir(area).filePath(gnSewer ? QStringLiteral("DRAINAGE") : QStringLiteral("WATER")))
           + u'/';
}

void ResetState()
{
    // The folder given to SetProgramFolder is not reset here; a call with an empty string does
    // that.
    gcDataRoot.clear();
    gcSelectionFile.clear();
    gnSewer = 0;
    gcAreaPath.clear();
    gnUserColor.fill(0);
    gnUserColorCount = 0;
}

} // namespace mdlFileIO
