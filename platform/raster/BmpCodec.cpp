// BMP layout (all numbers little-endian):
//   file header, 14 bytes: "BM", file size u32, two reserved u16, offset of the pixels u32;
//   info header: its size u32 (12 for the old core header, 40/52/56/108/124 for the others),
//     core: width u16, height u16, planes u16, bits u16;
//     others: width i32, height i32 (negative: rows top-down), planes u16, bits u16,
//     compression u32 (0 plain, 1 RLE8, 2 RLE4, 3 bit fields), image size u32, horizontal and
//     vertical pixels a metre i32, colours used u32, colours important u32, ...;
//   the palette (4 bytes a colour: blue, green, red, 0), then the rows, bottom row first, each
//   padded to a multiple of four bytes.
// What we write: the 40-byte header, rows bottom-up, image size filled in, colours used = the
// palette's length (0 at 24 bits), colours important 0.
#include "BmpCodec.h"

#include "RasterInternal.h"

#include <QHash>
#include <QtEndian>

#include <array>
#include <vector>

namespace raster {

namespace {

quint32 u32(const QByteArray& d, qsizetype at) { return qFromLittleEndian<quint32>(d.constData() + at); }
quint16 u16(const QByteArray& d, qsizetype at) { return qFromLittleEndian<quint16>(d.constData() + at); }

const QString kBroken = QStringLiteral("BMPファイルが壊れています");

// The sixteen colours of the standard 4-bit palette, in their usual order.
constexpr std::array<QRgb, 16> kVga = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};

int nearestVga(QRgb c)
{
    int best = 0;
    int bestD = INT32_MAX;
    for (int i = 0; i < 16; ++i) {
        const int dr = qRed(c) - qRed(kVga[size_t(i)]), dg = qGreen(c) - qGreen(kVga[size_t(i)]),
                  db = qBlue(c) - qBlue(kVga[size_t(i)]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

void put32(QByteArray& b, quint32 v)
{
    char s[4];
    qToLittleEndian(v, s);
    b.append(s, 4);
}
void put16(QByteArray& b, quint16 v)
{
    char s[2];
    qToLittleEndian(v, s);
    b.append(s, 2);
}

// The palette and a pixel -> index map for the palette depths.
struct Palette {
    std::vector<QRgb> colours;
    std::vector<quint8> index; // one a pixel, top-down
};

Palette palette8(const QImage& src)
{
    Palette p;
    const int w = src.width(), h = src.height();
    p.index.resize(size_t(w) * size_t(h));
    bool grey = true;
    QHash<QRgb, int> seen;
    for (int y = 0; y < h && (grey || seen.size() <= 256); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x] | 0xff000000;
            grey = grey && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
            if (seen.size() <= 256 && !seen.contains(c))
                seen.insert(c, int(seen.size()));
        }
    }
    auto each = [&](auto&& f) {
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            for (int x = 0; x < w; ++x)
                p.index[size_t(y) * size_t(w) + size_t(x)] = quint8(f(row[x] | 0xff000000));
        }
    };
    if (grey) {
        for (int i = 0; i < 256; ++i)
            p.colours.push_back(qRgb(i, i, i));
        each([](QRgb c) { return qRed(c); });
    } else if (seen.size() <= 256) {
        p.colours.resize(size_t(seen.size()));
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            p.colours[size_t(it.value())] = it.key();
        each([&](QRgb c) { return seen.value(c); });
    } else {
        // More colours than fit: the 6 x 6 x 6 colour cube, nearest level on each axis.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    p.colours.push_back(qRgb(r * 51, g * 51, b * 51));
        each([](QRgb c) {
            return ((qRed(c) + 25) / 51) * 36 + ((qGreen(c) + 25) / 51) * 6 + (qBlue(c) + 25) / 51;
        });
    }
    return p;
}

Palette paletteSmall(const QImage& src, int bits)
{
    Palette p;
    const int w = src.width(), h = src.height();
    p.index.resize(size_t(w) * size_t(h));
    if (bits == 4)
        p.colours.assign(kVga.begin(), kVga.end());
    else
        p.colours = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x];
            quint8 i;
            if (bits == 4)
                i = quint8(nearestVga(c));
            else
                i = (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) >= 128 * 1000 ? 1 : 0;
            p.index[size_t(y) * size_t(w) + size_t(x)] = i;
        }
    }
    return p;
}

} // namespace

