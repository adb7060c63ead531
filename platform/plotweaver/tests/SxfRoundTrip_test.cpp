// SXF export: what it writes reads back the same through both forms, the exchange form keeps
// to the ISO 10303-21 grammar as a separate checker reads it, and bad arguments are refused.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwSxf.h"

#include "text/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The setters change the attributes that later Add calls pick up, so the order of the lines
// decides how an element looks. The dashed 0.35 mm line must stay first, since the round trip
// looks it up as element 1.
void fill(PwDocument& d)
{
    d.SetLayerNoInfo(3, QStringLiteral("配管"), true, true, true);
    d.LineColor(1);
    d.LineType(1);
    d.LineWidth(35);
    d.AddLine(0, 0, 10, 5);
    d.AddCircle(5, 5, 2);
    d.AddArc2(0, 0, 5, 10, 200);
    d.LineType(0);
    d.LineWidth(0);
    // The quote and the backslash both have a meaning inside exchange strings, so this name comes
    // back unchanged only if writer and reader agree on the escapes.
    d.SetLayerNoInfo(4, QStringLiteral("文字 '\\"), true, true, true);
    // Entry 20 lies beyond the 16 colours the format has of its own, so the value itself has to
    // travel in the file.
    d.PaletteColor(20, 0x336699);
    d.LineColor(20);
    d.AddEllips(0, 0, 10, 0, 0, 4);
    d.AddEllipsArc(0, 0, 10, 0, 0, 4, 10, 100);
    d.AddPoly(3, {0, 1, 2}, {0, 1, 0});
    d.AddSpline(3, {0, 5, 10}, {0, 5, 0});
    d.AddPoint(4, 4);
    d.TextHeight2(3);
    // The file stores one extent for the whole string. The text below mixes full-width and
    // half-width characters, so getting 2.5 and 0.5 back shows that export and import divide the
    // extent in the same way.
    d.TextWidth2(2.5);
    d.TextPitch2(0.5);
    d.TextAngle(30);
    d.TextPosition(4);
    d.TextFont(QStringLiteral("ＭＳ 明朝"));
    d.TextColor(5);
    d.AddString(1, {1}, {2}, QStringLiteral("給水管 it's"));
    // The paint colour is given as a value and does not pass through the palette.
    d.AddPaintPoly(3, {0, 4, 0}, {0, 0, 4}, 0x123456);
}

// Holds copies, so the result can be compared after the document is gone. Colour and layer numbers
// may differ after an import, which rebuilds the palette and the layers; the round trip therefore
// compares rgb and layerName.
struct Shape {
    int type, color, layer;
    std::vector<double> g;
    QString text, layerName;
    int64_t rgb;
};

std::vector<Shape> shapes(const PwDocument& d)
{
    std::vector<Shape> out;
    for (int n = 1; n <= d.lastElmNo(); ++n)
        if (const pw::Elm* e = d.elm(n); e && e->type != pw::kGroupRec) {
            QString name;
            bool a, v, s;
            d.GetLayerNoInfo(e->attr.layer, name, a, v, s);
            // The colour that counts depends on the kind of element: a paint has its own rgb, a
            // text takes the palette entry named by its text attributes, and the others use the
            // entry of their general attributes.
            out.push_back({e->type, e->type == pw::kText ? e->ex().textAttr->color : e->attr.color, e->attr.layer, e->g,
                           e->ex().text, name, e->type == pw::kPaint ? e->rgb : d.PaletteColor(e->type == pw::kText ? e->ex().textAttr->color : e->attr.color)});
        }
    return out;
}

} // namespace

