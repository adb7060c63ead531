/*
 * Reads, classifies and reshapes the elements and groups of a drawing. An element's special kind
 * comes from a mark in its own user area or in its group's record element. Some styles can be read
 * only by loading an element's attributes into the control, so the readers here that do this hold
 * an AttrGuard, which puts the previous ones back. Routines that create elements find the results
 * through the control's list of updated numbers or by comparing with a lastElmNo taken beforehand,
 * so the order of copying, noting the number and breaking up matters.
 */
#include "mdlZsh.h"

#include "plotweaver/PwDocument.h"
#include "mdlGeometry.h"
#include "core/mdlGlobal.h"
#include "mdlZsh2.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mdlZsh {

namespace {

// Null stands for the active drawing; the result is still null when there is no active one, so it
// needs its own test.
PwDocument* use(PwDocument* pw) { return pw ? pw : mdlGlobal::ActiveDocument(); }

double dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// A polyline's vertices; false for fewer than two.
bool polyVertices(const PwElement& e, Vd& px, Vd& py)
{
    int n = 0;
    // Passing room for 0 points asks only for the count; the vectors are then sized to it before
    // the second call fills them.
    if (!e.GetPolyData(n, 0, px, py) || n < 2)
        return false;
    px.assign(size_t(n), 0.0);
    py.assign(size_t(n), 0.0);
    return e.GetPolyData(n, n, px, py);
}

// The segment i (vertex i-1 to vertex i) whose perpendicular foot lies nearest to (x, y) and nearer
// than bound; the first wins ties. The foot may lie beyond the segment's ends, so a point off a
// corner still finds a segment; a segment without length has no foot and is passed over. -1 when none.
int nearestSegment(const PwDocument& d, const Vd& px, const Vd& py, double x, double y, double bound)
{
    // The result is the index of the segment's end vertex. For vertices (0,0), (10,0), (10,10) and
    // the point (9,5) the feet lie 5 and 1 away, so 2 comes back and the segment runs from vertex
    // 1 to vertex 2.
    double best = bound;
    int found = -1;
    for (size_t i = 1; i < px.size(); ++i) {
        double fx = 0, fy = 0;
        if (d.GetOnPoint(px[i - 1], py[i - 1], px[i], py[i], x, y, fx, fy) < 0)
            continue;
        const double dd = dist(x, y, fx, fy);
        if (dd < best) {
            best = dd;
            found = int(i);
        }
    }
    return found;
}

// Saves the control's attributes and restores them on every way out of the scope, early returns
// included. The document must not be null, and a copied guard would pop twice for one push.
struct AttrGuard {
    PwDocument* d;
    explicit AttrGuard(PwDocument* doc) : d(doc) { d->PushAttr(); }
    ~AttrGuard() { d->PopAttr(); }
};

// The elements numbered above `last`, newest first, with placed parts broken up in turn.
void collectNewer(PwDocument* d, int last, Vi& out, bool nestParts)
{
    // lastElmNo is read once, so the loop does not meet the elements PartDecomp adds meanwhile;
    // the recursive call collects them from the number noted just before the break-up. The part's
    // own number is dropped when that succeeds and listed like any plain element when it fails.
    for (int n = d->lastElmNo(); n > last; --n) {
        if (d->IsDeleted(n) || !d->ElementByNo(n).IsValid())
            continue;
        if (nestParts && d->ElementByNo(n).Type() == ElmPart) {
            const int before = d->lastElmNo();
            if (d->PartDecomp(n)) {
                Vi inner;
                collectNewer(d, before, inner, true);
                out.insert(out.end(), inner.begin(), inner.end());
                continue;
            }
        }
        out.push_back(n);
    }
}

bool copyInPlace(PwDocument* d, int& elmNo)
{
    // Base and target are both the origin, with angle 0 and scale 1, so the copy lies exactly on
    // the original. elmNo names the copy afterwards and keeps its old value on failure.
    if (!d->EditCopy(1, {elmNo}, 0, 0, 0, 1.0, false, 0, 0))
        return false;
    Vi g, nos;
    const int n = d->GetUpdatedElmNo(0, g, nos);
    if (n < 1)
        return false;
    g.assign(size_t(n), 0);
    nos.assign(size_t(n), 0);
    d->GetUpdatedElmNo(n, g, nos);
    elmNo = nos[0];
    return true;
}

}  // namespace

