// libFuzzer target for the sheet file reader: any bytes as an .smd file, read into a sheet list.
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/grid/Exgrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace {
// Start-up makes one temporary folder and, when FUZZ_SEED_DIR is set, saves a small two-sheet list
// there as a starting input. Each run overwrites the same in.smd in the temporary folder with its
// bytes, loads it by path and reads the size of every sheet that came out. The folder pointer is
// the state both entry points share, so the initialiser has to run first.
QTemporaryDir* g_dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "smdfuzz";
    static char* qargv[] = {name, nullptr};
    // Has to come before the QApplication below, which picks its platform plugin while it is
    // built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(qargc, qargv);
    g_dir = new QTemporaryDir();
    if (const char* seeds = std::getenv("FUZZ_SEED_DIR")) {
        TGridList l;
        const int a = l.Add(QStringLiteral("見積"));
        TExGrid* g = l.Grids(a);
        g->SetSize(3, 2);
        g->SetCells(0, 0, QStringLiteral("品名"));
        g->SetCells(1, 1, QStringLiteral("二行\r\nの文"));
        g->CellInfoCreate(2, 1)->SetText(QStringLiteral("20|0.00|0"));
        g->Form->SetCells(2, 1, QStringLiteral("%数量*%単価\r\n+1"));
        l.Add(QStringLiteral("内訳"));
        l.SaveSmd(QDir(QString::fromLocal8Bit(seeds)).filePath(QStringLiteral("seed.smd")));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = g_dir->filePath(QStringLiteral("in.smd"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
    TGridList l;
    QString err;
    l.LoadSmd(path, &err);
    for (int i = 0; i < l.count; ++i) {
        TExGrid* g = l.Grids(i);
        volatile int cells = g->ColCount() * g->RowCount();
        (void)cells;
    }
    return 0;
}
