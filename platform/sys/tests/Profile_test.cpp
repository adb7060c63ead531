/*
 * Checks the INI file functions on files in a temporary folder: reading, listing, writing in
 * place, deleting and refusing. Most tests put a complete file on disk through the fixture, which
 * also clears the profile cache, then call the functions and compare their answers or the whole
 * resulting file. The reading and listing tests share one large text, while the writing and
 * deleting tests use small ones so that a change to an unrelated line shows up.
 */
#include "sys/Profile.h"
#include "text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace psys;

namespace {

// dir has to be declared before file, because the initializer of file uses it. Each test gets a
// fixture object of its own and so starts with an empty folder.
class Ini : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath("t.ini");

    void put(const QString& text) { putBytes(ptext::toCp932(text)); }
    // Takes raw bytes, for content that no text can express. The cache is cleared after the file
    // is closed, so the next read starts from the disk. A failed ASSERT_TRUE leaves only this
    // function; the calling test goes on.
    void putBytes(const QByteArray& b)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
        f.close();
        clearProfileCache();
    }
    QByteArray bytes() const
    {
        QFile f(file);
        // The marker keeps a file that cannot be opened apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString text() const { return ptext::fromCp932(bytes()); }
};

// Main appears as [Main], as [ main ] and in full-width letters, the key Name comes twice in the
// first of them, and the lines end in CRLF, LF, CR or nothing. A line added to [Main] also changes
// the key list and the count in ListsSectionsKeysAndLines.
const char16_t* const kFixture =
    u"; 設定\r\n"
    u"top=before any section\r\n"
    u"[Main]\r\n"
    u"  Name  =  値 ①～㈱髙  \r\n"
    u"Quoted=\"  spaced  \"\r\n"
    u"Single='x'\r\n"
    u"Half=\"open\r\n"
    u"Mixed=\"a'\r\n"
    u"Empty=\r\n"
    u"Eq=a=b\r\n"
    u"bare line\r\n"
    u"; comment=1\r\n"
    u"name=second\r\n"
    u"Full=末尾　\r\n"
    u"Num=  42abc\r\n"
    u"Neg=-17\r\n"
    u"Word=abc\r\n"
    u"[ main ]\r\n"
    u"Name=other section\r\n"
    u"Only=in second\r\n"
    u"[Ｍａｉｎ]\r\n"
    u"Name=full-width section\r\n"
    u"[Empty]\r\n"
    u"\r\n"
    u"[Last]\n"
    u"Key=lf ending\r"
    u"Cr=cr ending";

} // namespace

TEST_F(Ini, ReadsAsWindowsDoes)
{
    put(QString::fromUtf16(kFixture));
    struct Case {
        const char* section;
        const char16_t* key;
        const char16_t* expect;
    } cases[] = {
        {"Main", u"Name", u"値 ①～㈱髙"},       // blanks around key and value trimmed
        {"MAIN", u"name", u"値 ①～㈱髙"},       // ASCII case ignored; first key wins
        {"main", u"  NAME ", u"値 ①～㈱髙"},
        {"Main", u"Quoted", u"  spaced  "},   // matching quotes removed, inside kept
        {"Main", u"Single", u"x"},
        {"Main", u"Half", u"\"open"},
        {"Main", u"Mixed", u"\"a'"},
        {"Main", u"Empty", u""},
        {"Main", u"Eq", u"a=b"},
        {"Main", u"bare line", u"<def>"},      // a line without "=" has no value
        {"Main", u"; comment", u"<def>"},
        {"Main", u"Full", u"末尾　"},           // a full-width space is not a blank
        {"Main", u"Only", u"<def>"},           // first matching section only
        {"Ｍａｉｎ", u"Name", u"full-width section"}, // no full-width folding
        {"Main", u"top", u"<def>"},            // lines before any section belong to none
        {"Last", u"Key", u"lf ending"},
        {"Last", u"Cr", u"cr ending"},
        {"None", u"Name", u"<def>"},
    };
    // "<def>" occurs nowhere in the text, so getting it back means that no value was found. The
    // key Empty answers "" instead: it is there and its value is empty.
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileString(c.section, QString::fromUtf16(c.key), "<def>", file),
                  QString::fromUtf16(c.expect))
            << c.section << " / " << QString::fromUtf16(c.key).toStdString();

    EXPECT_EQ(GetPrivateProfileString("  Last ", "Key", "", file), "lf ending"); // the names asked are trimmed too
    EXPECT_EQ(GetPrivateProfileString("None", "x", "def  ", file), "def"); // default loses trailing blanks
    EXPECT_EQ(GetPrivateProfileString("Main", "x", "", dir.filePath("missing.ini")), "");
}

