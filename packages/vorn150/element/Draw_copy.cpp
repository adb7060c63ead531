// Package-wide current attributes, the quick adders, and copying and transforming selections.
#include "Draw_part.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Kept as one record so that draw_clearcurattrs can reset all three parts with a single
// assignment.
struct CurrentAttrs {
    LINEATTR line;
    TEXTATTR1 text1;
    TEXTATTR2 text2;
};

// The static is built on the first call, so a caller that runs during start-up still gets a
// finished record. The result is a live reference: writes through it last until the next setter or
// draw_clearcurattrs.
CurrentAttrs& cur()
{
    static CurrentAttrs a;
    return a;
}

const QString kDefaultFont = QStringLiteral("ＭＳ ゴシック");

// Layer and group of a new element: those of the container's document.
void placeOnCurrent(PART* self, ELMATTR& e)
{
    // A part inside a document uses its document pointer; the cast covers a self that is itself
    // the drawing. When neither holds, layer and group fall back to 0.
    DRAW2* d = self->document ? self->document : dynamic_cast<DRAW2*>(self);
    e.layer = d ? d->curlay : 0;
    e.group = d ? d->curgrp : 0;
}

// Takes the corners in any order: normalised(10, 5, 2, 8) gives left 2, top 5, right 10, bottom 8.
DRECT normalised(double l, double t, double r, double b)
{
    DRECT rc;
    rc.left = std::min(l, r);
    rc.right = std::max(l, r);
    rc.top = std::min(t, b);
    rc.bottom = std::max(t, b);
    return rc;
}

} // namespace

LINEATTR& draw_curlineattr() { return cur().line; }
TEXTATTR1& draw_curtextattr1() { return cur().text1; }
TEXTATTR2& draw_curtextattr2() { return cur().text2; }
// Brings back the member defaults, among them an empty font, so the next add_text falls back to
// kDefaultFont.
void draw_clearcurattrs() { cur() = CurrentAttrs{}; }

// Returns the caller's own object, not the stored copy, so later edits through the result do not
// reach the current attributes.
LINEATTR& PART::set_lineattr(LINEATTR& a)
{
    cur().line = a;
    return a;
}

// Sets these four fields only; mode and option keep their earlier values.
void PART::set_lineattr(int colour, int type, int thickness, float width)
{
    cur().line.線色 = colour;
    cur().line.線種 = type;
    cur().line.線太 = thickness;
    cur().line.width = width;
}

void PART::set_textattr1(TEXTATTR1& a) { cur().text1 = a; }
void PART::set_textattr2(TEXTATTR2& a) { cur().text2 = a; }

void PART::set_textattr(int colour, int size, int second, int base)
{
    TEXTATTR1& a = cur().text1;
    a.size = size;
    a.pitch = second;
    a.color = colour;
    a.basePoint = base;
    // Fills in the default only when no font is set, so one given earlier through set_textattr1
    // survives this call.
    if (draw_getwide(a.font, 256).isEmpty())
        draw_setwide(a.font, 256, kDefaultFont);
}

int PART::add_line(double x1, double y1, double x2, double y2)
{
    LINE l;
    l.clear();
    // Must follow clear, which puts layer and group back to 0.
    placeOnCurrent(this, l);
    l.sX = x1;
    l.sY = y1;
    l.eX = x2;
    l.eY = y2;
    l.attr = cur().line;
    addline(l, elmLine);
    return 1;
}

// The first corner is added again at the end, so code that walks neighbouring points meets all
// four sides. For (0,0) and (4,3) the points are (0,0), (4,0), (4,3), (0,3), (0,0).
int PART::add_box(double x1, double y1, double x2, double y2)
{
    POLYLINE p;
    p.clear();
    placeOnCurrent(this, p);
    p.モード = 1;
    for (const DPoint& q : {DPoint(x1, y1), DPoint(x2, y1), DPoint(x2, y2), DPoint(x1, y2), DPoint(x1, y1)})
        p.構成点.add(q);
    p.attr = cur().line;
    addpolyline(p, elmPolyline);
    return 1;
}

