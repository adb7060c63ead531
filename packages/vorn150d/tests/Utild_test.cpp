/*
 * Pins down the text, number, colour and curve helpers, mostly with tables of inputs and expected
 * results. The column and scan helpers share the idea of separators that do not count inside
 * quotes, but they differ on positions and trailing separators, so their expectations must not be
 * mixed up. The CSV tests send text through the writers and back through the readers, which ties
 * both sides to one quoting rule. The rounding and curve tests fix the treatment of halves, bounds
 * and segment counts. Tests share no changing state, so they can run in any order.
 */
#include "Utild.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Utild;

namespace {
const QChar comma(u',');
}

TEST(UtildColumns, ReadAndReplace)
{
    // An empty value reads column n, counted from 0; any other value replaces it and returns the
    // whole line. A trailing comma opens an empty last column, so "a,b," accepts "x" at 2, while
    // "a,b" has no column 2 and comes back unchanged. A negative n acts as 0.
    struct Case {
        const char* line;
        int n;
        const char* value;
        const char* expected;
    } cases[] = {
        {R"(a,"b,c",d)", 1, "", R"("b,c")"},
        {"a,b", 2, "", ""},
        {"a,b", 2, "x", "a,b"},
        {"a,,c", 1, "x", "a,x,c"},
        {"a,b,c", 2, "", "c"},
        {"a,b,", 2, "", ""},
        {"a,b,", 2, "x", "a,b,x"},
        {"a,b", -3, "", "a"},
        {R"("q",b)", 0, "zz", "zz,b"},
        {"a,b", 0, "", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d_col(c.line, c.n, comma, c.value), QString(c.expected)) << c.line << " " << c.n;
    }
    // The form without a value strips the quotes, whereas the form used in the table returns them
    // with the column.
    EXPECT_EQ(d_col(R"(a,"b,c",d)", 1), "b,c");
    EXPECT_EQ(dsetcol("a;b;c", 1, u';', "Q"), "a;Q;c");
    // The reader stops at a zero character.
    EXPECT_EQ(d_col(QString("a,b") + QChar(u'\0') + ",c", 2, comma, ""), "");
}

TEST(UtildColumns, CountAndValue)
{
    EXPECT_EQ(dcolcnt("", comma), 0);
    EXPECT_EQ(dcolcnt("a", comma), 1);
    EXPECT_EQ(dcolcnt(R"(a,"b,c")", comma), 2);
    // The trailing separator counts as opening a second column here; stringcountof gives 1 for the
    // same text.
    EXPECT_EQ(dcolcnt("a,", comma), 2);
    const QVariant v = dcolval("x,12,3.5", 1, comma);
    // The type follows the text: "12" becomes an int and "3.5" a double.
    EXPECT_EQ(v.typeId(), QMetaType::Int);
    EXPECT_EQ(v.toInt(), 12);
    EXPECT_EQ(dcolval("x,12,3.5", 2, comma).toDouble(), 3.5);
}

TEST(UtildScan, FieldsOneByOne)
{
    QString f;
    // The position is both input and output, and each call goes on where the last one stopped. The
    // result is the separator's place counted from 1: 3 after ab, then 11, since the :: at 7 lies
    // inside quotes. At the last field the result is 0 and p ends one past the text, at 14.
    int p = 0;
    const QString t = R"(ab::"c::d"::e)";
    EXPECT_EQ(stringstring(f, t, p, "::"), 3);
    EXPECT_EQ(f, "ab");
    EXPECT_EQ(stringstring(f, t, p, "::"), 11);
    EXPECT_EQ(f, R"("c::d")");
    EXPECT_EQ(stringstring(f, t, p, "::"), 0);
    EXPECT_EQ(f, "e");
    EXPECT_EQ(p, int(t.size()) + 1);

    // A partial separator at the end is not part of the field.
    p = 1;
    stringstring(f, "abc:", p, "::");
    EXPECT_EQ(f, "abc");
    // No separator: the whole rest.
    p = 2;
    // Scanning begins at the second character, so the rest is "bc".
    stringstring(f, "abc", p, "");
    EXPECT_EQ(f, "bc");
    p = 1;
    // This variant takes the quote character as an argument. The quoted part fills places 1 to 5,
    // so the separator is found at 6.
    EXPECT_EQ(stringstringq(f, "'a,b',c", p, u'\'', ","), 6);
    EXPECT_EQ(f, "'a,b'");
}

