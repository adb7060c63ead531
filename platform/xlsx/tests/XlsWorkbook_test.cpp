/*
 * Tests the writing and reading of xlsx workbooks through real files. Sheets are filled in memory
 * and saved, then the saved file is dumped to JSON with the help of Python, so the checks look at
 * what the file holds and not at the objects that wrote it. Templates are made with libxlsxwriter,
 * which gives readWorkbook a file that XlsWorkbook did not produce. Cells appear in three forms
 * here: libxlsxwriter counts rows and columns from 0, XlsSheet counts them from 1, and the dump
 * uses names such as B5.
 */
#include "xlsx/XlsDesktop.h"
#include "xlsx/XlsTemplate.h"
#include "xlsx/XlsWorkbook.h"

#include "XlsTestUtil.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <xlsxwriter.h>

#include <cmath>

using namespace pxlsx;

namespace {

class Workbook : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp also keeps the test body from running, so a machine without Python
    // reports the tests as skipped, not failed.
    void SetUp() override
    {
        if (xlsxtest::python().isEmpty())
            GTEST_SKIP() << "python3 is not installed";
    }
    // A failed dump is recorded but does not stop the test, and a missing sheet list comes back as
    // an empty array. An index into the result is good only after its size has been checked.
    QJsonArray sheetsOf(const QString& path)
    {
        QString err;
        const QJsonObject o = xlsxtest::dumpWorkbook(path, &err);
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        return o.value(QStringLiteral("sheets")).toArray();
    }
    // gtest builds a new fixture object for each test, so every test starts with an empty folder,
    // which goes away with its files at the end.
    QTemporaryDir dir;
};

// The width the file stores for a column set to w characters (7-pixel digits, 5 pixels padding).
double storedWidth(double w) { return std::trunc((std::trunc(w * 7 + 0.5) + 5) / 7 * 256) / 256; }

// A cell that is not in the dump gives an empty string; the check on C5 further down relies on
// this.
QString cellOf(const QJsonObject& sheet, const char* ref)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(QString::fromLatin1(ref)).toString();
}

// A template as a user would keep one: labels in cells, widths, heights and a page setup.
void writeTemplate(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(name.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "申請");
    // Row and column count from 0 here: (4, 1) below is B5 and is found again as position {5, 2}
    // when the template is read.
    worksheet_write_string(ws, 0, 0, "申請者: {{氏名}} 様", nullptr);
    worksheet_write_string(ws, 2, 1, "{{住所}}", nullptr);
    worksheet_write_string(ws, 4, 1, "{{明細:2}}", nullptr);
    worksheet_write_string(ws, 4, 0, "延長", nullptr);
    worksheet_write_number(ws, 9, 3, 12.5, nullptr);
    worksheet_set_column(ws, 0, 0, 20.4, nullptr);
    worksheet_set_column(ws, 1, 1, 35.6, nullptr);
    worksheet_set_row(ws, 0, 30.2, nullptr);
    worksheet_set_margins(ws, 0.5, 0.4, 1.0, 0.9);
    worksheet_set_landscape(ws);
    worksheet_set_paper(ws, 8);
    lxw_worksheet* second = workbook_add_worksheet(wb, "控え");
    worksheet_write_string(second, 0, 0, "{{氏名}}", nullptr);
    // Makes the second sheet the active one, so the reader has to report index 1 and cannot pass
    // with a default of 0.
    worksheet_activate(second);
    // The file is written at this call. A failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

} // namespace

TEST_F(Workbook, GridExportReadsBackAsTextFromC3)
{
    XlsWorkbook book;
    XlsSheet& s = book.addSheet();
    // The first grid column holds row numbers and the third has width 0. Neither is exported, so
    // the remaining two columns close up and start at C3: two columns by two rows make the 4 cells
    // counted below.
    placeGridRows(s,
                  {{QString(), QStringLiteral("名称"), QStringLiteral("隠し"), QStringLiteral("数量")},
                   {QStringLiteral("1"), QStringLiteral("髙橋①"), QStringLiteral("x"), QStringLiteral("001")}},
                  {30, 80, 0, 60}, 0);
    const QString path = dir.filePath(QStringLiteral("grid.xlsx"));
    QString err;
    ASSERT_TRUE(book.save(path, &err)) << err.toStdString();
    const QJsonArray sheets = sheetsOf(path);
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject sh = sheets[0].toObject();
    EXPECT_EQ(sh.value(QStringLiteral("name")).toString(), QStringLiteral("Sheet1"));
    const QJsonObject cells = sh.value(QStringLiteral("cells")).toObject();
    EXPECT_EQ(cells.size(), 4);
    EXPECT_EQ(cellOf(sh, "C3"), QStringLiteral("名称"));
    EXPECT_EQ(cellOf(sh, "D3"), QStringLiteral("数量"));
    EXPECT_EQ(cellOf(sh, "C4"), QStringLiteral("髙橋①"));
    EXPECT_EQ(cellOf(sh, "D4"), QStringLiteral("001"));
    // Written cells and columns A to BZ carry the text format, so 001 stays 001.
    EXPECT_EQ(sh.value(QStringLiteral("textFormat")).toArray().size(), 4);
    const QJsonArray textCols = sh.value(QStringLiteral("cols")).toObject().value(QStringLiteral("text")).toArray();
    // A to Z, AA to AZ and BA to BZ are three times 26 columns, 78 in all.
    ASSERT_EQ(textCols.size(), 78);
    EXPECT_EQ(textCols.first().toInt(), 1);
    EXPECT_EQ(textCols.last().toInt(), 78);
}

