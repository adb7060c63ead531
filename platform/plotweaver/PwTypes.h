#pragma once
// The document's data model: element records and the attribute sets they carry.
// Everything here is plain data; the parts that act on it live in their own files.
#include "PwCoords.h"
#include "PwCow.h"
#include "PwName.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace pw {

inline bool geo_finite(double v) { return std::isfinite(v); }

enum ElmType : int {
    kPoint = 1, kLine = 2, kCircle = 3, kArc = 4, kPoly = 5, kEllipse = 6, kEllipseArc = 7,
    kBezier = 8, kDim = 9, kString = 10, kText = 11, kPart = 12, kPartDef = 13, kBitmap = 14,
    kHatch = 15, kGroupRec = 16, kPaint = 17, kSpline = 18
};
constexpr int kMaxElmType = 18;
constexpr int kLayerCount = 256;
constexpr int kPaletteSize = 32;
constexpr int kLineTypeCount = 32;
constexpr int kLineTypeSegments = 20;

struct LineAttr {
    double value = 0;   // line-type pitch or real width, as the setter used gave it
    int color = 0;
    int lineType = 0;
    int lineWidth = 0;
    int layer = 0;
    bool operator==(const LineAttr&) const = default;
};

struct TextAttr {
    double height2 = 3.0, width2 = 3.0, pitch2 = 0.0, linePitch2 = 1.0, angle = 0.0;
    int position = 0, dir = 0;
    QString font = QStringLiteral("ＭＳ ゴシック");
    bool italic = false, underline = false;
    int color = 0;
    int frameType = 0, frameColor = 0, frameLnType = 0, frameLnWidth = 0;
    bool frameFixed = false;
    double frameSize2 = 0.0;
    int arrowType = 0;
    double arrowSize2 = 2.0;
    int arrowColor = 0, arrowLnType = 0, arrowLnWidth = 0;
    bool operator==(const TextAttr&) const = default;
};

struct DimAttr {
    double textHeight2 = 2.5, textWidth2 = 2.5, textPitch2 = 0.0, textDist2 = 1.0;
    QString textFont = QStringLiteral("ＭＳ ゴシック");
    bool textItalic = false;
    int textColor = 0;
    QString toleStr1, toleStr2, beforeStr, afterStr;
    int decimal = 0, rndType = 0, textSepType = 0;
    bool zeroSup = false, radiusMark = true, diameterMark = true, filletMark = true;
    int angleMode = 0;
    int arrowType = 1;
    double arrowSize2 = 2.0;
    int arrowColor = 0, arrowLnType = 0, arrowLnWidth = 0;
    int slineColor = 0, slineLnType = 0, slineLnWidth = 0;
    double slineDist2 = 1.0, slineOver2 = 1.0;
    bool slineS = true, slineE = true;
    double angle = 0.0;
    bool operator==(const DimAttr&) const = default;
};

struct HatchInfo {
    QString file, name;
    double angle = 0.0, scale = 1.0;
    bool operator==(const HatchInfo&) const = default;
};

// Byte-addressed user area. Strings are kept as UTF-16LE with no terminator (callers lay
// fields out 2n bytes apart), so the length of each string written is remembered by offset.
struct UserArea {
    std::vector<uint8_t> bytes;
    std::vector<std::pair<int, int>> strs;  // (offset, code units), sorted by offset
    bool operator==(const UserArea&) const = default;
};

struct Elm;

// Less common element data, shared between copies until one of them changes it.
struct Extra {
    QString text;                       // string/text wording, dimension text
    QString name;                       // part name, bitmap file, pattern name
    QString file;                       // hatch pattern file
    int kind = 0;                       // dimension kind, part base-point number
    std::vector<double> xy2;            // dimension display points, hatch base point
    std::vector<double> sc;             // scalars: dimension geometry, part angle/scales/mirror
    std::vector<std::vector<double>> holes;  // hatch and paint holes
    std::vector<int> refs;              // boundary elements of a hatch or paint
    std::vector<Elm> members;           // members of a part definition or placed part
    std::shared_ptr<const TextAttr> textAttr;
    std::shared_ptr<const DimAttr> dimAttr;
};

// One element. Geometry layout in g by type:
//  point x y | line x1 y1 x2 y2 | circle cx cy r | arc cx cy r start end |
//  polyline, Bezier, spline, text, hatch, paint, part, part definition: x0 y0 x1 y1 ... |
//  ellipse cx cy r1 r2 angle | elliptic arc cx cy r1 r2 angle start end | string x y |
//  bitmap x1 y1 x2 y2 | dimension: definition points | group record: none.
struct Elm {
    int no = 0;
    int tag = 0;
    int32_t rgb = -1;      // direct RGB (paints), -1 = from the palette
    int16_t type = 0;
    bool visible = true;
    bool partMember = false;
    LineAttr attr;
    Name group;
    double z = 0;          // drawing order: smaller is nearer the front
    Coords g;
    Cow<Extra> extra;
    Cow<UserArea> ua;

    const Extra& ex() const;
    Extra& exMut();        // detaches a shared Extra first
    const UserArea& area() const;
    UserArea& areaMut();
    int pointCount() const { return int(g.size() / 2); }
};

struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool valid = false;
    void add(double x, double y)
    {
        if (!valid) { x1 = x2 = x; y1 = y2 = y; valid = true; return; }
        if (x < x1) x1 = x;
        if (x > x2) x2 = x;
        if (y < y1) y1 = y;
        if (y > y2) y2 = y;
    }
    void add(const Box& b)
    {
        if (b.valid) { add(b.x1, b.y1); add(b.x2, b.y2); }
    }
};

} // namespace pw
