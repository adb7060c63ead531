// DXF exchange judged by another DXF library (Debian's python3-ezdxf): files it writes are read
// here and compared with what it reads from the same file, and our files are read by it.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwDxf.h"
#include "text/SafeFile.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <climits>
#include <cmath>

namespace {

// The availability check and the script runs must use the same interpreter, because the module is
// installed per interpreter.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Writes the case files for one DXF version (or reads one file) and prints what the peer
// library reads back from each.
const char* const kPeerScript = R"PY(
import sys, os, json, math, zlib, struct, ezdxf
from ezdxf.enums import TextEntityAlignment as A
from ezdxf.lldxf.encoding import decode_dxf_unicode
res = {}

def new():
    d = ezdxf.new(ver)
    if ver != 'R2018':
        d.encoding = 'cp932'
    return d

def png(path, w, h):
    raw = b''.join(b'\0' + b'\xff\0\0' * w for _ in range(h))
    def chunk(t, b):
        return struct.pack('>I', len(b)) + t + b + struct.pack('>I', zlib.crc32(t + b) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))

def xy(p):
    return [float(p[0]), float(p[1])]

def reading(e):
    t = e.dxftype()
    r = {'type': t, 'layer': e.dxf.layer, 'color': e.dxf.get('color', 256)}
    if t == 'TEXT':
        r.update(text=decode_dxf_unicode(e.dxf.text), rotation=e.dxf.rotation, height=e.dxf.height, halign=e.dxf.halign,
                 valign=e.dxf.valign, insert=xy(e.dxf.insert), align=xy(e.dxf.get('align_point', e.dxf.insert)))
    elif t == 'MTEXT':
        r.update(text=e.plain_text(), rotation=e.get_rotation(), height=e.dxf.char_height,
                 attach=e.dxf.attachment_point, insert=xy(e.dxf.insert))
    elif t == 'LINE':
        r.update(start=xy(e.dxf.start), end=xy(e.dxf.end))
    elif t in ('CIRCLE', 'ARC'):
        r.update(center=xy(e.dxf.center), radius=e.dxf.radius)
    elif t == 'DIMENSION':
        r.update(dimtype=e.dimtype, defpoint=xy(e.dxf.defpoint), p1=xy(e.dxf.defpoint2), p2=xy(e.dxf.defpoint3),
                 p4=xy(e.dxf.defpoint4), measurement=e.get_measurement() if e.dimtype in (0, 1, 3, 4, 5) else 0,
                 angle=e.dxf.get('angle', 0), block=e.dxf.geometry)
    elif t == 'HATCH':
        r.update(pattern=e.dxf.pattern_name, solid=e.dxf.solid_fill, paths=len(e.paths), rgb=list(e.rgb or []),
                 angle=e.dxf.get('pattern_angle', 0), scale=e.dxf.get('pattern_scale', 1))
    elif t in ('SOLID', 'TRACE'):
        r.update(pts=[xy(e.dxf.get('vtx%d' % i, e.dxf.vtx2)) for i in range(4)])
    elif t in ('LWPOLYLINE', 'POLYLINE'):
        import ezdxf.bbox
        b = ezdxf.bbox.extents([e], fast=False)
        r.update(closed=e.is_closed, lo=xy(b.extmin), hi=xy(b.extmax))
    elif t == 'SPLINE':
        r.update(pts=[xy(q) for q in e.construction_tool().flattening(0.001)])
    elif t == 'INSERT':
        r.update(parts=[reading(v) for v in e.virtual_entities()], attribs=[reading(a) for a in e.attribs])
    elif t == 'ATTRIB':
        r.update(text=decode_dxf_unicode(e.dxf.text), insert=xy(e.dxf.insert))
    elif t == 'IMAGE':
        r.update(insert=xy(e.dxf.insert), u=xy(e.dxf.u_pixel), v=xy(e.dxf.v_pixel), size=xy(e.dxf.image_size),
                 file=e.image_def.dxf.filename if e.image_def else '')
    return r

def read(path):
    back = ezdxf.readfile(path)
    layers = {l.dxf.name: {'color': l.color, 'on': l.is_on(), 'frozen': l.is_frozen()} for l in back.layers}
    audit = back.audit()
    return {'file': path, 'entities': [reading(e) for e in back.modelspace()], 'layers': layers,
            'problems': [str(x.message) for x in audit.errors], 'version': back.dxfversion}

def finish(name, d, fmt='asc'):
    path = os.path.join(out, '%s_%s.dxf' % (name, ver))
    d.saveas(path, fmt=fmt)
    res[name] = read(path)

if sys.argv[1] == 'read':
    print(json.dumps(read(sys.argv[2]), ensure_ascii=False))
    sys.exit(0)
out, ver = sys.argv[1], sys.argv[2]

# Texts: angles, alignments, Japanese wording, a two-line MTEXT.
d = new(); m = d.modelspace()
m.add_text('仕切弁φ75', dxfattribs={'height': 2.5, 'rotation': 30}).set_placement((1, 2))
if ver != 'R12':
  m.add_mtext('管\\P径', dxfattribs={'char_height': 3, 'rotation': 90, 'insert': (50, 0), 'attachment_point': 1})
for i, (al, p) in enumerate([(A.MIDDLE_CENTER, (10, 20)), (A.RIGHT, (30, 0)), (A.TOP_LEFT, (0, 40)),
                             (A.BOTTOM_CENTER, (5, 5)), (A.MIDDLE_RIGHT, (7, 9))]):
    m.add_text('T%d' % i, dxfattribs={'height': 5}).set_placement(p, align=al)
finish('text', d)
d2 = new(); m2 = d2.modelspace()
m2.add_text('仕切弁φ75', dxfattribs={'height': 2.5, 'rotation': 30}).set_placement((1, 2))
m2.add_text('T0', dxfattribs={'height': 5}).set_placement((10, 20), align=A.MIDDLE_CENTER)
finish('binary', d2, fmt='bin')

# Colours and layers switched off or frozen.
d = new(); m = d.modelspace()
d.layers.add('ON', color=3)
d.layers.add('OFF', color=5).off()
d.layers.add('FROZEN', color=6).freeze()
m.add_line((0, 0), (1, 0), dxfattribs={'layer': 'ON'})
m.add_line((0, 1), (1, 1), dxfattribs={'layer': 'ON', 'color': 1})
m.add_line((0, 2), (1, 2), dxfattribs={'layer': 'OFF'})
m.add_line((0, 3), (1, 3), dxfattribs={'layer': 'FROZEN'})
finish('layers', d)

