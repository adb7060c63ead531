// Editing existing elements: copy, move, cut copies, attribute changes, decompositions,
// holes, drawing order, and part definitions and placements.
#include "PwDocument.h"

#include "PwCompose.h"
#include "PwLineWalk.h"
#include "PwHatchPatterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace pw;

// Shared by copy, move and area copy. All numbers are checked before anything is stored, so a bad
// one leaves the drawing as it was. A move is a copy followed by removal of the source, which
// means a moved element gets a new number; callers find it through updated_.
bool PwDocument::placeCopies(int nCount, const Vi& nos, const geo::Placement& t, bool move, const Box* clip)
{
    if (!listOk(nCount, nos) || nCount == 0 || !t.valid())
        return false;
    for (int i = 0; i < nCount; ++i)
        if (!validNo(nos[size_t(i)]))
            return false;
    std::vector<int> made;
    made.reserve(size_t(nCount));
    std::vector<int> gone;
    for (int i = 0; i < nCount; ++i) {
        const int no = nos[size_t(i)];
        if (!validNo(no))  // listed twice and already moved
            continue;
        // src refers into store_, which addElm may enlarge. The pieces are therefore copied out
        // before the first add, and src is not touched after that.
        const Elm& src = *store_[size_t(no)];
        if (src.type == kGroupRec) {
            made.push_back(0);  // a group keeps its one record; copies join it
            continue;
        }
        std::vector<Elm> pieces;
        // Clipping happens in the source position, before the transformation. One element may give
        // several pieces, or none if it lies outside the box.
        if (clip)
            geo::clipToRect(src, *clip, pieces);
        else
            pieces.push_back(src);
        for (Elm& c : pieces) {
            geo::transform(c, t);
            c.no = 0;
            // A large scale can push coordinates past the range of double; such a piece is left
            // out.
            if (!geo::allFinite(c.g))
                continue;
            made.push_back(addElm(std::move(c)));
        }
        if (move)
            gone.push_back(no);
    }
    // The sources go only after all copies are made. A number listed twice stands twice in gone,
    // and validNo skips it the second time.
    for (int no : gone)
        if (validNo(no))
            put(no, std::nullopt);
    settleGroups();
    updated_ = std::move(made);
    return true;
}

bool PwDocument::EditCopy(int nCount, const Vi& nElmNo, double dBaseX, double dBaseY, double dAngle, double dScale,
                          bool bRev, double dPastX, double dPastY)
{
    return placeCopies(nCount, nElmNo, {dBaseX, dBaseY, dAngle, dScale, bRev, dPastX, dPastY}, false, nullptr);
}

bool PwDocument::EditMove(int nCount, const Vi& nElmNo, double dBaseX, double dBaseY, double dAngle, double dScale,
                          bool bRev, double dPastX, double dPastY)
{
    return placeCopies(nCount, nElmNo, {dBaseX, dBaseY, dAngle, dScale, bRev, dPastX, dPastY}, true, nullptr);
}

// The two corners may come in any order, since Box collects their extent. A box without width or
// height is refused. The pointer to r is needed only during the call.
bool PwDocument::EditAreaCopy(int nCount, const Vi& nElmNo, double dX1, double dY1, double dX2, double dY2,
                              double dBaseX, double dBaseY, double dAngle, double dScale, bool bRev, double dPastX,
                              double dPastY)
{
    if (!geo::allFinite({dX1, dY1, dX2, dY2}) || dX1 == dX2 || dY1 == dY2)
        return false;
    Box r;
    r.add(dX1, dY1);
    r.add(dX2, dY2);
    return placeCopies(nCount, nElmNo, {dBaseX, dBaseY, dAngle, dScale, bRev, dPastX, dPastY}, false, &r);
}

// A size of 0 or less only asks for the count. Otherwise both arrays are overwritten with at most
// nSize entries: with three numbers waiting and nSize 2, the result is 2. A 0 among the numbers
// stands for a group record in the list given to copy or move.
int PwDocument::GetUpdatedElmNo(int nSize, Vi& nGroup, Vi& nElmNo) const
{
    const int n = int(updated_.size());
    if (nSize <= 0)
        return n;
    const int k = std::min(nSize, n);
    nElmNo.assign(updated_.begin(), updated_.begin() + k);
    nGroup.assign(size_t(k), 0);
    return k;
}