// The element's own mark wins over the group's code, and the plain type is the fallback. Both
// marks count only above 17, because the numbers up to there are taken by element types. kind is
// left untouched when the result is false.
bool GetElementKind(int elmNo, int& kind, PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    PwElement e = d->ElementByNo(elmNo);
    if (!e.IsValid())
        return false;
    const int type = e.Type();
    const QString group = type == ElmGroupRecord ? QString() : e.GetGroupData();
    kind = type;
    const int mark = e.GetUserAreaInt(0);
    if (mark > 17)
        kind = mark;
    // An unmarked line (type 2) in a group whose record holds 200 gets kind 200; the same line
    // marked 300 keeps 300, and the record is not looked up.
    if (kind < 18 && !group.isEmpty()) {
        PwElement rec = d->GroupRecordElement(group);
        if (rec.IsValid()) {
            const int code = rec.GetUserAreaInt(0);
            if (code > 17)
                kind = code;
        }
    }
    return true;
}

// A group without a record element yields code 0, which has no case and so ends as GroupNone
// rather than as an error.
short GetGroupKind(const QString& groupName, PwDocument* pw, int code)
{
    if (code < 0)
        code = GetGroupRecordInt(groupName, 0, 0, pw);
    switch (code) {
    case 100: case 101: case 110: case 111: case 300: case 301: case 310: case 311: case 320: case 321:
        return GroupPipe;
    case 200: case 201: case 210: case 211: case 400: case 401: case 410: case 411: case 420: case 421:
    case 430: case 431:
        return GroupPart;
    case 220: case 221: case 440: case 441:
        return GroupRiser;
    default:
        return GroupNone;
    }
}

// The result is 0 for a stored 0 as well as for a bad table, no drawing or no record element, so a
// caller can't tell these apart. A table and item without an offset of their own read offset 0,
// where the group's code stands.
short GetGroupRecordInt(const QString& groupName, short table, short item, PwDocument* pw)
{
    if (table < 0 || table > 2)
        return 0;
    PwDocument* d = use(pw);
    if (!d)
        return 0;
    int offset = 0;
    if (table == 1 && item == 0)
        offset = 84;
    else if (table == 1 && item >= 1 && item <= 3)
        offset = 10;
    else if (table == 2 && item == 0)
        offset = 14;
    PwElement rec = d->GroupRecordElement(groupName);
    if (!rec.IsValid())
        return 0;
    return short(rec.GetUserAreaInt(offset));
}

// The first list equals the codes GetGroupKind maps to GroupPart and the second those it maps to
// GroupRiser. A new code has to go into both routines, or they will disagree about the same group.
bool IsPartCode(int code, short flag)
{
    switch (code) {
    case 200: case 201: case 210: case 211: case 400: case 401: case 410: case 411: case 420: case 421:
    case 430: case 431:
        return true;
    case 220: case 221: case 440: case 441:
        return flag == -1;
    default:
        return false;
    }
}

bool CollectGroupNames(int count, const Vi& elmNos, int& nameCount, QStringList& names, PwDocument* pw)
{
    nameCount = 0;
    names.clear();
    PwDocument* d = use(pw);
    // count may be smaller than the list but not larger. The outputs are already emptied when this
    // refuses.
    if (!d || count < 0 || size_t(count) > elmNos.size())
        return false;
    for (int i = 0; i < count; ++i) {
        PwElement e = d->ElementByNo(elmNos[size_t(i)]);
        if (!e.IsValid())
            continue;
        // A group record element gives its group's name through GetGroup, other elements through
        // GetGroupData. Names keep the order of first appearance, and those differing only in case
        // stay separate.
        const QString name = e.Type() == ElmGroupRecord ? e.GetGroup() : e.GetGroupData();
        if (!name.isEmpty() && !names.contains(name, Qt::CaseSensitive))
            names.append(name);
    }
    nameCount = int(names.size());
    return true;
}

bool IsPartText(int elmNo, PwDocument* pw, bool accept999)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    AttrGuard guard(d);
    PwElement e = d->ElementByNo(elmNo);
    if (!e.IsValid())
        return false;
    // The old label mark is accepted before the kind and type are looked at, so with accept999 an
    // element of another type or without a group passes too.
    if (accept999 && e.GetUserAreaInt(0) == OldPartLabelMark)
        return true;
    int kind = 0;
    if (!GetElementKind(elmNo, kind, d) || !IsPartCode(kind, -1))
        return false;
    return e.Type() == ElmText && e.GetUserAreaStr(2) == PartTextMark;
}

