/*
 * Builds OOXML packages for tests and turns finished workbooks into JSON that can be inspected.
 * package() returns the parts as an ordered list, which a test may alter or thin out before
 * writeZip() stores it; writeZip() does not check that the parts form a valid workbook. Reading
 * back is independent of this and runs a script from the test data directory in a separate
 * process. The functions and kNs are inline, so several test sources can include the header.
 */
#pragma once
// Test helpers: reading a written workbook back with python3's standard library, and writing
// small zip packages by hand (minizip) for the template reader's fixtures.
#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <minizip/zip.h>

namespace xlsxtest {

// Empty when python3 is not found on the search path.
inline QString python() { return QStandardPaths::findExecutable(QStringLiteral("python3")); }

// The workbook as dump_xlsx.py reads it; an empty object when python3 fails.
inline QJsonObject dumpWorkbook(const QString& path, QString* err = nullptr)
{
    QProcess p;
    // The arguments go as a list without a shell, so a path with spaces arrives whole.
    p.start(python(), {QStringLiteral(VORN_TEST_DATA "/dump_xlsx.py"), path});
    p.waitForFinished(60000);
    if (p.exitCode() != 0 && err)
        *err = QString::fromUtf8(p.readAllStandardError());
    // Output that is not valid JSON gives a null document, whose object() is empty.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

using Entries = QList<QPair<QString, QByteArray>>;

// After the first failed step the remaining entries are skipped, because ok short-circuits each
// call.
inline bool writeZip(const QString& path, const Entries& entries)
{
    const QByteArray name = QFile::encodeName(path);
    zipFile z = zipOpen64(name.constData(), APPEND_STATUS_CREATE);
    if (!z)
        return false;
    bool ok = true;
    for (const auto& [entry, data] : entries) {
        const QByteArray en = entry.toUtf8();
        zip_fileinfo info{};
        ok = ok && zipOpenNewFileInZip64(z, en.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(z, data.constData(), unsigned(data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(z) == ZIP_OK;
    }
    // zipClose comes before ok in the condition so that it runs even after a failure and releases
    // the handle.
    return zipClose(z, nullptr) == ZIP_OK && ok;
}

inline const char* kNs = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// A one-sheet package around the given sheet data and shared strings.
inline Entries package(const QByteArray& sheetXml, const QByteArray& sharedXml = QByteArray())
{
    // Tests change entries by index, so this order matters: 0 workbook, 1 relationships, 2
    // worksheet. The optional shared strings come last and leave those positions alone.
    Entries e;
    e << qMakePair(QStringLiteral("xl/workbook.xml"),
                   QByteArray("<workbook ") + kNs + "><bookViews><workbookView activeTab=\"0\"/></bookViews>"
                   "<sheets><sheet name=\"表\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    e << qMakePair(QStringLiteral("xl/_rels/workbook.xml.rels"),
                   QByteArray("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                              "<Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                              "</Relationships>"));
    e << qMakePair(QStringLiteral("xl/worksheets/sheet1.xml"),
                   QByteArray("<worksheet ") + kNs + ">" + sheetXml + "</worksheet>");
    if (!sharedXml.isEmpty())
        e << qMakePair(QStringLiteral("xl/sharedStrings.xml"), QByteArray("<sst ") + kNs + ">" + sharedXml + "</sst>");
    return e;
}

} // namespace xlsxtest