TEST(SxfRoundTrip, BothFormsReadBackWhatWasWritten)
{
    PwDocument a;
    fill(a);
    const auto want = shapes(a);
    QTemporaryDir dir;
    // The two passes differ in the path alone, so its ending is what selects the form written.
    for (const char* name : {"図面.sfc", "図面.p21"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromUtf8(name));
        QString err;
        // The scale 0.01 must not leak into the geometry, since the coordinates are compared
        // unscaled below. Orientation -1 leaves the choice to the paper code; for code 3 that
        // gives the wide sheet, 420 by 297, reported as orientation 1.
        ASSERT_TRUE(PwSxf::SaveSXFFileEx(a, path, 3, -1, 0, 0, 0.01, &err)) << err.toStdString();
        PwDocument b;
        PwSxfSettings s;
        ASSERT_TRUE(PwSxf::LoadSXFFile(b, s, path, &err)) << err.toStdString();
        EXPECT_EQ(s.report().sheetCode, 3);
        EXPECT_EQ(s.report().sheetOrientation, 1);
        EXPECT_EQ(s.report().sheetWidth, 420);
        EXPECT_EQ(s.report().sheetHeight, 297);
        EXPECT_TRUE(s.report().notTaken.empty());
        const auto got = shapes(b);
        // The lists are compared by position, so the element order has to survive as well. The
        // size is asserted before want is indexed.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].type, want[i].type);
            EXPECT_EQ(got[i].text, want[i].text);
            EXPECT_EQ(got[i].layerName, want[i].layerName);
            EXPECT_EQ(got[i].rgb, want[i].rgb);
            ASSERT_EQ(got[i].g.size(), want[i].g.size());
            for (size_t k = 0; k < got[i].g.size(); ++k)
                EXPECT_NEAR(got[i].g[k], want[i].g[k], 1e-9);
        }
        // Text sizes come back per character.
        const pw::Elm* t = nullptr;
        for (int n = 1; n <= b.lastElmNo(); ++n)
            if (b.elm(n) && b.elm(n)->type == pw::kText)
                t = b.elm(n);
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->ex().textAttr->width2, 2.5, 1e-9);
        EXPECT_NEAR(t->ex().textAttr->pitch2, 0.5, 1e-9);
        EXPECT_NEAR(t->ex().textAttr->angle, 30, 1e-9);
        EXPECT_EQ(t->ex().textAttr->position, 4);
        EXPECT_EQ(t->ex().textAttr->font, QStringLiteral("ＭＳ 明朝"));
        // The line with width 0.35 and line type 1 comes back as dashed 0.35 mm.
        const pw::Elm* line = b.elm(1);
        int count = 0;
        std::vector<int> pitches;
        QString ltName;
        b.GetLineTypeDef(line->attr.lineType, count, pitches, ltName);
        EXPECT_EQ(ltName, QStringLiteral("dashed"));
        EXPECT_EQ(line->attr.lineWidth, 35);
    }
}

TEST(SxfRoundTrip, ManyPaintColoursStayReadable)
{
    PwDocument a;
    for (int i = 0; i < 300; ++i)  // more distinct colours than the format numbers
        a.AddPaintPoly(3, {0, 1, 0}, {0, 0, 1}, 0x010000 * (i % 256) + i / 256 + 7);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.sfc"));
    QString err;
    ASSERT_TRUE(PwSxf::SaveSXFFileEx(a, path, 9, 0, 100, 100, 1, &err)) << err.toStdString();
    PwDocument b;
    PwSxfSettings s;
    ASSERT_TRUE(PwSxf::LoadSXFFile(b, s, path, &err)) << err.toStdString();
    EXPECT_EQ(s.report().taken, 300);
    // Element numbers start at 1, so this is i = 4, and its 0x040007 must come back exactly.
    EXPECT_EQ(b.elm(5)->rgb, a.elm(5)->rgb);
}

TEST(SxfRoundTrip, PaperCodesSetTheSheet)
{
    struct Case {
        int code, orient;
        double w, h;
        int wantOrient;
        double wantW, wantH;
    };
    // Codes 0 to 4 take their size from the paper code, so width and height are passed as 0; code
    // 9 is free paper and uses the size given. With orientation -1 the long side lies across, as
    // in 1189 by 841 for code 0, and with 0 code 3 stands upright at 297 by 420.
    const Case cases[] = {{0, -1, 0, 0, 1, 1189, 841}, {3, 0, 0, 0, 0, 297, 420}, {4, -1, 0, 0, 1, 297, 210},
                          {9, 0, 500, 300, 0, 500, 300}};
    QTemporaryDir dir;
    PwDocument a;
    a.AddLine(0, 0, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The same name is used for each case, so every save after the first also has to replace
        // an existing file.
        const QString path = dir.filePath(QStringLiteral("s.sfc"));
        QString err;
        ASSERT_TRUE(PwSxf::SaveSXFFileEx(a, path, c.code, c.orient, c.w, c.h, 1, &err)) << err.toStdString();
        PwDocument b;
        PwSxfSettings s;
        ASSERT_TRUE(PwSxf::LoadSXFFile(b, s, path, &err)) << err.toStdString();
        EXPECT_EQ(s.report().sheetCode, c.code);
        EXPECT_EQ(s.report().sheetOrientation, c.wantOrient);
        // Compared exactly, which works because the sizes are whole numbers.
        EXPECT_EQ(s.report().sheetWidth, c.wantW);
        EXPECT_EQ(s.report().sheetHeight, c.wantH);
    }
}

