/*
 * Round-trips a drawing with many records of mixed kinds, then damages single records to see which
 * one the decoder reports. The first test goes through PwFile, both from disk and from bytes in
 * memory, and compares dumps. The second works directly on pwcodec, building a Drawing by hand
 * because the element values it needs are invalid. Its point is that the reported record depends
 * on position in the file, not on which thread meets a fault first.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "plotweaver/PwFileCodec.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <limits>

namespace {

// Records of every kind, many of each, so they are decoded in runs on several threads.
void fillEveryKindMany(PwDocument& pw)
{
    pw.SetHatchInfo(QStringLiteral("HATCH.INI"), QStringLiteral("斜線"), 45, 2);
    pw.AddCircle(200, 200, 5);
    pw.AddLine(200, 200, 210, 210);
    // The members are named by number, so the circle and the line must be the first two elements
    // added. The definition also has to exist before the loop places it.
    pw.DefPart(2, {1, 2}, 1, {200}, {200}, QStringLiteral("仕切弁"));
    for (int i = 0; i < 60; ++i) {
        const double x = i * 50;
        // Two of three rounds are grouped: i = 1, 2, 4 give 給水管1, 給水管2, 給水管0, while multiples of 3
        // have no group.
        pw.SetCurrentGroup(i % 3 ? QStringLiteral("給水管%1").arg(i % 4) : QString());
        pw.SetCurrentTag(i);
        const int line = pw.AddLine(x, 0, x + 10, 5);
        pw.AddPoint(x, 5);
        pw.AddCircle(x, 10, 4);
        pw.AddArc2(x, 20, 20, 30, 300);
        pw.AddEllipsArc(x, 5, 15, 5, 5, 8, 10, 200);
        const int poly = pw.AddPoly(4, {x, x + 40, x + 40, x}, {0, 0, 30, 30});
        pw.AddBezier(4, {x, x + 1, x + 2, x + 3}, {0, 2, 2, 0});
        pw.TextHeight2(2 + i % 3);
        pw.AddString(1, {x}, {20}, QStringLiteral("口径%1").arg(i));
        pw.AddString(2, {x, x + 30}, {0, 40}, QStringLiteral("引出し"));
        pw.AddLenDim(0, 2, {x, x + 100}, {0, 0}, 2, {x, x + 100}, {-10, -10}, QString());
        pw.AddHatchElm(0, 0, 1, {poly});
        const int paint = pw.AddPaintPoly(4, {x, x + 40, x + 40, x}, {0, 0, 40, 40}, 0x00FF80);
        // Cuts a 10 by 10 hole into the 40 by 40 fill, so that records with more than one outline
        // are covered too.
        pw.EditPaintPoly(paint, 4, {x + 10, x + 20, x + 20, x + 10}, {10, 10, 20, 20});
        pw.AddBitmap(x, 0, x + 50, 40, QStringLiteral("/tmp/地図.bmp"));
        pw.AddSpline(3, {x, x + 5, x + 10}, {0, 5, 0});
        pw.AddPart(QStringLiteral("仕切弁"), x, 60, 1, 30, 2, i % 2 == 0);
        if (i % 5 == 0)
            pw.ElementByNo(line).SetUserAreaStr(2, QStringLiteral("管種ＶＰ"));
        // The elliptical arc was added just before the polyline, so poly - 1 is its number. This
        // happens in nine rounds (i = 0, 7, ... 56).
        if (i % 7 == 0)
            pw.Delete(1, {poly - 1});  // gaps in the numbers
    }
}

TEST(FileWideDecode, ManyRecordsOfEveryKindReadBackWhole)
{
    PwDocument src;
    fillEveryKindMany(src);
    // Sixty rounds add fifteen lasting elements each and lose nine, roughly 890, so the limit
    // leaves room while still ensuring a large number of records.
    ASSERT_GT(src.liveCount(), 700);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("多.sdr"));
    ASSERT_TRUE(PwFile::SaveFile(src, path));
    PwDocument streamed, whole;
    QString err;
    ASSERT_TRUE(PwFile::LoadFile(streamed, path, &err)) << err.toStdString();
    EXPECT_EQ(dumpDiff(src.dump(), streamed.dump()), "");
    ASSERT_TRUE(PwFile::loadDrawingBytes(whole, PwFile::encodeDrawing(src, pwcodec::Kind::Drawing), path, &err))
        << err.toStdString();
    EXPECT_EQ(dumpDiff(src.dump(), whole.dump()), "");
}

// However the records are shared out, the first bad one is the one named, and nothing loads.
TEST(FileWideDecode, TheFirstBadRecordIsNamedWhereverItLies)
{
    constexpr int kCount = 700;
    // Each spoiler gets the record and its predecessor; a number equal to the one before is
    // already a fault, since numbers must rise strictly.
    struct Case {
        const char* what;
        std::function<void(pw::Elm& e, const pw::Elm& before)> spoil;
    } cases[] = {
        {"number not rising", [](pw::Elm& e, const pw::Elm& before) { e.no = before.no; }},
        {"unknown type", [](pw::Elm& e, const pw::Elm&) { e.type = 19; }},
        {"NaN coordinate", [](pw::Elm& e, const pw::Elm&) { e.g[2] = std::numeric_limits<double>::quiet_NaN(); }},
    };
    pwcodec::Drawing good;
    for (int i = 0; i < kCount; ++i) {
        pw::Elm e;
        e.no = i + 1;
        e.type = pw::kLine;
        e.g = {double(i), 0, double(i) + 1, 1};
        // The group name makes every ninth record differ from its neighbours, so they are not all
        // alike.
        if (i % 9 == 0)
            e.group = QStringLiteral("桝");
        good.elms.push_back(e);
    }
    for (const Case& c : cases) {
        // Starts at 1 because a spoiler needs a record before it, and stops short of the last
        // record, which carries the second fault.
        for (int at = 1; at < kCount - 1; ++at) {
            pwcodec::Drawing d = good;
            c.spoil(d.elms[size_t(at)], d.elms[size_t(at) - 1]);
            // 705 still rises after the numbers before it, so the last record is bad through its
            // type alone.
            d.elms.back().no = kCount + 5;  // a later fault, not the one named
            d.elms.back().type = 0;
            // The pointers refer into d.elms, so they are collected once all edits are done, and d
            // must outlive the encode call.
            std::vector<const pw::Elm*> ptrs;
            for (const auto& e : d.elms)
                ptrs.push_back(&e);
            pwcodec::Drawing out;
            const pwcodec::DecodeResult r = pwcodec::decode(pwcodec::encode(d.head, ptrs), out);
            ASSERT_EQ(r.fault, pwcodec::Fault::Damaged) << c.what << " at " << at;
            // The message counts from 1: spoiling index 1 must name record 2, and never record
            // 700, where the later fault sits.
            ASSERT_EQ(r.detail, QStringLiteral("要素 %1 件目の記録が不正です").arg(at + 1)) << c.what << " at " << at;
            // The sound records ahead of the bad one must not be handed out either.
            ASSERT_TRUE(out.elms.empty());
        }
    }
}

} // namespace
