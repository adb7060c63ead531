/*
 * Gives callers access to one element, or a list of them, through light handles. A handle either
 * owns a record that belongs to no document or names a document and an element number, and the
 * record is looked up for each call. Getters report false, zero or an empty value if there is no
 * record or it has the wrong type. Setters work only on document elements and make their change
 * inside the document's modify(). The lists at the end keep the same two forms when they are
 * filtered.
 */
#include "PwElement.h"

#include "PwCompose.h"
#include "PwDocument.h"
#include "PwGeometry.h"
#include "PwUserArea.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace pw;

namespace {

// Setters that take a layer test it before touching the record, so a wrong number changes nothing.
bool layerOk(int layer) { return layer >= 0 && layer < kLayerCount; }

// Writes up to room points of g into x and y; room 0 only counts.
void points(const std::vector<double>& g, int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y)
{
    // The count is the full number of points even if room is smaller: 5 points with room for 3 set
    // nCount to 5 and copy 3. A caller can ask with room 0 first and then again with enough.
    nCount = int(g.size() / 2);
    // A negative room counts as 0, and one too large is cut to the points there are.
    const int k = std::clamp(nRoom, 0, nCount);
    // The vectors grow if needed but never shrink, so entries past the copied points keep what the
    // caller had in them.
    x.resize(std::max(x.size(), size_t(k)));
    y.resize(std::max(y.size(), size_t(k)));
    for (int i = 0; i < k; ++i) {
        x[size_t(i)] = g[size_t(2 * i)];
        y[size_t(i)] = g[size_t(2 * i + 1)];
    }
}

} // namespace

// An owned record takes precedence over the document. Both forms may be absent, as in a
// default-made handle, so each caller tests for null.
const Elm* PwElement::rec() const
{
    if (own_)
        return own_.get();
    return doc_ ? doc_->elm(no_) : nullptr;
}

int PwElement::Type() const
{
    const Elm* e = rec();
    return e ? e->type : 0;
}

int PwElement::ElmNo() const
{
    // Owned records have no place in a document, and 0 is no element number there, since numbering
    // starts at 1.
    return own_ ? 0 : no_;
}

bool PwElement::Visible() const
{
    // Group records and part definitions are never drawn.
    const Elm* e = rec();
    // The type test means that setting the flag on a group record or part definition still leaves
    // it reported as not visible.
    return e && e->visible && e->type != kGroupRec && e->type != kPartDef;
}

void PwElement::Visible(bool b)
{
    if (doc_ && !own_)
        doc_->modify(no_, [&](Elm& x) {
            // Returning false tells modify() that nothing was changed when the flag already has
            // this value.
            if (x.visible == b)
                return false;
            x.visible = b;
            return true;
        });
}

bool PwElement::Selected() const
{
    return doc_ && !own_ && doc_->isSelected(no_);
}

// On failure the arguments are left as they were, which holds for the other getters of this form
// as well unless noted.
bool PwElement::GetAttr(int& color, int& lineType, int& lineWidth, double& dValue, int& layer) const
{
    const Elm* e = rec();
    if (!e)
        return false;
    color = e->attr.color;
    lineType = e->attr.lineType;
    lineWidth = e->attr.lineWidth;
    dValue = e->attr.value;
    layer = e->attr.layer;
    return true;
}

// Leaves attr.value alone; to set that too, SetElementAttr() is the one to use. Only the layer is
// checked, while colour, line type and width are stored as given.
bool PwElement::SetAttr(int color, int lineType, int lineWidth, int layer)
{
    if (!doc_ || own_ || !layerOk(layer))
        return false;
    return doc_->modify(no_, [&](Elm& x) {
        x.attr.color = color;
        x.attr.lineType = lineType;
        x.attr.lineWidth = lineWidth;
        x.attr.layer = layer;
        return true;
    });
}

// The pitch here and the real width in SetAttrEx() go to the same field, attr.value, so setting
// one replaces the other.
bool PwElement::SetAttr2(int color, int lineType, int lineWidth, double dPitch, int layer)
{
    return SetElementAttr(color, lineType, lineWidth, dPitch, layer);
}