TEST_F(Ini, ReadsNumbers)
{
    put(QString::fromUtf16(kFixture));
    struct Case {
        const char* key;
        int def;
        int expect;
    } cases[] = {
        {"Num", 5, 42},   // leading number, rest ignored
        {"Neg", 5, -17},
        {"Word", 5, 0},   // present but not a number
        {"Empty", 5, 5},  // empty value: default
        {"Gone", -1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GetPrivateProfileInt("Main", c.key, c.def, file), c.expect) << c.key;
}

TEST_F(Ini, ListsSectionsKeysAndLines)
{
    put(QString::fromUtf16(kFixture));
    // The names come trimmed, in file order and in their own spelling. Main and main are both
    // listed, although a lookup by name stops at the first.
    EXPECT_EQ(GetPrivateProfileSectionNames(file), (QStringList{"Main", "main", u"Ｍａｉｎ"_qs, "Empty", "Last"}));
    // Listing is wider than reading: "name" is listed beside "Name" although a read reaches just
    // the first, and "bare line" counts as a key although it has no value to read. The comment
    // line is left out.
    EXPECT_EQ(GetPrivateProfileKeys("main", file),
              (QStringList{"Name", "Quoted", "Single", "Half", "Mixed", "Empty", "Eq", "bare line", "name", "Full",
                           "Num", "Neg", "Word"}));
    const QStringList lines = GetPrivateProfileSection("Main", file);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], u"Name=値 ①～㈱髙"_qs);
    EXPECT_EQ(lines[1], "Quoted=\"  spaced  \""); // quotes kept in the section form
    EXPECT_EQ(lines[7], "bare line");
    EXPECT_TRUE(GetPrivateProfileSection("Empty", file).isEmpty());
    EXPECT_TRUE(GetPrivateProfileKeys("None", file).isEmpty());
    EXPECT_TRUE(GetPrivateProfileSectionNames(dir.filePath("missing.ini")).isEmpty());
}

TEST_F(Ini, KeyListHasNoLengthLimit)
{
    QString ini = "[Def]\r\n";
    QStringList expect;
    // 600 names of 25 characters make 15000 characters of key names, each with a value of 50
    // characters. The number is padded to four digits (7 becomes 0007), so all names are different
    // and equally long. A reader with a fixed buffer would cut the list or the 50000 characters of
    // History.
    for (int i = 0; i < 600; ++i) {
        const QString k = QStringLiteral("LineDefinitionElement%1").arg(i, 4, 10, QChar('0'));
        ini += k + "=" + QString(30000 / 600, u'値') + "\r\n";
        expect << k;
    }
    const QString longValue(50000, u'履');
    ini += "History=" + longValue + "\r\n";
    expect << "History";
    put(ini);
    EXPECT_EQ(GetPrivateProfileKeys("Def", file), expect);
    EXPECT_EQ(GetPrivateProfileString("Def", "History", "", file), longValue); // values read whole
}

