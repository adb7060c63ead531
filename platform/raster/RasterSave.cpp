// Writing picture files: each is encoded in memory and then replaces the file whole.
#include "Raster.h"

#include "BmpCodec.h"
#include "JpegCodec.h"
#include "RasterInternal.h"
#include "text/SafeFile.h"

#include <QBuffer>
#include <QImageWriter>

namespace raster {

namespace {

bool put(const QByteArray& data, const QString& path, QString* error)
{
    // A picture written again is not worth a .bak beside it.
    return !data.isEmpty() && ptext::replaceFile(path, data, error, false);
}

} // namespace

QByteArray encodeBmp(const QImage& image, int bitsPerPixel, QString* error)
{
    return writeBmp(image, bitsPerPixel, error);
}

QByteArray encodePng(const QImage& image, QString* error)
{
    if (image.isNull()) {
        setError(error, QStringLiteral("保存する画像がありません"));
        return {};
    }
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "png");
    if (!w.write(image)) {
        setError(error, QStringLiteral("PNGファイルを作れません（%1）").arg(w.errorString()));
        return {};
    }
    return out;
}

bool saveBmp(const QImage& image, const QString& path, int bitsPerPixel, QString* error)
{
    return put(encodeBmp(image, bitsPerPixel, error), path, error);
}

bool savePng(const QImage& image, const QString& path, QString* error)
{
    return put(encodePng(image, error), path, error);
}

bool saveJpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    return put(encodeJpeg(image, quality, error), path, error);
}

} // namespace raster