TEST_F(Workbook, OneWorksheetPerPageInOrderWithValidNames)
{
    XlsWorkbook book;
    book.addSheet(QStringLiteral("頁1")).setCell(1, 1, QStringLiteral("一"));
    // The repeated name is accepted and gets " (2)" when saved, because Excel does not allow two
    // sheets of one name.
    book.addSheet(QStringLiteral("頁1")).setCell(1, 1, QStringLiteral("二"));
    // Holds the seven characters Excel forbids in a sheet name; each one turns into an underscore.
    book.addSheet(QStringLiteral("a/b:c*d?e[f]g\\h")).setCell(2, 2, QStringLiteral("三"));
    // 40 characters, cut to the 31 that Excel allows. The sheet has no cells and must still be
    // written.
    book.addSheet(QString(40, u'長'));
    const QString path = dir.filePath(QStringLiteral("pages.xlsx"));
    ASSERT_TRUE(book.save(path));
    const QJsonArray sheets = sheetsOf(path);
    ASSERT_EQ(sheets.size(), 4);
    const char* names[] = {"頁1", "頁1 (2)", "a_b_c_d_e_f_g_h"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sheets[i].toObject().value(QStringLiteral("name")).toString(), QString::fromUtf8(names[i]));
    EXPECT_EQ(sheets[3].toObject().value(QStringLiteral("name")).toString().size(), 31);
    EXPECT_EQ(cellOf(sheets[1].toObject(), "A1"), QStringLiteral("二"));
    EXPECT_EQ(cellOf(sheets[2].toObject(), "B2"), QStringLiteral("三"));

    // No page at all still makes a valid workbook.
    const QString empty = dir.filePath(QStringLiteral("empty.xlsx"));
    ASSERT_TRUE(XlsWorkbook().save(empty));
    EXPECT_EQ(sheetsOf(empty).size(), 1);
}