# Dimensions: the kinds we have, and one taken as its block's lines.
d = new(); m = d.modelspace()
m.add_linear_dim(base=(0, 10), p1=(0, 0), p2=(100, 0)).render()
m.add_linear_dim(base=(-10, 0), p1=(0, 0), p2=(0, 50), angle=90).render()
m.add_aligned_dim(p1=(0, 0), p2=(30, 40), distance=5).render()
m.add_radius_dim(center=(200, 0), radius=25, angle=45).render()
m.add_linear_dim(base=(0, 70), p1=(0, 60), p2=(40, 90), angle=30).render()
finish('dimension', d)

# Polylines with bulges, old and new style, one of them closed.
d = new(); m = d.modelspace()
if ver == 'R12':
    m.add_polyline2d([(0, 0, 0, 0, 1), (10, 0, 0, 0, 0), (10, 10, 0, 0, -0.5)], format='xyseb', close=True)
    m.add_polyline2d([(20, 0), (30, 0), (30, 5)])
else:
    m.add_lwpolyline([(0, 0, 1), (10, 0, 0), (10, 10, -0.5)], format='xyb', close=True)
    m.add_lwpolyline([(20, 0), (30, 0), (30, 5)], format='xy')
finish('polylines', d)

# Splines with control points only, plain and weighted.
if ver != 'R12':
    d = new(); m = d.modelspace()
    m.add_open_spline([(0, 0), (10, 20), (30, -10), (40, 10), (60, 0)], degree=3)
    m.add_rational_spline([(0, 50), (20, 80), (40, 50)], [1, 3, 1], degree=2)
    finish('splines', d)

# Entities the old reader passed over.
d = new(); m = d.modelspace()
m.add_solid([(0, 0), (10, 0), (0, 10), (10, 10)])
m.add_trace([(20, 0), (30, 0), (20, 5), (30, 5)])
b = d.blocks.new('VALVE', base_point=(1, 0))
b.add_line((1, 0), (3, 0))
b.add_attdef('NO', (0, 2), dxfattribs={'height': 1})
ins = m.add_blockref('VALVE', (100, 50), dxfattribs={'xscale': 2, 'yscale': 2, 'rotation': 90})
ins.add_attrib('NO', 'V-12', (100, 55), dxfattribs={'height': 2})
m.add_circle((0, 0), 0)
m.add_arc((0, 0), 0, 0, 90)
if ver != 'R12':
    h = m.add_hatch(color=2)
    h.set_solid_fill(color=2, rgb=(255, 128, 0))
    h.paths.add_polyline_path([(0, 0), (100, 0), (100, 100), (0, 100)], is_closed=True, flags=1)
    h.paths.add_polyline_path([(25, 25), (75, 25), (75, 75), (25, 75)], is_closed=True, flags=16)
    p = m.add_hatch(color=4)
    p.set_pattern_fill('ANSI31', scale=2, angle=45)
    ep = p.paths.add_edge_path(flags=1)
    ep.add_arc((300, 0), 10, 0, 360)
    png(os.path.join(out, 'pic.png'), 4, 2)
    idef = d.add_image_def(filename='pic.png', size_in_pixel=(4, 2))
    m.add_image(idef, insert=(10, 10), size_in_units=(40, 20))
    gone = d.add_image_def(filename='C:\\drawings\\missing.png', size_in_pixel=(4, 2))
    m.add_image(gone, insert=(0, 0), size_in_units=(4, 2))
finish('kinds', d)
print(json.dumps(res, ensure_ascii=False))
)PY";

// The static is set on the first call, so Python is started once for this check and not again for
// each test.
bool havePeer()
{
    static const bool ok = QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import ezdxf")}) == 0;
    return ok;
}

