// libFuzzer target for the template reader: any bytes as a workbook file (.xlsx packages and
// BIFF files alike, as the reader tells them by their first bytes), every sheet's markers sought.
#include "xlsx/XlsTemplate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
QTemporaryDir* g_dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "xlsxfuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    g_dir = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = g_dir->filePath(QStringLiteral("in.xlsx"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    pxlsx::ReadLimits limits;
    limits.maxCells = 200000;
    pxlsx::XlsBook book;
    QString err;
    if (pxlsx::readWorkbook(path, book, &err, limits)) {
        for (const pxlsx::XlsSheet& s : book.sheets) {
            s.find(QStringLiteral("{{"));
            pxlsx::tableMarkerColumn(s.cell(1, 1));
        }
    }
    return 0;
}
