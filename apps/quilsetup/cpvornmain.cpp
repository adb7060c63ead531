/*
 * Answers the command line with an archive command or the setup window, and builds the window's
 * main panel. Start hands back an exit code for the archive commands; other arguments lead to a
 * TForm1, whose constructor builds its panels before FormCreate uses them. The first show event
 * runs FormShow, which sets up the grids and fills the edition list through InitializeClick. The
 * brand word and EXEDIR, both drawn from the program's path, decide the registry key, the titles
 * and where files are looked for. The last source folder is carried from one run to the next in
 * the registry value setup_datafrom.
 */
#include "cpvornmain.h"

#include "utild_file.h"

#include "sys/Profile.h"
#include "sys/Registry.h"
#include "sys/SpecialFolders.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150d/UtildSys.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>

namespace cpvornmain {

namespace {

QString g_programFile;
QString g_userDocs;
QString g_commonDocs;

// Names are appended straight to the result: "/opt/setup" becomes "/opt/setup/". An empty folder
// stays empty, since adding "/" would turn it into the root.
QString withSep(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

} // namespace

// To be set before a TForm1 is built: EXEDIR and brand are taken from the path once, in
// FormCreate.
void SetProgramFile(const QString& path) { g_programFile = path; }

QString ProgramFile()
{
    if (!g_programFile.isEmpty())
        return g_programFile;
    return QCoreApplication::applicationFilePath();
}

void SetDocumentsFolders(const QString& user, const QString& common)
{
    g_userDocs = user;
    g_commonDocs = common;
}

QString UserDocuments() { return withSep(g_userDocs.isEmpty() ? psys::userDocumentsFolder() : g_userDocs); }

QString CommonDocuments()
{
    return withSep(g_commonDocs.isEmpty() ? psys::commonDocumentsFolder() : g_commonDocs);
}

// Returns a reference to the one stored function, so an assignment to the result replaces the
// opener for the whole program.
std::function<bool(const QUrl&)>& OpenUrl()
{
    static std::function<bool(const QUrl&)> open = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return open;
}

QString BrandWord(const QString& programFile)
{
    // The whole path is searched, not just the file name: "/opt/Quil/setup.exe" gives "quil"
    // because of its folder.
    return programFile.toLower().contains(QLatin1String("quil")) ? QStringLiteral("quil") : QStringLiteral("Vorn");
}

std::unique_ptr<TForm1> Start(const QStringList& args, int& exitCode)
{
    // value() yields an empty string for a missing argument, so the number of arguments need not
    // be checked.
    const QString a1 = args.value(1);
    const QString a2 = args.value(2);
    const QString a3 = args.value(3);
    exitCode = 0;
    // Compared exactly: "/A" is no archive command.
    if (a1 == u"/a") {
        exitCode = utild_file::PackFolderToCab(a2, a3) ? 0 : 1;
        return nullptr;
    }
    if (a1 == u"/ea" || a1 == u"/ec") {
        const int kind = a1 == u"/ea" ? utild_file::KindSettings : utild_file::KindProject;
        exitCode = 1;
        // The kind is checked before anything is unpacked, so an archive of the other kind leaves
        // the target alone. Unpacking nothing counts as a failure too, and the exit code stays 1.
        if (utild_file::CheckCabKind(a2, a3, kind) && utild_file::UnpackCab(a2, a3) > 0)
            exitCode = 0;
        return nullptr;
    }
    if (a1 == u"/e") {
        exitCode = utild_file::UnpackCab(a2, a3) > 0 ? 0 : 1;
        return nullptr;
    }
    auto form = std::make_unique<TForm1>(a1);
    // After "/u" the dialog has already run inside the constructor; the form is destroyed here
    // unshown and exitCode is still 0.
    if (form->EndAfterCreate)
        return nullptr;
    form->show();
    return form;
}

TForm1::TForm1(const QString& argument1, QWidget* parent)
    : QMainWindow(parent)
{
    // Set before the panels are built, because buildMain derives the larger font of ComboApp from
    // it.
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(15);
    setFont(f);
    buildMain();
    buildEditionPanels();
    buildUserPanel();
    buildDataPanel();

    FormCreate(argument1);
}

void TForm1::FormCreate(const QString& argument1)
{
    // Fixed dialog border, client area exactly the main panel.
    setCentralWidget(PanelMain);
    // The menu bar takes its height from the window, so it is added to the panel's 219 to keep the
    // whole panel visible.
    setFixedSize(PanelMain->width(), PanelMain->height() + menuBar()->sizeHint().height());

    EXEDIR = withSep(QFileInfo(ProgramFile()).absolutePath());
    brand = BrandWord(ProgramFile());
    // Thirteen blank records, one for each edition, until InitializeClick puts the real ones in
    // their place.
    AppList.resize(13);
    // Comes after brand and EXEDIR are set, since this runs a dialog within the constructor and
    // RegistryKey() depends on brand.
    if (argument1 == u"/u")
        ButtonUserClick();
    if (QFile::exists(QStringLiteral("icon.ico")))
        QApplication::setWindowIcon(QIcon(QStringLiteral("icon.ico")));
    if (argument1 == u"/u")
        EndAfterCreate = true;
}

TForm1::~TForm1() = default;

QString TForm1::RegistryKey() const { return QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") + brand; }

void TForm1::buildMain()
{
    MInitialize = menuBar()->addAction(QStringLiteral("Initialize"));
    MDataUpdate = menuBar()->addAction(QStringLiteral("DataUpdate"));
    connect(MInitialize, &QAction::triggered, this, [this] { InitializeClick(); });
    connect(MDataUpdate, &QAction::triggered, this, [this] { DataUpdateClick(); });

    PanelMain = new QWidget(this);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    PanelMain->setFixedSize(377, 219);
    ComboApp = new QComboBox(PanelMain);
    QFont big = font();
    big.setPixelSize(19);
    ComboApp->setFont(big);
    ComboApp->setGeometry(60, 8, 265, 27);
    auto button = [this](const QString& text, int x, int y, int w, int h) {
        auto* b = new QPushButton(text, PanelMain);
        b->setGeometry(x, y, w, h);
        return b;
    };
    ButtonExec = button(QStringLiteral("起動"), 100, 40, 173, 25);
    ButtonInst = button(QStringLiteral("インストール"), 16, 68, 170, 25);
    ButtonUninst = button(QStringLiteral("アンインストール"), 192, 68, 170, 25);
    ButtonFile = button(QStringLiteral("データの追加と削除"), 192, 96, 169, 25);
    ButtonHome = button(QStringLiteral("Vornホームページ"), 104, 128, 170, 25);
    ButtonUser = button(QStringLiteral("使用者情報の登録"), 104, 156, 169, 25);
    Button3 = button(QStringLiteral("終了"), 104, 184, 169, 25);

    // activated comes only from a choice by the user. Code that fills the box, such as
    // InitializeClick, has to call ComboAppChange itself.
    connect(ComboApp, &QComboBox::activated, this, [this] { ComboAppChange(); });
    connect(ButtonExec, &QPushButton::clicked, this, [this] { ButtonExecClick(); });
    connect(ButtonInst, &QPushButton::clicked, this, [this] { ButtonInstClick(); });
    connect(ButtonUninst, &QPushButton::clicked, this, [this] { ButtonUninstClick(); });
    connect(ButtonFile, &QPushButton::clicked, this, [this] { ButtonFileClick(); });
    connect(ButtonHome, &QPushButton::clicked, this, [this] { ButtonHomeClick(); });
    connect(ButtonUser, &QPushButton::clicked, this, [this] { ButtonUserClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { close(); });
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // A show event comes again when a hidden window is shown once more; running FormShow then
    // would rebuild the lists and reset the user's choices.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::closeEvent(QCloseEvent* e)
{
    FormClose();
    QMainWindow::closeEvent(e);
}

void TForm1::FormShow()
{
    Grid1->InitializeForm();
    Grid2->InitializeForm();
    for (TExGrid* g : {Grid1, Grid2}) {
        g->SetFixed(0, 1);
        g->SetOptions(g->Options() | goRangeSelect); // rows are chosen by dragging over them
    }
    Grid1->SetCells(0, 0, QStringLiteral("コピー元データ"));
    Grid2->SetCells(0, 0, QStringLiteral("コピー先データ"));
    const QString title = brand + QStringLiteral("セットアップ");
    ButtonHome->setText(brand + QStringLiteral("ホームページ"));
    setWindowTitle(title + Utild::LoadVersionInfo(ProgramFile()));
    PanelMain->move(0, 0);
    // Has to come before the remembered folder is added, because it clears EditDir1.
    InitializeClick();
    QString from;
    if (psys::RegKeyExists(RegistryKey()) && psys::RegReadString(RegistryKey(), QStringLiteral("setup_datafrom"), from)) {
        // The folder joins the list only; the text stays at EXEDIR, and with signals blocked the
        // addition counts as no change by the user.
        const QSignalBlocker block(EditDir1);
        EditDir1->addItem(from);
    }
}

void TForm1::FormClose()
{
    // Without the brand's key nothing is remembered, and closing the window does not create the
    // key.
    if (!psys::RegKeyExists(RegistryKey()))
        return;
    const QString text = EditDir1->currentText();
    // EXEDIR is not stored, as InitializeClick puts it in the list anyway. Letter case is ignored
    // in this comparison.
    if (text.compare(EXEDIR, Qt::CaseInsensitive) != 0)
        psys::RegWriteString(RegistryKey(), QStringLiteral("setup_datafrom"), text);
}

void TForm1::ButtonHomeClick()
{
    // The addresses are settings: [homepage] Vorn= / quil= in quilsetup.ini beside the program.
    const QString ini = EXEDIR + QStringLiteral("quilsetup.ini");
    const bool vorn = brand.compare(QLatin1String("Vorn"), Qt::CaseInsensitive) == 0;
    const QString url = vorn
        ? psys::GetPrivateProfileString(QStringLiteral("homepage"), QStringLiteral("Vorn"),
                                        QStringLiteral("https://vorn.example/"), ini)
        : psys::GetPrivateProfileString(QStringLiteral("homepage"), QStringLiteral("quil"),
                                        QStringLiteral("https://quil.example/"), ini);
    const QUrl u(url);
    // Only web pages: a file or program named in the settings is not opened.
    if (u.scheme() == u"http" || u.scheme() == u"https")
        OpenUrl()(u);
}

} // namespace cpvornmain
