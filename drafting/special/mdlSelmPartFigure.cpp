/*
 * Draws part and riser figures into the drawing and measures part outlines. DrawPartFigure shifts
 * a figure so that the chosen base point falls on the insertion point, then adds tiny marker
 * circles by which later reads find the part again. DrawRiserFigure does the same with a fixed
 * ring, and CreateRiserElement wraps it with the group, the style and the record. The drawing
 * functions add to whatever group is current, so a caller sets the group first and restores the
 * attributes afterwards.
 */
#include "mdlSelmPart.h"
#include "mdlSelmPartSewer.h"
#include "mdlSelmPartWater.h"
#include "mdlSelmPipe.h"
#include "mdlSelmPipeSewer.h"
#include "mdlSelmPipeWater.h"
#include "SpecialStyle.h"

#include "core/mdlGlobal.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

namespace mdlSelmPart {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// The drawing area's fifth value is the scale denominator here; the marks and label heights are
// sized by paper units per drawing unit (0.01 at 1/100).
double paperPerUnit(PwDocument& d)
{
    double x1, y1, x2, y2, n = 0;
    d.GetDrawArea(x1, y1, x2, y2, n);
    return n > 0 ? 1.0 / n : 0.01;
}

bool sewerWork() { return mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer; }

// GetPartMarkerElements masks on 14 and 20, so another marker layer has to be added there as well
// or the base points are no longer found. A style on layer 16 gives 20 even outside sewer work.
int markerLayer(const mdlZsh::DrawAttrRecord& style) { return sewerWork() || style.Layer > 15 ? 20 : 14; }

// A marker circle moved to the marker layer with its other attributes kept.
bool toMarkerLayer(PwDocument& d, int n, int layer)
{
    PwElement e = d.ElementByNo(n);
    int c, lt, w, l;
    double v;
    return e.GetAttr(c, lt, w, v, l) && e.SetAttr(c, lt, w, layer);
}

double dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Marks across the pipes at the point instead of a figure.
bool drawPipeMarks(::Plotweaver* c, double x, double y, double scale)
{
    PwDocument& d = c->Doc();
    // At 1/100 and scale 1 this is 100 * 0.01 * 150 = 150 drawing units, at 1/50 it is 300. Each
    // half of a cross mark is a third of it, 50 at 1/100.
    const double m = 100 * paperPerUnit(d) * 150 * scale;
    int count = 0;
    QStringList names;
    const bool ok = sewerWork()
                        ? mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 2, 0, 0, count, names)
                        : mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 2, 0, count, names);
    if (!ok || count < 2)
        return false;
    struct Axis {
        double sx, sy, ex, ey, h;
        bool line;
    };
    QVector<Axis> axes;
    for (const QString& g : names) {
        short code = 0;
        mdlSelmPipe::PipeRecord p;
        if (!mdlSelmPipe::ReadPipeGroup(g, code, p, c))
            continue;
        axes << Axis{p.StartX, p.StartY, p.EndX, p.EndY, p.PipeHeight, p.AxisType == 2};
    }
    auto across = [&](double px, double py, double angle) {
        double ax, ay, bx, by;
        d.GetAngPos(px, py, angle + 90, m / 3, ax, ay);
        d.GetAngPos(px, py, angle - 90, m / 3, bx, by);
        d.AddLine(ax, ay, bx, by);
    };
    // Two straight parallel pipes at one height need a single mark across the joint. A height
    // difference above 0.1, a bend, a third pipe or a curved axis goes on to the marks per pipe
    // below.
    if (axes.size() == 2 && axes[0].line && axes[1].line && std::abs(axes[0].h - axes[1].h) <= 0.1) {
        double a = d.GetVectAngle(axes[0].ex - axes[0].sx, axes[0].ey - axes[0].sy);
        double b = d.GetVectAngle(axes[1].ex - axes[1].sx, axes[1].ey - axes[1].sy);
        if (mdlGeometry::IsAngleParallel(a, b)) {
            across(x, y, a);
            return true;
        }
    }
    for (const Axis& p : axes) {
        if (!p.line)
            continue;
        double a = d.GetVectAngle(p.ex - p.sx, p.ey - p.sy);
        // The leg has to run from the point along the pipe. Start to end is right when the pipe
        // starts here; otherwise the direction is turned: for a pipe from (0, 0) to (1000, 0)
        // joined at (1000, 0), 0 becomes 180 and the leg points back over the pipe.
        if (std::abs(p.sx - x) > 0.1 || std::abs(p.sy - y) > 0.1)
            a = std::fmod(a + 180, 360);
        double fx, fy;
        d.GetAngPos(x, y, a, m, fx, fy);
        d.AddLine(x, y, fx, fy);
        across(fx, fy, a);
    }
    return true;
}

}  // namespace

