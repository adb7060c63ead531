// libFuzzer target for cabinet listing and extraction: any bytes as a .cab file, listed, then
// extracted into a fresh folder, which must hold nothing outside itself afterwards.
#include "cab/Cabinet.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

QTemporaryDir* g_dir = nullptr;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "cabfuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    qInstallMessageHandler(quiet);
    g_dir = new QTemporaryDir();
    if (const char* seeds = std::getenv("CABFUZZ_SEED_DIR")) {
        const QString dir = QString::fromLocal8Bit(seeds);
        QTemporaryDir src;
        auto put = [&](const QString& rel, const QByteArray& data) {
            QDir().mkpath(QFileInfo(src.filePath(rel)).path());
            QFile f(src.filePath(rel));
            if (f.open(QIODevice::WriteOnly))
                f.write(data);
        };
        put("construc.ini", "[A]\r\nB=1\r\n");
        put(QStringLiteral("追加データ/部品/x.pad"), QByteArray(5000, 'x'));
        put(QStringLiteral("한.txt"), "u");
        cab::packFolder(dir + QStringLiteral("/seed.cab"), src.path());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString archive = g_dir->filePath(QStringLiteral("in.cab"));
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QList<cab::Entry> entries;
    if (!cab::list(archive, entries))
        return 0;
    const QString dest = g_dir->filePath(QStringLiteral("out/d"));
    QDir(g_dir->filePath(QStringLiteral("out"))).removeRecursively();
    QDir().mkpath(dest);
    const int n = cab::extract(archive, dest);
    // Nothing but the destination may appear beside it, and a refusal leaves it empty.
    const QStringList beside = QDir(g_dir->filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (beside != QStringList{QStringLiteral("d")})
        std::abort();
    if (n < 0 && !QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        std::abort();
    return 0;
}
