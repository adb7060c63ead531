/*
 * Gives elements their blank state, copies their attributes in and out, and holds the objects
 * shared by the whole package. The element constructors run clear, and ELMATTR::clear asks for the
 * default part, so creating the first element also builds that part. A class's clear runs the base
 * version first and then sets its own values over it. Text attributes pass through fixed
 * wide-character fields, which draw_setwide and draw_getwide convert to and from QString.
 */
#include "Draw_elm.h"

#include "Draw_part.h"
#include "vorn150d/Utild.h"

#include <numbers>

// ---- Package-wide objects ----

namespace {

PART* g_defaultPart = nullptr;
bool g_buildingDefault = false;

struct PackageObjects {
    ~PackageObjects()
    {
        PART* p = g_defaultPart;
        // Cleared before the delete, so a request made while the part is being destroyed does not
        // get the dying object.
        g_defaultPart = nullptr;
        delete p;
    }
} g_packageObjects;

} // namespace

// Building the part runs ELMATTR::clear, which calls back here. The flag makes that inner call
// return null instead of building without end.
PART* draw_defaultpart()
{
    if (!g_defaultPart && !g_buildingDefault) {
        g_buildingDefault = true;   // the part's own clear asks for it while it is being built
        g_defaultPart = new PART;
        g_buildingDefault = false;
        // The inner call gave null while the part was being built, so its owner has to be set by
        // hand once it exists.
        g_defaultPart->owner = g_defaultPart;
    }
    return g_defaultPart;
}

// The same object comes back on each call, so its points last from one caller to the next.
POLYLINE* draw_clippolyline()
{
    static POLYLINE clip;
    return &clip;
}

// The object is shared and writable: a value written through the pointer is still there for the
// next caller.
ELMATTR* draw_blankelm()
{
    static ELMATTR blank;
    return &blank;
}

// Compares the whole word, not the class bits, so elmMeasure, which has no entry, gives an empty
// string.
QString draw_typename(std::uint32_t typeWord)
{
    switch (typeWord) {
    case elmLine: return QStringLiteral("直線");
    case elmArc:
    case elmArc2: return QStringLiteral("円弧");
    case elmPolyline: return QStringLiteral("折線");
    case elmCurve: return QStringLiteral("曲線");
    case elmDrawing: return QStringLiteral("図面");
    case elmPart: return QStringLiteral("部品");
    case elmImage: return QStringLiteral("画像");
    case elmText: return QStringLiteral("文字");
    case elmInput: return QStringLiteral("入力");
    default: return QString();
    }
}

// The capacity counts the terminating zero: with capacity 4, "abcde" is stored as "abc" and a
// zero. A capacity of 0 or less writes nothing.
void draw_setwide(char16_t* dst, int capacity, const QString& text)
{
    if (capacity <= 0)
        return;
    const int n = std::min<int>(int(text.size()), capacity - 1);
    for (int i = 0; i < n; ++i)
        dst[i] = text[i].unicode();
    // Since n is at most capacity - 1, at least one zero is written; filling the rest removes what
    // a longer earlier text left.
    for (int i = n; i < capacity; ++i)
        dst[i] = 0;
}

QString draw_getwide(const char16_t* src, int capacity)
{
    int n = 0;
    // The capacity test comes first, so a field filled to its end without a zero is not read past.
    while (n < capacity && src[n])
        ++n;
    return QString(reinterpret_cast<const QChar*>(src), n);
}

// ---- ELMATTR ----

void ELMATTR::clear()
{
    種類 = 0;
    group = 0;
    link = 0;
    layer = 0;
    user = 0;
    selected = 0;
    deleted = 0;
    dirty = 0;
    elno = 0;
    // Null while the default part itself is being built; see draw_defaultpart.
    owner = draw_defaultpart();
}

// The base versions leave their outputs untouched, so a caller must not expect them to empty an
// array it passes in.
void ELMATTR::getpoint(Array<DPoint>&, DynamicIntArray&) {}
void ELMATTR::getcllisionpoint(Array<DPoint>&, ELMATTR*, ELMATTR*, int) {}
void ELMATTR::update() {}
void ELMATTR::getattr(LINEATTR&, TEXTATTR1&, TEXTATTR2&) {}
bool ELMATTR::on(DPoint) { return false; }
bool ELMATTR::in(DPoint) { return false; }

// ---- LINE, ARC, POLYLINE ----

void LINE::clear()
{
    // The base must run first, since it sets the type word to 0 and would wipe the one set next.
    ELMATTR::clear();
    種類 = elmLine;
    attr.clear();
}

void LINE::getattr(LINEATTR& la, TEXTATTR1&, TEXTATTR2&)
{
    la = attr;
}

void ARC::clear()
{
    ELMATTR::clear();
    種類 = elmArc;
    角度 = 始点角度 = 終点角度 = 0;
    形状 = fill = 色 = 模様 = 0;
    attr.clear();
}

void ARC::getattr(LINEATTR& la, TEXTATTR1&, TEXTATTR2&)
{
    la = attr;
}

void POLYLINE::clear()
{
    ELMATTR::clear();
    種類 = elmPolyline;
    モード = 色 = 模様 = 0;
    構成点.clear();
    attr.clear();
}