// Empty text adds nothing and returns null, so the caller must test the result before using it.
TEXTBOX* PART::add_text(double x, double y, double size, int colour, int spacing, int base, double angleDegrees,
                        const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    TEXTBOX t;
    t.clear();
    placeOnCurrent(this, t);
    t.文字列 = text;
    t.X = x;
    t.Y = y;
    t.サイズ = size;
    t.幅比率 = 1.0;
    t.間隔 = spacing;
    t.改行幅 = 0;
    // The factor is pi / 180: the angle arrives in degrees and is stored in radians, so 90 becomes
    // about 1.5708.
    t.列角度 = angleDegrees * 0.017453292519943295;
    t.字角度 = 0;
    t.色 = colour;
    t.縦書 = 0;
    t.基準点 = base;
    // Font and frame come from the current attributes, while size, colour, spacing and base point
    // come from the arguments.
    const QString font = draw_getwide(cur().text1.font, 256);
    t.フォント = font.isEmpty() ? kDefaultFont : font;
    t.frame = cur().text2;
    return addtext(t, elmText);
}

// Writes into the caller's objects: m gets new points and a new text, and both m and t get the
// current layer and group.
MEASURE* PART::add_measure(double x1, double y1, double x2, double y2, MEASURE& m, double x3, double y3,
                           const QString& text, TEXTBOX& t)
{
    placeOnCurrent(this, m);
    placeOnCurrent(this, t);
    m.p1 = DPoint(x1, y1);
    m.p2 = DPoint(x2, y2);
    m.p3 = DPoint(x3, y3);
    m.text = t;
    // Has to come after the assignment above, which would otherwise replace the string with the
    // one in t; t itself keeps its string.
    m.text.文字列 = text;
    return addmeasure(m, elmMeasure);
}

int PART::add_part(const char16_t* file, const char16_t* name, const char16_t* info, double x, double y,
                   double scale_, double angle, double place, double left, double top, double right, double bottom)
{
    PART p;
    p.clear();
    placeOnCurrent(this, p);
    // A null pointer is read as an empty string, here and for the name and info below.
    p.ファイル = QString::fromUtf16(file ? file : u"");
    p.名称 = QString::fromUtf16(name ? name : u"");
    p.情報 = QString::fromUtf16(info ? info : u"");
    p.X = x;
    p.Y = y;
    p.scale = scale_;
    p.角度 = angle;
    // The fraction is dropped towards zero, so 2.9 gives 2 and -2.9 gives -2.
    p.place3 = int(std::trunc(place));
    p.bounds = normalised(left, top, right, bottom);
    addpart(p, TElmType(0x40001000));
    return 0;
}

namespace {

// Turns a point about (cx, cy) by a radians, then scales it about the same centre, then shifts it.
// With a = pi/2, centre (0,0), sx 2, sy 1 and dx 5, the point (1,0) turns to (0,1) and ends at
// (5,1). The scale therefore acts on the already turned axes.
struct Transform {
    double a, cx, cy, dx, dy, sx, sy;
    DPoint operator()(const DPoint& p) const
    {
        const double x = p.x - cx, y = p.y - cy;
        const double c = std::cos(a), s = std::sin(a);
        return DPoint((x * c - y * s) * sx + cx + dx, (x * s + y * c) * sy + cy + dy);
    }
    // Scaled and moved without the turn: the corners of a text's box.
    DPoint unturned(double x, double y) const { return DPoint((x - cx) * sx + cx + dx, (y - cy) * sy + cy + dy); }
};

// Both results depend on both inputs, so the point is computed whole before x is overwritten.
void apply(const Transform& T, double& x, double& y)
{
    const DPoint q = T(DPoint(x, y));
    x = q.x;
    y = q.y;
}

} // namespace