// The arguments choose the script's mode. "read" and a path return one file's reading; a folder
// and a version write all the case files there and return an object with one reading per case
// name.
QJsonObject peer(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    // After -c and the script, args begin at sys.argv[1], where the script looks for its mode or
    // folder.
    p.start(kPython, QStringList{QStringLiteral("-c"), QString::fromUtf8(kPeerScript)} + args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        // The failure is recorded here with Python's own message; the caller gets an empty object
        // and decides whether to stop.
        ADD_FAILURE() << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

struct Pt {
    double x, y;
};
// Reads an [x, y] pair. Qt returns an undefined value for an index out of range, so an absent or
// short array gives (0, 0) without an error.
Pt pt(const QJsonValue& v) { return {v.toArray().at(0).toDouble(), v.toArray().at(1).toDouble()}; }

// Type 0 takes all elements. The order is that of AllElements, and several tests pair it index by
// index with the other library's entity order, so it must not be sorted or filtered in another
// way.
std::vector<const pw::Elm*> elms(PwDocument& pw, int type = 0)
{
    std::vector<const pw::Elm*> out;
    auto all = pw.AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (const pw::Elm* e = all.Item(i).rec(); e && (type == 0 || e->type == type))
            out.push_back(e);
    return out;
}

// Needs the exact text, line breaks included, and gives the first match or null; callers have to
// check for null before use.
const pw::Elm* textOf(PwDocument& pw, const QString& t)
{
    for (const pw::Elm* e : elms(pw, pw::kText))
        if (e->ex().text == t)
            return e;
    return nullptr;
}

// Gives the layer's name and, if a pointer is passed, whether that layer is visible.
QString layerOf(PwDocument& pw, const pw::Elm* e, bool* visible = nullptr)
{
    QString n;
    bool a, v, s;
    pw.GetLayerNoInfo(e->attr.layer, n, a, v, s);
    if (visible)
        *visible = v;
    return n;
}

// Runs each test once per DXF version. SetUp has the other library write all the case files for
// that version into a temporary folder and keeps its readings in cases; load() then imports one
// file and returns the entities to compare against.
class DxfPeer : public ::testing::TestWithParam<const char*> {
protected:
    QTemporaryDir dir;
    QJsonObject cases;
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so the bodies can rely on cases
        // being filled.
        if (!havePeer())
            GTEST_SKIP() << "python3-ezdxf is not installed";
        cases = peer({dir.path(), QString::fromLatin1(GetParam())});
        // A failed script returns an empty object. Stopping here keeps has() from taking that for
        // a case the version does not offer.
        ASSERT_FALSE(cases.isEmpty());
    }
    // The script leaves out cases that a version cannot hold, such as splines in R12, so a test
    // asks before loading one.
    bool has(const char* c) const { return cases.contains(QLatin1String(c)); }
    // A failed load is reported but does not stop the test, so callers check sizes with ASSERT
    // before they index. Passing nt collects what the import did not take.
    QJsonArray load(const char* c, PwDocument& pw, PwDxfNotTaken* nt = nullptr)
    {
        const QJsonObject k = cases.value(QLatin1String(c)).toObject();
        QString err;
        EXPECT_TRUE(PwDxf::LoadDXFFile(pw, PwDxfSettings(), k.value(QLatin1String("file")).toString(), &err, nt))
            << c << ": " << err.toStdString();
        return k.value(QLatin1String("entities")).toArray();
    }
};

// TEXT and MTEXT stand at the point the other library aligns them at, turned as it turns them,
// with our base-point code for their alignment.
void expectTextsAsPeerReadsThem(PwDocument& pw, const QJsonArray& ents)
{
    // Counts the texts actually compared, so that a reading without any text fails at the end
    // instead of passing with no checks.
    int seen = 0;
    for (const QJsonValue& v : ents) {
        const QJsonObject r = v.toObject();
        const QString type = r.value(QLatin1String("type")).toString();
        if (type != QLatin1String("TEXT") && type != QLatin1String("MTEXT"))
            continue;
        QString want = r.value(QLatin1String("text")).toString();
        // Our elements keep line breaks as CR LF, while the other library gives a bare LF.
        want.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        SCOPED_TRACE(want.toStdString());
        const pw::Elm* e = textOf(pw, want);
        // ASSERT leaves only this helper; the calling test goes on with its next case.
        ASSERT_NE(e, nullptr);
        ++seen;
        const pw::TextAttr& t = *e->ex().textAttr;
        EXPECT_NEAR(t.angle, r.value(QLatin1String("rotation")).toDouble(), 1e-9);
        EXPECT_NEAR(t.height2, r.value(QLatin1String("height")).toDouble(), 1e-9);
        Pt at{};
        int pos = 0;
        if (type == QLatin1String("TEXT")) {
            const int h = r.value(QLatin1String("halign")).toInt(), va = r.value(QLatin1String("valign")).toInt();
            // Vertical 0 (baseline) and 1 (bottom) share row 0, 2 is the middle row and 3 the top.
            // Our code is row * 3 + horizontal: middle right is 3 + 2 = 5, top left 6 + 0 = 6.
            pos = (va == 2 ? 3 : va == 3 ? 6 : 0) + h;
            // DXF places a left, baseline text by its insert point and any other alignment by the
            // align point, so the point must be chosen by both codes.
            at = pt(r.value(h == 0 && va == 0 ? QLatin1String("insert") : QLatin1String("align")));
        } else {
            const int a = r.value(QLatin1String("attach")).toInt();
            // MTEXT counts 1 to 9 from the top left, ours 0 to 8 from the bottom left, so the rows
            // are flipped: 1 gives 2 * 3 + 0 = 6 and 9 gives 0 * 3 + 2 = 2.
            pos = (2 - (a - 1) / 3) * 3 + (a - 1) % 3;
            at = pt(r.value(QLatin1String("insert")));
        }
        EXPECT_EQ(t.position, pos);
        ASSERT_GE(e->g.size(), 2u);
        // The base point is read as the last pair in g, whatever comes before it.
        EXPECT_NEAR(e->g[e->g.size() - 2], at.x, 1e-9);
        EXPECT_NEAR(e->g[e->g.size() - 1], at.y, 1e-9);
    }
    EXPECT_GE(seen, 2);
}

TEST_P(DxfPeer, TextsKeepTheirAnglesAlignmentAndWording)
{
    // The second case is stored in DXF's binary form and goes through the same LoadDXFFile call,
    // which has to recognise the form by itself.
    for (const char* c : {"text", "binary"}) {
        SCOPED_TRACE(c);
        PwDocument pw;
        const QJsonArray ents = load(c, pw);
        expectTextsAsPeerReadsThem(pw, ents);
    }
}

TEST_P(DxfPeer, LayersSwitchedOffOrFrozenComeInHiddenAndColoursFollowTheLayer)
{
    PwDocument pw;
    const QJsonArray ents = load("layers", pw);
    // The first "layers" is the name of the case, the second the layer table within its reading.
    const QJsonObject layers = cases.value(QLatin1String("layers")).toObject().value(QLatin1String("layers")).toObject();
    const auto lines = elms(pw, pw::kLine);
    // Lines on hidden layers must be imported as well, not dropped; with equal counts the index
    // pairs each line with its entity.
    ASSERT_EQ(lines.size(), size_t(ents.size()));
    for (qsizetype i = 0; i < ents.size(); ++i) {
        const QJsonObject r = ents[i].toObject();
        const QJsonObject l = layers.value(r.value(QLatin1String("layer")).toString()).toObject();
        SCOPED_TRACE(r.value(QLatin1String("layer")).toString().toStdString());
        bool visible = false;
        EXPECT_EQ(layerOf(pw, lines[size_t(i)], &visible), r.value(QLatin1String("layer")).toString());
        // DXF has two ways to hide a layer, off and frozen. Both map to our one visible flag.
        EXPECT_EQ(visible, l.value(QLatin1String("on")).toBool() && !l.value(QLatin1String("frozen")).toBool());
        int c = r.value(QLatin1String("color")).toInt();
        // 256 means the colour of the layer. The line on ON without its own colour has 3 and
        // becomes 2; the one with colour 1 becomes 0.
        if (c == 256)
            c = l.value(QLatin1String("color")).toInt();
        EXPECT_EQ(lines[size_t(i)]->attr.color, (c - 1) % 16);  // the default colour map
    }
}

TEST_P(DxfPeer, DimensionsBecomeOursWhereTheKindMapsElseTheirBlocksLines)
{
    PwDocument pw;
    PwDxfNotTaken nt;
    const QJsonArray ents = load("dimension", pw, &nt);
    // A dimension taken as its block's lines counts as imported, so nothing may be reported here.
    EXPECT_TRUE(nt.empty()) << nt.text().toStdString();
    const auto dims = elms(pw, pw::kDim);
    // Advances only for entities that became dimensions of ours. It must end at dims.size(), which
    // rules out extra ones.
    size_t k = 0;
    for (const QJsonValue& v : ents) {
        const QJsonObject r = v.toObject();
        // The low three bits hold the kind of dimension; the higher bits are flags.
        const int type = r.value(QLatin1String("dimtype")).toInt() & 7;
        const double angle = r.value(QLatin1String("angle")).toDouble();
        SCOPED_TRACE(type);
        // A linear dimension at an angle such as 30 has no kind of ours, so it does not take an
        // entry from dims.
        if (type == 0 && angle != 0 && angle != 90) {
            EXPECT_GE(elms(pw, pw::kLine).size(), 3u);  // drawn from its block
            continue;
        }
        ASSERT_LT(k, dims.size());
        const pw::Elm* d = dims[k++];
        const double m = r.value(QLatin1String("measurement")).toDouble();
        // A radius dimension keeps its numbers in sc, with the radius third; the two-point checks
        // below do not apply to it.
        if (type == 4) {
            EXPECT_EQ(d->ex().kind, 3);
            ASSERT_GE(d->ex().sc.size(), 3u);
            EXPECT_NEAR(d->ex().sc[2], m, 1e-9);
            continue;
        }
        // Kind 2 is aligned, 1 vertical and 0 horizontal. The last two are the same DXF type and
        // differ only in the angle, 90 or 0.
        EXPECT_EQ(d->ex().kind, type == 1 ? 2 : angle == 90 ? 1 : 0);
        // g holds just the two measured points, first then second, as x and y.
        ASSERT_EQ(d->g.size(), 4u);
        const Pt p1 = pt(r.value(QLatin1String("p1"))), p2 = pt(r.value(QLatin1String("p2")));
        EXPECT_NEAR(d->g[0], p1.x, 1e-9);
        EXPECT_NEAR(d->g[1], p1.y, 1e-9);
        EXPECT_NEAR(d->g[2], p2.x, 1e-9);
        EXPECT_NEAR(d->g[3], p2.y, 1e-9);
        // The value we write is the length the other library measures.
        EXPECT_NEAR(d->ex().text.toDouble(), m, 1e-9) << d->ex().text.toStdString();
    }
    EXPECT_EQ(k, dims.size());
}

// Bulged segments become arcs on the side the other library puts them: the extents agree.
TEST_P(DxfPeer, PolylineBulgesBendTheWayTheOtherLibraryBendsThem)
{
    PwDocument pw;
    const QJsonArray ents = load("polylines", pw);
    const auto polys = elms(pw, pw::kPoly);
    ASSERT_EQ(polys.size(), size_t(ents.size()));
    for (size_t i = 0; i < polys.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject r = ents[qsizetype(i)].toObject();
        // A bulge of 1 is a half circle. From (0, 0) to (10, 0) it has radius 5 and, running
        // counter-clockwise, dips to y = -5; bent to the other side the box would start at 0 and
        // the comparison would fail.
        pw::Box b;
        for (size_t k = 0; k + 1 < polys[i]->g.size(); k += 2)
            b.add(polys[i]->g[k], polys[i]->g[k + 1]);
        const Pt lo = pt(r.value(QLatin1String("lo"))), hi = pt(r.value(QLatin1String("hi")));
        // Chords stay inside their arc: within a hair of its extent.
        EXPECT_NEAR(b.x1, lo.x, 0.05);
        EXPECT_NEAR(b.y1, lo.y, 0.05);
        EXPECT_NEAR(b.x2, hi.x, 0.05);
        EXPECT_NEAR(b.y2, hi.y, 0.05);
        const auto& g = polys[i]->g;
        // Our polylines have no closed flag here: closed means that the last point repeats the
        // first exactly, so the comparison has no tolerance.
        const bool closed = g.size() >= 4 && g[0] == g[g.size() - 2] && g[1] == g.back();
        EXPECT_EQ(closed, r.value(QLatin1String("closed")).toBool());
    }
}

// A spline given by control points runs where the other library's curve runs.
TEST_P(DxfPeer, SplinesFollowTheCurveOfTheirControlPoints)
{
    // R12 has no spline entity, and the script writes no such case for it.
    if (!has("splines"))
        GTEST_SKIP() << "no splines in " << GetParam();
    PwDocument pw;
    const QJsonArray ents = load("splines", pw);
    const auto splines = elms(pw, pw::kSpline);
    ASSERT_EQ(splines.size(), size_t(ents.size()));
    for (size_t i = 0; i < splines.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonArray theirs = ents[qsizetype(i)].toObject().value(QLatin1String("pts")).toArray();
        // Their curve comes as a flattened polyline; with too few points the distances below would
        // say little about the curve.
        ASSERT_GE(theirs.size(), 10);
        const auto& g = splines[i]->g;
        for (size_t k = 0; k + 1 < g.size(); k += 2) {
            double best = 1e9;
            for (qsizetype j = 0; j + 1 < theirs.size(); ++j) {  // distance to their polyline
                const Pt a = pt(theirs[j]), b = pt(theirs[j + 1]);
                const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
                // Position of the nearest point on the segment, clamped to its ends. For (4, 3)
                // against (0, 0)-(10, 0) it is 40 / 100 = 0.4 and the distance is 3. Two equal
                // points give length 0, so u is set to 0 to avoid a division by zero.
                const double u = l2 > 0 ? std::clamp(((g[k] - a.x) * dx + (g[k + 1] - a.y) * dy) / l2, 0.0, 1.0) : 0;
                best = std::min(best, std::hypot(a.x + u * dx - g[k], a.y + u * dy - g[k + 1]));
            }
            // Wider than the 1e-9 used elsewhere because both sides are approximations: our points
            // are compared with chords of their curve.
            EXPECT_LT(best, 0.01) << g[k] << "," << g[k + 1];
        }
        // The ends need no such allowance: these open splines start and finish exactly on their
        // first and last control points.
        const Pt first = pt(theirs.first()), last = pt(theirs.last());
        EXPECT_NEAR(g[0], first.x, 1e-9);
        EXPECT_NEAR(g[1], first.y, 1e-9);
        EXPECT_NEAR(g[g.size() - 2], last.x, 1e-9);
        EXPECT_NEAR(g[g.size() - 1], last.y, 1e-9);
    }
}

TEST_P(DxfPeer, FillsInsertsAttributesAndImagesAreTakenAndTheRestReported)
{
    PwDocument pw;
    PwDxfNotTaken nt;
    const QJsonArray ents = load("kinds", pw, &nt);
    const auto paints = elms(pw, pw::kPaint);
    const auto hatches = elms(pw, pw::kHatch);
    // SOLID, TRACE and solid hatches all become paints, so one index walks through them in file
    // order across the branches below.
    size_t paint = 0;
    for (const QJsonValue& v : ents) {
        const QJsonObject r = v.toObject();
        const QString type = r.value(QLatin1String("type")).toString();
        SCOPED_TRACE(type.toStdString());
        if (type == QLatin1String("SOLID") || type == QLatin1String("TRACE")) {
            // Corners 1, 2, 4, 3 are its outline.
            const QJsonArray p = r.value(QLatin1String("pts")).toArray();
            ASSERT_LT(paint, paints.size());
            const pw::Elm* e = paints[paint++];
            ASSERT_EQ(e->g.size(), 8u);
            for (int i = 0; i < 4; ++i) {
                // The first solid lists (0, 0), (10, 0), (0, 10), (10, 10). Swapping the last two
                // gives a square, where the file's order would cross itself.
                const Pt q = pt(p[(const int[]){0, 1, 3, 2}[i]]);
                EXPECT_NEAR(e->g[size_t(2 * i)], q.x, 1e-9);
                EXPECT_NEAR(e->g[size_t(2 * i + 1)], q.y, 1e-9);
            }
        } else if (type == QLatin1String("INSERT")) {
            // parts is the other library's own expansion of the insert. The block line is 2 long,
            // doubled and turned upright at (100, 50), so it runs to (100, 54).
            const QJsonObject line = r.value(QLatin1String("parts")).toArray()[0].toObject();
            const auto lines = elms(pw, pw::kLine);
            ASSERT_EQ(lines.size(), 1u);
            const Pt a = pt(line.value(QLatin1String("start"))), b = pt(line.value(QLatin1String("end")));
            EXPECT_NEAR(lines[0]->g[0], a.x, 1e-9);
            EXPECT_NEAR(lines[0]->g[1], a.y, 1e-9);
            EXPECT_NEAR(lines[0]->g[2], b.x, 1e-9);
            EXPECT_NEAR(lines[0]->g[3], b.y, 1e-9);
            // The attribute's value becomes a text of its own at its own insert point, which is
            // already in drawing coordinates and is not scaled or turned with the block.
            const QJsonObject at = r.value(QLatin1String("attribs")).toArray()[0].toObject();
            const pw::Elm* t = textOf(pw, at.value(QLatin1String("text")).toString());
            ASSERT_NE(t, nullptr);
            const Pt p = pt(at.value(QLatin1String("insert")));
            EXPECT_NEAR(t->g[0], p.x, 1e-9);
            EXPECT_NEAR(t->g[1], p.y, 1e-9);
        } else if (type == QLatin1String("HATCH") && r.value(QLatin1String("solid")).toInt() == 1) {
            ASSERT_LT(paint, paints.size());
            const pw::Elm* e = paints[paint++];
            // The first path is the outline and each further one a hole: two paths make one hole,
            // and the outline's four corners make 8 values.
            EXPECT_EQ(e->ex().holes.size(), size_t(r.value(QLatin1String("paths")).toInt() - 1));
            EXPECT_EQ(e->g.size(), 8u);
            // Its own colour where the version holds one, else its colour number's.
            const QJsonArray rgb = r.value(QLatin1String("rgb")).toArray();
            // (255, 128, 0) packs to 0xFF8000. Without an RGB value colour 2 is used, which is
            // palette entry (2 - 1) % 16 = 1.
            if (rgb.size() == 3)
                EXPECT_EQ(e->rgb, (rgb[0].toInt() << 16) | (rgb[1].toInt() << 8) | rgb[2].toInt());
            else
                EXPECT_EQ(e->rgb, pw.PaletteColor((r.value(QLatin1String("color")).toInt() - 1) % 16));
        } else if (type == QLatin1String("HATCH")) {
            ASSERT_EQ(hatches.size(), 1u);
            EXPECT_EQ(hatches[0]->ex().name, r.value(QLatin1String("pattern")).toString());
            // sc holds the pattern's angle, then its scale: 45 and 2 in the file the script wrote.
            ASSERT_EQ(hatches[0]->ex().sc.size(), 2u);
            EXPECT_NEAR(hatches[0]->ex().sc[0], r.value(QLatin1String("angle")).toDouble(), 1e-9);
            EXPECT_NEAR(hatches[0]->ex().sc[1], r.value(QLatin1String("scale")).toDouble(), 1e-9);
            EXPECT_GE(hatches[0]->g.size(), 2u * 32);  // the circle as chords
        } else if (type == QLatin1String("IMAGE") && r.value(QLatin1String("file")).toString() == QLatin1String("pic.png")) {
            // Only pic.png exists in the folder, so just one bitmap may be made; the other image
            // has to appear in the report below.
            const auto bm = elms(pw, pw::kBitmap);
            ASSERT_EQ(bm.size(), 1u);
            const Pt p = pt(r.value(QLatin1String("insert"))), u = pt(r.value(QLatin1String("u"))),
                     s = pt(r.value(QLatin1String("size")));
            const Pt vv = pt(r.value(QLatin1String("v")));
            EXPECT_NEAR(bm[0]->g[0], p.x, 1e-9);
            EXPECT_NEAR(bm[0]->g[1], p.y, 1e-9);
            // u and v are the size of one pixel and size is the pixel count: 40 / 4 = 10 per
            // pixel, times 4, puts the right edge at 10 + 40 = 50, and the top is 10 + 20 = 30.
            EXPECT_NEAR(bm[0]->g[2], p.x + u.x * s.x, 1e-6);
            EXPECT_NEAR(bm[0]->g[3], p.y + vv.y * s.y, 1e-6);
        }
    }
    // Any paint not matched by an entity above would leave the index short.
    EXPECT_EQ(paint, paints.size());
    // Dropped on purpose or for want of a file, and said so.
    std::map<QString, int> want{{QStringLiteral("CIRCLE（半径 0）"), 1}, {QStringLiteral("ARC（半径 0）"), 1}};
    // The script writes images only for the later versions. Building a std::string makes this
    // compare the characters, not the pointers.
    if (GetParam() != std::string("R12"))
        want[QStringLiteral("IMAGE（画像ファイル「C:\\drawings\\missing.png」が見つからない）")] = 1;
    EXPECT_EQ(nt.kinds, want) << nt.text().toStdString();
}

// Each name is passed to the script as its version argument and must be one that ezdxf accepts.
INSTANTIATE_TEST_SUITE_P(Versions, DxfPeer, ::testing::Values("R12", "R2000", "R2018"));

// The opposite direction: files written here, by our export or by hand, are given to the other
// library in its "read" mode.
class DxfPeerReads : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* n) const { return dir.filePath(QString::fromLatin1(n)); }
    void SetUp() override
    {
        if (!havePeer())
            GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    // Returns the first entity of the type; an empty text matches any. A miss is recorded as a
    // failure and gives an empty object, so the caller's later reads yield defaults and do not
    // crash.
    static QJsonObject find(const QJsonArray& ents, const char* type, const QString& text = QString())
    {
        for (const QJsonValue& v : ents) {
            const QJsonObject r = v.toObject();
            if (r.value(QLatin1String("type")).toString() == QLatin1String(type) &&
                (text.isEmpty() || r.value(QLatin1String("text")).toString() == text))
                return r;
        }
        ADD_FAILURE() << "no " << type << " " << text.toStdString();
        return {};
    }
};

