// libFuzzer target for the picture loaders: any bytes as a picture file; what loads is written
// again as a palette BMP.
#include "raster/Raster.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdlib>

namespace {

// Drops Qt's messages, which malformed input would otherwise produce in great numbers.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Small enough that a header announcing the limit still decodes quickly.
constexpr qint64 kFuzzPixels = 4LL * 1000 * 1000;

void seed(const QString& dir, const char* name, const QByteArray& data)
{
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

QByteArray viaQt(const QImage& img, const char* format)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    QImageWriter(&b, format).write(img);
    return out;
}

} // namespace

// Runs once before the first input. The application object and its arguments are static because Qt
// keeps referring to argc and argv for as long as the application lives.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "rasterfuzz";
    static char* qargv[] = {name, nullptr};
    static QGuiApplication app(qargc, qargv);
    qInstallMessageHandler(quiet);
    // Seed files are written only when the variable names a folder.
    if (const char* seeds = std::getenv("RASTERFUZZ_SEED_DIR")) {
        const QString dir = QString::fromLocal8Bit(seeds);
        // Thirteen pixels make 39 bytes at 24 bits, so rows need padding; column 3 is fully
        // transparent, so the seeds also go through the blend over white.
        QImage img(13, 7, QImage::Format_ARGB32);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                img.setPixel(x, y, qRgba(x * 19, y * 30, (x * y) & 255, x == 3 ? 0 : 255));
        for (int bits : {24, 8, 4, 1})
            seed(dir, qPrintable(QStringLiteral("s%1.bmp").arg(bits)), raster::encodeBmp(img, bits));
        seed(dir, "s.png", raster::encodePng(img));
        seed(dir, "s.tif", viaQt(img, "tiff"));
        seed(dir, "s8.bmp", viaQt(img.convertToFormat(QImage::Format_Indexed8), "bmp"));
        {
            const QString j = dir + QStringLiteral("/s.jpg");
            raster::saveJpeg(img, j, 75);
        }
        // The smallest GIF: one pixel, two colours.
        seed(dir, "s.gif", QByteArray::fromHex("474946383961010001008000"
                                                "00ffffff0000002c00000000010001000002024401003b"));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char*>(data), qsizetype(size));
    QString err;
    QImage img = raster::loadData(in, &err, kFuzzPixels);
    if (img.isNull())
        return 0;
    // Anything loaded must have 32-bit pixels and a reachable last row; abort turns a broken
    // promise into a crash that the fuzzer reports.
    if (img.depth() != 32 || raster::row32(img, img.height() - 1) == nullptr)
        std::abort();
    // The results are dropped, as only a crash or sanitizer report matters here. Eight bits and
    // one bit take the palette paths of the writer with whatever colours the input produced.
    raster::encodeBmp(img, 8);
    raster::encodeBmp(img, 1);
    return 0;
}