// Fills only the fields that belong to the element's type, so a reused record keeps old values in
// the others. Types without a case, such as hatches, still give true with just the type set.
bool ReadElementGeometry(PwDocument* pw, int elmNo, short& elementType, ElementGeometry& geo)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    PwElement e = d->ElementByNo(elmNo);
    if (!e.IsValid())
        return false;
    elementType = short(e.Type());
    geo.ElementType = elementType;
    ShapeRecord& s = geo.Shape;
    switch (elementType) {
    case ElmPoint:
        return e.GetPointData(s.PointX, s.PointY);
    case ElmLine:
        return e.GetLineData(s.X[0], s.Y[0], s.X[1], s.Y[1]);
    case ElmCircle:
        return e.GetCircleData(s.CenterX, s.CenterY, s.Radius);
    case ElmArc: {
        if (!e.GetArcData(s.CenterX, s.CenterY, s.Radius, s.StartAngle, s.EndAngle))
            return false;
        d->GetAngPos(s.CenterX, s.CenterY, s.StartAngle, s.Radius, s.X[0], s.Y[0]);
        d->GetAngPos(s.CenterX, s.CenterY, s.EndAngle, s.Radius, s.X[1], s.Y[1]);
        // An arc running through 0 degrees has its end lifted by a full turn before halving. From
        // 300 to 100 the end becomes 460 and the middle 380, which is brought back to 20; halving
        // the raw angles would give 200, on the opposite side.
        const double end = s.StartAngle > s.EndAngle ? s.EndAngle + 360 : s.EndAngle;
        double mid = s.StartAngle + (end - s.StartAngle) / 2;
        if (mid > 360)
            mid -= 360;
        d->GetAngPos(s.CenterX, s.CenterY, mid, s.Radius, s.MidX, s.MidY);
        return true;
    }
    case ElmPoly: {
        int n = 0;
        Vd x, y;
        if (!e.GetPolyData(n, 0, x, y))
            return false;
        // The spare entry keeps the vectors from being empty for a count of 0, so take the number
        // of vertices from PolyCount.
        x.assign(size_t(std::max(n, 0)) + 1, 0.0);
        y.assign(size_t(std::max(n, 0)) + 1, 0.0);
        if (!e.GetPolyData(n, n, x, y))
            return false;
        s.PolyCount = short(n);
        s.PolyX = x;
        s.PolyY = y;
        return true;
    }
    case ElmString:
        return e.GetStringData(s.PointX, s.PointY, s.Text);
    case ElmText: {
        int lines = 0;
        if (!e.GetTextData(lines, 1, s.PointX, s.PointY, s.Text))
            return false;
        // The style is read from the control's current attributes, so the element's own are loaded
        // first and the guard restores the previous ones on return.
        AttrGuard guard(d);
        ApplyElementAttr(d, elmNo);
        TextStyleRecord& t = geo.TextStyle;
        t.Font = d->TextFont();
        t.Angle = d->TextAngle();
        t.Height2 = d->TextHeight2();
        t.Width2 = d->TextWidth2();
        t.Pitch2 = d->TextPitch2();
        t.LinePitch2 = d->TextLinePitch2();
        t.Italic = d->TextItalic();
        t.Underline = d->TextUnderLine();
        t.Position = short(d->TextPosition());
        t.ArrowSize2 = d->TextArrowSize2();
        t.ArrowType = short(d->TextArrowType());
        t.FrameFixed = d->TextFrameFixed();
        t.FrameType = short(d->TextFrameType());
        t.FrameSize2 = d->TextFrameSize2();
        t.TextColor = short(d->TextColor());
        t.FrameColor = short(d->TextFrameColor());
        t.ArrowColor = short(d->TextArrowColor());
        return true;
    }
    default:
        return true;
    }
}

