#include "OutsidePrograms.h"

#include "MessageService.h"
#include "Profile.h"
#include "SpecialFolders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QWidget>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>

namespace psys {
namespace {

QMutex g_mutex;
QString g_file;

QString baseName(const QString& program)
{
    QString name = program;
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1);
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) name.chop(4);
    return name;
}

// The desktop's stand-ins for the Windows accessories the programs start.
QString standIn(const QString& base)
{
    if (base.compare(QStringLiteral("calc"), Qt::CaseInsensitive) != 0) return {};
    for (const char* c : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"})
        if (QString p = QStandardPaths::findExecutable(QString::fromLatin1(c)); !p.isEmpty()) return p;
    return {};
}

QString configured(const QString& program)
{
    const QString file = outsideProgramsFile();
    if (!QFileInfo::exists(file)) return {};
    const QString base = baseName(program);
    QString v = GetPrivateProfileString(QStringLiteral("programs"), base + QStringLiteral(".exe"), {}, file);
    if (v.isEmpty()) v = GetPrivateProfileString(QStringLiteral("programs"), base, {}, file);
    if (v.isEmpty()) return {};
    if (v.contains(u'\\')) v = fromWindowsPath(v);
    // A bare name is looked up as start() looks names up; a relative path counts from the
    // program folder, not from wherever the program happens to run.
    if (v.contains(u'/') && QFileInfo(v).isRelative()) v = QDir(programFolder()).filePath(v);
    return v.contains(u'/') ? QDir::cleanPath(v) : v;
}

void reportFailure(int err, const QString& commandLine, const OutsideStart& how)
{
    if (how.quiet) return;
    if (!how.failureText.isEmpty() || !how.failureCaption.isEmpty()) {
        MessageBox(how.failureText, how.failureCaption, MB_OK | MB_ICONERROR);
        return;
    }
    MessageBox(commandLine, QStringLiteral("実行できません (%1)").arg(err ? err : ENOENT), MB_OK);
}

// The program as given, when it is a path that leads to a program inside the folder.
QString confined(const QString& program, const QString& folder)
{
    const QString p = program.contains(u'\\') ? fromWindowsPath(program) : program;
    if (!p.startsWith(u'/')) return {};
    const QString exe = findProgram(p);
    const QString real = QFileInfo(exe).canonicalFilePath();
    const QString base = QFileInfo(folder.contains(u'\\') ? fromWindowsPath(folder) : folder).canonicalFilePath();
    if (real.isEmpty() || base.isEmpty() || !real.startsWith(base == u"/" ? base : base + u'/')) return {};
    return real;
}

ProcessHandle start(const QString& program, const QStringList& args, const QString& commandLine,
                    const OutsideStart& how)
{
    QString exe;
    if (!how.within.isEmpty()) {
        exe = confined(program, how.within);
        if (exe.isEmpty()) {
            reportFailure(EACCES, commandLine, how);
            return {};
        }
    } else {
        exe = findOutsideProgram(program);
    }
    // An absent program (a set path that leads nowhere included) fails here like a missing file.
    ProcessHandle h = ProcessHandle::start(exe, args, how.hidden, how.workDir);
    if (!h.isValid()) {
        reportFailure(h.systemError(), commandLine, how);
        return h;
    }
    if (how.wait) {
        QPointer<QWidget> blocked = how.blockWhileWaiting;
        const bool wasEnabled = blocked && blocked->isEnabled();
        if (wasEnabled) blocked->setEnabled(false);
        const bool pump = QCoreApplication::instance() != nullptr;
        while (!h.wait(100))
            if (pump) QCoreApplication::processEvents();
        if (wasEnabled && blocked) blocked->setEnabled(true);
    }
    return h;
}

} // namespace

void setOutsideProgramsFile(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    g_file = path;
}

QString outsideProgramsFile()
{
    QMutexLocker lock(&g_mutex);
    if (!g_file.isEmpty()) return g_file;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vorn/programs.ini");
}

QString findOutsideProgram(const QString& program)
{
    if (program.trimmed().isEmpty()) return {};
    if (const QString set = configured(program); !set.isEmpty()) return findProgram(set);
    if (QString p = findProgram(program); !p.isEmpty()) return p;
    return standIn(baseName(program));
}

ProcessHandle startOutsideProgram(const QString& program, const QStringList& args, const OutsideStart& how)
{
    return start(program, args, joinCommandLine(program, args), how);
}

ProcessHandle startCommandLine(const QString& commandLine, const OutsideStart& how)
{
    QStringList parts = splitCommandLine(commandLine);
    const QString program = parts.isEmpty() ? QString() : parts.takeFirst();
    return start(program, parts, commandLine, how);
}

bool openHelpFile(const QString& helpFile)
{
    QString file = helpFile.contains(u'\\') ? fromWindowsPath(helpFile) : resolveCaseInsensitive(helpFile);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        MessageBox(QStringLiteral("ヘルプファイル「%1」が見つかりません。").arg(QDir::toNativeSeparators(helpFile)),
                   QStringLiteral("ヘルプ"), MB_OK | MB_ICONERROR);
        return false;
    }
    file = QFileInfo(file).absoluteFilePath();
    if (const QString viewer = configured(QStringLiteral("helpviewer")); !viewer.isEmpty()) {
        OutsideStart how;
        how.workDir = QFileInfo(file).absolutePath();
        return startOutsideProgram(viewer, {file}, how).isValid();
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace psys
