/*
 * Checks the file and number functions of mdlLineDef, and the choice of the next element number in
 * Form1, mostly without a window. The number tests are plain tables of input and result. The file
 * tests write small files into the temporary folder, run one function and compare the bytes or
 * values left behind. Several guard against lost data: a purge that takes too much or too little,
 * and long lists that are cut.
 */
#include "Form1.h"
#include "mdlLineDef.h"

#include "StrokesetFixture.h"

using namespace mdlLineDef;

// The order of the keys must not matter, and gaps are not filled: 1, 2 and 7 give 8, not 3.
TEST(LineDefNumbers, NextElementNumberIsOneAboveTheLargestKey)
{
    struct Case {
        QStringList keys;
        double next;
    };
    const Case cases[] = {
        {{}, 1},
        {{"1", "2", "7"}, 8},
        {{"7", "2", "1"}, 8},
        {{"x", "3"}, 4},  // a key without a number counts as 0
        {{"12abc"}, 13},
    };
    for (const Case& c : cases) {
        QStringList keys = c.keys;
        keys << QString();  // as GetIniKeys leaves them
        // The count passed leaves out the closing empty entry.
        EXPECT_EQ(Form1::GetMaxNo(int(c.keys.size()), keys), c.next) << c.keys.join(u' ').toStdString();
    }
}

TEST(LineDefNumbers, LeadingNumberAndPlainText)
{
    // Reading stops at the first character that cannot continue the number, so "5,0" gives 5 and a
    // lone sign gives 0.
    const std::pair<const char*, double> leading[] = {
        {"12.5mm", 12.5}, {"", 0}, {"  -3", -3}, {"abc", 0}, {"5,0", 5}, {".5", 0.5}, {"1e2x", 100}, {"-", 0}};
    for (const auto& [text, v] : leading)
        EXPECT_EQ(LeadingNumber(QString::fromUtf8(text)), v) << text;
    // The products are those made when millimetres become tenths; a result like 50 must carry
    // neither a decimal point nor an exponent.
    EXPECT_EQ(PlainNumber(5 * 10.0), u"50");
    EXPECT_EQ(PlainNumber(1.25 * 10), u"12.5");
    EXPECT_EQ(PlainNumber(1.1 * 10), u"11");
    EXPECT_EQ(PlainNumber(-0.0), u"0");
    EXPECT_EQ(PlainNumber(1e20), u"100000000000000000000");
    // Ties go to the even neighbour: 2.5 falls to 2, while 3.5 rises to 4.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

class LineDefFileTest : public StrokesetTest {};

TEST_F(LineDefFileTest, PurgeRemovesOnlyTheListedKeysOfItsSection)
{
    const QString f = tmp.filePath("p/LineDef.Ini");
    // Key 10 begins with the purged key 1, and CircleDef has a key 1 of its own; both must
    // survive. The empty line goes with the rewrite.
    writeLines(f, {"[LineDef]", "1=1,0,1,0,0,1,1", "10=10,0,1,0,0,1,1", "", "[CircleDef]", "1=1,0,1,0,0,5,"});
    ASSERT_TRUE(PurgeIniKeys(f, "LineDef", {"1"}));
    EXPECT_EQ(bytes(f), QByteArray("[LineDef]\r\n10=10,0,1,0,0,1,1\r\n[CircleDef]\r\n1=1,0,1,0,0,5,\r\n"));
}

TEST_F(LineDefFileTest, PurgeThatMatchesNothingLeavesTheFileAsItWas)
{
    const QString f = tmp.filePath("p/LineDef.Ini");
    QDir().mkpath(tmp.filePath("p"));
    // LF and CR LF are mixed on purpose, so that any rewrite would change the bytes.
    const QByteArray original("[LineDef]\n1=1,0,1,0,0,1,1\n\n[ArcDef]\r\n");
    ASSERT_TRUE(ptext::replaceFile(f, original, nullptr, false));
    ASSERT_TRUE(PurgeIniKeys(f, "LineDef", {"2"}));
    // This section does not exist in the file, which counts as success too.
    ASSERT_TRUE(PurgeIniKeys(f, "CircleDef", {"1"}));
    EXPECT_EQ(bytes(f), original);
    // Purging a missing file succeeds and must not create it.
    EXPECT_TRUE(PurgeIniKeys(tmp.filePath("none/LineDef.Ini"), "LineDef", {"1"}));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("none/LineDef.Ini")));
}

