// The edition table: listing, installing, starting and uninstalling the editions.
#include "cpvornmain.h"

#include "sys/MessageService.h"
#include "sys/OutsidePrograms.h"
#include "sys/Registry.h"
#include "sys/SpecialFolders.h"
#include "sys/Volumes.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildSys.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cpvornmain {

namespace {

// One row of the edition table. launcher and ini are relative to the installation folder and
// written with backslashes, so they go through under() before use.
struct Edition {
    const char16_t* name;
    const char16_t* instExe;
    const char16_t* launcher;
    // InitializeClick joins this to the launcher with "|" when it is not empty.
    const char16_t* params;
    const char16_t* ini;
    const char16_t* dataDir;
};

// The name serves as the text in ComboApp, as the registry subkey and as the key ComboAppChange
// searches by, so it must be unique. The closing underscore of an installer prefix matters:
// "setup_horune_" does not match "setup_horunew_1.exe", which belongs to the next row.
const Edition kEditions[13] = {
    {u"ホルネ", u"setup_horune_", u"exec\\planpick.exe", u"", u"exec\\planpick.ini", u"data_horune"},
    {u"ホルネ上水", u"setup_horunew_", u"exec\\planpick.exe", u"/W", u"exec\\planpick.ini", u"data_horune"},
    {u"ホルネ下水", u"setup_horuned_", u"exec\\planpick.exe", u"/D", u"exec\\planpick.ini", u"data_horune"},
    {u"ホルネＦ", u"setup_horunef_", u"planpick.exe", u"", u"planpick.ini", u"data_horunef"},
    {u"ホルネHOUSE", u"setup_house_", u"planpickb.exe", u"", u"planpick.ini", u"data_house"},
    {u"ホルネLITE", u"setup_horunelite_", u"slimpick.exe", u"", u"planpick.ini", u"data_horune"},
    {u"ホルネ本管", u"setup_honkan_", u"planpick2.exe", u"", u"planpick.ini", u"data_honkan"},
    {u"dize", u"setup_mitumori_", u"costpick.exe", u"", u"costconf.ini", u"data_mitumori"},
    {u"ホルネＦHOUSE", u"setup_housef_", u"planpickb.exe", u"", u"planpick.ini", u"data_housef"},
    {u"ホルネＦ本管", u"setup_honkanf_", u"planpick2.exe", u"", u"planpick.ini", u"data_honkanf"},
    {u"ホルネＦガス", u"setup_horunefgus_", u"planpick.exe", u"", u"planpick.ini", u"data_gus"},
    {u"quilCADガス", u"setup_quilgus_", u"quilpick.exe", u"", u"planpick.ini", u"data_quilgus"},
    {u"quilCAD本管", u"setup_quilhonkan_", u"quilpick2.exe", u"", u"planpick.ini", u"data_quilhonkan"},
};

QString withSep(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

// A name relative to a folder, written the Windows way, found without regard to case.
QString under(const QString& folder, const QString& windowsName)
{
    // With folder "/apps/h/" the name "exec\planpick.exe" becomes "/apps/h/exec/planpick.exe". The
    // parts are simply joined, so the folder must end in a separator.
    QString name = windowsName;
    name.replace(u'\\', u'/');
    return psys::resolveCaseInsensitive(folder + name);
}

// "exec\planpick.exe|/W" gives "exec\planpick.exe"; without a bar the whole text is the launcher.
QString launcherFile(const TAppInstInfo& a) { return a.Exe.section(u'|', 0, 0); }

QStringList launcherParams(const TAppInstInfo& a)
{
    if (!a.Exe.contains(u'|'))
        return {};
    // The text after the first bar is split at blanks, so a single parameter cannot contain one.
    return a.Exe.section(u'|', 1).split(u' ', Qt::SkipEmptyParts);
}

// The folders the data manager copies and unpacks into, where no installer is looked for.
const QString kDataFolders = QStringLiteral("APPAREA;CONSTRUC;設定データ;物件データ;追加データ");

void closePanelDialog(QWidget* panel, int result)
{
    // The panel's window is a QDialog only while the panel is shown in one; otherwise the cast
    // gives null and nothing is closed.
    if (auto* d = qobject_cast<QDialog*>(panel->window()))
        d->done(result);
}

} // namespace

void TForm1::buildEditionPanels()
{
    InstExePanel = new QWidget(this);
    InstExePanel->setObjectName(QStringLiteral("InstExePanel"));
    InstExePanel->resize(317, 217);
    InstExePanel->hide();
    InstExeList = new QListWidget(InstExePanel);
    auto* l = new QVBoxLayout(InstExePanel);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(InstExeList);
    connect(InstExeList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) { InstExeListDblClick(it); });