TEST(UtildScan, IndexAndCount)
{
    QString f;
    EXPECT_TRUE(stringindexstring(f, "a,b,c", 2, ","));
    EXPECT_EQ(f, "c");
    // A trailing separator opens no further field for this reader, so index 2 does not exist and
    // the output is emptied.
    EXPECT_FALSE(stringindexstring(f, "a,b,", 2, ","));
    EXPECT_EQ(f, "");
    EXPECT_FALSE(stringindexstring(f, "", 0, ","));

    // A text with a single field is returned whole, whatever the index. That includes "a," below,
    // which comes back with its separator because it counts as one field. With two fields, an
    // index past the end gives an empty string.
    EXPECT_EQ(stringindexstring("a", 3, ","), "a");
    EXPECT_EQ(stringindexstring("a,b", 3, ","), "");
    EXPECT_EQ(stringindexstring("a,b", 1, ","), "b");
    EXPECT_EQ(stringindexstring("a,", 1, ","), "a,");

    EXPECT_EQ(stringcountof("a,b", ","), 2);
    EXPECT_EQ(stringcountof("", ","), 0);
    EXPECT_EQ(stringcountof("a,", ","), 1);
    EXPECT_EQ(stringcountof(R"(a,"b,c",d)", ","), 3);
}

TEST(UtildScan, BackwardSearch)
{
    QString f;
    int p = 0;
    // Starting from 0 means searching from the end. The result is the place just before the
    // separator found: the last backslash is character 5, so 4 is returned and "b.txt" is the
    // field.
    EXPECT_EQ(stringrstring(f, R"(C:\a\b.txt)", p, "\\"), 4);
    EXPECT_EQ(f, "b.txt");
    p = 0;
    // With no separator in the text the whole of it is the field and nothing is left in front,
    // hence 0.
    EXPECT_EQ(stringrstring(f, "abc", p, "x"), 0);
    EXPECT_EQ(f, "abc");
    p = 0;
    EXPECT_EQ(stringrstring(f, "a..b", p, ".."), 1);
    EXPECT_EQ(f, "b");
    p = 0;
    EXPECT_EQ(stringrstring(f, "abc", p, ""), 3);
    EXPECT_EQ(f, "c");
    p = 0;
    EXPECT_EQ(stringrstring(f, "", p, "x"), 0);
}