bool GetElementAttrRecord(int elmNo, short& elementType, ElementGeometry& geo, PwDocument* pw, bool readAttr)
{
    PwDocument* d = use(pw);
    // d may still be null here. ReadElementGeometry then finds no active drawing either and
    // returns false, so the d-> below is reached only with a document. With readAttr false, the
    // colour, line type, width and layer in geo stay as they were.
    if (!ReadElementGeometry(d, elmNo, elementType, geo))
        return false;
    if (!readAttr)
        return true;
    int color = 0, lineType = 0, lineWidth = 0, layer = 0;
    double value = 0;
    if (!d->ElementByNo(elmNo).GetAttr(color, lineType, lineWidth, value, layer))
        return false;
    geo.Color = short(color);
    geo.LineType = short(lineType);
    geo.LineWidth = short(lineWidth);
    geo.Layer = short(layer);
    return true;
}

// Makes the element's attributes the control's current ones and does not restore anything, so a
// caller that needs the previous ones must push them first. If the element's attributes can't be
// set, the current ones simply stay.
void ApplyElementAttr(PwDocument* pw, int elmNo)
{
    PwDocument* d = use(pw);
    if (!d || !d->SetElmAttr(elmNo))
        return;
    // A dimension's text angle is kept in its user area, so it is set separately after the other
    // attributes.
    if (d->ElementByNo(elmNo).Type() == ElmDimension) {
        mdlZsh2::DimensionAttrRecord rec;
        if (mdlZsh2::ReadDimensionUserArea(elmNo, rec, d))
            d->DimAngle(rec.TextAngle);
    }
}

// The point (x, y) matters only for a polyline, where it chooses the segment whose ends come out;
// a line gives its two ends wherever the point is. Works on the active drawing only.
bool GetElementEndPoints(int elmNo, double x, double y, double& x1, double& y1, double& x2, double& y2)
{
    PwDocument* d = mdlGlobal::ActiveDocument();
    if (!d)
        return false;
    PwElement e = d->ElementByNo(elmNo);
    if (e.Type() == ElmLine)
        return e.GetLineData(x1, y1, x2, y2);
    if (e.Type() != ElmPoly)
        return false;
    Vd px, py;
    if (!polyVertices(e, px, py))
        return false;
    // Segments whose foot is 10000 or more away don't count, so a point far from the polyline
    // gives false. FindNearestPolySegment has no such limit.
    const int found = nearestSegment(*d, px, py, x, y, 10000);
    if (found < 0)
        return false;
    x1 = px[size_t(found - 1)];
    y1 = py[size_t(found - 1)];
    x2 = px[size_t(found)];
    y2 = py[size_t(found)];
    return true;
}

bool FindNearestPolySegment(PwDocument* pw, double x, double y, const PwElement& poly, int& segment)
{
    segment = -1;
    PwDocument* d = use(pw);
    if (!d)
        return false;
    Vd px, py;
    if (!polyVertices(poly, px, py))
        return false;
    segment = nearestSegment(*d, px, py, x, y, std::numeric_limits<double>::infinity());
    return segment >= 0;
}

// Works from the record alone, without a drawing. From 350 to 10 degrees the sweep of -340 becomes
// 20 and the angle 360, which is returned as 0, so the result stays below 360 for start angles
// from 0 up to 360. On false, x and y are not set.
bool GetArcPipeMidPoint(const ElementGeometry& arc, double& angle, double& x, double& y)
{
    const ShapeRecord& s = arc.Shape;
    if (!std::isfinite(s.StartAngle) || !std::isfinite(s.EndAngle) || !std::isfinite(s.Radius)) {
        angle = 0;
        return false;
    }
    double sweep = s.EndAngle - s.StartAngle;
    if (sweep < 0)
        sweep += 360;
    angle = s.StartAngle + sweep / 2;
    if (angle >= 360)
        angle -= 360;
    const double r = angle * M_PI / 180;
    x = s.CenterX + s.Radius * std::cos(r);
    y = s.CenterY + s.Radius * std::sin(r);
    return true;
}

bool GetGroupExtent(PwDocument* pw, const QString& groupName, Vd& extent)
{
    PwDocument* d = use(pw);
    // The caller must pass extent with at least four entries; it is not resized here and stays
    // unchanged on false.
    if (!d || extent.size() < 4)
        return false;
    PwElements members = d->ElementsOfGroup(groupName);
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < members.Count(); ++i) {
        PwElement e = members.Item(i);
        const int t = e.Type();
        // Only points, lines, circles, arcs and polylines count, so texts and dimensions in the
        // group don't widen the box.
        if (t < 1 || t > 5)
            continue;
        double x1, y1, x2, y2;
        if (!e.GetArea(x1, y1, x2, y2))
            continue;
        // The first box starts the extent. Starting from the zeros instead would pull the origin
        // into every result.
        if (!any) {
            minX = x1, minY = y1, maxX = x2, maxY = y2;
            any = true;
        } else {
            minX = std::min(minX, x1), minY = std::min(minY, y1);
            maxX = std::max(maxX, x2), maxY = std::max(maxY, y2);
        }
    }
    if (!any)
        return false;
    extent[0] = minX, extent[1] = minY, extent[2] = maxX, extent[3] = maxY;
    return true;
}