// A drawing with what went wrong on the way out: turned and aligned texts, a text coloured
// otherwise than its line, a multi-line text, a hidden layer, dimensions, a patterned hatch and
// a paint with a hole.
void fillForExport(PwDocument& pw)
{
    pw.SetLayerNoInfo(1, QStringLiteral("表示"), true, true, true);
    pw.LineColor(2);
    // Differs from the line colour on purpose: an export that used the line's colour for texts
    // would write 3 where 6 is expected.
    pw.TextColor(5);
    pw.TextHeight2(2.5);
    pw.TextWidth2(2.5);
    pw.TextAngle(30);
    pw.AddString(1, {1}, {2}, QStringLiteral("仕切弁"));
    pw.TextAngle(0);
    pw.TextHeight2(5);
    pw.TextWidth2(5);
    // Code 4 centres the text on its point and 8 hangs it from its upper right corner; the code is
    // set back to 0 before the two-line text.
    pw.TextPosition(4);
    pw.AddString(1, {10}, {20}, QStringLiteral("中央"));
    pw.TextPosition(8);
    pw.AddString(1, {30}, {40}, QStringLiteral("右上"));
    pw.TextPosition(0);
    pw.TextHeight2(3);
    pw.TextLinePitch2(1);
    pw.AddString(1, {0}, {100}, QStringLiteral("一行目\r\n二行目"));
    // The null text in this and the next three calls leaves it to the document to write the
    // measured value.
    pw.AddLenDim(1, 2, {0, 100}, {0, 0}, 1, {50}, {10}, QString());
    pw.AddLenDim(3, 2, {0, 30}, {0, 40}, 1, {-4}, {3}, QString());
    pw.AddRadDim(1, 200, 200, 25, 1, {220}, {215}, 1, {240}, {230}, QString());
    pw.AddAngDim(10, 0, 0, 0, 0, 10, 1, {5}, {5}, 1, {6}, {6}, QString());
    pw.SetHatchInfo(QString(), QStringLiteral("ANSI31"), 45, 2);
    pw.AddHatchPoly(0, 0, 4, {200, 300, 300, 200}, {0, 0, 100, 100});
    const int paint = pw.AddPaintPoly(4, {0, 100, 100, 0}, {200, 200, 300, 300}, 0xFF0000);
    // The second polygon lies inside the first and becomes a hole, so the export is expected to
    // have two paths.
    pw.EditPaintPoly(paint, 4, {25, 75, 75, 25}, {225, 225, 275, 275});
    pw.SetLayerNoInfo(2, QStringLiteral("非表示"), false, false, true);
    // The layer becomes current while staying hidden, so the last line is drawn with a hidden
    // layer current.
    pw.SetLayerNoInfo(2, QStringLiteral("非表示"), true, false, true);
    pw.AddLine(0, 0, 1, 1);
}

