/*
 * Checks the picture readers and writers against independent judges: Qt's own codecs, libjpeg and
 * files assembled byte by byte. Most tests build a small picture with known colours, encode it,
 * and compare what comes back pixel by pixel, or byte by byte for palette BMPs. Others damage a
 * good file or change the size in its header and expect a null picture together with a reason. The
 * last ones go through real files in temporary folders, which are removed when the test ends.
 */
#include "raster/LoadBitmap.h"
#include "raster/Raster.h"
#include "raster/Rasterkit.h"

#include "RasterFixtures.h"

#include <cstdio>
#include <jpeglib.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rastertest;

namespace {

// Reads with Qt directly, outside raster, so that a mistake in our loading cannot hide one in our
// writing. A failed read gives a null picture, which expectSamePixels then rejects by its size.
QImage readWithQt(const QByteArray& data)
{
    QBuffer b;
    b.setData(data);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    return r.read().convertToFormat(QImage::Format_RGB32);
}

QByteArray encodeWithQt(const QImage& img, const char* format)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    QImageWriter(&b, format).write(img);
    return out;
}

// The size is asserted first so that pixel() stays in range. Alpha is forced to opaque on both
// sides, which lets RGB32 and ARGB32 pictures compare equal. A failed ASSERT leaves only this
// function; the calling test goes on.
void expectSamePixels(const QImage& want, const QImage& got)
{
    ASSERT_EQ(want.size(), got.size());
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            ASSERT_EQ(want.pixel(x, y) | 0xff000000, got.pixel(x, y) | 0xff000000) << x << "," << y;
}

const QRgb kRed = qRgb(255, 0, 0), kNavy = qRgb(0, 0, 128), kSilver = qRgb(192, 192, 192),
           kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0);

} // namespace