TEST(SxfRoundTrip, BadArgumentsAreRefusedAndTheOldFileKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.sfc"));
    ASSERT_TRUE(ptext::replaceFile(path, "old", nullptr, false));
    PwDocument a;
    a.AddLine(0, 0, 1, 1);
    struct Case {
        int code, orient;
        double w, h, scale;
        const char* reason;
    };
    // Each row spoils one argument and keeps the others acceptable, so the reason can be tied to
    // it. Orientation 1 is refused as an argument although the import reports 1 for a wide sheet;
    // -1 is the value to pass for that.
    const Case cases[] = {{5, 0, 0, 0, 1, "用紙の種類 5"},   {-1, 0, 0, 0, 1, "用紙の種類 -1"},
                          {9, 0, 0, 300, 1, "自由用紙"},      {9, 0, 500, -1, 1, "自由用紙"},
                          {3, 1, 0, 0, 1, "用紙の向き 1"},    {3, 0, 0, 0, 0, "縮尺"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        QString err;
        EXPECT_FALSE(PwSxf::SaveSXFFileEx(a, path, c.code, c.orient, c.w, c.h, c.scale, &err));
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << err.toStdString();
        QByteArray now;
        ptext::readFile(path, now);
        // The old content must survive a refusal, so arguments have to be checked before the
        // target is touched.
        EXPECT_EQ(now, QByteArray("old"));
    }
    QString err;
    // The arguments are fine here, but the folder does not exist in the fresh temporary directory,
    // so the failure comes from writing and still has to leave a message.
    EXPECT_FALSE(PwSxf::SaveSXFFileEx(a, dir.filePath(QStringLiteral("無い/s.p21")), 3, 0, 0, 0, 1, &err));
    EXPECT_FALSE(err.isEmpty());
}

// A checker of the exchange structure written apart from our reader: tokens by the grammar's
// own rules, instance names unique, every reference resolved, strings in the plain set.
static const char* kChecker = R"PY(
import re, sys
data = open(sys.argv[1], 'rb').read()
try:
    text = data.decode('ascii')
except UnicodeDecodeError:
    sys.exit('non-ASCII byte in the exchange structure')
tok = re.compile(r"""
  (?P<ws>\s+) | (?P<comment>/\*.*?\*/) |
  (?P<string>'(?:[\x20-\x26\x28-\x5b\x5d-\x7e]|''|\\\\|\\X2\\(?:[0-9A-F]{4})+\\X0\\|\\X4\\(?:[0-9A-F]{8})+\\X0\\|\\X\\[0-9A-F]{2}|\\S\\.|\\P[A-I]\\)*') |
  (?P<ref>\#[0-9]+) | (?P<real>[+-]?[0-9]+\.[0-9]*(?:E[+-]?[0-9]+)?) | (?P<int>[+-]?[0-9]+) |
  (?P<enum>\.[A-Z_][A-Z0-9_]*\.) | (?P<kw>END-ISO-10303-21|ISO-10303-21|!?[A-Z_][A-Z0-9_]*) |
  (?P<p>[(),;=$*])""", re.X | re.S)
toks, i = [], 0
while i < len(text):
    m = tok.match(text, i)
    if not m:
        sys.exit('bad token at %d: %r' % (i, text[i:i+20]))
    i = m.end()
    if m.lastgroup not in ('ws', 'comment'):
        toks.append((m.lastgroup, m.group()))
pos = 0
def take(kind=None, val=None):
    global pos
    if pos >= len(toks): sys.exit('unexpected end')
    k, v = toks[pos]
    if (kind and k != kind) or (val and v != val): sys.exit('expected %s %s, got %s %r' % (kind, val, k, v))
    pos += 1
    return v
def param():
    k, v = toks[pos]
    if v == '(':
        take(); plist(); return
    if k in ('string', 'ref', 'real', 'int', 'enum') or v in ('$', '*'):
        take(); return
    if k == 'kw':
        take(); take(val='('); param(); take(val=')'); return
    sys.exit('bad parameter %r' % v)
def plist():
    if toks[pos][1] == ')':
        take(); return
    while True:
        param()
        if take() == ')': return
take('kw', 'ISO-10303-21'); take(val=';'); take('kw', 'HEADER'); take(val=';')
seen = []
while toks[pos][1] != 'ENDSEC':
    seen.append(take('kw')); take(val='('); plist(); take(val=';')
for need in ('FILE_DESCRIPTION', 'FILE_NAME', 'FILE_SCHEMA'):
    if need not in seen: sys.exit('header lacks ' + need)
take('kw', 'ENDSEC'); take(val=';'); take('kw', 'DATA'); take(val=';')
ids, refs = set(), []
start = pos
while toks[pos][1] != 'ENDSEC':
    n = take('ref')
    if n in ids: sys.exit('instance twice ' + n)
    ids.add(n); take(val='='); take('kw'); take(val='(')
    s = pos; plist(); refs += [v for k, v in toks[s:pos] if k == 'ref']; take(val=';')
take('kw', 'ENDSEC'); take(val=';'); take('kw', 'END-ISO-10303-21'); take(val=';')
if pos != len(toks): sys.exit('text after the end')
missing = [r for r in refs if r not in ids]
if missing: sys.exit('unresolved ' + ' '.join(missing))
print(len(ids))
)PY";