TEST_F(DxfPeerReads, OurExportAsAnotherLibraryReadsIt)
{
    PwDocument pw;
    fillForExport(pw);
    QString err;
    ASSERT_TRUE(PwDxf::SaveDXFFile(pw, PwDxfSettings(), path("out.dxf"), &err)) << err.toStdString();
    const QJsonObject r = peer({QStringLiteral("read"), path("out.dxf")});
    // AC1015 is the version name of the R2000 format.
    EXPECT_EQ(r.value(QLatin1String("version")).toString(), QStringLiteral("AC1015"));
    // The other library's audit lists structural errors it found, so the list has to be empty.
    EXPECT_EQ(r.value(QLatin1String("problems")).toArray(), QJsonArray());
    const QJsonArray ents = r.value(QLatin1String("entities")).toArray();

    // One expected TEXT entity; at is the insert point for 0, 0 alignment and the align point
    // otherwise.
    struct Want {
        QString text;
        double rotation;
        int halign, valign;
        Pt at;
    };
    // Our code 4 must go out as horizontal 1, vertical 2, code 8 as 2 and 3, and code 0 as 0 and
    // 0. The two-line text goes out as one TEXT per line.
    for (const Want& w : {Want{QStringLiteral("仕切弁"), 30, 0, 0, {1, 2}}, Want{QStringLiteral("中央"), 0, 1, 2, {10, 20}},
                          Want{QStringLiteral("右上"), 0, 2, 3, {30, 40}},
                          // Lines of a text from its top: the first one line pitch and a height up.
                          Want{QStringLiteral("一行目"), 0, 0, 0, {0, 104}}, Want{QStringLiteral("二行目"), 0, 0, 0, {0, 100}}}) {
        SCOPED_TRACE(w.text.toStdString());
        const QJsonObject t = find(ents, "TEXT", w.text);
        EXPECT_NEAR(t.value(QLatin1String("rotation")).toDouble(), w.rotation, 1e-9);
        EXPECT_EQ(t.value(QLatin1String("halign")).toInt(), w.halign);
        EXPECT_EQ(t.value(QLatin1String("valign")).toInt(), w.valign);
        const Pt at = pt(t.value(w.halign || w.valign ? QLatin1String("align") : QLatin1String("insert")));
        EXPECT_NEAR(at.x, w.at.x, 1e-9);
        EXPECT_NEAR(at.y, w.at.y, 1e-9);
        EXPECT_EQ(t.value(QLatin1String("color")).toInt(), 6);  // the text's colour 5, not its line's
    }
    // Collected in file order, so the export has to keep the order in which fillForExport added
    // them.
    std::vector<std::pair<int, double>> dims;
    for (const QJsonValue& v : ents)
        if (v.toObject().value(QLatin1String("type")).toString() == QLatin1String("DIMENSION"))
            dims.emplace_back(v.toObject().value(QLatin1String("dimtype")).toInt() & 7,
                              v.toObject().value(QLatin1String("measurement")).toDouble());
    // Horizontal, aligned, radius, three-point angle: kind and what the other library measures.
    const std::vector<std::pair<int, double>> wantDims{{0, 100}, {1, 50}, {4, 25}, {5, 90}};
    ASSERT_EQ(dims.size(), wantDims.size());
    for (size_t i = 0; i < dims.size(); ++i) {
        EXPECT_EQ(dims[i].first, wantDims[i].first) << i;
        // 50 is the distance from (0, 0) to (30, 40), and 90 the angle at (0, 0) between (10, 0)
        // and (0, 10).
        EXPECT_NEAR(dims[i].second, wantDims[i].second, 1e-9) << i;
    }
    // find returns the first HATCH. The patterned one was added before the paint, which also goes
    // out as a HATCH, so the order matters here.
    const QJsonObject hatch = find(ents, "HATCH", QString());
    EXPECT_EQ(hatch.value(QLatin1String("pattern")).toString(), QStringLiteral("ANSI31"));
    EXPECT_NEAR(hatch.value(QLatin1String("angle")).toDouble(), 45, 1e-9);
    EXPECT_NEAR(hatch.value(QLatin1String("scale")).toDouble(), 2, 1e-9);
    int solids = 0;
    for (const QJsonValue& v : ents)
        if (v.toObject().value(QLatin1String("type")).toString() == QLatin1String("HATCH") &&
            v.toObject().value(QLatin1String("solid")).toInt() == 1) {
            ++solids;
            // The outline and its hole must stay in one hatch; as two hatches the hole would be
            // filled.
            EXPECT_EQ(v.toObject().value(QLatin1String("paths")).toInt(), 2);
        }
    EXPECT_EQ(solids, 1);
    // The paint's own red goes out as the number of the nearest palette colour (mapped 1:1 + 1).
    int red = 0;
    // Searches the palette for the smallest squared distance to (255, 0, 0). Only a strictly
    // smaller distance replaces the best, so the lowest index wins a tie, and the sum is at most 3
    // * 255 * 255, which fits an int.
    for (int i = 0, best = INT_MAX; i < pw::kPaletteSize; ++i) {
        const int64_t c = pw.PaletteColor(i);
        const int d = int(std::pow((c >> 16 & 255) - 255, 2) + std::pow(c >> 8 & 255, 2) + std::pow(c & 255, 2));
        if (d < best)
            best = d, red = i;
    }
    for (const QJsonValue& v : ents)
        if (v.toObject().value(QLatin1String("solid")).toInt() == 1) {
            EXPECT_EQ(v.toObject().value(QLatin1String("color")).toInt(), red + 1);
        }
    const QJsonObject layers = r.value(QLatin1String("layers")).toObject();
    EXPECT_FALSE(layers.value(QStringLiteral("非表示")).toObject().value(QLatin1String("on")).toBool());
    EXPECT_TRUE(layers.value(QStringLiteral("表示")).toObject().value(QLatin1String("on")).toBool());
}

