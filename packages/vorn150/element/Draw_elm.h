/*
 * Defines the records and classes that a drawing is made of. The element classes derive from
 * ELMATTR, whose type word says what an element is and whose virtual methods let a container work
 * on a mixed list through base pointers. Constructors run their class's clear, so a new element
 * and a cleared one pass through the same code. Each element carries a bounds box, which starts
 * out inverted when empty and grows by unite. The storage choices at the end keep element
 * addresses fixed while lists grow, because other lists point at them.
 */
#pragma once
// Drawing elements: the element base with its type word, the element classes and the
// attribute records that travel with them. Containers (PART, DRAW2) are in Draw_part.h.

#include "vorn150/Array.h"
#include "Draw_prop.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <deque>

// Declared by name only: PART derives from ELMATTR and needs this header complete first, while the
// elements here only hold pointers to it.
class PART;
class DRAW2;
class TMemoryStream;

struct DPoint {
    double x = 0;
    double y = 0;
    DPoint() = default;
    DPoint(double x_, double y_) : x(x_), y(y_) {}
    // Explicit, so a lone number is not silently taken for a point; DPoint(3) is (3, 3).
    explicit DPoint(double v) : x(v), y(v) {}
    // Compares exactly, with no tolerance, so two points that differ only by rounding are not
    // equal.
    bool operator==(const DPoint& o) const { return x == o.x && y == o.y; }
    // Rotates this point about a centre; returns it (Draw_math.cpp).
    DPoint& rotateabout(double angle, const DPoint& centre);
};

// The default box is inverted, left above right and top above bottom, so isempty is true and the
// first unite replaces the edges. This relies on coordinates staying within plus or minus
// 2147483647.
struct DRECT {
    double left = 2147483647.0;
    double top = 2147483647.0;
    double right = -2147483647.0;
    double bottom = -2147483647.0;

    DRECT() = default;
    // Sorts the corners, so they may come in any order: (8, 1, 2, 5) gives left 2, top 1, right 8,
    // bottom 5.
    DRECT(double x1, double y1, double x2, double y2)
        : left(x1 < x2 ? x1 : x2), top(y1 < y2 ? y1 : y2), right(x1 < x2 ? x2 : x1),
          bottom(y1 < y2 ? y2 : y1)
    {
    }
    DRECT(const DPoint& a, const DPoint& b) : DRECT(a.x, a.y, b.x, b.y) {}

