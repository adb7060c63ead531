/*
 * Starts the whole drafting program on a temporary copy of its data and checks start-up, the
 * drawing tabs and the input handling of the drawing window. Most cases use the StartedProgram
 * fixture, which gives each test its own data root, message script and main window; the cases for
 * failed or refused starts call StartDraftingProgram themselves. A drawing shows up in the tabs,
 * the drawing table and the work file, and many checks compare these with one another. The ready
 * flag, the command stack and the busy flag are process-wide, so several tests reset them before
 * they end.
 */
#include "FrmDraw.h"
#include "StartedProgram.h"
#include "frmMain.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "mdlStartup.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QToolBar>
#include <QDockWidget>
#include "settings/mdlWorkFile.h"
#include "settings/mdlMenuFile.h"
#include "settings/mdlManageFileIO.h"
#include "core/mdlDrawingTable.h"
#include "mdlDrawingTabs.h"
#include "mdlCommandDefaults.h"
#include "mdlControlState.h"
#include "mdlOptionStrip.h"
#include <algorithm>
#include <stdexcept>
#include "plotweaver/Plotweaver.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include "sys/SingleInstance.h"
#include <cstdio>
#include <gtest/gtest.h>

#include <functional>

using namespace mdlStartup;

namespace {

// Each row pairs a command line with the title and flag expected from it. A title may hold spaces:
// "/mc /T 図面 A" gives "図面 A" and sets the flag, since /mc counts like /MC. An unknown switch such
// as /X changes neither value.
TEST(StartupCommandLine, SplitsOnSlash)
{
    struct Row {
        const char* line;
        const char* title;
        bool mc;
    } rows[] = {
        {"", "", false},
        {"/T 申請図面", "申請図面", false},
        {"/MC", "", true},
        {"/mc /T 図面 A", "図面 A", true},
        {"/X", "", false},
    };
    for (const Row& r : rows) {
        const CommandLine c = ParseCommandLine(QString::fromUtf8(r.line));
        EXPECT_EQ(c.Title, QString::fromUtf8(r.title)) << r.line;
        EXPECT_EQ(c.MultipleInstance, r.mc) << r.line;
    }
}

TEST(StartupCommandLine, ControlVersion)
{
    // Earlier numbers outweigh later ones: 2, 5, 0 needs at least 207 in last place, while 2, 4, 0
    // fails even with 300.
    EXPECT_TRUE(IsControlVersionCurrent(2, 5, 0, 207));
    EXPECT_FALSE(IsControlVersionCurrent(2, 5, 0, 206));
    EXPECT_FALSE(IsControlVersionCurrent(2, 4, 0, 300));
}

using StartedOnBundledData = StartedProgram;
using DrawingTabs = StartedProgram;
using ControlState = StartedProgram;
using DrawingWindow = StartedProgram;

TEST_F(StartedOnBundledData, OpensTheBundledSampleProject)
{
    // Start-up may show other messages, but none under the internal error caption.
    for (const psys::ShownMessage& m : script.shown())
        EXPECT_NE(m.caption, InternalErrorTitle) << m.text.toStdString();
    EXPECT_GT(w->DrawForm()->Plotweaver.size(), 0u);
    EXPECT_FALSE(w->menuBar()->actions().isEmpty()) << "menus from the menu definition";
    // Toolbar and toolbox are looked up by object name, so renaming either widget breaks these
    // checks. The toolbox is a dock whose inner widget is the bar that holds the actions.
    auto* bar = w->findChild<QToolBar*>(QStringLiteral("toolBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->actions().isEmpty()) << "toolbar from its box definition";
    auto* box = w->findChild<QDockWidget*>(QStringLiteral("toolBox"));
    ASSERT_NE(box, nullptr);
    auto* boxBar = qobject_cast<QToolBar*>(box->widget());
    ASSERT_NE(boxBar, nullptr);
    EXPECT_FALSE(boxBar->actions().isEmpty()) << "toolbox from its box definitions";
    EXPECT_TRUE(mdlGlobal::ProgramReady());
    EXPECT_NE(mdlGlobal::ActiveDocument(), nullptr);
    // The command defaults are read, and the current text settings start from them.
    EXPECT_EQ(mdlCommandDefaults::TextDefaults().ArrowType, 1);
    EXPECT_EQ(mdlCommandDefaults::TextSettings().ArrowType, 1);
    EXPECT_EQ(mdlCommandDefaults::GeneralDefaults().DragSimpleCount, 100);

    // A number nobody has built yet is refused plainly and starts nothing.
    EXPECT_FALSE(mdlManageCommand::ExecuteCommand(29999));
    EXPECT_TRUE(shownWith(script, QStringLiteral("コマンド未作成"), InternalErrorTitle));
    // The refused number must not leave an entry behind on the command stack.
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
}

TEST(Startup, DamagedFilesEndTheStartWithTheirMessage)
{
    struct Row {
        const char* file;
        QString message;
    } rows[] = {
        {"SystemInf/System.vrn", QStringLiteral("システム情報が不正です。")},
        {"Planpick.ini", QStringLiteral("起動情報(Planpick.ini)が不正です。")},
    };
    for (const Row& r : rows) {
        // Each row damages one file in a fresh copy, so the second failure cannot stem from the
        // first row's damage.
        DataRoot root;
        root.damage(QString::fromUtf8(r.file));
        psys::MessageScript script;
        CommandLine cmd;
        cmd.MultipleInstance = true;
        std::unique_ptr<frmMain> w(StartDraftingProgram(cmd, root.dir.path()));
        EXPECT_EQ(w, nullptr) << r.file;
        EXPECT_TRUE(shownWith(script, r.message, InternalErrorTitle)) << r.file;
        mdlGlobal::ProgramReady() = false;
    }
}

// Run by the test below in a child process: holds the program's single-instance lock.
TEST(Startup, HoldInstanceLock)
{
    // A plain run of the whole suite reaches this test too; without the variable it skips and
    // neither takes the lock nor sleeps.
    if (qEnvironmentVariableIsEmpty("VORN_TEST_HOLD_LOCK"))
        GTEST_SKIP() << "helper of SecondStartWithoutMCIsRefused";
    ASSERT_TRUE(psys::acquireSingleInstance(QStringLiteral("vorn3")));
    // This word tells the parent that the lock is held. Standard output to a pipe is normally
    // buffered, so without the flush the word could stay here during the sleep.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    // The parent kills this process once its checks are done, so the thirty seconds only limit how
    // long it lives if the parent fails early.
    QThread::sleep(30);
}

TEST(Startup, SecondStartWithoutMCIsRefused)
{
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VORN_TEST_HOLD_LOCK", "1");
    holder.setProcessEnvironment(env);
    // The holder is this same test program, filtered down to the helper test, so the lock really
    // belongs to another process.
    holder.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Startup.HoldInstanceLock"});
    ASSERT_TRUE(holder.waitForStarted(10000));
    QByteArray out;
    // Output can arrive in pieces, so it is gathered until the word appears, for at most 100 waits
    // of 200 ms, about 20 seconds.
    for (int i = 0; i < 100 && !out.contains("ready"); ++i) {
        holder.waitForReadyRead(200);
        out += holder.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("ready"));

    DataRoot root;
    psys::MessageScript script;
    CommandLine cmd;
    std::unique_ptr<frmMain> second(StartDraftingProgram(cmd, root.dir.path()));
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(shownWith(script, AlreadyRunning, QStringLiteral("vorn3")));
    // The holder still has the lock and the data root is the same, so the flag alone decides that
    // this start succeeds.
    cmd.MultipleInstance = true;
    std::unique_ptr<frmMain> third(StartDraftingProgram(cmd, root.dir.path()));
    EXPECT_NE(third, nullptr) << "/MC allows it";
    mdlGlobal::ProgramReady() = false;
    holder.kill();
    holder.waitForFinished(5000);
}

}  // namespace

namespace {

TEST_F(DrawingTabs, SaveWritesTheProjectFileThroughATemporaryFileAndABackup)
{
    FrmDraw* draw = w->DrawForm();
    ASSERT_GT(draw->count(), 0);
    const QString name = draw->name(0);
    const QString path = mdlManageFileIO::DrawingFilePath(0);
    EXPECT_EQ(QFileInfo(path).fileName(), name + ".sdr");

    // One line is added before each of the two saves, which is why the reopened drawing must hold
    // two at the end.
    draw->Plotweaver[0]->Doc().AddLine(0, 0, 1000, 1000);
    draw->setModified(0, true);
    ASSERT_TRUE(mdlManageFileIO::SaveDrawing(0));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(draw->isModified(0));
    // A second save keeps the first as the .bak and leaves no temporary file.
    draw->Plotweaver[0]->Doc().AddLine(0, 0, 500, 0);
    ASSERT_TRUE(mdlManageFileIO::SaveDrawing(0));
    EXPECT_TRUE(QFileInfo::exists(path + ".bak"));
    EXPECT_FALSE(QFileInfo::exists(path + ".tmp"));

    // An automatic backup goes to the Backup folder without a copy of itself.
    ASSERT_TRUE(mdlManageFileIO::SaveBackupCopy(name));
    // The second copy replaces the first, which is the moment a .bak would appear if one were
    // made.
    ASSERT_TRUE(mdlManageFileIO::SaveBackupCopy(name));
    const QString bk = QFileInfo(path).absolutePath() + "/Backup/" + name + "._bk";
    EXPECT_TRUE(QFileInfo::exists(bk));
    EXPECT_FALSE(QFileInfo::exists(bk + ".bak"));

    // The saved drawing opens with the program again (its backup not taken).
    script.answer(psys::IDNO);
    // Restarts on the same data root. The answer is queued beforehand because start-up asks about
    // the backup it finds in the Backup folder.
    start();
    EXPECT_EQ(w->DrawForm()->Plotweaver[0]->Doc().liveCount(), 2);
    EXPECT_FALSE(w->DrawForm()->isModified(0)) << "the file kept the mark it was saved with";
}

}  // namespace

namespace {

// After a run that did not end in order, the offered backup replaces what the drawing file
// holds and is kept by the next save; a damaged backup leaves the drawing as opened and says so.
TEST_F(DrawingTabs, TheOfferedBackupReplacesTheOpenedDrawingAndADamagedOneLeavesIt)
{
    FrmDraw* draw = w->DrawForm();
    const QString name = draw->name(0);
    draw->Plotweaver[0]->Doc().AddLine(0, 0, 1000, 1000);
    draw->setModified(0, true);
    ASSERT_TRUE(mdlManageFileIO::SaveDrawing(0));
    // This line goes into the backup but not into the drawing file. The file then holds one line
    // and the backup two, so the count after a restart tells which of them was loaded.
    draw->Plotweaver[0]->Doc().AddLine(0, 0, 500, 0);
    ASSERT_TRUE(mdlManageFileIO::SaveBackupCopy(name));
    const QString bk = QFileInfo(mdlManageFileIO::DrawingFilePath(0)).absolutePath() + "/Backup/" + name + "._bk";

    script.clear();
    script.answer(psys::IDYES);
    start();
    EXPECT_TRUE(shownWith(script, mdlStartup::OfferBackup, w->windowTitle()));
    EXPECT_EQ(w->DrawForm()->Plotweaver[0]->Doc().liveCount(), 2) << "the backup, not added to the file's";
    // Content taken from the backup differs from the drawing file, so the tab has to count as
    // modified.
    EXPECT_TRUE(w->DrawForm()->isModified(0));

    {
        // Both files still exist after the first restart; now the backup is overwritten with text
        // that cannot be read as a drawing.
        QFile f(bk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("damaged");
    }
    script.clear();
    script.answer(psys::IDYES);
    start();
    EXPECT_EQ(w->DrawForm()->Plotweaver[0]->Doc().liveCount(), 1) << "as the drawing file holds it";
    EXPECT_FALSE(w->DrawForm()->isModified(0));
    bool told = false;
    // The message may go on after the fixed text, so only its start is compared.
    for (const psys::ShownMessage& m : script.shown())
        told = told || m.text.startsWith(mdlStartup::BackupUnreadable);
    EXPECT_TRUE(told);
}

TEST_F(DrawingTabs, TheDrawingTableFollowsTheTabs)
{
    FrmDraw* draw = w->DrawForm();
    using namespace mdlDrawingTable;
    // The table must match the tabs in size and, further down, in the control at each index. The
    // test works on index 1, so the sample project needs at least two drawings.
    ASSERT_EQ(DrawingTable().size(), draw->Plotweaver.size());
    const QString second = draw->name(1);
    EXPECT_EQ(FindDrawingTab(second), 1);
    EXPECT_EQ(FindDrawingTab("ない図面"), -1);
    EXPECT_EQ(GetDrawingControl(1), draw->Plotweaver[1]);
    // A bad index is reported in two ways: GetDrawingControl throws, while GetDrawingControlRef
    // returns false.
    EXPECT_THROW(GetDrawingControl(99), std::out_of_range);
    ::Plotweaver* c = nullptr;
    EXPECT_FALSE(GetDrawingControlRef(99, c));

    // Selecting a tab has to carry the current drawing name, its info and the active document
    // along with it.
    ASSERT_TRUE(draw->SetSelectTabName(second));
    EXPECT_EQ(GetCurrentDrawingName(), second);
    short kind, wk, floor, index;
    QString name;
    ASSERT_TRUE(GetCurrentDrawingInfo(kind, wk, floor, index, name));
    EXPECT_EQ(name, second);
    EXPECT_EQ(mdlGlobal::ActiveDocument(), &draw->Plotweaver[1]->Doc());

    // The mark is set through the control but read through the tab index, which works only while
    // the table maps one to the other correctly.
    SetDrawingModified(draw->Plotweaver[1]);
    EXPECT_TRUE(draw->isModified(1));
    ClearDrawingModified(draw->Plotweaver[1]);
    EXPECT_FALSE(draw->isModified(1));

    ASSERT_TRUE(draw->RemoveDrawingTab(second));
    EXPECT_EQ(FindDrawingTab(second), -1);
    EXPECT_EQ(DrawingTable().size(), draw->Plotweaver.size());
}

}  // namespace

namespace {

TEST_F(DrawingTabs, AddRenameReorderAndRemove)
{
    FrmDraw* draw = w->DrawForm();
    const int before = draw->count();

    // An elevation drawing takes the first free "立面図" number of the lowest floor.
    short err = 0;
    int index = -1;
    // The 1 asks for the elevation kind; the new tab's index comes back in the last argument.
    ASSERT_TRUE(mdlDrawingTabs::AddDrawing(err, 1, index));
    EXPECT_EQ(err, 0);
    EXPECT_EQ(draw->count(), before + 1);
    QStringList used;
    for (const auto& d : mdlWorkFile::Current().Floors.front().Drawings)
        used << d.Name;
    const QString added = draw->name(index);
    EXPECT_TRUE(added.startsWith("立面図"));
    EXPECT_EQ(used.count(added), 1) << "registered once in the lowest floor";
    EXPECT_EQ(mdlDrawingTable::GetCurrentDrawingName(), added);
    EXPECT_EQ(mdlDrawingTable::CurrentDrawingKind(), 1);

    // Kind 7 is refused: err turns from 0 to -1 and the user gets a message.
    EXPECT_FALSE(mdlDrawingTabs::AddDrawing(err, 7, index));
    EXPECT_EQ(err, -1);
    EXPECT_TRUE(shownWith(script, "追加に失敗しました", "図面追加エラー"));

    EXPECT_FALSE(mdlDrawingTabs::RenameDrawing(added, draw->name(0))) << "a name another drawing uses";
    ASSERT_TRUE(mdlDrawingTabs::RenameDrawing(added, "立面図X"));
    EXPECT_EQ(mdlDrawingTable::FindDrawingTab("立面図X"), draw->TabIndex("立面図X"));

    QStringList names;
    draw->GetTabNames(names);
    // GetTabNames ends its list with an empty name, which is no drawing and has to go before the
    // names are reversed and passed on.
    names.removeLast();
    std::reverse(names.begin(), names.end());
    ASSERT_TRUE(mdlDrawingTabs::ReorderDrawings(int(names.size()), names));
    QStringList now;
    draw->GetTabNames(now);
    now.removeLast();
    EXPECT_EQ(now, names);
    for (int i = 0; i < draw->count(); ++i)
        EXPECT_EQ(mdlDrawingTable::GetDrawingControl(i), draw->Plotweaver[size_t(i)]) << "table follows the tabs";

    mdlDrawingTabs::RemoveDrawing("立面図X", QString(), false);
    EXPECT_EQ(draw->count(), before);
    EXPECT_EQ(mdlDrawingTable::FindDrawingTab("立面図X"), -1);
}

}  // namespace

namespace {

TEST_F(ControlState, ResetBringsTheActiveControlToRest)
{
    ::Plotweaver* pw = w->DrawForm()->ActiveControl();
    ASSERT_NE(pw, nullptr);
    // Everything the reset has to clear is switched on first: a selected line, angle mode, key
    // input and a stored snap point.
    const int line = pw->Doc().AddLine(0, 0, 100, 100);
    pw->Doc().AddSelect(line);
    pw->SetAngleMode(true);
    w->SetInputKeyMode(true);
    mdlManageCommand::StoreSnapPoint(1, 2);

    mdlControlState::ResetControlState(0);
    EXPECT_EQ(pw->Doc().SelectedElements().Count(), 0);
    EXPECT_FALSE(pw->GetAngleMode());
    EXPECT_FALSE(w->GetInputKeyMode());
    double x, y;
    // With no stored point the call returns false, and x and y, which were never set, must not be
    // read.
    EXPECT_FALSE(mdlManageCommand::GetStoredSnapPoint(x, y));
}

}  // namespace

namespace {

TEST_F(DrawingTabs, ArticleDrawingsCloseReopenAndDelete)
{
    QTemporaryDir trash;
    // The desktop trash lies below this folder, so a drawing moved there stays out of the user's
    // own data. The variable is removed again at the end of the test.
    qputenv("XDG_DATA_HOME", trash.path().toUtf8());
    FrmDraw* draw = w->DrawForm();
    const QString first = draw->name(0);
    draw->Plotweaver[0]->Doc().AddLine(0, 0, 10, 10);

    // A copy of the first drawing, registered in floor 0's list and shown.
    short floor = -1, entry = -1;
    // Mode 1 copies the drawing named by the fourth argument. The floor and entry used come back
    // through the references, so floor changes from -1 to 0.
    ASSERT_TRUE(mdlDrawingTabs::AddArticleDrawing(1, -1, "写し", first, true, floor, entry, true, QString()));
    EXPECT_EQ(floor, 0);
    const int copy = draw->TabIndex("写し");
    ASSERT_GE(copy, 0);
    // The line added above was not saved by the test, so equal counts mean the copy includes
    // unsaved changes.
    EXPECT_EQ(draw->Plotweaver[size_t(copy)]->Doc().liveCount(), draw->Plotweaver[0]->Doc().liveCount());

    // Closing keeps the floor entry, hidden; showing again reopens the saved drawing.
    mdlDrawingTabs::CloseDrawing("写し", QString(), 0);
    EXPECT_LT(draw->TabIndex("写し"), 0);
    ASSERT_TRUE(mdlDrawingTabs::OpenArticleDrawings(1, QString()));
    EXPECT_LT(draw->TabIndex("写し"), 0) << "a hidden drawing gets no tab";
    // Mode 2 shows a drawing that floor 0 already lists, where mode 1 made a new one.
    ASSERT_TRUE(mdlDrawingTabs::AddArticleDrawing(2, 0, "写し", QString(), false, floor, entry, true, QString()));
    const int back = draw->TabIndex("写し");
    ASSERT_GE(back, 0);
    // The copy's single line survived, so its content was kept when the tab closed.
    EXPECT_EQ(draw->Plotweaver[size_t(back)]->Doc().liveCount(), 1);

    // Renaming moves the file with the floor entry and the tab.
    const QString oldPath = mdlManageFileIO::DrawingFilePath(back);
    ASSERT_TRUE(mdlDrawingTabs::RenameDrawingFile("写し", "写し2"));
    EXPECT_FALSE(QFileInfo::exists(oldPath));
    EXPECT_FALSE(mdlDrawingTabs::RenameDrawingFile("ない図面", "x")) << "not in a floor list";
    // The old name is restored because the deletion below looks the drawing up by it.
    ASSERT_TRUE(mdlDrawingTabs::RenameDrawingFile("写し2", "写し"));

    // Deleting takes the tab, the file and the floor entry; later order numbers move down.
    const QString path = mdlManageFileIO::DrawingFilePath(back);
    ASSERT_TRUE(QFileInfo::exists(path));
    ASSERT_TRUE(mdlDrawingTabs::DeleteDrawing("写し"));
    EXPECT_LT(draw->TabIndex("写し"), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    std::vector<int> orders;
    // Order numbers run across all floors, so they are gathered from every floor before sorting;
    // three drawings must give 1, 2, 3.
    for (const auto& f : mdlWorkFile::Current().Floors)
        for (const auto& d : f.Drawings) {
            EXPECT_NE(d.Name, "写し");
            orders.push_back(d.Order);
        }
    std::sort(orders.begin(), orders.end());
    for (size_t i = 0; i < orders.size(); ++i)
        EXPECT_EQ(orders[i], int(i) + 1) << "order numbers without gaps";
    qunsetenv("XDG_DATA_HOME");
}

TEST_F(DrawingTabs, PrintDrawingEntryIsReused)
{
    const int before = w->DrawForm()->count();
    // The first call makes the print entry and the second finds it again, so the tab count grows
    // by one, not two.
    ASSERT_TRUE(mdlDrawingTabs::CreateDrawingEntry(4, 0, 0, 0, 0, QString()));
    ASSERT_TRUE(mdlDrawingTabs::CreateDrawingEntry(4, 0, 0, 0, 0, QString()));
    EXPECT_EQ(w->DrawForm()->count(), before + 1);
    EXPECT_EQ(mdlDrawingTable::GetCurrentDrawingName(), "印刷");
    EXPECT_TRUE(w->DrawForm()->isFrame(mdlDrawingTable::GetCurrentDrawingIndex()));
}

}  // namespace

namespace {

// A command that records what reaches it.
struct Recorder : clsCommand {
    // Static because the registered factory creates the command and the test never holds the
    // object. It outlives each command, so a test clears it before use.
    static inline QList<std::pair<short, QString>> seen;
    bool Execute(FrmDraw*) override { return false; }
    bool EventAction(FrmDraw*, short id, const QString& s, double, short b, double&, double&) override
    {
        // Moves are left out so that stray mouse movement cannot upset the expected list. Text and
        // button are joined with a slash, as in "0/1".
        if (id != EvtMove)
            seen.append({id, s + "/" + QString::number(b)});
        return id == EvtEnd;
    }
};

// A choice with an adjustable number of candidates. It counts how often it is asked to step and
// returns true only for button 2, the press that accepts.
struct TwoCandidates : mdlManageCommand::CandidateRelay {
    int count = 2;
    int cycles = 0;
    int CandidateCount() const override { return count; }
    bool CycleCandidateHighlight(int button) override
    {
        ++cycles;
        return button == 2;
    }
};

TEST_F(DrawingWindow, PressesGoToAnOpenCandidateChoiceFirst)
{
    mdlManageCommand::RegisterCommand(29990, [] { return std::make_unique<Recorder>(); });
    Recorder::seen.clear();
    // False does not mean the command was refused: the events below still reach it.
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(29990));
    ::Plotweaver* pw = w->DrawForm()->ActiveControl();

    TwoCandidates relay;
    mdlManageCommand::SetCandidateRelay(&relay);
    emit pw->OnButtonDown(1, 5, 5, 0);
    EXPECT_TRUE(Recorder::seen.isEmpty()) << "the left press shows the next candidate";
    // The second button accepts the candidate, so the command receives a value event with the
    // choice text in place of a button press.
    emit pw->OnButtonDown(2, 5, 5, 0);
    ASSERT_EQ(Recorder::seen.size(), 1);
    EXPECT_EQ(Recorder::seen[0].first, EvtValue);
    EXPECT_EQ(Recorder::seen[0].second, "候補選択OK/0");
    // One candidate leaves nothing to choose, so the press goes straight to the command and cycles
    // stays at 2.
    relay.count = 1;
    emit pw->OnButtonDown(1, 5, 5, 0);
    ASSERT_EQ(Recorder::seen.size(), 2);
    EXPECT_EQ(Recorder::seen[1].first, EvtButtonDown);
    EXPECT_EQ(Recorder::seen[1].second, "0/1");
    EXPECT_EQ(relay.cycles, 2);
    // The relay is a local object, so it has to be unregistered before it goes out of scope.
    mdlManageCommand::SetCandidateRelay(nullptr);
    mdlManageCommand::CancelAllCommands();
}

}  // namespace

namespace {

TEST_F(DrawingWindow, WheelZoomsAboutTheMouseAndKeepsThePreviousView)
{
    w->resize(1000, 700);
    w->show();
    QCoreApplication::processEvents();
    ::Plotweaver* pw = w->DrawForm()->ActiveControl();
    pw->SetViewArea(0, 0, 1000, 1000);
    double a[4], b[4];
    // The area is read back because the control may fit the requested square to the shape of its
    // window.
    pw->GetViewArea(a[0], a[1], a[2], a[3]);
    // No real mouse moves in this test, so the recorded mouse position is set by hand to the
    // middle of the view.
    w->DrawForm()->gdMsMoveX = (a[0] + a[2]) / 2;
    w->DrawForm()->gdMsMoveY = (a[1] + a[3]) / 2;
    emit pw->OnMouseWheel(120, 0, 0);
    pw->GetViewArea(b[0], b[1], b[2], b[3]);
    EXPECT_LT(b[2] - b[0], a[2] - a[0]) << "wheel up zooms in";
    // This is a reference to shared state, so it is compared before the next wheel step can change
    // it.
    const auto& prev = mdlGlobal::PreviousViewArea();
    EXPECT_DOUBLE_EQ(prev.X1, a[0]);
    EXPECT_DOUBLE_EQ(prev.X2, a[2]);
    emit pw->OnMouseWheel(-120, 0, 0);
    double c[4];
    pw->GetViewArea(c[0], c[1], c[2], c[3]);
    EXPECT_NEAR(c[2] - c[0], a[2] - a[0], 1e-6) << "and down zooms back out";

    mdlOptionStrip::SetDialogBusy(true);
    emit pw->OnMouseWheel(120, 0, 0);
    double d[4];
    pw->GetViewArea(d[0], d[1], d[2], d[3]);
    EXPECT_DOUBLE_EQ(d[2] - d[0], c[2] - c[0]) << "a busy dialog keeps the wheel";
    // Left set, the process-wide flag would hold back the wheel in later tests as well.
    mdlOptionStrip::SetDialogBusy(false);
}

}  // namespace
