#pragma once
// The image converter the file import calls for JPEG and TIFF pictures: any picture this
// folder reads becomes a 24-bit BMP file that the drawing control places.
#include <QString>

namespace raster {

// 1 when the bitmap was written, 0 when not (the reason in *error); an old file at the bitmap
// path stays as it was on failure.
short rasterkit(const QString& source, const QString& bitmap, QString* error = nullptr);

} // namespace raster