bool checkBmpHeader(const QByteArray& data, qint64 maxPixels, QString* error)
{
    const qsizetype n = data.size();
    if (n < 26 || data[0] != 'B' || data[1] != 'M') {
        setError(error, kBroken);
        return false;
    }
    const quint32 off = u32(data, 10);
    const quint32 hs = u32(data, 14);
    qint64 w, h;
    int bits;
    quint32 comp = 0, sizeImage = 0;
    if (hs == 12) {
        w = u16(data, 18);
        h = u16(data, 20);
        bits = u16(data, 24);
    } else if (hs == 40 || hs == 52 || hs == 56 || hs == 108 || hs == 124) {
        if (n < 14 + 40) {
            setError(error, kBroken);
            return false;
        }
        w = qint32(u32(data, 18));
        h = qint32(u32(data, 22));
        bits = u16(data, 28);
        comp = u32(data, 30);
        sizeImage = u32(data, 34);
    } else {
        setError(error, kBroken);
        return false;
    }
    if (h < 0)
        h = -h;
    if (w <= 0 || h <= 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        setError(error, kBroken);
        return false;
    }
    if (!checkSize(w, h, maxPixels, error))
        return false;
    qint64 need;
    if (comp == 0 || comp == 3 || comp == 6) {
        need = ((w * bits + 31) / 32) * 4 * h;
    } else if ((comp == 1 && bits == 8) || (comp == 2 && bits == 4)) {
        if (sizeImage == 0) {
            setError(error, kBroken);
            return false;
        }
        need = sizeImage;
    } else {
        setError(error, QStringLiteral("この圧縮のBMPファイルには対応していません"));
        return false;
    }
    if (off < 14 + hs || qint64(off) + need > n) {
        setError(error, QStringLiteral("BMPファイルが途中で切れています"));
        return false;
    }
    return true;
}

QByteArray writeBmp(const QImage& image, int bits, QString* error)
{
    if (bits != 24 && bits != 8 && bits != 4 && bits != 1) {
        setError(error, QStringLiteral("BMPの色数は24, 8, 4, 1ビットのどれかです"));
        return {};
    }
    if (image.isNull()) {
        setError(error, QStringLiteral("保存する画像がありません"));
        return {};
    }
    const QImage src = opaqueRgb32(image);
    const qint64 w = src.width(), h = src.height();
    const qint64 stride = ((w * bits + 31) / 32) * 4;
    const qint64 imageBytes = stride * h;
    Palette pal;
    if (bits == 8)
        pal = palette8(src);
    else if (bits < 8)
        pal = paletteSmall(src, bits);
    const qint64 off = 14 + 40 + qint64(pal.colours.size()) * 4;
    if (off + imageBytes > 0x7fffffffLL) {
        setError(error, QStringLiteral("画像が大きすぎてBMPファイルにできません"));
        return {};
    }
    QByteArray out;
    out.reserve(qsizetype(off + imageBytes));
    out.append("BM", 2);
    put32(out, quint32(off + imageBytes));
    put32(out, 0);
    put32(out, quint32(off));
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0);
    put32(out, quint32(imageBytes));
    put32(out, quint32(std::max(0, src.dotsPerMeterX())));
    put32(out, quint32(std::max(0, src.dotsPerMeterY())));
    put32(out, quint32(pal.colours.size()));
    put32(out, 0);
    for (QRgb c : pal.colours) {
        const char q[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), 0};
        out.append(q, 4);
    }
    QByteArray row(qsizetype(stride), '\0');
    for (qint64 y = h - 1; y >= 0; --y) {
        row.fill('\0');
        auto* d = reinterpret_cast<uchar*>(row.data());
        if (bits == 24) {
            const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(int(y)));
            for (qint64 x = 0; x < w; ++x) {
                d[x * 3] = uchar(qBlue(s[x]));
                d[x * 3 + 1] = uchar(qGreen(s[x]));
                d[x * 3 + 2] = uchar(qRed(s[x]));
            }
        } else {
            const quint8* ix = pal.index.data() + size_t(y) * size_t(w);
            for (qint64 x = 0; x < w; ++x) {
                const qint64 bit = x * bits;
                d[bit / 8] |= uchar(ix[x] << (8 - bits - bit % 8));
            }
        }
        out.append(row);
    }
    return out;
}

} // namespace raster