bool PwElement::SetAttrEx(int color, int lineType, int lineWidthNo, double dRealWidth, int layer)
{
    return SetElementAttr(color, lineType, lineWidthNo, dRealWidth, layer);
}

bool PwElement::SetElementAttr(int color, int lineType, int lineWidth, double dValue, int layer)
{
    // An infinite or NaN value would spread into later calculations, so it is refused.
    if (!doc_ || own_ || !layerOk(layer) || !std::isfinite(dValue))
        return false;
    return doc_->modify(no_, [&](Elm& x) {
        // Replaces the whole attribute record, not single fields: a field added to it later would
        // be reset to its default here unless it is named too.
        x.attr = {.value = dValue, .color = color, .lineType = lineType, .lineWidth = lineWidth, .layer = layer};
        return true;
    });
}

bool PwElement::ChangeAttr(int color, int lineType, int lineWidth, int layer)
{
    return SetAttr(color, lineType, lineWidth, layer);
}

bool PwElement::SetRGBColor(int64_t rgb)
{
    // -1 is allowed and takes the element's own colour away, after which GetPaintColor() goes by
    // the palette. Other values must fit in 24 bits.
    if (!doc_ || own_ || rgb < -1 || rgb > 0xFFFFFF)
        return false;
    return doc_->modify(no_, [&](Elm& x) {
        x.rgb = rgb;
        return true;
    });
}

// The element's own colour comes first, then the palette entry of its colour number. The result 0
// can mean black as well as no record or no document.
int64_t PwElement::GetPaintColor() const
{
    const Elm* e = rec();
    if (!e)
        return 0;
    if (e->rgb >= 0)
        return e->rgb;
    return doc_ ? doc_->PaletteColor(e->attr.color) : 0;
}

bool PwElement::SetPaintColor(int64_t rgb)
{
    // Refuses -1 too, so this call can set a colour but not remove one.
    return rgb >= 0 && SetRGBColor(rgb);
}

bool PwElement::PartMember() const
{
    const Elm* e = rec();
    return e && e->partMember;
}

void PwElement::PartMember(bool b)
{
    if (doc_ && !own_)
        doc_->modify(no_, [&](Elm& x) {
            x.partMember = b;
            return true;
        });
}

bool PwElement::GetPointData(double& x, double& y) const
{
    const Elm* e = rec();
    if (!e || e->type != kPoint)
        return false;
    // The type test is the only guard before these reads. Records must therefore hold the numbers
    // of their type: 2 for a point, 4 for a line, 3 for a circle, 5 for an arc.
    x = e->g[0];
    y = e->g[1];
    return true;
}

bool PwElement::GetLineData(double& x1, double& y1, double& x2, double& y2) const
{
    const Elm* e = rec();
    if (!e || e->type != kLine)
        return false;
    x1 = e->g[0];
    y1 = e->g[1];
    x2 = e->g[2];
    y2 = e->g[3];
    return true;
}

bool PwElement::GetCircleData(double& cx, double& cy, double& r) const
{
    const Elm* e = rec();
    if (!e || e->type != kCircle)
        return false;
    cx = e->g[0];
    cy = e->g[1];
    r = e->g[2];
    return true;
}

bool PwElement::GetArcData(double& cx, double& cy, double& r, double& start, double& end) const
{
    const Elm* e = rec();
    if (!e || e->type != kArc)
        return false;
    cx = e->g[0];
    cy = e->g[1];
    r = e->g[2];
    start = e->g[3];
    end = e->g[4];
    return true;
}

bool PwElement::GetPolyData(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y) const
{
    const Elm* e = rec();
    // These five types keep a plain list of points in g. For curves these are the defining points,
    // not the drawn line; GetCurvePiece() gives that.
    if (!e || !(e->type == kPoly || e->type == kBezier || e->type == kSpline || e->type == kHatch || e->type == kPaint))
        return false;
    points(e->g, nCount, nRoom, x, y);
    return true;
}