bool DrawPartFigure(const FigureView& view, double x, double y, const mdlZsh::DrawAttrRecord& style,
                    ::Plotweaver* control, int& count, std::vector<int>& elmNos, short& baseIndex, short mode,
                    double scale)
{
    count = 0;
    elmNos.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    special::applyStyle(d, style);
    // An index outside the figure's base points falls back to 0. It is passed by reference, so the
    // caller sees the change and CreatePartElement copies it into the record.
    if (baseIndex < 0 || baseIndex >= view.BaseX.size())
        baseIndex = 0;
    const double bx = view.BaseX.isEmpty() ? 0 : view.BaseX[baseIndex];
    const double by = view.BaseY.isEmpty() ? 0 : view.BaseY[baseIndex];
    // With the base point at (10, 0) and the insertion point at (110, 50) the offset is (100, 50),
    // which puts the base point exactly on the insertion point.
    const double ox = x - bx, oy = y - by;
    d.LineScale(0.2);

    auto fail = [&]() {
        if (!elmNos.empty())
            d.Delete(int(elmNos.size()), elmNos);
        elmNos.clear();
        count = 0;
        return false;
    };
    if (mode == 2 && !drawPipeMarks(c, x, y, scale))
        return false;

    const double area = paperPerUnit(d);
    for (const FigureElement& e : mode == 2 ? QVector<FigureElement>() : view.Elements) {
        if (style.ColorMode >= 2) {
            d.LineColor(e.Color);
            d.TextArrowColor(e.Color);
            d.TextFrameColor(e.Color);
            d.TextColor(e.Color);
        }
        if (style.LineTypeMode >= 2) {
            d.LineType(e.LineType);
            d.TextArrowLnType(e.LineType);
            d.TextFrameLnType(e.LineType);
        }
        if (style.WidthMode >= 2) {
            d.LineWidth(e.LineWidth);
            d.TextArrowLnWidth(e.LineWidth);
            d.TextFrameLnWidth(e.LineWidth);
        }
        int n = -1;
        switch (e.Type) {
        case 1: n = d.AddPoint(e.X1 + ox, e.Y1 + oy); break;
        case 2: n = d.AddLine(e.X1 + ox, e.Y1 + oy, e.X2 + ox, e.Y2 + oy); break;
        case 3: n = d.AddCircle(e.Cx + ox, e.Cy + oy, e.R); break;
        case 4: n = d.AddArc2(e.Cx + ox, e.Cy + oy, e.R, e.Start, e.End); break;
        case 11:
            d.TextDir(0);
            d.TextFrameFixed(false);
            d.TextFrameType(0);
            d.TextItalic(false);
            d.TextUnderLine(false);
            d.TextAngle(e.TextAngle);
            d.TextHeight2(e.TextHeight * area * 50);
            d.TextWidth2(e.TextWidth * area * 50);
            d.TextPosition(e.TextPosition);
            d.TextFont(e.Font);
            n = d.AddString(1, {e.X1 + ox}, {e.Y1 + oy}, e.Text);
            if (n > 0) {
                d.ElementByNo(n).SetUserAreaInt(0, 0);
                d.ElementByNo(n).SetUserAreaStr(2, mdlZsh::PartTextMark);
            }
            break;
        default: break;
        }
        // n is still -1 for a type the switch does not draw, and such an element is skipped. A
        // result of 0 from an add call is a failure and takes back the whole figure.
        if (n == -1)
            continue;
        if (n <= 0)
            return fail();
        elmNos.push_back(n);
        d.ElementByNo(n).Visible(false);
    }
    const int layer = markerLayer(style);
    // One circle per base point carries the point's index, from which ReadPartGroup later gets the
    // part's position. The number is recorded before the layer and the mark are set, so a failure
    // in either also deletes the circle. Mode 1 draws no base point circles.
    if (mode != 1)
        for (int i = 0; i < view.BaseX.size(); ++i) {
            const int n = d.AddCircle(view.BaseX[i] + ox, view.BaseY[i] + oy, 0.005);
            if (n <= 0)
                return fail();
            elmNos.push_back(n);
            if (!toMarkerLayer(d, n, layer) || !WritePartMarker(n, short(i), c, 1))
                return fail();
        }
    // The angle marker lies 2 units along +X from base point 0, so the direction between the two
    // is 0 degrees as drawn and follows a later rotation of the group.
    const double fx = (view.BaseX.isEmpty() ? 0 : view.BaseX[0]) + ox, fy = (view.BaseY.isEmpty() ? 0 : view.BaseY[0]) + oy;
    const int angle = d.AddCircle(fx + 2, fy, 0.005);
    if (angle <= 0)
        return fail();
    elmNos.push_back(angle);
    d.ElementByNo(angle).SetUserAreaStr(100, mdlZsh::AnglePointMark);
    d.ElementByNo(angle).Visible(false);
    count = int(elmNos.size());
    return true;
}