    // Negative for an empty box (-4294967294 for the default one), so test isempty before using it
    // as a size.
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double centerx() const { return (left + right) * 0.5; }
    double centery() const { return (top + bottom) * 0.5; }
    // Expects x1 <= x2 and y1 <= y2, since the arguments are not sorted. Across a box from 0 to 5,
    // x1 = 8 and x2 = 2 would pass although 8 lies outside.
    bool contains(const double& x1, const double& y1, const double& x2, const double& y2) const
    {
        return left <= x1 && top <= y1 && right >= x2 && bottom >= y2;
    }
    // Grows the box to take in another one (the empty box takes the other as it is).
    void unite(const DRECT& r)
    {
        if (r.left < left) left = r.left;
        if (r.top < top) top = r.top;
        if (r.right > right) right = r.right;
        if (r.bottom > bottom) bottom = r.bottom;
    }
    // The tests are separate, with no else, because the first point must set both sides: (3, 5) on
    // an empty box gives left and right 3, top and bottom 5.
    void unite(const DPoint& p)
    {
        if (p.x < left) left = p.x;
        if (p.y < top) top = p.y;
        if (p.x > right) right = p.x;
        if (p.y > bottom) bottom = p.y;
    }
    int outside(const DRECT& r) const;    // disjoint (touching is not)
    int contains(const DRECT& r) const;   // r inside, borders included
    // The comparison is strict, so a box of zero width or height, such as that of a level line or
    // a single point, does not count as empty.
    bool isempty() const { return left > right || top > bottom; }
    bool operator==(const DRECT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct TVertex {
    double x = 0;
    double y = 0;
    double z = 0;
    TVertex() = default;
    TVertex(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
};

struct tagPOINT {
    int x = 0;
    int y = 0;
};

using DPointArray = Array<DPoint>*;
using DynamicIntArray = QVector<int>;

// The top four bits hold the class and the lower bits tell the kinds within it apart: elmImage,
// 0x40002000, masked with 0xF0000000 gives dtPart.
enum TElmType : std::uint32_t {
    elmLine = 0x10000001,
    elmArc = 0x20000008,
    elmArc2 = 0x20000010,
    elmPolyline = 0x30000080,
    elmCurve = 0x30000100,
    elmDrawing = 0x40000000,
    elmPart = 0x40001000,
    elmImage = 0x40002000,
    elmText = 0x60004000,
    elmInput = 0x60008000,
    elmMeasure = 0x70010000,
};

// Element classes by the top four bits of the type word.
constexpr std::uint32_t dtLine = 0x10000000;
constexpr std::uint32_t dtArc = 0x20000000;
constexpr std::uint32_t dtPolyline = 0x30000000;
// Equal to elmDrawing, so dtype() alone cannot tell a drawing from a part or an image; compare the
// whole type word for that.
constexpr std::uint32_t dtPart = 0x40000000;
constexpr std::uint32_t dtText = 0x60000000;
constexpr std::uint32_t dtMeasure = 0x70000000;

// The name a type word is shown by; empty for any other word.
QString draw_typename(std::uint32_t typeWord);

struct LINEATTR {
    int 線色 = 0;
    int 線種 = 0;
    int 線太 = 1;
    float width = 0.0f;
    int mode = 1;
    int option = 0;

    // The values in clear repeat the member initialisers. The constructor below relies on the
    // initialisers for mode and option, so a changed default has to be changed in both places.
    LINEATTR() { clear(); }
    LINEATTR(int colour, int type, int thickness, float w)
        : 線色(colour), 線種(type), 線太(thickness), width(w)
    {
    }
    void clear()
    {
        線色 = 0;
        線種 = 0;
        線太 = 1;
        width = 0.0f;
        mode = 1;
        option = 0;
    }
    static TPropertyInfo GetPropertyInfo(LINEATTR* self, int i);
};

// Copies text into a fixed wide-character field, cut to fit with its terminating zero.
void draw_setwide(char16_t* dst, int capacity, const QString& text);
// Reads up to the first zero or capacity characters, whichever comes first; capacity must not
// exceed the length of the field.
QString draw_getwide(const char16_t* src, int capacity);

// These defaults differ from those of a cleared TEXTBOX: ratio is 0 against 1, spare 1 against 0,
// and base point 7 against 1.
struct TEXTATTR1 {
    double size = 4.0;
    double ratio = 0.0;
    double pitch = 0.0;
    double spare = 1.0;
    double lineFeed = 0.0;
    double rowAngle = 0.0;
    double charAngle = 0.0;
    int color = 0;
    int vertical = 0;
    int basePoint = 7;
    // Room for 255 characters and the terminating zero. Being a plain array, it is copied along
    // when the record is assigned.
    char16_t font[256] = {};
    int option1 = 0;
    int option2 = 0;
};

struct TEXTATTR2 {
    int kind = 0;
    int 枠タイプ = 0;
    float arrowSize = 0.0f;
    int frameColor = 0;
    int frameStyle = 0;
    int frameWidth = 0;
    float frameSize = 0.0f;
    int arrowType = 0;
};

class ELMATTR {
public:
    // Drives the type switches, which then cast to the class, so the word and the object's real
    // class must agree.
    std::uint32_t 種類 = 0;
    int group = 0;
    int link = 0;
    int layer = 0;
    int user = 0;
    // PART::move and PART::copy act only on elements where this is not 0.
    int selected = 0;
    // A mark only: DRAW2::copy sets it on the originals in mode 1 and does not take them out of
    // the list.
    int deleted = 0;
    int dirty = 0;
    int elno = 0;
    DRECT bounds;
    // A plain back pointer that the destructor does not delete. Copying an element copies it too,
    // so the copy names the same owner until it is set anew.
    PART* owner = nullptr;

    // Runs before the derived part exists, so it can only clear the base fields; LINE and the
    // other classes call their own clear again from their constructors.
    ELMATTR() { ELMATTR::clear(); }
    ELMATTR(const ELMATTR&) = default;
    ELMATTR& operator=(const ELMATTR&) = default;
    // Virtual so that an element can be deleted through a base pointer.
    virtual ~ELMATTR() = default;

    virtual void clear();
    virtual void getpoint(Array<DPoint>& points, DynamicIntArray& codes);
    // The overrides clear out before filling it. A positive extend also tests the side that closes
    // a polyline; exclude names an element that gives no points.
    virtual void getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int extend);
    virtual void update();
    virtual void getattr(LINEATTR& la, TEXTATTR1& ta1, TEXTATTR2& ta2);
    virtual bool on(DPoint p);
    virtual bool in(DPoint p);

    // Keeps the class bits, to be compared with the dt constants.
    std::uint32_t dtype() const { return 種類 & 0xF0000000u; }

    // Named, typed properties (Draw_prop.cpp).
    TPropertyInfo GetPropertyInfo(int i);
    int GetPropertyCount();
    TPropertyInfo GetProperty(const QString& name);
    QString getdata(const QString& name);
    QString getdata(const TPropertyInfo& info);
    int setdata(const QString& name, const QString& text);
    int writedata(TMemoryStream* stream);
    int readdata(TMemoryStream* stream);
};

class LINE : public ELMATTR {
public:
    double sX = 0, sY = 0;   // start point
    double eX = 0, eY = 0;   // end point
    LINEATTR attr;

    LINE() { LINE::clear(); }
    void clear() override;
    void getpoint(Array<DPoint>& points, DynamicIntArray& codes) override;
    void getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int extend) override;
    void update() override;
    void getattr(LINEATTR& la, TEXTATTR1& ta1, TEXTATTR2& ta2) override;
    // Hides the base method of the same name, which is why the using line below brings that one
    // back.
    static TPropertyInfo GetPropertyInfo(LINE* self, int i);
    using ELMATTR::GetPropertyInfo;
};

class ARC : public ELMATTR {
public:
    double X = 0, Y = 0;          // centre
    double 半径X = 0, 半径Y = 0;  // radii along the ellipse's own axes
    // In radians. PART::move adds a turn here and leaves the start and end angles alone.
    double 角度 = 0;
    double 始点角度 = 0;
    double 終点角度 = 0;
    // Stored beside the angles, so code that moves or turns the arc has to carry both points
    // along, as PART::move does.
    DPoint startPoint;
    DPoint endPoint;
    int 形状 = 0;
    int fill = 0;
    int 色 = 0;
    int 模様 = 0;
    LINEATTR attr;