// Changes selected elements only and returns how many it changed. The container's update runs even
// when that count is 0.
int PART::move(double angle, double cx, double cy, double dx, double dy, double sx, double sy)
{
    const Transform T{angle, cx, cy, dx, dy, sx, sy};
    int n = 0;
    for (int i = 0; i < elements.count; ++i) {
        ELMATTR* e = elements[i];
        if (!e || !e->selected)
            continue;
        // The top four bits give the class; 4 is dtPart, which covers drawings, parts and images
        // alike. An element of that class that is not a PART is skipped uncounted.
        if ((e->種類 >> 28) == 4) {
            auto* p = dynamic_cast<PART*>(e);
            if (!p)
                continue;
            apply(T, p->X, p->Y);
            p->角度 += angle;
        } else if (auto* l = dynamic_cast<LINE*>(e)) {
            apply(T, l->sX, l->sY);
            apply(T, l->eX, l->eY);
        } else if (auto* a = dynamic_cast<ARC*>(e)) {
            apply(T, a->X, a->Y);
            a->startPoint = T(a->startPoint);
            a->endPoint = T(a->endPoint);
            a->角度 += angle;
        } else if (auto* p = dynamic_cast<POLYLINE*>(e)) {
            for (int k = 0; k < p->構成点.count; ++k)
                p->構成点[k] = T(p->構成点[k]);
        } else if (auto* t = dynamic_cast<TEXTBOX*>(e)) {
            apply(T, t->X, t->Y);
            // A negative factor mirrors positions, but a text size must not turn negative, hence
            // the absolute value.
            t->サイズ *= std::abs(sy);
            t->改行幅 *= std::abs(sy);
            t->間隔 *= std::abs(sx);
            t->列角度 += angle;
            // Mirroring swaps the corners, so they are sorted again: with sx -1 about 0, left 2
            // and right 6 map to -2 and -6, and the box becomes left -6, right -2.
            const DPoint lt = T.unturned(t->bounds.left, t->bounds.top);
            const DPoint rb = T.unturned(t->bounds.right, t->bounds.bottom);
            t->bounds = normalised(lt.x, lt.y, rb.x, rb.y);
        } else if (auto* m = dynamic_cast<MEASURE*>(e)) {
            m->p1 = T(m->p1);
            m->p2 = T(m->p2);
            m->text.サイズ *= sx;
            m->text.改行幅 *= sx;
            m->text.間隔 *= sy;
        } else {
            continue;
        }
        e->dirty = 1;
        ++n;
    }
    update();
    return n;
}

// Adds the selected elements of source to this part and shifts them so that the first base point
// becomes the origin. Returns the number copied, or -1 for a null source.
int PART::copy(PART* source, int)
{
    if (!source)
        return -1;
    int n = 0;
    for (int i = 0; i < source->elements.count; ++i) {
        ELMATTR* e = source->elements[i];
        if (!e || !e->selected)
            continue;
        ELMATTR* c = addelm(e, 0);
        // A failed add ends the loop; the copies made so far stay, and n counts just those.
        if (!c)
            break;
        // The move below skips unselected elements, so each copy has to be selected.
        c->selected = 1;
        ++n;
    }
    updateindex();
    if (基準点.count == 0)
        基準点.add(DPoint(bounds.left, bounds.top));
    // Held by value because the loop below rewrites the base points, this one included. With a
    // base point of (10, 20) the elements shift by (-10, -20) and the point itself becomes (0, 0).
    const DPoint p0 = 基準点[0];
    move(0, 0, 0, -p0.x, -p0.y, 1, 1);
    幅 = bounds.width();
    高さ = bounds.height();
    for (int k = 基準点.count - 1; k >= 0; --k)
        基準点[k] = DPoint(基準点[k].x - p0.x, 基準点[k].y - p0.y);
    return n;
}

// Modes 0 and 1 take over the layers and sheet size of source, and 1 also marks the originals
// deleted. Mode 2 selects the whole source first, and mode 3 clears the selection here once the
// list is read.
int DRAW2::copy(DRAW2* source, POLYLINE*, double dx, double dy, int mode)
{
    if (!source)
        return -1;
    if (mode == 0 || mode == 1) {
        layers = source->layers;
        selclear();
    } else if (mode == 2) {
        source->selall();
        selclear();
    }
    source->update();
    Array<ELMATTR*> sel;
    // Read before mode 3 clears the selection, so the list still holds when source is this same
    // drawing.
    source->getsellist(&sel);
    if (mode == 3)
        selclear();
    int n = 0;
    for (int i = 0; i < sel.count; ++i) {
        ELMATTR* e = sel[i];
        const TLAYER& g = source->grp(e);
        TLAYER l = source->lay(e);
        ELMATTR* c = addelm(e, 0);
        if (!c)
            break;
        // Group and layer numbers belong to one drawing's tables, so the copy gets the numbers
        // that this drawing returns for the source's entries.
        c->group = grpadd(g.name, TLayerState(g.state));
        c->layer = layadd(&l);
        c->selected = 1;
        // Reached only after a successful add, so an element that could not be copied is not
        // marked.
        if (mode == 1)
            e->deleted = 1;
        ++n;
    }
    updateindex();
    move(0, 0, 0, dx, dy, 1, 1);
    if (mode == 0 || mode == 1) {
        幅 = source->幅;
        高さ = source->高さ;
        // The copies must still be selected here, which is why selclear comes after this move.
        move(0, 0, 0, -bounds.left, -bounds.top, 1, 1);
        selclear();
    }
    source->selclear();
    source->updateindex();
    return n;
}
