#pragma once
// Picture files in and out: BMP, PNG, JPEG, GIF and TIFF read into 32-bit images; BMP at
// 24, 8, 4 and 1 bits, PNG and JPEG written. Every failure comes back with a Japanese reason.
#include <QImage>
#include <QString>

namespace raster {

// The drawing control refuses pictures over this many pixels; the loaders refuse them from
// the header, before a pixel is decoded.
constexpr qint64 kMaxPixels = 400LL * 1000 * 1000;

enum class Format { Unknown, Bmp, Png, Jpeg, Gif, Tiff };

// The format by the file's first bytes (the name's ending is not trusted).
Format sniff(const QByteArray& head);

// A picture as Format_RGB32, or Format_ARGB32 when it carries transparency; GIF gives its
// first frame. A null image on failure, with the reason in *error.
QImage load(const QString& path, QString* error = nullptr, qint64 maxPixels = kMaxPixels);
QImage loadData(const QByteArray& data, QString* error = nullptr, qint64 maxPixels = kMaxPixels);

// BMP at 24, 8, 4 or 1 bits a pixel: bottom-up rows padded to four bytes. 8 bits keep a grey
// picture on a grey ramp and a picture of up to 256 colours exactly; 4 bits map onto the
// sixteen standard colours and 1 bit onto black and white. Transparency is laid over white.
QByteArray encodeBmp(const QImage& image, int bitsPerPixel, QString* error = nullptr);
QByteArray encodePng(const QImage& image, QString* error = nullptr);

// Saves replace the file whole or leave the old one as it was.
bool saveBmp(const QImage& image, const QString& path, int bitsPerPixel, QString* error = nullptr);
bool savePng(const QImage& image, const QString& path, QString* error = nullptr);
// Quality 1-100, 24-bit colour.
bool saveJpeg(const QImage& image, const QString& path, int quality, QString* error = nullptr);

// Brings a picture to 32 bits a pixel (alpha kept) so its rows can be walked as QRgb.
void make32(QImage& image);
// Row y as 32-bit pixels of image.width(); null when y is outside the picture or the picture
// is not 32 bits a pixel.
QRgb* row32(QImage& image, int y);
const QRgb* row32(const QImage& image, int y);

} // namespace raster
