/*
 * Checks INI reading and writing against real files in a temporary folder, and section editing
 * against plain string lists. The file tests write raw bytes with put() or let the code create the
 * file, then compare returned values, return codes or the bytes read back. In the section tests
 * one list passes through several calls, so later checks there depend on earlier ones. The last
 * tests cover saving a list as text and naming an encoding from a file's first bytes.
 */
#include "UtildIni.h"

#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Utild;

namespace {

const QString CRLF = QStringLiteral("\r\n");

struct IniFileTest : ::testing::Test {
    QTemporaryDir dir;
    // Opened without text mode so CR LF pairs reach the disk as given. QFile closes on return, so
    // the data is complete before the path is used. EXPECT is needed here because ASSERT works
    // only in functions returning void.
    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString text(const QString& path)
    {
        QByteArray b;
        EXPECT_TRUE(ptext::readFile(path, b));
        return ptext::fromCp932(b);
    }
};

} // namespace

TEST_F(IniFileTest, ReadsValuesAndDefaults)
{
    const QString f = put("p.ini", ptext::toCp932(u"[Filename]\r\nName=下水道の物件\r\nEmpty=\r\n"));
    QString v;
    // Lower-case names find [Filename] and Name, so the lookup ignores case.
    EXPECT_EQ(GetIniString("filename", "name", f), QStringLiteral("下水道の物件"));
    EXPECT_EQ(GetIniString("Filename", "Empty", "x", f), "x");    // an empty value reads as the default
    EXPECT_EQ(GetIniString("Filename", "None", "x", f), "x");
    EXPECT_EQ(GetIniString("Filename", "Name", "x", dir.filePath("missing.ini")), "x");
    // The return value does not count the default: it is 0 although v receives "d". For a value
    // that is found it counts UTF-16 units, 6 for the name below, not its 12 CP932 bytes.
    EXPECT_EQ(GetIniString("Filename", "Empty", "d", v, f), 0);
    EXPECT_EQ(v, "d");
    EXPECT_EQ(GetIniString(u"Filename", u"Name", nullptr, v, f), 6);
    EXPECT_EQ(v, QStringLiteral("下水道の物件"));
    EXPECT_EQ(GetIniString(u"Filename", u"None", nullptr, v, f), 0);
    EXPECT_EQ(v, "");
}

TEST_F(IniFileTest, LongValuesAreCut)
{
    const QString f = put("l.ini", "[a]\r\nk=" + QByteArray(9000, 'z') + "\r\n");
    QString v;
    EXPECT_EQ(GetIniString("a", "k", "", v, f), kIniValueMax);
    EXPECT_EQ(v.size(), kIniValueMax);
}

TEST_F(IniFileTest, WriteCreatesReplacesAndReportsFailure)
{
    const QString f = dir.filePath("w.ini");
    EXPECT_EQ(WriteIniString("s", "k", QStringLiteral("値①"), f), 0);
    EXPECT_EQ(WriteIniString("s", "k", "2", f), 0);
    EXPECT_EQ(WriteIniString("s", "e", "", f), 0);
    EXPECT_EQ(text(f), "[s]\r\nk=2\r\ne=\r\n");
    EXPECT_EQ(WriteIniString("s", "k", "1", dir.filePath("nosuch/w.ini")), -1);
}