TEST(SxfRoundTrip, ExchangeFormKeepsToTheGrammar)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The checker needs an interpreter; a machine without one skips the test, so a missing tool is
    // not taken for a broken export.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("check.py")), out = dir.filePath(QStringLiteral("o.p21"));
    ASSERT_TRUE(ptext::replaceFile(script, kChecker, nullptr, false));
    PwDocument a;
    fill(a);
    // One character fits in four hexadecimal digits and the other lies above U+FFFF. Neither has a
    // code page 932 byte sequence, and the checker refuses non-ASCII bytes, so the name must be
    // written in escapes.
    a.SetLayerNoInfo(5, QStringLiteral("\u2603 \U0001F600"), true, true, true);  // outside code page 932
    a.AddHatchPoly(0, 0, 4, {0, 4, 4, 0}, {0, 0, 4, 4});
    a.AddLenDim(0, 2, {0, 10}, {0, 0}, 0, {}, {}, QStringLiteral("10"));
    QString err;
    ASSERT_TRUE(PwSxf::SaveSXFFileEx(a, out, 9, 0, 500, 300, 1, &err)) << err.toStdString();
    QProcess p;
    p.start(python, {script, out});
    // False also when the process could not be started, not just when 30 seconds have passed.
    ASSERT_TRUE(p.waitForFinished(30000));
    // The checker ends through sys.exit with a message, which Python prints to standard error with
    // exit code 1, so the first broken rule appears in the test output.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // On success the checker prints the number of instances. Requiring more than 10 keeps a
    // well-formed but nearly empty file from passing.
    EXPECT_GT(p.readAllStandardOutput().trimmed().toInt(), 10);
    // And what the checker passed reads back, the escaped name included.
    PwDocument b;
    PwSxfSettings s;
    ASSERT_TRUE(PwSxf::LoadSXFFile(b, s, out, &err)) << err.toStdString();
    int layer = -1;
    bool x, y, z;
    // The lookup goes by name because the layer may have another number after the import; the
    // remaining arguments just receive results.
    EXPECT_TRUE(b.GetLayerNameInfo(QStringLiteral("\u2603 \U0001F600"), layer, x, y, z));
}