// Saving one drawing twice shows that an export leaves nothing behind that changes the next; the
// second document shows that equal content gives equal bytes. A time stamp or a running counter in
// the file would break either.
TEST_F(DxfPeerReads, TwoExportsOfOneDrawingAreTheSameBytes)
{
    PwDocument a, b;
    fillForExport(a);
    fillForExport(b);
    ASSERT_TRUE(PwDxf::SaveDXFFile(a, PwDxfSettings(), path("a1.dxf")));
    ASSERT_TRUE(PwDxf::SaveDXFFile(a, PwDxfSettings(), path("a2.dxf")));
    ASSERT_TRUE(PwDxf::SaveDXFFile(b, PwDxfSettings(), path("b.dxf")));
    QByteArray x, y, z;
    ASSERT_TRUE(ptext::readFile(path("a1.dxf"), x));
    ASSERT_TRUE(ptext::readFile(path("a2.dxf"), y));
    ASSERT_TRUE(ptext::readFile(path("b.dxf"), z));
    EXPECT_EQ(x, y);
    EXPECT_EQ(x, z);
}

// A file of only an ENTITIES section is DXF too.
TEST_F(DxfPeerReads, EntitiesOnlyFileWithoutHeaderLoads)
{
    QFile f(path("eo.dxf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Group codes padded with blanks and bare line feeds, unlike the sample with CR LF, and with
    // no header there is no version to go by.
    f.write("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nA\n 10\n0\n 20\n0\n 11\n5\n 21\n5\n"
            "  0\nCIRCLE\n  8\nB\n 10\n1\n 20\n1\n 40\n2\n  0\nENDSEC\n  0\nEOF\n");
    f.close();
    const QJsonArray theirs = peer({QStringLiteral("read"), path("eo.dxf")}).value(QLatin1String("entities")).toArray();
    PwDocument pw;
    QString err;
    ASSERT_TRUE(PwDxf::LoadDXFFile(pw, PwDxfSettings(), path("eo.dxf"), &err)) << err.toStdString();
    const auto ours = elms(pw);
    ASSERT_EQ(ours.size(), size_t(theirs.size()));
    EXPECT_EQ(ours[0]->type, int(pw::kLine));
    EXPECT_EQ(ours[1]->type, int(pw::kCircle));
    // B is in no layer table; the entity's own layer name has to be enough to create it.
    EXPECT_EQ(layerOf(pw, ours[1]), theirs[1].toObject().value(QLatin1String("layer")).toString());
}

} // namespace

// Counts in a file that claim more than the file holds end the import with the reason before
// anything is made of them; the drawing stays as it was.
TEST(DxfHostile, CountsBeyondTheFileEndTheImportWithAReason)
{
    // Each body names a count far above the values that follow it, or below zero. Reserving memory
    // by such a number before checking it would fail or take gigabytes.
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"spline knots", "  0\nSPLINE\n  8\n0\n 70\n8\n 71\n3\n 72\n1200000000\n 73\n4\n 74\n0\n 40\n0\n 40\n0\n"
                         " 10\n0\n 20\n0\n 30\n0\n 10\n1\n 20\n1\n 30\n0\n"},
        {"spline control points", "  0\nSPLINE\n 72\n0\n 73\n999999999\n 10\n0\n 20\n0\n"},
        {"polyline vertices", "  0\nLWPOLYLINE\n 90\n2147483647\n 70\n0\n 10\n0\n 20\n0\n"},
        {"hatch paths", "  0\nHATCH\n  2\nSOLID\n 70\n1\n 91\n500000000\n 92\n2\n"},
        {"hatch vertices", "  0\nHATCH\n  2\nSOLID\n 70\n1\n 91\n1\n 92\n2\n 72\n0\n 73\n1\n 93\n400000000\n"
                           " 10\n0\n 20\n0\n 97\n0\n"},
        {"negative count", "  0\nLWPOLYLINE\n 90\n-5\n 10\n0\n 20\n0\n"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString p = dir.filePath(QStringLiteral("h.dxf"));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A valid line comes before the broken entity, so an import that stopped halfway would
        // leave that line behind and the dump would show it.
        f.write("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n" + c.body + "  0\nENDSEC\n  0\nEOF\n");
        f.close();
        PwDocument pw;
        // Something must be in the drawing beforehand, otherwise an import that cleared it first
        // would go unnoticed.
        pw.AddCircle(0, 0, 1);
        const QString before = pw.dump();
        QString err;
        PwDxfNotTaken nt;
        EXPECT_FALSE(PwDxf::LoadDXFFile(pw, PwDxfSettings(), p, &err, &nt));
        // The refusal has to be the one about counts that do not match; another error would mean
        // the file was turned down for a different reason.
        EXPECT_TRUE(err.contains(QStringLiteral("合いません"))) << err.toStdString();
        EXPECT_EQ(dumpDiff(before, pw.dump()), "");
    }
}