bool GetPickRectangle(PwDocument* pw, double x, double y, Vd& rect)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    // Half the pick box in drawing units: a size of 10 pixels at 0.5 units per pixel gives 2.5 to
    // each side. The division by 2.0 keeps the half pixel of an odd size.
    const double b = d->SelectAreaSize() / 2.0 * d->UnitsPerPixel();
    rect.assign(5, 0.0);
    rect[0] = x - b, rect[1] = y - b, rect[2] = x + b, rect[3] = y + b;
    return true;
}

// The list holds what the control's latest change touched, so call this straight after the
// operation in question. count and elmNos are written only on success.
bool GetNewElementNumbers(int& count, Vi& elmNos, PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    Vi groups, nos;
    const int n = d->GetUpdatedElmNo(0, groups, nos);
    if (n <= 0)
        return false;
    groups.assign(size_t(n), 0);
    nos.assign(size_t(n), 0);
    if (d->GetUpdatedElmNo(n, groups, nos) == 0)
        return false;
    count = n;
    elmNos = nos;
    return true;
}

bool MoveElementsAndRenumber(int count, Vi& elmNos, double baseX, double baseY, double scale, PwDocument* pw,
                             double angle, bool targetGiven, double targetX, double targetY, bool flag)
{
    PwDocument* d = use(pw);
    if (!d || count < 0 || size_t(count) > elmNos.size())
        return false;
    // Without a target the base point serves as one, so the elements are turned and scaled about
    // it without being shifted.
    const double tx = targetGiven ? targetX : baseX, ty = targetGiven ? targetY : baseY;
    if (!d->EditMove(count, elmNos, baseX, baseY, angle, scale, flag, tx, ty))
        return false;
    int n = 0;
    Vi nos;
    // A move may give the elements new numbers, and elmNos must follow or later calls would use
    // the old ones. When no updated numbers are listed, the old list stays and the move still
    // counts as done.
    if (GetNewElementNumbers(n, nos, d))
        elmNos = nos;
    return true;
}

bool SelectGroupElementsByType(const QString& groupName, int& count, short add, short filter, PwDocument* pw)
{
    count = 0;
    PwDocument* d = use(pw);
    if (!d)
        return false;
    PwElements members = d->ElementsOfGroup(groupName);
    // Members are sorted first and the selection changed afterwards. count is the number whose
    // state changes, not the size of the group: with 5 fitting members, 2 of them selected, adding
    // gives 3 and removing gives 2.
    Vi selected, unselected;
    for (int i = 0; i < members.Count(); ++i) {
        PwElement e = members.Item(i);
        const int t = e.Type();
        if (t <= 0 || t == ElmGroupRecord || t >= ElmSpline)
            continue;
        if (filter == 0 && t == ElmPaint)
            continue;
        if (filter == 2 && t != ElmPaint)
            continue;
        (e.IsSelected() ? selected : unselected).push_back(e.ElmNo());
    }
    if (add == -1) {
        for (int n : selected)
            d->RemoveSelect(n);
        count = int(selected.size());
    } else {
        for (int n : unselected)
            d->AddSelect(n);
        count = int(unselected.size());
    }
    return true;
}

namespace {
// Breaks an element with the given operation and lists what it left, newest first.
template <typename Decompose>
bool decomposeCopy(PwDocument* d, int elmNo, int& count, Vi& elmNos, bool copyFirst, bool nestParts, Decompose op)
{
    if (!d)
        return false;
    if (copyFirst && !copyInPlace(d, elmNo))
        return false;
    // Noted after the copy and before the break-up, so the copy itself is not listed among the
    // pieces. Taken any earlier, it would let the copy in.
    const int last = d->lastElmNo();
    if (!op(d, elmNo))
        return false;
    Vi out;
    collectNewer(d, last, out, nestParts);
    elmNos = out;
    count = int(out.size());
    return true;
}
}  // namespace