bool PwElement::GetEllipsData(double& cx, double& cy, double& r1, double& r2, double& angle) const
{
    const Elm* e = rec();
    // An elliptic arc is accepted as well and gives its full ellipse, which GetEllipsArcData()
    // builds on.
    if (!e || (e->type != kEllipse && e->type != kEllipseArc))
        return false;
    cx = e->g[0];
    cy = e->g[1];
    r1 = e->g[2];
    r2 = e->g[3];
    angle = e->g[4];
    return true;
}

bool PwElement::GetEllipsArcData(double& cx, double& cy, double& r1, double& r2, double& angle, double& start,
                                 double& end) const
{
    const Elm* e = rec();
    if (!e || (e->type != kEllipseArc && e->type != kEllipse))
        return false;
    // The result can be ignored, because both types let through above are accepted there too.
    GetEllipsData(cx, cy, r1, r2, angle);
    // A full ellipse has no end angles in its record and is reported as running from 0 to 360.
    start = e->type == kEllipseArc ? e->g[5] : 0;
    end = e->type == kEllipseArc ? e->g[6] : 360;
    return true;
}

bool PwElement::GetBezierData(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y) const
{
    const Elm* e = rec();
    if (!e || e->type != kBezier)
        return false;
    points(e->g, nCount, nRoom, x, y);
    return true;
}

bool PwElement::GetSplineData(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y) const
{
    const Elm* e = rec();
    if (!e || e->type != kSpline)
        return false;
    points(e->g, nCount, nRoom, x, y);
    return true;
}

int PwElement::GetCurvePieceCount() const
{
    const int t = Type();
    return t == kBezier || t == kSpline ? 1 : 0;
}

// Gives the curve as drawn, flattened to points. There is one piece at most, so only index 0 is
// valid. Unlike points(), it sizes the vectors to exactly the points returned.
bool PwElement::GetCurvePiece(int i, int& nCount, std::vector<double>& x, std::vector<double>& y) const
{
    const Elm* e = rec();
    if (!e || i != 0 || GetCurvePieceCount() == 0)
        return false;
    std::vector<geo::Path> ps;
    geo::flatten(*e, ps);
    if (ps.empty())
        return false;
    nCount = int(ps[0].size());
    x.resize(ps[0].size());
    y.resize(ps[0].size());
    for (size_t k = 0; k < ps[0].size(); ++k) {
        x[k] = ps[0][k].x;
        y[k] = ps[0][k].y;
    }
    return true;
}

bool PwElement::GetStringData(double& x, double& y, QString& text) const
{
    const Elm* e = rec();
    if (!e || (e->type != kString && e->type != kText) || e->g.size() < 2)
        return false;
    // The base point of a text is the last pair in g, as in the DXF writer; other points may come
    // before it.
    x = e->g[e->g.size() - 2];
    y = e->g[e->g.size() - 1];
    text = e->ex().text;
    return true;
}

bool PwElement::GetTextData(int& nLineCount, int nLine, double& x, double& y, QString& text) const
{
    const Elm* e = rec();
    if (!e || (e->type != kString && e->type != kText) || e->g.size() < 2)
        return false;
    QString s = e->ex().text;
    // The pair has to be replaced first, or it would count as two breaks. "A\r\nB\nC" gives three
    // lines.
    s.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    s.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QStringList lines = s.split(QLatin1Char('\r'));
    nLineCount = int(lines.size());
    // The line count is already set here, so a caller learns it even when the line asked for does
    // not exist.
    if (nLine < 0 || nLine > nLineCount)
        return false;
    const double ax = e->g[e->g.size() - 2], ay = e->g[e->g.size() - 1];
    if (nLine <= 1) {
        x = ax;
        y = ay;
        text = nLine == 0 ? e->ex().text : lines[0];
        return true;
    }
    // Later lines stand one line pitch further down, across the text's direction.
    const TextAttr t = e->ex().textAttr ? *e->ex().textAttr : TextAttr{};
    const double step = (nLine - 1) * (t.height2 + t.linePitch2), a = t.angle * 3.14159265358979323846 / 180.0;
    x = ax + step * std::sin(a);
    y = ay - step * std::cos(a);
    text = lines[nLine - 1];
    return true;
}

