/*
 * Cuts lines, arcs and polylines back to their crossings inside a window given by two clicks. The
 * second click runs AdjustPass up to three times; a pass collects the ungrouped figures in the
 * window, asks FindMeetPoints where each one meets the others, and hands those points to the line,
 * arc or polyline routine. These add the remaining pieces as new figures and report success, and
 * the pass deletes the replaced originals together at its end. After a window the command returns
 * to its first step and stays active until the end event.
 */
#include "clsCmdAdjustIntersect2.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const QString kFirst = QStringLiteral("交点調整領域1点目を指定してください");
constexpr int kLine = 2, kCircle = 3, kArc = 4, kPoly = 5;
constexpr double kPi = 3.141592654;

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
// Cheaper than the true distance, and along one straight line it gives the same order, which is
// what the sorts below need; elsewhere it serves only as a closeness test.
double manhattan(double ax, double ay, double bx, double by) { return std::fabs(ax - bx) + std::fabs(ay - by); }

void setInputKeyMode()
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
}

// The new pieces take the old element's attributes and tag.
struct Origin {
    PwDocument& d;
    Origin(PwDocument& doc, int elm) : d(doc)
    {
        // The current attributes must be saved before the old element's are applied over them; the
        // destructor brings them back on every return path. The tag is not saved: it goes back to
        // 0.
        d.PushAttr();
        mdlZsh::ApplyElementAttr(&d, elm);
        d.SetCurrentTag(d.ElementByNo(elm).GetTag());
    }
    ~Origin()
    {
        d.SetCurrentTag(0);
        d.PopAttr();
    }
};

}  // namespace

clsCmdAdjustIntersect2::clsCmdAdjustIntersect2()
{
    if (::Plotweaver* pw = control())
        pw->Doc().ClearSelect();
    mdlManageCommand::SetCommandName(QStringLiteral("交点調整"));
    mdlManageCommand::SetGuidance(kFirst);
    setInputKeyMode();
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdAdjustIntersect2::Execute(FrmDraw*) { return false; }

bool clsCmdAdjustIntersect2::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                         double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    // Handled ahead of the check for a control, so the command can end even when no drawing is
    // active.
    if (nEvtID == EvtEnd) {
        EndCommand(true);
        return true;
    }
    if (nEvtID == EvtText) {
        if (step_ == 1 && cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0)
            EndCommand(false);
        return false;
    }
    if (nEvtID != EvtButtonDown || nButton == ButtonTable::Get(3) || !pw)
        return false;
    if (step_ == 0) {
        first_[0] = dX, first_[1] = dY;
        pw->SetFixedPoint(1, dX, dY);
        pw->SetRubber(7);
        mdlManageCommand::SetGuidance(QStringLiteral("交点調整領域2点目(対角点)を指定してください"));
        step_ = 1;
        return false;
    }
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->ControlResetRubber();
    // A second click nearer than 0.25 to the first makes no window; step_ stays 1, so the next
    // click is again taken as the opposite corner.
    if (pw->Doc().Get2PDist(first_[0], first_[1], dX, dY) < 0.25)
        return false;
    // The corners may be clicked in any order: (10, 8) followed by (2, 3) gives x 2 to 10 and y 3
    // to 8.
    const Window w{std::min(first_[0], dX), std::min(first_[1], dY), std::max(first_[0], dX), std::max(first_[1], dY)};
    // Pieces made in one pass can be collected and cut again in the next; a pass that replaces
    // nothing ends the loop early.
    for (int pass = 0; pass < 3; ++pass)
        if (!AdjustPass(w))
            break;
    EndCommand(false);
    return false;
}

// Needs an active control, which EventAction has checked before calling. Returns true when at
// least one figure was replaced, and puts the document's select mode back before returning.
bool clsCmdAdjustIntersect2::AdjustPass(const Window& w)
{
    PwDocument& d = control()->Doc();
    const int mode = d.SelectMode();
    d.SelectMode(0);
    d.ClearElementMask();
    mdlZshSelect::SelectUngroupedInWindow(0, w.x1, w.y1, w.x2, w.y2, control());
    std::vector<int> collection;
    const std::vector<int> selected = d.SelectedElements().numbers();
    for (int no : selected) {
        PwElement e = d.ElementByNo(no);
        const int t = e.Type();
        if ((t == kLine || t == kCircle || t == kArc || t == kPoly) && e.GetGroupData().isEmpty())
            collection.push_back(no);
    }
    d.ClearSelect();
    // Deletion waits until the loop is over, so two figures that cross are each cut against the
    // other's original shape. The new pieces are not in collection and play no part in this pass.
    std::vector<int> gone;
    for (int elm : collection) {
        const int t = d.ElementByNo(elm).Type();
        // A circle is never cut itself, but it stays in collection so that others can be cut at
        // it.
        if (t == kCircle)
            continue;
        std::vector<double> x, y;
        const int n = FindMeetPoints(collection, elm, w, x, y);
        if (n <= 0)
            continue;
        const bool replaced = t == kLine  ? AdjustLineAt(elm, w, n, x, y)
                              : t == kArc ? AdjustArcAt(elm, w, n, x, y)
                                          : AdjustPolylineAt(elm, w, n, x, y);
        if (replaced)
            gone.push_back(elm);
    }
    if (!gone.empty())
        d.Delete(int(gone.size()), gone);
    d.SelectMode(mode);
    return !gone.empty();
}

