/*
 * Runs readWorkbook over workbook files and checks both what it yields and what it refuses. Sound
 * input comes from a BIFF file in the test data and from packages assembled in memory, and is
 * compared cell by cell. Damaged input is mostly derived from those same sources, by changing
 * bytes, parts or limits, and goes through one table of cases. Files made here are written to the
 * fixture's temporary directory first, because the reader takes a path.
 */
#include "xlsx/XlsTemplate.h"

#include "XlsTestUtil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace pxlsx;
using xlsxtest::package;
using xlsxtest::writeZip;

namespace {

// Gives each test its own directory, as gtest builds a new fixture object per test. The helpers
// return the full path of what they wrote, so a call can stand directly as an argument or a table
// entry.
class Template : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString zip(const char* name, const xlsxtest::Entries& e)
    {
        const QString p = path(name);
        // EXPECT rather than ASSERT, here and in the helpers below: ASSERT returns without a
        // value, which does not compile in a function that returns one.
        EXPECT_TRUE(writeZip(p, e));
        return p;
    }
    static QByteArray bytesOf(const QString& p)
    {
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Writes the bytes as they are, with no zip layer. The QFile closes on return, so the content
    // is flushed before the caller opens the path.
    QString raw(const char* name, const QByteArray& bytes)
    {
        const QString p = path(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    // Removed with its contents when the fixture is destroyed. Within one test file names must
    // differ, since a second write to a name replaces the first.
    QTemporaryDir dir;
};

} // namespace

TEST_F(Template, BiffTemplateLabelsAreFound)
{
    XlsBook book;
    QString err;
    ASSERT_TRUE(readWorkbook(QStringLiteral(VORN_TEST_DATA "/template.xls"), book, &err)) << err.toStdString();
    ASSERT_EQ(book.sheets.size(), 2);
    const XlsSheet& s = book.sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("申請書"));
    EXPECT_EQ(s.cell(1, 1), QStringLiteral("申請者: {{氏名}} 様"));
    // Positions are row, then column, both counted from 1, so {3, 2} is B3.
    EXPECT_EQ(s.find(QStringLiteral("{{住所}}")), (QList<CellPos>{{3, 2}}));
    EXPECT_EQ(findTableMarkers(s, QStringLiteral("明細")), (QList<CellPos>{{4, 2}}));
    EXPECT_EQ(tableMarkerColumn(s.cell(4, 2)), 2);
    EXPECT_EQ(s.cell(5, 1), QStringLiteral("42"));
    EXPECT_EQ(s.cell(5, 2), QStringLiteral("2.5"));
    EXPECT_EQ(book.sheets[1].cell(1, 1), QStringLiteral("{{氏名}}"));
}

TEST_F(Template, OpenXmlCellKinds)
{
    // Shared strings with rich runs and phonetic guides, inline strings, numbers, booleans and
    // cells that leave their address out (they follow the cell before).
    const QByteArray shared = "<si><t>{{氏名}}</t><rPh sb=\"0\" eb=\"2\"><t>しめい</t></rPh></si>"
                              "<si><r><t>前</t></r><r><t xml:space=\"preserve\"> {{住所}}</t></r></si>";
    // In row 2 the second and third cells have no address and so become B2 and C2 after A2. The
    // next row has no number of its own; its cells name row 3. D3 has both a formula and a stored
    // value, and the stored 1.1 is what is expected back.
    const QByteArray sheet =
        "<cols><col min=\"2\" max=\"3\" width=\"12.7109375\" customWidth=\"1\"/></cols>"
        "<sheetData><row r=\"2\" ht=\"24\" customHeight=\"1\">"
        "<c r=\"A2\" t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c>"
        "<c t=\"inlineStr\"><is><t>直接</t></is></c></row>"
        "<row><c r=\"A3\"><v>1.0</v></c><c r=\"B3\"><v>0.1</v></c><c r=\"C3\" t=\"b\"><v>1</v></c>"
        "<c r=\"D3\"><f>SUM(A3:B3)</f><v>1.1</v></c><c r=\"E3\" t=\"str\"><v>式</v></c></row></sheetData>"
        "<pageMargins left=\"0.25\" right=\"0.25\" top=\"0.5\" bottom=\"0.5\" header=\"0\" footer=\"0\"/>"
        "<pageSetup paperSize=\"12\" orientation=\"portrait\"/>";
    XlsBook book;
    QString err;
    ASSERT_TRUE(readWorkbook(zip("kinds.xlsx", package(sheet, shared)), book, &err)) << err.toStdString();
    ASSERT_EQ(book.sheets.size(), 1);
    const XlsSheet& s = book.sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("表"));
    EXPECT_EQ(s.cell(2, 1), QStringLiteral("{{氏名}}"));
    EXPECT_EQ(s.cell(2, 2), QStringLiteral("前 {{住所}}"));
    EXPECT_EQ(s.cell(2, 3), QStringLiteral("直接"));
    EXPECT_EQ(s.cell(3, 1), QStringLiteral("1"));
    EXPECT_EQ(s.cell(3, 2), QStringLiteral("0.1"));
    EXPECT_EQ(s.cell(3, 3), QStringLiteral("TRUE"));
    EXPECT_EQ(s.cell(3, 4), QStringLiteral("1.1"));
    EXPECT_EQ(s.cell(3, 5), QStringLiteral("式"));
    // The column range 2 to 3 covers this column. The file's width includes padding: 12.7109375 -
    // 0.7109375 = 12, and the tolerance allows for rounding in that conversion.
    EXPECT_NEAR(s.columnWidths().at(3), 12, 0.01);
    EXPECT_EQ(s.rowHeights().at(2), 24);
    EXPECT_EQ(s.page.paperSize, 12);
    // Portrait is expected as 1.
    EXPECT_EQ(s.page.orientation, 1);
    EXPECT_EQ(s.page.left, 0.25);
}