bool PwElement::GetTextData(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y,
                            QString& text) const
{
    const Elm* e = rec();
    if (!e || (e->type != kString && e->type != kText))
        return false;
    // An empty point list is no failure here: the count is 0 and the text is still returned.
    points(e->g, nCount, nRoom, x, y);
    text = e->ex().text;
    return true;
}

bool PwElement::GetTextPoints(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y,
                              QString& text) const
{
    return GetTextData(nCount, nRoom, x, y, text);
}

// For texts the area covers the text boxes only, whereas GetExtent() goes by geo::bbox(). For
// other types the two are the same.
bool PwElement::GetArea(double& x1, double& y1, double& x2, double& y2) const
{
    const Elm* e = rec();
    if (!e || (e->type != kText && e->type != kString))
        return GetExtent(x1, y1, x2, y2);
    std::vector<geo::Path> boxes;
    geo::textBoxes(*e, boxes);
    Box b;
    for (const auto& p : boxes)
        for (const auto& q : p)
            b.add(q.x, q.y);
    // The box stays invalid if no point was added, and the arguments are then left alone.
    if (!b.valid)
        return false;
    x1 = b.x1;
    y1 = b.y1;
    x2 = b.x2;
    y2 = b.y2;
    return true;
}

bool PwElement::GetExtent(double& x1, double& y1, double& x2, double& y2) const
{
    const Elm* e = rec();
    if (!e)
        return false;
    const Box b = geo::bbox(*e);
    if (!b.valid)
        return false;
    x1 = b.x1;
    y1 = b.y1;
    x2 = b.x2;
    y2 = b.y2;
    return true;
}

bool PwElement::GetPartData(QString& name, int& nPos, int& nCount, std::vector<double>& x, std::vector<double>& y,
                            double& angle, double& scale, bool& mirror) const
{
    const Elm* e = rec();
    // sc must hold four numbers: the angle at 0, the scale at 1 and the mirror flag at 3. The one
    // at 2 is not handed out.
    if (!e || e->type != kPart || e->ex().sc.size() < 4)
        return false;
    name = e->ex().name;
    nPos = e->ex().kind;
    // The room is the full point count, so nothing is cut off and the caller need not ask twice.
    points(e->g, nCount, e->pointCount(), x, y);
    angle = e->ex().sc[0];
    scale = e->ex().sc[1];
    mirror = e->ex().sc[3] != 0;
    return true;
}

bool PwElement::GetPartDefData(QString& name, int& nCount, std::vector<double>& x, std::vector<double>& y) const
{
    const Elm* e = rec();
    if (!e || e->type != kPartDef)
        return false;
    name = e->ex().name;
    points(e->g, nCount, e->pointCount(), x, y);
    return true;
}

// Each component is moved into a record of its own. The result therefore does not depend on the
// document, and since these are owned records, setters on them fail.
PwElements PwElement::CompElements() const
{
    const Elm* e = rec();
    std::vector<std::shared_ptr<const Elm>> v;
    if (e)
        for (Elm& c : components(*e))
            v.push_back(std::make_shared<const Elm>(std::move(c)));
    return PwElements(std::move(v));
}

PwElements PwElement::BoundaryElements() const
{
    const Elm* e = rec();
    // Only the numbers are passed on; the records are looked up when an item is used. Without a
    // record the list is empty.
    return PwElements(doc_, e ? e->ex().refs : std::vector<int>{});
}

bool PwElement::GetDimKind(int& kind) const
{
    const Elm* e = rec();
    if (!e || e->type != kDim)
        return false;
    // The raw kind, including the 10 that the other dimension getters take apart.
    kind = e->ex().kind;
    return true;
}

bool PwElement::GetLenDimData(int& nDimType, int& nDefCount, std::vector<double>& dDefX, std::vector<double>& dDefY,
                              int nDefRoom, int& nDspCount, std::vector<double>& dDspX, std::vector<double>& dDspY,
                              int nDspRoom, QString& cStr) const
{
    const Elm* e = rec();
    if (!e || e->type != kDim || e->ex().kind % 10 > 2)
        return false;
    const int k = e->ex().kind;
    // The kind counted from 1, with the 10 kept: kind 2 gives 3 and kind 12 gives 13.
    nDimType = k % 10 + 1 + (k >= 10 ? 10 : 0);
    points(e->g, nDefCount, nDefRoom, dDefX, dDefY);
    points(e->ex().xy2, nDspCount, nDspRoom, dDspX, dDspY);
    cStr = e->ex().text;
    return true;
}

