/*
 * Saves drawings to the native format, loads them back and compares the text dumps of both
 * documents, which stand for their whole state. One helper fills a drawing with varied content for
 * the round trips, the damage cases and the failed saves. Bad input is made in two ways: by
 * altering the bytes of a good file, with its checksums renewed where a later check is to be
 * reached, or by encoding records that hold impossible values. A refused load must name the file
 * and leave the document as it was. A failed save must leave the old file byte for byte.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "text/SafeFile.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <limits>

namespace {

using Vd = std::vector<double>;

// A drawing that uses every piece of state a file must carry.
void fillDrawing(PwDocument& pw)
{
    pw.SetDrawArea(-10, -20, 830.5, 600, 250);
    pw.SetGridArea(1, 2, 300, 200, 2.5, 5, 4, 2);
    pw.SetGridMode(true, false);
    pw.SetGridAngle(15, 105);
    pw.GridSize(3);
    pw.SetLayerNoInfo(7, QStringLiteral("配管レイヤ１"), false, false, true);
    // Layer 60 becomes the current layer, not 7; the round trip checks for that number in the
    // loaded drawing.
    pw.SetLayerNoInfo(60, QStringLiteral("下水"), true, true, false);
    pw.PaletteColor(5, 0x123456);
    pw.SetLineTypeDef(14, 4, {5, -1, 2, -1}, QStringLiteral("ユーザー線"));
    pw.LineTypeFigureColor(14, 3);
    pw.AddLineTypeStrokeset(14, 2, 0, 0, 10, 5);
    pw.AddLineTypeFigCircle(14, 3, 1, 1, 4);
    pw.AddLineTypeFigArc(14, 19, 0, 0, 6, 0, 900);
    pw.SetUserAreaStr(0, QStringLiteral("Ver-0004"));
    pw.SetUserAreaDouble(40, 1.25);
    pw.SetUserAreaStr(60, QStringLiteral("図面情報"));

    pw.LineColor(3);
    // Uses the line type defined above, so the elements depend on a table entry that the file has
    // to carry as well.
    pw.LineType(14);
    pw.LineWidth(2);
    const int line = pw.AddLine(0, 0, 100, 50);
    pw.AddPoint(5, 5);
    const int gone = pw.AddCircle(10, 10, 4);
    pw.AddArc2(0, 0, 20, 30, 300);
    pw.AddEllipsArc(5, 5, 15, 5, 5, 8, 10, 200);
    // Group and tag apply to the elements added until they are reset below, so the drawing holds
    // elements with and without them.
    pw.SetCurrentGroup(QStringLiteral("給水管1"));
    pw.SetCurrentTag(17);
    const int poly = pw.AddPoly(4, {0, 40, 40, 0}, {0, 0, 30, 30});
    pw.AddBezier(4, {0, 1, 2, 3}, {0, 2, 2, 0});
    pw.SetCurrentGroup(QString());
    pw.SetCurrentTag(0);
    pw.TextFont(QStringLiteral("ＭＳ 明朝"));
    pw.TextHeight2(4.5);
    pw.TextItalic(true);
    pw.AddString(1, {10}, {20}, QStringLiteral("口径２０㎜\r\n２行目"));
    pw.AddString(2, {0, 30}, {0, 40}, QStringLiteral("引出し"));
    pw.DimBeforeStr(QStringLiteral("φ"));
    pw.AddLenDim(0, 2, {0, 100}, {0, 0}, 2, {0, 100}, {-10, -10}, QString());
    pw.SetHatchInfo(QStringLiteral("HATCH.INI"), QStringLiteral("斜線"), 45, 2);
    // The hatch refers to its boundary by element number, so the polygon has to exist first and
    // the reference has to survive the file.
    pw.AddHatchElm(0, 0, 1, {poly});
    const int paint = pw.AddPaintPoly(4, {0, 40, 40, 0}, {0, 0, 40, 40}, 0x00FF80);
    // A failed assertion leaves just this function; the calling test goes on with a partly filled
    // drawing.
    ASSERT_GT(pw.EditPaintPoly(paint, 4, {10, 20, 20, 10}, {10, 10, 20, 20}), 0);  // a hole
    pw.AddBitmap(0, 0, 50, 40, QStringLiteral("/tmp/地図.bmp"));
    pw.AddSpline(3, {0, 5, 10}, {0, 5, 0});
    pw.Delete(1, {gone});  // a gap in the numbers

    PwElement e = pw.ElementByNo(line);
    e.SetUserAreaInt(0, -2);
    e.SetUserAreaStr(2, QStringLiteral("管種ＶＰ"));
    e.SetUserAreaDouble(30, 3.5);
    pw.ElementByNo(poly).Visible(false);
    // These moves make the drawing order differ from the order of the numbers, so a file that kept
    // the numbers alone would not load back equal.
    pw.ElementByNo(line).ZOrderMove(2);
    pw.SetZOrder(poly, line, 1);

    pw.AddCircle(200, 200, 5);
    pw.AddLine(200, 200, 210, 210);
    // Takes the two elements added just before by counting back from the last number, so nothing
    // may be added in between. The part must be defined before it can be placed by name.
    ASSERT_TRUE(pw.DefPart(2, {pw.lastElmNo() - 1, pw.lastElmNo()}, 1, {200}, {200}, QStringLiteral("仕切弁")));
    pw.AddPart(QStringLiteral("仕切弁"), 50, 60, 1, 30, 2, true);
}

// Gives each test a folder of its own, which is removed together with its contents when the test
// ends.
class FileNative : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(FileNative, EveryKindReadsBackToTheSameDrawing)
{
    PwDocument src;
    fillDrawing(src);
    // The kind of file follows from its name, so the list includes a name without an extension and
    // one with a capital extension.
    for (const char* name : {"plan.sdr", "frame.drf", "pattern.ppp", "_dummy_", "Work.SDR"}) {
        SCOPED_TRACE(name);
        const QString p = path(QString::fromLatin1(name));
        QString err;
        ASSERT_TRUE(PwFile::SaveFile(src, p, &err)) << err.toStdString();
        // A fresh document for each name, since loading into one that holds elements would add to
        // them and renumber.
        PwDocument back;
        ASSERT_TRUE(PwFile::LoadFile(back, p, &err)) << err.toStdString();
        EXPECT_EQ(dumpDiff(src.dump(), back.dump()), "");
        EXPECT_EQ(back.currentAttr().line.layer, 60);
        // Saving what was loaded gives the same bytes.
        EXPECT_EQ(PwFile::encodeDrawing(back, PwFile::kindForPath(p)), PwFile::encodeDrawing(src, PwFile::kindForPath(p)));
    }
}

// The file's layer names land on their own numbers, also over a named layer 0 of an empty
// drawing.
TEST_F(FileNative, LayerNamesKeepTheirNumbers)
{
    PwDocument src;
    src.SetLayerNoInfo(0, QStringLiteral("背景"), false, true, true);
    src.SetLayerNoInfo(1, QStringLiteral("配管"), true, false, true);
    ASSERT_TRUE(PwFile::SaveFile(src, path("l.sdr")));
    PwDocument pw;
    // This name must give way to the file's name for layer 0. Had it been kept, or had the file's
    // layers moved up to make room for it, the dumps would differ.
    pw.SetLayerNoInfo(0, QStringLiteral("基本"), true, true, true);
    ASSERT_TRUE(PwFile::LoadFile(pw, path("l.sdr")));
    EXPECT_EQ(dumpDiff(src.dump(), pw.dump()), "");
    EXPECT_EQ(pw.currentAttr().line.layer, 1);
}

// Numbers deleted after the last element stay used, so the next new element gets the number it
// would have had in the saved drawing.
TEST_F(FileNative, NumbersGoOnAsInTheSavedDrawing)
{
    PwDocument src;
    src.AddLine(0, 0, 1, 1);
    src.AddPoint(1, 1);
    src.AddPoint(2, 2);
    // Numbers 1 and 2 remain and 3 is used up, so the next point is 4 in both documents. A file
    // that knew just the elements still present would lead to 3.
    src.Delete(1, {3});
    ASSERT_TRUE(PwFile::SaveFile(src, path("n.sdr")));
    PwDocument back;
    ASSERT_TRUE(PwFile::LoadFile(back, path("n.sdr")));
    EXPECT_EQ(back.AddPoint(5, 5), src.AddPoint(5, 5));
}

// Numbers far sparser than the elements are closed up rather than kept as a huge gap, with
// the boundary of a hatch following its element.
TEST_F(FileNative, VerySparseNumbersAreClosedUp)
{
    // Encoded straight from records, as reaching such a number through a document would take
    // millions of elements.
    pwcodec::Drawing d;
    pw::Elm poly;
    poly.no = 5;
    poly.type = pw::kPoly;
    poly.g = {0, 0, 10, 0, 10, 10, 0, 10};
    pw::Elm hatch = poly;
    hatch.no = 90'000'000;
    hatch.type = pw::kHatch;
    // Element 5 exists and 7 does not. After closing up, 5 has become 1 and the reference follows
    // it, while the one to 7 turns into 0, so the list keeps its length.
    hatch.exMut().refs = {5, 7};
    // The head carries the last number used; it has to cover the highest element.
    d.head.lastNo = hatch.no;
    const QByteArray bytes = pwcodec::encode(d.head, {&poly, &hatch});
    PwDocument pw;
    ASSERT_TRUE(PwFile::loadDrawingBytes(pw, bytes, QStringLiteral("s.sdr"), nullptr));
    ASSERT_NE(pw.elm(2), nullptr);
    EXPECT_EQ(pw.elm(2)->type, pw::kHatch);
    EXPECT_EQ(pw.elm(2)->ex().refs, (std::vector<int>{1, 0}));
    EXPECT_EQ(pw.lastElmNo(), 2);
}

TEST_F(FileNative, EmptyDrawingRoundTrips)
{
    PwDocument src, back;
    ASSERT_TRUE(PwFile::SaveFile(src, path("e.sdr")));
    ASSERT_TRUE(PwFile::LoadFile(back, path("e.sdr")));
    EXPECT_EQ(dumpDiff(src.dump(), back.dump()), "");
}

// Loading into a drawing that has elements puts the file's behind them with new numbers; a
// hatch keeps its boundary, and new elements still get numbers above all of them.
TEST_F(FileNative, LoadAddsBehindTheElementsPresent)
{
    PwDocument src;
    const int poly = src.AddPoly(4, {0, 10, 10, 0}, {0, 0, 10, 10});
    src.AddHatchElm(0, 0, 1, {poly});
    src.SetCurrentGroup(QStringLiteral("G"));
    src.AddLine(0, 0, 1, 1);
    ASSERT_TRUE(PwFile::SaveFile(src, path("a.sdr")));

    PwDocument pw;
    pw.AddPoint(1, 1);
    pw.AddPoint(2, 2);
    // Leaves a single live element, number 1, with a used-up number behind it.
    pw.Delete(1, {2});
    pw.SetCurrentGroup(QStringLiteral("mine"));
    const int before = pw.lastElmNo();
    ASSERT_TRUE(PwFile::LoadFile(pw, path("a.sdr")));
    EXPECT_EQ(pw.liveCount(), 1 + src.liveCount());
    // The current group belongs to the document being loaded into and is not replaced by the
    // file's.
    EXPECT_EQ(pw.GetCurrentGroup(), QStringLiteral("mine"));
    auto all = pw.AllElements();
    EXPECT_EQ(all.Item(0).ElmNo(), 1);
    for (int i = 1; i < all.Count(); ++i)
        EXPECT_GT(all.Item(i).ElmNo(), before);
    // The hatch got a new number on loading, so it is looked up by its type.
    int hatch = 0;
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).Type() == pw::kHatch)
            hatch = all.Item(i).ElmNo();
    ASSERT_GT(hatch, 0);
    auto bounds = pw.ElementByNo(hatch).BoundaryElements();
    ASSERT_EQ(bounds.Count(), 1);
    // In the file the polygon is number 1, but here number 1 is a point that was there before. The
    // boundary must have been renumbered with the elements, or the hatch would refer to that
    // point.
    EXPECT_EQ(bounds.Item(0).Type(), pw::kPoly);
    EXPECT_GT(bounds.Item(0).ElmNo(), before);
    EXPECT_EQ(pw.ElementsOfGroup(QStringLiteral("G")).Count(), 1);
    EXPECT_TRUE(pw.GroupRecordElement(QStringLiteral("G")).IsValid());
    // The order in which the two arguments are evaluated is not fixed. With last number N the new
    // point is N + 1, compared with N - 1 or with N, so the check holds either way.
    EXPECT_GT(pw.AddPoint(0, 0), pw.lastElmNo() - 1);
    // Loaded elements are drawn in front of the ones that were there.
    EXPECT_LT(pw.ElementByNo(hatch).GetZOrder(), pw.ElementByNo(1).GetZOrder());
}

// Rewrites the checksums, so a test reaches the checks behind them.
void reseal(QByteArray& b)
{
    // Getting the writable pointer also detaches the array, so a copy taken from a good file can
    // be changed without touching that file's bytes. The array must hold at least a whole header.
    char* p = b.data();
    const uint64_t len = uint64_t(b.size() - pwcodec::kHeaderSize);
    // The payload length is at offset 16, the payload checksum at 24 and the header checksum at
    // 28. The last covers the first 28 bytes, including the other two, so it has to be written
    // last.
    std::memcpy(p + 16, &len, 8);
    const uint32_t crc = pwcodec::crc32(p + pwcodec::kHeaderSize, size_t(len));
    std::memcpy(p + 24, &crc, 4);
    const uint32_t h = pwcodec::crc32(p, 28);
    std::memcpy(p + 28, &h, 4);
}

// Loads the bytes into a document that already has an element, a named layer and a user area, so a
// loader that changed one of them before refusing would be caught by the dump.
void expectRefusedUnchanged(const QByteArray& bytes, const char* what)
{
    SCOPED_TRACE(what);
    PwDocument pw;
    pw.AddLine(0, 0, 5, 5);
    pw.SetLayerNoInfo(3, QStringLiteral("残す"), true, true, true);
    pw.SetUserAreaStr(0, QStringLiteral("元"));
    const QString before = pw.dump();
    QString err;
    EXPECT_FALSE(PwFile::loadDrawingBytes(pw, bytes, QStringLiteral("/x/図面.sdr"), &err));
    EXPECT_TRUE(err.contains(QStringLiteral("図面.sdr"))) << err.toStdString();
    EXPECT_EQ(dumpDiff(before, pw.dump()), "");
}

TEST_F(FileNative, DamagedOrForeignFilesAreRefusedAndChangeNothing)
{
    PwDocument src;
    fillDrawing(src);
    const QByteArray good = PwFile::encodeDrawing(src, pwcodec::Kind::Drawing);
    // Byte 17 lies inside the length field, yet the message expected for it speaks of the header:
    // the header checksum is to be checked before the length is believed. The cases for version
    // and kind renew the checksums, because otherwise a checksum would refuse them first.
    struct Case {
        const char* what;
        std::function<QByteArray()> make;
        // A piece of the expected message. It shows which check refused the file, not merely that
        // one did.
        const char16_t* says;
    } cases[] = {
        {"empty", [] { return QByteArray(); }, u"図面ファイルではありません"},
        {"text file", [] { return QByteArray("0\r\nSECTION\r\n2\r\nHEADER\r\n"); }, u"図面ファイルではありません"},
        {"magic only", [&] { return good.left(8); }, u"途中で切れています"},
        {"cut in the header", [&] { return good.left(20); }, u"途中で切れています"},
        {"cut in the elements", [&] { return good.left(good.size() - 100); }, u"途中で切れています"},
        {"longer than written", [&] { return good + QByteArray(4, 'x'); }, u"長さが合いません"},
        {"byte flipped in the payload", [&] { QByteArray b = good; b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10); return b; }, u"検査値"},
        {"byte flipped in the header", [&] { QByteArray b = good; b[17] = char(b[17] ^ 1); return b; }, u"見出し"},
        {"newer major version", [&] { QByteArray b = good; b[10] = 2; reseal(b); return b; }, u"新しい形式"},
        {"unknown kind", [&] { QByteArray b = good; b[8] = 9; reseal(b); return b; }, u"種類"},
        {"part file", [&] {
             PwDocument d;
             d.AddLine(0, 0, 1, 1);
             d.DefPart(1, {1}, 0, {}, {}, QStringLiteral("P"));
             // The folder goes away when the lambda returns; by then the bytes have been read into
             // the array.
             QTemporaryDir t;
             PwFile::SavePartFile(d, QStringLiteral("P"), t.filePath("p.prt"));
             QByteArray b;
             ptext::readFile(t.filePath("p.prt"), b);
             return b;
         }, u"部品ファイルです"},
    };
    for (const Case& c : cases) {
        expectRefusedUnchanged(c.make(), c.what);
        PwDocument pw;
        QString err;
        // Loaded a second time to look at the message; the helper above has already checked the
        // refusal itself.
        PwFile::loadDrawingBytes(pw, c.make(), QStringLiteral("a.sdr"), &err);
        EXPECT_TRUE(err.contains(QString::fromUtf16(c.says))) << c.what << ": " << err.toStdString();
    }
}

// Files that pass the checksum but hold what no drawing could: made by the encoder itself
// from records the document would never hold.
TEST_F(FileNative, SoundChecksumButImpossibleContentIsRefused)
{
    // Each case spoils one thing in a drawing of two plain lines numbered 1 and 2, so a refusal
    // points to that one rule.
    struct Case {
        const char* what;
        std::function<void(pwcodec::Drawing&)> spoil;
    } cases[] = {
        {"layer out of range", [](pwcodec::Drawing& d) { d.elms[0].attr.layer = 256; }},
        {"negative layer", [](pwcodec::Drawing& d) { d.elms[0].attr.layer = -1; }},
        {"unknown type", [](pwcodec::Drawing& d) { d.elms[0].type = 19; }},
        {"NaN coordinate", [](pwcodec::Drawing& d) { d.elms[0].g[1] = std::numeric_limits<double>::quiet_NaN(); }},
        {"infinite drawing order", [](pwcodec::Drawing& d) { d.elms[0].z = std::numeric_limits<double>::infinity(); }},
        {"numbers not rising", [](pwcodec::Drawing& d) { d.elms[1].no = d.elms[0].no; }},
        {"number zero", [](pwcodec::Drawing& d) { d.elms[0].no = 0; }},
        {"paint colour beyond RGB", [](pwcodec::Drawing& d) { d.elms[0].rgb = 0x1000000; }},
        {"user-area string past its bytes", [](pwcodec::Drawing& d) {
             // Lengths count two-byte characters: two of them from offset 2 end at byte 6, but
             // there are 4 bytes.
             d.elms[0].areaMut().bytes.assign(4, 0x41);
             d.elms[0].areaMut().strs = {{2, 2}};
         }},
        {"user-area strings overlapping", [](pwcodec::Drawing& d) {
             // The first string covers bytes 0 to 5 and the second starts at 4. Both fit into the
             // 10 bytes, so the overlap alone is what is wrong.
             d.elms[0].areaMut().bytes.assign(10, 0x41);
             d.elms[0].areaMut().strs = {{0, 3}, {4, 1}};
         }},
        {"user area beyond its capacity", [](pwcodec::Drawing& d) { d.head.docArea.bytes.assign(65537, 1); }},
        {"zero draw scale", [](pwcodec::Drawing& d) { d.head.area[4] = 0; }},
        {"zero grid pitch", [](pwcodec::Drawing& d) { d.head.grid.pitchY = 0; }},
        {"active layer out of range", [](pwcodec::Drawing& d) { d.head.activeLayer = 300; }},
        {"palette beyond RGB", [](pwcodec::Drawing& d) { d.head.tables.palette[3] = 0x1000000; }},
        {"line figure of no kind", [](pwcodec::Drawing& d) { d.head.tables.lineTypes[20].figs[0].push_back({7, {}}); }},
        {"circle figure without radius", [](pwcodec::Drawing& d) { d.head.tables.lineTypes[20].figs[0].push_back({2, {1, 1, 0, 0, 0}}); }},
        {"members nested too deep", [](pwcodec::Drawing& d) {
             pw::Elm leaf = d.elms[0];
             // Each round wraps the previous record in a new part, giving 40 levels. The first
             // element is replaced after the loop, so each part starts as a copy of the plain
             // line.
             for (int i = 0; i < 40; ++i) {
                 pw::Elm outer = d.elms[0];
                 outer.type = pw::kPart;
                 outer.exMut().members = {leaf};
                 leaf = outer;
             }
             d.elms[0] = leaf;
         }},
    };
    for (const Case& c : cases) {
        pwcodec::Drawing d;
        pw::Elm a;
        a.no = 1;
        a.type = pw::kLine;
        a.g = {0, 0, 1, 1};
        pw::Elm b = a;
        b.no = 2;
        d.elms = {a, b};
        c.spoil(d);
        // The pointers lead into the drawing's own list, so they are taken after the spoiling and
        // the list must not grow before encoding is done.
        std::vector<const pw::Elm*> ptrs;
        for (const auto& e : d.elms)
            ptrs.push_back(&e);
        expectRefusedUnchanged(pwcodec::encode(d.head, ptrs), c.what);
    }
}

// Every single byte of a small file changed, with the checksums made to fit again: the reader
// either refuses or reads a drawing, and never reads outside the bytes (the sanitizers watch).
TEST_F(FileNative, AnyChangedByteIsReadSafely)
{
    PwDocument src;
    src.AddString(1, {1}, {2}, QStringLiteral("字"));
    // The text is the first element added, hence number 1.
    src.ElementByNo(1).SetUserAreaStr(0, QStringLiteral("ab"));
    src.SetCurrentGroup(QStringLiteral("g"));
    src.AddPoly(2, {0, 1}, {0, 1});
    const QByteArray good = PwFile::encodeDrawing(src, pwcodec::Kind::Drawing);
    // Starts behind the header, as renewing the checksums would overwrite changes to several of
    // its fields. Each byte means up to three loads, which is why the drawing is kept so small.
    for (qsizetype i = pwcodec::kHeaderSize; i < good.size(); ++i)
        for (char v : {char(0xFF), char(0x7F), char(0)}) {
            QByteArray b = good;
            if (b[i] == v)
                continue;
            b[i] = v;
            reseal(b);
            PwDocument pw;
            QString err;
            // Reading a changed drawing is a valid outcome here, for instance when the byte
            // belongs to a coordinate. A refusal must come with a message.
            if (!PwFile::loadDrawingBytes(pw, b, QStringLiteral("f.sdr"), &err)) {
                ASSERT_FALSE(err.isEmpty());
            }
        }
}

TEST_F(FileNative, FailedSaveLeavesTheOldFileWhole)
{
    PwDocument first, second;
    first.AddLine(0, 0, 1, 1);
    const QString p = path("keep.sdr");
    ASSERT_TRUE(PwFile::SaveFile(first, p));
    QByteArray before;
    ASSERT_TRUE(ptext::readFile(p, before));
    // The second drawing is far larger than the first, so a partly written or replaced file could
    // not pass for the old one.
    fillDrawing(second);
    for (auto step : {ptext::SafeFileStep::Write, ptext::SafeFileStep::Flush, ptext::SafeFileStep::Rename}) {
        // The fault stays set until it is cleared, and each round makes the save fail at a
        // different step: while writing, flushing or renaming.
        ptext::setSafeFileFault(step);
        QString err;
        EXPECT_FALSE(PwFile::SaveFile(second, p, &err));
        // Cleared before the checks, since a failed ASSERT returns at once and would leave the
        // fault set for the tests that follow.
        ptext::setSafeFileFault(ptext::SafeFileStep::None);
        EXPECT_FALSE(err.isEmpty());
        QByteArray now;
        ASSERT_TRUE(ptext::readFile(p, now));
        EXPECT_EQ(now, before);
    }
    PwDocument back;
    EXPECT_TRUE(PwFile::LoadFile(back, p));
    EXPECT_EQ(dumpDiff(first.dump(), back.dump()), "");
}

TEST_F(FileNative, MissingFileAndEmptyPathAreRefused)
{
    PwDocument pw;
    QString err;
    EXPECT_FALSE(PwFile::LoadFile(pw, path("none.sdr"), &err));
    EXPECT_FALSE(err.isEmpty());
    // Emptied so that the next check sees the message of the save, not the one left by the load.
    err.clear();
    EXPECT_FALSE(PwFile::SaveFile(pw, QString(), &err));
    EXPECT_FALSE(err.isEmpty());
    // Missing folders are not created on saving.
    EXPECT_FALSE(PwFile::SaveFile(pw, path("no/such/folder/a.sdr"), &err));
}

} // namespace