// Fills rx, ry with the distinct points where elm should be cut and returns their number. 0 means
// leave elm alone, either because nothing was found or because it already ends on another figure
// inside the window.
int clsCmdAdjustIntersect2::FindMeetPoints(const std::vector<int>& collection, int elm, const Window& w,
                                           std::vector<double>& rx, std::vector<double>& ry)
{
    PwDocument& d = control()->Doc();
    PwElement e = d.ElementByNo(elm);
    std::vector<double> ex, ey;
    if (e.Type() == kLine) {
        double a, b, c, f;
        e.GetLineData(a, b, c, f);
        ex = {a, c}, ey = {b, f};
    } else if (e.Type() == kArc) {
        double cx, cy, r, s, t;
        e.GetArcData(cx, cy, r, s, t);
        ex = {cx + r * std::cos(s * kPi / 180), cx + r * std::cos(t * kPi / 180)};
        ey = {cy + r * std::sin(s * kPi / 180), cy + r * std::sin(t * kPi / 180)};
    } else {
        int n = 0;
        e.GetPolyData(n, 100000, ex, ey);
        // All vertices of a polyline count as ends here, so a crossing on an inner vertex also
        // leaves the whole polyline untouched.
        ex.resize(std::min<size_t>(n, ex.size()));
        ey.resize(ex.size());
    }
    bool meeting = false, anyTaken = false;
    std::vector<double> xx, xy;
    for (int other : collection) {
        if (other == elm || d.IsDeleted(other))
            continue;
        int n1 = 0, n2 = 0;
        PwDocument::Vd x1, y1, x2, y2;
        if (!d.GetIntersectPoint(elm, other, n1, 100, x1, y1, n2, 100, x2, y2))
            continue;
        bool taken = false;
        for (int i = 0; i < n1 && i < int(x1.size()); ++i) {
            if (!w.inside(x1[i], y1[i]))
                continue;
            taken = anyTaken = true;
            bool atEnd = false;
            for (size_t k = 0; k < ex.size(); ++k)
                atEnd = atEnd || manhattan(x1[i], y1[i], ex[k], ey[k]) < 0.001;
            // One such hit is enough to discard the other crossings of elm after the loop.
            if (atEnd) {
                meeting = true;
                done_.push_back(other);
                done_.push_back(elm);
                continue;
            }
            // Several figures through one point must count once: a second entry would raise the
            // count to 2 and turn a trim into a split.
            bool known = false;
            for (size_t k = 0; k < rx.size(); ++k)
                known = known || manhattan(x1[i], y1[i], rx[k], ry[k]) < 0.001;
            if (!known)
                rx.push_back(x1[i]), ry.push_back(y1[i]);
        }
        // Points of the second list are kept only as a reserve, for figures with no point of the
        // first list inside the window.
        if (!taken)
            for (int i = 0; i < n2 && i < int(x2.size()); ++i)
                if (w.inside(x2[i], y2[i]))
                    xx.push_back(x2[i]), xy.push_back(y2[i]);
    }
    if (meeting) {
        rx.clear(), ry.clear();
        return 0;
    }
    // The reserve is used only if no figure gave a first-list point. Just the one nearest the
    // window's centre is taken, so a line or arc is changed at one end and not split.
    if (!anyTaken && !xx.empty()) {
        const double mx = (w.x1 + w.x2) / 2, my = (w.y1 + w.y2) / 2;
        double best = 1e8;
        size_t bi = 0;
        for (size_t k = 0; k < xx.size(); ++k)
            if (d.Get2PDist(xx[k], xy[k], mx, my) < best)
                best = d.Get2PDist(xx[k], xy[k], mx, my), bi = k;
        rx = {xx[bi]}, ry = {xy[bi]};
    }
    return int(rx.size());
}

bool clsCmdAdjustIntersect2::AdjustLineAt(int elm, const Window& w, int count, std::vector<double>& x,
                                          std::vector<double>& y)
{
    PwDocument& d = control()->Doc();
    double sx, sy, ex, ey;
    if (count <= 0 || !d.ElementByNo(elm).GetLineData(sx, sy, ex, ey))
        return false;
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Sorted by distance from the start point, so the first and last entries bound the part to
    // remove. On a line from (0, 0) to (10, 0) cut at x 6 and 4, the pieces run from 0 to 4 and
    // from 10 to 6.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return manhattan(x[a], y[a], sx, sy) < manhattan(x[b], y[b], sx, sy);
    });
    Origin o(d, elm);
    const double fx = x[order.front()], fy = y[order.front()], lx = x[order.back()], ly = y[order.back()];
    // With one point, the end inside the window is the one given up and the line is redrawn from
    // the other end. If both ends are inside, the start goes; if neither is, the line stays as it
    // is.
    if (count == 1) {
        if (w.inside(sx, sy))
            return d.AddLine(ex, ey, fx, fy) > 0;
        if (w.inside(ex, ey))
            return d.AddLine(sx, sy, fx, fy) > 0;
        return false;
    }
    d.AddLine(sx, sy, fx, fy);
    d.AddLine(ex, ey, lx, ly);
    return true;
}

