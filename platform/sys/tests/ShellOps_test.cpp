#include "sys/MessageService.h"
#include "sys/ShellOps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

constexpr int kQuiet = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;

} // namespace

TEST_F(Shell, CopyFolderToNewNameAndIntoExistingFolder)
{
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
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/a.sdr"), p("src/b.sdr")}, {p("m1"), p("m2")},
                                 kQuiet | FOF_MULTIDESTFILES),
              ShellOk);
    EXPECT_EQ(get("m2"), "B");
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/*.none")}, {p("out")}, kQuiet), ShellOk);
}

TEST_F(Shell, OverwriteIsConfirmed)
{
    put("dst/a.sdr", "old");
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
    put("dst/src/old.txt", "O");
    EXPECT_EQ(shellFileOperation(FO_MOVE, {p("src")}, {p("dst")}, kQuiet), ShellOk);
    EXPECT_FALSE(exists("src"));
    EXPECT_EQ(get("dst/src/old.txt"), "O"); // folders merge
    EXPECT_EQ(get("dst/src/sub/c.sdr"), "C");
    EXPECT_EQ(shellFileOperation(FO_RENAME, {p("dst/src/a.sdr")}, {p("dst/src/z.sdr")}, kQuiet), ShellOk);
    EXPECT_EQ(get("dst/src/z.sdr"), "A");
    EXPECT_NE(shellFileOperation(FO_RENAME, {p("dst/src/z.sdr")}, {p("dst/src/b.sdr")}, kQuiet), ShellOk);
    EXPECT_EQ(get("dst/src/b.sdr"), "B");
}

TEST_F(Shell, DeleteAsksUnlessToldNot)
{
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
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src")}, {p("src/sub/deeper")}, kQuiet), ShellIntoItself);
    EXPECT_FALSE(exists("src/sub/deeper"));
    EXPECT_EQ(shellFileOperation(FO_COPY, {p("src/a.sdr")}, {p("src/a.sdr")}, kQuiet), ShellSameFile);
    EXPECT_EQ(get("src/a.sdr"), "A");
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(splitNulList(QString::fromLatin1("a\0b\0\0", 5)), (QStringList{"a", "b"}));
}
