#pragma once
// JPEG decoding and encoding through libjpeg; the library's headers stay in JpegCodec.cpp.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace raster {

// Decodes a whole JPEG stream into an RGB32 image at full quality. A stream that ends early,
// a picture over maxPixels (checked from the header, before any pixel is decoded) and any
// decoding error give a null image and a Japanese reason in *error.
QImage decodeJpeg(const QByteArray& data, qint64 maxPixels, QString* error);

// Encodes as 24-bit colour (never grey) at quality 1-100 (values outside are brought into it);
// alpha is laid over white first. Empty on failure, with the reason in *error.
QByteArray encodeJpeg(const QImage& image, int quality, QString* error);

} // namespace raster
