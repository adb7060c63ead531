/*
 * Turns a polyline of pipe points into a run with rounded corners. For each inner corner two
 * temporary lines are drawn, the control is asked for arcs tangent to both, and the one inside the
 * corner is kept. The run walker makes an arc pipe there and hands back the shortened straight
 * legs. The clamped and plain entry points share this road and differ in whether a radius longer
 * than a leg is lowered first. Two further functions stretch the run's points over an existing
 * header pipe and delete such pipes by name.
 */
#include "mdlPipeRound.h"

#include "core/mdlGlobal.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlNumber.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPipe.h"

#include <QString>
#include <cmath>

namespace mdlPipeRound {

namespace {

// Positive when b lies counter-clockwise of a, negative when clockwise, zero when parallel; the
// callers here use the sign alone.
double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The shared road of both variants once the radius is settled; the lock is the caller's.
bool tangentArcOn(::Plotweaver* c, const Vd& x, const Vd& y, double radius, bool& made, TangentArc& arc)
{
    PwDocument& d = c->Doc();
    std::vector<int> lines;
    const int l1 = d.AddLine(x[0], y[0], x[1], y[1]);
    if (l1 > 0)
        lines.push_back(l1);
    const int l2 = d.AddLine(x[1], y[1], x[2], y[2]);
    if (l2 > 0)
        lines.push_back(l2);
    // Removes the temporary lines on every return below and when a control call throws. An id of 0
    // or less never entered the list, so a half-made pair is cleaned up too.
    struct Cleanup {
        PwDocument& d;
        std::vector<int>& lines;
        ~Cleanup()
        {
            if (!lines.empty())
                d.Delete(int(lines.size()), lines);
        }
    } cleanup{d, lines};
    if (l1 <= 0 || l2 <= 0)
        return false;
    int count = 0;
    Vd cx(4), cy(4), sa(4), ea(4);
    if (!d.GetTangentArc(true, l1, l2, radius, 4, count, cx, cy, sa, ea))
        return false;
    const double ux = x[0] - x[1], uy = y[0] - y[1], vx = x[2] - x[1], vy = y[2] - y[1];
    // The centre must lie between the two legs. With the corner at (0,0) and legs to (100,0) and
    // (0,100), left is true; a centre (20,20) gives cu = 2000 and cv = -2000 and is taken, while
    // (-20,20) gives cv = 2000 and is passed over.
    const bool left = cross(ux, uy, vx, vy) > 0;
    int pick = -1;
    for (int i = 0; i < count && i < int(cx.size()); ++i) {
        const double wx = cx[i] - x[1], wy = cy[i] - y[1];
        const double cu = cross(ux, uy, wx, wy), cv = cross(vx, vy, wx, wy);
        if (left ? (cu > 0 && cv < 0) : (cu < 0 && cv > 0)) {
            pick = i;
            break;
        }
    }
    // No arc inside the corner is an ordinary answer: the result is True and made stays false.
    // False is kept for calls that failed.
    if (pick < 0)
        return true;
    arc.CenterX = cx[pick], arc.CenterY = cy[pick], arc.Radius = radius;
    arc.StartAngle = sa[pick], arc.EndAngle = ea[pick];
    double ax = 0, ay = 0, bx = 0, by = 0;
    d.GetAngPos(arc.CenterX, arc.CenterY, arc.StartAngle, radius, ax, ay);
    d.GetAngPos(arc.CenterX, arc.CenterY, arc.EndAngle, radius, bx, by);
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return false;
    double a1x = 0, a1y = 0, b1x = 0, b1y = 0, a2x = 0, a2y = 0, b2x = 0, b2y = 0;
    const bool a1 = d.GetOnPointElm(l1, ax, ay, a1x, a1y) == 0;
    const bool b1 = d.GetOnPointElm(l1, bx, by, b1x, b1y) == 0;
    const bool a2 = d.GetOnPointElm(l2, ax, ay, a2x, a2y) == 0;
    const bool b2 = d.GetOnPointElm(l2, bx, by, b2x, b2y) == 0;
    // By now arc already holds a centre and angles, so a caller may read it only when made is
    // true.
    if ((!a1 && !b1) || (!a2 && !b2))
        return true;
    // A failed projection counts as far from the first leg.
    const double da = a1 ? d.Get2PDist(ax, ay, a1x, a1y) : HUGE_VAL;
    const double db = b1 ? d.Get2PDist(bx, by, b1x, b1y) : HUGE_VAL;
    // The control's start point can be on either leg, so the points are exchanged until a is the
    // one on the first leg. StartAngle and EndAngle are not exchanged with them: T1 may belong to
    // EndAngle.
    if (db < da) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    // A radius too long for a leg puts the tangent point beyond that leg's far end: no arc.
    auto onLeg = [&](int line, double px, double py) {
        double fx = 0, fy = 0;
        return d.GetOnPointElm(line, px, py, fx, fy) == 0 && d.Get2PDist(px, py, fx, fy) <= 0.001;
    };
    if (!onLeg(l1, ax, ay) || !onLeg(l2, bx, by))
        return true;
    arc.T1X = ax, arc.T1Y = ay, arc.T2X = bx, arc.T2Y = by;
    made = true;
    return true;
}

// radius is in and out: with clamp set the caller's value is lowered. A null control or fewer than
// three points gives False.
bool tangentArc(::Plotweaver* c, const Vd& x, const Vd& y, double& radius, bool clamp, bool& made, TangentArc& arc)
{
    made = false;
    if (!c || x.size() < 3 || y.size() < 3)
        return false;
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    if (clamp) {
        // The legs are tested in turn, so both can lower the radius: 600 against legs of 500 and
        // 300 becomes 450, then 270. A leg exactly as long as the radius changes nothing.
        const double leg1 = std::hypot(x[1] - x[0], y[1] - y[0]);
        if (radius > leg1)
            radius = mdlNumber::RoundDecimal(0.9 * leg1, 1, 5);
        const double leg2 = std::hypot(x[2] - x[1], y[2] - y[1]);
        if (radius > leg2)
            radius = mdlNumber::RoundDecimal(0.9 * leg2, 1, 5);
    }
    bool ok = false;
    // Nothing may escape from here, or the caller's draw lock would not be restored.
    try {
        ok = tangentArcOn(c, x, y, radius, made, arc);
    } catch (...) {
        made = false;
        ok = false;
    }
    c->DrawLock(lock);
    return ok;
}

bool layRun(::Plotweaver* c, bool clamp, int n, const Vd& x, const Vd& y, bool round, double radius, int& legCount,
            Vd& legX, Vd& legY, const mdlSelmPipe::PipeRecord& tmpl, short arcCode)
{
    legCount = 0;
    legX.clear();
    legY.clear();
    if (!c)
        return false;
    // A count larger than the shorter vector is cut to it; with fewer than two points the loop
    // does not run and the result is True with no legs.
    n = std::min<int>(n, int(std::min(x.size(), y.size())));
    const bool lock = c->DrawLock(), flicker = c->FlickerFree();
    PwDocument& d = c->Doc();
    d.PushAttr();
    bool ok = true;
    try {
        // Working copies, because each rounded corner is moved to the end of its arc as the walk
        // goes on.
        Vd wx(x.begin(), x.begin() + std::max(n, 0)), wy(y.begin(), y.begin() + std::max(n, 0));
        for (int i = 1; i < n; ++i) {
            bool made = false;
            TangentArc arc;
            if (i < n - 1 && round) {
                // A fresh copy for each corner, so that a radius clamped at a short leg does not
                // carry over to the next corner.
                double r = radius;
                const Vd px{wx[i - 1], wx[i], wx[i + 1]}, py{wy[i - 1], wy[i], wy[i + 1]};
                // A corner whose arc cannot be found is left square and does not fail the run.
                if (!tangentArc(c, px, py, r, clamp, made, arc))
                    made = false;
            }
            legX.push_back(wx[i - 1]), legY.push_back(wy[i - 1]);
            legX.push_back(made ? arc.T1X : wx[i]), legY.push_back(made ? arc.T1Y : wy[i]);
            legCount += 2;
            // An arc whose two ends fall together has no length to draw; the leg just stored still
            // ends at its tangent point.
            if (made && std::fabs(arc.T1X - arc.T2X) < 0.0005 && std::fabs(arc.T1Y - arc.T2Y) < 0.0005)
                made = false;
            if (!made)
                continue;
            mdlSelmPipe::PipeRecord rec = tmpl;
            rec.AxisType = 4;
            rec.StartX = arc.T1X, rec.StartY = arc.T1Y, rec.EndX = arc.T2X, rec.EndY = arc.T2Y;
            rec.CenterX = arc.CenterX, rec.CenterY = arc.CenterY, rec.Radius = arc.Radius;
            rec.StartAngle = arc.StartAngle, rec.EndAngle = arc.EndAngle;
            rec.DispLength = mdlGeometry::GetArcLengthFromPoints({arc.CenterX, arc.CenterY}, {arc.T1X, arc.T1Y},
                                                                 {arc.T2X, arc.T2Y});
            QString group;
            int count = 0;
            std::vector<int> elms;
            if (mdlSelmPipe::CreatePipeElement(rec, arcCode, c, group, count, elms) && count > 0) {
                // The arc length goes to the element creation only; the stored group record
                // carries 0 there.
                rec.BaseHeight = rec.PipeHeight;
                rec.DispLength = 0;
                if (!mdlSelmPipe::WritePipeGroup(group, arcCode, rec, c))
                    ok = false;
            } else {
                ok = false;
            }
            // The next leg starts where the arc ends, and the next corner is measured against that
            // shorter leg. For (0,0), (1000,0), (1000,1000) and radius 100 the legs are
            // (0,0)-(900,0) and (1000,100)-(1000,1000), and legCount is 4. This happens even when
            // the arc pipe failed, so the walk continues with ok already false.
            wx[i] = arc.T2X, wy[i] = arc.T2Y;
        }
    } catch (...) {
        ok = false;
    }
    d.PopAttr();
    c->FlickerFree(flicker);
    c->DrawLock(lock);
    return ok;
}

}  // namespace

bool MakeTangentArc(const Vd& x, const Vd& y, double& radius, bool& made, TangentArc& arc)
{
    return tangentArc(mdlGlobal::ActiveDrawingControl(), x, y, radius, false, made, arc);
}

bool MakeTangentArcClamped(::Plotweaver* control, const Vd& x, const Vd& y, double& radius, bool& made,
                           TangentArc& arc)
{
    return tangentArc(control, x, y, radius, true, made, arc);
}

bool LayRoundedCorners(int n, const Vd& x, const Vd& y, bool round, double radius, int& legCount, Vd& legX,
                       Vd& legY, const mdlSelmPipe::PipeRecord& tmpl, short arcCode)
{
    return layRun(mdlGlobal::ActiveDrawingControl(), false, n, x, y, round, radius, legCount, legX, legY, tmpl,
                  arcCode);
}

bool LayRoundedCornersClamped(::Plotweaver* control, int n, const Vd& x, const Vd& y, bool round, double radius,
                              int& legCount, Vd& legX, Vd& legY, const mdlSelmPipe::PipeRecord& tmpl)
{
    return layRun(control, true, n, x, y, round, radius, legCount, legX, legY, tmpl, 110);
}

// old is handed to the read before the code and level are tested, so it may be filled although the
// answer is False.
bool TakeInHeaderPipe(const QString& name, int end, double level, Vd& x, Vd& y, mdlSelmPipe::PipeRecord& old,
                      ::Plotweaver* control)
{
    short code = 0;
    if (name.isEmpty() || x.empty() || !mdlSelmPipe::ReadPipeGroup(name, code, old, control) || code != 110 ||
        std::fabs(old.PipeGL + old.PipeHeight - level) >= 0.1)
        return false;
    auto near01 = [](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) < 0.1 && std::fabs(ay - by) < 0.1;
    };
    if (end == 1) {
        // The pipe's end lying within 0.1 of the run's end is the joint, and the other one becomes
        // the new run end: a run ending at (500,0) with a pipe (500,0)-(900,0) gains (900,0). If
        // the start does not match, the end is taken as the joint without a test.
        const bool startHere = near01(old.StartX, old.StartY, x.back(), y.back());
        x.push_back(startHere ? old.EndX : old.StartX);
        y.push_back(startHere ? old.EndY : old.StartY);
    } else {
        const bool startHere = near01(old.StartX, old.StartY, x.front(), y.front());
        // Inserting in front shifts the index of every existing run point by one.
        x.insert(x.begin(), startHere ? old.EndX : old.StartX);
        y.insert(y.begin(), startHere ? old.EndY : old.StartY);
    }
    return true;
}

void DropTakenInPipes(const QString (&names)[2], ::Plotweaver* control)
{
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        // The hidden pipe is looked up by the group's name, so it goes before the group itself.
        // The control must not be null once a name is given.
        mdlSelmHidePipe::DeleteHiddenPipeOf(control, name);
        mdlZsh::DeleteGroupElements(name, true, true, &control->Doc());
    }
}

}  // namespace mdlPipeRound
