// GIF layout: "GIF87a"/"GIF89a"; screen width u16, height u16, flags (bit 7: global colour
// table of 2^(bits 0-2 + 1) entries of 3 bytes), background, aspect; then blocks:
// 0x21 extension (label, then sub-blocks), 0x2C picture (left, top, width, height u16, flags
// with a local table like the global one, LZW code size, sub-blocks), 0x3B end. Sub-blocks are
// a length byte and that many bytes, closed by a length of 0.
#include "GifCheck.h"

#include "RasterInternal.h"

#include <QtEndian>

namespace raster {

bool checkGifBlocks(const QByteArray& d, qint64 maxPixels, QString* error)
{
    const QString cut = QStringLiteral("GIFファイルが途中で切れています");
    const qsizetype n = d.size();
    auto u16at = [&](qsizetype at) { return qFromLittleEndian<quint16>(d.constData() + at); };
    auto u8at = [&](qsizetype at) { return quint8(d[at]); };
    if (n < 13) {
        setError(error, cut);
        return false;
    }
    if (!checkSize(u16at(6), u16at(8), maxPixels, error))
        return false;
    qsizetype at = 13;
    if (u8at(10) & 0x80)
        at += 3 * (qsizetype(2) << (u8at(10) & 7));
    auto skipSubBlocks = [&]() {
        while (at < n) {
            const int len = u8at(at);
            at += 1 + len;
            if (len == 0)
                return at <= n;
        }
        return false;
    };
    while (at < n) {
        const quint8 tag = u8at(at);
        if (tag == 0x21) {
            at += 2;
            if (!skipSubBlocks())
                break;
        } else if (tag == 0x2C) {
            if (at + 10 > n)
                break;
            if (!checkSize(u16at(at + 5), u16at(at + 7), maxPixels, error))
                return false;
            const quint8 flags = u8at(at + 9);
            at += 10;
            if (flags & 0x80)
                at += 3 * (qsizetype(2) << (flags & 7));
            at += 1; // LZW code size
            if (at > n || !skipSubBlocks())
                break;
            return true;
        } else {
            setError(error, QStringLiteral("GIFファイルが壊れています"));
            return false;
        }
    }
    setError(error, cut);
    return false;
}

} // namespace raster
