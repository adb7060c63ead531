/*
 * Loads a drawing of more than 2 MiB both from disk and from bytes in memory and requires the same
 * result, the same error text and the same final drawing from the two paths. Each case derives its
 * bytes from one sound encoding, by cutting, flipping, overwriting or extending it. Refused input
 * must also leave the receiving drawing unchanged, which is why both documents are given some
 * content first. The one sound case is compared with the source drawing as well.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

// Larger than one piece of the reader, with records that straddle pieces: a polyline of many
// points, texts with user areas, groups, and a part.
void fillLarge(PwDocument& pw)
{
    std::vector<double> xs, ys;
    // The one polyline carries 180000 coordinates, so its record is far larger than those around
    // it.
    for (int i = 0; i < 90000; ++i) {
        xs.push_back(i * 0.5);
        ys.push_back(std::sin(i * 0.01) * 100);
    }
    pw.AddPoly(int(xs.size()), xs, ys);
    for (int i = 0; i < 15000; ++i) {
        // Every seventh element joins one of five groups: i = 0, 7, 14 give 桝0, 桝2, 桝4. The others
        // have none, so grouped and ungrouped records alternate through the whole file.
        pw.SetCurrentGroup(i % 7 == 0 ? QStringLiteral("桝%1").arg(i % 5) : QString());
        const int no = i % 50 == 0 ? pw.AddString(1, {double(i)}, {1.0}, QStringLiteral("口径%1").arg(i))
                                   : pw.AddLine(i, 0, i + 3, 4);
        if (i % 333 == 0)
            pw.ElementByNo(no).SetUserAreaStr(0, QStringLiteral("管種"));
    }
    pw.SetCurrentGroup(QString());
    pw.AddCircle(5, 5, 2);
    // lastElmNo must be read right after AddCircle, since it is what picks the circle as the
    // part's member. The base point is the circle's centre.
    pw.DefPart(1, {pw.lastElmNo()}, 1, {5}, {5}, QStringLiteral("弁"));
    pw.AddPart(QStringLiteral("弁"), 50, 60, 1, 30, 2, false);
}

// Makes altered bytes pass the checksums again, so that a test reaches the checks on the values
// themselves. The order matters: the last checksum covers the first 28 header bytes, which include
// the length at 16 and the body checksum at 24, so it has to be computed after both are written.
// The array must be at least a header long, or the length would wrap.
void reseal(QByteArray& b)
{
    char* p = b.data();
    const uint64_t len = uint64_t(b.size() - pwcodec::kHeaderSize);
    std::memcpy(p + 16, &len, 8);
    const uint32_t crc = pwcodec::crc32(p + pwcodec::kHeaderSize, size_t(len));
    std::memcpy(p + 24, &crc, 4);
    const uint32_t h = pwcodec::crc32(p, 28);
    std::memcpy(p + 28, &h, 4);
}

// A file is loaded a piece at a time: it reads back whole, and a damaged one is refused with
// the words the same bytes get in memory, leaving the drawing as it was.
TEST(FileStreamLoad, PiecewiseReadingAgreesWithReadingTheBytesWhole)
{
    QTemporaryDir dir;
    PwDocument src;
    fillLarge(src);
    const QByteArray good = PwFile::encodeDrawing(src, pwcodec::Kind::Drawing);
    ASSERT_GT(good.size(), 2 << 20);
    // Counted from the end, so what lies here depends on the last records fillLarge adds. Changing
    // those can move the NaN written below onto another field.
    const qsizetype late = good.size() - 200;  // inside the last records
    // The bytes are made on demand, once for the file and once for the memory load. The lambdas
    // hold references to good and late and work on a copy, so good stays intact for the next case.
    struct Case {
        const char* what;
        std::function<QByteArray()> make;
        const char16_t* says;  // null: loads
    } cases[] = {
        {"sound", [&] { return good; }, nullptr},
        {"cut in the elements", [&] { return good.left(good.size() * 2 / 3); }, u"途中で切れています"},
        {"byte flipped late", [&] { QByteArray b = good; b[late] = char(b[late] ^ 0x40); return b; }, u"検査値"},
        {"byte flipped in the first piece", [&] { QByteArray b = good; b[4000] = char(b[4000] ^ 0x40); return b; }, u"検査値"},
        {"impossible value late, checksum sound", [&] {
             QByteArray b = good;
             const double nan = std::nan("");
             std::memcpy(b.data() + late, &nan, 8);
             reseal(b);
             return b;
         }, u"不正"},
        {"longer than written", [&] { return good + QByteArray(3, 'x'); }, u"長さが合いません"},
        {"header only", [&] { return good.left(pwcodec::kHeaderSize); }, u"途中で切れています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("大.sdr"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.make());
        // Closing flushes the buffered bytes, so LoadFile sees the complete file.
        f.close();

        PwDocument fromFile, fromBytes;
        for (PwDocument* d : {&fromFile, &fromBytes}) {
            d->AddLine(0, 0, 5, 5);
            d->SetLayerNoInfo(3, QStringLiteral("残す"), true, true, true);
        }
        const QString before = fromFile.dump();
        QString errFile, errBytes;
        const bool okFile = PwFile::LoadFile(fromFile, path, &errFile);
        // Both loads get the same path, so even a message that quotes it would have to agree.
        const bool okBytes = PwFile::loadDrawingBytes(fromBytes, c.make(), path, &errBytes);
        EXPECT_EQ(okFile, okBytes);
        EXPECT_EQ(errFile, errBytes);
        EXPECT_EQ(dumpDiff(fromBytes.dump(), fromFile.dump()), "");
        if (c.says) {
            EXPECT_FALSE(okFile);
            EXPECT_TRUE(errFile.contains(QString::fromUtf16(c.says))) << errFile.toStdString();
            EXPECT_EQ(dumpDiff(before, fromFile.dump()), "");
        } else {
            EXPECT_TRUE(okFile) << errFile.toStdString();
            // A document without earlier content, so the comparison with the source involves
            // nothing but what the file holds.
            PwDocument alone;
            ASSERT_TRUE(PwFile::LoadFile(alone, path));
            EXPECT_EQ(dumpDiff(src.dump(), alone.dump()), "");
        }
    }
}

} // namespace
