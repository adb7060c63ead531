/*
 * Builds JWW drawings byte by byte, loads them through PwJwc or the Plotweaver control, and checks
 * the elements, messages and layer names that come out. Bytes writes the primitive values,
 * header() lays out the fixed part, and Archive appends object records while numbering classes and
 * objects as a reader must. The fixture writes the bytes to a temporary folder and holds the
 * document, settings and message strings its tests share. Header and records have to agree on the
 * version, since both change shape with it. The later tests go the other way, comparing saved
 * files with bytes built here or loading them back.
 */
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwJwc.h"
#include "PwJwcFormat.h"
#include "text/Cp932.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ------------------------------------------------------------------ files built byte by byte

struct Bytes {
    // The writers append here and return the object itself, so a record reads as one chain in file
    // order.
    QByteArray b;
    Bytes& u8(int v)
    {
        b.append(char(v & 0xFF));
        return *this;
    }
    // Low byte first: 420 is 0x01A4 and goes out as A4 01. u32 builds on this, low half first.
    Bytes& u16(int v) { return u8(v).u8(v >> 8); }
    Bytes& u32(uint32_t v) { return u16(int(v & 0xFFFF)).u16(int(v >> 16)); }
    Bytes& f64(double v)
    {
        // The double is copied in the host's own byte order, which agrees with the low-byte-first
        // integers on a little-endian machine.
        char c[8];
        std::memcpy(c, &v, 8);
        b.append(c, 8);
        return *this;
    }
    Bytes& str(const QByteArray& s)  // one length byte below 255, else 0xFF and two bytes
    {
        // 255 itself cannot be a one-byte length because 0xFF announces the longer form: 254 bytes
        // are written as FE, 255 bytes as FF FF 00.
        if (s.size() < 255)
            u8(int(s.size()));
        else
            u8(0xFF).u16(int(s.size()));
        b.append(s);
        return *this;
    }
    Bytes& u32s(int n)
    {
        for (int i = 0; i < n; ++i)
            u32(0);
        return *this;
    }
    Bytes& f64s(int n)
    {
        for (int i = 0; i < n; ++i)
            f64(0);
        return *this;
    }
};

using Names = std::function<QByteArray(int group, int layer)>;

// The header as the published layout lists it, every setting 0 but the group scales and names.
QByteArray header(uint32_t version, double scale = 1.0, const Names& names = {})
{
    // The fields carry no tags or offsets, so a value of the wrong size or number shifts all that
    // follows, and the records would then be read from the wrong place.
    Bytes o;
    o.b.append("JwwData.", 8);
    o.u32(version).str("").u32(3).u32(0);
    // A group takes 148 bytes: two words, the scale, one word and 16 layer pairs (4 + 4 + 8 + 4 +
    // 128). The tests that reach into the finished bytes rely on this size.
    for (int g = 0; g < 16; ++g) {
        o.u32(2).u32(0).f64(scale).u32(0);
        for (int l = 0; l < 16; ++l)
            o.u32(2).u32(0);
    }
    o.u32s(14).u32s(5).u32s(1).u32s(1).f64s(2).f64s(1).u32s(1).u32s(1).f64s(1).f64s(2).f64s(2);
    // 256 names, group by group, so layer l of group g is string g * 16 + l. An empty function
    // gives empty names, one zero byte apiece.
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l)
            o.str(names ? names(g, l) : QByteArray());
    for (int g = 0; g < 16; ++g)
        o.str("");
    o.f64s(2).u32s(1).f64s(1);  // shadows
    o.f64s(2);                  // sky map
    o.u32s(1);                  // 2.5D unit
    o.f64s(3).f64s(3);          // views
    for (int i = 0; i < 8; ++i)
        o.f64s(3).u32s(1);      // mark jumps
    o.f64s(3).u32s(1).f64s(3).u32s(1);
    o.f64s(10).f64s(1);
    for (int n = 0; n < 10; ++n)
        o.u32s(2);
    for (int n = 0; n < 10; ++n)
        o.u32s(2).f64s(1);
    o.u32s(8 * 4).u32s(5 * 5).u32s(4 * 4);
    o.u32s(11).u32s(1).u32s(1).u32s(3).f64s(5).f64s(1).f64s(2).f64s(1).u32s(2);
    // These tables exist only from version 420 on, so a header for 351 goes straight to the
    // closing settings.
    if (version >= 420) {
        // The bound is inclusive: 257 entries, numbers 0 to 256. The line type loop further down
        // likewise makes 33.
        for (int n = 0; n <= 256; ++n)
            o.u32s(2);
        for (int n = 0; n <= 256; ++n)
            o.str("").u32s(2).f64s(1);
        o.u32s(33 * 4);
        for (int n = 0; n <= 32; ++n)
            o.str("").u32s(1).f64s(10);
    }
    for (int i = 1; i <= 10; ++i)
        o.f64s(3).u32s(1);
    o.f64s(3).u32s(2).f64s(2).u32s(1).f64s(6);
    return o.b;
}

// Records of the object archive: a class is named at its first use and counted from 1 with
// the objects after it.
struct Archive {
    // base() leaves out the pen width below 351, so this has to match the version given to file()
    // or header().
    uint32_t version = 420;
    Bytes o;
    // Index given to a class at its first use. Classes and objects draw on the one counter in
    // next.
    std::map<std::string, int> cls;
    int next = 1;

