/*
 * Checks TMemIniFile, which holds an ini file in memory, answers reads from there and writes back
 * to disk in UpdateFile. Each test writes a small file in code page 932 to a temporary folder,
 * edits or reads it, and compares values or the whole file text. The last test reads the same
 * lines through the profile function as well and expects the same answer from both.
 */
#include "MemIniFile.h"

#include "sys/Profile.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct MemIniFileTest : ::testing::Test {
    QTemporaryDir dir;
    // Takes Unicode text and stores it as code page 932 bytes; read does the reverse, so tests
    // compare plain strings.
    QString write(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(ptext::replaceFile(path, ptext::toCp932(text), nullptr, false));
        return path;
    }
    QString read(const QString& path)
    {
        QByteArray b;
        EXPECT_TRUE(ptext::readFile(path, b));
        return ptext::fromCp932(b);
    }
};

} // namespace

TEST_F(MemIniFileTest, ReadsWithoutRegardToCaseAndFirstDuplicateWins)
{
    // Holds blanks around a key and its value, a duplicate key in other case and a key without a
    // value.
    const QString path = write("a.ini", "; note\r\n[Common]\r\n Area = 東京 \r\nAREA=second\r\nempty=\r\n"
                                        "[other]\r\nk=v\r\n");
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString("common", "area", "d"), QStringLiteral("東京"));
    // A key that is present but empty gives an empty text; the default is for keys or sections
    // that are absent.
    EXPECT_EQ(ini.ReadString("COMMON", "empty", "d"), "");
    EXPECT_EQ(ini.ReadString("common", "missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("nosuch", "k", "d"), "d");
    EXPECT_TRUE(ini.ValueExists("Other", "K"));
    // The duplicate is listed once, in the spelling of its first line.
    EXPECT_EQ(ini.ReadSection("common"), QStringList({"Area", "empty"}));
    EXPECT_EQ(ini.ReadSections(), QStringList({"Common", "other"}));
}

TEST_F(MemIniFileTest, WritesKeepOtherLinesAndSurviveARoundTrip)
{
    const QString path = write("b.ini", "; note\r\n[a]\r\nx=1\r\nx=2\r\n\r\n[b]\r\ny=1\r\n");
    TMemIniFile ini(path);
    // Changes the first x line only and takes over the caller's spelling X; the duplicate x=2
    // stays.
    ini.WriteString("A", "X", QStringLiteral("①～㈱髙"));
    // A new key goes after the section's last entry but before the blank line that separates the
    // sections.
    ini.WriteString("a", "z", "new");
    ini.WriteString("c", "w", "3");
    // The header [b] stays in the file even though its only key is gone.
    ini.DeleteKey("b", "y");
    QString error;
    ASSERT_TRUE(ini.UpdateFile(&error)) << error.toStdString();
    EXPECT_EQ(read(path), QStringLiteral("; note\r\n[a]\r\nX=①～㈱髙\r\nx=2\r\nz=new\r\n\r\n[b]\r\n[c]\r\nw=3\r\n"));
    TMemIniFile again(path);
    EXPECT_EQ(again.ReadString("a", "x", ""), QStringLiteral("①～㈱髙"));
}

TEST_F(MemIniFileTest, DeleteRemovesDuplicatesSoNoneReadsBack)
{
    const QString path = write("c.ini", "[a]\r\nk=1\r\nk=2\r\n");
    TMemIniFile ini(path);
    // If just the first line were removed, the read below would find k=2.
    ini.DeleteKey("a", "k");
    EXPECT_EQ(ini.ReadString("a", "k", "gone"), "gone");
}

TEST_F(MemIniFileTest, MissingFileReadsEmptyAndUnwritableFolderFails)
{
    TMemIniFile ini(dir.filePath("nosuch/x.ini"));
    EXPECT_EQ(ini.ReadString("a", "b", "d"), "d");
    // The write succeeds in memory; the missing folder shows up at UpdateFile, which returns false
    // and fills the error text.
    ini.WriteString("a", "b", "c");
    QString error;
    EXPECT_FALSE(ini.UpdateFile(&error));
    EXPECT_FALSE(error.isEmpty());
}

// The same file read through the profile functions and held in memory gives the same answer.
TEST_F(MemIniFileTest, ReadsEveryLineAsTheProfileFunctionsDo)
{
    struct Case {
        const char* what;
        QString text, section, key, expected;
    };
    // Differs from every stored value, so a key that was not found cannot pass for one that was.
    const QString d = QStringLiteral("(none)");
    const Case cases[] = {
        {"a trailing full-width space belongs to the value", QStringLiteral("[s]\r\nName=値\u3000\r\n"), "s", "Name",
         QStringLiteral("値\u3000")},
        {"ASCII letters match without regard to case", "[Sec]\r\nKey=1\r\n", "sEC", "KEY", "1"},
        {"full-width letters match only as written", QStringLiteral("[s]\r\n\uFF2B\uFF45\uFF59=1\r\n"), "s",
         QStringLiteral("\uFF4B\uFF45\uFF59"), d},
        {"full-width letters as written", QStringLiteral("[s]\r\n\uFF2B\uFF45\uFF59=1\r\n"), "s",
         QStringLiteral("\uFF2B\uFF45\uFF59"), "1"},
        {"a full-width section name matches only as written", QStringLiteral("[\uFF33]\r\nk=1\r\n"),
         QStringLiteral("\uFF53"), "k", d},
        {"a leading full-width space is part of the key", QStringLiteral("[s]\r\n\u3000k=1\r\n"), "s", "k", d},
        {"tabs, VT, FF and the end-of-file mark are blanks", "[s]\r\n\tk\v=\f2\x1A\r\n", "s", "k", "2"},
        {"text after a header's bracket is ignored", "[s] ; note\r\nk=3\r\n", "s", "k", "3"},
        {"the first '=' ends the key", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
        {"a commented key is not read", "[s]\r\n;k=1\r\n", "s", "k", d},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own file name, so neither reader meets the contents of an earlier
        // case.
        const QString path = write(QStringLiteral("t%1.ini").arg(n++), c.text);
        EXPECT_EQ(psys::GetPrivateProfileString(c.section, c.key, d, path), c.expected);
        EXPECT_EQ(TMemIniFile(path).ReadString(c.section, c.key, d), c.expected);
    }
}