// Each depth and format written by us, read back by Qt's readers and by ours, pixel for pixel.
// Widths 1, 3, 5 and 7 make every row need padding at every depth.
TEST(RasterRoundTrip, DepthByFormatKeepsEveryPixel)
{
    // Eight colours fit an 8-bit palette without loss. A row of seven pixels takes 21 bytes at 24
    // bits, padded to 24, and 7 bytes at 8 bits, padded to 8.
    const QImage colours = picture(7, 5, {qRgb(1, 2, 3), qRgb(250, 128, 7), qRgb(9, 200, 90), kWhite, kBlack,
                                          qRgb(17, 34, 51), qRgb(64, 0, 255), qRgb(3, 3, 4)});
    // Fifteen different greys, from 0 to 238 in steps of 17.
    QImage grey(5, 3, QImage::Format_RGB32);
    for (int i = 0; i < 15; ++i)
        grey.setPixel(i % 5, i / 5, qRgb(i * 17, i * 17, i * 17));
    // All six colours are entries of the fixed 16-colour palette, so 4 bits lose nothing.
    const QImage vga = picture(3, 4, {kRed, kNavy, kSilver, kWhite, kBlack, qRgb(0, 128, 128)});
    const QImage mono = picture(1, 9, {kWhite, kBlack, kBlack});
    QImage alpha(3, 1, QImage::Format_ARGB32);
    alpha.setPixel(0, 0, qRgba(10, 20, 30, 255));
    // Fully transparent, with black as its stored colour: it must come out white, and a writer
    // that merely dropped alpha would give black.
    alpha.setPixel(1, 0, qRgba(0, 0, 0, 0));
    alpha.setPixel(2, 0, qRgba(250, 0, 0, 255));
    const QImage alphaOverWhite = picture(3, 1, {qRgb(10, 20, 30), kWhite, qRgb(250, 0, 0)});

    struct Case {
        const char* what;
        QImage image;
        int bits; // 0: PNG
        QImage want;
    };
    const std::vector<Case> cases = {
        {"24 bits", colours, 24, colours},     {"8 bits, few colours", colours, 8, colours},
        {"8 bits, grey", grey, 8, grey},       {"4 bits", vga, 4, vga},
        {"1 bit", mono, 1, mono},              {"PNG", colours, 0, colours},
        {"24 bits over white", alpha, 24, alphaOverWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString err;
        const QByteArray file = c.bits ? raster::encodeBmp(c.image, c.bits, &err) : raster::encodePng(c.image, &err);
        ASSERT_FALSE(file.isEmpty()) << err.toStdString();
        // Qt judges the file first; only then is our own loader tried on the same bytes.
        expectSamePixels(c.want, readWithQt(file));
        const QImage ours = raster::loadData(file, &err);
        ASSERT_FALSE(ours.isNull()) << err.toStdString();
        EXPECT_EQ(ours.depth(), 32);
        expectSamePixels(c.want, ours);
    }
}

TEST(RasterRoundTrip, FormatsWeOnlyReadKeepEveryPixel)
{
    // Nine is not a multiple of the four colours, so each row starts one colour later than the one
    // above, and swapped or shifted rows show up.
    const QImage img = picture(9, 7, {kRed, kNavy, kSilver, qRgb(1, 2, 3)});
    const std::vector<std::pair<const char*, QByteArray>> files = {
        {"tiff", encodeWithQt(img, "tiff")},
        {"tiff, directory first", tiffDirectoryFirst(img)},
        {"gif", gif(img, {kRed, kNavy, kSilver, qRgb(1, 2, 3)})},
    };
    for (const auto& [what, data] : files) {
        SCOPED_TRACE(what);
        QString err;
        const QImage got = raster::loadData(data, &err);
        ASSERT_FALSE(got.isNull()) << err.toStdString();
        expectSamePixels(img, got);
    }
}

// The palette depths against files written by hand from the layout: headers, palette order,
// bit order inside a byte, padding and the bottom row first.
TEST(RasterBmp, PaletteDepthsMatchHandMadeFilesByteForByte)
{
    {
        SCOPED_TRACE("1 bit, 3 x 2");
        QImage img = picture(3, 2, {kWhite, kBlack, kWhite, kBlack, kBlack, kWhite});
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        // A row of three 1-bit pixels takes one byte, padded to four, so two rows make the 8 image
        // bytes.
        QByteArray want = bmpHeaders(3, 2, 1, 2, 8, 3780);
        want.append(QByteArray::fromHex("00000000" "ffffff00"));
        // Index 0 is black, index 1 is white, and the leftmost pixel takes the highest bit: 0 0 1
        // gives 20 and 1 0 1 gives a0.
        want.append(QByteArray::fromHex("20000000")); // bottom row: black black white
        want.append(QByteArray::fromHex("a0000000")); // top row: white black white
        EXPECT_EQ(raster::encodeBmp(img, 1).toHex().toStdString(), want.toHex().toStdString());
    }
    {
        SCOPED_TRACE("4 bits, 3 x 2");
        QImage img = picture(3, 2, {kRed, kNavy, kSilver, kWhite, kBlack, qRgb(250, 10, 10)});
        img.setDotsPerMeterX(1000);
        img.setDotsPerMeterY(1000);
        QByteArray want = bmpHeaders(3, 2, 4, 16, 8, 1000);
        // Entries are stored as blue, green, red, zero, so 0000ff00 at index 9 is red and 80000000
        // at index 4 is navy.
        want.append(QByteArray::fromHex("00000000" "00008000" "00800000" "00808000" "80000000" "80008000"
                                        "80800000" "c0c0c000" "80808000" "0000ff00" "00ff0000" "00ffff00"
                                        "ff000000" "ff00ff00" "ffff0000" "ffffff00"));
        // Two pixels share a byte, the left one in the high half: indices 15, 0 and 9 give f0 90,
        // the last half being padding.
        want.append(QByteArray::fromHex("f0900000")); // white, black, nearly red -> red
        want.append(QByteArray::fromHex("94700000")); // red, navy, silver
        EXPECT_EQ(raster::encodeBmp(img, 4).toHex().toStdString(), want.toHex().toStdString());
    }
    {
        SCOPED_TRACE("8 bits, 2 x 2, colours in order of first use from the top");
        QImage img = picture(2, 2, {kRed, kNavy, kNavy, qRgb(1, 2, 3)});
        img.setDotsPerMeterX(2835);
        img.setDotsPerMeterY(2835);
        // The palette holds just the three colours used, so the pixels start at 54 + 3 * 4 = 66.
        QByteArray want = bmpHeaders(2, 2, 8, 3, 8, 2835);
        // Red, navy and the dark colour get indices 0, 1 and 2 as met from the top row, although
        // the bottom row, 01 02, is stored first.
        want.append(QByteArray::fromHex("0000ff00" "80000000" "03020100"));
        want.append(QByteArray::fromHex("01020000"));
        want.append(QByteArray::fromHex("00010000"));
        EXPECT_EQ(raster::encodeBmp(img, 8).toHex().toStdString(), want.toHex().toStdString());
    }
}

TEST(RasterBmp, ManyColoursAtEightBitsFallOnTheColourCube)
{
    // 400 different colours, more than a palette of 256 can hold, so an exact palette is
    // impossible.
    QImage img(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            img.setPixel(x, y, qRgb(x * 13, y * 13, 100));
    const QImage got = readWithQt(raster::encodeBmp(img, 8));
    ASSERT_EQ(got.size(), img.size());
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb a = img.pixel(x, y), b = got.pixel(x, y);
            // The bounds fit levels that lie 51 apart: no value is further than 25 from its
            // nearest level, and the constant blue of 100 falls on 102.
            EXPECT_LE(std::abs(qRed(a) - qRed(b)), 25);
            EXPECT_LE(std::abs(qGreen(a) - qGreen(b)), 25);
            EXPECT_EQ(qBlue(b), 102);
        }
}

TEST(RasterBmp, RefusesOtherDepthsAndEmptyPictures)
{
    QString err;
    EXPECT_TRUE(raster::encodeBmp(picture(2, 2, {kRed}), 16, &err).isEmpty());
    EXPECT_FALSE(err.isEmpty());
    // Cleared so that the message from the refused depth cannot pass for one about the empty
    // picture.
    err.clear();
    EXPECT_TRUE(raster::encodeBmp(QImage(), 24, &err).isEmpty());
    EXPECT_FALSE(err.isEmpty());
}

TEST(RasterJpeg, QualityIsHonouredAndQtReadsWhatWeWrite)
{
    QImage img(64, 48, QImage::Format_RGB32);
    // Smooth ramps, which JPEG keeps closely at high quality. Every channel stays in range; blue
    // runs from 81 to 191.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, qRgb(x * 4, y * 5, 128 + x - y));
    img.setDotsPerMeterX(7874); // 200 dpi
    img.setDotsPerMeterY(7874);
    // Mean absolute difference per channel value over 64 * 48 * 3 = 9216 values, so a result of
    // 2.0 means a total of 18432.
    auto error = [&](const QImage& got) {
        long long sum = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb a = img.pixel(x, y), b = got.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        return double(sum) / (64 * 48 * 3);
    };
    QTemporaryDir dir;
    const QString lo = dir.filePath("lo.jpg"), hi = dir.filePath("hi.jpg");
    QString err;
    ASSERT_TRUE(raster::saveJpeg(img, lo, 10, &err)) << err.toStdString();
    ASSERT_TRUE(raster::saveJpeg(img, hi, 100, &err)) << err.toStdString();
    const QImage qlo(lo), qhi(hi);
    ASSERT_FALSE(qlo.isNull());
    ASSERT_FALSE(qhi.isNull());
    EXPECT_FALSE(qhi.isGrayscale());
    // A larger file and a smaller error at 100 than at 10 show together that the quality argument
    // reaches the encoder.
    EXPECT_LT(QFileInfo(lo).size(), QFileInfo(hi).size());
    EXPECT_LT(error(qhi), 2.0);
    EXPECT_GT(error(qlo), error(qhi));
    const QImage ours = raster::load(hi, &err);
    ASSERT_FALSE(ours.isNull()) << err.toStdString();
    EXPECT_LT(error(ours), 2.0);
    // 7874 * 0.0254 is 199.9996, so a resolution stored as 200 dots per inch still comes back as
    // 7874 per metre.
    EXPECT_EQ(ours.dotsPerMeterX(), 7874);
}

// A file that stops early or lies about itself is refused with a reason, never shown half.
TEST(RasterHostile, TruncatedAndMalformedFilesAreRefusedWithAReason)
{
    const QImage img = picture(40, 30, {kRed, kNavy, kSilver, qRgb(1, 2, 3), qRgb(9, 99, 199)});
    const QByteArray bmp = raster::encodeBmp(img, 24);
    const QByteArray png = raster::encodePng(img);
    // saveJpeg writes to a path, so the bytes take a detour through a temporary file. They are
    // read into the result before the folder is removed at the end of the lambda.
    const QByteArray jpg = raster::encodeBmp(img, 24).isEmpty() ? QByteArray() : [&] {
        QTemporaryDir d;
        raster::saveJpeg(img, d.filePath("a.jpg"), 90);
        QFile f(d.filePath("a.jpg"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QByteArray tif = encodeWithQt(img, "tiff");
    const QByteArray tifFirst = tiffDirectoryFirst(img);
    const QByteArray gf = gif(img, {kRed, kNavy, kSilver, qRgb(1, 2, 3), qRgb(9, 99, 199)});
    QByteArray rle = bmpHeaders(4, 4, 8, 1, 100, 0);
    rle[30] = 1; // RLE8 announcing 100 bytes of codes that are not there
    rle.append(QByteArray::fromHex("00000000"));
    // One run of four pixels with index 0: the codes begin properly, fill a single row of the four
    // and then stop.
    rle.append(QByteArray::fromHex("0400"));
    QByteArray zeroWide = bmp;
    // Bytes 18 to 21 hold the width, so only that field is spoiled and the rest of the file stays
    // well formed.
    zeroWide[18] = zeroWide[19] = zeroWide[20] = zeroWide[21] = 0;

    // The cuts are chosen to hit pixel data as well as headers. A BMP row here takes 40 * 3 = 120
    // bytes, so losing 10 leaves the last stored row incomplete; losing 7 from the TIFF takes two
    // whole pixels and part of a third; losing 2 from the JPEG takes exactly the end marker.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"not a picture", QByteArray("hello, world")},
        {"BMP without its last row", bmp.left(bmp.size() - 10)},
        {"BMP header alone", bmp.left(30)},
        {"BMP RLE codes missing", rle},
        {"BMP of zero width", zeroWide},
        {"PNG cut in half", png.left(png.size() / 2)},
        {"JPEG cut in half", jpg.left(jpg.size() / 2)},
        {"JPEG without its end marker", jpg.left(jpg.size() - 2)},
        {"JPEG header alone", jpg.left(200)},
        {"TIFF cut in half", tif.left(tif.size() / 2)},
        {"TIFF pixels cut short", tifFirst.left(tifFirst.size() - 7)},
        {"GIF cut in half", gf.left(gf.size() / 2)},
    };
    for (const auto& [what, data] : cases) {
        SCOPED_TRACE(what);
        // Fresh for each case, so a reason left by an earlier file cannot satisfy the check below.
        QString err;
        EXPECT_TRUE(raster::loadData(data, &err).isNull());
        EXPECT_FALSE(err.isEmpty());
    }
}

// CMYK JPEGs carry inverted inks (the common Adobe convention): full ink values give black.
TEST(RasterJpeg, CmykPicturesComeOutAsRgb)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // libjpeg needs the error manager in place before jpeg_create_compress, which may already
    // report through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    // With a null buffer jpeg_mem_dest allocates its own, which the caller must release with free.
    unsigned char* buf = nullptr;
    unsigned long len = 0;
    jpeg_mem_dest(&c, &buf, &len);
    c.image_width = 16;
    c.image_height = 8;
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    // The defaults are derived from in_color_space, so that has to be set first; quality then
    // adjusts the tables set here.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(16 * 4);
    for (int x = 0; x < 16; ++x) {
        // Stored inverted, 255 means no ink. The left half, 255 0 255 255, has full magenta ink
        // alone and gives red 255, green 0, blue 255. The right half has full cyan, magenta and
        // yellow and gives black.
        const bool left = x < 8;
        row[size_t(x) * 4 + 0] = left ? 255 : 0;
        row[size_t(x) * 4 + 1] = left ? 0 : 0;
        row[size_t(x) * 4 + 2] = left ? 255 : 0;
        row[size_t(x) * 4 + 3] = 255;
    }
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // The QByteArray copies the bytes, so the libjpeg buffer can be freed right after.
    const QByteArray file(reinterpret_cast<const char*>(buf), qsizetype(len));
    std::free(buf);
    QString e;
    const QImage img = raster::loadData(file, &e);
    ASSERT_FALSE(img.isNull()) << e.toStdString();
    // Each half is one 8-pixel block wide and the samples lie inside it, away from the edge. The
    // bounds below leave room for JPEG loss.
    const QRgb left = img.pixel(2, 4), right = img.pixel(13, 4);
    EXPECT_GT(qRed(left), 240);
    EXPECT_LT(qGreen(left), 15);
    EXPECT_GT(qBlue(left), 240);
    EXPECT_LT(qRed(right) + qGreen(right) + qBlue(right), 30);
}

TEST(RasterHostile, OversizedPicturesAreRefusedFromTheirHeader)
{
    // Headers announcing 30000 x 20000 pixels (600 Mpx) followed by almost nothing.
    QByteArray bmp = bmpHeaders(30000, 20000, 24, 0, 0, 0);
    QByteArray png = encodeWithQt(picture(2, 2, {kRed}), "png");
    // After the 8-byte signature come the chunk length and type, 4 bytes each, so the width lies
    // at 16 and the height at 20, both big-endian.
    qToBigEndian<quint32>(30000, png.data() + 16);
    qToBigEndian<quint32>(20000, png.data() + 20);
    // The checksum covers the 4 type bytes and 13 data bytes from offset 12 and is stored at 29.
    // It must match again, or the file could be refused as damaged instead of too large.
    qToBigEndian<quint32>(crc32(png.mid(12, 17)), png.data() + 29);
    QTemporaryDir dir;
    ASSERT_TRUE(raster::saveJpeg(picture(8, 8, {kRed}), dir.filePath("a.jpg"), 80));
    QFile jf(dir.filePath("a.jpg"));
    ASSERT_TRUE(jf.open(QIODevice::ReadOnly));
    QByteArray jpg = jf.readAll();
    // Finds the baseline frame header. Marker, length and precision take 5 bytes, then the height
    // comes before the width.
    const qsizetype sof = jpg.indexOf("\xff\xc0");
    ASSERT_GT(sof, 0);
    qToBigEndian<quint16>(20000, jpg.data() + sof + 5);
    qToBigEndian<quint16>(30000, jpg.data() + sof + 7);
    QByteArray gf = gif(picture(2, 2, {kRed}), {kRed});
    qToLittleEndian<quint16>(60000, gf.data() + 6);
    qToLittleEndian<quint16>(60000, gf.data() + 8);
    // The image block repeats the size given at 6 and 8. It starts after the 6-byte signature, the
    // 7-byte screen descriptor and 256 * 3 = 768 palette bytes; width and height lie 5 and 7 bytes
    // into it.
    qToLittleEndian<quint16>(60000, gf.data() + 6 + 7 + 768 + 5);
    qToLittleEndian<quint16>(60000, gf.data() + 6 + 7 + 768 + 7);
    for (const auto& [what, data] : std::vector<std::pair<const char*, QByteArray>>{
             {"BMP", bmp}, {"PNG", png}, {"JPEG", jpg}, {"GIF", gf}}) {
        SCOPED_TRACE(what);
        QString err;
        EXPECT_TRUE(raster::loadData(data, &err).isNull());
        // Looks for the wording of the size message, so a refusal for some other damage does not
        // count.
        EXPECT_TRUE(err.contains(QStringLiteral("大きすぎ"))) << err.toStdString();
    }
    // A smaller limit is honoured as given.
    QString err;
    // 100 * 100 is 10000 pixels: a limit of 9999 refuses the picture and a limit of 10000 lets it
    // through, so the limit itself is allowed.
    EXPECT_TRUE(raster::loadData(raster::encodePng(picture(100, 100, {kRed})), &err, 9999).isNull());
    EXPECT_FALSE(raster::loadData(raster::encodePng(picture(100, 100, {kRed})), &err, 10000).isNull());
}

TEST(RasterRows, RowsAreThirtyTwoBitsAndBoundedByThePicture)
{
    QImage img = picture(3, 2, {kRed, kNavy});
    // RGB888 has 24 bits a pixel, so row32 must return null until make32 has converted the
    // picture.
    img = img.convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(raster::row32(img, 0), nullptr);
    raster::make32(img);
    ASSERT_NE(raster::row32(img, 1), nullptr);
    // The third pixel of the second row is number 5 of the picture, and 5 % 2 picks the second
    // colour, navy.
    EXPECT_EQ(raster::row32(img, 1)[2] | 0xff000000, kNavy);
    EXPECT_EQ(raster::row32(img, 2), nullptr);
    EXPECT_EQ(raster::row32(img, -1), nullptr);
    // Writes through the returned pointer and reads back with pixel(), which shows that the row
    // belongs to the picture itself.
    raster::row32(img, 0)[0] = kWhite;
    EXPECT_EQ(img.pixel(0, 0) | 0xff000000, kWhite);
}

TEST(Rasterkit, ConvertsPicturesToBitmapsAndKeepsTheOldFileOnFailure)
{
    QTemporaryDir dir;
    const QImage img = picture(5, 4, {kRed, kNavy, kSilver});
    const QString tif = dir.filePath("scan.tif"), bmp = dir.filePath("tmp.bmp");
    QFile f(tif);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(encodeWithQt(img, "tiff"));
    // Closed before the conversion so that buffered bytes reach the disk and the loader sees the
    // whole file.
    f.close();
    ASSERT_EQ(raster::rasterkit(tif, bmp), 1);
    QImageReader r(bmp);
    EXPECT_EQ(r.format(), "bmp");
    expectSamePixels(img, r.read());

    QFile bad(dir.filePath("bad.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The first three bytes pass for a JPEG, so the failure comes from the decoder and not from an
    // unknown format.
    bad.write("\xff\xd8\xff\xe0 not really");
    bad.close();
    QString err;
    EXPECT_EQ(raster::rasterkit(bad.fileName(), bmp, &err), 0);
    EXPECT_FALSE(err.isEmpty());
    // The bitmap from the first conversion must still be there, pixel for pixel.
    expectSamePixels(img, QImage(bmp));
    // Called without an error pointer, which has to be accepted; a missing source must not create
    // the target either.
    EXPECT_EQ(raster::rasterkit(dir.filePath("missing.jpg"), dir.filePath("x.bmp")), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.bmp")));
}

TEST(LoadBitmap, FillsThirtyTwoBitBitmapsAndLeavesNoneForBadFiles)
{
    QTemporaryDir dir;
    const QImage img = picture(6, 3, {kRed, kSilver});
    // A name outside ASCII shows that the UTF-16 path arrives unchanged.
    const QString png = dir.filePath("部品画像.png");
    ASSERT_TRUE(raster::savePng(img, png));
    // Starts with another size than the picture, so the call has to replace the bitmap and not
    // just fill it.
    QImage bmp(1, 1, QImage::Format_ARGB32);
    EXPECT_EQ(loadbitmap(&bmp, reinterpret_cast<const char16_t*>(png.utf16())), 1);
    // ARGB32 is expected although the picture is opaque.
    EXPECT_EQ(bmp.format(), QImage::Format_ARGB32);
    expectSamePixels(img, bmp);

    const QString missing = dir.filePath("none.png");
    EXPECT_EQ(loadbitmap(&bmp, reinterpret_cast<const char16_t*>(missing.utf16())), 0);
    // After a failure the earlier picture must be gone, so a caller cannot go on showing it.
    EXPECT_TRUE(bmp.isNull());
    // A null target must give 0 and not be written through.
    EXPECT_EQ(loadbitmap(nullptr, u"x"), 0);
}