TEST_F(Template, DamagedAndHostileFilesAreRefusedWithAReason)
{
    const QString good = zip("good.xlsx", package("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData>",
                                                  "<si><t>{{x}}</t></si>"));
    const QByteArray goodBytes = bytesOf(good);
    // Applies a change to a copy of the sound file's bytes, so goodBytes and the file on disk stay
    // intact for the later cases and for the final check.
    auto mangled = [&](const std::function<void(QByteArray&)>& f) {
        QByteArray b = goodBytes;
        f(b);
        return b;
    };
    // Wraps cell markup in row 1 with no shared strings part, so a cell of type s has no string to
    // refer to, whatever its number.
    auto cells = [](const QByteArray& c) { return package("<sheetData><row r=\"1\">" + c + "</row></sheetData>"); };

    // One refused file: what is printed when an expectation fails, and empty limits mean the
    // reader's defaults.
    struct Case {
        const char* what;
        QString file;
        ReadLimits limits;
    };
    ReadLimits tinyEntry;
    tinyEntry.maxEntryBytes = 100;
    ReadLimits tinyFile;
    tinyFile.maxFileBytes = 64;
    ReadLimits fewCells;
    fewCells.maxCells = 3;
    xlsxtest::Entries noSheetPart = package("");
    // Index 2 is the worksheet in the order package() uses: workbook, relationships, worksheet.
    // The relationship to the removed part remains.
    noSheetPart.removeAt(2);
    xlsxtest::Entries climbing = package("");
    // Index 1 is the relationships part; its target now climbs above the package root.
    climbing[1].second.replace("worksheets/sheet1.xml", "../../../etc/passwd");
    xlsxtest::Entries withDtd = package("");
    // Replaces the whole worksheet part. Expanded, b would be four times the eight letters of a,
    // 32 characters, but the declaration itself has to be enough for refusal.
    withDtd[2].second = "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>&b;</v></c></row></sheetData></worksheet>";
    // Four cells, one more than fewCells allows.
    const QByteArray manyCells = "<c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>1</v></c><c r=\"C1\"><v>1</v></c><c r=\"D1\"><v>1</v></c>";

    // Every file is written while this table is built, before the first read. The address cases
    // sit just past the sheet's edge: XFE is 24*676 + 6*26 + 5 = 16385, one beyond the last column
    // XFD, and 1048577 is one beyond the last row.
    const Case cases[] = {
        {"missing file", path("none.xlsx"), {}},
        {"plain text", raw("text.xlsx", "名前,値\r\n"), {}},
        {"empty file", raw("empty.xlsx", ""), {}},
        {"cut short", raw("cut.xlsx", goodBytes.left(goodBytes.size() / 2)), {}},
        {"packed data damaged", raw("crc.xlsx", mangled([](QByteArray& b) {
             // Inside the first entry's deflated data, past its 30-byte header and name.
             for (int i = 60; i < 70; ++i)
                 b[i] = char(b[i] ^ 0x5A);
         })), {}},
        {"stated size smaller than the data", raw("lying.xlsx", mangled([](QByteArray& b) {
             // Finds each central directory header by its signature. The four bytes at offset 24
             // are the uncompressed size, low byte first, so they now state 3 while the local
             // headers keep the true size.
             for (qsizetype at = b.indexOf("PK\x01\x02"); at >= 0; at = b.indexOf("PK\x01\x02", at + 4)) {
                 b[at + 24] = 3;
                 b[at + 25] = b[at + 26] = b[at + 27] = 0;
             }
         })), {}},
        {"stated size smaller in both headers", raw("lying2.xlsx", mangled([](QByteArray& b) {
             for (const char* sig : {"PK\x01\x02", "PK\x03\x04"}) {
                 // The size field is at offset 24 in a central header and at 22 in a local one;
                 // the third signature byte, 1 or 3, tells them apart. With both changed, the
                 // headers agree with each other and only the data contradicts them.
                 const int off = sig[2] == 1 ? 24 : 22;
                 for (qsizetype at = b.indexOf(sig); at >= 0; at = b.indexOf(sig, at + 4)) {
                     b[at + off] = 3;
                     b[at + off + 1] = b[at + off + 2] = b[at + off + 3] = 0;
                 }
             }
         })), {}},
        {"entry beyond the limit", good, tinyEntry},
        {"file beyond the limit", good, tinyFile},
        {"document type declaration", zip("dtd.xlsx", withDtd), {}},
        {"shared string number out of range", zip("sst.xlsx", cells("<c r=\"A1\" t=\"s\"><v>5</v></c>")), {}},
        {"negative shared string number", zip("sstneg.xlsx", cells("<c r=\"A1\" t=\"s\"><v>-1</v></c>")), {}},
        {"column past the sheet", zip("col.xlsx", cells("<c r=\"XFE1\"><v>1</v></c>")), {}},
        {"row past the sheet", zip("row.xlsx", cells("<c r=\"A1048577\"><v>1</v></c>")), {}},
        {"row 0", zip("row0.xlsx", cells("<c r=\"A0\"><v>1</v></c>")), {}},
        {"address of digits only", zip("ref.xlsx", cells("<c r=\"12\"><v>1</v></c>")), {}},
        {"huge address", zip("ref2.xlsx", cells("<c r=\"A99999999999999999999\"><v>1</v></c>")), {}},
        {"too many cells", zip("many.xlsx", cells(manyCells)), fewCells},
        {"sheet part missing", zip("nopart.xlsx", noSheetPart), {}},
        {"sheet part outside the package", zip("climb.xlsx", climbing), {}},
        {"no sheets", zip("nosheets.xlsx", {qMakePair(QStringLiteral("xl/workbook.xml"), QByteArray("<workbook><sheets/></workbook>"))}), {}},
        {"broken XML", zip("xml.xlsx", package("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></row></sheetData>")), {}},
        {"BIFF cut short", raw("cut.xls", bytesOf(QStringLiteral(VORN_TEST_DATA "/template.xls")).left(1200)), {}},
        {"BIFF beyond the cell limit", QStringLiteral(VORN_TEST_DATA "/template.xls"), fewCells},
        // Found by the fuzzer: the BIFF library writes outside a buffer reading it. The read runs
        // apart from this process, so the file is only refused (a sanitizer build reports the
        // library's fault from the reading process).
        {"BIFF that upsets the library", QStringLiteral(VORN_TEST_DATA "/biff-overrun.xls"), {}},
    };
    for (const Case& c : cases) {
        XlsBook book;
        // Starts with a sheet in the book, so the emptiness check below proves that a failed read
        // clears what was there.
        book.sheets.append(XlsSheet());
        QString err;
        EXPECT_FALSE(readWorkbook(c.file, book, &err, c.limits)) << c.what;
        EXPECT_FALSE(err.isEmpty()) << c.what;
        EXPECT_TRUE(book.sheets.isEmpty()) << c.what;
    }
    // The untouched file reads.
    XlsBook book;
    // Shows that the refusals come from the changes and not from the base package. The error text
    // and the limits are left at their defaults.
    EXPECT_TRUE(readWorkbook(good, book));
}
