#pragma once
// The GIF block walk we do before Qt decodes a GIF: Qt shows a cut-off file as half a picture.
#include <QByteArray>
#include <QString>

namespace raster {

// True when the file holds its first picture whole: screen descriptor, colour tables and
// every data sub-block up to the picture's terminator.
bool checkGifBlocks(const QByteArray& data, qint64 maxPixels, QString* error);

} // namespace raster