    Archive& tag(const char* name)
    {
        // First CDataSen: the class takes 1 and the object 2. A second one writes 0x8001 and is
        // object 3. Were objects not counted, the next new class would get an index the reader
        // does not share.
        const auto it = cls.find(name);
        if (it == cls.end()) {
            o.u16(0xFFFF).u16(int(version)).u16(int(std::strlen(name)));
            o.b.append(name);
            cls[name] = next++;
        } else {
            o.u16(0x8000 | it->second);
        }
        ++next;
        return *this;
    }
    Archive& base(int style = 1, int color = 2, int layer = 0, int group = 0, int width = 0)
    {
        // Order is fixed: a word, style byte, pen, then the width if the version has one, layer,
        // group and a closing word. Layer and group are separate numbers here; the loader joins
        // them into one.
        o.u32(0).u8(style).u16(color);
        if (version >= 351)
            o.u16(width);
        o.u16(layer).u16(group).u16(0);
        return *this;
    }
    Archive& count(int n)
    {
        // Stands before a list and must equal the number of records that follow at that level.
        // Records inside a dimension or block definition are not part of it.
        o.u16(n);
        return *this;
    }
    Archive& sen(double x1, double y1, double x2, double y2, int style = 1, int color = 2, int layer = 0,
                 int group = 0, bool tagged = true)
    {
        // Untagged records are those embedded in another object, such as a dimension's line. They
        // take no index, so tagging them would shift later class references.
        if (tagged)
            tag("CDataSen");
        base(style, color, layer, group);
        o.f64(x1).f64(y1).f64(x2).f64(y2);
        return *this;
    }
    Archive& enko(double cx, double cy, double r, double start, double sweep, double tilt, double flat, bool full)
    {
        tag("CDataEnko").base();
        // Angles are radians, and the sweep is an amount to turn from the start, not an end angle.
        // flat is the ratio of the axes: radius 10 with 0.5 gives half axes 10 and 5.
        o.f64(cx).f64(cy).f64(r).f64(start).f64(sweep).f64(tilt).f64(flat).u32(full ? 1 : 0);
        return *this;
    }
    Archive& ten(double x, double y, bool temporary, bool marker = false, bool tagged = true)
    {
        if (tagged)
            tag("CDataTen");
        // Style 100 is what tells the reader that three more values follow the point, so the style
        // and the extra values must be written together.
        base(marker ? 100 : 1);
        o.f64(x).f64(y).u32(temporary ? 1 : 0);
        if (marker)
            o.u32(3).f64(0.5).f64(2.0);
        return *this;
    }
    Archive& moji(double x, double y, const QString& text, double sizeX, double sizeY, double angle, int kind = 1,
                  int group = 0, bool tagged = true)
    {
        if (tagged)
            tag("CDataMoji");
        base(1, 2, 0, group);
        // Two points, the kind, width, height, gap and angle. Unlike arcs and blocks, text keeps
        // its angle in degrees.
        o.f64(x).f64(y).f64(x + 10).f64(y).u32(uint32_t(kind)).f64(sizeX).f64(sizeY).f64(0.5).f64(angle);
        o.str(ptext::toCp932(QStringLiteral("ＭＳ 明朝"))).str(ptext::toCp932(text));
        return *this;
    }
    Archive& solid(std::initializer_list<double> p1423, int style = 1, int color = 10, uint32_t bgr = 0x0000FF)
    {
        tag("CDataSolid").base(style, color);
        // The corners come in the order 1, 4, 2, 3, not around the outline.
        for (double v : p1423)
            o.f64(v);
        // Only pen 10 is followed by a colour of its own; for another pen these four bytes would
        // be taken for the start of the next record.
        if (color == 10)
            o.u32(bgr);
        return *this;
    }
    Archive& block(double x, double y, double sx, double sy, double angle, uint32_t number)
    {
        tag("CDataBlock").base();
        // The insert names its definition by number only, and the definitions come after the
        // drawing's records, so a reader cannot resolve it on the spot.
        o.f64(x).f64(y).f64(sx).f64(sy).f64(angle).u32(number);
        return *this;
    }
    Archive& blockDef(uint32_t number, const QString& name, int members)
    {
        tag("CDataList").base();
        // Ends with the member count; the caller must append exactly that many tagged records
        // next.
        o.u32(number).u32(1).u32(0).str(ptext::toCp932(name)).u16(members);
        return *this;
    }
};

QByteArray file(const Archive& a, uint32_t version = 420, double scale = 1.0, const Names& names = {})
{
    // The records start directly behind the header. The archive should already hold both counts,
    // that of the drawing and that of the block definitions, even when they are 0.
    return header(version, scale, names) + a.o.b;
}

// ------------------------------------------------------------------ fixture

class JwcExchange : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Fresh for each test, as GoogleTest builds a new fixture object every time. Within one test,
    // repeated loads act on this same document.
    PwDocument pw;
    PwJwcSettings s;
    QString err, skipped;

    QString write(const QByteArray& bytes, const char* name = "in.jww")
    {
        const QString p = dir.filePath(QString::fromLatin1(name));
        // The file is closed when f goes out of scope on return, so the bytes are on disk before a
        // loader opens the path.
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return p;
    }
    bool load(const QByteArray& bytes)
    {
        return PwJwc::LoadJWCFile(pw, s, write(bytes), &err, &skipped);
    }
    const pw::Elm& elm(int n) const { return *pw.elm(n); }
    std::vector<const pw::Elm*> all() const
    {
        // Element numbers start at 1. Numbers without an element are passed over, so indexes into
        // the result are positions and not element numbers.
        std::vector<const pw::Elm*> v;
        for (int n = 1; n <= pw.lastElmNo(); ++n)
            if (const pw::Elm* e = pw.elm(n))
                v.push_back(e);
        return v;
    }
};