// Parts nested in the part are broken up as well, down to plain elements wherever the break-up
// succeeds. With copyFirst false the element itself is broken, not a copy.
bool DecomposePartCopy(PwDocument* pw, int elmNo, int& count, Vi& elmNos, bool copyFirst)
{
    return decomposeCopy(use(pw), elmNo, count, elmNos, copyFirst, true,
                         [](PwDocument* d, int n) { return d->PartDecomp(n); });
}

bool DecomposeHatchCopy(PwDocument* pw, int elmNo, int& count, Vi& elmNos, bool copyFirst)
{
    return decomposeCopy(use(pw), elmNo, count, elmNos, copyFirst, false,
                         [](PwDocument* d, int n) { return d->HatchDecomp(n, false, false, 0.0, 0); });
}

bool ExplodeLineTypeElement(PwDocument* pw, int elmNo, int mode, int& count, Vi& elmNos, bool copyFirst)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    // Needed because ApplyElementAttr below changes the current attributes for each line that is
    // redrawn.
    AttrGuard guard(d);
    if (copyFirst && !copyInPlace(d, elmNo))
        return false;
    const int last = d->lastElmNo();
    const int before = d->liveCount();
    if (!d->DecomposeLineType(elmNo, mode))
        return false;
    Vi pieces;
    if (d->liveCount() == before)
        pieces.push_back(last);
    else
        collectNewer(d, last, pieces, false);

    // Collinear pieces that meet end to start become one line again.
    struct Line {
        int no;
        double x1, y1, x2, y2, angle;
    };
    std::vector<Line> accepted;
    Vi others;
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.1; };
    for (int n : pieces) {
        PwElement e = d->ElementByNo(n);
        if (e.Type() != ElmLine) {
            others.push_back(n);
            continue;
        }
        Line l{n, 0, 0, 0, 0, 0};
        e.GetLineData(l.x1, l.y1, l.x2, l.y2);
        l.angle = d->GetVectAngle(l.x2 - l.x1, l.y2 - l.y1);
        bool merged = false;
        // The first accepted line sharing an end with the piece, within 0.1 in x and y, decides:
        // parallel ones are joined, otherwise the piece is kept as a line of its own.
        for (Line& a : accepted) {
            int kase = -1;
            if (near(a.x2, l.x1) && near(a.y2, l.y1))
                kase = 3;
            else if (near(a.x1, l.x2) && near(a.y1, l.y2))
                kase = 2;
            else if (near(a.x2, l.x2) && near(a.y2, l.y2))
                kase = 1;
            else if (near(a.x1, l.x1) && near(a.y1, l.y1))
                kase = 0;
            if (kase < 0)
                continue;
            // Copies are passed, so the stored angles can't be changed by the call.
            double aa = a.angle, la = l.angle;
            if (!mdlGeometry::IsAngleParallel(aa, la))
                break;
            // The accepted line's shared end moves to the piece's far end. With (0,0)-(10,0)
            // accepted, the piece (10,0)-(25,0) is case 3 and makes it (0,0)-(25,0). Only the
            // record grows here; the drawing follows in the last loop.
            switch (kase) {
            case 3: a.x2 = l.x2, a.y2 = l.y2; break;
            case 2: a.x1 = l.x1, a.y1 = l.y1; break;
            case 1: a.x2 = l.x1, a.y2 = l.y1; break;
            default: a.x1 = l.x2, a.y1 = l.y2; break;
            }
            d->Delete(1, {l.no});
            merged = true;
            break;
        }
        if (!merged)
            accepted.push_back(l);
    }
    Vi result;
    for (int n : others)
        if (!d->IsDeleted(n))
            result.push_back(n);
    for (const Line& a : accepted) {
        // Attributes have to be taken from the old line before it is deleted, so that the new one
        // can be added with them. Unjoined lines are redrawn too, so the line numbers in the
        // result are all new.
        ApplyElementAttr(d, a.no);
        const int nn = d->AddLine(a.x1, a.y1, a.x2, a.y2);
        d->Delete(1, {a.no});
        if (nn > 0)
            result.push_back(nn);
    }
    elmNos = result;
    count = int(result.size());
    return true;
}

}  // namespace mdlZsh