// -1 leaves an attribute as it is, which is why -1 passes the layer check. The number does not
// change, as the element is altered in place.
int PwDocument::AttrChange(int nElmNo, int color, int lineType, int lineWidth, int layer)
{
    if (!validNo(nElmNo) || layer >= kLayerCount || layer < -1)
        return 0;
    modify(nElmNo, [&](Elm& e) {
        if (color != -1)
            e.attr.color = color;
        if (lineType != -1)
            e.attr.lineType = lineType;
        if (lineWidth != -1)
            e.attr.lineWidth = lineWidth;
        if (layer != -1)
            e.attr.layer = layer;
        return true;
    });
    return nElmNo;
}

// Replaces one element by pieces appended at the end; the pieces keep its group and tag.
static bool replaceBy(PwDocument& d, int no, std::vector<Elm>&& pieces,
                      const std::function<int(Elm&&)>& add, const std::function<void(int)>& drop)
{
    // Having no pieces is a refusal, so an element that cannot be broken up stays in the drawing.
    if (pieces.empty())
        return false;
    // Pieces are stored exactly as passed in, so group, tag and attributes must already be set on
    // them.
    for (Elm& p : pieces)
        add(std::move(p));
    drop(no);
    return true;
}

// The members were put in their final position when the part was placed, so they need no
// transformation here. They only take over the group and tag of the part and lose the member mark,
// to stand as elements of their own.
bool PwDocument::PartDecomp(int nElmNo)
{
    const Elm* e = elm(nElmNo);
    if (!e || e->type != kPart)
        return false;
    // A copy, because the part itself is removed once its pieces are stored.
    std::vector<Elm> pieces = e->ex().members;
    for (Elm& m : pieces) {
        m.group = e->group;
        m.tag = e->tag;
        m.partMember = false;
    }
    const bool ok = replaceBy(*this, nElmNo, std::move(pieces), [&](Elm&& x) { return addElm(std::move(x)); },
                              [&](int n) { put(n, std::nullopt); });
    settleGroups();
    return ok;
}

// The most pieces one decomposition may make; a longer result is refused.
static constexpr long kMaxPieces = 200000;

// Where the line o + u*s lies inside the outlines (even-odd, so holes are left out), as
// pairs of distances along u.
static std::vector<double> insideSpans(const std::vector<geo::Path>& rings, QPointF o, QPointF u)
{
    // n is u turned left by 90 degrees, so tp and tq below are signed distances from the line. u
    // must have length 1, or the projections would not be the s of o + u*s. For a square from 0 to
    // 10 with a hole from 3 to 6, a line through both gives 0, 3, 6, 10, that is the spans 0 to 3
    // and 6 to 10.
    const QPointF n(-u.y(), u.x());
    std::vector<double> cuts;
    for (const geo::Path& ring : rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            const geo::P& p = ring[i];
            const geo::P& q = ring[(i + 1) % ring.size()];
            const double tp = (p.x - o.x()) * n.x() + (p.y - o.y()) * n.y();
            const double tq = (q.x - o.x()) * n.x() + (q.y - o.y()) * n.y();
            // Half-open, so a line through a vertex counts the crossing once.
            if ((tp > 0) == (tq > 0))
                continue;
            // One distance is above zero and the other is not, so the divisor cannot be zero.
            const double f = tp / (tp - tq);
            const double x = p.x + (q.x - p.x) * f, y = p.y + (q.y - p.y) * f;
            cuts.push_back((x - o.x()) * u.x() + (y - o.y()) * u.y());
        }
    }
    std::sort(cuts.begin(), cuts.end());
    // Callers read the cuts in pairs. A closed ring is crossed an even number of times, and this
    // keeps the pairing intact in any case.
    if (cuts.size() % 2)
        cuts.pop_back();
    return cuts;
}

