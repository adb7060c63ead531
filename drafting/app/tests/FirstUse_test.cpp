// What a user meets on the first start of the program on the bundled data: every drawing tab
// fitted, the cursor's position in the status bar, a complete File menu, button pictures.
#include "FrmDraw.h"
#include "StartedProgram.h"
#include "app/mdlDrawingTabs.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "sys/Profile.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using FirstUse = StartedProgram;

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

struct View {
    double x1, y1, x2, y2;
};
View viewOf(::Plotweaver* pw)
{
    View v{};
    pw->GetViewArea(v.x1, v.y1, v.x2, v.y2);
    return v;
}

// Each tab's view, the first time it is shown, is the fit at its real size; a view the user
// changed stays when the tab is shown again.
TEST_F(FirstUse, EveryTabIsFittedWhenFirstShownAndAUsersZoomStays)
{
    FrmDraw* draw = w->DrawForm();
    ASSERT_GE(draw->count(), 3);
    w->resize(1100, 760);
    w->show();
    settle();
    QStringList names;
    draw->GetTabNames(names);
    for (int i = 0; i < draw->count(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        draw->TabSelect(names[i]);
        settle();
        ::Plotweaver* pw = draw->Plotweaver[size_t(i)];
        ASSERT_EQ(pw->size(), draw->Plotweaver[0]->size()) << "laid out";
        const View shown = viewOf(pw);
        pw->ZoomFit();
        const View fit = viewOf(pw);
        EXPECT_NEAR(shown.x2 - shown.x1, fit.x2 - fit.x1, 1e-6);
        EXPECT_NEAR(shown.y1, fit.y1, 1e-6);
    }
    ::Plotweaver* second = draw->Plotweaver[1];
    draw->TabSelect(names[1]);
    settle();
    second->SetViewArea(10, 10, 60, 40);
    const View zoomed = viewOf(second);
    draw->TabSelect(names[0]);
    settle();
    draw->TabSelect(names[1]);
    settle();
    const View again = viewOf(second);
    EXPECT_DOUBLE_EQ(again.x1, zoomed.x1);
    EXPECT_DOUBLE_EQ(again.x2, zoomed.x2);
}

// The mouse over the drawing shows its drawing coordinates in the status bar.
TEST_F(FirstUse, TheStatusBarShowsTheCursorInDrawingUnits)
{
    struct Row {
        double x, y;
        const char* text;
    } rows[] = {{1234.561, 789.014, "X: 1234.56  Y: 789.01"}, {-0.001, -12.5, "X: 0.00  Y: -12.50"}};
    for (const Row& r : rows)
        EXPECT_EQ(frmMain::CursorPositionText(r.x, r.y).toStdString(), r.text);

    w->resize(1000, 700);
    w->show();
    settle();
    ::Plotweaver* pw = w->DrawForm()->ActiveControl();
    pw->SetViewArea(0, 0, 400, 280);
    auto* label = w->findChild<QLabel*>(QStringLiteral("lblCursorPosition"));
    ASSERT_NE(label, nullptr);
    const QPointF px = pw->toPixel(QPointF(150, 100));
    QMouseEvent move(QEvent::MouseMove, px, pw->mapToGlobal(px), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pw, &move);
    const auto m = QRegularExpression(QStringLiteral("^X: (-?[0-9.]+)  Y: (-?[0-9.]+)$")).match(label->text());
    ASSERT_TRUE(m.hasMatch()) << label->text().toStdString();
    const double upp = 400.0 / pw->width();
    EXPECT_NEAR(m.captured(1).toDouble(), 150, 2 * upp);
    EXPECT_NEAR(m.captured(2).toDouble(), 100, 2 * upp);
}

QAction* fileEntry(frmMain* w, const QString& text)
{
    const QList<QAction*> menus = w->menuBar()->actions();
    if (menus.isEmpty() || !menus[0]->menu())
        return nullptr;
    for (QAction* a : menus[0]->menu()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// The File menu saves and ends: save is the drawing-set command, not built yet, and ends the
// program's way for such commands; end closes the window through its close path.
TEST_F(FirstUse, TheFileMenuSavesAndEnds)
{
    for (const char* t : {"上書き保存", "名前を付けて保存", "終了"})
        EXPECT_NE(fileEntry(w.get(), QString::fromUtf8(t)), nullptr) << t;
    QAction* save = fileEntry(w.get(), QStringLiteral("上書き保存"));
    ASSERT_NE(save, nullptr);
    script.clear();
    save->trigger();
    if (!mdlManageCommand::IsCommandRegistered(701)) {
        EXPECT_TRUE(shownWith(script, QStringLiteral("コマンド未作成"), mdlStartup::InternalErrorTitle));
    }

    w->show();
    settle();
    QAction* end = fileEntry(w.get(), QStringLiteral("終了"));
    ASSERT_NE(end, nullptr);
    script.clear();
    end->trigger();
    settle();
    EXPECT_FALSE(w->isVisible()) << "the window closed";
    EXPECT_FALSE(shownWith(script, QStringLiteral("コマンド未作成"), mdlStartup::InternalErrorTitle));
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
}

// A toolbox item of the catalogue starts its command with the item's own values, so a part
// entry places its part.
TEST_F(FirstUse, ToolboxCatalogueItemsStartTheirCommandWithTheirValues)
{
    w->show();
    settle();
    for (const char* name : {"量水器", "止水栓", "給水栓"}) {
        SCOPED_TRACE(name);
        QAction* item = nullptr;
        for (QDockWidget* d : w->findChildren<QDockWidget*>())
            if (auto* b = qobject_cast<QToolBar*>(d->widget()))
                for (QAction* a : b->actions())
                    if (a->text() == QString::fromUtf8(name))
                        item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        settle();
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 1122);
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        ASSERT_NE(lv, nullptr);
        EXPECT_TRUE(lv->Start.HasCatalogEntry);
        EXPECT_EQ(lv->Start.Catalog.PartName, QString::fromUtf8(name));
        mdlManageCommand::CancelAllCommands();
    }
}

// Every drawing takes the system settings' user colours: colour 0 is black, so figures drawn
// in it show on the white sheet.
TEST_F(FirstUse, DrawingsTakeTheUserColoursOfTheSettings)
{
    const auto& colours = mdlSystemFile::System().Colors;
    ASSERT_GT(colours.UserCount, 0);
    for (::Plotweaver* pw : w->DrawForm()->Plotweaver)
        for (int k = 0; k < colours.UserCount; ++k) {
            const quint32 ref = colours.UserColours[size_t(k)];
            const int64_t rgb = int64_t(ref & 0xFF) << 16 | int64_t((ref >> 8) & 0xFF) << 8 | int64_t((ref >> 16) & 0xFF);
            EXPECT_EQ(pw->Doc().PaletteColor(k), rgb) << k;
        }
    EXPECT_EQ(w->DrawForm()->Plotweaver[0]->Doc().PaletteColor(0), 0) << "black";
}

// Layers the system does not name start unnamed, so a placed drawing finds free layers for its
// own; a print drawing's control is drawn in sheet millimetres.
TEST_F(FirstUse, UserLayersStartUnnamedAndPrintDrawingsAreAtOneToOne)
{
    ::Plotweaver* pw = w->DrawForm()->Plotweaver[0];
    QString name;
    bool active = false, visible = true, selectable = true;
    pw->Doc().GetLayerNoInfo(0, name, active, visible, selectable);
    EXPECT_EQ(name, QStringLiteral("BASELAYER"));
    for (int l : {50, 100, 253, 255}) {
        pw->Doc().GetLayerNoInfo(l, name, active, visible, selectable);
        EXPECT_TRUE(name.isEmpty()) << l << " " << name.toStdString();
    }
    ::Plotweaver sheet;
    ASSERT_TRUE(mdlDrawingTabs::InitDrawControl(&sheet, mdlDrawingTable::KindPrint));
    double x1, y1, x2, y2, scale;
    sheet.GetDrawArea(x1, y1, x2, y2, scale);
    EXPECT_DOUBLE_EQ(scale, 1);
    EXPECT_DOUBLE_EQ(x2 - x1, 420);
    ASSERT_TRUE(mdlDrawingTabs::InitDrawControl(&sheet, mdlDrawingTable::KindPlan));
    sheet.GetDrawArea(x1, y1, x2, y2, scale);
    EXPECT_DOUBLE_EQ(scale, 100);
}

// Every button the bundled toolbar and toolboxes define shows its picture.
TEST_F(FirstUse, ToolbarAndToolboxButtonsShowTheirPictures)
{
    EXPECT_FALSE(w->ButtonImageList.isEmpty());
    QList<QToolBar*> bars{w->findChild<QToolBar*>(QStringLiteral("toolBar"))};
    for (QDockWidget* d : w->findChildren<QDockWidget*>())
        if (auto* b = qobject_cast<QToolBar*>(d->widget()))
            bars << b;
    ASSERT_GE(bars.size(), 2);
    for (QToolBar* bar : bars) {
        ASSERT_NE(bar, nullptr);
        for (QAction* a : bar->actions())
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
            }
    }
}

// Makes a tree unwritable for this process: the immutable flag when running as the
// administrator (whom permission bits do not stop), else the permission bits.
bool setReadOnly(const QString& root, bool on)
{
    QStringList paths{root};
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    bool ok = true;
    for (const QString& p : paths) {
        if (::geteuid() == 0) {
            const int fd = ::open(QFile::encodeName(p).constData(), O_RDONLY | O_NONBLOCK);
            if (fd < 0)
                return false;
            int flags = 0;
            ok = ok && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            ::close(fd);
        } else {
            const bool dir = QFileInfo(p).isDir();
            QFile::Permissions perm = QFile::ReadOwner | QFile::ReadUser | (dir ? QFile::ExeOwner | QFile::ExeUser : QFile::Permissions());
            if (!on)
                perm |= QFile::WriteOwner | QFile::WriteUser;
            ok = ok && QFile::setPermissions(p, perm);
        }
    }
    return ok;
}

// A data root the program cannot write (an installed copy, a read-only share): the settings go
// to the user's copy, which later starts read, and the data root stays as it was.
TEST(ReadOnlyDataRoot, SettingsAreKeptInTheUsersCopy)
{
    QTemporaryDir config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    DataRoot root;
    const QString shared = root.dir.path() + "/SystemInf/Settings.ini";
    QFile f(shared);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    if (!setReadOnly(root.dir.path(), true)) {
        setReadOnly(root.dir.path(), false);
        GTEST_SKIP() << "cannot make the data root read-only here";
    }
    struct Restore {
        QString path;
        QByteArray config;
        ~Restore()
        {
            setReadOnly(path, false);
            if (config.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
        }
    } restore{root.dir.path(), oldConfig};

    mdlStartup::CommandLine cmd;
    cmd.MultipleInstance = true;
    {
        psys::MessageScript script;
        mdlGlobal::ProgramReady() = false;
        std::unique_ptr<frmMain> w(mdlStartup::StartDraftingProgram(cmd, root.dir.path()));
        ASSERT_NE(w, nullptr);
        const QString user = mdlSystemPath::SettingsIniPath();
        EXPECT_TRUE(user.startsWith(config.path())) << user.toStdString();
        EXPECT_EQ(mdlSystemSettings::ReadNormalEndFlag(), "0") << "the running flag is kept";
        ASSERT_TRUE(psys::WritePrivateProfileString("FirstUse", "Mark", "kept", user));
        w->show();
        settle();
        w->close();
        settle();
        EXPECT_EQ(psys::GetPrivateProfileString("バックアップ", "通常終了", "", user), "1");
        mdlGlobal::ProgramReady() = false;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "the data root's file is untouched";
    f.close();

    // The next start reads the user's copy, also with the data root writable again.
    setReadOnly(root.dir.path(), false);
    psys::MessageScript script;
    std::unique_ptr<frmMain> w(mdlStartup::StartDraftingProgram(cmd, root.dir.path()));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(mdlSystemPath::SettingsIniPath().startsWith(config.path()));
    EXPECT_EQ(psys::GetPrivateProfileString("FirstUse", "Mark", "", mdlSystemPath::SettingsIniPath()), "kept");
    mdlGlobal::ProgramReady() = false;
}

// With VORN_SCREENSHOT set, the main window as first started is saved there.
TEST_F(FirstUse, ScreenshotOfTheMainWindow)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    w->resize(1280, 860);
    w->show();
    settle();
    ::Plotweaver* pw = w->DrawForm()->ActiveControl();
    const QPointF px(300, 200);
    QMouseEvent move(QEvent::MouseMove, px, pw->mapToGlobal(px), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pw, &move);
    settle();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
}

}  // namespace
