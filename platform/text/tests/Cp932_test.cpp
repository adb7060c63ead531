#include "text/Cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

using namespace ptext;

namespace {

struct Case {
    const char* bytes;
    const char16_t* text;
};

// Real CP932 byte strings and the text they hold, both directions.
const Case kCases[] = {
    {"", u""},
    {"abc\\~", u"abc\\~"},                       // 5C stays backslash, 7E stays tilde
    {"\xB1\xB2\xDF", u"ｱｲﾟ"},                    // half-width katakana
    {"\x82\xA0\x83\x41\x8A\xBF\x8E\x9A", u"あア漢字"},
    {"\x87\x40\x87\x53", u"①⑳"},                // NEC row 13
    {"\x81\x60", u"～"},                         // FULLWIDTH TILDE, not WAVE DASH
    {"\x81\x5F\x81\x7C\x81\x91\x81\x92\x81\xCA", u"＼－￠￡￢"},
    {"\x87\x8A\x87\x8D", u"㈱㍾"},
    {"\xFB\xFC", u"髙"},                          // IBM extension
    {"\xFA\x40\xFA\x49", u"ⅰⅹ"},                 // small roman numerals: IBM rows, not ED-EE
    {"\x87\x54\x87\x5D", u"ⅠⅩ"},                 // capital roman numerals: NEC row 13
    {"\x81\xE0\x81\xDF\x81\xE7\x81\xE3\x81\xDB\x81\xDA\x81\xE6\x81\xBF\x81\xBE", u"≒≡∫√⊥∠∵∩∪"},
    {"\x87\x93\x87\x98\x87\x99", u"∮∟⊿"},
    {"\xFA\x5C", u"纊"},                          // also at ED40; written as FA5C
    {"\xF0\x40", u"\uE000"},                     // user-defined area
    {"\x88\x9F\x0D\x0A\x31", u"亜\r\n1"},
};

} // namespace

TEST(Cp932, TableRoundTrips)
{
    for (const Case& c : kCases) {
        const QByteArray bytes(c.bytes);
        const QString text = QString::fromUtf16(c.text);
        int bad = -1, unm = -1;
        EXPECT_EQ(fromCp932(bytes, &bad), text) << c.bytes;
        EXPECT_EQ(bad, 0) << c.bytes;
        EXPECT_EQ(toCp932(text, &unm), bytes) << text.toStdString();
        EXPECT_EQ(unm, 0);
        EXPECT_TRUE(isCp932Encodable(text));
    }
}

TEST(Cp932, DuplicateCodesDecodeToOneCharacter)
{
    // The NEC-selected IBM rows and NEC row 13 duplicates are read, and written the Windows way.
    struct Dup {
        const char* read;
        const char* written;
    } dups[] = {
        {"\xED\x40", "\xFA\x5C"}, {"\xEE\xEF", "\xFA\x40"}, {"\xEE\xF9", "\x81\xCA"},
        {"\xFA\x54", "\x81\xCA"}, {"\x87\x90", "\x81\xE0"}, {"\x87\x9A", "\x81\xE6"},
        {"\xFA\x5B", "\x81\xE6"}, {"\xFA\x4A", "\x87\x54"},
    };
    for (const Dup& d : dups) {
        const QString t = fromCp932(QByteArray(d.read));
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(toCp932(t), QByteArray(d.written)) << d.read;
    }
}

TEST(Cp932, UndecodableBytesAreReplacedAndCounted)
{
    struct Bad {
        QByteArray bytes;
        const char16_t* text;
        int bad;
    } cases[] = {
        {QByteArray("\x80", 1), u"\uFFFD", 1},
        {QByteArray("a\xA0" "b", 3), u"a\uFFFDb", 1},
        {QByteArray("\xFD\xFE\xFF", 3), u"\uFFFD\uFFFD\uFFFD", 3},
        {QByteArray("x\x82", 2), u"x\uFFFD", 1},         // lead byte at the end
        {QByteArray("\x82" "1", 2), u"\uFFFD" "1", 1},    // lead byte, then a byte that cannot trail
        {QByteArray("\x85\x40", 2), u"\uFFFD", 2},       // lead and trail, no character there
        {QByteArray("\x82\xA0\x00z", 4), u"あ\0z", 0},
    };
    for (const Bad& c : cases) {
        int bad = -1;
        const QString expect = QString::fromUtf16(c.text, c.bytes.size() == 4 ? 3 : -1);
        EXPECT_EQ(fromCp932(c.bytes, &bad), expect) << c.bytes.toHex().constData();
        EXPECT_EQ(bad, c.bad) << c.bytes.toHex().constData();
    }
}

TEST(Cp932, UnmappableCharactersBecomeQuestionMarks)
{
    int unm = -1;
    EXPECT_EQ(toCp932(u"a\u00E9b\U0001F600c", &unm), QByteArray("a?b?c"));
    EXPECT_EQ(unm, 2); // a surrogate pair is one character
    EXPECT_FALSE(isCp932Encodable(u"\u00E9"));
    EXPECT_FALSE(isCp932Encodable(u"〜")); // WAVE DASH has no code; ～ (U+FF5E) does
    const char16_t lone[] = {0xD800, 0};
    EXPECT_EQ(toCp932(QStringView(lone)), QByteArray("?"));
}

// Every character the system converter writes is written the same here, and every code it reads
// is read the same.
TEST(Cp932, AgreesWithSystemConverter)
{
    iconv_t enc = iconv_open("CP932", "UTF-16LE");
    ASSERT_NE(enc, reinterpret_cast<iconv_t>(-1));
    int compared = 0;
    for (unsigned u = 1; u < 0x10000; ++u) {
        if (u >= 0xD800 && u < 0xE000) continue;
        char16_t in = char16_t(u);
        char* ip = reinterpret_cast<char*>(&in);
        size_t il = 2;
        char out[8];
        char* op = out;
        size_t ol = sizeof out;
        iconv(enc, nullptr, nullptr, nullptr, nullptr);
        const bool ok = iconv(enc, &ip, &il, &op, &ol) != size_t(-1);
        const QString s{QChar(char16_t(u))};
        if (!ok) {
            EXPECT_FALSE(isCp932Encodable(s)) << std::hex << u;
            continue;
        }
        const QByteArray expect(out, int(sizeof out - ol));
        if (fromCp932(expect) != s) {
            // The system converter's one-way "best fit" (¥ to 5C, ¢ to 8191): a look-alike would
            // change meaning (¥ would become a path separator), so it is not written.
            EXPECT_FALSE(isCp932Encodable(s)) << std::hex << u;
            continue;
        }
        EXPECT_EQ(toCp932(s), expect) << std::hex << u;
        ++compared;
    }
    iconv_close(enc);
    EXPECT_GT(compared, 7000);
}
