/*
 * Runs the grid form's Excel export on a small sheet and reads the written workbook back through
 * an independent reader, so a mistake in the writer cannot hide itself. The opener installed in
 * SetUp records the path of each workbook the export hands over. The tests pass that path to
 * firstSheet and look cells up by address, and TearDown deletes the files. Messages the export
 * shows collect in boxes, which the failure test inspects.
 */
#include "vorn150/sheet/Gridedit2.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "xlsx/XlsDesktop.h"
#include "xlsx/XlsWorkbook.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The first sheet of a written workbook as python3's zipfile and XML reader see it.
QJsonObject firstSheet(const QString& path)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
            {QStringLiteral(VORN_SOURCE_DIR "/platform/xlsx/tests/data/dump_xlsx.py"), path});
    p.waitForFinished(60000);
    // If python3 is absent or fails, its output does not parse and the result is an empty object.
    // The text comparisons then fail instead of crashing.
    const QJsonObject book = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    return book.value(QStringLiteral("sheets")).toArray().first().toObject();
}

// Every workbook the export opens is caught here instead of the desktop's handler.
struct ExportFixture : ::testing::Test {
    QTemporaryDir dir;
    TGridEditForm form;
    psys::MessageScript boxes;
    QStringList opened;
    // What the opener reports back to the export; false stands for a desktop that could not open
    // the workbook.
    bool opens = true;
    void SetUp() override
    {
        pxlsx::setDesktopOpener([this](const QString& path) {
            opened << path;
            return opens;
        });
        // Column 0 holds the row numbers and row 0 the headings, leaving three data columns.
        form.Grid->SetSize(4, 3);
        form.Grid->SetRows(0, {"", "名称", "数量", "備考"});
        form.Grid->SetRows(1, {"1", "管", "001", "x"});
        form.Grid->SetRows(2, {"2", "弁", "12", "y"});
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it must be gone before the fixture is destroyed.
        pxlsx::setDesktopOpener({});
        for (const QString& f : opened)
            QFile::remove(f);
    }
    QJsonObject cells(const QJsonObject& sheet) const { return sheet.value(QStringLiteral("cells")).toObject(); }
};

} // namespace

TEST_F(ExportFixture, TheMenuWritesHeadingsFromC3AsText)
{
    form.EXCEL1Click();
    ASSERT_EQ(opened.size(), 1);
    const QJsonObject sheet = firstSheet(opened[0]);
    const QJsonObject c = cells(sheet);
    // A grid cell lands two columns right and three rows down in one-based terms: column 2, row 1
    // with "001" becomes D4.
    EXPECT_EQ(c.value("C3").toString(), QStringLiteral("名称"));
    EXPECT_EQ(c.value("D3").toString(), QStringLiteral("数量"));
    EXPECT_EQ(c.value("C4").toString(), QStringLiteral("管"));
    EXPECT_EQ(c.value("D4").toString(), QStringLiteral("001"));
    EXPECT_EQ(c.value("E5").toString(), QStringLiteral("y"));
    // B4 would hold the row number from grid column 0, which is not exported.
    EXPECT_FALSE(c.contains("A3") || c.contains("B4") || c.contains("F3"));
    // Text format is what keeps the leading zeros of "001"; as a number it would read 1.
    const QJsonArray text = sheet.value(QStringLiteral("textFormat")).toArray();
    EXPECT_TRUE(text.contains(QStringLiteral("C3")) && text.contains(QStringLiteral("D3")) &&
                text.contains(QStringLiteral("D4")));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ExportFixture, AHiddenColumnIsSkipped)
{
    // Width 0 hides 数量, so 備考 closes the gap and moves from E to D.
    form.Grid->SetColWidths(2, 0);
    form.ExportEXCEL(form.Grid, QString());
    ASSERT_EQ(opened.size(), 1);
    const QJsonObject c = cells(firstSheet(opened[0]));
    EXPECT_EQ(c.value("C3").toString(), QStringLiteral("名称"));
    EXPECT_EQ(c.value("D3").toString(), QStringLiteral("備考"));
    EXPECT_EQ(c.value("D4").toString(), QStringLiteral("x"));
}

TEST_F(ExportFixture, AnExistingWorkbookKeepsItsHeadingAndIsNotWrittenInPlace)
{
    pxlsx::XlsWorkbook tpl;
    pxlsx::XlsSheet& s = tpl.addSheet(QStringLiteral("材料"));
    // This is C3, exactly where the export would put its first heading.
    s.setCell(3, 3, QStringLiteral("自前の見出し"));
    s.setCell(1, 1, QStringLiteral("表題"));
    const QString path = dir.filePath("book.xlsx");
    ASSERT_TRUE(tpl.save(path));
    // The bytes are taken before the export so that any write to the source file shows up in the
    // last comparison.
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    form.ExportEXCEL(form.Grid, path);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_NE(opened[0], path);
    const QJsonObject c = cells(firstSheet(opened[0]));
    EXPECT_EQ(c.value("A1").toString(), QStringLiteral("表題"));
    EXPECT_EQ(c.value("C3").toString(), QStringLiteral("自前の見出し"));
    EXPECT_EQ(c.value("C4").toString(), QStringLiteral("管"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(ExportFixture, FailuresShowTheReasonThenTheInterruption)
{
    struct Row {
        const char* what;
        bool damaged;
    } rows[] = {{"no handler opens it", false}, {"a damaged workbook", true}};
    for (const Row& row : rows) {
        boxes.clear();
        // The damaged case lets the opener succeed, so its messages can only come from reading the
        // workbook.
        opens = row.damaged;
        QString name;
        if (row.damaged) {
            name = dir.filePath("bad.xlsx");
            // The file object ends with this block, which flushes and closes the file before the
            // export reads it.
            QFile f(name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("PK\x03\x04 not really a workbook");
        }
        form.ExportEXCEL(form.Grid, name);
        const QList<psys::ShownMessage> shown = boxes.shown();
        ASSERT_EQ(shown.size(), 2) << row.what;
        if (row.damaged) {
            EXPECT_TRUE(shown[0].text.contains(QStringLiteral("bad.xlsx"))) << shown[0].text.toStdString();
        }
        EXPECT_EQ(shown[1].text, QStringLiteral("中断されました"));
        EXPECT_EQ(shown[1].caption, QStringLiteral("Excel出力"));
    }
}