    // Both panels are hidden children of the form until formPanelShowModal puts them on show.
    ZyougePanel = new QWidget(this);
    ZyougePanel->setObjectName(QStringLiteral("ZyougePanel"));
    ZyougePanel->resize(165, 89);
    ZyougePanel->hide();
    ZyougeButton1 = new QPushButton(QStringLiteral("上水"), ZyougePanel);
    ZyougeButton1->setGeometry(12, 12, 141, 25);
    ZYougeButton2 = new QPushButton(QStringLiteral("下水"), ZyougePanel);
    ZYougeButton2->setGeometry(11, 48, 142, 25);
    connect(ZyougeButton1, &QPushButton::clicked, this, [this] { ZyougeButton1Click(); });
    connect(ZYougeButton2, &QPushButton::clicked, this, [this] { ZYougeButton2Click(); });
}

QStringList TForm1::FindInstallers(const TAppInstInfo& app) const
{
    QStringList found;
    // An empty prefix would make the pattern "*.exe" and take in unrelated programs.
    if (app.InstExe.isEmpty())
        return found;
    Utild::d_findallfile(found, EXEDIR, app.InstExe + QStringLiteral("*.exe"), kDataFolders, 0);
    QStringList files;
    // A folder can bear a matching name too, so whatever is not a file is dropped.
    for (const QString& f : found)
        if (QFileInfo(f).isFile())
            files << f;
    // Sorting gives a fixed order, on which InstPath relies by taking the first entry.
    files.sort(Qt::CaseInsensitive);
    return files;
}

void TForm1::InitializeClick()
{
    // Read before the box is cleared. It is a position, not a name, and -1 becomes 0 so that the
    // first edition is chosen at the start.
    const int remembered = qMax(0, ComboApp->currentIndex());
    InstExeList->clear();
    ComboApp->clear();
    {
        const QSignalBlocker block(EditDir1);
        EditDir1->clear();
        EditDir1->addItem(EXEDIR);
        EditDir1->setCurrentIndex(-1);
        EditDir1->setEditText(EXEDIR);
        for (const psys::Volume& v : psys::volumes())
            if (v.removable || v.optical)
                EditDir1->addItem(withSep(v.root));
        // Set again after the drives are added, so that the box ends on the program folder.
        EditDir1->setEditText(EXEDIR);
    }
    AppList.clear();
    for (const Edition& e : kEditions) {
        TAppInstInfo a;
        a.Name = QString::fromUtf16(e.name);
        a.InstExe = QString::fromUtf16(e.instExe);
        a.Exe = QString::fromUtf16(e.launcher);
        if (*e.params)
            a.Exe += u'|' + QString::fromUtf16(e.params);
        a.Ini = QString::fromUtf16(e.ini);
        a.DataDir = QString::fromUtf16(e.dataDir);
        AppList << a;
    }
    for (TAppInstInfo& a : AppList) {
        const QStringList installers = FindInstallers(a);
        for (const QString& f : installers)
            InstExeList->addItem(QFileInfo(f).fileName());
        const QString key = RegistryKey() + u'\\' + a.Name;
        if (psys::RegKeyExists(key)) {
            QString path;
            psys::RegReadString(key, QStringLiteral("path"), path);
            // An edition with a key but no path counts as not installed; its uninstall command is
            // read all the same.
            if (!path.isEmpty()) {
                // An installer may write the folder the Windows way.
                if (path.contains(u'\\'))
                    path = psys::fromWindowsPath(path);
                a.Path = withSep(path);
                ComboApp->addItem(a.Name);
            }
            psys::RegReadString(key, QStringLiteral("uninstall"), a.UnInstPath);
        }
        // An edition with a path is in the box already, so only one that is not installed is added
        // here. With neither a path nor an installer it is not offered at all.
        if (!installers.isEmpty()) {
            if (a.Path.isEmpty())
                ComboApp->addItem(a.Name);
            a.InstPath = installers.first();
        }
    }
    // If index 3 was remembered and three entries are left, 3 < 3 fails and nothing is chosen. An
    // empty box ends at -1 in the same way.
    ComboApp->setCurrentIndex(remembered < ComboApp->count() ? remembered : -1);
    ComboAppChange();
}

