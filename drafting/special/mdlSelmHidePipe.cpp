/*
 * Stores the hidden-pipe record in an element's user area, reads the hidden-line settings and
 * draws the mark where one pipe passes another. DrawCrossingMark computes its outlines before it
 * touches the document's attributes, then draws on the hidden layer in the owner's group and tags
 * each new element through WriteHiddenPipeRecord. ReadHiddenPipeRecord walks the same layout, so
 * the two must change together. The elements' markers are what the list code later filters on.
 * ArcPointsAtOffset serves both the marks and the part masks on arcs.
 */
#include "mdlSelmHidePipe.h"

#include "core/mdlDrawingHeader.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"

#include <cmath>

namespace mdlSelmHidePipe {

namespace {

PwDocument* docOf(::Plotweaver* c) { return c ? &c->Doc() : nullptr; }

// Whether angle a (degrees) lies on the arc running counter-clockwise from s to e.
bool onArc(double a, double s, double e)
{
    auto norm = [](double v) {
        v = std::fmod(v, 360.0);
        return v < 0 ? v + 360 : v;
    };
    // Both angles are measured from s, so an arc through zero needs no special case. With s = 350,
    // e = 20 and a = 5 the span is 30 and the offset 15, so a is on the arc.
    const double span = norm(e - s), off = norm(a - s);
    return off <= span + 1e-9;
}

}  // namespace

// Fields follow one another without fixed places: each string moves the offset by two per
// character. With a three-character owner and an equally long second name, the count is at 14 and
// the first name at 16. True says that the element exists, not that a record was ever written to
// it; on false, rec is left as it was.
bool ReadHiddenPipeRecord(::Plotweaver* control, int elmNo, HiddenPipeRecord& rec)
{
    PwDocument* d = docOf(control);
    if (!d || elmNo <= 0)
        return false;
    const PwElement e = d->ElementByNo(elmNo);
    if (!e.IsValid())
        return false;
    rec = HiddenPipeRecord();
    int at = 0;
    rec.Marker = short(e.GetUserAreaInt(at));
    at += 2;
    rec.OwnerName = e.GetUserAreaStr(at);
    at += 2 * int(rec.OwnerName.size());
    rec.SecondName = e.GetUserAreaStr(at);
    at += 2 * int(rec.SecondName.size());
    rec.NameCount = short(e.GetUserAreaInt(at));
    at += 2;
    // A count read from the drawing is bounded by the bytes the user area holds.
    const int room = e.GetUserAreaSize();
    // An empty name ends the list early. NameCount keeps the stored number, so it can be larger
    // than Names.size(), and loops over the names should go by the list.
    for (int k = 0; k < rec.NameCount && at < room; ++k) {
        const QString n = e.GetUserAreaStr(at);
        rec.Names << n;
        at += 2 * int(n.size());
        if (n.isEmpty())
            break;
    }
    return true;
}

// Fields are written one by one and the first failure returns at once, leaving the earlier ones in
// the element. An empty string writes nothing and takes no room.
bool WriteHiddenPipeRecord(::Plotweaver* control, int elmNo, const HiddenPipeRecord& rec)
{
    PwDocument* d = docOf(control);
    if (!d || elmNo <= 0)
        return false;
    PwElement e = d->ElementByNo(elmNo);
    if (!e.IsValid())
        return false;
    int at = 0;
    if (!e.SetUserAreaInt(at, rec.Marker))
        return false;
    at += 2;
    for (const QString* s : {&rec.OwnerName, &rec.SecondName}) {
        if (!s->isEmpty() && !e.SetUserAreaStr(at, *s))
            return false;
        at += 2 * int(s->size());
    }
    if (!e.SetUserAreaInt(at, rec.NameCount))
        return false;
    at += 2;
    for (int k = 0; k < rec.NameCount && k < rec.Names.size(); ++k) {
        if (!rec.Names[k].isEmpty() && !e.SetUserAreaStr(at, rec.Names[k]))
            return false;
        at += 2 * int(rec.Names[k].size());
    }
    return true;
}

bool ReadHiddenLineSettings(::Plotweaver* control, double& width, short& type, double& scale)
{
    // Defaults go in before anything can fail, so callers may use the values even when the result
    // is false. A cell that is missing, unreadable or out of range keeps its default without
    // affecting the others.
    width = 50;
    type = 0;
    scale = 100;
    mdlDrawingHeader::DrawingInfoRecord h;
    int count = 0, flag = 0;
    if (!control || !mdlDrawingHeader::ReadDrawingHeader(control, h, count, flag))
        return false;
    bool ok = false;
    const double w = h.ElevationSettings.value(ElevationHideWidthCell).toDouble(&ok);
    if (ok && std::isfinite(w) && w >= 0)
        width = w;
    const int t = h.ElevationSettings.value(ElevationHideTypeCell).toInt(&ok);
    if (ok && t >= 0 && t <= 2)
        type = short(t);
    if (h.Scale > 0 && std::isfinite(h.Scale))
        scale = h.Scale;
    return true;
}

void PrepareHiddenLayer(::Plotweaver* control)
{
    PwDocument* d = docOf(control);
    if (!d)
        return;
    QString name;
    bool a = false, v = false, s = false;
    // Read for the layer's name, which has to be passed back when the flags are set; the old flags
    // are dropped.
    d->GetLayerNoInfo(HiddenLayer, name, a, v, s);
    // Current and visible; the new elements must also stay selectable.
    d->SetLayerNoInfo(HiddenLayer, name, true, true, true);
}

bool ArcPointsAtOffset(::Plotweaver* control, const mdlZsh::ElementGeometry& arc, double x, double y, double d,
                       double& x1, double& y1, double& x2, double& y2)
{
    PwDocument* doc = docOf(control);
    if (!doc)
        return false;
    const mdlZsh::ShapeRecord& s = arc.Shape;
    const double cx = s.CenterX, cy = s.CenterY, r = s.Radius;
    const double tx = doc->GetVectAngle(x - cx, y - cy);
    // The arc's own ends are the starting answer. They stay for a side whose point falls off the
    // arc, and for both sides when the offset is not smaller than the radius.
    doc->GetAngPos(cx, cy, s.StartAngle, r, x1, y1);
    doc->GetAngPos(cx, cy, s.EndAngle, r, x2, y2);
    if (!(r > 0) || std::abs(d) >= r)
        return true;
    // Going d sideways from the centre and then this far outwards lands on the circle again. With
    // r = 50 and d = 30 it is 40, as 30 and 40 give 50.
    const double along = std::sqrt(r * r - d * d);
    for (int side = 0; side < 2; ++side) {
        double ox = 0, oy = 0, px = 0, py = 0;
        doc->GetAngPos(cx, cy, tx + (side == 0 ? -90 : 90), d, ox, oy);
        doc->GetAngPos(ox, oy, tx, along, px, py);
        if (onArc(doc->GetVectAngle(px - cx, py - cy), s.StartAngle, s.EndAngle)) {
            (side == 0 ? x1 : x2) = px;
            (side == 0 ? y1 : y2) = py;
        }
    }
    return true;
}

// Returns the band's element number, or 0 if none was drawn. On a straight pipe type 1 adds the
// hop line and type 2 the halo as well; on an arc the type is ignored and the band is all there
// is. A hop part that was not drawn leaves its number at 0.
int DrawCrossingMark(::Plotweaver* control, short type, const mdlZsh::ElementGeometry& cut, double x, double y,
                     double w, double h, const QString& ownerName, const QString& otherName, int& hopLine,
                     int& hopHalo)
{
    hopLine = 0;
    hopHalo = 0;
    PwDocument* d = docOf(control);
    if (!d)
        return 0;
    std::vector<double> bx, by, lx, ly, hx, hy;
    const mdlZsh::ShapeRecord& s = cut.Shape;
    if (cut.ElementType == mdlZsh::ElmArc) {
        double px1, py1, px2, py2;
        if (!ArcPointsAtOffset(control, cut, x, y, w, px1, py1, px2, py2))
            return 0;
        double a1 = d->GetVectAngle(px1 - s.CenterX, py1 - s.CenterY);
        const double a2 = d->GetVectAngle(px2 - s.CenterX, py2 - s.CenterY);
        if (a1 > a2)
            a1 -= 360;
        std::vector<double> ox, oy, ix, iy;
        for (double a = a1; a < a2 + 5 - 0.1; a += 5) {
            const double at = a > a2 ? a2 : a;
            double px, py;
            d->GetAngPos(s.CenterX, s.CenterY, at, s.Radius + h, px, py);
            ox.push_back(px), oy.push_back(py);
            d->GetAngPos(s.CenterX, s.CenterY, at, s.Radius - h, px, py);
            ix.push_back(px), iy.push_back(py);
        }
        bx = ox, by = oy;
        bx.insert(bx.end(), ix.rbegin(), ix.rend());
        by.insert(by.end(), iy.rbegin(), iy.rend());
    } else {
        const double t = d->GetVectAngle(s.X[1] - s.X[0], s.Y[1] - s.Y[0]);
        double q0x, q0y, q1x, q1y;
        d->GetAngPos(x, y, t, -w, q0x, q0y);
        d->GetAngPos(x, y, t, w, q1x, q1y);
        double c[4][2];
        d->GetAngPos(q0x, q0y, t + 90, h, c[0][0], c[0][1]);
        d->GetAngPos(q1x, q1y, t + 90, h, c[1][0], c[1][1]);
        d->GetAngPos(q1x, q1y, t + 90, -h, c[2][0], c[2][1]);
        d->GetAngPos(q0x, q0y, t + 90, -h, c[3][0], c[3][1]);
        for (int k = 0; k < 5; ++k) {
            bx.push_back(c[k % 4][0]);
            by.push_back(c[k % 4][1]);
        }
        for (double v : bx)
            if (!std::isfinite(v))
                return 0;
        if (type >= 1) {
            double z = d->GetVectAngle(q0x - x, q0y - y), e = d->GetVectAngle(q1x - x, q1y - y);
            // Swapping the ends puts the hop on the same side whichever way the pipe was drawn:
            // directions 0 and 180 both give a half circle running from 0 to 180.
            if ((t >= 0 && t < 90) || t >= 270)
                std::swap(z, e);
            // Half-degree steps from 1 to 179 degrees past z, so the hop line stops one degree
            // short of the pipe at both ends.
            for (int i = 2; 0.5 * i <= 179; ++i) {
                double px, py;
                d->GetAngPos(x, y, z + 0.5 * i, w, px, py);
                lx.push_back(px), ly.push_back(py);
            }
            if (type == 2) {
                // The halo keeps 5 degrees clear of the pipe at each end. For z = 270 and e = 90
                // the start 275 becomes -85, so that the loop can count up to 85.
                double a = z + 5;
                if (e < z + 5)
                    a -= 360;
                std::vector<double> ox, oy, ix, iy;
                for (; a < e + 5 - 0.1 && a < e; a += 5) {
                    double px, py;
                    d->GetAngPos(x, y, a, w + h, px, py);
                    ox.push_back(px), oy.push_back(py);
                    d->GetAngPos(x, y, a, w - h, px, py);
                    ix.push_back(px), iy.push_back(py);
                }
                hx = ox, hy = oy;
                hx.insert(hx.end(), ix.rbegin(), ix.rend());
                hy.insert(hy.end(), iy.rbegin(), iy.rend());
            }
        }
    }

    HiddenPipeRecord rec;
    rec.Marker = MarkCrossing;
    rec.OwnerName = ownerName;
    rec.SecondName = ownerName;
    rec.NameCount = 1;
    rec.Names = {otherName};

    d->PushAttr();
    PrepareHiddenLayer(control);
    d->SetCurrentGroup(ownerName);
    const int64_t colour = d->PaletteColor(31);
    const int band = d->AddPaintPoly(int(bx.size()), bx, by, colour);
    // The band comes first, and without it neither hop part is drawn. The halo in turn needs the
    // hop line to have succeeded.
    if (band != 0) {
        WriteHiddenPipeRecord(control, band, rec);
        d->LineColor(cut.Color);
        d->LineType(cut.LineType);
        d->LineWidth(cut.LineWidth);
        bool drawn = true;
        if (!lx.empty()) {
            hopLine = d->AddPoly(int(lx.size()), lx, ly);
            drawn = hopLine != 0;
            if (drawn)
                WriteHiddenPipeRecord(control, hopLine, rec);
        }
        if (drawn && !hx.empty()) {
            hopHalo = d->AddPaintPoly(int(hx.size()), hx, hy, colour);
            if (hopHalo != 0) {
                // The halo alone gets its own marker, which lets the bandFilter of
                // CollectHiddenElements tell it from the band and the hop line.
                rec.Marker = MarkHopHalo;
                WriteHiddenPipeRecord(control, hopHalo, rec);
            }
        }
    }
    d->PopAttr();
    d->SetCurrentGroup(QString());
    return band;
}

}  // namespace mdlSelmHidePipe