bool PwDocument::HatchDecomp(int nElmNo, bool bOutline, bool bStroke, double dLimit, int nDirection)
{
    (void)bStroke, (void)dLimit, (void)nDirection;
    const Elm* e = elm(nElmNo);
    if (!e || e->type != kHatch)
        return false;
    // The pieces stay local until the pattern lines are complete. If addHatchLines gives up, the
    // hatch is still whole.
    std::vector<Elm> pieces = components(*e);
    // Breaking a hatch gives its lines too (every caller passes False, False); bOutline asks
    // for the outline and holes alone.
    if (!bOutline && !addHatchLines(*e, pieces))
        return false;
    const bool ok = replaceBy(*this, nElmNo, std::move(pieces), [&](Elm&& x) { return addElm(std::move(x)); },
                              [&](int n) { put(n, std::nullopt); });
    settleGroups();
    return ok;
}

// Appends the pattern of a hatch to out as lines and points. False means that the pattern would be
// too dense; out may then be partly filled and must be thrown away. An outline too small to hold
// lines is no failure and just adds nothing.
bool PwDocument::addHatchLines(const Elm& e, std::vector<Elm>& out) const
{
    auto ring = [](const std::vector<double>& g) {
        geo::Path p;
        for (size_t i = 0; i + 1 < g.size(); i += 2)
            p.push_back({g[i], g[i + 1]});
        return p;
    };
    // The outline comes first because the extent is taken from rings[0]. The holes follow it and
    // are left out by the even-odd count in insideSpans.
    std::vector<geo::Path> rings{ring(e.g)};
    for (const auto& h : e.ex().holes)
        rings.push_back(ring(h));
    Box b;
    for (const geo::P& q : rings[0])
        b.add(q.x, q.y);
    if (rings[0].size() < 3 || !b.valid)
        return true;
    const QRectF ext(QPointF(b.x1, b.y1), QPointF(b.x2, b.y2));
    PwHatchPatterns patterns;
    const PwHatchPattern& pat = patterns.get(e.ex().file, e.ex().name);
    const PwHatchPlacement place = pwHatchPlacement(e);

    // The pieces keep the colour, layer, group and tag of the hatch. Its number, holes and pattern
    // data, and ua, must not pass to them.
    Elm proto = e;
    proto.no = 0;
    proto.attr.lineType = 0;  // the pattern's dashes are the pieces themselves
    proto.g.clear();
    proto.extra.reset();
    proto.ua.reset();
    // Counts steps, not pieces, since a pattern made mostly of gaps could run for long while
    // producing little.
    long budget = 4 * kMaxPieces;  // walk steps, gaps included
    size_t made = 0;
    auto piece = [&](int type, std::vector<double> g) {
        if (!geo::allFinite(g))
            return;
        Elm p = proto;
        p.type = type;
        p.g = std::move(g);
        out.push_back(std::move(p));
        ++made;
    };
    for (const PwHatchFamily& f : pat.families) {
        PwHatchFamilyFrame fr;
        if (!pwHatchFamilyFrame(f, place.angle, place.scale, place.base, ext, fr))
            continue;
        // Tested on the count, before looping over the lines, so a tiny scale is refused without
        // the work.
        if (fr.count() > double(kMaxPieces))
            return false;
        std::vector<double> dashes;
        double period = 0;
        // A positive entry is a dash, a negative one a gap and zero a dot. The entries 4, -2, 0,
        // -2 at scale 1 have period 8: a line from 0 to 4, a dot at 6, and gaps between.
        for (double d : f.dashes) {
            dashes.push_back(d * place.scale);
            period += std::abs(d) * place.scale;
        }
        for (long k = fr.kFirst; k <= fr.kLast; ++k) {
            const QPointF o = fr.origin(k);
            const std::vector<double> cuts = insideSpans(rings, o, fr.u);
            auto at = [&](double s) { return o + fr.u * s; };
            for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
                const double s0 = cuts[i], s1 = cuts[i + 1];
                if (!(s1 > s0))
                    continue;
                if (--budget < 0)
                    return false;
                // No entries, or only dots, leave a period of zero. The span is then drawn as one
                // unbroken line, and the division by period below is avoided.
                if (!(period > 0)) {
                    const QPointF a = at(s0), c = at(s1);
                    piece(kLine, {a.x(), a.y(), c.x(), c.y()});
                    continue;
                }
                // Dashes keep the phase they have from the line's origin, as drawn.
                if ((s1 - s0) / period * double(dashes.size()) > double(budget))
                    return false;
                // Starts at the last full period at or before s0. With period 8 and s0 = 19 this
                // is 16, so a dash of 4 appears as 19 to 20. floor also holds for negative s0: -3
                // starts at -8.
                double pos = std::floor(s0 / period) * period;
                // A dot does not move pos, but the period is above zero, so each round through the
                // entries advances and the loop ends.
                for (size_t j = 0; pos <= s1; j = (j + 1) % dashes.size()) {
                    if (--budget < 0)
                        return false;
                    const double d = dashes[j], len = std::abs(d);
                    if (d > 0 && pos + len > s0) {
                        const QPointF a = at(std::max(pos, s0)), c = at(std::min(pos + len, s1));
                        piece(kLine, {a.x(), a.y(), c.x(), c.y()});
                    } else if (d == 0 && pos >= s0) {
                        const QPointF a = at(pos);
                        piece(kPoint, {a.x(), a.y()});
                    }
                    pos += len;
                }
            }
            if (made > size_t(kMaxPieces))
                return false;
        }
    }
    return true;
}