// A 200-byte file whose insert grid asks for a million copies makes what its size allows, and
// says that the rest was not taken.
TEST(DxfHostile, InsertGridsCannotMakeAHugeDrawingOfASmallFile)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("grid.dxf"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 1000 columns times 1000 rows of a block with one line would make 1,000,000 elements.
    f.write("  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB\n 10\n0\n 20\n0\n  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
            "  0\nENDBLK\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n  2\nB\n 10\n0\n 20\n0\n"
            " 70\n1000\n 71\n1000\n 44\n2\n 45\n2\n  0\nENDSEC\n  0\nEOF\n");
    f.close();
    PwDocument pw;
    pw.UndoCount(0);
    PwDxfNotTaken nt;
    ASSERT_TRUE(PwDxf::LoadDXFFile(pw, PwDxfSettings(), p, nullptr, &nt));
    // The grid is cut at exactly 100,000 elements and the load still succeeds, so the report is
    // the only sign that something was left out.
    EXPECT_EQ(pw.AllElements().Count(), 100'000);
    EXPECT_EQ(nt.kinds.size(), 1u) << nt.text().toStdString();
    EXPECT_TRUE(nt.kinds.begin()->first.contains(QStringLiteral("上限"))) << nt.text().toStdString();
}

// A block that holds itself, directly, through another block or through its dimensions'
// geometry, is drawn once a level and reported, not expanded until the limits stop it.
TEST(DxfHostile, BlocksInsideThemselvesAreReportedNotMultiplied)
{
    // Each block starts with one line of its own, so the number of elements tells how many times a
    // block was drawn.
    auto block = [](const char* name, const QByteArray& body) {
        return QByteArray("  0\nBLOCK\n  2\n") + name + "\n 10\n0\n 20\n0\n  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n" +
               body + "  0\nENDBLK\n";
    };
    const QByteArray insB = "  0\nINSERT\n  2\nB\n 10\n1\n 20\n0\n", insA = "  0\nINSERT\n  2\nA\n 10\n1\n 20\n0\n";
    // A dimension that names B as its geometry, so drawing it leads back into B without any
    // INSERT.
    const QByteArray dimB = "  0\nDIMENSION\n  2\nB\n 70\n34\n 10\n0\n 20\n0\n";
    // In the first case B's line is drawn and its four inserts of B are refused, giving 1. In the
    // second, B's line and one line from each of three A give 1 + 3 = 4, and the inserts of B
    // inside A are refused.
    const struct {
        const char* what;
        QByteArray blocks;
        int lines;  // B's line, and in the second case the lines of its three A
    } cases[] = {
        {"itself", block("B", insB + insB + insB + insB), 1},
        {"each other", block("A", insB + insB + insB) + block("B", insA + insA + insA), 4},
        {"its dimensions", block("B", dimB + dimB + dimB + dimB), 1},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString p = dir.filePath(QStringLiteral("self.dxf"));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The drawing inserts B once, so each further level comes from inside the blocks.
        f.write("  0\nSECTION\n  2\nBLOCKS\n" + c.blocks + "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + insB +
                "  0\nENDSEC\n  0\nEOF\n");
        f.close();
        PwDocument pw;
        PwDxfNotTaken nt;
        QString err;
        ASSERT_TRUE(PwDxf::LoadDXFFile(pw, PwDxfSettings(), p, &err, &nt)) << err.toStdString();
        // The reason names B in all three cases, also when the loop goes through A or a dimension.
        // A key that was not reported is created with 0 and fails the check.
        EXPECT_GT(nt.kinds[QStringLiteral("INSERT（ブロック「B」が自分を含む）")], 0) << nt.text().toStdString();
        EXPECT_EQ(pw.AllElements().Count(), c.lines);
    }
}

namespace {

} // namespace
