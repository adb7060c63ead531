// libFuzzer target for the settings record reader (.vrn): any bytes as a CP932 record file,
// parsed, queried and written back; what is written must parse again to the same records.
#include "settings/mdlRecordFile.h"
#include "text/Cp932.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

using namespace mdlRecordFile;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "vrnfuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    if (const char* seeds = std::getenv("FUZZ_SEED_DIR")) {
        QFile f(QDir(QString::fromLocal8Bit(seeds)).filePath(QStringLiteral("seed.vrn")));
        if (f.open(QIODevice::WriteOnly))
            f.write(ptext::toCp932(u"FILEVERSION::Ver1.33\r\n// 配管\r\n::FLOORBLOCK\r\nCOUNT::2\r\nNAME::1階#2階#\r\n"
                                   u"\r\n::FLRDRWBLOCK\r\nFLOOR::0#1\r\nDATA::1階平面図#0#1#1\r\n"));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = ptext::splitLines(
        ptext::decodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), ptext::Encoding::Cp932, false));
    for (bool requireVersion : {true, false}) {
        RecordFile f;
        QString err;
        if (!f.parse(lines, &err, requireVersion)) {
            if (err.isEmpty())
                std::abort(); // a refusal always says why
            continue;
        }
        f.version();
        for (const RecordEntry& e : f.entries)
            if (e.kind == RecordEntry::Block)
                f.records(e.key);
        f.find(QString(), QStringLiteral("FILEVERSION"));
        f.value(QStringLiteral("FLOORBLOCK"), QStringLiteral("NAME"), 3);
        RecordFile again;
        if (!again.parse(f.toLines(), &err, requireVersion))
            std::abort(); // what was written must read back
        if (again.toLines() != f.toLines())
            std::abort();
    }
    return 0;
}