// For a hatch this gives the outline and holes without pattern lines, the same as HatchDecomp with
// bOutline set.
bool PwDocument::CompDecomp(int nElmNo)
{
    const Elm* e = elm(nElmNo);
    if (!e || (e->type != kText && e->type != kDim && e->type != kPart && e->type != kHatch && e->type != kPaint))
        return false;
    const bool ok = replaceBy(*this, nElmNo, components(*e), [&](Elm&& x) { return addElm(std::move(x)); },
                              [&](int n) { put(n, std::nullopt); });
    settleGroups();
    return ok;
}

bool PwDocument::TextDecomp(int nElmNo)
{
    const Elm* e = elm(nElmNo);
    if (!e || e->type != kText)
        return false;
    // The lines are finished and ua is copied while e still points to a stored text; replaceBy
    // then adds them and drops the text.
    std::vector<Elm> lines = textLines(*e);
    for (Elm& l : lines)
        l.ua = e->ua;  // the strings stand in for the text, marks included
    const bool ok = replaceBy(*this, nElmNo, std::move(lines), [&](Elm&& x) { return addElm(std::move(x)); },
                              [&](int n) { put(n, std::nullopt); });
    settleGroups();
    return ok;
}

// True also covers cases with nothing to break: other element types, a solid line, a pattern
// without length or one that yields no pieces. The element then stays unchanged and updated_ keeps
// its earlier list. False means a missing element or too many pieces.
bool PwDocument::DecomposeLineType(int nElmNo, int nMode)
{
    (void)nMode;
    const Elm* e = elm(nElmNo);
    if (!e)
        return false;
    if (e->type != kLine && e->type != kPoly && e->type != kArc && e->type != kCircle)
        return true;
    const int lt = e->attr.lineType;
    if (lt <= 0 || lt >= kLineTypeCount)
        return true;
    const LineTypeDef& def = tables_.lineTypes[size_t(lt)];
    const double unit = pwPatternUnitsPerMm(e->attr.value, area_[4]);
    std::vector<double> pitches;
    double period = 0;
    for (int v : def.pitches) {
        pitches.push_back(v * unit);
        period += std::abs(v) * unit;
    }
    if (!(period > 0) || !std::isfinite(period))
        return true;

    // Arcs and circles break into short lines along the chords geo::flatten gives them.
    std::vector<geo::Path> paths;
    geo::flatten(*e, paths);
    double total = 0;
    for (const geo::Path& path : paths)
        for (size_t i = 0; i + 1 < path.size(); ++i)
            total += std::hypot(path[i + 1].x - path[i].x, path[i + 1].y - path[i].y);
    size_t figCount = 0;
    for (const auto& seg : def.figs)
        figCount += seg.size();
    // A high estimate, made before walking: every pitch may give one dash or dot plus all figures.
    // Four pitches and two figures make 4 * 3 + 1 = 13 per period. A length of 100 at period 8
    // then counts as 13.5 * 13, about 176 pieces.
    const double perPeriod = double(pitches.size()) * (1 + double(figCount)) + 1;
    if (!std::isfinite(total) || (total / period + 1) * perPeriod > double(kMaxPieces))
        return false;

    Elm proto = *e;
    proto.no = 0;
    proto.attr.lineType = 0;
    proto.g.clear();
    proto.extra.reset();
    proto.ua.reset();
    // Collected here and not stored at once, because onCurve still reads e, and adding elements
    // could move the records in store_.
    std::vector<Elm> pieces;
    auto piece = [&](int type, std::vector<double> g, int color) {
        Elm p = proto;
        p.type = type;
        p.g = std::move(g);
        // A negative colour keeps that of the element. Dashes and dots pass -1, figures pass the
        // colour of the line type.
        if (color >= 0)
            p.attr.color = color;
        if (geo::allFinite(p.g))
            pieces.push_back(std::move(p));
    };
    const double figScale = unit / 10.0;  // figures are in tenths of a millimetre
    PwPatternWalk walk;
    // Cuts that fall inside a chord are put back on the curve.
    const bool curved = e->type == kArc || e->type == kCircle;
    const QPointF centre = curved ? QPointF(e->g[0], e->g[1]) : QPointF();
    // Moves a point along its radius onto the circle: with radius 10, a chord point at distance
    // 9.9 is moved out by 10 / 9.9. Points of straight elements come back unchanged, and d > 0
    // avoids dividing at the centre.
    auto onCurve = [&](QPointF q) {
        const double d = std::hypot(q.x() - centre.x(), q.y() - centre.y());
        return curved && d > 0 ? centre + (q - centre) * (e->g[2] / d) : q;
    };
    walk.dash = [&](QPointF a, QPointF b) {
        a = onCurve(a);
        b = onCurve(b);
        piece(kLine, {a.x(), a.y(), b.x(), b.y()}, -1);
    };
    walk.dot = [&](QPointF at, QPointF) {
        at = onCurve(at);
        piece(kPoint, {at.x(), at.y()}, -1);
    };
    walk.segmentStart = [&](int s, QPointF at, QPointF dir) {
        // s indexes def.figs, so a segment outside the table has no figures to draw.
        if (s < 0 || s >= kLineTypeSegments)
            return;
        const QPointF left(-dir.y(), dir.x());  // y up: figure y is to the left of the line
        // Turns figure coordinates into drawing coordinates: x runs along the line, y to its left,
        // starting at the segment.
        auto map = [&](double x, double y) { return at + dir * (x * figScale) + left * (y * figScale); };
        for (const LineFig& f : def.figs[size_t(s)]) {
            const QPointF c = map(f.v[0], f.v[1]);
            if (f.kind == 1) {
                const QPointF b = map(f.v[2], f.v[3]);
                piece(kLine, {c.x(), c.y(), b.x(), b.y()}, def.figColor);
            } else if (f.kind == 2) {
                piece(kCircle, {c.x(), c.y(), f.v[2] * figScale}, def.figColor);
            } else if (f.kind == 3) {
                const double base = std::atan2(dir.y(), dir.x()) * 180 / std::numbers::pi;
                // Figure angles are in tenths of a degree. From 900 to 0 the difference is -90,
                // which becomes a sweep of 270; equal angles become a full 360. The start is then
                // turned with the line by adding base.
                double sweep = std::fmod((f.v[4] - f.v[3]) / 10.0, 360.0);
                if (sweep <= 0)
                    sweep += 360;
                const double st = base + f.v[3] / 10.0;
                piece(kArc, {c.x(), c.y(), f.v[2] * figScale, st, st + sweep}, def.figColor);
            }
        }
    };
    for (const geo::Path& path : paths) {
        QPolygonF poly;
        for (const geo::P& q : path)
            poly << QPointF(q.x, q.y);
        // The walk limits one path at a time, so the total over all paths is tested too.
        if (!pwWalkPattern(poly, pitches, walk, kMaxPieces) || pieces.size() > size_t(kMaxPieces))
            return false;
    }
    if (pieces.empty())
        return true;
    std::vector<int> made;
    made.reserve(pieces.size());
    for (Elm& p : pieces)
        made.push_back(addElm(std::move(p)));
    put(nElmNo, std::nullopt);
    settleGroups();
    // Set last, after the changes to the store, so that GetUpdatedElmNo reports the pieces.
    updated_ = std::move(made);
    return true;
}