void expectNear(const std::vector<double>& got, const std::vector<double>& want)
{
    // The size is asserted first because the loop indexes both lists. A failure here leaves this
    // helper only; the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << "value " << i;
}

// ------------------------------------------------------------------ reading

TEST_F(JwcExchange, ReadsEachRecordKindWithItsLayerAndScale)
{
    Archive a;
    // Twelve records, of which three yield nothing (the temporary point, the circle solid and the
    // arc without radius), hence the nine elements expected below.
    a.count(12);
    a.sen(0, 0, 100, 50, 2, 3, 3, 1);                          // line on group 1, layer 3
    a.enko(10, 20, 5, 0, 2 * kPi, 0, 1, true);                 // circle
    a.enko(10, 20, 5, kPi / 2, kPi / 2, 0, 1, false);          // arc 90°-180°
    a.enko(0, 0, 10, 0, 2 * kPi, kPi / 6, 0.5, true);          // ellipse turned 30°
    a.enko(0, 0, 10, 0, -kPi / 2, 0, 0.5, false);              // elliptic arc, clockwise sweep
    a.ten(7, 8, false);
    a.ten(1, 1, true);                                         // temporary point
    a.ten(3, 4, false, true);                                  // marker point
    a.moji(5, 6, QStringLiteral("配管φ20"), 2.0, 2.5, 30, 10001, 2);
    a.solid({0, 0, 0, 10, 10, 0, 10, 10});                     // corners 1, 4, 2, 3
    a.solid({0, 0, 5, 0, 0, 0, 0, 0}, 101);                    // circle solid
    a.enko(0, 0, 0, 0, 1, 0, 1, false);                        // no radius
    // No block definitions. The list is still there, with a count of 0.
    a.count(0);
    Names names = [](int g, int l) { return g == 1 && l == 3 ? ptext::toCp932(QStringLiteral("給水")) : QByteArray(); };
    QByteArray bytes = file(a, 420, 1.0, names);
    // Group 2 at 1/50: text sizes are paper millimetres.
    const int groupScaleAt = 8 + 4 + 1 + 4 + 4 + 2 * (4 + 4 + 8 + 4 + 16 * 8) + 8;
    // The offset works out as 21 bytes of preamble, two groups of 148 and 8 more, 325 in all.
    // Overwriting eight bytes in place leaves the length, and so the records, where they were.
    double fifty = 50;
    std::memcpy(bytes.data() + groupScaleAt, &fifty, 8);
    ASSERT_TRUE(load(bytes)) << err.toStdString();

    const auto e = all();
    ASSERT_EQ(e.size(), 9u);
    EXPECT_EQ(e[0]->type, pw::kLine);
    expectNear(e[0]->g, {0, 0, 100, 50});
    // Group and layer become one number, group * 16 + layer: 1 * 16 + 3 = 19.
    EXPECT_EQ(e[0]->attr.layer, 19);
    // Line types count from 1 in the file and from 0 in the document, so 2 arrives as 1.
    EXPECT_EQ(e[0]->attr.lineType, 1);
    QString name;
    bool act, vis, sel;
    pw.GetLayerNoInfo(19, name, act, vis, sel);
    EXPECT_EQ(name, QStringLiteral("給水"));

    EXPECT_EQ(e[1]->type, pw::kCircle);
    expectNear(e[1]->g, {10, 20, 5});
    EXPECT_EQ(e[2]->type, pw::kArc);
    // Start and sweep become start and end in degrees: a quarter turn from 90° ends at 180°.
    expectNear(e[2]->g, {10, 20, 5, 90, 180});
    EXPECT_EQ(e[3]->type, pw::kEllipse);
    EXPECT_NEAR(e[3]->g[2], 10, 1e-9);
    EXPECT_NEAR(e[3]->g[3], 5, 1e-9);
    // An ellipse turned by 180° is the same ellipse, so the angle is compared modulo 180; 30 and
    // 210 both pass.
    EXPECT_NEAR(std::fmod(e[3]->g[4] + 360, 180), 30, 1e-9);
    EXPECT_EQ(e[4]->type, pw::kEllipseArc);  // the clockwise sweep turned round: -90° to 0°
    EXPECT_EQ(e[5]->type, pw::kPoint);
    expectNear(e[5]->g, {7, 8});
    EXPECT_EQ(e[6]->type, pw::kPoint);  // a marker is a point
    expectNear(e[6]->g, {3, 4});

    ASSERT_EQ(e[7]->type, pw::kText);
    EXPECT_EQ(e[7]->ex().text, QStringLiteral("配管φ20"));
    expectNear(e[7]->g, {5, 6});
    const pw::TextAttr& t = *e[7]->ex().textAttr;
    EXPECT_NEAR(t.height2, 125, 1e-9);  // 2.5 mm on paper at 1/50
    EXPECT_NEAR(t.width2, 100, 1e-9);
    EXPECT_NEAR(t.pitch2, 25, 1e-9);
    EXPECT_NEAR(t.angle, 30, 1e-9);
    // Comes from the text kind, written as 10001 in place of 1.
    EXPECT_TRUE(t.italic);
    EXPECT_EQ(t.font, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(t.position, 0);

    ASSERT_EQ(e[8]->type, pw::kPaint);
    EXPECT_EQ(e[8]->rgb, 0xFF0000);  // the file's 0x0000FF is red in Windows order
    // The file's corner order 1, 4, 2, 3 is put back into outline order 1, 2, 3, 4; taken as it
    // stands it would make a crossed shape.
    expectNear(e[8]->g, {0, 0, 10, 0, 10, 10, 0, 10});
    EXPECT_TRUE(skipped.contains(QStringLiteral("仮点 1件"))) << skipped.toStdString();
    EXPECT_TRUE(skipped.contains(QStringLiteral("円のソリッド 1件"))) << skipped.toStdString();
    EXPECT_TRUE(skipped.contains(QStringLiteral("形の無い円弧 1件"))) << skipped.toStdString();
}

TEST_F(JwcExchange, ReadsTheOlderBaseRecordOfEachVersion)
{
    // Before 351 a record has no pen width; the SXF tables come with 420.
    for (uint32_t v : {300u, 351u, 420u, 600u, 700u}) {
        SCOPED_TRACE(v);
        PwDocument doc;
        Archive a;
        // The archive needs the version as well as the header: at 300 its records are two bytes
        // shorter for want of the pen width.
        a.version = v;
        a.count(1).sen(1, 2, 3, 4, 1, 2, 5, 0).count(0);
        const QString p = write(file(a, v));
        ASSERT_TRUE(PwJwc::LoadJWCFile(doc, s, p, &err)) << err.toStdString();
        ASSERT_EQ(doc.lastElmNo(), 1);
        expectNear(doc.elm(1)->g, {1, 2, 3, 4});
        EXPECT_EQ(doc.elm(1)->attr.layer, 5);
    }
}

TEST_F(JwcExchange, BlocksBecomePartsPlacedWithTheirScaleTurnAndMirror)
{
    Archive a;
    a.count(3);
    a.block(100, 50, 2, 2, kPi / 2, 5);  // turned a quarter, twice the size
    a.block(0, 0, -1, 1, 0, 5);          // mirrored left to right
    a.block(0, -100, 1, 1, 0, 6);        // a block holding the first
    a.count(2);
    // The name is cut at the first @@, so both definitions arrive as the same name and the second
    // has to be renamed.
    a.blockDef(5, QStringLiteral("仕切弁@@SfigorgFlag@@3"), 1).sen(0, 0, 10, 0);
    a.blockDef(6, QStringLiteral("仕切弁"), 1).block(0, 0, 1, 1, 0, 5);
    ASSERT_TRUE(load(file(a))) << err.toStdString();

    std::vector<const pw::Elm*> parts, defs;
    // Anything that is neither a part nor a definition is put among the parts, where the count and
    // type checks below will fail on it.
    for (const pw::Elm* e : all())
        (e->type == pw::kPart ? parts : e->type == pw::kPartDef ? defs : parts).push_back(e);
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0]->ex().name, QStringLiteral("仕切弁"));
    EXPECT_EQ(defs[1]->ex().name, QStringLiteral("仕切弁_1"));  // a name already taken gets a suffix
    ASSERT_EQ(parts.size(), 3u);
    for (const pw::Elm* p : parts)
        ASSERT_EQ(p->type, pw::kPart);
    ASSERT_EQ(parts[0]->ex().members.size(), 1u);
    // Scale, then turn, then shift: (10, 0) becomes (20, 0), then (0, 20), then (100, 70).
    expectNear(parts[0]->ex().members[0].g, {100, 50, 100, 70});
    expectNear(parts[1]->ex().members[0].g, {0, 0, -10, 0});
    ASSERT_EQ(parts[2]->ex().members.size(), 1u);
    ASSERT_EQ(parts[2]->ex().members[0].type, pw::kPart);
    // The inner part survives as a part, and its line already carries the outer shift of -100.
    expectNear(parts[2]->ex().members[0].ex().members[0].g, {0, -100, 10, -100});
}

