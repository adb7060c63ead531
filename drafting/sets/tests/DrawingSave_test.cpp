/*
 * Checks the two save commands in a started program: overwriting the drawing's own file and saving
 * a copy under another name. A scripted handler stands in for the file dialog, noting what was
 * proposed and picking a file or cancelling, while message boxes get queued answers. The tests
 * then compare three things: the files on disk, the messages shown and the drawing's modified
 * mark. The own file is removed before each test, so its presence afterwards means that a save
 * wrote it.
 */
#include "app/tests/StartedProgram.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "plotweaver/PwFile.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "sets/clsCmdSWCurDrawSave.h"
#include "sets/clsCmdSWCurSaveName.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <array>

namespace {

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts the lines in a saved drawing, with -1 for a file that does not load, so a broken file is
// not taken for one without lines. Element numbers start at 1 and may have gaps, hence the test
// for null before the type is read.
int linesIn(const QString& path)
{
    PwDocument d;
    if (!PwFile::LoadFile(d, path))
        return -1;
    int n = 0;
    for (int no = 1; no <= d.lastElmNo(); ++no)
        if (d.elm(no) && d.elm(no)->type == pw::kLine)
            ++n;
    return n;
}

struct DrawingSave : StartedDrawing {
    QString own;   // the current drawing's own file
    // The save dialog: what it proposed, and the file the user then picks ("" cancels).
    QString proposed, proposedFilter, pick;
    void SetUp() override
    {
        StartedDrawing::SetUp();
        own = mdlManageFileIO::GetCurrentDrawingPath();
        ASSERT_FALSE(own.isEmpty());
        QFile::remove(own);
        script.onDialog([this](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            if (!f)
                return int(QDialog::Rejected);
            // The proposal is noted before the answer is chosen, so a cancelled run can be checked
            // for it too.
            proposed = f->selectedFiles().value(0);
            proposedFilter = f->selectedNameFilter();
            if (pick.isEmpty())
                return int(QDialog::Rejected);
            f->selectFile(pick);
            return int(QDialog::Accepted);
        });
    }
    // Adds one line and sets the modified mark, so a file saved afterwards is known by its single
    // line.
    void edit()
    {
        doc->AddLine(1, 2, 3, 4);
        mdlDrawingTable::SetDrawingModified(pw);
    }
    // Only the start is compared, since a message may go on with details such as the path.
    bool shownStarting(const QString& text) const
    {
        for (const psys::ShownMessage& m : script.shown())
            if (m.text.startsWith(text))
                return true;
        return false;
    }
    bool run(int number) { return mdlManageCommand::ExecuteCommand(number); }
};

TEST_F(DrawingSave, OverwriteSaveWritesTheModifiedDrawingAfterOk)
{
    edit();
    script.answer(psys::IDOK);
    EXPECT_TRUE(run(clsCmdSWCurDrawSave::Number));
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("図面を上書き保存します。宜しいですか？"));
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("保存:"));
    EXPECT_EQ(linesIn(own), 1);
    EXPECT_FALSE(mdlDrawingTable::IsDrawingModified(pw));
}

// First a modified drawing with the question cancelled, then an unmodified one with OK waiting;
// neither may create the file.
TEST_F(DrawingSave, OverwriteSaveCancelledOrWithNothingModified)
{
    edit();
    script.answer(psys::IDCANCEL);
    EXPECT_TRUE(run(clsCmdSWCurDrawSave::Number));
    EXPECT_FALSE(QFileInfo::exists(own)) << "cancel writes nothing";
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(pw));

    // Nothing modified: no file, and the current drawing's mark is cleared all the same.
    for (auto& e : mdlDrawingTable::DrawingTable())
        if (e.Control)
            mdlDrawingTable::ClearDrawingModified(e.Control);
    script.answer(psys::IDOK);
    EXPECT_TRUE(run(clsCmdSWCurDrawSave::Number));
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_FALSE(mdlDrawingTable::IsDrawingModified(pw));
}

TEST_F(DrawingSave, FailedOverwriteSaveKeepsTheOldFileAndTheModifiedMark)
{
    PwDocument old;
    // Two lines in the old file against one in the drawing, so an overwritten file could not have
    // the same bytes.
    old.AddLine(0, 0, 9, 9);
    old.AddLine(0, 9, 9, 0);
    ASSERT_TRUE(PwFile::SaveFile(old, own));
    const QByteArray before = bytesOf(own);
    // The place of the .bak is taken, so the old file cannot step aside.
    ASSERT_TRUE(QDir().mkpath(own + QStringLiteral(".bak/taken")));
    edit();
    script.answer(psys::IDOK);
    // The command's own answer is not checked; the message, the file and the mark decide.
    run(clsCmdSWCurDrawSave::Number);
    EXPECT_TRUE(shownStarting(QStringLiteral("図面の保存に失敗しました")));
    EXPECT_EQ(bytesOf(own), before);
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(pw)) << "a failed save is not reported as saved";
}