// Replaces a hatch or paint by a copy with one more hole and answers the new number; the old one
// is gone. type keeps the hatch members from cutting paints and the reverse. hole is an open ring
// of x, y pairs with at least three points. All tests come before the first change.
int PwDocument::cutHole(int nElmNo, int type, const std::vector<double>& hole)
{
    const Elm* e = elm(nElmNo);
    if (!e || e->type != type || hole.size() < 6)
        return 0;
    // A hole must lie inside the outline and clear of the other holes.
    geo::Path outline, h;
    for (size_t i = 0; i + 1 < e->g.size(); i += 2)
        outline.push_back({e->g[i], e->g[i + 1]});
    for (size_t i = 0; i + 1 < hole.size(); i += 2)
        h.push_back({hole[i], hole[i + 1]});
    if (std::fabs(geo::polyArea(h)) < 1e-12)
        return 0;
    Elm probe;
    probe.type = kPoly;
    probe.g = hole;
    // The first point is repeated so that the side closing the hole is tested as well.
    probe.g.push_back(hole[0]);
    probe.g.push_back(hole[1]);
    if (!geo::insidePoly(probe, outline))
        return 0;
    for (const auto& other : e->ex().holes) {
        geo::Path o;
        for (size_t i = 0; i + 1 < other.size(); i += 2)
            o.push_back({other[i], other[i + 1]});
        if (geo::touchesPoly(probe, o))
            return 0;
    }
    Elm c = *e;
    c.exMut().holes.push_back(hole);
    c.no = 0;
    // e points into store_ and is not used after this add; only its number is needed for the
    // removal.
    const int no = addElm(std::move(c));
    put(nElmNo, std::nullopt);
    settleGroups();
    return no;
}