TEST_F(JwcExchange, DimensionsComeInAsTheirLinesAndValue)
{
    Archive a;
    a.count(1);
    a.tag("CDataSunpou").base();
    // From here to the four points everything belongs to the dimension: no tags, and the count
    // above stays 1.
    a.sen(0, 0, 100, 0, 1, 2, 0, 0, false);
    a.moji(40, 1, QStringLiteral("100"), 2, 2, 0, 1, 0, false);
    a.o.u16(0);
    a.sen(0, -5, 0, 0, 1, 2, 0, 0, false).sen(100, -5, 100, 0, 1, 2, 0, 0, false);
    for (int i = 0; i < 4; ++i)
        a.ten(0, 0, false, false, false);
    a.count(0);
    ASSERT_TRUE(load(file(a))) << err.toStdString();
    std::map<int, int> types;
    for (const pw::Elm* e : all())
        ++types[e->type];
    EXPECT_EQ(types[pw::kLine], 3);
    EXPECT_EQ(types[pw::kText], 1);
    // Exactly two kinds, so the dimension's four points must not arrive as elements.
    EXPECT_EQ(types.size(), 2u);
}

// ------------------------------------------------------------------ damaged files

TEST_F(JwcExchange, DamagedFilesAreRefusedAndLeaveTheDrawingAsItWas)
{
    Archive good;
    good.count(1).sen(0, 0, 1, 1).count(0);
    const QByteArray ok = file(good);
    const QByteArray head = header(420);
    // Room behind the records, so that the damage and not the end of the file is met.
    auto withRecords = [&](const std::function<void(Archive&)>& f) {
        // A new archive per case, so class and object numbers start again from 1 and the indexes
        // written by hand below hold.
        Archive a;
        f(a);
        return head + a.o.b + QByteArray(64, '\xEE');
    };
    auto patched = [&](QByteArray b, int at, const QByteArray& with) { return b.replace(at, with.size(), with); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
        bool namesReadable = true;  // the header before the damage is whole
    };
    // In the two-record cases the first line makes class 1 and object 2. A tag of 2 therefore
    // points back at that line, and 0x8002 uses an object's number as a class. The version patched
    // in for "too old" is 0x012B, 299. Cutting 10 bytes from the good file removes the final count
    // and the line's last coordinate.
    const Case cases[] = {
        {"empty", QByteArray(), "JWWファイルではありません", false},
        {"foreign", QByteArray("PK\x03\x04 not a drawing"), "JWWファイルではありません", false},
        {"DOS layout", QByteArray("jw_cad(c)data.......a...m...............") + QByteArray(800, ' '), "DOS版", false},
        {"too old", patched(ok, 8, QByteArray("\x2B\x01\0\0", 4)), "版", false},
        {"header cut", ok.left(2000), "途中で終わっています", false},
        {"record cut", ok.left(ok.size() - 10), "途中で終わっています"},
        {"count beyond the bytes", withRecords([](Archive& a) { a.o.u16(0xFFFF).u32(0x7FFFFFFF); }), "図形の数"},
        {"unknown class", withRecords([](Archive& a) { a.count(1).tag("CDataFoo").base(); }), "読めない種類"},
        {"null object", withRecords([](Archive& a) { a.count(1).o.u16(0); }), "空の図形"},
        {"object reference", withRecords([](Archive& a) { a.count(2).sen(0, 0, 1, 1).o.u16(2); }), "二度"},
        {"class index beyond the map", withRecords([](Archive& a) { a.count(1).o.u16(0x8005); }), "参照"},
        {"class index of an object", withRecords([](Archive& a) { a.count(2).sen(0, 0, 1, 1).o.u16(0x8002); }), "参照"},
        {"class name too long", withRecords([](Archive& a) { a.count(1).o.u16(0xFFFF).u16(420).u16(200); }), "種類名"},
        {"not a number", withRecords([&](Archive& a) { a.count(1).sen(nan, 0, 1, 1).count(0); }), "値が壊れています"},
        {"huge coordinate", withRecords([](Archive& a) { a.count(1).sen(1e300, 0, 1, 1).count(0); }), "値が壊れています"},
        {"layer 16", withRecords([](Archive& a) { a.count(1).sen(0, 0, 1, 1, 1, 2, 16).count(0); }), "レイヤ番号"},
        {"block in itself", withRecords([](Archive& a) {
             // The block is never placed in the drawing, so the loop has to be found in the
             // definitions themselves.
             a.count(0).count(1).blockDef(5, QStringLiteral("A"), 1).block(0, 0, 1, 1, 0, 5);
         }), "自分自身"},
        {"block number twice", withRecords([](Archive& a) {
             a.count(0).count(2).blockDef(5, QStringLiteral("A"), 1).sen(0, 0, 1, 1);
             a.blockDef(5, QStringLiteral("B"), 1).sen(0, 0, 1, 1);
         }), "重複"},
        {"block list of lines", withRecords([](Archive& a) { a.count(0).count(1).sen(0, 0, 1, 1); }), "ブロック定義"},
        {"string longer than the file", withRecords([](Archive& a) {
             a.count(1).tag("CDataMoji").base();
             // The font name's length in its longest form: FF, then FF FF, then four bytes.
             // Bytes::str does not write this form, so it is spelled out.
             a.o.f64s(4).u32(1).f64s(4).u8(0xFF).u16(0xFFFF).u32(0x7FFFFFF0);
         }), "途中で終わっています"},
        {"blocks nested 18 deep", withRecords([](Archive& a) {
             a.count(1).block(0, 0, 1, 1, 0, 18).count(18);
             a.blockDef(1, QStringLiteral("B1"), 1).sen(0, 0, 1, 1);
             // Block k holds block k - 1, so the references point back to definitions already
             // read.
             for (uint32_t k = 2; k <= 18; ++k)
                 a.blockDef(k, QStringLiteral("B%1").arg(k), 1).block(0, 0, 1, 1, 0, k - 1);
         }), "深すぎます"},
        {"a long chain of blocks", withRecords([](Archive& a) {
             a.count(1).block(0, 0, 1, 1, 0, 1).count(5000);
             // Here block k holds block k + 1, so each reference points forward and the depth is
             // known only once the whole list is in.
             for (uint32_t k = 1; k < 5000; ++k)
                 a.blockDef(k, QStringLiteral("C"), 1).block(0, 0, 1, 1, 0, k + 1);
             a.blockDef(5000, QStringLiteral("C"), 1).sen(0, 0, 1, 1);
         }), "深すぎます"},
        {"blocks multiplying beyond the limit", withRecords([](Archive& a) {
             a.count(1).block(0, 0, 1, 1, 0, 5).count(5);
             a.blockDef(1, QStringLiteral("B1"), 1).sen(0, 0, 1, 1);
             // Nesting is only five deep, but every level multiplies by 100: blocks 2 to 5 make
             // 100 * 100 * 100 * 100 = 100,000,000 lines from 400 inserts.
             for (uint32_t k = 2; k <= 5; ++k) {
                 a.blockDef(k, QStringLiteral("B%1").arg(k), 100);
                 for (int i = 0; i < 100; ++i)
                     a.block(i, 0, 1, 1, 0, k - 1);
             }
         }), "多すぎます"},
    };
    // Something to lose: a named layer and a line, recorded in the dump. The cases share this
    // document, so a trace left by one would also show in those after it.
    pw.SetLayerNoInfo(4, QStringLiteral("既存"), true, true, true);
    pw.AddLine(0, 0, 5, 5);
    const QString before = pw.dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString p = write(c.bytes, "bad.jww");
        EXPECT_FALSE(PwJwc::LoadJWCFile(pw, s, p, &err));
        EXPECT_TRUE(err.contains(QDir::toNativeSeparators(p))) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << err.toStdString();
        EXPECT_EQ(dumpDiff(before, pw.dump()), "");
        QStringList names;
        // Layer names need the header only, so they can still be read when the damage lies in the
        // records behind it.
        EXPECT_EQ(PwJwc::GetJWCLayerName(true, p, names, &err), c.namesReadable);
    }
    EXPECT_FALSE(PwJwc::LoadJWCFile(pw, s, dir.filePath(QStringLiteral("missing.jww")), &err));
}

