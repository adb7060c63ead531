// libFuzzer target for the template reader. The first byte picks what the rest is:
//   0: a whole workbook file (.xlsx package or BIFF, as the reader tells them apart);
//   1, 2, 3: the worksheet, shared strings or workbook part of a package whose other parts are
//   sound, so the XML readers are reached past the zip layer's checksums.
// Every sheet's markers are then sought.
#include "xlsx/XlsTemplate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <minizip/zip.h>

#include <cstdlib>

namespace {

// Set once by LLVMFuzzerInitialize and shared by every input, since they all use the one path
// in.xlsx inside it.
QTemporaryDir* g_dir = nullptr;

const char kNs[] = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// Builds a package in which xml takes the place of one part: 1 is the worksheet, 2 the shared
// strings, any other value the workbook. Returns false when the archive cannot be created or
// closed.
bool writePackage(const QString& path, int part, const QByteArray& xml)
{
    QByteArray workbook = QByteArray("<workbook ") + kNs
                          + "><bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>"
                            "<sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    QByteArray shared = QByteArray("<sst ") + kNs + "><si><t>{{x}}</t></si><si><r><t>y</t></r><rPh><t>z</t></rPh></si></sst>";
    QByteArray sheet = QByteArray("<worksheet ") + kNs
                       + "><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    (part == 1 ? sheet : part == 2 ? shared : workbook) = xml;
    // These relationships stay fixed: the sound workbook's r:id rId1 leads to
    // worksheets/sheet1.xml, the name under which the worksheet is written below, replaced or not.
    const QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    const QByteArray name = QFile::encodeName(path);
    zipFile z = zipOpen64(name.constData(), APPEND_STATUS_CREATE);
    if (!z)
        return false;
    const std::pair<const char*, const QByteArray*> entries[] = {
        {"xl/workbook.xml", &workbook}, {"xl/_rels/workbook.xml.rels", &rels},
        {"xl/sharedStrings.xml", &shared}, {"xl/worksheets/sheet1.xml", &sheet}};
    for (const auto& [entry, data] : entries) {
        zip_fileinfo info{};
        // Method 0 stores the bytes uncompressed, and minizip computes the checksum as it writes,
        // so the fuzzed part carries a matching one.
        zipOpenNewFileInZip64(z, entry, &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);
        zipWriteInFileInZip(z, data->constData(), unsigned(data->size()));
        zipCloseFileInZip(z);
    }
    return zipClose(z, nullptr) == ZIP_OK;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "xlsxfuzz";
    static char* qargv[] = {name, nullptr};
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both have to
    // live as long as it does; hence the statics.
    static QCoreApplication app(qargc, qargv);
    g_dir = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QString path = g_dir->filePath(QStringLiteral("in.xlsx"));
    QFile::remove(path);
    // A one-byte input leaves this empty, which gives an empty file or an empty part.
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // Every first byte maps to a mode; 7, for instance, gives 3, the workbook part.
    const int mode = data[0] % 4;
    if (mode == 0) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(rest);
    } else if (!writePackage(path, mode, rest)) {
        return 0;
    }
    pxlsx::ReadLimits limits;
    limits.maxCells = 200000;
    pxlsx::XlsBook book;
    QString err;
    // A refused file is an ordinary outcome here, so err is not looked at; only a crash or a
    // sanitizer report counts.
    if (pxlsx::readWorkbook(path, book, &err, limits)) {
        for (const pxlsx::XlsSheet& s : book.sheets) {
            s.find(QStringLiteral("{{"));
            pxlsx::tableMarkerColumn(s.cell(1, 1));
        }
    }
    return 0;
}