int PwDocument::EditHatchPoly(int nElmNo, int nCount, const Vd& dPosX, const Vd& dPosY)
{
    std::vector<double> g;
    return pointsOk(nCount, dPosX, dPosY, g, 3) ? cutHole(nElmNo, kHatch, g) : 0;
}

// The listed elements only lend their outline. They stay in the drawing, and later changes to them
// do not affect the hole.
int PwDocument::EditHatchElm(int nEdtElmNo, int nCount, const Vi& nElmNo)
{
    std::vector<double> g;
    return outlineOf(nCount, nElmNo, g) ? cutHole(nEdtElmNo, kHatch, g) : 0;
}

int PwDocument::EditPaintPoly(int nElmNo, int nCount, const Vd& dPosX, const Vd& dPosY)
{
    std::vector<double> g;
    return pointsOk(nCount, dPosX, dPosY, g, 3) ? cutHole(nElmNo, kPaint, g) : 0;
}

int PwDocument::EditPaintElm(int nEdtElmNo, int nCount, const Vi& nElmNo)
{
    std::vector<double> g;
    return outlineOf(nCount, nElmNo, g) ? cutHole(nEdtElmNo, kPaint, g) : 0;
}

// A smaller z is nearer the front, as in moveToEnd. Mode 1 puts the element just in front of the
// reference, mode 0 just behind it. With elements at 1, 2 and 3, moving the last in front of the
// second gives (2 + 1) / 2 = 1.5. No other element changes its z.
bool PwDocument::SetZOrder(int nElmNo, int nRefElmNo, int nMode)
{
    const Elm* e = elm(nElmNo);
    const Elm* ref = elm(nRefElmNo);
    if (!e || !ref || nElmNo == nRefElmNo || (nMode != 0 && nMode != 1))
        return false;
    const double rz = ref->z;
    // The neighbour on the chosen side; the element goes half-way between.
    double nb = nMode == 1 ? -INFINITY : INFINITY;
    // Index 0 is skipped because 0 is the answer for failure, not an element number. The moved
    // element is left out, as its old place must not count as a neighbour.
    for (size_t i = 1; i < store_.size(); ++i) {
        if (!store_[i] || int(i) == nElmNo || int(i) == nRefElmNo)
            continue;
        const double z = store_[i]->z;
        if (nMode == 1 && z < rz && z > nb)
            nb = z;
        if (nMode == 0 && z > rz && z < nb)
            nb = z;
    }
    double nz;
    // The reference is outermost on this side, so a full step beyond it is free.
    if (std::isinf(nb))
        nz = nMode == 1 ? rz - 1 : rz + 1;
    else
        nz = (rz + nb) / 2;
    if (nz == rz || nz == nb)
        return false;  // no room left between two doubles
    // Keeps both limits outside the new z, so that a later moveToEnd still lands beyond this
    // element.
    frontZ_ = std::min(frontZ_, nz - 1);
    backZ_ = std::max(backZ_, nz + 1);
    return modify(nElmNo, [&](Elm& x) {
        x.z = nz;
        return true;
    });
}

