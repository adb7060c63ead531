#pragma once
// The BMP file layout we check before Qt decodes a BMP, and the writer of our own depths.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace raster {

// True when the headers are sound and the file holds all the pixel data they announce.
bool checkBmpHeader(const QByteArray& data, qint64 maxPixels, QString* error);

// The writer behind raster::encodeBmp.
QByteArray writeBmp(const QImage& image, int bitsPerPixel, QString* error);

} // namespace raster
