// libFuzzer target for the keyword drawing and part reader: any bytes as a CP932 keyword file,
// every unindented "object" line read into a drawing as the drawing file reader does.
#include "text/TextFile.h"
#include "vorn150/drawfile/Drawmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "keywordfuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    if (const char* seeds = std::getenv("FUZZ_SEED_DIR")) {
        DRAW2 d;
        LINE l;
        l.eX = 10;
        d.addline(l, elmLine);
        PART p;
        p.ファイル = QStringLiteral("弁.spp");
        p.addline(l, elmLine);
        TEXTBOX t;
        t.文字列 = QStringLiteral("給水\r\n二行");
        p.addtext(t, elmText);
        d.addpart(p, elmPart);
        TLAYER layer;
        layer.name = QStringLiteral("配管");
        d.layadd(&layer);
        try {
            draw_saveh(&d, QDir(QString::fromLocal8Bit(seeds)).filePath(QStringLiteral("seed.sfi")));
        } catch (const EDrawFileError&) {
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList list = ptext::splitLines(
        ptext::decodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), ptext::Encoding::Cp932, true));
    DRAW2 d;
    try {
        for (int i = 0; i < list.size(); ++i)
            if (list[i].left(6).compare(QLatin1String("object"), Qt::CaseInsensitive) == 0)
                draw_readelm(&d, list, i, 0);
        d.update();
    } catch (const EDrawFileError& e) {
        if (e.message.isEmpty())
            std::abort(); // a refusal always says why
    }
    return 0;
}
