// Reading picture files. The format comes from the first bytes; each is held to the size
// limit from its header before decoding, and a file that stops short of what its header
// announces is refused rather than shown with a grey or black remainder.
#include "Raster.h"

#include "BmpCodec.h"
#include "GifCheck.h"
#include "JpegCodec.h"
#include "RasterInternal.h"
#include "text/SafeFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace raster {

// The sides are tested before the area, so an empty or negative size gets its own message. An area
// equal to maxPixels passes.
bool checkSize(qint64 width, qint64 height, qint64 maxPixels, QString* error)
{
    if (width <= 0 || height <= 0) {
        setError(error, QStringLiteral("画像の大きさが正しくありません"));
        return false;
    }
    // Each side is capped at 268435455 before the product is formed, so width * height stays below
    // 2^56 and cannot overflow qint64.
    if (width > INT32_MAX / 8 || height > INT32_MAX / 8 || width * height > maxPixels) {
        setError(error, QStringLiteral("画像が大きすぎます（%1×%2画素、上限%3画素）")
                            .arg(width).arg(height).arg(maxPixels));
        return false;
    }
    return true;
}

QImage opaqueRgb32(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage out(image.size(), QImage::Format_RGB32);
    // A new QImage starts with a default resolution, so the source's is carried over by hand;
    // without this a transparent picture would change its printed size.
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    // ARGB32 is not premultiplied, which the blend below needs: it multiplies by alpha itself.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(s[x]);
            // Weighted mean of the colour and white, where 127 rounds to the nearest. Alpha 255
            // gives c back, alpha 0 gives 255, and black at alpha 128 gives (0 + 32385 + 127) /
            // 255 = 127.
            auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            d[x] = qRgb(over(qRed(s[x])), over(qGreen(s[x])), over(qBlue(s[x])));
        }
    }
    return out;
}

Format sniff(const QByteArray& h)
{
    if (h.startsWith("BM"))
        return Format::Bmp;
    if (h.startsWith("\x89PNG\r\n\x1a\n"))
        return Format::Png;
    if (h.startsWith("\xff\xd8\xff"))
        return Format::Jpeg;
    if (h.startsWith("GIF87a") || h.startsWith("GIF89a"))
        return Format::Gif;
    // Both byte orders of TIFF. The length is given because the signatures contain a zero byte, at
    // which a plain literal would end.
    if (h.startsWith(QByteArrayView("II*\0", 4)) || h.startsWith(QByteArrayView("MM\0*", 4)))
        return Format::Tiff;
    return Format::Unknown;
}

namespace {

QImage readWithQt(const QByteArray& data, const char* format, qint64 maxPixels, QString* error)
{
    // Qt's own ceiling (256 MB) sits below our pixel limit; ours is checked first instead.
    static const bool limitSet = [] {
        // The limit holds for the whole process and is set once, on the first call. It is in
        // megabytes at 4 bytes a pixel plus 64 spare: 100 million pixels would give 381 + 64 =
        // 445.
        QImageReader::setAllocationLimit(int((kMaxPixels * 4) / (1024 * 1024) + 64));
        return true;
    }();
    (void)limitSet;
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    QImageReader rd(&buf, format);
    rd.setDecideFormatFromContent(false);
    const QSize s = rd.size();
    if (!s.isValid()) {
        setError(error, QStringLiteral("画像ファイルが壊れています（大きさを読めません）"));
        return {};
    }
    if (!checkSize(s.width(), s.height(), maxPixels, error))
        return {};
    QImage img;
    if (!rd.read(&img) || img.isNull()) {
        setError(error, QStringLiteral("画像ファイルが壊れているか、途中で切れています（%1）").arg(rd.errorString()));
        return {};
    }
    // The first check saw only the announced size; the decoded picture is measured again before it
    // is handed on.
    if (!checkSize(img.width(), img.height(), maxPixels, error))
        return {};
    return img;
}

} // namespace

QImage loadData(const QByteArray& data, QString* error, qint64 maxPixels)
{
    if (data.isEmpty()) {
        setError(error, QStringLiteral("画像ファイルが空です"));
        return {};
    }
    QImage img;
    // JPEG has its own decoder, BMP and GIF must pass a structure check before Qt sees them, and
    // PNG and TIFF go straight to Qt. A failed check leaves img null, which ends in the null
    // return below.
    switch (sniff(data)) {
    case Format::Jpeg:
        img = decodeJpeg(data, maxPixels, error);
        break;
    case Format::Bmp:
        if (checkBmpHeader(data, maxPixels, error))
            img = readWithQt(data, "bmp", maxPixels, error);
        break;
    case Format::Png: img = readWithQt(data, "png", maxPixels, error); break;
    case Format::Gif:
        if (checkGifBlocks(data, maxPixels, error))
            img = readWithQt(data, "gif", maxPixels, error);
        break;
    case Format::Tiff: img = readWithQt(data, "tiff", maxPixels, error); break;
    case Format::Unknown:
        setError(error, QStringLiteral("対応していない画像形式です（BMP、PNG、JPEG、GIF、TIFFが読めます）"));
        return {};
    }
    if (img.isNull())
        return {};
    // Brings the result to RGB32 or ARGB32, so row32 accepts it.
    make32(img);
    return img;
}

QImage load(const QString& path, QString* error, qint64 maxPixels)
{
    QFileInfo fi(path);
    if (!fi.isFile()) {
        setError(error, QStringLiteral("画像ファイルがありません: %1").arg(path));
        return {};
    }
    QByteArray data;
    QString why;
    if (!ptext::readFile(path, data, &why)) {
        setError(error, why);
        return {};
    }
    QImage img = loadData(data, &why, maxPixels);
    // The two-argument form of arg fills both places at once, so a file name containing %1 is not
    // taken for a placeholder.
    if (img.isNull())
        setError(error, QStringLiteral("%1: %2").arg(why, fi.fileName()));
    return img;
}

// The exact format is compared, not just the depth: premultiplied ARGB32 also has 32 bits but is
// converted, since its colour values are scaled by alpha.
void make32(QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return;
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QRgb* row32(QImage& image, int y)
{
    // A null image has height 0, so every y is refused here.
    if (y < 0 || y >= image.height() || image.depth() != 32)
        return nullptr;
    // scanLine detaches shared pixels first, so writing through the pointer changes this image and
    // not its copies.
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

const QRgb* row32(const QImage& image, int y)
{
    if (y < 0 || y >= image.height() || image.depth() != 32)
        return nullptr;
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

} // namespace raster
