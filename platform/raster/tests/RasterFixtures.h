#pragma once
// Small pictures and hand-made files for the raster tests.
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <initializer_list>
#include <vector>

namespace rastertest {

// A picture whose pixels are taken from the given colours in turn, row by row.
inline QImage picture(int w, int h, std::initializer_list<QRgb> colours)
{
    QImage img(w, h, QImage::Format_RGB32);
    const std::vector<QRgb> c(colours);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, c[size_t(y * w + x) % c.size()]);
    return img;
}

inline void le32(QByteArray& b, quint32 v)
{
    char s[4];
    qToLittleEndian(v, s);
    b.append(s, 4);
}
inline void le16(QByteArray& b, quint16 v)
{
    char s[2];
    qToLittleEndian(v, s);
    b.append(s, 2);
}

inline quint32 crc32(const QByteArray& d)
{
    quint32 c = 0xffffffffu;
    for (char ch : d) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// The 54-byte headers of a BMP as written by hand from the file layout.
inline QByteArray bmpHeaders(int w, int h, int bits, int paletteLen, int imageBytes, int dpm)
{
    QByteArray b("BM");
    const int off = 54 + paletteLen * 4;
    le32(b, quint32(off + imageBytes));
    le32(b, 0);
    le32(b, quint32(off));
    le32(b, 40);
    le32(b, quint32(w));
    le32(b, quint32(h));
    le16(b, 1);
    le16(b, quint16(bits));
    le32(b, 0);
    le32(b, quint32(imageBytes));
    le32(b, quint32(dpm));
    le32(b, quint32(dpm));
    le32(b, quint32(paletteLen));
    le32(b, 0);
    return b;
}

// A GIF of up to 256 colours, LZW-coded without ever growing past 9-bit codes (a clear code
// every 250 pixels), which every decoder reads.
inline QByteArray gif(const QImage& img, const std::vector<QRgb>& palette)
{
    QByteArray b("GIF89a");
    le16(b, quint16(img.width()));
    le16(b, quint16(img.height()));
    b.append(char(0xF7)); // global table of 256 entries
    b.append(char(0));
    b.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(palette.size()) ? palette[size_t(i)] : 0;
        b.append(char(qRed(c)));
        b.append(char(qGreen(c)));
        b.append(char(qBlue(c)));
    }
    b.append(',');
    le16(b, 0);
    le16(b, 0);
    le16(b, quint16(img.width()));
    le16(b, quint16(img.height()));
    b.append(char(0));
    b.append(char(8));
    QByteArray codes;
    quint32 acc = 0;
    int nbits = 0;
    auto put = [&](int code) {
        acc |= quint32(code) << nbits;
        nbits += 9;
        while (nbits >= 8) {
            codes.append(char(acc & 0xff));
            acc >>= 8;
            nbits -= 8;
        }
    };
    int run = 0;
    put(256);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (run == 250) {
                put(256);
                run = 0;
            }
            const QRgb c = img.pixel(x, y) | 0xff000000;
            int ix = 0;
            while (ix < int(palette.size()) && (palette[size_t(ix)] | 0xff000000) != c)
                ++ix;
            put(ix);
            ++run;
        }
    put(257);
    if (nbits > 0)
        codes.append(char(acc & 0xff));
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray chunk = codes.mid(i, 255);
        b.append(char(chunk.size()));
        b.append(chunk);
    }
    b.append(char(0));
    b.append(';');
    return b;
}

} // namespace rastertest

namespace rastertest {

// An uncompressed RGB TIFF with its directory first and the pixels after it, so cutting the
// file cuts the pixels, not the directory.
inline QByteArray tiffDirectoryFirst(const QImage& img)
{
    const int w = img.width(), h = img.height();
    const int entries = 10;
    const quint32 bpsAt = 8 + 2 + entries * 12 + 4;
    const quint32 dataAt = bpsAt + 6;
    QByteArray b("II*\0", 4);
    le32(b, 8);
    le16(b, entries);
    auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        le16(b, tag);
        le16(b, type);
        le32(b, count);
        if (type == 3 && count == 1) {
            le16(b, quint16(value));
            le16(b, 0);
        } else {
            le32(b, value);
        }
    };
    entry(256, 3, 1, quint32(w));
    entry(257, 3, 1, quint32(h));
    entry(258, 3, 3, bpsAt);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 2);
    entry(273, 4, 1, dataAt);
    entry(277, 3, 1, 3);
    entry(278, 3, 1, quint32(h));
    entry(279, 4, 1, quint32(w * h * 3));
    entry(284, 3, 1, 1);
    le32(b, 0);
    le16(b, 8);
    le16(b, 8);
    le16(b, 8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            b.append(char(qRed(c)));
            b.append(char(qGreen(c)));
            b.append(char(qBlue(c)));
        }
    return b;
}

} // namespace rastertest