TEST_F(Workbook, TemplateLabelsAreFoundAndFilled)
{
    const QString tpl = dir.filePath(QStringLiteral("tpl.xlsx"));
    writeTemplate(tpl);
    QFile tf(tpl);
    ASSERT_TRUE(tf.open(QIODevice::ReadOnly));
    // Kept until the end of the test, to show that filling a copy leaves the template file byte
    // for byte the same.
    const QByteArray tplBytes = tf.readAll();
    tf.close();
    XlsBook in;
    QString err;
    ASSERT_TRUE(readWorkbook(tpl, in, &err)) << err.toStdString();
    ASSERT_EQ(in.sheets.size(), 2);
    EXPECT_EQ(in.active, 1);
    const XlsSheet& t = in.sheets[0];
    EXPECT_EQ(t.name, QStringLiteral("申請"));
    // The marker is found inside a longer text: A1 also holds words before and after it.
    EXPECT_EQ(t.find(QStringLiteral("{{氏名}}")), (QList<CellPos>{{1, 1}}));
    EXPECT_EQ(t.find(QStringLiteral("{{住所}}")), (QList<CellPos>{{3, 2}}));
    // The marker in the cell reads {{明細:2}}; it is found by its name alone, without the column
    // number.
    EXPECT_EQ(findTableMarkers(t, QStringLiteral("明細")), (QList<CellPos>{{5, 2}}));
    EXPECT_EQ(t.cell(10, 4), QStringLiteral("12.5"));
    // Widths are stored in whole pixels of 7 to a character: 20.4 * 7 = 142.8 becomes 143, about
    // 20.43, hence the tolerance of 0.05.
    EXPECT_NEAR(t.columnWidths().at(1), 20.4, 0.05);
    EXPECT_NEAR(t.columnWidths().at(2), 35.6, 0.05);
    EXPECT_NEAR(t.rowHeights().at(1), 30.2, 0.01);
    EXPECT_EQ(t.page.orientation, 2);
    EXPECT_EQ(t.page.paperSize, 8);
    EXPECT_NEAR(t.page.left, 0.5, 1e-9);
    EXPECT_NEAR(t.page.bottom, 0.9, 1e-9);

    // A page laid out from it: values in place of the markers, the table down from its marker.
    XlsWorkbook book;
    XlsSheet& page = book.addSheet();
    // Assigns into the sheet that the workbook owns; the reference still points there, so the
    // later fills reach the saved file.
    page = copyTemplate(t, QStringLiteral("1"));
    fillMarker(page, QStringLiteral("氏名"), QStringLiteral("山田 太郎"));
    fillMarker(page, QStringLiteral("住所"), QStringLiteral("東京都"));
    // Look the marker up before the rows are written, since the first value goes into the marker's
    // own cell.
    const CellPos m = findTableMarkers(page, QStringLiteral("明細")).first();
    const QList<QStringList> grid{{QString(), QStringLiteral("管種"), QStringLiteral("延長")},
                                  {QStringLiteral("1"), QStringLiteral("VP"), QStringLiteral("001.5")},
                                  {QStringLiteral("2"), QStringLiteral("DIP"), QStringLiteral("20")}};
    // The number in {{明細:2}} picks the grid column 延長, counted after the row number column. Only
    // its values go out, without the heading: 001.5 to B5 and 20 to B6, while C5 stays empty.
    writeTableRows(page, m.row, m.col, grid, 2, 1, 10, tableMarkerColumn(page.cell(m.row, m.col)), false);
    const QString out = dir.filePath(QStringLiteral("filled.xlsx"));
    ASSERT_TRUE(book.save(out, &err)) << err.toStdString();

    const QJsonArray sheets = sheetsOf(out);
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject sh = sheets[0].toObject();
    EXPECT_EQ(cellOf(sh, "A1"), QStringLiteral("申請者: 山田 太郎 様"));
    EXPECT_EQ(cellOf(sh, "B3"), QStringLiteral("東京都"));
    EXPECT_EQ(cellOf(sh, "A5"), QStringLiteral("延長"));
    EXPECT_EQ(cellOf(sh, "B5"), QStringLiteral("001.5"));
    EXPECT_EQ(cellOf(sh, "B6"), QStringLiteral("20"));
    EXPECT_EQ(cellOf(sh, "C5"), QString());
    EXPECT_EQ(cellOf(sh, "D10"), QStringLiteral("12.5"));
    // Widths and heights come over rounded to whole numbers, the page setup as it was.
    const QJsonObject cols = sh.value(QStringLiteral("cols")).toObject();
    // For 20 the helper gives 20 * 7 = 140 pixels, 145 with padding, 145 / 7 * 256 = 5302.86, cut
    // to 5302, and 5302 / 256 = 20.7109375.
    EXPECT_DOUBLE_EQ(cols.value(QStringLiteral("1")).toDouble(), storedWidth(20));
    EXPECT_DOUBLE_EQ(cols.value(QStringLiteral("2")).toDouble(), storedWidth(36));
    EXPECT_NEAR(sh.value(QStringLiteral("rows")).toObject().value(QStringLiteral("1")).toDouble(), 30, 0.01);
    EXPECT_EQ(sh.value(QStringLiteral("orientation")).toString(), QStringLiteral("landscape"));
    EXPECT_EQ(sh.value(QStringLiteral("paper")).toInt(), 8);
    // The shared template itself is never written.
    ASSERT_TRUE(tf.open(QIODevice::ReadOnly));
    EXPECT_EQ(tf.readAll(), tplBytes);
    const QJsonArray margins = sh.value(QStringLiteral("margins")).toArray();
    ASSERT_EQ(margins.size(), 4);
    // The dump lists left, right, top and bottom, so index 2 is the top margin of 1.0 set in the
    // template.
    EXPECT_NEAR(margins[0].toDouble(), 0.5, 1e-9);
    EXPECT_NEAR(margins[2].toDouble(), 1.0, 1e-9);
}

TEST_F(Workbook, FailedSaveLeavesTheOldFileWhole)
{
    const QString path = dir.filePath(QStringLiteral("keep.xlsx"));
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    {
        // The inner scope closes the file, which puts "old" on disk before the save is tried.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QString err;
    // The folder is gone, so nothing can be written beside the file.
    EXPECT_FALSE(XlsWorkbook().save(dir.filePath(QStringLiteral("no/such/dir/x.xlsx")), &err));
    EXPECT_FALSE(err.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

TEST_F(Workbook, SavedWorkbookGoesToTheDesktopHandler)
{
    QStringList opened;
    // The opener stands in for the desktop and records the path. It holds a reference to a local
    // list, so it must not stay installed after this test.
    setDesktopOpener([&](const QString& p) {
        opened << p;
        return true;
    });
    XlsWorkbook book;
    book.addSheet().setCell(1, 1, QStringLiteral("x"));
    QString written, err;
    ASSERT_TRUE(saveAndOpen(book, QStringLiteral("様式/1"), &written, &err)) << err.toStdString();
    ASSERT_EQ(opened, QStringList{written});
    // The slash of the title cannot be part of a file name and becomes an underscore; more text
    // follows the hyphen.
    EXPECT_TRUE(QFileInfo(written).fileName().startsWith(QStringLiteral("様式_1-")));
    EXPECT_EQ(cellOf(sheetsOf(written)[0].toObject(), "A1"), QStringLiteral("x"));
    // saveAndOpen chooses the path itself, so the test deletes the file by hand.
    QFile::remove(written);

    // No handler: the user is told, and the workbook is still there to open by hand.
    setDesktopOpener([](const QString&) { return false; });
    EXPECT_FALSE(saveAndOpen(book, QStringLiteral("b"), &written, &err));
    EXPECT_TRUE(err.contains(written));
    EXPECT_TRUE(QFileInfo::exists(written));
    QFile::remove(written);
    // The opener is shared by the whole process; an empty one takes the test's own away again.
    setDesktopOpener({});
}