// ---------------------------------------------------------------- parts

bool PwDocument::DefPart(int nCount, const Vi& nElmNo, int nBasePointCount, const Vd& dBaseX, const Vd& dBaseY,
                         const QString& cPartName)
{
    if (cPartName.isEmpty())
        return false;
    // A count of 0 takes the current selection in place of the list.
    Vi nos = nCount == 0 ? sel_.list() : Vi();
    if (nCount != 0) {
        if (!listOk(nCount, nElmNo))
            return false;
        nos.assign(nElmNo.begin(), nElmNo.begin() + nCount);
    }
    std::vector<double> base;
    if (nos.empty() || !pointsOk(nBasePointCount, dBaseX, dBaseY, base, 0))
        return false;
    Elm def;
    def.type = kPartDef;
    def.attr = cur_.line;
    def.g = std::move(base);
    Extra& x = def.exMut();
    x.name = cPartName;
    for (int n : nos) {
        // Groups and other definitions cannot be members. Returning here is harmless, as the
        // definition is still local and one of the same name has not yet been removed.
        const Elm* e = elm(n);
        if (!e || e->type == kGroupRec || e->type == kPartDef)
            return false;
        // Members are copies: the listed elements stay in the drawing, and later edits to them do
        // not reach the definition. Parts already placed hold members of their own, so replacing a
        // definition does not change them.
        Elm m = *e;
        m.no = 0;
        m.group.clear();
        m.partMember = true;
        x.members.push_back(std::move(m));
    }
    // A definition of the same name is replaced.
    for (size_t i = 1; i < store_.size(); ++i)
        if (store_[i] && store_[i]->type == kPartDef && store_[i]->ex().name == cPartName)
            put(int(i), std::nullopt);
    def.group.clear();
    def.tag = 0;
    addElm(std::move(def));
    settleGroups();
    return true;
}

int PwDocument::AddPart(const QString& cPartName, double dX, double dY, int nPos, double dAngle, double dScale,
                        bool bRevs)
{
    return AddPartEx(cPartName, dX, dY, nPos, dAngle, dScale, dScale, bRevs);
}

// Stretches an element about the origin by sx, sy. Circles and arcs become ellipses and
// elliptic arcs; turned ellipses and curves become polylines.
static void stretch(Elm& e, double sx, double sy)
{
    // With equal factors, a plain scaling keeps circles and arcs as they are.
    if (sx == sy) {
        geo::Placement t;
        t.scale = sx;
        geo::transform(e, t);
        return;
    }
    auto& g = e.g;
    if (e.type == kCircle && g.size() >= 3) {
        e.type = kEllipse;
        // The radius becomes two radii along x and y with angle 0: radius 5 with sx 2 and sy 1
        // gives 10 and 5.
        g = {g[0] * sx, g[1] * sy, g[2] * sx, g[2] * sy, 0};
        return;
    }
    if (e.type == kArc && g.size() >= 5) {
        e.type = kEllipseArc;
        // The angles carry over unchanged as the parameter of the ellipse: on radius 1, the point
        // at 45, (0.707, 0.707), moves with sx 2 to (1.414, 0.707), which is again parameter 45.
        g = {g[0] * sx, g[1] * sy, g[2] * sx, g[2] * sy, 0, g[3], g[4]};
        return;
    }
    if ((e.type == kEllipse || e.type == kEllipseArc) && g.size() >= 5 && std::fmod(g[4], 90.0) == 0) {
        // At 90 or 270 degrees the first radius lies along y and must take sy.
        const bool swap = std::fmod(g[4], 180.0) != 0;
        g[0] *= sx;
        g[1] *= sy;
        g[2] *= swap ? sy : sx;
        g[3] *= swap ? sx : sy;
        return;
    }
    if (e.type == kEllipse || e.type == kEllipseArc || e.type == kArc || e.type == kCircle) {
        // Only the type and points are changed here; the new points are still unscaled and get
        // their factors in the loop below.
        std::vector<geo::Path> ps;
        geo::flatten(e, ps);
        e.type = kPoly;
        g.clear();
        if (!ps.empty())
            for (const auto& p : ps[0]) {
                g.push_back(p.x);
                g.push_back(p.y);
            }
    }
    for (size_t i = 0; i + 1 < g.size(); i += 2) {
        g[i] *= sx;
        g[i + 1] *= sy;
    }
    if (e.extra) {
        Extra& x = e.exMut();
        for (size_t i = 0; i + 1 < x.xy2.size(); i += 2) {
            x.xy2[i] *= sx;
            x.xy2[i + 1] *= sy;
        }
        for (Elm& m : x.members)
            stretch(m, sx, sy);
        if (x.textAttr) {
            // The TextAttr may be shared with other texts, so a copy is altered and put in its
            // place.
            auto ta = std::make_shared<TextAttr>(*x.textAttr);
            ta->height2 *= sy;
            ta->width2 *= sx;
            ta->pitch2 *= sx;
            x.textAttr = ta;
        }
    }
}

