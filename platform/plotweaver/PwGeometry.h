#pragma once
// Pure geometry on element records: extents, tessellation, distances, transforms,
// intersections, tangent arcs, areas. Nothing here touches a document.
#include "PwTypes.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace pw::geo {

struct P {
    double x = 0, y = 0;
};
using Path = std::vector<P>;

constexpr double kEps = 1e-9;

bool finite(double v);
bool allFinite(std::span<const double> v);
inline bool allFinite(std::initializer_list<double> v) { return allFinite(std::span<const double>(v.begin(), v.size())); }
double normDeg(double a);                          // into [0, 360)
bool angleOnArc(double a, double start, double end);  // counter-clockwise from start to end
double sweepDeg(double start, double end);          // (0, 360]

// Whether the record's geometry has the shape its type needs (members included).
bool wellFormed(const Elm& e);

// Extent of what the element draws (arcs and ellipses by their true extent); none for part
// definitions and group records.
Box bbox(const Elm& e);
// The drawn shape as polylines; curves are cut into short straight pieces.
void flatten(const Elm& e, std::vector<Path>& out);
// Width of one line of text: full-width characters one character width, half-width ones
// half of it, and the pitch between characters.
double lineWidth(const QString& s, const TextAttr& t);
bool halfWidth(QChar c);
// A string or text laid out as the widget draws it, in the text's own frame (x along the
// writing, y up, anchor at the origin): the block W x H has its lower left at (ox, oy) and
// each line, horizontal or a column, its own box inside it.
struct TextLayout {
    struct Line {
        QString text;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    double ox = 0, oy = 0, W = 0, H = 0;
    std::vector<Line> lines;
};
TextLayout textLayout(const Elm& e);
// Outline points of a string or text (the four corners of each line's box).
void textBoxes(const Elm& e, std::vector<Path>& out);

bool inBox(const P& p, const Box& r);
// Liang-Barsky: the part of a-b inside r as parameters [t0, t1].
bool clipSeg(const P& a, const P& b, const Box& r, double& t0, double& t1);
double distToSeg(double px, double py, const P& a, const P& b);
double distance(const Elm& e, double x, double y);
// Window tests: the element crosses or touches the rectangle / lies wholly inside.
bool touchesRect(const Elm& e, const Box& r);
bool insideRect(const Elm& e, const Box& r);
bool pointInPoly(double x, double y, const Path& poly);
bool touchesPoly(const Elm& e, const Path& poly);
bool insidePoly(const Elm& e, const Path& poly);

// Affine placement used by copy and move: mirror across the horizontal through the base
// point, turn by angle and scale about it, then move the base point to the paste point.
struct Placement {
    double bx = 0, by = 0, angle = 0, scale = 1;
    bool rev = false;
    double px = 0, py = 0;
    P apply(double x, double y) const;
    bool valid() const;
};
void transform(Elm& e, const Placement& t);

// Elements as primitives for intersections: segments, circles or arcs, ellipses or arcs.
struct Prim {
    enum Kind { Seg, Circ, Ell } kind = Seg;
    double a[7] = {};     // Seg x1 y1 x2 y2; Circ cx cy r s e; Ell cx cy r1 r2 ang s e
    bool full = false;    // whole circle or ellipse
    bool extStart = false, extEnd = false;  // segment may be extended before / after
    bool extArc = false;  // arc may be extended round its circle
};
void primitives(const Elm& e, std::vector<Prim>& out);
// True intersections (on both) and virtual ones (on at least one extension).
void intersect(const std::vector<Prim>& a, const std::vector<Prim>& b, std::vector<P>& onBoth,
               std::vector<P>& onExt);

struct TangentArc {
    double cx, cy, start, end;
};
// Arcs of radius r tangent to both shapes (segments, circles, arcs). With onlyOnShapes the
// tangent points must lie on the shapes themselves, otherwise extensions count.
bool tangentArcs(const Prim& a, const Prim& b, double r, bool onlyOnShapes, std::vector<TangentArc>& out);

double polyArea(const Path& p);          // signed, counter-clockwise positive
bool centroid(const Elm& e, double& x, double& y);
bool closedArea(const Elm& e, double& area);  // area of one closed element
Path chainLoop(const std::vector<Path>& pieces);

// Piecewise clip of an element at a window; appends the pieces as new records without numbers.
void clipToRect(const Elm& e, const Box& r, std::vector<Elm>& out);

} // namespace pw::geo