TEST_F(Ini, WritesInPlaceAndKeepsTheRest)
{
    const QByteArray original = ptext::toCp932(
        u"; 設定ファイル\r\n"
        u"[A]\r\n"
        u"  One = 1 \r\n"
        u"; note\r\n"
        u"Two=2\r\n"
        u"\r\n"
        u"[B]\n"
        u"x=y\n");
    // The steps build on each other: the file is not reset between them, so each expect is the
    // whole file after all steps so far. The first step turns "  One = 1 " into "One=①", dropping
    // the blanks around key and value. The last one cuts the value at its first line break and
    // keeps the bare LF of the line it replaces, while added lines end in CRLF.
    struct Step {
        const char* section;
        const char16_t* key;
        const char16_t* value;
        const char16_t* expect;
    } steps[] = {
        // replaced in place, the key keeps its spelling, the line ending is kept
        {"a", u"ONE", u"①", u"; 設定ファイル\r\n[A]\r\nOne=①\r\n; note\r\nTwo=2\r\n\r\n[B]\nx=y\n"},
        // a new key goes at the end of its section, before its blank lines
        {"A", u"Three", u"3", u"; 設定ファイル\r\n[A]\r\nOne=①\r\n; note\r\nTwo=2\r\nThree=3\r\n\r\n[B]\nx=y\n"},
        // a new section goes at the end of the file
        {"C", u"k", u"髙", u"; 設定ファイル\r\n[A]\r\nOne=①\r\n; note\r\nTwo=2\r\nThree=3\r\n\r\n[B]\nx=y\n[C]\r\nk=髙\r\n"},
        // a line break cannot start new lines of the file
        {"B", u"x", u"first\r\n[Evil]\r\nk=v", u"; 設定ファイル\r\n[A]\r\nOne=①\r\n; note\r\nTwo=2\r\nThree=3\r\n\r\n[B]\nx=first\n[C]\r\nk=髙\r\n"},
    };
    putBytes(original);
    for (const Step& s : steps) {
        ASSERT_TRUE(WritePrivateProfileString(s.section, QString::fromUtf16(s.key), QString::fromUtf16(s.value), file));
        EXPECT_EQ(text(), QString::fromUtf16(s.expect)) << QString::fromUtf16(s.key).toStdString();
    }
    EXPECT_EQ(GetPrivateProfileString("A", "one", "", file), u"①"_qs);
    EXPECT_FALSE(QFile::exists(file + ".bak"));
}

TEST_F(Ini, WriteKeepsUndecodableBytesOfOtherLines)
{
    // The byte 82 starts a two-byte character but stands right before the line ending, so the
    // value cannot be decoded. Decoding and encoding the whole file again would change this line,
    // which is why the check compares bytes and not text.
    putBytes(QByteArray("[A]\r\nraw=\x85\x40\x82\r\nk=1\r\n"));
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "2", file));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nraw=\x85\x40\x82\r\nk=2\r\n"));
}

TEST_F(Ini, WriteCreatesFileAndHandlesMissingEnding)
{
    ASSERT_TRUE(WritePrivateProfileString(u"設定"_qs, "Key", u"値"_qs, file));
    EXPECT_EQ(bytes(), ptext::toCp932(u"[設定]\r\nKey=値\r\n"));

    // The missing line ending has to be added before the new key, or the two lines would join into
    // "k=1n=2".
    put("[A]\r\nk=1"); // last line without an ending
    ASSERT_TRUE(WritePrivateProfileString("A", "n", "2", file));
    EXPECT_EQ(text(), "[A]\r\nk=1\r\nn=2\r\n");

    put("[A]"); // a header without an ending
    ASSERT_TRUE(WritePrivateProfileString("A", "n", "2", file));
    EXPECT_EQ(text(), "[A]\r\nn=2\r\n");
}

TEST_F(Ini, RefusesWhatCannotBeReadBack)
{
    // Each key refused here would read back as something else: "a=b" with the value "v" would give
    // the line a=b=v, which is key a with value b=v. The file must stay as it was after all of
    // them.
    put("[A]\r\n");
    EXPECT_FALSE(WritePrivateProfileString("A", "", "v", file));
    EXPECT_FALSE(WritePrivateProfileString("A", "a=b", "v", file));
    EXPECT_FALSE(WritePrivateProfileString("A", "[B]", "v", file)); // would read as a header
    EXPECT_FALSE(WritePrivateProfileString("A", " ;k", "v", file)); // would read as a comment
    EXPECT_FALSE(WritePrivateProfileString("A\r\n[B]", "k", "v", file));
    EXPECT_EQ(text(), "[A]\r\n");
    // The file itself may be created by a write, but missing parent folders are not.
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", dir.filePath("no/such/folder/x.ini")));
}

