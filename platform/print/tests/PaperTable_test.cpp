/*
 * Checks the paper table in both directions, from number to paper to Qt size and back, then the
 * name search, the list text and the printer state texts. Most of it needs no installed printer;
 * the last test asks for a name no system is expected to have.
 */
#include "print/PaperTable.h"
#include "print/Printers.h"

#include <gtest/gtest.h>

using namespace pprint;

TEST(PaperTable, NamesNumbersAndSizesAgree)
{
    struct Case {
        int number;
        const char* name;
        int w, h;  // tenths of a millimetre
        QPageSize::PageSizeId qt;
    } cases[] = {
        {9, "A4", 2100, 2970, QPageSize::A4},
        {8, "A3", 2970, 4200, QPageSize::A3},
        {66, "A2", 4200, 5940, QPageSize::A2},
        {256, "A1", 5940, 8410, QPageSize::A1},
        {257, "A0", 8410, 11890, QPageSize::A0},
        {11, "A5", 1480, 2100, QPageSize::A5},
        {12, "B4 (JIS)", 2570, 3640, QPageSize::JisB4},
        {13, "B5 (JIS)", 1820, 2570, QPageSize::JisB5},
        {42, "B4 (ISO)", 2500, 3530, QPageSize::B4},
        {43, "はがき", 1000, 1480, QPageSize::Postcard},
        {1, "レター", 2159, 2794, QPageSize::Letter},
    };
    for (const Case& c : cases) {
        const Paper p = paperByNumber(c.number);
        EXPECT_EQ(p.name, QString::fromUtf8(c.name)) << c.number;
        EXPECT_EQ(p.width, c.w) << c.name;
        EXPECT_EQ(p.height, c.h) << c.name;
        // Each paper listed here has a Qt size of its own, so pageSize() must return that id and
        // not a custom size.
        EXPECT_EQ(p.pageSize().id(), c.qt) << c.name;
        // Back from the page size, in either orientation.
        EXPECT_EQ(paperForPageSize(QPageSize(c.qt)).number, c.number) << c.name;
        const QSizeF mm = QPageSize(c.qt).size(QPageSize::Millimeter);
        // Swapping the sides, such as 297 x 210 mm for A4, must still lead to the same number.
        EXPECT_EQ(paperForPageSize(QPageSize(mm.transposed(), QPageSize::Millimeter)).number, c.number) << c.name;
    }
    EXPECT_TRUE(paperByNumber(0).isNull());
    EXPECT_TRUE(paperByNumber(9999).isNull());
    // A failed lookup stays recognisable after conversion: the null paper gives an invalid page
    // size.
    EXPECT_FALSE(paperByNumber(9999).pageSize().isValid());
}

TEST(PaperTable, SearchByPartOfTheName)
{
    // Several names fit more than one paper, so the table order decides: "B4" gives JIS 12 before
    // ISO 42, and "はがき" gives 43 before the double card 69, whose name also contains it.
    struct Case {
        const char* name;
        int number;  // 0: none found
    } cases[] = {
        {"A4", 9}, {"a3", 8}, {"B4", 12}, {"B5", 13}, {"ISO", 42}, {"はがき", 43}, {"A7", 0}, {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findPaper(paperTable(), QString::fromUtf8(c.name)).number, c.number) << c.name;
}

TEST(PaperTable, ListTextHasOneLinePerPaper)
{
    // The last line ends in CR LF as well, and an empty list gives empty text.
    const QList<Paper> two{paperByNumber(9), paperByNumber(12)};
    EXPECT_EQ(paperListText(two), QStringLiteral("A4=9,2100,2970\r\nB4 (JIS)=12,2570,3640\r\n"));
    EXPECT_EQ(paperListText({}), QString());
}

TEST(PrinterState, TextsOfTheStatusLine)
{
    EXPECT_EQ(stateText(QPrinter::Idle), QStringLiteral("準備完了"));
    EXPECT_EQ(stateText(QPrinter::Active), QStringLiteral("印刷中"));
    EXPECT_EQ(stateText(QPrinter::Aborted), QStringLiteral("一時停止"));
    EXPECT_EQ(stateText(QPrinter::Error), QStringLiteral("エラー"));
    EXPECT_EQ(printerDetails(QStringLiteral("どこにもないプリンター")).state, QStringLiteral("エラー"));
}
