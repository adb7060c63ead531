/*
 * Turns the outcome of raster::load into 1 or 0, nulling the caller's bitmap, if one was given, on
 * failure.
 */
#include "LoadBitmap.h"

#include "Raster.h"

extern "C" int loadbitmap(QImage* bitmap, const char16_t* path)
{
    if (!bitmap)
        return 0;
    if (!path) {
        *bitmap = QImage();
        return 0;
    }
    QImage img = raster::load(QString::fromUtf16(path));
    if (img.isNull()) {
        *bitmap = QImage();
        return 0;
    }
    *bitmap = img.convertToFormat(QImage::Format_ARGB32);
    return 1;
}