bool clsCmdAdjustIntersect2::AdjustArcAt(int elm, const Window& w, int count, std::vector<double>& x,
                                         std::vector<double>& y)
{
    PwDocument& d = control()->Doc();
    double cx, cy, r, a0, a1;
    if (count <= 0 || !d.ElementByNo(elm).GetArcData(cx, cy, r, a0, a1))
        return false;
    std::vector<double> ang;
    for (int i = 0; i < count; ++i) {
        double a = d.GetVectAngle(x[i] - cx, y[i] - cy);
        // Angles below the start are lifted a full turn so that they sort along the arc. On an arc
        // from 350 to 20, points at 10 and 355 become 370 and 355, sort as 355, 370, and return to
        // 355, 10.
        if (a < a0)
            a += 360;
        ang.push_back(a);
    }
    std::sort(ang.begin(), ang.end());
    for (double& a : ang)
        if (a > 360)
            a -= 360;
    Origin o(d, elm);
    if (count == 1) {
        if (w.inside(cx + r * std::cos(a0 * kPi / 180), cy + r * std::sin(a0 * kPi / 180)))
            return d.AddArc2(cx, cy, r, ang[0], a1) > 0;
        if (w.inside(cx + r * std::cos(a1 * kPi / 180), cy + r * std::sin(a1 * kPi / 180)))
            return d.AddArc2(cx, cy, r, a0, ang[0]) > 0;
        return false;
    }
    d.AddArc2(cx, cy, r, a0, ang.front());
    d.AddArc2(cx, cy, r, ang.back(), a1);
    return true;
}

bool clsCmdAdjustIntersect2::AdjustPolylineAt(int elm, const Window& w, int count, std::vector<double>& x,
                                              std::vector<double>& y)
{
    PwDocument& d = control()->Doc();
    int n = 0;
    std::vector<double> vx, vy;
    if (count <= 0 || !d.ElementByNo(elm).GetPolyData(n, 100000, vx, vy))
        return false;
    n = std::min<int>(n, int(std::min(vx.size(), vy.size())));
    struct Piece {
        double x1, y1, x2, y2;
    };
    // Pieces are gathered first and drawn later, because only after the last segment is it known
    // whether the polyline changes at all.
    std::vector<Piece> pieces;
    bool changed = false;
    for (int k = 0; k + 1 < n; ++k) {
        std::vector<std::pair<double, double>> on;
        for (int i = 0; i < count; ++i) {
            double fx, fy;
            // A point belongs to this segment only if the call returns 0 and the point it gives
            // back lies within 0.01 of the crossing.
            if (d.GetOnPoint(vx[k], vy[k], vx[k + 1], vy[k + 1], x[i], y[i], fx, fy) == 0 &&
                manhattan(fx, fy, x[i], y[i]) < 0.01)
                on.emplace_back(x[i], y[i]);
        }
        std::stable_sort(on.begin(), on.end(), [&](auto& a, auto& b) {
            return manhattan(a.first, a.second, vx[k], vy[k]) < manhattan(b.first, b.second, vx[k], vy[k]);
        });
        if (on.size() >= 2) {
            pieces.push_back({vx[k], vy[k], on.front().first, on.front().second});
            pieces.push_back({vx[k + 1], vy[k + 1], on.back().first, on.back().second});
            changed = true;
        } else if (on.size() == 1 && w.inside(vx[k], vy[k])) {
            pieces.push_back({vx[k + 1], vy[k + 1], on[0].first, on[0].second});
            changed = true;
        } else if (on.size() == 1 && w.inside(vx[k + 1], vy[k + 1])) {
            pieces.push_back({vx[k], vy[k], on[0].first, on[0].second});
            changed = true;
        } else {
            // A segment without a crossing, or with one crossing and neither vertex in the window,
            // is carried over whole, since the entire polyline is replaced by separate lines.
            pieces.push_back({vx[k], vy[k], vx[k + 1], vy[k + 1]});
        }
    }
    // Leaving before anything is drawn keeps the polyline and adds no duplicates over it.
    if (!changed)
        return false;
    Origin o(d, elm);
    for (const Piece& p : pieces)
        d.AddLine(p.x1, p.y1, p.x2, p.y2);
    return true;
}

void clsCmdAdjustIntersect2::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->ControlResetRubber();
    if (pw)
        pw->Doc().ClearSelect();
    done_.clear();
    step_ = 0;
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, pw);
    } else {
        // A restart begins a new command on the document, so each window is worked on under its
        // own BeginCmd.
        if (pw)
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kFirst);
        setInputKeyMode();
    }
    if (pw)
        pw->ReDraw();
}
