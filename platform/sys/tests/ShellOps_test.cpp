/*
 * Checks shellFileOperation on real files: copying, moving, renaming, deleting, wildcards, errors
 * and the desktop trash. The Shell fixture builds a small src tree for each test, and its
 * MessageScript holds the answers for the message boxes and records the boxes shown. Answers are
 * queued before the call that asks; afterwards the tests compare the return code, the files on
 * disk and the boxes. The Trash fixture adds a home folder of its own on top.
 */
#include "sys/MessageService.h"
#include "sys/ShellOps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace psys;

namespace {

class Shell : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MessageScript script;
    QString p(const QString& rel) const { return dir.filePath(rel); }
    void put(const QString& rel, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(p(rel)).absolutePath());
        QFile f(p(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    QByteArray get(const QString& rel) const
    {
        QFile f(p(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    bool exists(const QString& rel) const { return QFileInfo::exists(p(rel)); }
    void SetUp() override
    {
        put("src/a.sdr", "A");
        put("src/b.sdr", "B");
        put("src/note.txt", "N");
        put("src/sub/c.sdr", "C");
    }
};

// Asks nothing and shows neither errors nor progress. Tests about the boxes pass 0 or single flags
// instead.
constexpr int kQuiet = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;

} // namespace

TEST_F(Shell, CopyFolderToNewNameAndIntoExistingFolder)
{
    // "copy" does not exist, so it becomes the name of the copy. "into" exists when its turn
    // comes, so the folder goes inside it as into/src.
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src")}, {p("copy")}, kQuiet), ShellOk);
    EXPECT_EQ(get("copy/sub/c.sdr"), "C");
    QDir().mkpath(p("into"));
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src")}, {p("into")}, kQuiet), ShellOk);
    EXPECT_EQ(get("into/src/a.sdr"), "A");
    EXPECT_EQ(get("src/a.sdr"), "A");
}

TEST_F(Shell, WildcardsAndSeveralSources)
{
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/*.SDR")}, {p("out")}, kQuiet | FOF_NOCONFIRMMKDIR), ShellOk);
    EXPECT_EQ(QDir(p("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"a.sdr", "b.sdr"}));
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/a.sdr"), p("src/note.txt")}, {p("two")}, kQuiet), ShellOk);
    EXPECT_EQ(get("two/note.txt"), "N");
    // With FOF_MULTIDESTFILES sources and targets are paired by position, a.sdr to m1 and b.sdr to
    // m2, and the targets are file names. Without it the one target is a folder for all sources.
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/a.sdr"), p("src/b.sdr")}, {p("m1"), p("m2")},
                                 kQuiet | FOF_MULTIDESTFILES),
              ShellOk);
    EXPECT_EQ(get("m2"), "B");
    // A pattern that matches nothing is a success, unlike a plain name that does not exist, which
    // gives ShellNoSource in the Errors test.
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/*.none")}, {p("out")}, kQuiet), ShellOk);
    // "*.*" takes every entry, folders and names without a dot too.
    put("src/README", "R");
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/*.*")}, {p("all")}, kQuiet | FOF_NOCONFIRMMKDIR), ShellOk);
    // QDir sorts by name without regard to case by default, which puts README between note.txt and
    // sub.
    EXPECT_EQ(QDir(p("all")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"a.sdr", "b.sdr", "note.txt", "README", "sub"}));
    EXPECT_EQ(get("all/sub/c.sdr"), "C");
}

TEST_F(Shell, OverwriteIsConfirmed)
{
    put("dst/a.sdr", "old");
    // No skips the file and the operation still ends in ShellOk, while Cancel ends it with
    // ShellCancelled. The file stays old in both cases, so the return code is what tells them
    // apart.
    script.answer(IDNO);
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/a.sdr")}, {p("dst")}, 0), ShellOk);
    EXPECT_EQ(get("dst/a.sdr"), "old");
    script.answer(IDCANCEL);
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/a.sdr")}, {p("dst")}, 0), ShellCancelled);
    EXPECT_EQ(get("dst/a.sdr"), "old");
    script.answer(IDYES);
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/a.sdr")}, {p("dst")}, 0), ShellOk);
    EXPECT_EQ(get("dst/a.sdr"), "A");
    EXPECT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].caption, u"ファイルの上書きの確認"_qs);
}

TEST_F(Shell, MoveRenameAndMerge)
{
    // dst/src exists beforehand, so the move has to merge into it and still remove the whole
    // source folder.
    put("dst/src/old.txt", "O");
    EXPECT_EQ(shellFileOperation(FO_MOVE, {p("src")}, {p("dst")}, kQuiet), ShellOk);
    EXPECT_FALSE(exists("src"));
    EXPECT_EQ(get("dst/src/old.txt"), "O"); // folders merge
    EXPECT_EQ(get("dst/src/sub/c.sdr"), "C");
    EXPECT_EQ(shellFileOperation(FO_RENAME, {p("dst/src/a.sdr")}, {p("dst/src/z.sdr")}, kQuiet), ShellOk);
    EXPECT_EQ(get("dst/src/z.sdr"), "A");
    // FOF_NOCONFIRMATION does not permit a rename to replace an existing file: the call fails and
    // b.sdr keeps its own content.
    EXPECT_NE(shellFileOperation(FO_RENAME, {p("dst/src/z.sdr")}, {p("dst/src/b.sdr")}, kQuiet), ShellOk);
    EXPECT_EQ(get("dst/src/b.sdr"), "B");
}

TEST_F(Shell, DeleteAsksUnlessToldNot)
{
    // For a deletion No gives ShellCancelled, whereas No to an overwrite gives ShellOk.
    script.answer(IDNO);
    EXPECT_EQ(shellFileOperation(FO_DELETE, {p("src/sub")}, {}, 0), ShellCancelled);
    EXPECT_TRUE(exists("src/sub/c.sdr"));
    script.answer(IDYES);
    EXPECT_EQ(shellFileOperation(FO_DELETE, {p("src/sub")}, {}, 0), ShellOk);
    EXPECT_FALSE(exists("src/sub"));
    EXPECT_EQ(shellFileOperation(FO_DELETE, {p("src/*.sdr")}, {}, kQuiet | FOF_FILESONLY), ShellOk);
    EXPECT_EQ(QDir(p("src")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"note.txt"});
}

TEST_F(Shell, Errors)
{
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("none")}, {p("x")}, FOF_NOCONFIRMATION), ShellNoSource);
    ASSERT_EQ(script.shown().size(), 1); // shown unless told not to
    EXPECT_EQ(script.shown()[0].flags & MB_ICONMASK, MB_ICONERROR);
    // The target lies inside the source, so this has to be found before anything is created: a
    // recursive copy would otherwise meet its own output.
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src")}, {p("src/sub/deeper")}, kQuiet), ShellIntoItself);
    EXPECT_FALSE(exists("src/sub/deeper"));
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/a.sdr")}, {p("src/a.sdr")}, kQuiet), ShellSameFile);
    EXPECT_EQ(get("src/a.sdr"), "A");
    // Still the one box from the first call: the quiet failures since then showed none.
    EXPECT_EQ(script.shown().size(), 1);
    // The length is passed because the text contains NULs: the five characters are a, NUL, b, NUL,
    // NUL, and reading up to the first NUL would give just "a".
    EXPECT_EQ(splitNulList(QString::fromLatin1("a\0b\0\0", 5)), (QStringList{"a", "b"}));
}

TEST_F(Shell, FolderOverAnExistingOneIsAskedAboutOnce)
{
    // One clash directly in the folder, one in its subfolder, and one file that exists only at the
    // target, to show that a single Yes covers both clashes and leaves the third file alone.
    put("dst/src/a.sdr", "old a");
    put("dst/src/sub/c.sdr", "old c");
    put("dst/src/mine.txt", "M");
    script.answer(IDNO);
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src")}, {p("dst")}, 0), ShellOk);
    EXPECT_EQ(get("dst/src/a.sdr"), "old a"); // いいえ: the folder is left alone
    EXPECT_FALSE(exists("dst/src/b.sdr"));
    script.answer(IDCANCEL);
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src")}, {p("dst")}, 0), ShellCancelled);
    EXPECT_EQ(get("dst/src/a.sdr"), "old a");
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].caption, u"フォルダの上書きの確認"_qs);

    script.clear();
    script.answer(IDYES);
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src")}, {p("dst")}, 0), ShellOk);
    EXPECT_EQ(script.shown().size(), 1); // not once more for each file or subfolder in it
    EXPECT_EQ(get("dst/src/a.sdr"), "A");
    EXPECT_EQ(get("dst/src/sub/c.sdr"), "C");
    EXPECT_EQ(get("dst/src/mine.txt"), "M"); // a merge, not a replacement

    script.clear();
    put("moved/src/a.sdr", "old");
    script.answer(IDYES);
    EXPECT_EQ(shellFileOperation(FO_MOVE, {p("src")}, {p("moved")}, 0), ShellOk);
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(get("moved/src/a.sdr"), "A");
    EXPECT_FALSE(exists("src"));
}

namespace {

// The desktop trash of a home of the test's own.
class Trash : public Shell {
protected:
    // Saved while the fixture is constructed, before SetUp changes both variables. They affect the
    // whole process, so TearDown has to put them back for later tests.
    QByteArray savedHome = qgetenv("HOME"), savedData = qgetenv("XDG_DATA_HOME");
    void SetUp() override
    {
        Shell::SetUp();
        qputenv("HOME", QFile::encodeName(p("home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(p("home/.local/share")));
        QDir().mkpath(p("home/.local/share"));
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        if (savedData.isNull()) qunsetenv("XDG_DATA_HOME");
        else qputenv("XDG_DATA_HOME", savedData);
    }
};

} // namespace

TEST_F(Trash, DeleteWithUndoGoesToTheTrash)
{
    script.answer(IDYES);
    EXPECT_EQ(shellFileOperation(FO_DELETE, {p("src/a.sdr")}, {}, FOF_ALLOWUNDO), ShellOk);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains(u"ごみ箱"_qs));
    EXPECT_FALSE(exists("src/a.sdr"));
    EXPECT_EQ(get("home/.local/share/Trash/files/a.sdr"), "A");
    // The trash keeps the file under files and a note of where it came from under info, as the
    // freedesktop.org trash layout has it.
    EXPECT_TRUE(get("home/.local/share/Trash/info/a.sdr.trashinfo").contains("a.sdr"));
    // Without asking, as the drawing deletion does; a folder as a whole.
    EXPECT_EQ(shellFileOperation(FO_DELETE, {p("src/sub")}, {}, FOF_ALLOWUNDO | FOF_NOCONFIRMATION), ShellOk);
    EXPECT_EQ(get("home/.local/share/Trash/files/sub/c.sdr"), "C");
    EXPECT_EQ(script.shown().size(), 1);
}

TEST_F(Trash, NoTrashMeansAskingBeforeDeletingForGood)
{
    // Two ways of having no trash: no data folder at all (Qt would then make its trash in the
    // current folder), and a trash whose files folder cannot take anything.
    const QString saved = QDir::currentPath();
    QDir().mkpath(p("cwd"));
    // An empty current folder of the test's own: a trash wrongly made there would show up in the
    // isEmpty check at the end of each round.
    QDir::setCurrent(p("cwd"));
    const std::function<void()> breakTrash[] = {
        [&] {
            QDir(p("home/.local/share")).removeRecursively();
            put("home/.local/share", "not a folder");
        },
        [&] {
            QDir().mkpath(p("home/.local/share/Trash"));
            put("home/.local/share/Trash/files", "not a folder");
        },
    };
    for (const auto& make : breakTrash) {
        // Clears what the former round left. The path may be a plain file, which remove takes, or
        // a folder, which removeRecursively takes; the call that does not fit changes nothing.
        QFile::remove(p("home/.local/share"));
        QDir(p("home/.local/share")).removeRecursively();
        QDir().mkpath(p("home/.local/share"));
        make();
        put("src/a.sdr", "A");
        put("src/b.sdr", "B");
        script.clear();
        // Two questions are expected: the first about moving to the trash, the second, once that
        // has failed, about deleting for good. Yes and then No must leave the file where it is.
        script.answer(IDYES).answer(IDNO);
        EXPECT_EQ(shellFileOperation(FO_DELETE, {p("src/a.sdr")}, {}, FOF_ALLOWUNDO), ShellOk);
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_TRUE(script.shown()[1].text.contains(u"完全に削除しますか"_qs));
        EXPECT_TRUE(exists("src/a.sdr")); // いいえ: kept

        script.clear();
        script.answer(IDYES).answer(IDCANCEL);
        // The pattern matches both files, and Cancel at the second question ends the operation
        // before either is deleted.
        EXPECT_EQ(shellFileOperation(FO_DELETE, {p("src/*.sdr")}, {}, FOF_ALLOWUNDO), ShellCancelled);
        EXPECT_TRUE(exists("src/a.sdr") && exists("src/b.sdr"));

        script.clear();
        script.answer(IDYES).answer(IDYES);
        EXPECT_EQ(shellFileOperation(FO_DELETE, {p("src/a.sdr")}, {}, FOF_ALLOWUNDO), ShellOk);
        EXPECT_FALSE(exists("src/a.sdr"));
        // Told not to ask: gone for good, as the shell does it.
        EXPECT_EQ(shellFileOperation(FO_DELETE, {p("src/b.sdr")}, {}, FOF_ALLOWUNDO | kQuiet), ShellOk);
        EXPECT_FALSE(exists("src/b.sdr"));
        EXPECT_TRUE(QDir(p("cwd")).isEmpty());
    }
    // The current folder belongs to the whole process and must not stay inside the temporary
    // folder, which is removed with the fixture.
    QDir::setCurrent(saved);
}