// For kinds 3 to 5, with or without the added 10. sc holds the centre and the radius, so three
// numbers are required.
bool PwElement::GetRadDimData(int& nDimType, double& cx, double& cy, double& r, int& nDefCount,
                              std::vector<double>& dDefX, std::vector<double>& dDefY, int& nDspCount,
                              std::vector<double>& dDspX, std::vector<double>& dDspY, QString& cStr) const
{
    const Elm* e = rec();
    if (!e || e->type != kDim || e->ex().kind % 10 < 3 || e->ex().kind % 10 > 5 || e->ex().sc.size() < 3)
        return false;
    const int k = e->ex().kind;
    // Counted from 1 within the radial kinds: kind 3 gives 1 and kind 14 gives 12.
    nDimType = k % 10 - 2 + (k >= 10 ? 10 : 0);
    cx = e->ex().sc[0];
    cy = e->ex().sc[1];
    r = e->ex().sc[2];
    points(e->g, nDefCount, e->pointCount(), dDefX, dDefY);
    points(e->ex().xy2, nDspCount, int(e->ex().xy2.size() / 2), dDspX, dDspY);
    cStr = e->ex().text;
    return true;
}

bool PwElement::GetAngDimData(double& sx, double& sy, double& cx, double& cy, double& ex, double& ey,
                              int& nDefCount, std::vector<double>& dDefX, std::vector<double>& dDefY,
                              int& nDspCount, std::vector<double>& dDspX, std::vector<double>& dDspY,
                              QString& cStr) const
{
    const Elm* e = rec();
    // The kind must be exactly 6 here; the added 10 is not accepted as it is for lengths and
    // radii. sc holds three points: start, centre and end.
    if (!e || e->type != kDim || e->ex().kind != 6 || e->ex().sc.size() < 6)
        return false;
    const auto& s = e->ex().sc;
    sx = s[0];
    sy = s[1];
    cx = s[2];
    cy = s[3];
    ex = s[4];
    ey = s[5];
    points(e->g, nDefCount, e->pointCount(), dDefX, dDefY);
    points(e->ex().xy2, nDspCount, int(e->ex().xy2.size() / 2), dDspX, dDspY);
    cStr = e->ex().text;
    return true;
}

bool PwElement::GetFilDimData(double& sx, double& sy, double& ex, double& ey, int& nDefCount,
                              std::vector<double>& dDefX, std::vector<double>& dDefY, QString& cStr) const
{
    const Elm* e = rec();
    // Kind 7 keeps two points in sc and has no display points to return.
    if (!e || e->type != kDim || e->ex().kind != 7 || e->ex().sc.size() < 4)
        return false;
    const auto& s = e->ex().sc;
    sx = s[0];
    sy = s[1];
    ex = s[2];
    ey = s[3];
    points(e->g, nDefCount, e->pointCount(), dDefX, dDefY);
    cStr = e->ex().text;
    return true;
}

QString PwElement::GetGroupData() const
{
    const Elm* e = rec();
    return e ? e->group.str() : QString();
}

bool PwElement::SetTag(int nTag)
{
    if (!doc_ || own_)
        return false;
    return doc_->modify(no_, [&](Elm& x) {
        x.tag = nTag;
        return true;
    });
}

int PwElement::GetTag() const
{
    const Elm* e = rec();
    return e ? e->tag : 0;
}

double PwElement::GetZOrder() const
{
    const Elm* e = rec();
    return e ? e->z : 0;
}

bool PwElement::ZOrderMove(int n)
{
    // Only 1 and 2 are valid, and they choose the end to move to: moveToEnd() gets true for 1 and
    // false for 2.
    if (!doc_ || own_ || (n != 1 && n != 2))
        return false;
    return doc_->moveToEnd(no_, n == 1);
}