    ARC() { ARC::clear(); }
    void clear() override;
    void getpoint(Array<DPoint>& points, DynamicIntArray& codes) override;
    void getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int extend) override;
    void update() override;
    void getattr(LINEATTR& la, TEXTATTR1& ta1, TEXTATTR2& ta2) override;
    static TPropertyInfo GetPropertyInfo(ARC* self, int i);
    using ELMATTR::GetPropertyInfo;
};

class POLYLINE : public ELMATTR {
public:
    int モード = 0;
    int 色 = 0;
    int 模様 = 0;
    LINEATTR attr;
    // Corners for elmPolyline, Bezier points for elmCurve; the type word decides how they are
    // read. The outline is closed when the last point repeats the first.
    Array<DPoint> 構成点;

    POLYLINE() { POLYLINE::clear(); }
    void clear() override;
    void getpoint(Array<DPoint>& points, DynamicIntArray& codes) override;
    void getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int extend) override;
    void update() override;
    void getattr(LINEATTR& la, TEXTATTR1& ta1, TEXTATTR2& ta2) override;
    bool in(DPoint p) override;
    // True when every point but the last is inside.
    bool in(Array<DPoint>& points);
    static TPropertyInfo GetPropertyInfo(POLYLINE* self, int i);
    using ELMATTR::GetPropertyInfo;
};

class TEXTBOX : public ELMATTR {
public:
    QString 文字列;
    QString ラベル;
    QString text3, text4, text5, text6, text7, text8;
    int opt1 = 0;
    int opt2 = 0;
    double X = 0, Y = 0;
    double z = 0.0;
    double サイズ = 4.0;
    double 幅比率 = 1.0;
    double spare = 0.0;
    double 間隔 = 0.0;
    double 改行幅 = 0.0;
    // In radians; PART::add_text converts from degrees before storing it.
    double 列角度 = 0.0;
    double 字角度 = 0.0;
    int 色 = 0;
    int 縦書 = 0;
    int 基準点 = 1;
    int スタイル = 0;
    QString フォント;
    TEXTATTR2 frame;
    // The shape that crossing tests use in place of the text. Assignment does not copy it.
    POLYLINE outline;