void TForm1::ComboAppChange()
{
    // All four start enabled, and the chosen edition then switches off what it cannot do: without
    // a path it can only be installed, without an installer it cannot be installed from here.
    for (QPushButton* b : {ButtonExec, ButtonFile, ButtonInst, ButtonUninst})
        b->setEnabled(true);
    for (const TAppInstInfo& a : AppList) {
        if (a.Name != ComboApp->currentText())
            continue;
        // A copy, so InitializeClick can rebuild AppList while AppInfo still holds the edition
        // chosen before.
        AppInfo = a;
        if (a.Path.isEmpty()) {
            ButtonExec->setEnabled(false);
            ButtonFile->setEnabled(false);
            ButtonUninst->setEnabled(false);
        }
        if (a.InstPath.isEmpty())
            ButtonInst->setEnabled(false);
        break;
    }
    // Only an absolute name stands on its own: a relative one would follow the working folder.
    QString ini = AppInfo.Ini;
    // The table's names are relative, so they reach the second branch: "exec\planpick.ini" with
    // the path "/apps/h/" leads to "/apps/h/exec/planpick.ini".
    ini.replace(u'\\', u'/');
    if (QFileInfo(ini).isAbsolute() && QFileInfo::exists(ini))
        PlanpickIni = ini;
    else
        PlanpickIni = under(AppInfo.Path, AppInfo.Ini);
}

namespace {

// Launchers are files of the edition's folder only, started without a shell; a failure is quiet.
void openLauncher(const TAppInstInfo& a, const QStringList& params)
{
    // With no installation folder the launcher's name would be relative and there would be no
    // folder to confine the start to.
    if (a.Path.isEmpty())
        return;
    psys::OutsideStart how;
    how.within = a.Path;
    how.quiet = true;
    psys::startOutsideProgram(under(a.Path, launcherFile(a)), params, how);
}

} // namespace

void TForm1::ButtonExecClick()
{
    // This one edition asks which side to start. The others start at once with the parameters of
    // their own row, such as "/W" for "ホルネ上水".
    if (AppInfo.Name != u"ホルネ") {
        openLauncher(AppInfo, launcherParams(AppInfo));
        return;
    }
    Utild::formPanelShowModal(this, ZyougePanel, QStringLiteral("ホルネ起動"), -1, -1, -1, -1, Utild::bsDialog);
}

void TForm1::ZyougeButton1Click()
{
    // The same parameter as in the row of "ホルネ上水"; the other button passes that of "ホルネ下水".
    openLauncher(AppInfo, {QStringLiteral("/W")});
    closePanelDialog(ZyougePanel, 1);
}

void TForm1::ZYougeButton2Click()
{
    openLauncher(AppInfo, {QStringLiteral("/D")});
    closePanelDialog(ZyougePanel, 2);
}