int PwDocument::AddPartEx(const QString& cPartName, double dX, double dY, int nPos, double dAngle, double dScaleX,
                          double dScaleY, bool bRevs)
{
    if (!geo::allFinite({dX, dY, dAngle, dScaleX, dScaleY}) || !(dScaleX > 0) || !(dScaleY > 0))
        return 0;
    const Elm* def = nullptr;
    // Searches from the end, so the newest definition with this name is used. The loop stops after
    // index 1.
    for (size_t i = store_.size(); i-- > 1;)
        if (store_[i] && store_[i]->type == kPartDef && store_[i]->ex().name == cPartName) {
            def = &*store_[i];
            break;
        }
    if (!def)
        return 0;
    const int nb = def->pointCount();
    double bx = 0, by = 0;
    // Base points are numbered from 1, so nPos 2 reads g[2] and g[3]. nPos 0 is valid only for a
    // definition without base points, and the origin then serves as base.
    if (nPos >= 1 && nPos <= nb) {
        bx = def->g[size_t(2 * nPos - 2)];
        by = def->g[size_t(2 * nPos - 1)];
    } else if (!(nb == 0 && nPos == 0)) {
        return 0;
    }
    geo::Placement t{0, 0, dAngle, 1.0, bRevs, dX, dY};
    Elm p = newElm(kPart);
    Extra& x = p.exMut();
    x.name = cPartName;
    x.kind = nPos;
    x.sc = {geo::normDeg(dAngle), dScaleX, dScaleY, bRevs ? 1.0 : 0.0};
    for (const Elm& m0 : def->ex().members) {
        Elm m = m0;
        geo::Placement shift{bx, by, 0, 1.0, false, 0, 0};
        // The order matters: the base point moves to the origin, the stretch works about the
        // origin along the definition's own axes, and only then is the member mirrored, turned and
        // moved to dX, dY. Turning first would stretch it along the wrong directions.
        geo::transform(m, shift);
        stretch(m, dScaleX, dScaleY);
        geo::transform(m, t);
        m.group = p.group;
        m.partMember = true;
        x.members.push_back(std::move(m));
    }
    for (size_t i = 0; i + 1 < def->g.size(); i += 2) {
        // The base points take the same path as the members, so the chosen one lands on dX, dY.
        // With base (10,10), scale 2, angle 0 and target (50,50), another point at (12,10) goes to
        // (54,50).
        const geo::P q = t.apply((def->g[i] - bx) * dScaleX, (def->g[i + 1] - by) * dScaleY);
        p.g.push_back(q.x);
        p.g.push_back(q.y);
    }
    // Without base points, the insertion point is stored as the only point of the part.
    if (p.g.empty())
        p.g = {dX, dY};
    return addElm(std::move(p));
}

bool PwDocument::moveToEnd(int no, bool front)
{
    if (!validNo(no))
        return false;
    // frontZ_ holds the next free value and backZ_ the last one used. At frontZ_ = -3 the element
    // gets -3 and -4 remains; at backZ_ = 7 it gets 8 and 8 remains. Repeated calls therefore give
    // a new outermost z each time.
    const double z = front ? (frontZ_ -= 1) + 1 : (backZ_ += 1);
    return modify(no, [&](Elm& x) {
        x.z = z;
        return true;
    });
}
