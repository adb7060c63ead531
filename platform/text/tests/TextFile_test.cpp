/*
 * Checks the text functions first in memory, with line endings and byte-order marks, then on real
 * files in a folder private to each test. The later tests turn to replaceFile, which the text
 * writers go through: its backup, its temporaries, links, and what is left after a failure.
 * Failures are forced with setSafeFileFault, which makes a chosen step of the replacement fail.
 */
#include "text/Cp932.h"
#include "TempFolder.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ptext;

namespace {

class Files : public TempFolder {
protected:
    // The fault is set through a free function and not held in the fixture, so it is cleared after
    // each test; otherwise it could fail the writes of the next one.
    void TearDown() override { setSafeFileFault(SafeFileStep::None); }
};

} // namespace

TEST(SplitLines, LineEndings)
{
    struct Case {
        const char16_t* text;
        QStringList lines;
    } cases[] = {
        {u"", {}},
        {u"a", {"a"}},
        {u"a\r\n", {"a"}},
        {u"a\r\nb", {"a", "b"}},
        {u"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {u"\r\n", {""}},
        {u"a\r\n\r\n", {"a", ""}},
        {u"a\n\rb", {"a", "", "b"}}, // LF CR is two endings
        {u"a\r\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(QString::fromUtf16(c.text)), c.lines) << QString::fromUtf16(c.text).toStdString();
}

TEST(DecodeText, ByteOrderMarks)
{
    // The last row expects the three mark bytes to come out as ordinary CP932 input, so its
    // expected text is made with fromCp932.
    struct Case {
        QByteArray bytes;
        Encoding enc;
        bool detect;
        QString text;
    } cases[] = {
        {"\xEF\xBB\xBF\xE2\x91\xA0", Encoding::Cp932, true, u"①"_qs},
        {QByteArray("\xFF\xFE\x60\x24", 4), Encoding::Cp932, true, u"①"_qs},
        {QByteArray("\xFE\xFF\x24\x60", 4), Encoding::Cp932, true, u"①"_qs},
        {"\x87\x40", Encoding::Cp932, true, u"①"_qs},                 // no mark: the given encoding
        {"\xEF\xBB\xBF" "a", Encoding::Utf8, false, u"a"_qs},         // a mark of the given encoding is dropped
        {"\xEF\xBB\xBF" "a", Encoding::Cp932, false, fromCp932("\xEF\xBB\xBF" "a")}, // not looked for
    };
    for (const Case& c : cases) EXPECT_EQ(decodeText(c.bytes, c.enc, c.detect), c.text);

    // The byte FF never occurs in UTF-8. The test asks only for a count above zero, not for an
    // exact number.
    int bad = 0;
    decodeText("\xFF\xFF", Encoding::Utf8, false, &bad);
    EXPECT_GT(bad, 0);
}

TEST_F(Files, WriteLinesUsesCrLfAndCp932AndReadsBack)
{
    const QStringList lines{u"①～㈱髙"_qs, u""_qs, u"C:\\データ\\LineDef.Ini"_qs};
    QString err;
    ASSERT_TRUE(writeLines(path("a.txt"), lines, &err)) << err.toStdString();
    // The empty second line shows as two CR LF in a row, and the last line has its ending too.
    EXPECT_EQ(bytes("a.txt"), QByteArray("\x87\x40\x81\x60\x87\x8A\xFB\xFC\r\n\r\nC:\\\x83\x66\x81\x5B\x83\x5E\\LineDef.Ini\r\n"));
    QStringList back;
    ASSERT_TRUE(readLines(path("a.txt"), back, &err));
    EXPECT_EQ(back, lines);
}

TEST_F(Files, UnicodeEncodingsWithMarks)
{
    const QString text = u"①a\r\n"_qs;
    for (Encoding e : {Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE}) {
        ASSERT_TRUE(writeText(path("u.txt"), text, nullptr, e, true));
        QString back;
        // CP932 is passed on purpose: only the mark can lead the reader to the right encoding.
        ASSERT_TRUE(readText(path("u.txt"), back, nullptr, Encoding::Cp932, true));
        EXPECT_EQ(back, text);
    }
    // A round trip would also pass if writer and reader shared a wrong byte order, so the bytes
    // are compared too: the mark FF FE, then U+2460 as 60 24.
    ASSERT_TRUE(writeText(path("u.txt"), text, nullptr, Encoding::Utf16LE, true));
    EXPECT_EQ(bytes("u.txt").left(4), QByteArray("\xFF\xFE\x60\x24"));
}

TEST_F(Files, DamagedFileReadsWithCount)
{
    put("bad.txt", QByteArray("ok\r\n\x85\x40\r\n\x82", 9));
    QStringList lines;
    int bad = -1;
    ASSERT_TRUE(readLines(path("bad.txt"), lines, nullptr, Encoding::Cp932, false, &bad));
    EXPECT_EQ(lines, (QStringList{"ok", u"\uFFFD"_qs, u"\uFFFD"_qs}));
    // 85 40 is a pair with no character, so it gives one U+FFFD but counts two bytes; the lone
    // lead byte 82 at the end adds one, making 3.
    EXPECT_EQ(bad, 3);
}

TEST_F(Files, MissingFileIsAnError)
{
    QString err, text;
    EXPECT_FALSE(readText(path("none.txt"), text, &err));
    EXPECT_TRUE(err.contains(u"開けません"_qs)) << err.toStdString();
    EXPECT_FALSE(readText(dir.path(), text, &err)); // a folder is not a file
}

TEST_F(Files, ReplaceKeepsBackupAndLeavesNoTemporary)
{
    put("d.dat", "old");
    ASSERT_TRUE(replaceFile(path("d.dat"), "new"));
    EXPECT_EQ(bytes("d.dat"), "new");
    EXPECT_EQ(bytes("d.dat.bak"), "old");
    EXPECT_FALSE(QFile::exists(path("d.dat.tmp")));

    // A second save moves the backup on by one version: it now holds "new", and "old" is gone.
    ASSERT_TRUE(replaceFile(path("d.dat"), "newer"));
    EXPECT_EQ(bytes("d.dat.bak"), "new");

    ASSERT_TRUE(replaceFile(path("n.dat"), "first")); // no old file: no backup
    EXPECT_EQ(bytes("n.dat"), "first");
    EXPECT_FALSE(QFile::exists(path("n.dat.bak")));

    put("k.dat", "old");
    // The last argument turns the backup off.
    ASSERT_TRUE(replaceFile(path("k.dat"), "new", nullptr, false));
    EXPECT_FALSE(QFile::exists(path("k.dat.bak")));
}

TEST_F(Files, FailureAtAnyStepLeavesOldFileWhole)
{
    // The two contents have no byte in common, so a file overwritten even in part cannot compare
    // equal to old.
    const QByteArray old(100000, 'o');
    const QByteArray fresh(100000, 'n');
    for (SafeFileStep step : {SafeFileStep::Open, SafeFileStep::Write, SafeFileStep::Flush,
                              SafeFileStep::Backup, SafeFileStep::Rename}) {
        // Each round starts from the same state, the old file and no backup, whatever the round
        // before left behind.
        put("f.dat", old);
        QFile::remove(path("f.dat.bak"));
        setSafeFileFault(step);
        QString err;
        EXPECT_FALSE(replaceFile(path("f.dat"), fresh, &err)) << int(step);
        EXPECT_FALSE(err.isEmpty());
        EXPECT_EQ(bytes("f.dat"), old) << int(step);
        EXPECT_EQ(QDir(dir.path()).entryList({"f.dat.tmp*"}), QStringList()) << int(step);
    }
    // The same call succeeds once the fault is off, which shows that the failures above came from
    // the faults.
    setSafeFileFault(SafeFileStep::None);
    EXPECT_TRUE(replaceFile(path("f.dat"), fresh));
    EXPECT_EQ(bytes("f.dat"), fresh);
}

TEST_F(Files, LeftoverTemporaryDoesNotBlockOrTear)
{
    put("g.dat", "old");
    put("g.dat.tmp", "another writer's half"); // in use by another write, or left by a crash
    ASSERT_TRUE(replaceFile(path("g.dat"), "new"));
    EXPECT_EQ(bytes("g.dat"), "new");
    EXPECT_EQ(bytes("g.dat.tmp"), "another writer's half");
    // The listing must hold the planted file and nothing else: the writer's own temporary is gone,
    // and the foreign one was neither used nor removed.
    EXPECT_EQ(QDir(dir.path()).entryList({"g.dat.tmp*"}), QStringList{"g.dat.tmp"});
}

TEST_F(Files, FailureInMissingFolderIsReported)
{
    QString err;
    EXPECT_FALSE(replaceFile(path("no/such/dir/x.txt"), "x", &err));
    EXPECT_TRUE(err.contains(u"作成できません"_qs)) << err.toStdString();
}

TEST_F(Files, ReplacingThroughLinkKeepsLink)
{
    put("target.txt", "old");
    ASSERT_TRUE(QFile::link(path("target.txt"), path("link.txt")));
    ASSERT_TRUE(replaceFile(path("link.txt"), "new"));
    // Renaming over the link's own path would turn it into a plain file, so both the link and its
    // target are checked.
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(bytes("target.txt"), "new");
}