TEST(IniSections, ReadsFindsAndReplaces)
{
    const QStringList list{"[a]", " one", "", "[b]", "x"};
    EXPECT_EQ(stringsGetIniSectionPos("A", list), 0);
    EXPECT_EQ(stringsGetIniSectionPos("b", list), 3);
    EXPECT_EQ(stringsGetIniSectionPos("c", list), -1);
    // Blanks inside the brackets belong to the name: " a " finds "[ a ]", "a" does not.
    EXPECT_EQ(stringsGetIniSectionPos(" a ", QStringList{"[ a ]"}), 0);
    EXPECT_EQ(stringsGetIniSectionPos("a", QStringList{"[ a ]"}), -1);
    EXPECT_EQ(stringsGetIniSection("a", list), "one");
    EXPECT_EQ(stringsGetIniSection("b", list), "x");
    EXPECT_EQ(stringsGetIniSection("c", list), "");

    QStringList l = list;
    // An empty body removes the section, header and lines together.
    EXPECT_EQ(stringsSetIniSection("a", "", l), 1);
    EXPECT_EQ(l, QStringList({"[b]", "x"}));
    EXPECT_EQ(stringsSetIniSection("c", "p" + CRLF + "q", l), 5);
    EXPECT_EQ(l, QStringList({"[b]", "x", "[c]", " p", " q"}));
    // The header keeps its own spelling, [b], though "B" was asked for. The blank middle line is
    // stored as " ", and the final line break adds no line.
    EXPECT_EQ(stringsSetIniSection("B", "n" + CRLF + CRLF + "m" + CRLF, l), 9);
    EXPECT_EQ(l, QStringList({"[b]", " n", " ", " m", "[c]", " p", " q"}));
    EXPECT_EQ(stringsSetIniSection("", "z", l), -1);
    EXPECT_EQ(stringsSetIniSection("none", "", l), 1);
    EXPECT_EQ(l.size(), 7);
}

TEST(IniSections, BodyLinesThatLookLikeHeaders)
{
    QStringList l;
    // Stored body lines get a leading blank, which the section reader takes off again. That blank
    // also keeps " [x]" from ending section s when it is read.
    stringsSetIniSection("s", "[x]" + CRLF + "k=v", l);
    EXPECT_EQ(l, QStringList({"[s]", " [x]", " k=v"}));
    EXPECT_EQ(stringsGetIniSection("s", l), "[x]" + CRLF + "k=v");
    // The position search trims, so the stored line is found as a header.
    EXPECT_EQ(stringsGetIniSectionPos("x", l), 1);
}

TEST(IniSections, QuotedLineBreakStaysInOneLine)
{
    QStringList l;
    stringsSetIniSection("s", "a=\"1" + CRLF + "2\"" + CRLF + "b=3", l);
    EXPECT_EQ(l, QStringList({"[s]", " a=\"1\r\n2\"", " b=3"}));
}

TEST(IniSections, KeysSkipCommentsAndHonourQuotes)
{
    const QStringList l{"[k]", "k1=v", "\\comment", "", "  k2=\"a=b\"", "\"q=r\"=1", "[next]", "z=1"};
    EXPECT_EQ(stringsGetIniSectionKey("k", l), "k1" + CRLF + "k2" + CRLF + "\"q=r\"");
    EXPECT_EQ(stringsGetIniSectionKey("none", l), "");
}

TEST_F(IniFileTest, SaveconfWritesCp932WithCrLf)
{
    const QString f = dir.filePath("s.txt");
    QString error;
    ASSERT_TRUE(saveconf({QStringLiteral("①～㈱髙"), "", "end"}, f, &error));
    QByteArray b;
    ASSERT_TRUE(ptext::readFile(f, b));
    EXPECT_EQ(b, ptext::toCp932(u"①～㈱髙\r\n\r\nend\r\n"));
    ASSERT_TRUE(saveconf({"new"}, f, cdUTF_8));
    ASSERT_TRUE(ptext::readFile(f, b));
    EXPECT_EQ(b, "new\r\n");
    EXPECT_FALSE(saveconf({"x"}, dir.filePath("nosuch/s.txt"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(IniFileTest, EncodingByByteOrderMark)
{
    struct Case { const char* name; QByteArray bytes; const char* code; };
    // The UTF-8 mark and "A" are separate literals because a hex escape would otherwise take in
    // the A as another digit.
    const Case cases[] = {
        {"empty", QByteArray(), "SJIS"},
        {"sjis", "abc", "SJIS"},
        {"utf8", "\xEF\xBB\xBF" "A", "UTF8"},
        {"short", "\xEF\xBB", "SJIS"},
        {"le", "\xFF\xFE" "A", "UNICODE"},
        {"be", "\xFE\xFF", "UNICODE BE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gettextchercode(put(c.name, c.bytes)), QString::fromLatin1(c.code)) << c.name;
    bool ok = false;
    EXPECT_EQ(gettextchercode(dir.filePath("missing"), &ok), "");
    EXPECT_TRUE(ok);
}