void POLYLINE::getattr(LINEATTR& la, TEXTATTR1&, TEXTATTR2&)
{
    la = attr;
}

// ---- TEXTBOX ----

TEXTBOX& TEXTBOX::operator=(const TEXTBOX& o)
{
    if (this == &o)
        return *this;
    // Copies the base fields too, selection and owner among them. The members are listed by hand,
    // so a new field has to be added here; outline is not in the list and keeps the target's own
    // points.
    ELMATTR::operator=(o);
    文字列 = o.文字列;
    ラベル = o.ラベル;
    text3 = o.text3;
    text4 = o.text4;
    text5 = o.text5;
    text6 = o.text6;
    text7 = o.text7;
    text8 = o.text8;
    opt1 = o.opt1;
    opt2 = o.opt2;
    X = o.X;
    Y = o.Y;
    z = o.z;
    サイズ = o.サイズ;
    幅比率 = o.幅比率;
    spare = o.spare;
    間隔 = o.間隔;
    改行幅 = o.改行幅;
    列角度 = o.列角度;
    字角度 = o.字角度;
    色 = o.色;
    縦書 = o.縦書;
    基準点 = o.基準点;
    スタイル = o.スタイル;
    フォント = o.フォント;
    frame = o.frame;
    return *this;
}

void TEXTBOX::clear()
{
    ELMATTR::clear();
    種類 = elmText;
    // The base clear leaves 0 here; a text box starts from -1 instead.
    link = -1;
    文字列.clear();
    ラベル.clear();
    text3.clear();
    text5.clear();
    text6.clear();
    text8.clear();
    opt1 = opt2 = 0;
    X = Y = z = 0;
    サイズ = 4.0;
    幅比率 = 1.0;
    spare = 間隔 = 改行幅 = 列角度 = 字角度 = 0;
    色 = 縦書 = 0;
    基準点 = 1;
    スタイル = 0;
    フォント = QStringLiteral("ＭＳ ゴシック");
}

// Leaves the line attributes as they were, and the font name is cut to 255 characters to fit its
// field.
void TEXTBOX::getattr(LINEATTR&, TEXTATTR1& ta1, TEXTATTR2& ta2)
{
    ta1.size = サイズ;
    ta1.ratio = 幅比率;
    ta1.pitch = 間隔;
    ta1.spare = spare;
    ta1.lineFeed = 改行幅;
    ta1.rowAngle = 列角度;
    ta1.charAngle = 字角度;
    ta1.color = 色;
    ta1.vertical = 縦書;
    ta1.basePoint = 基準点;
    draw_setwide(ta1.font, 256, フォント);
    ta2 = frame;
}

// Reads comma-separated columns by position, so their order is fixed. A number that does not parse
// becomes 0, and angles are taken as written, with no conversion from degrees.
void TEXTBOX::setattr(const QString& text)
{
    const QChar c(u',');
    サイズ = Utild::dcolval(text, 0, c).toDouble();
    幅比率 = Utild::dcolval(text, 1, c).toDouble();
    間隔 = Utild::dcolval(text, 2, c).toDouble();
    spare = Utild::dcolval(text, 3, c).toDouble();
    改行幅 = Utild::dcolval(text, 4, c).toDouble();
    列角度 = Utild::dcolval(text, 5, c).toDouble();
    字角度 = Utild::dcolval(text, 6, c).toDouble();
    色 = Utild::dcolval(text, 7, c).toInt();
    縦書 = Utild::dcolval(text, 8, c).toInt();
    基準点 = Utild::dcolval(text, 9, c).toInt();
    フォント = Utild::d_col(text, 10, c, QString());
}

// ---- Dimensions ----

namespace {
constexpr double kArrowAngle = 0.5235987755982988;   // 30 degrees
}

// Runs the default constructor first, so the values given here replace the ones clear has set. The
// angle comes in degrees: 30 is stored as about 0.5236. The offset goes into d1.y, with d1.x at 0.
MEASURE::MEASURE(int form_, int arrow_, double arrowLength_, double angleDegrees, double offset,
                 LINEATTR&)
    : MEASURE()
{
    form = form_;
    arrow = arrow_;
    arrowLength = arrowLength_;
    arrowAngle = angleDegrees * std::numbers::pi / 180.0;
    d1 = DPoint(0.0, offset);
}

void MEASURE::clear()
{
    ELMATTR::clear();
    form = 1;
    arrow = 1;
    arrowLength = 30.0;
    arrowAngle = kArrowAngle;
    p1 = p2 = p3 = d1 = DPoint(0, 0);
    text.clear();
    attr.clear();
}

POLYMEASURE::POLYMEASURE(int form_, int arrow_, double arrowLength_, double angleDegrees,
                         double offset, LINEATTR&)
    : POLYMEASURE()
{
    form = form_;
    arrow = arrow_;
    arrowLength = arrowLength_;
    arrowAngle = angleDegrees * std::numbers::pi / 180.0;
    d1 = DPoint(0.0, offset);
}

// Empties the path and the lists but leaves form, arrow and the arrow sizes as they are, unlike
// MEASURE::clear.
void POLYMEASURE::clear()
{
    ELMATTR::clear();
    path.clear();
    marks.clear();
    fixtures.clear();
    parts.clear();
    lengths.clear();
    offsets.clear();
    angles.clear();
    values.clear();
}