namespace {

// Waits for the program to end with the owner blocked, so that the caller can read the registry
// afterwards and find what the installer wrote.
void runAndWait(const QString& program, QWidget* owner, const QString& within)
{
    psys::OutsideStart how;
    how.wait = true;
    how.blockWhileWaiting = owner;
    how.within = within;
    psys::startOutsideProgram(program, {}, how);
}

} // namespace

void TForm1::InstExeListDblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    // Stored before the dialog closes, because ButtonInstClick reads it as soon as the dialog has
    // returned.
    chosenInstaller_ = item->data(Qt::UserRole).toString();
    closePanelDialog(InstExePanel, 1);
}

void TForm1::ButtonInstClick()
{
    ButtonInst->setEnabled(false);
    InstExeList->clear();
    const QStringList installers = FindInstallers(AppInfo);
    for (const QString& f : installers) {
        auto* it = new QListWidgetItem(QFileInfo(f).fileName(), InstExeList);
        it->setData(Qt::UserRole, f); // the path where it was found
    }
    // With fewer than two installers there is nothing to choose, and the one InitializeClick
    // stored in InstPath is run.
    if (installers.size() < 2) {
        runAndWait(AppInfo.InstPath, this, EXEDIR);
    } else {
        // Emptied first, so that a choice from an earlier run is not started when the dialog is
        // closed without one.
        chosenInstaller_.clear();
        const int r = Utild::formPanelShowModal(this, InstExePanel, QStringLiteral("インストーラ選択"), -1, -1, -1, -1,
                                                Utild::bsSizeable);
        if (r == 1 && !chosenInstaller_.isEmpty())
            runAndWait(chosenInstaller_, this, EXEDIR);
    }
    // Reads the registry again, so that a new installation gets its path and AppInfo is refreshed
    // before the data step below.
    InitializeClick();

    // The source becomes the edition's data folder beside the setup program, such as EXEDIR +
    // "data_horune". Grid1, DIR1 and DIR2 are read only after ButtonModeAreaClick has run on it.
    EditDir1->setEditText(EXEDIR + AppInfo.DataDir);
    ButtonModeAreaClick();
    const QStringList names = GridNames(Grid1);
    const QString joined = names.join(QStringLiteral("\r\n"));
    // The question is left out when the source folder does not exist or the grid lists no names.
    if (QFileInfo(DIR1).isDir() && !joined.isEmpty()) {
        const QString q = QStringLiteral("設定データをインストールしますか？\r\n\r\nコピー元：") + DIR1
            + QStringLiteral("\r\nコピー先：") + DIR2 + QStringLiteral("\r\n\r\n") + joined;
        if (psys::MessageBox(q, QString(), psys::MB_YESNO) == psys::IDYES) {
            // Row 0 is the header, so with four rows the selection covers rows 1 to 3.
            // ButtonCopyClick then copies as if the user had marked them.
            Grid1->Select(0, 1, 0, Grid1->RowCount() - 1);
            ButtonCopyClick();
            psys::MessageBox(QStringLiteral("設定データのインストール完了しました"), QString(), psys::MB_OK);
        }
    }
    ButtonInst->setEnabled(true);
}

void TForm1::ButtonUninstClick()
{
    // The command comes from the registry: its program must be a file of the edition's folder.
    if (!AppInfo.Path.isEmpty() && !AppInfo.UnInstPath.isEmpty()) {
        psys::OutsideStart how;
        how.wait = true;
        how.blockWhileWaiting = this;
        how.within = AppInfo.Path;
        // UnInstPath is a whole command line that may carry parameters, unlike the plain file
        // paths given to runAndWait.
        psys::startCommandLine(AppInfo.UnInstPath, how);
    }
    // Runs even when nothing was started, and drops the path of an edition whose registry key is
    // gone.
    InitializeClick();
}

} // namespace cpvornmain
