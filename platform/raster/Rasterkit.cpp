/*
 * Decodes the source picture and saves it as a 24-bit BMP, writing nothing if loading fails.
 */
#include "Rasterkit.h"

#include "Raster.h"

namespace raster {

short rasterkit(const QString& source, const QString& bitmap, QString* error)
{
    const QImage img = load(source, error);
    if (img.isNull())
        return 0;
    return saveBmp(img, bitmap, 24, error) ? 1 : 0;
}

} // namespace raster
