// Start-up on a data root whose project data were tampered with: drawing names that would reach
// outside the project, a project path naming a folder that is no project, leftovers of saves that
// were killed.
#include "StartedProgram.h"

#include "FrmDraw.h"
#include "mdlDrawingTabs.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlRecordFile.h"
#include "mdlStartup.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"
#include "sys/Profile.h"
#include "text/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>

using namespace mdlStartup;

namespace {

std::unique_ptr<frmMain> startOn(DataRoot& root)
{
    CommandLine cmd;
    cmd.MultipleInstance = true;
    mdlGlobal::ProgramReady() = false;
    return std::unique_ptr<frmMain>(StartDraftingProgram(cmd, root.dir.path()));
}

bool shownContaining(const psys::MessageScript& s, const QString& text)
{
    for (const psys::ShownMessage& m : s.shown())
        if (m.text.contains(text))
            return true;
    return false;
}

QString project(DataRoot& root) { return root.dir.path() + "/Project/Sample"; }

// The drawing names of the project's work file are file names: ones with separators, a drive or
// ".." are left out with a message; the others open as ever, and every drawing's file stays in
// the project folder.
TEST(ProjectSafety, WorkFileDrawingNamesThatLeaveTheProjectAreRefused)
{
    DataRoot root;
    const QString work = project(root) + "/WWorkSys.vrn";
    mdlRecordFile::RecordFile f;
    ASSERT_TRUE(f.load(work));
    QStringList lines = f.toLines();
    const int at = int(lines.indexOf(QStringLiteral("FLOOR::0#2")));
    ASSERT_GE(at, 0);
    const QStringList bad{"../../外", "..", "/tmp/abs", "C:\\\\Windows\\\\x", "sub/図面", "\\\\\\\\server\\\\share"};
    lines[at] = QStringLiteral("FLOOR::0#%1").arg(2 + bad.size());
    for (const QString& n : bad)
        lines.insert(at + 1, "DATA::" + n + "#0#1#9");
    ASSERT_TRUE(f.parse(lines));
    ASSERT_TRUE(f.save(work));

    psys::MessageScript script;
    auto w = startOn(root);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shownContaining(script, QStringLiteral("図面名「"))) << "the user hears of the names";
    FrmDraw* draw = w->DrawForm();
    EXPECT_GE(draw->TabIndex(QStringLiteral("1階平面図")), 0);
    const QString folder = QDir(project(root)).canonicalPath();
    for (int i = 0; i < draw->count(); ++i) {
        EXPECT_FALSE(bad.contains(draw->name(i))) << draw->name(i).toStdString();
        const QString p = mdlManageFileIO::DrawingFilePath(i);
        if (!p.isEmpty()) {
            EXPECT_EQ(QFileInfo(QFileInfo(p).absolutePath()).canonicalFilePath(), folder) << p.toStdString();
        }
    }
    mdlGlobal::ProgramReady() = false;
}

using ProjectNames = StartedProgram;

// Names the user gives a drawing are file names too: renaming and adding refuse the same names,
// with a message, and write nothing outside the project folder.
TEST_F(ProjectNames, RenamingAndAddingRefuseNamesThatLeaveTheProject)
{
    FrmDraw* draw = w->DrawForm();
    const QString first = draw->name(0);
    const QString outside = QDir(project(root) + "/..").absolutePath();
    for (const QString& bad : {QStringLiteral("../外"), QStringLiteral(".."), QStringLiteral("/tmp/外"),
                               QStringLiteral("C:外"), QStringLiteral("a\\b")}) {
        SCOPED_TRACE(bad.toStdString());
        script.clear();
        EXPECT_FALSE(mdlDrawingTabs::RenameDrawingFile(first, bad));
        EXPECT_FALSE(mdlDrawingTabs::RenameDrawing(first, bad));
        short floor = 0, entry = 0;
        EXPECT_FALSE(mdlDrawingTabs::AddArticleDrawing(0, 0, bad, QString(), true, floor, entry, true, QString()));
        const QString file = project(root) + "/" + first + ".sdr";
        EXPECT_FALSE(mdlDrawingTabs::AddArticleDrawing(3, 0, bad, QString(), true, floor, entry, true, file));
        EXPECT_TRUE(shownContaining(script, QStringLiteral("図面名「") + bad + QStringLiteral("」は使えません")));
        EXPECT_EQ(draw->name(0), first);
        EXPECT_LT(draw->TabIndex(bad), 0);
        EXPECT_EQ(QDir(outside).entryList({"*.sdr", "*.drf"}), QStringList());
    }
    EXPECT_TRUE(mdlDrawingTabs::RenameDrawingFile(first, QStringLiteral("改名図面")));
}