// Two cancelled runs show the proposal for a plan and for a print frame, then a third one really
// writes. The plan's name is the project name followed by the tab name, the print frame's the tab
// name alone.
TEST_F(DrawingSave, SaveAsProposesTheFileByDrawingKindAndWritesACopy)
{
    const QString tab = mdlDrawingTable::GetCurrentDrawingName();
    const QString folder = mdlSystemPath::ProjectFolder();
    edit();
    EXPECT_TRUE(run(clsCmdSWCurSaveName::Number));   // cancelled
    EXPECT_EQ(QFileInfo(proposed).absoluteFilePath(),
              QDir(folder).filePath(mdlSystemPath::Startup().ProjectName + tab + QStringLiteral(".sdr")));
    EXPECT_EQ(proposedFilter, QStringLiteral("図面ファイル(*.sdr)"));
    EXPECT_TRUE(mdlSetsCommands::FileCommandQuietEnd());

    // A reference into the table, so changing Kind changes what the command sees. It is put back
    // straight after the run, because the copy written below is to be made as a plan again.
    auto& entry = mdlDrawingTable::DrawingTable()[size_t(mdlDrawingTable::GetCurrentDrawingIndex())];
    const short kind = entry.Kind;
    entry.Kind = mdlDrawingTable::KindPrint;
    EXPECT_TRUE(run(clsCmdSWCurSaveName::Number));
    entry.Kind = kind;
    EXPECT_EQ(QFileInfo(proposed).fileName(), tab + QStringLiteral(".drf"));
    EXPECT_EQ(proposedFilter, QStringLiteral("印刷枠定義ファイル(*.drf)"));

    // A chosen file: written as a copy, the drawing stays modified and its own file unwritten.
    QTemporaryDir other;
    pick = other.filePath(QStringLiteral("写し.sdr"));
    // Forgets earlier messages, so the last one shown belongs to this run.
    script.clear();
    EXPECT_TRUE(run(clsCmdSWCurSaveName::Number));
    EXPECT_EQ(linesIn(pick), 1);
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_EQ(script.shown().back().text, QStringLiteral("図面を保存しました\r\n\r\n保存先:\r\n") + pick);
    // The flags also carry the button choice; the mask leaves only the icon bits to compare.
    EXPECT_EQ(script.shown().back().flags & psys::MB_ICONMASK, psys::MB_ICONINFORMATION);
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(pw));
    EXPECT_FALSE(QFileInfo::exists(own));
    // The folder of the picked file must have been kept for the next save dialog.
    QString remembered;
    mdlZsh2::AccessDialogDirectory(0, QStringLiteral("名前を付けて保存"), remembered);
    EXPECT_EQ(QFileInfo(remembered).absoluteFilePath(), QFileInfo(other.path()).absoluteFilePath());
}

TEST_F(DrawingSave, SaveAsOverAnExistingFileAsksAndAFailureIsTold)
{
    QTemporaryDir other;
    edit();
    // Each case gives the picked file, the answer to the replace question, whether the file is
    // then replaced, and how the closing message starts, empty when there is to be none.
    struct Case {
        const char* what;
        QString file;
        int answer;        // to the replace question, 0 when none is asked
        bool written;
        QString told;
    } cases[] = {
        {"refused replace", other.filePath(QStringLiteral("有.sdr")), psys::IDNO, false, QString()},
        {"accepted replace", other.filePath(QStringLiteral("有.sdr")), psys::IDYES, true, QStringLiteral("図面を保存しました")},
        {"unwritable place", other.filePath(QStringLiteral("file/under.sdr")), 0, false, QStringLiteral("図面の保存に失敗しました")},
    };
    // A plain file takes the name that the third case uses as a folder, so nothing can be created
    // beneath it.
    QFile blocker(other.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PwDocument old;
        old.AddLine(0, 0, 5, 5);
        old.AddLine(5, 5, 0, 9);
        // Only the cases with a question need an existing file. It is written anew for each, so
        // the second case does not depend on what the first one left.
        if (c.answer) {
            ASSERT_TRUE(PwFile::SaveFile(old, c.file));
        }
        script.clear();
        if (c.answer)
            script.answer(c.answer);
        pick = c.file;
        EXPECT_TRUE(run(clsCmdSWCurSaveName::Number));
        if (c.answer) {
            ASSERT_FALSE(script.shown().isEmpty());
            EXPECT_EQ(script.shown()[0].text, QStringLiteral("ファイル'有.sdr'は既に存在します。既存のファイルを置き換えますか？"));
            // The old file has two lines and the drawing one, so the count tells which of them is
            // on disk.
            EXPECT_EQ(linesIn(c.file), c.written ? 1 : 2);
        }
        // After a refusal the replace question is the only message: neither success nor failure is
        // reported.
        if (!c.told.isEmpty())
            EXPECT_TRUE(shownStarting(c.told));
        else
            EXPECT_EQ(script.shown().size(), 1);
    }
}

}  // namespace

namespace {

// With VORN_SCREENSHOT_SAVE set, the program after a plan was saved under another name.
TEST_F(DrawingSave, ScreenshotAfterSaveAs)
{
    const QString shot = qEnvironmentVariable("VORN_SCREENSHOT_SAVE");
    if (shot.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_SAVE not set";
    doc->LineColor(1);
    // Five lines: the four sides of a 12000 by 8000 rectangle and a longer one 3000 below it,
    // which the saved copy must hold as well.
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 12000, 0}, {12000, 0, 12000, 8000}, {12000, 8000, 0, 8000},
                                  {0, 8000, 0, 0}, {-4000, -3000, 16000, -3000}})
        doc->AddLine(x1, y1, x2, y2);
    mdlDrawingTable::SetDrawingModified(pw);
    w->show();
    pw->ZoomFit();
    QTemporaryDir other;
    pick = other.filePath(QStringLiteral("写し.sdr"));
    EXPECT_TRUE(run(clsCmdSWCurSaveName::Number));
    EXPECT_EQ(linesIn(pick), 5);
    // Several rounds of the event loop let pending layout and paint events through before the
    // window is grabbed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(shot));
}

}  // namespace