// Hand-edited files: the profile functions find "[linedef ]" and " 3 =" as LineDef and 3, so the
// purge must too, or a deleted record would stay behind.
TEST_F(LineDefFileTest, PurgeMatchesSectionsAndKeysAsTheProfileFunctionsDo)
{
    const QString f = tmp.filePath("p/LineDef.Ini");
    writeLines(f, {"[linedef ]", " 3 =1,0,1,0,0,1,1", "4=2,0,1,0,0,1,1", "[LINEDEF]", "3=second section"});
    // Shows first that the profile functions do find the oddly written record.
    ASSERT_EQ(value("LineDef", "3", f), u"1,0,1,0,0,1,1");
    ASSERT_TRUE(PurgeIniKeys(f, "LineDef", {"3"}));
    EXPECT_EQ(value("LineDef", "4", f), u"2,0,1,0,0,1,1");
    // The profile functions read the first section only; the purge took the key from every one.
    EXPECT_EQ(value("LineDef", "3", f), u"<none>");
    EXPECT_EQ(bytes(f), QByteArray("[linedef ]\r\n4=2,0,1,0,0,1,1\r\n[LINEDEF]\r\n"));
}

// A list cut at 255 bytes and written back with one more value would lose the rest of it.
TEST_F(LineDefFileTest, ValuesAreReadWhole)
{
    QStringList pitches;
    // Makes 200 values such as 10,-1,11,-2, which joined come to 609 characters.
    for (int i = 0; i < 100; ++i)
        pitches << QString::number(10 + i) << QString::number(-(i % 9 + 1));
    const QString list = pitches.join(u',');
    ASSERT_GT(list.size(), 255);
    const QString f = tmp.filePath("p/LineDef.Ini");
    // The three spaces behind the list must not come back with the value.
    writeLines(f, {"[Pitch]", "1=" + list + "   ", "[Name]", "1=名前"});
    EXPECT_EQ(GetIniValue(f, "Pitch", "1"), list);
    EXPECT_EQ(GetIniValue(f, "Name", "1"), u"名前");
    EXPECT_EQ(GetIniValue(f, "Name", "2"), QString());
    EXPECT_EQ(GetIniValue(QString(), "Name", "1"), QString());
}

// With the key list cut at 1024 bytes, a new element took a number in use and overwrote a record.
TEST_F(LineDefFileTest, EveryKeyOfALongSectionIsSeen)
{
    QStringList lines{"[LineDef]"};
    // The 400 keys alone have 1092 digits, enough to pass a limit of 1024.
    for (int i = 1; i <= 400; ++i)
        lines << QStringLiteral("%1=1,0,1,0,0,1,1").arg(i);
    const QString f = tmp.filePath("p/LineDef.Ini");
    writeLines(f, lines);
    QStringList keys;
    ASSERT_EQ(GetIniKeys(f, "LineDef", keys), 400);
    EXPECT_EQ(keys.size(), 401);
    EXPECT_TRUE(keys.last().isEmpty());
    // The largest key stands at the very end, so a list cut anywhere would give a number in use.
    EXPECT_EQ(Form1::GetMaxNo(400, keys), 401);
    // The same list is passed again to show that old keys are cleared even when the file is
    // missing.
    EXPECT_EQ(GetIniKeys(tmp.filePath("none.ini"), "LineDef", keys), 0);
    EXPECT_EQ(keys, QStringList{QString()});
}

TEST_F(LineDefFileTest, DamagedFilesAreRefusedWithAReason)
{
    QDir().mkpath(tmp.filePath("p"));
    struct Case {
        const char* name;
        QByteArray content;
        const char* reasonPart;
    };
    // Contents with a NUL need their length given, or the array would end at it. In the second
    // case the lead byte 0x82 is followed by CR, which cannot complete a character.
    const Case cases[] = {
        {"nul.ini", QByteArray("[Name]\r\n1=a\0b\r\n", 15), "NUL"},
        {"sjis.ini", QByteArray("[Name]\r\n1=\x82\r\n"), "シフトJIS"},
        {"bin.ini", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "NUL"},
    };
    for (const Case& c : cases) {
        const QString f = tmp.filePath(QStringLiteral("p/") + c.name);
        ASSERT_TRUE(ptext::replaceFile(f, c.content, nullptr, false));
        QString reason;
        EXPECT_FALSE(CheckLineDefFile(f, &reason)) << c.name;
        // The reason is checked by a part of its text, which tells that the intended test refused
        // the file.
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reasonPart))) << reason.toStdString();
    }
    QString reason;
    // A folder exists but is no file, so it is refused, whereas the missing file below passes.
    EXPECT_FALSE(CheckLineDefFile(tmp.filePath("p"), &reason));  // a folder of that name
    EXPECT_TRUE(CheckLineDefFile(file(), &reason));
    EXPECT_TRUE(CheckLineDefFile(tmp.filePath("missing.ini"), &reason));
}