// A Planpick.ini project path naming a folder that is not a project, with no district work file
// to fall back on: start-up says the path is not a project and writes no default work file
// there; an empty folder is a project just made and gets its work file.
TEST(ProjectSafety, ProjectPathToAFolderThatIsNoProjectGetsNothingWritten)
{
    DataRoot root;
    const QString ini = root.dir.path() + "/Planpick.ini";
    ASSERT_TRUE(QFile::remove(root.dir.path() + "/Area/Standard/WATER/WorkSys.vrn"));
    QTemporaryDir elsewhere;
    const QString notes = elsewhere.filePath("notes.txt");
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    const QString missing = elsewhere.filePath("missing");
    const QString empty = elsewhere.filePath("empty");
    ASSERT_TRUE(QDir().mkpath(empty));
    for (const QString& folder : {elsewhere.path(), missing}) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(psys::WritePrivateProfileString("Construc", "Path", folder, ini));
        psys::MessageScript script;
        EXPECT_EQ(startOn(root), nullptr);
        EXPECT_TRUE(shownContaining(script, QStringLiteral("物件ではありません")));
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"empty", "notes.txt"}));
    }
    ASSERT_TRUE(psys::WritePrivateProfileString("Construc", "Path", empty, ini));
    psys::MessageScript script;
    startOn(root);
    EXPECT_FALSE(shownContaining(script, QStringLiteral("物件ではありません")));
    EXPECT_TRUE(QFileInfo::exists(empty + "/WWorkSys.vrn"));
    mdlGlobal::ProgramReady() = false;
}

// Saves killed before their rename leave temporaries; start-up removes those whose writer is
// gone and keeps files the program cannot tell for its own.
TEST(ProjectSafety, StartUpRemovesTemporariesOfSavesThatWereKilled)
{
    DataRoot root;
    const pid_t p = ::fork();
    if (p == 0)
        ::_exit(0);
    ::waitpid(p, nullptr, 0);
    const QString drawing = project(root) + "/1階平面図.sdr";
    const QString stale = ptext::temporaryName(drawing, p, 0x5eed0001);
    const QString staleBak = ptext::temporaryName(drawing, p, 0x5eed0002, true);
    const QString frame = ptext::temporaryName(project(root) + "/Frame/枠.drf", p, 0x5eed0003);
    const QString unknown = drawing + ".tmp";
    QDir().mkpath(project(root) + "/Frame");
    for (const QString& n : {stale, staleBak, frame, unknown}) {
        QFile f(n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    psys::MessageScript script;
    auto w = startOn(root);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_FALSE(QFileInfo::exists(staleBak));
    EXPECT_FALSE(QFileInfo::exists(frame));
    EXPECT_TRUE(QFileInfo::exists(unknown));
    mdlGlobal::ProgramReady() = false;
}

} // namespace

namespace {

// A damaged project work file is rebuilt with defaults and kept as .bak; the drawings still in
// the project folder become the new drawing list, so the program opens on them and says so.
// Completion copies and names the program refuses are not listed.
TEST(ProjectSafety, ADamagedWorkFileKeepsTheProjectsDrawingsReachable)
{
    DataRoot root;
    const QString folder = project(root);
    auto drawing = [&](const QString& name, int lines) {
        PwDocument d;
        for (int k = 0; k < lines; ++k)
            d.AddLine(0, 10 * k, 100, 10 * k);
        ASSERT_TRUE(PwFile::SaveFile(d, folder + "/" + name + ".sdr"));
    };
    drawing(QStringLiteral("1階平面図"), 2);
    drawing(QStringLiteral("1階平面図_竣工"), 5);
    drawing(QStringLiteral("配管図申請"), 3);
    drawing(QStringLiteral("配管図竣工"), 4);
    root.damage(QStringLiteral("Project/Sample/WWorkSys.vrn"));

    psys::MessageScript script;
    auto w = startOn(root);
    ASSERT_NE(w, nullptr) << "the program opens instead of ending";
    EXPECT_TRUE(shownContaining(script, QStringLiteral("既定値で作り直しました")));
    EXPECT_TRUE(shownContaining(script, QStringLiteral("図面ファイル 2 件")));
    EXPECT_TRUE(QFileInfo::exists(folder + "/WWorkSys.vrn.bak"));
    FrmDraw* draw = w->DrawForm();
    QStringList names;
    draw->GetTabNames(names);
    EXPECT_EQ(names, QStringList({"1階平面図", "配管図申請", ""}));
    const int plan = draw->TabIndex(QStringLiteral("1階平面図"));
    ASSERT_GE(plan, 0);
    EXPECT_EQ(draw->Plotweaver[size_t(plan)]->Doc().liveCount(), 2) << "the drawing's own content";
    mdlRecordFile::RecordFile again;
    ASSERT_TRUE(again.load(folder + "/WWorkSys.vrn"));
    EXPECT_TRUE(again.toLines().contains(QStringLiteral("FLOOR::0#2"))) << "the rebuilt file lists them";
    mdlGlobal::ProgramReady() = false;
}

}  // namespace
