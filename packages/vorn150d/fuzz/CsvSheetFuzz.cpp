// libFuzzer target for the CSV sheet reader: any bytes as a CSV sheet file, read into a grid at
// an offset and written back.
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/StringGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
// One folder for the whole run; each input overwrites the same in.csv and out.csv in it.
QTemporaryDir* g_dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // QApplication keeps references to argc and argv, so both must outlive it, hence the statics.
    static int qargc = 1;
    static char name[] = "csvfuzz";
    static char* qargv[] = {name, nullptr};
    // Must be set before the QApplication is built, which picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(qargc, qargv);
    g_dir = new QTemporaryDir();
    // The seed holds a quoted comma, doubled quotes, empty fields and a line end inside quotes.
    if (const char* seeds = std::getenv("FUZZ_SEED_DIR")) {
        QFile f(QDir(QString::fromLocal8Bit(seeds)).filePath(QStringLiteral("seed.csv")));
        if (f.open(QIODevice::WriteOnly))
            f.write("\x95\x69\x96\xbc,\x90\x94\x97\xca,\"a,b\"\r\n\"\"\"q\"\"\",12.5,\r\n,,\"two\r\nlines\"\r\n");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString in = g_dir->filePath(QStringLiteral("in.csv"));
    QFile f(in);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
    // Two by two leaves row 0 and column 0 outside the block loaded at offset 1,1.
    TStringGrid g;
    g.SetColCount(2);
    g.SetRowCount(2);
    QString err;
    if (!Dgridlib::gridLoadCsv(&g, in, 1, 1, &err))
        return 0;
    Dgridlib::gridSaveCsv(&g, g_dir->filePath(QStringLiteral("out.csv")), 1, 1, &err);
    return 0;
}
