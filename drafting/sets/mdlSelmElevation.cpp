/*
 * Reads hidden-line and text values out of an elevation's drawing header, copies header and area
 * settings from one control to another, and finds where a ray finally leaves a group's outline.
 * The readers go through two small helpers, one for the header and one for a single numeric cell,
 * so a missing number falls back to a default while an unreadable header fails the whole call.
 */
#include "mdlSelmElevation.h"

#include "core/mdlDrawingHeader.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"

#include <cmath>

namespace mdlSelmElevation {

namespace {

// A null control fails like an unreadable header, so after True the caller may use the control
// without testing it again.
bool header(::Plotweaver* c, mdlDrawingHeader::DrawingInfoRecord& h)
{
    int count = 0, flag = 0;
    return c && mdlDrawingHeader::ReadDrawingHeader(c, h, count, flag);
}

// Text that is no number gives the fallback, and so do "inf" and "nan", which convert without an
// error.
double cellDouble(const mdlDrawingHeader::DrawingInfoRecord& h, int cell, double fallback)
{
    bool ok = false;
    const double v = h.ElevationSettings.value(cell).toDouble(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}

}  // namespace

bool GetElevationHidePipeGap(::Plotweaver* control, short& hideMode, double& gapWidth, short& hideType,
                             short flags[2])
{
    mdlDrawingHeader::DrawingInfoRecord h;
    if (!header(control, h))
        return false;
    hideMode = 1;
    gapWidth = cellDouble(h, HideWidthCell, 50);
    hideType = short(cellDouble(h, HideTypeCell, 0));
    flags[0] = flags[1] = -1;
    return true;
}

bool GetElevationTextAttr(::Plotweaver* control, double& textHeight, short& colour)
{
    mdlDrawingHeader::DrawingInfoRecord h;
    if (!header(control, h))
        return false;
    textHeight = cellDouble(h, TextSizeCell, 3);
    colour = short(cellDouble(h, LenTextColorCell, 0));
    return true;
}

bool CopyDrawingAreaSettings(::Plotweaver* source, ::Plotweaver* target)
{
    mdlDrawingHeader::DrawingInfoRecord h;
    int count = 0;
    // The order matters: the source header is read before anything is written, so an unreadable
    // source leaves the target as it was.
    if (!target || !header(source, h) || !mdlDrawingHeader::WriteDrawingHeader(target, h, count))
        return false;
    double x1, y1, x2, y2, s;
    source->Doc().GetDrawArea(x1, y1, x2, y2, s);
    target->Doc().SetDrawArea(x1, y1, x2, y2, s);
    double px, py;
    int sx, sy;
    // Without a grid area in the source the target keeps its own.
    if (source->GetGridArea(x1, y1, x2, y2, px, py, sx, sy))
        target->SetGridArea(x1, y1, x2, y2, px, py, sx, sy);
    double ax, ay;
    source->GetGridAngle(ax, ay);
    target->SetGridAngle(ax, ay);
    bool disp = false, snap = false;
    source->GetGridMode(disp, snap);
    target->SetGridMode(disp, snap);
    return true;
}

// Collects the greatest distance from the start to a crossing, then goes that far along the ray's
// angle. groupName is filled in when it comes empty. The early returns leave x and y as they were.
bool GetGroupOutlineExit(::Plotweaver* control, int elmNo, double x1, double y1, double x2, double y2, double& x,
                         double& y, QString& groupName)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    if (groupName.isEmpty()) {
        if (d.IsDeleted(elmNo) || !d.ElementByNo(elmNo).IsValid())
            return false;
        groupName = d.ElementByNo(elmNo).GetGroupData();
    }
    const double a = d.GetVectAngle(x2 - x1, y2 - y1);
    const std::vector<double> ray{x1, y1, x2, y2};
    double far = 0;
    auto meet = [&](int kind, const std::vector<double>& data) {
        int c1 = 0, c2 = 0;
        std::vector<double> ax(10), ay(10), bx(10), by(10);
        if (!d.GetIntersectPoint2(mdlZsh::ElmLine, ray, kind, data, c1, 10, ax, ay, c2, 10, bx, by))
            return;
        // Only the farthest crossing counts: hits at 120 and 300 from the start leave far at 300.
        for (int k = 0; k < c1; ++k)
            far = std::max(far, d.Get2PDist(x1, y1, ax[size_t(k)], ay[size_t(k)]));
    };
    const PwElements members = d.ElementsOfGroup(groupName);
    for (int i = 0; i < members.Count(); ++i) {
        const PwElement e = members.Item(i);
        if (d.IsDeleted(e.ElmNo()))
            continue;
        double a1, b1, a2, b2, r, s, t;
        if (e.Type() == mdlZsh::ElmLine && e.GetLineData(a1, b1, a2, b2)) {
            meet(mdlZsh::ElmLine, {a1, b1, a2, b2});
        } else if (e.Type() == mdlZsh::ElmCircle && e.GetCircleData(a1, b1, r)) {
            meet(mdlZsh::ElmCircle, {a1, b1, r});
        } else if (e.Type() == mdlZsh::ElmArc && e.GetArcData(a1, b1, r, s, t)) {
            meet(mdlZsh::ElmArc, {a1, b1, r, s, t});
        } else if (e.Type() == mdlZsh::ElmPoly) {
            int n = 0;
            std::vector<double> px, py;
            if (!e.GetPolyData(n, 0, px, py) || n < 2)
                continue;
            // The first call, with room for 0 points, only asks for their number; the arrays are
            // then sized to it and the second call fills them.
            px.assign(size_t(n), 0), py.assign(size_t(n), 0);
            if (!e.GetPolyData(n, n, px, py))
                continue;
            // n points give n - 1 segments: four points are tried as 0-1, 1-2 and 2-3, with no
            // closing segment from the last to the first.
            for (int k = 0; k + 1 < n; ++k)
                meet(mdlZsh::ElmLine, {px[size_t(k)], py[size_t(k)], px[size_t(k) + 1], py[size_t(k) + 1]});
        }
    }
    d.GetAngPos(x1, y1, a, far, x, y);
    return false;
}

bool PutPartInElevation(const QString&, short, mdlSelmPart::PartRecord&, ::Plotweaver*, int&, int*, bool, short,
                        const QString&, bool)
{
    return false;
}

bool GetElevationPipeAxis(::Plotweaver*, double, double, double, double, const QString&, const mdlSelmPipe::PipeRecord&,
                          double, double&, double&, double&, double&)
{
    return false;
}

}  // namespace mdlSelmElevation
