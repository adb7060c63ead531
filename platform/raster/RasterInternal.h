#pragma once
// Helpers shared by the readers and writers of this folder.
#include <QImage>
#include <QString>

namespace raster {

inline void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// False, with the reason, for a size that is empty or over maxPixels.
bool checkSize(qint64 width, qint64 height, qint64 maxPixels, QString* error);

// The picture as opaque RGB32, transparency laid over white (the paper).
QImage opaqueRgb32(const QImage& image);

} // namespace raster
