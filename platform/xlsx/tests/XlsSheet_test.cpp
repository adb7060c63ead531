#include "xlsx/XlsSheet.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pxlsx;

TEST(XlsSheet, ColumnNames)
{
    struct Case {
        int index;
        const char* name;
    } cases[] = {{0, "A"}, {2, "C"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {77, "BZ"}, {701, "ZZ"}, {702, "AAA"}, {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(columnName(c.index), QString::fromLatin1(c.name)) << c.index;
    EXPECT_EQ(cellName(2, 3), QStringLiteral("C3"));
}

TEST(XlsSheet, GridRowsStartAtC3AndSkipHiddenColumns)
{
    // Column 0 holds row numbers; column 2 is hidden (width 0).
    const QList<QStringList> rows{
        {QString(), QStringLiteral("名称"), QStringLiteral("隠し"), QStringLiteral("数量")},
        {QStringLiteral("1"), QStringLiteral("管"), QStringLiteral("x"), QStringLiteral("001")},
    };
    const QList<int> widths{30, 80, 0, 60};
    XlsSheet s;
    // What an earlier export left in the range is cleared; A and B are left alone.
    s.setCell(3, 5, QStringLiteral("old"));
    s.setCell(4, 6, QStringLiteral("old"));
    s.setCell(3, 1, QStringLiteral("keep"));
    placeGridRows(s, rows, widths, 0);
    EXPECT_EQ(s.cell(3, 3), QStringLiteral("名称"));
    EXPECT_EQ(s.cell(3, 4), QStringLiteral("数量"));
    EXPECT_EQ(s.cell(4, 3), QStringLiteral("管"));
    EXPECT_EQ(s.cell(4, 4), QStringLiteral("001"));
    EXPECT_EQ(s.cell(3, 5), QString());
    EXPECT_EQ(s.cell(4, 6), QString());
    EXPECT_EQ(s.cell(3, 1), QStringLiteral("keep"));
    EXPECT_EQ(s.textColumns, 78);

    // Into an existing workbook the headings are not written: sheet row 1 lands in row 4.
    XlsSheet t;
    placeGridRows(t, rows, widths, 1);
    EXPECT_EQ(t.cell(3, 3), QString());
    EXPECT_EQ(t.cell(4, 3), QStringLiteral("管"));
}

TEST(XlsSheet, MarkersAreFilledInPlace)
{
    XlsSheet s;
    s.setCell(1, 1, QStringLiteral("申請者 {{氏名}} 様"));
    s.setCell(2, 2, QStringLiteral("{{氏名}}/{{氏名}}"));
    s.setCell(3, 3, QStringLiteral("{{ABC}}"));
    s.setCell(4, 4, QStringLiteral("{{Abc}}"));
    EXPECT_EQ(fillMarker(s, QStringLiteral("氏名"), QStringLiteral("山田")), 2);
    EXPECT_EQ(s.cell(1, 1), QStringLiteral("申請者 山田 様"));
    EXPECT_EQ(s.cell(2, 2), QStringLiteral("山田/山田"));
    // Case counts.
    EXPECT_EQ(fillMarker(s, QStringLiteral("abc"), QStringLiteral("x")), 0);
    EXPECT_EQ(fillMarker(s, QStringLiteral("ABC"), QStringLiteral("x")), 1);
    EXPECT_EQ(s.cell(4, 4), QStringLiteral("{{Abc}}"));
    // A value holding its own marker is written once; the search does not come round again.
    EXPECT_EQ(fillMarker(s, QStringLiteral("Abc"), QStringLiteral("{{Abc}}{{Abc}}")), 1);
    EXPECT_EQ(s.cell(4, 4), QStringLiteral("{{Abc}}{{Abc}}"));
    // A value that empties the cell clears it.
    s.setCell(5, 5, QStringLiteral("{{空}}"));
    fillMarker(s, QStringLiteral("空"), QString());
    EXPECT_EQ(s.cells().count({5, 5}), 0u);
}

TEST(XlsSheet, TableMarkerColumn)
{
    struct Case {
        const char* text;
        int col;
    } cases[] = {{"{{明細}}", 0}, {"{{明細:2}}", 2}, {"{{明細: 12}}", 12}, {"{{明細:}}", 0}, {"前:後 {{明細:3}}", 3}, {"{{明細:x}}", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(tableMarkerColumn(QString::fromUtf8(c.text)), c.col) << c.text;
    XlsSheet s;
    s.setCell(2, 2, QStringLiteral("{{明細:2}}"));
    s.setCell(5, 1, QStringLiteral("{{明細}}"));
    s.setCell(6, 1, QStringLiteral("{{明細書}}"));
    const QList<CellPos> found = findTableMarkers(s, QStringLiteral("明細"));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0], (CellPos{2, 2}));
}

TEST(XlsSheet, TableRowsFillDownFromTheMarker)
{
    // Headings in row 0; column 0 is the grid's own row header.
    QList<QStringList> grid{{QString(), QStringLiteral("管種"), QStringLiteral("延長")}};
    for (int i = 1; i <= 5; ++i)
        grid << QStringList{QString::number(i), QStringLiteral("管%1").arg(i), QString::number(i * 10)};

    XlsSheet s;
    s.setCell(4, 2, QStringLiteral("{{明細:2}}"));
    // Only column 2, rows 2-3 (a page's row window), no headings.
    EXPECT_EQ(writeTableRows(s, 4, 2, grid, 2, 2, 2, 2, false), 6);
    EXPECT_EQ(s.cell(4, 2), QStringLiteral("20"));
    EXPECT_EQ(s.cell(5, 2), QStringLiteral("30"));
    EXPECT_EQ(s.cell(4, 3), QString());

    // All columns with headings; the window runs past the grid's end and stops there.
    XlsSheet t;
    EXPECT_EQ(writeTableRows(t, 1, 1, grid, 2, 4, 10, 0, true), 4);
    EXPECT_EQ(t.cell(1, 1), QStringLiteral("管種"));
    EXPECT_EQ(t.cell(1, 2), QStringLiteral("延長"));
    EXPECT_EQ(t.cell(2, 1), QStringLiteral("管4"));
    EXPECT_EQ(t.cell(3, 2), QStringLiteral("50"));

    // Asked to stop on the third cell: two cells written, the caller told.
    XlsSheet u;
    int asked = 0;
    bool stopped = false;
    writeTableRows(u, 1, 1, grid, 2, 1, 5, 0, false, [&] { return ++asked == 3; }, &stopped);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(u.cells().size(), 2u);
}

TEST(XlsSheet, PositionsOutsideTheSheetAreRefused)
{
    XlsSheet s;
    for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {kMaxRows + 1, 1}, {1, kMaxColumns + 1}})
        EXPECT_FALSE(s.setCell(r, c, QStringLiteral("x"))) << r << "," << c;
    EXPECT_TRUE(s.cells().empty());
    EXPECT_FALSE(s.setColumnWidth(1, -1));
    EXPECT_FALSE(s.setRowHeight(1, std::nan("")));
    EXPECT_TRUE(s.setCell(kMaxRows, kMaxColumns, QString(kMaxCellText + 10, u'x')));
    EXPECT_EQ(s.cell(kMaxRows, kMaxColumns).size(), kMaxCellText);
}