bool DrawRiserFigure(const RiserRecord& rec, double x, double y, const mdlZsh::DrawAttrRecord& style,
                     ::Plotweaver* control, int& count, std::vector<int>& elmNos)
{
    count = 0;
    elmNos.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    special::applyStyle(d, style);
    auto fail = [&]() {
        if (!elmNos.empty())
            d.Delete(int(elmNos.size()), elmNos);
        elmNos.clear();
        return false;
    };
    const int ring = d.AddCircle(x, y, 40);
    if (ring <= 0)
        return fail();
    elmNos.push_back(ring);
    MarkJointElement(ring, c);
    const int marker = d.AddCircle(x, y, 0.005);
    if (marker <= 0)
        return fail();
    // A marker that cannot be moved or marked is dropped and the riser keeps its ring alone; only
    // a failed AddCircle fails the figure.
    if (toMarkerLayer(d, marker, markerLayer(style)) && WritePartMarker(marker, 0, c, 1))
        elmNos.push_back(marker);
    else
        d.Delete(1, {marker});
    if (rec.Entries.isEmpty())
        for (int n : elmNos)
            d.ElementByNo(n).Visible(false);
    count = int(elmNos.size());
    return true;
}

// Returns false only for an index outside the figure. An element that starts no outline gives true
// with size 0, so callers must look at the size. Only later elements are searched, so a square is
// found from the first of its lines in the list.
bool MeasureFigureOutline(int first, const FigureView& view, int& count, std::vector<int>& members, double& size)
{
    members.assign(1, first);
    count = 1;
    size = 0;
    if (first < 0 || first >= view.Elements.size())
        return false;
    const FigureElement& p = view.Elements[first];
    if (p.Type == 3) {
        size = 2 * p.R;
        return true;
    }
    const int after = int(view.Elements.size()) - first - 1;
    if (p.Type != 2 || after <= 2)
        return true;
    const double len = dist(p.X1, p.Y1, p.X2, p.Y2);
    double a = mdlGeometry::VectAngle(p.X2 - p.X1, p.Y2 - p.Y1);
    if (std::abs(a) < 0.01 || std::abs(a - 360) < 0.01)
        a = 0;
    // The first line does not tell on which side the square lies, so both are tried. For a line
    // from (0, 0) to (300, 0) the +90 turn expects the corners (300, 300) and (0, 300), the -90
    // turn (300, -300) and (0, -300).
    for (double turn : {90.0, -90.0}) {
        double q = std::fmod(a + turn + 360, 360);
        const double r = q * M_PI / 180;
        double cx[5], cy[5];
        cx[0] = p.X1; cy[0] = p.Y1;
        cx[1] = p.X2; cy[1] = p.Y2;
        cx[2] = cx[1] + len * std::cos(r); cy[2] = cy[1] + len * std::sin(r);
        cx[3] = cx[0] + len * std::cos(r); cy[3] = cy[0] + len * std::sin(r);
        cx[4] = cx[0]; cy[4] = cy[0];
        bool found[4] = {true, false, false, false};
        std::vector<int> noted;
        for (int i = first + 1; i < view.Elements.size(); ++i) {
            const FigureElement& e = view.Elements[i];
            if (e.Type != 2)
                continue;
            bool any = false;
            for (int s = 1; s <= 3; ++s) {
                // The other sides may be drawn in either direction and in any order, with ends
                // less than 0.25 off a corner. Doubled lines on a side are all noted, so count can
                // exceed 4.
                const bool fwd = dist(e.X1, e.Y1, cx[s], cy[s]) < 0.25 && dist(e.X2, e.Y2, cx[s + 1], cy[s + 1]) < 0.25;
                const bool back = dist(e.X1, e.Y1, cx[s + 1], cy[s + 1]) < 0.25 && dist(e.X2, e.Y2, cx[s], cy[s]) < 0.25;
                if (fwd || back) {
                    found[s] = true;
                    any = true;
                }
            }
            if (any)
                noted.push_back(i);
        }
        if (found[1] && found[2] && found[3]) {
            size = len;
            members.insert(members.end(), noted.begin(), noted.end());
            count = int(members.size());
            return true;
        }
    }
    return true;
}

bool CreateRiserElement(RiserRecord& rec, short code, ::Plotweaver* control, QString& groupName)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    QString name;
    const QString pipe = rec.Entries.isEmpty() ? QString() : rec.Entries[0].PieceName[0];
    if (!mdlZsh::MakeSpecialGroupName(pipe.isEmpty() ? QStringLiteral("立上り") : pipe, code, &d, name))
        return false;
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    a = mdlZsh::SpecialAttrRecord();
    a.TypeCode = code;
    a.Name = pipe;
    a.Kind = rec.PutKind;
    a.HotWater = rec.Entries.isEmpty() ? 0 : rec.Entries[0].SupplyKind;
    mdlZsh::DrawAttrRecord style;
    if (!mdlZsh::GetSpecialElementStyle(style))
        return false;
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    d.PushAttr();
    d.SetCurrentGroup(name);
    int count = 0;
    std::vector<int> elms;
    bool ok = DrawRiserFigure(rec, rec.X, rec.Y, style, c, count, elms);
    d.SetCurrentGroup(QString());
    d.PopAttr();
    c->DrawLock(lock);
    // The record is written after the group, the attributes and the lock are restored. If that
    // fails the group is deleted, so that no riser figure stays without its record, and groupName
    // is left unchanged.
    if (ok && !(ok = WriteRiserRecord(&d, name, code, rec)))
        mdlZsh::DeleteGroupWithRecord(&d, name, true);
    if (ok)
        groupName = name;
    return ok;
}

}  // namespace mdlSelmPart