TEST(UtildCsv, QuotingHelpers)
{
    // One quote is taken from each end and inner quotes stay. A lone quote is left alone, since it
    // cannot be both the opening and the closing one.
    EXPECT_EQ(d_trim2(R"("a")", u'"'), "a");
    EXPECT_EQ(d_trim2(R"(")", u'"'), R"(")");
    EXPECT_EQ(d_trim2(R"("a"b")", u'"'), R"(a"b)");
    EXPECT_EQ(d_undquotedstr("'a'"), "'a'");
    // Quotes are added only where the text needs them, here because of the comma.
    EXPECT_EQ(d_dquotedstr("a,b"), R"("a,b")");
    EXPECT_EQ(d_dquotedstr("ab"), "ab");
}

// A text with a quote goes through the writers and back through the readers unchanged.
TEST(UtildCsv, WritersAndReadersAgreeOnQuotes)
{
    const QStringList texts = {"plain", "a,b", R"(say "hi", ok)", R"(")", R"(x"y)"};
    QString line;
    for (const QString& t : texts)
        line += (line.isEmpty() ? "" : ",") + d_dquotedstr(t);
    // The count has to agree first, or the columns compared below would be shifted against the
    // texts.
    ASSERT_EQ(dcolcnt(line, comma), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(d_col(line, i), texts[i]);

    QStringList list = {"a", "", R"(b"c)", "d,e", ""};
    const QString csv = stringsGetCsv(list, 0);
    EXPECT_EQ(csv, R"("a",,"b""c","d,e")");
    // The rows start as "junk" to prove that they are overwritten. The last entry has no field in
    // the CSV text, so its row must be cleared, not left as it was.
    QStringList back(5, "junk");
    EXPECT_EQ(stringsSetCsv(back, 0, csv), 0);
    EXPECT_EQ(back, list);
}

TEST(UtildCsv, FormatLine)
{
    const QVariantList v = {1, true, 2.5, QString(R"(a"b)")};
    // The second argument is the last index to write, so 3 covers all four values, 1 covers two
    // and -1 none. True is written as -1, and a quote inside a string is doubled.
    EXPECT_EQ(stringformatcsv(v, 3), R"(1,-1,2.5,"a""b")");
    EXPECT_EQ(stringformatcsv(v, -1), "");
    EXPECT_EQ(stringformatcsv(v, 1), "1,-1");
    // An end index past the list stops at its last value. Doubles keep one to three decimals, and
    // a PText is written raw, so its comma is not protected by quotes.
    EXPECT_EQ(stringformatcsv({false, 3.0, 1.23456, QVariant::fromValue(PText{"raw,x"})}, 9),
              "0,3.0,1.235,raw,x");
    // A value with no text form leaves its field empty but keeps the separator, so later columns
    // do not move.
    EXPECT_EQ(stringformatcsv({QVariant(QPoint(1, 2)), 7}, 1), ",7");
}

TEST(UtildCsv, StringsToCsvAndBack)
{
    // Empty entries at the end are dropped, while the one in the middle keeps its place as an
    // empty field.
    EXPECT_EQ(stringsGetCsv({"a", "", "b", ""}, 0), R"("a",,"b")");
    EXPECT_EQ(stringsGetCsv({"a", "b"}, 2), "");
    EXPECT_EQ(stringsGetCsv({"", ""}, 0), "");
    QStringList l = {"x", "y", "z", "w"};
    // Filling starts at index 1, so "x" stays. Blanks around the quoted field are ignored, and the
    // row left without a field is emptied.
    stringsSetCsv(l, 1, R"( "p" ,q)");
    EXPECT_EQ(l, QStringList({"x", "p", "q", ""}));
}

TEST(UtildNumbers, LeadingNumber)
{
    // The number starts at the first digit or minus sign and runs over digits and dots, so ".5"
    // gives "5" but "-.5" is kept whole. A later minus sign ends it, which leaves just "-" from
    // "--3". Repeated dots are not rejected here.
    struct Case {
        const char* text;
        const char* number;
    } cases[] = {
        {"abc12.3xyz", "12.3"}, {".5", "5"},  {"-.5", "-.5"}, {"1-2", "1"},
        {"x", ""},              {"", ""},     {"--3", "-"},   {"a-1.2.3b", "-1.2.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dvals(c.text), QString(c.number)) << c.text;
    // No fixed buffer: long digit runs stay whole.
    const QString longNum(3000, u'7');
    EXPECT_EQ(dvals("n" + longNum), longNum);
}

TEST(UtildNumbers, Conversions)
{
    QVariant v = dval("12");
    EXPECT_EQ(v.typeId(), QMetaType::Int);
    EXPECT_EQ(v.toInt(), 12);
    v = dval("12.50");
    EXPECT_EQ(v.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(v.toDouble(), 12.5);
    // Text without a number gives a double 0.0, not an int, so callers cannot rely on the type
    // alone for a zero.
    v = dval("abc");
    EXPECT_EQ(v.typeId(), QMetaType::Double);
    EXPECT_EQ(v.toDouble(), 0.0);
    v = dval("99999999999");   // too large for 32 bits: a double
    EXPECT_EQ(v.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(v.toDouble(), 99999999999.0);

    // The fraction is cut towards zero, so -3.7 gives -3, not -4.
    EXPECT_EQ(datoi("-3.7"), -3);
    EXPECT_EQ(datoi("L=42mm"), 42);
    EXPECT_EQ(datoi("none"), 0);
    EXPECT_EQ(datoi("-.5"), 0);
    EXPECT_DOUBLE_EQ(datof("W 1.25m"), 1.25);
    // The run "1.2.3" is taken as a whole and is not a valid number, so the result is 0.0, not
    // 1.2.
    EXPECT_EQ(datof("1.2.3"), 0.0);
    // Unlike datof, this needs the whole text to be a number: blanks around it are allowed and an
    // exponent is understood, but "12a" gives 0.
    EXPECT_DOUBLE_EQ(stringtodouble(" 1e3 "), 1000.0);
    EXPECT_EQ(stringtodouble("12a"), 0.0);

    // Only the kinds of character are checked, not whether they form a number, so an empty text
    // and "--." both pass while the e of an exponent fails.
    EXPECT_TRUE(disnumber(""));
    EXPECT_TRUE(disnumber("--."));
    EXPECT_FALSE(disnumber("1e5"));
    EXPECT_TRUE(disnumber("-12.5"));
}

TEST(UtildNumbers, FormatFloatPictures)
{
    // Halves round away from zero as the decimal number reads: 2.675 gives 2.68 although the
    // stored binary value is slightly below it. A result that rounds to zero loses its minus sign,
    // as -0.0004 does. Sections after a semicolon serve negative values and zero. The last rows
    // lie on both sides of 1e15, where whole numbers must still show all their digits.
    struct Case {
        const char* fmt;
        double v;
        const char* expected;
    } cases[] = {
        {"0.###", 1.0, "1"},          {"0.###", 1.23456, "1.235"},  {"0.###", -0.0004, "0"},
        {"0.0##", 2.5, "2.5"},        {"0.0##", 3.0, "3.0"},        {"0.0##", 0.1 + 0.2, "0.3"},
        {"0.00", 2.675, "2.68"},      {"0.00", -2.675, "-2.68"},    {"0", 2.5, "3"},
        {"0", -2.5, "-3"},            {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0", 1234567.0, "1,234,567"},                          {"0.###", 0.9999, "1"},
        {"000", 7.0, "007"},          {"#.##", 0.5, ".5"},          {"0.0", 99.96, "100.0"},
        {"0.00;(0.00)", -1.5, "(1.50)"}, {"0.0;-0.0;zero", 0.0, "zero"},
        {"0.###", 300.0, "300"},      {"0.######", 1.0 / 300.0, "0.003333"},
        {"0.0##", 0.0, "0.0"},        {"0.00", 0.0, "0.00"},        {"#,##0.00", 0.0, "0.00"},
        // whole numbers under plain pictures of zeros
        {"0.000", -0.0, "0.000"},     {"0", -0.0, "0"},             {"0.000", -7.0, "-7.000"},
        {"0", 999999999999999.0, "999999999999999"},               {"0.0", 42.0, "42.0"},
        {"0.000", -999999999999999.0, "-999999999999999.000"},     {"0.000", 1e15, "1000000000000000.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.fmt, c.v), QString(c.expected)) << c.fmt << " " << c.v;
    // An empty picture gives the general form: the shortest digits, with a large exponent written
    // as E and no plus sign.
    EXPECT_EQ(FormatFloat("", 0.1), "0.1");
    EXPECT_EQ(FormatFloat("", 1e20), "1E20");
}

TEST(UtildStrings, SmallHelpers)
{
    // Positions count from 1; outside the text the result is the zero character.
    EXPECT_EQ(stringichr("abc", 1), u'a');
    EXPECT_EQ(stringichr("abc", 0), QChar(u'\0'));
    EXPECT_EQ(stringichr("abc", 4), QChar(u'\0'));

    QString s = "abcdef";
    // Three characters from place 2 are replaced, and the result is the place after the new text,
    // 2 + 2 = 4. A start past the end appends, but the result still counts from the given place: 5
    // + 1 = 6.
    EXPECT_EQ(dstringreplace(s, 2, 3, "XY"), 4);
    EXPECT_EQ(s, "aXYef");
    s = "ab";
    EXPECT_EQ(dstringreplace(s, 5, 1, "Z"), 6);
    EXPECT_EQ(s, "abZ");

    EXPECT_FALSE(stringboolean("0", true));
    EXPECT_FALSE(stringboolean("false", true));
    EXPECT_TRUE(stringboolean("1", false));
    EXPECT_TRUE(stringboolean("true", false));
    // Upper case is not recognised, so this pair just returns its defaults.
    EXPECT_TRUE(stringboolean("TRUE", true));
    EXPECT_FALSE(stringboolean("TRUE", false));

    // The separator follows the style of the folder: a backslash after C:\a, a slash after
    // /home/u/data. One that is already there is not doubled.
    EXPECT_EQ(stringadddir(R"(C:\a)", "b"), R"(C:\a\b)");
    EXPECT_EQ(stringadddir(R"(C:\a\)", "b"), R"(C:\a\b)");
    EXPECT_EQ(stringadddir("", "b"), "/b");
    EXPECT_EQ(stringadddir("/home/u/data/", "b"), "/home/u/data/b");
    EXPECT_EQ(stringadddir("/home/u/data", "b"), "/home/u/data/b");

    s = "x\r\n\r\n";
    stringtrimreturn(s);
    EXPECT_EQ(s, "x");
    // A text made of nothing but one line break is left as it is.
    s = "\r\n";
    stringtrimreturn(s);
    EXPECT_EQ(s, "\r\n");

    // Blanks at both ends are removed before the separator is added, and a blank text stays empty
    // so that it does not turn into a root folder. d_excbs does not trim: the last check keeps its
    // blanks.
    EXPECT_EQ(d_incbs("  C:\\a  "), "C:\\a\\");
    EXPECT_EQ(d_incbs(" \t"), "");
    EXPECT_EQ(d_incbs("C:\\a\\"), "C:\\a\\");
    EXPECT_EQ(d_excbs("C:\\a\\"), "C:\\a");
    EXPECT_EQ(d_incbs("/home/u/data"), "/home/u/data/") << "folders of this platform keep its separator";
    EXPECT_EQ(d_incbs("/home/u/data/"), "/home/u/data/");
    EXPECT_EQ(d_excbs("/home/u/data/"), "/home/u/data");
    EXPECT_EQ(d_excbs(" C:\\a "), " C:\\a ");

    // Counts CP932 bytes: 1 + 1 for ab, 2 for the kanji and 1 for the half-width kana.
    EXPECT_EQ(d_ansistrlen(u"ab漢ｱ"), 5);
    EXPECT_EQ(d_ansistrlen(static_cast<const char16_t*>(nullptr)), 0);

    EXPECT_EQ(d_swapendian4(0x11223344u), 0x44332211u);
    std::uint32_t a = 1, b = 2;
    d_swap32(&a, &b);
    EXPECT_EQ(a, 2u);
    EXPECT_EQ(b, 1u);

    const TRect r{0, 0, 10, 5};
    // All edges belong to the rectangle, the right and bottom ones included.
    EXPECT_TRUE(intrect(r, 10, 5));
    EXPECT_TRUE(intrect(r, 0, 0));
    EXPECT_FALSE(intrect(r, 11, 0));
    EXPECT_FALSE(intrect(r, 0, -1));
}

TEST(UtildStrings, Wildcards)
{
    // The pattern has to cover the whole text, so "abc" does not match "abcd". A star may stand
    // for nothing, which lets "a**c" match, while a question mark takes exactly one character,
    // Japanese ones included.
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"abc", "a*c", true},      {"abc", "a?c", true},    {"abc", "", false},
        {"", "", true},            {"abc", "a*", true},     {"abc", "b*", false},
        {"abc", "*c", true},       {"abc", "*b", false},    {"abc", "abc", true},
        {"abcd", "abc", false},    {"ab", "abc", false},    {"abc", "*", true},
        {"file.sfi", "*.sfi", true}, {"file.sfp", "*.sfi", false},
        {"a.b.c", "*.c", true},    {"", "a", false},        {"", "*a", false},
        {"abc", "a**c", true},     {"図面1.sfi", "図面?.sfi", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stringcompare(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
}

TEST(UtildStrings, Lists)
{
    EXPECT_TRUE(stringsisempty({}));
    EXPECT_TRUE(stringsisempty({"", ""}));
    EXPECT_FALSE(stringsisempty({"", " "}));

    // The entry "x" needs no pattern of its own, but the pattern "y", which nothing matches, makes
    // the next result false.
    EXPECT_TRUE(stringscompare({"abc", "x"}, {"a*"}));
    EXPECT_FALSE(stringscompare({"abc", "x"}, {"a*", "y"}));

    QStringList a = {"1", "2", "3"}, b = {"x"};
    // Entries are exchanged only as far as the shorter list reaches; the rest of the longer one
    // stays.
    stringsSwap(a, b);
    EXPECT_EQ(a, QStringList({"x", "2", "3"}));
    EXPECT_EQ(b, QStringList({"1"}));

    QStringList t = {"a", "", " ", "", ""};
    // Trimming stops at the first entry from the end that has any character, and a single blank
    // counts as one.
    stringsTrimBottom(t);
    EXPECT_EQ(t, QStringList({"a", "", " "}));
    QStringList e = {"", ""};
    stringsTrimBottom(e);
    EXPECT_TRUE(e.isEmpty());
}

TEST(UtildStrings, FormatWithValues)
{
    // The last argument is the highest value index that may be used. That is why "%d %d" with two
    // values and index 0 is returned unformatted further down.
    EXPECT_EQ(d_format("%d-%s", {12, QString("管")}, 1), "12-管");
    EXPECT_EQ(d_format("%.2f%%", {2.345}, 0), "2.35%");   // printf rounding of the binary value
    EXPECT_EQ(d_format("%5s|%-3d|", {QString("ab"), 7}, 1), "   ab|7  |");
    EXPECT_EQ(d_format("%x", {255}, 0), "ff");
    // A value of the wrong kind, or a missing one, leaves the format as it is.
    EXPECT_EQ(d_format("%d", {QString("x")}, 0), "%d");
    EXPECT_EQ(d_format("%d %d", {1}, 0), "%d %d");
    EXPECT_EQ(d_format("%d %d", {1, 2}, 0), "%d %d");
    EXPECT_EQ(d_format("%q", {1}, 0), "%q");
}

TEST(UtildRound, Modes)
{
    // Here n is a power of ten: -2 rounds to hundredths, 2 to hundreds. Down and Up go towards
    // minus and plus infinity, so -2.341 goes down to -2.35. MidMid works in half steps: a rest
    // below 0.3 drops to the whole, from 0.3 to below 0.8 becomes 0.5, and from 0.8 goes up,
    // mirrored for negatives. A small tolerance lets 2.4999999999 count as a half and give 3.
    struct Case {
        d_troundtype mode;
        double x;
        int n;
        double expected;
    } cases[] = {
        {troundMid, 2.345, -2, 2.35},     {troundMid, -2.345, -2, -2.35},
        {troundDown, -2.341, -2, -2.35},  {troundUp, 2.341, -2, 2.35},
        {troundDown, 2.349, -2, 2.34},    {troundUp, -2.349, -2, -2.34},
        {troundMidMid, 1.29, 0, 1.0},     {troundMidMid, 1.3, 0, 1.5},
        {troundMidMid, 1.79, 0, 1.5},     {troundMidMid, 1.8, 0, 2.0},
        {troundMidMid, -1.3, 0, -1.5},    {troundMidMid, -1.29, 0, -1.0},
        {troundMid, 1234, 2, 1200},       {troundMid, 1250, 2, 1300},
        {troundNone, 1.23456, -2, 1.23456}, {troundMid, 2.4999999999, 0, 3.0},
        {troundMid, 0.285, -2, 0.29},     {troundDown, 3e9, 0, 3e9},
        {troundUp, 4.0, 0, 4.0},          {troundMid, 1.005, -2, 1.01},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(d_tround(c.mode, c.x, c.n), c.expected, 1e-12)
            << int(c.mode) << " " << c.x << " " << c.n;
    EXPECT_EQ(d_tround(troundMid, 1234, 2), 1200.0);
    // A mode outside the known ones returns the value unrounded.
    EXPECT_EQ(d_tround(static_cast<d_troundtype>(9), 1.23456, -2), 1.23456);

    // With bounds the result stays within them.
    EXPECT_EQ(d_tround(troundMid, 7.4, 0, 0.0, 5.0), 5.0);
    EXPECT_EQ(d_tround(troundMid, -7.4, 0, 0.0, 5.0), 0.0);
    EXPECT_EQ(d_tround(troundMid, 3.4, 0, 0.0, 5.0), 3.0);
}

TEST(UtildRound, OtherRounding)
{
    EXPECT_EQ(d_roundi(2.5), 3);
    EXPECT_EQ(d_roundi(-2.5), -3);
    EXPECT_EQ(d_roundi(2.49), 2);
    EXPECT_DOUBLE_EQ(d_round2(2.345, -1), 2.3);
    EXPECT_DOUBLE_EQ(d_round2(-0.05, -1), -0.1);
    // Uses the same half steps as troundMidMid, scaled by the power of ten: 13.1 at 1 is 1.31
    // tens, which becomes 1.5 tens, or 15.
    EXPECT_DOUBLE_EQ(d_mround(1.31, 0), 1.5);
    EXPECT_DOUBLE_EQ(d_mround(1.85, 0), 2.0);
    EXPECT_DOUBLE_EQ(d_mround(-1.25, 0), -1.0);
    EXPECT_DOUBLE_EQ(d_mround(13.1, 1), 15.0);

    // The bounds are crossed here, low 10 and high 3, and the upper one wins.
    EXPECT_EQ(ditrim(5, 10, 3), 3);
    EXPECT_EQ(ditrim(-1, 0, 9), 0);
    EXPECT_EQ(d_sgn(-0.5f), -1);
    EXPECT_EQ(d_sgn(0.0f), 0);
    EXPECT_EQ(d_sgn(3.0f), 1);

    // The divisor is taken off only while the value is above it, so a full turn stays 360 and does
    // not become 0. Negative values are left alone.
    EXPECT_EQ(d_fmod(720, 360), 360);
    EXPECT_EQ(d_fmod(370, 360), 10);
    EXPECT_EQ(d_fmod(-30, 360), -30);
    EXPECT_EQ(d_fmod(30, 0), 30);     // no divisor: unchanged, and no endless loop
    EXPECT_EQ(d_fmod(30, -5), 30);

    // The difference is brought into -180 to 180 by a full turn: 10 - 350 = -340 becomes 20. Both
    // ends of the range are kept, so the sign of a half turn depends on the argument order.
    EXPECT_EQ(d_anglediff(10, 350), 20);
    EXPECT_EQ(d_anglediff(350, 10), -20);
    EXPECT_EQ(d_anglediff(180, 0), 180);
    EXPECT_EQ(d_anglediff(0, 180), -180);
}

TEST(UtildColour, Channels)
{
    // Only the low byte of a channel is used, so 0x112 becomes 0x12. Red sits in the lowest byte
    // of the packed colour, which gives 0x563412.
    const Trgb t = color2rgb(0x112, 0x34, 0x56);
    EXPECT_EQ(t.r, 0x12);
    EXPECT_EQ(rgb2color(t), 0x563412u);
    Trgb o;
    color2rgb(o, 0x80563412u);
    EXPECT_EQ(o.r, 0x12);
    EXPECT_EQ(o.g, 0x34);
    EXPECT_EQ(o.b, 0x56);

    // Channels are limited one by one with no carry into the next: 0x80 + 0x90 stops at 0xFF, and
    // the subtraction below stops at 0.
    EXPECT_EQ(coloradd(0x808080u, 0x909090u), 0xFFFFFFu);
    EXPECT_EQ(colorsub(0x101010u, 0x202020u), 0u);
    // The mean is rounded down: 3 / 2 gives 1 in each channel.
    EXPECT_EQ(colormid(0x000000u, 0x030303u), 0x010101u);
    // The system-colour flag byte never reaches a result.
    EXPECT_EQ(coloradd(0xFF000001u, 0x80000001u), 0x000002u);
    EXPECT_EQ(colormid(0xFF0000FFu, 0x000000FFu), 0x0000FFu);

    const QPen pen = dcreatepen(3, 1, 0x0000FFu);
    EXPECT_EQ(pen.style(), Qt::DashLine);
    EXPECT_EQ(pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
    EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
    EXPECT_EQ(pen.width(), 3);
    // A non-cosmetic pen is scaled with the painter's transformation, so its width is in drawing
    // units.
    EXPECT_FALSE(pen.isCosmetic());
}

TEST(UtildCurve, EllipseArcToBezier)
{
    TDPointArray pts;
    // Equal start and end angles mean a full turn. A chain of s segments has 3s + 1 points,
    // because neighbours share an end, so 52 points are 17 segments. The array is filled anew by
    // each call.
    EXPECT_TRUE(d_draw_ellipse2beze(pts, 0, 0, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(pts.size(), 52);
    EXPECT_TRUE(d_draw_ellipse2beze(pts, 0, 0, 1, 1, 0, 0, 0, 3));
    EXPECT_EQ(pts.size(), 4);
    EXPECT_TRUE(d_draw_ellipse2beze(pts, 0, 0, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(pts.size(), 4);
    // The last argument limits the points: small values still give one segment, and 1000 is held
    // to 85 segments, or 256 points. With 0 the sweep decides the count.
    EXPECT_TRUE(d_draw_ellipse2beze(pts, 0, 0, 1, 1, 0, 0, 0, 1000));
    EXPECT_EQ(pts.size(), 3 * 85 + 1);

    // A quarter of an ellipse of radii 4 and 2, centred at (10, 20), turned by 90°.
    const double pi = std::acos(-1.0);
    d_draw_ellipse2beze(pts, 10, 20, 4, 2, pi / 2, 0, pi / 2, 0);
    ASSERT_EQ(pts.size(), 3 * 5 + 1);   // round(4) + 1 segments
    // The start (4, 0) turned by 90° is (0, 4), which lies at (10, 24) from the centre. The end
    // (0, 2) turns into (-2, 0), hence (8, 20).
    EXPECT_NEAR(pts.front().x, 10, 1e-12);
    EXPECT_NEAR(pts.front().y, 24, 1e-12);
    EXPECT_NEAR(pts.back().x, 8, 1e-12);
    EXPECT_NEAR(pts.back().y, 20, 1e-12);
    // Each segment end lies on the ellipse; the curve midpoints stay close to it.
    for (int s = 0; s < 5; ++s) {
        const auto& p0 = pts[3 * s];
        const auto& p1 = pts[3 * s + 1];
        const auto& p2 = pts[3 * s + 2];
        const auto& p3 = pts[3 * s + 3];
        // The point of a cubic Bezier curve at its middle parameter is its four points weighted 1,
        // 3, 3, 1 over 8; the centre is then taken off.
        const double mx = (p0.x + 3 * p1.x + 3 * p2.x + p3.x) / 8 - 10;
        const double my = (p0.y + 3 * p1.y + 3 * p2.y + p3.y) / 8 - 20;
        // In the unturned frame u = y / 4... after 90° the x axis of the ellipse points up.
        const double u = my / 4, v = -mx / 2;
        // The tolerance is wider than for segment ends because a Bezier curve only approximates an
        // ellipse between them.
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-5);
        const double ex = (p3.x - 10), ey = (p3.y - 20);
        EXPECT_NEAR((ey / 4) * (ey / 4) + (ex / 2) * (ex / 2), 1.0, 1e-12);
    }

    // End before start runs through the 0 direction: from 350° to 10° is a 20° sweep.
    d_draw_ellipse2beze(pts, 0, 0, 1, 1, 0, 350 * pi / 180, 10 * pi / 180, 0);
    // One segment per 22.5° plus one: 20° rounds to 1, so there are 2. An unadjusted sweep of
    // -340° would not give this count.
    EXPECT_EQ(pts.size(), 3 * 2 + 1);
    EXPECT_NEAR(pts.back().x, std::cos(10 * pi / 180), 1e-12);
    EXPECT_NEAR(pts.back().y, std::sin(10 * pi / 180), 1e-12);
}