bool PwElement::SetUserAreaInt(int offset, int value)
{
    // Checked before the value is narrowed to 16 bits, where 40000 would silently turn into
    // -25536.
    if (!doc_ || own_ || value < -32768 || value > 32767)
        return false;
    // The result of setI2() is handed to modify(), so a write that did not take place is not
    // reported as a change. The other area setters do the same.
    return doc_->modify(no_, [&](Elm& x) { return ua::setI2(x.areaMut(), offset, int16_t(value)); });
}

int PwElement::GetUserAreaInt(int offset) const
{
    const Elm* e = rec();
    // 0 is returned without a record too, so it does not prove that a 0 was stored.
    return e ? ua::getI2(e->area(), offset) : 0;
}

bool PwElement::SetUserAreaLong(int offset, int value)
{
    if (!doc_ || own_)
        return false;
    return doc_->modify(no_, [&](Elm& x) { return ua::setI4(x.areaMut(), offset, value); });
}

int PwElement::GetUserAreaLong(int offset) const
{
    const Elm* e = rec();
    return e ? ua::getI4(e->area(), offset) : 0;
}

bool PwElement::SetUserAreaDouble(int offset, double value)
{
    if (!doc_ || own_)
        return false;
    return doc_->modify(no_, [&](Elm& x) { return ua::setR8(x.areaMut(), offset, value); });
}

double PwElement::GetUserAreaDouble(int offset) const
{
    const Elm* e = rec();
    return e ? ua::getR8(e->area(), offset) : 0;
}

bool PwElement::SetUserAreaStr(int offset, const QString& value)
{
    if (!doc_ || own_)
        return false;
    return doc_->modify(no_, [&](Elm& x) { return ua::setStr(x.areaMut(), offset, value); });
}

QString PwElement::GetUserAreaStr(int offset) const
{
    const Elm* e = rec();
    return e ? ua::getStr(e->area(), offset) : QString();
}

int PwElement::GetUserAreaSize() const
{
    const Elm* e = rec();
    return e ? ua::size(e->area()) : 0;
}

bool PwElement::ClearUserArea()
{
    if (!doc_ || own_)
        return false;
    return doc_->modify(no_, [&](Elm& x) {
        // Drops the whole area instead of overwriting its contents.
        x.ua.reset();
        return true;
    });
}

// ---------------------------------------------------------------- collections

PwElement PwElements::Item(int i) const
{
    // Indexes start at 0. One out of range gives an empty handle, whose getters all report that
    // there is nothing.
    if (i < 0 || i >= Count())
        return PwElement();
    if (!own_.empty())
        return PwElement(own_[size_t(i)]);
    return PwElement(doc_, nos_[size_t(i)]);
}

// Shared by the selections below. The result has the same form as the list it came from, owned
// records or document numbers, and keeps the order.
template <typename F>
PwElements PwElements::filter(F&& keep) const
{
    if (!own_.empty()) {
        std::vector<std::shared_ptr<const Elm>> v;
        for (const auto& e : own_)
            if (keep(*e))
                v.push_back(e);
        return PwElements(std::move(v));
    }
    std::vector<int> v;
    if (doc_)
        for (int n : nos_)
            if (const Elm* e = doc_->elm(n); e && keep(*e))
                v.push_back(n);
    return PwElements(doc_, std::move(v));
}

PwElements PwElements::MaskedItems() const
{
    PwDocument* d = doc_;
    // The mask goes by element number, so records numbered 0 cannot be tested and are kept, as is
    // everything when there is no document.
    return filter([d](const Elm& e) { return !d || d->PassesMask(e.no) || (e.no == 0); });
}

PwElements PwElements::OfLayer(int n) const
{
    return filter([n](const Elm& e) { return e.attr.layer == n; });
}

PwElements PwElements::OfTag(int n) const
{
    return filter([n](const Elm& e) { return e.tag == n; });
}

PwElements PwElements::GroupElements(const QString& name) const
{
    // Without the test for an empty name, asking for "" would return elements that are in no
    // group. The group's own record is left out, so only its members are returned.
    return filter([&name](const Elm& e) { return e.type != kGroupRec && !name.isEmpty() && e.group == name; });
}
