#include "mdlDwgConvert.h"

#include "mdlIniFile.h"
#include "mdlSystemPath.h"
#include "sys/MessageService.h"
#include "sys/Process.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

namespace mdlDwgConvert {

const char* const kConverterSection = "DWGConverter";
const char* const kConverterProgram = "TeighaFileConverter.exe";

namespace {
QString g_workFolder;

bool holdsName(const QString& path, const QString& programName)
{
    QString base = programName;
    if (base.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        base.chop(4);
    return !base.isEmpty() && QFileInfo(path).fileName().contains(base, Qt::CaseInsensitive);
}

// The page comes from a settings file anyone with the data root can edit: only a web address is
// handed to the system, never a file, a share or a program.
void openDownloadPage(const QString& page, const QString& section)
{
    const QUrl url(page.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()) {
        QDesktopServices::openUrl(url);
        return;
    }
    psys::MessageBox(QStringLiteral("ダウンロードページのアドレスが http または https ではないため開きません。\n%1").arg(page),
                     section, psys::MB_OK | psys::MB_ICONWARNING);
}
} // namespace

QString ConverterDownloadPage()
{
    return mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), QString::fromLatin1(kConverterSection), QStringLiteral("download"));
}

QString LocateDwgConverter(const QString& section, const QString& programName, QWidget* owner)
{
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString stored = mdlIniFile::ReadIniValue(ini, section, QStringLiteral("path"));
    if (!stored.isEmpty() && QFileInfo(stored).isFile() && holdsName(stored, programName))
        return stored;
    const int answer = psys::MessageBox(
        QStringLiteral("ファイルコンバータの場所を指定してください。\nコンバータのセットアップを行うには はい をクリックし、次に表示されるホームページ下部のWINDOWS: TeighaFileConverter_*.*.*_setup.exeをダウンロードし実行します。"),
        section, psys::MB_YESNO | psys::MB_ICONQUESTION);
    if (answer == psys::IDYES) {
        const QString page = ConverterDownloadPage();
        if (!page.isEmpty())
            openDownloadPage(page, section);
        return QString();
    }
    QString start = QCoreApplication::applicationDirPath();
    for (const char* f : {"/opt/ODA", "/usr/local/ODA"})
        if (QFileInfo(QString::fromLatin1(f)).isDir())
            start = QString::fromLatin1(f);
    QFileDialog dlg(owner, QStringLiteral("DWGコンバータを指定してください"), start);
    dlg.setNameFilter(QStringLiteral("exe (*.exe *)"));
    dlg.selectFile(programName);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (psys::runModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dlg.selectedFiles().first();
    if (!holdsName(chosen, programName)) {
        psys::MessageBox(programName + QStringLiteral("を指定してください。"), section, psys::MB_OK | psys::MB_ICONWARNING);
        return QString();
    }
    mdlIniFile::WriteIniValue(ini, section, QStringLiteral("path"), chosen);
    return chosen;
}

QString DwgWorkFolder()
{
    // One folder per program instance, so two instances or users never empty each other's work.
    const QString base = QDir(mdlSystemPath::DataRootParentFolder()).filePath(QStringLiteral("DWG_CONVERT"));
    if (g_workFolder.isEmpty() || QFileInfo(g_workFolder).absolutePath() != base) {
        g_workFolder = QDir(base).filePath(QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid())
                                               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    }
    QDir().mkpath(g_workFolder);
    return g_workFolder;
}

QString ConvertDwgFiles(const QString& dwgPath)
{
    if (dwgPath.isEmpty() || !QFileInfo(dwgPath).isFile())
        return QString();
    const QString converter = LocateDwgConverter(QString::fromLatin1(kConverterSection), QString::fromLatin1(kConverterProgram));
    if (converter.isEmpty())
        return QString();
    psys::HourglassCursor hourglass;
    const QString folder = DwgWorkFolder();
    QDir dir(folder);
    for (const QString& f : dir.entryList(QDir::Files))
        dir.remove(f);
    const QString tmp = dir.filePath(QStringLiteral("Tmp.dwg"));
    if (!QFile::copy(dwgPath, tmp))
        return QString();
    // The arguments go to the program as they are: no shell sees the file names.
    const QStringList args{folder, folder, QStringLiteral("ACAD2000"), QStringLiteral("DXF"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("*.DWG")};
    psys::ProcessHandle proc = psys::ProcessHandle::start(converter, args, true, folder);
    if (!proc.isValid()) {
        QFile::remove(tmp);
        psys::MessageBox(QStringLiteral("DWGコンバータを起動できません。\n%1\n%2").arg(converter, proc.errorString()),
                         QString::fromLatin1(kConverterSection), psys::MB_OK | psys::MB_ICONWARNING);
        return QString();
    }
    proc.wait(-1);
    QFile::remove(tmp);
    const QStringList dxf = dir.entryList({QStringLiteral("*.dxf"), QStringLiteral("*.DXF")}, QDir::Files, QDir::Name);
    return dxf.isEmpty() ? QString() : dir.filePath(dxf.first());
}

} // namespace mdlDwgConvert