    TEXTBOX() { TEXTBOX::clear(); }
    // The members start from their defaults and are then filled by operator=, so the copy's
    // outline begins empty.
    TEXTBOX(const TEXTBOX& o) : ELMATTR(o) { *this = o; }
    TEXTBOX& operator=(const TEXTBOX& o);
    void clear() override;
    void getpoint(Array<DPoint>& points, DynamicIntArray& codes) override;
    void getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int extend) override;
    void update() override;
    void getattr(LINEATTR& la, TEXTATTR1& ta1, TEXTATTR2& ta2) override;
    void setattr(const QString& text);
    static TPropertyInfo GetPropertyInfo(TEXTBOX* self, int i);
    using ELMATTR::GetPropertyInfo;
};

// Has no clear of its own, so clearing one resets the base fields and leaves the text, size and
// position.
class TEXT2 : public ELMATTR {
public:
    int textFlags = 0;
    char16_t text[256] = {};
    float size = 0.0f;
    int color = 0;
    int basePoint = 0;
    double X = 0;
    double Y = 0;
};

class MEASURE : public ELMATTR {
public:
    int form = 1;
    int arrow = 1;
    double arrowLength = 30.0;
    // In radians. The 0 here does not last: the constructor runs clear, which sets 30 degrees.
    double arrowAngle = 0.0;
    DPoint p1, p2, p3;
    DPoint d1, d2, d3, d4, d5, d6;
    double angle = 0.0;
    LINEATTR attr;
    // Held by value, so copying a measure goes through TEXTBOX's own copying and leaves the
    // outline out.
    TEXTBOX text;
    int upperLines = 0;

    MEASURE() { MEASURE::clear(); }
    MEASURE(int form, int arrow, double arrowLength, double angleDegrees, double offset,
            LINEATTR& attributes);
    void clear() override;
    void update() override;
};

// The name is enough here, as only pointers to it are stored.
struct TKIGU;

class POLYMEASURE : public ELMATTR {
public:
    int form = 1;
    int arrow = 1;
    double arrowLength = 30.0;
    double arrowAngle = 0.0;
    DPoint p1, p2, p3;
    DPoint d1, d2, d3, d4, d5, d6;
    POLYLINE path;
    Array<unsigned long> marks;
    QVector<double> values;
    Array<TKIGU*> fixtures;
    Array<PART*> parts;
    Array<double> lengths;
    Array<double> offsets;
    Array<double> angles;
    LINEATTR attr;
    TEXTBOX text;

    POLYMEASURE() { POLYMEASURE::clear(); }
    POLYMEASURE(int form, int arrow, double arrowLength, double angleDegrees, double offset,
                LINEATTR& attributes);
    void clear() override;
    void update() override;
};

// The package-wide default part: owner of every element not yet in a container.
PART* draw_defaultpart();
// The package-wide polyline (the view clip outline of the renderer).
POLYLINE* draw_clippolyline();
// The shared blank element, returned where no element is found. Belongs to no container.
ELMATTR* draw_blankelm();

// Element arrays keep their elements where they are while the list grows, so pointers in
// the index and the selection stay valid across adds.
template <> struct ArrayStorage<LINE> { using type = std::deque<LINE>; };
// A std::deque keeps its elements in place when one is added at an end, but not when one is
// inserted or erased in the middle, so the pointers rely on appending. Each specialisation must be
// seen before Array is first instantiated for that type.
template <> struct ArrayStorage<ARC> { using type = std::deque<ARC>; };
template <> struct ArrayStorage<POLYLINE> { using type = std::deque<POLYLINE>; };
template <> struct ArrayStorage<TEXTBOX> { using type = std::deque<TEXTBOX>; };
template <> struct ArrayStorage<TEXT2> { using type = std::deque<TEXT2>; };
template <> struct ArrayStorage<MEASURE> { using type = std::deque<MEASURE>; };

using PElmArray = Array<ELMATTR*>*;