TEST_F(Ini, DeletesKeysAndSections)
{
    // k and K are the same key and [A] and [a] the same section, which shows the difference in
    // reach: deleting a key removes one line, deleting a section removes every match with its
    // lines.
    put("[A]\r\nk=1\r\nK=2\r\n[B]\r\nx=1\r\n; about B\r\n[a]\r\nk=3\r\n[C]\r\n");
    EXPECT_TRUE(DeletePrivateProfileKey("a", "K", file)); // first match only
    EXPECT_EQ(text(), "[A]\r\nK=2\r\n[B]\r\nx=1\r\n; about B\r\n[a]\r\nk=3\r\n[C]\r\n");
    // Nothing to delete counts as success, for a key, a section or a whole file that is missing,
    // and a missing file is not created by the attempt.
    EXPECT_TRUE(DeletePrivateProfileKey("A", "missing", file));
    EXPECT_TRUE(DeletePrivateProfileSection("A", file)); // every section of the name
    EXPECT_EQ(text(), "[B]\r\nx=1\r\n; about B\r\n[C]\r\n");
    EXPECT_TRUE(DeletePrivateProfileSection("Z", file));
    EXPECT_TRUE(DeletePrivateProfileKey("A", "k", dir.filePath("missing.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.ini")));
}

TEST_F(Ini, SeesChangesMadeBehindItsBack)
{
    put("[A]\r\nk=1\r\n");
    EXPECT_EQ(GetPrivateProfileString("A", "k", "", file), "1");
    {
        // Same size, rewritten: the cache must notice.
        QFile f(file);
        // Written directly, since put would clear the cache and hide what is tested. Both texts
        // are 10 bytes long, so the size alone cannot give the change away.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[A]\r\nk=2\r\n");
    }
    EXPECT_EQ(GetPrivateProfileString("A", "k", "", file), "2");
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "3", file));
    EXPECT_EQ(GetPrivateProfileString("A", "k", "", file), "3");
}

TEST_F(Ini, FileNameMatchesWithoutCase)
{
    const QString real = dir.filePath("LineDef.Ini");
    {
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[L]\r\nk=v\r\n");
    }
    EXPECT_EQ(GetPrivateProfileString("L", "k", "", dir.filePath("linedef.ini")), "v");
    // The write has to find the existing spelling LineDef.Ini; creating a second file would split
    // the settings between two names. The check after it needs a file system that tells case
    // apart.
    ASSERT_TRUE(WritePrivateProfileString("L", "k", "w", dir.filePath("LINEDEF.INI")));
    EXPECT_FALSE(QFile::exists(dir.filePath("LINEDEF.INI"))); // the existing file was written
    EXPECT_EQ(GetPrivateProfileString("L", "k", "", real), "w");
}

TEST_F(Ini, EmptySectionHeaderHelpers)
{
    EXPECT_FALSE(ProfileSectionExists("S", file));
    ASSERT_TRUE(WriteProfileSectionHeader("S", file));
    // The other spelling finds the header written before, so no second one is added. The first
    // call also had to create the file.
    ASSERT_TRUE(WriteProfileSectionHeader("s", file));
    EXPECT_EQ(text(), "[S]\r\n");
    EXPECT_TRUE(ProfileSectionExists("s", file));
}

TEST_F(Ini, UnreadableFileIsNotOverwritten)
{
    // A folder where the file should be stands for a file that exists but cannot be read.
    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Opening creates the file, and with it inside, the folder cannot be removed as an empty one.
    QFile(folder + "/keep").open(QIODevice::WriteOnly);
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", folder));
    EXPECT_FALSE(DeletePrivateProfileSection("A", folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Reading falls back to the default as for a missing file, whereas writing and deleting report
    // the failure.
    EXPECT_EQ(GetPrivateProfileString("A", "k", "def", folder), "def");
}