// ------------------------------------------------------------------ maps

TEST_F(JwcExchange, ImportMapsChooseColourLineTypeAndLayer)
{
    Archive a;
    // The second line has pen and type 9, beyond the eight entries of the maps below, and must not
    // make the load fail.
    a.count(2).sen(0, 0, 1, 0, 2, 2, 3, 1).sen(0, 1, 1, 1, 9, 9, 0, 0).count(0);
    const QByteArray bytes = file(a);

    struct Case {
        const char* what;
        std::function<void(PwJwcSettings&)> set;
        // Pen n is looked up at index n - 1, so pen 2 uses the second entry. The same holds for
        // line types.
        int color, lineType, layer;  // of the first line
    } const cases[] = {
        {"defaults", [](PwJwcSettings&) {}, 0, 1, 19},
        {"pen 2 to colour 7", [](PwJwcSettings& m) { m.SetJWCImportColor(8, {0, 7, 0, 0, 0, 0, 0, 0}); }, 7, 1, 19},
        {"type 2 to 5", [](PwJwcSettings& m) { m.SetJWCImportLineType(8, {0, 5, 0, 0, 0, 0, 0, 0}); }, 0, 5, 19},
        {"layer 1-3 to 60", [](PwJwcSettings& m) {
             std::vector<int> map(256);
             for (int i = 0; i < 256; ++i)
                 map[size_t(i)] = i;
             // Index 19 is group 1, layer 3; the rest of the map leaves layers as they are.
             map[19] = 60;
             m.SetJWCImportLayer(256, map);
         }, 0, 1, 60},
        {"all layers to the current one", [](PwJwcSettings& m) { m.SetJWCImportLayer(256, std::vector<int>(256, 42)); },
         0, 1, 42},
        {"a count beyond the map changes nothing", [](PwJwcSettings& m) { m.SetJWCImportLayer(256, {60}); }, 0, 1, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PwDocument doc;
        // New settings per case, otherwise the maps would add up from one case to the next.
        PwJwcSettings m;
        c.set(m);
        ASSERT_TRUE(PwJwc::LoadJWCFile(doc, m, write(bytes), &err)) << err.toStdString();
        EXPECT_EQ(doc.elm(1)->attr.color, c.color);
        EXPECT_EQ(doc.elm(1)->attr.lineType, c.lineType);
        EXPECT_EQ(doc.elm(1)->attr.layer, c.layer);
    }
    PwJwcSettings m;
    // The count may not exceed the entries given: 9 against 8 is refused.
    EXPECT_FALSE(m.SetJWCImportColor(9, std::vector<int>(8, 1)));
}

TEST(JwcPens, NearestPenByKind)
{
    struct Case {
        int64_t rgb;
        int jww, jwc;
    } const cases[] = {
        {0x000000, 2, 2},  // black goes with white
        {0xFFFFFF, 2, 2},
        {0xC0C0C0, 10, 2}, // grey: its own pen only in JWW
        {0x00FFFF, 1, 1},
        {0xA00000, 8, 2},
        {0x008080, 7, 1},
        {0x0000FF, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rgb);
        // The flag selects the JWW pens. Without it the darker colours and grey fall back to the
        // lower numbers in the last column.
        EXPECT_EQ(PwJwc::nearestPen(c.rgb, true), c.jww);
        EXPECT_EQ(PwJwc::nearestPen(c.rgb, false), c.jwc);
    }
}

TEST(JwcPens, ExportMapsLandOnTheFileNumbers)
{
    PwJwcSettings s;
    EXPECT_EQ(s.exportLineType(8), 2);  // 1 + (8 mod 7) without a map
    EXPECT_EQ(s.exportLineType(0), 1);
    // Entry i is the pen for document colour i.
    s.SetJWCExportColor({10, 3});
    EXPECT_EQ(s.exportPen(0, 0), 9);    // the grey pen is colour 9 in the file
    EXPECT_EQ(s.exportPen(1, 0), 3);
    // Colour 2 lies past the two entries, so the RGB value decides: grey is nearest to pen 10,
    // which is again 9 in the file.
    EXPECT_EQ(s.exportPen(2, 0xC0C0C0), 9);
    std::vector<int> layers(256);
    for (int i = 0; i < 256; ++i)
        layers[size_t(i)] = 1 + i;
    // Export layer maps count from 1, so entry 255 holding 256 gives layer 255.
    s.SetJWCExportLayer(layers);
    EXPECT_EQ(s.exportLayer(255), 255);
    s.SetJWCExportLayer({17});
    EXPECT_EQ(s.exportLayer(0), 16);
    // Layers past the end of the map keep their own number.
    EXPECT_EQ(s.exportLayer(1), 1);
}

// ------------------------------------------------------------------ writing

TEST_F(JwcExchange, WrittenBytesFollowThePublishedLayout)
{
    PwDocument doc;
    // A drawing scale of 0.01 is stored as its inverse, the 100 checked in the header below.
    doc.SetDrawArea(0, 0, 420, 297, 0.01);
    doc.SetLayerNoInfo(0, QStringLiteral("基準"), true, true, true);
    doc.LineColor(1);
    doc.LineType(8);
    doc.AddLine(1, 2, 3, 4);
    doc.AddCircle(0, 0, 5);
    PwJwcSettings m;
    // The line colour in use is 1, so entry 1 applies and the records carry pen 6.
    m.SetJWCExportColor({0, 6});
    const QString p = dir.filePath(QStringLiteral("out.jww"));
    ASSERT_TRUE(PwJwc::SaveJWCFile(doc, m, p, &err)) << err.toStdString();
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray got = f.readAll();

    Names names = [](int g, int l) { return g == 0 && l == 0 ? ptext::toCp932(QStringLiteral("基準")) : QByteArray(); };
    // Apart from marking where the records begin, this header must have the same length as the
    // written one, which is why it needs the same layer name.
    const QByteArray head = header(420, 100, names);
    ASSERT_GT(got.size(), head.size());
    EXPECT_EQ(got.left(8), QByteArray("JwwData."));
    EXPECT_EQ(got.mid(8, 4), QByteArray("\xA4\x01\0\0", 4));
    double scale = 0;
    std::memcpy(&scale, got.constData() + 8 + 4 + 1 + 4 + 4 + 8, 8);
    EXPECT_EQ(scale, 100);
    const int namesAt = 8 + 4 + 1 + 4 + 4 + 16 * (4 + 4 + 8 + 4 + 16 * 8) + 14 * 4 + 5 * 4 + 4 + 4 + 16 + 8 + 4 + 4 +
                        8 + 16 + 16;
    // Two characters of two bytes in CP932, so the length byte is 4.
    EXPECT_EQ(got.mid(namesAt, 5), QByteArray("\x04") + ptext::toCp932(QStringLiteral("基準")));

    Archive want;
    want.count(2);
    // Document line type 8 is written as 1 + 8 mod 7 = 2.
    want.sen(1, 2, 3, 4, 2, 6);
    want.tag("CDataEnko").base(2, 6);
    // A circle is written as an arc with a full sweep of 2π, ratio 1 and the closing flag set.
    want.o.f64(0).f64(0).f64(5).f64(0).f64(2 * kPi).f64(0).f64(1).u32(1);
    want.count(0);
    // Compared as hex text so that a mismatch shows the differing bytes.
    EXPECT_EQ(got.mid(head.size()).toHex(' ').toStdString(), want.o.b.toHex(' ').toStdString());
    EXPECT_EQ(got.size(), head.size() + want.o.b.size());
}

TEST_F(JwcExchange, TheDosLayoutIsNotWritten)
{
    // The capitals check that the suffix is matched without regard to case.
    for (const char* n : {"out.jwc", "out.JWK"}) {
        const QString p = dir.filePath(QString::fromLatin1(n));
        EXPECT_FALSE(PwJwc::SaveJWCFile(pw, s, p, &err));
        EXPECT_TRUE(err.contains(QStringLiteral("DOS版"))) << err.toStdString();
        EXPECT_FALSE(QFile::exists(p));
    }
}

// Numbers rounded to what a trip through radians and paper millimetres keeps.
QString rounded(const QString& dump)
{
    // Only numbers with a decimal point match, so layer numbers, counts and other integers are
    // still compared exactly.
    static const QRegularExpression num(QStringLiteral("-?\\d+\\.\\d+(e[-+]?\\d+)?"));
    QString out;
    qsizetype at = 0;
    for (auto it = num.globalMatch(dump); it.hasNext();) {
        const auto m = it.next();
        out += dump.mid(at, m.capturedStart() - at);
        double v = m.captured().toDouble();
        // Tiny remainders and -0.0 both become 0; otherwise 0 and 1e-17 would print differently
        // after a trip that changed nothing.
        if (std::fabs(v) < 1e-9)
            v = 0;
        out += QString::number(v, 'g', 10);
        at = m.capturedEnd();
    }
    return out + dump.mid(at);
}

TEST_F(JwcExchange, RoundTripGivesTheSameDrawing)
{
    PwDocument a;
    a.SetDrawArea(0, 0, 42000, 29700, 0.01);
    a.SetLayerNoInfo(0, QStringLiteral("基準"), false, true, true);
    a.SetLayerNoInfo(60, QStringLiteral("配管"), true, true, true);
    a.LineColor(3);
    a.LineType(2);
    a.AddLine(0, 0, 1000, 500);
    a.AddCircle(50, 50, 10);
    a.AddArc2(0, 0, 20, 10, 80);
    a.SetLayerNoInfo(0, QStringLiteral("基準"), true, true, true);
    a.LineColor(5);
    a.LineType(0);
    a.AddEllips(0, 0, 30, 0, 0, 10);
    a.AddEllipsArc(5, 5, 0, 30, -10, 5, 20, 200);
    a.AddPoint(3, 4);
    a.TextColor(5);
    // At 1/100 this is stored as 3.5 on paper and has to come back as 350.
    a.TextHeight2(350);
    a.TextWidth2(300);
    a.TextPitch2(50);
    a.TextAngle(15);
    a.TextFont(QStringLiteral("ＭＳ 明朝"));
    // ㎜ belongs to the characters CP932 adds to the JIS X 0208 set, so a plainer Shift_JIS
    // conversion would lose it.
    a.AddString(1, {10}, {20}, QStringLiteral("口径２０㎜ 仕切弁"));

    PwJwcSettings out;
    std::vector<int> pens(32), back(8);
    for (int i = 0; i < 8; ++i) {
        // The two maps undo each other for colours 0 to 7: colour 3 goes out as pen 4, and pen 4
        // is read at index 3, giving 3 again.
        pens[size_t(i)] = i + 1;
        back[size_t(i)] = i;
    }
    out.SetJWCExportColor(pens);
    const QString p = dir.filePath(QStringLiteral("trip.jww"));
    ASSERT_TRUE(PwJwc::SaveJWCFile(a, out, p, &err)) << err.toStdString();

    PwDocument b;
    b.SetDrawArea(0, 0, 42000, 29700, 0.01);
    PwJwcSettings in;
    in.SetJWCImportColor(8, back);
    ASSERT_TRUE(PwJwc::LoadJWCFile(b, in, p, &err, &skipped)) << err.toStdString();
    EXPECT_EQ(skipped, QString());
    EXPECT_EQ(dumpDiff(rounded(a.dump()), rounded(b.dump())), "");

    QStringList names;
    ASSERT_TRUE(PwJwc::GetJWCLayerName(true, p, names, &err));
    ASSERT_EQ(names.size(), 256);
    EXPECT_EQ(names[0], QStringLiteral("基準"));
    // Entry 60 is group 3, layer 12.
    EXPECT_EQ(names[60], QStringLiteral("配管"));
    EXPECT_EQ(names[1], QString());
}

TEST_F(JwcExchange, PaintsTravelAsSolidsAndPartsAsTheirMembers)
{
    PwDocument a;
    a.AddPaintPoly(4, {0, 10, 10, 0}, {0, 0, 10, 10}, 0x00FF00);
    a.AddLine(0, 0, 10, 0);
    // Element 2 is the line, since the paint came first. The part is made of that line alone.
    a.DefPart(1, {2}, 1, {0.0}, {0.0}, QStringLiteral("P"));
    a.AddPart(QStringLiteral("P"), 100, 0, 1, 90, 1.0, false);
    const QString p = dir.filePath(QStringLiteral("paint.jww"));
    ASSERT_TRUE(PwJwc::SaveJWCFile(a, s, p, &err)) << err.toStdString();
    ASSERT_TRUE(PwJwc::LoadJWCFile(pw, s, p, &err)) << err.toStdString();
    int paints = 0, lines = 0;
    for (const pw::Elm* e : all()) {
        if (e->type == pw::kPaint) {
            ++paints;
            // Both triangles must keep the colour of the area they came from.
            EXPECT_EQ(e->rgb, 0x00FF00);
        }
        if (e->type == pw::kLine)
            ++lines;
    }
    EXPECT_EQ(paints, 2);  // a fan of two triangles
    EXPECT_EQ(lines, 2);   // the line and the placed part's member
}

TEST_F(JwcExchange, TheControlKeepsItsMapsAndSaysWhatItLeftOut)
{
    Plotweaver c;
    std::vector<int> layers(256, 42);
    // The map is set before the load and kept by the control; LoadJWCFile takes just the path.
    ASSERT_TRUE(c.SetJWCImportLayer(256, layers));
    Archive a;
    a.count(2).sen(0, 0, 1, 1, 1, 2, 3, 1).ten(1, 1, true).count(0);
    ASSERT_TRUE(c.LoadJWCFile(write(file(a))));
    EXPECT_EQ(c.Doc().elm(1)->attr.layer, 42);
    EXPECT_EQ(c.JWCSkipped(), QStringLiteral("読み込まなかった図形: 仮点 1件"));

    // The signature is right but the file ends there, so the load and the layer names both fail in
    // the header.
    const QString bad = write(QByteArray("JwwData."), "cut.jww");
    EXPECT_FALSE(c.LoadJWCFile(bad));
    EXPECT_TRUE(c.FileError().contains(QDir::toNativeSeparators(bad)));
    // A failed load also clears the note of the load before it, so the message about the temporary
    // point does not linger.
    EXPECT_EQ(c.JWCSkipped(), QString());
    QStringList names;
    EXPECT_FALSE(c.GetJWCLayerName(true, bad, names));

    const QString out = dir.filePath(QStringLiteral("control.jww"));
    ASSERT_TRUE(c.SaveJWCFile(out));
    ASSERT_TRUE(c.GetJWCLayerName(true, out, names));
    EXPECT_EQ(names.size(), 256);
}

} // namespace
