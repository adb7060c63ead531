/*
 * Draws parallel copies of lines, circles, arcs and polylines on a chosen side at a clicked or
 * typed distance. EventAction leads through the steps: 0 and 1 pick, 2 adds or removes, 3 takes
 * the side, 4 the distance. offsetStep then calls OffsetSelection, which gives a lone figure to
 * OffsetSingleElement and a run of touching ones to offsetChain. The new figures become the
 * selection, so a further distance offsets them again the same way, and levels_ keeps one entry
 * per round for takeBack.
 */
#include "clsCmdEditCopyOff3.h"

#include "mdlEditSelect.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "sys/MessageService.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

const QString kTitle = QStringLiteral("図形オフセットコピー");
const QString kFirst = QStringLiteral("オフセットする図形またはオフセット領域1点目を指定してください");
const QString kSecond = QStringLiteral("コピー領域の2点目(対角点)を指定してください");
const QString kAddRemove = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
const QString kSide = QStringLiteral("オフセットする方向を指定してください");
const QString kDistance = QStringLiteral("オフセット量を入力してください");
const QString kFailed = QStringLiteral("図形オフセットコピーに失敗しました。");
const QString kBadCaption = QStringLiteral("図形オフセットコピー 不正");
// Coordinates closer than this count as equal: for finding duplicate sources, for a polyline that
// closes on itself and for dropping segments of no length.
constexpr double kSame = 5e-5;
// Figures added on each side of the start figure at most.
constexpr int kChainLimit = 499;

std::function<void()>& resetHook()
{
    // A static inside the function is built on first use, so a hook can be set from other start-up
    // code whatever order the files are initialised in.
    static std::function<void()> f;
    return f;
}

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
int addSel() { return mdlSystemSettings::Values().AddSel; }
// Positive when b points to the left of a: a = (1, 0) and b = (0, 1) give 1. The side tests in
// offsetChain rest on this sign.
double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }
bool near(double a, double b) { return std::abs(a - b) < kSame; }

// One moved chain figure as the corner search sees it: a line (2) or an arc (4).
struct Piece {
    int type = 0;
    // A line holds x1, y1, x2, y2; an arc holds centre x, centre y, radius, start angle and end
    // angle, in degrees. GetIntersectPoint2 is given the numbers in this order.
    std::vector<double> g;
};
struct OutPoint {
    double x, y;
    int kind;  // 0 a line to the next point, 1 an arc through the next to the one after
    // The source figure the piece came from; its attributes are applied when the piece is drawn.
    int elm;
};

// The intersection of the new piece with the previous one nearest to r: true ones first, else
// those on the extensions; r itself when there is none.
void corner(PwDocument& doc, const Piece& a, const Piece& b, double rx, double ry, double& cx, double& cy)
{
    // The fallback goes in first, so a failed search or one without results leaves r as the
    // corner.
    cx = rx;
    cy = ry;
    int n1 = 0, n2 = 0;
    std::vector<double> x1, y1, x2, y2;
    if (!doc.GetIntersectPoint2(a.type, a.g, b.type, b.g, n1, 100, x1, y1, n2, 100, x2, y2))
        return;
    // If there is one true intersection, those on the extensions are not looked at, even if one of
    // them lies nearer to r.
    const std::vector<double>& xs = n1 > 0 ? x1 : x2;
    const std::vector<double>& ys = n1 > 0 ? y1 : y2;
    // The count is held to what both vectors contain, so the loop cannot read past their ends.
    const int n = std::min<int>(n1 > 0 ? n1 : n2, int(std::min(xs.size(), ys.size())));
    double best = 1e8;
    for (int i = 0; i < n; ++i) {
        const double d = doc.Get2PDist(xs[size_t(i)], ys[size_t(i)], rx, ry);
        if (d < best) {
            best = d;
            cx = xs[size_t(i)];
            cy = ys[size_t(i)];
        }
    }
}

// The signed angle from one vector to the other, raised into [0, 360).
double turn(PwDocument& doc, double ax, double ay, double bx, double by)
{
    double a = doc.Get2VectAngle(ax, ay, bx, by);
    // -90 becomes 270, while a value such as -0.00005 is left alone: it is rounding noise around
    // zero, and adding 360 would make a full turn of no turn at all.
    if (a < -1e-4)
        a += 360;
    return a;
}

}  // namespace

void clsCmdEditCopyOff3::SetResetControlState(std::function<void()> reset) { resetHook() = std::move(reset); }

clsCmdEditCopyOff3::clsCmdEditCopyOff3()
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kFirst);
    if (mdlSystemSettings::Values().SelectPoly != 0)
        mdlZshPointRow::ResetPointRowSelection(true);
    mdlManageCommand::SetInputKeyMode(true);
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdEditCopyOff3::Execute(FrmDraw*) { return false; }

// Rebuilds the selection from what lies at the point or in the window. With add, a figure found
// that was already selected is dropped and the others found join; without add the old selection is
// forgotten. With 5 and 8 selected and 8 and 9 found, the result is 9 and 5, and elements_ holds
// just 9, the figures newly taken.
bool clsCmdEditCopyOff3::ToggleOffsetTargetsAt(bool add, double x0, double y0, double x1, double y1)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    std::vector<int> kept;
    if (add) {
        const PwElements s = doc.SelectedElements();
        for (int i = 0; i < s.Count(); ++i)
            kept.push_back(s.Item(i).ElmNo());
    }
    std::vector<bool> hit(kept.size(), false);
    const std::vector<int> found = mdlEditSelect::SearchFiltered(doc, mdlEditSelect::Figures, x0, y0, x1, y1);
    doc.ClearSelect();
    elements_.clear();
    for (int no : found) {
        const PwElement e = doc.ElementByNo(no);
        const int t = e.Type();
        // Lines, circles, arcs and polylines have an offset here; other types are passed over.
        if (t != 2 && t != 3 && t != 4 && t != 5)
            continue;
        // Tested before the layer, so that a figure already selected can be removed whatever layer
        // it is on.
        const auto it = std::find(kept.begin(), kept.end(), no);
        if (it != kept.end()) {
            hit[size_t(it - kept.begin())] = true;
            continue;
        }
        int c, lt, w, layer;
        double v;
        e.GetAttr(c, lt, w, v, layer);
        // Figures on layers 11 to 20 and 23 to 25 are not accepted as new sources.
        if ((layer >= 11 && layer <= 20) || (layer >= 23 && layer <= 25))
            continue;
        doc.AddSelect(no);
        elements_.push_back(no);
    }
    // Earlier figures that were not hit are selected again, behind the new ones. The order
    // matters, because OffsetSelection starts its chain from the first selected figure.
    for (size_t i = 0; i < kept.size(); ++i)
        if (!hit[i])
            doc.AddSelect(kept[i]);
    doc.ClearElementMask();
    return true;
}

// Reduces a figure to its numbers and compares them with the sources already held. False means
// that the figure has no usable geometry or repeats one already registered, and OffsetSelection
// then leaves it out of the chain members.
bool clsCmdEditCopyOff3::RegisterOffsetSource(int elm)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    const PwElement e = doc.ElementByNo(elm);
    Source s;
    s.type = e.Type();
    double a, b, c, d, r;
    if (s.type == 2 && e.GetLineData(a, b, c, d)) {
        s.g = {a, b, c, d};
    } else if (s.type == 4 && e.GetArcData(a, b, r, c, d)) {
        double sx, sy, ex, ey;
        doc.GetAngPos(a, b, c, r, sx, sy);
        doc.GetAngPos(a, b, d, r, ex, ey);
        // The ends come first, as with a line, so sameEnds serves both types; centre and radius
        // follow at index 4 to 6.
        s.g = {sx, sy, ex, ey, a, b, r};
    } else if (s.type == 3 && e.GetCircleData(a, b, r)) {
        s.g = {a, b, r};
    } else if (s.type == 5) {
        int n = 0;
        std::vector<double> x, y;
        // Called with 0 to learn the number of vertices and then with that number to fetch them.
        // The other polyline readers here work the same way.
        e.GetPolyData(n, 0, x, y);
        e.GetPolyData(n, n, x, y);
        for (int i = 0; i < n && i < int(std::min(x.size(), y.size())); ++i) {
            s.g.push_back(x[size_t(i)]);
            s.g.push_back(y[size_t(i)]);
        }
    } else {
        return false;
    }
    auto sameEnds = [](const std::vector<double>& p, const std::vector<double>& q) {
        // The direction of drawing does not matter: (0, 0) to (10, 0) and (10, 0) to (0, 0) are
        // the same source.
        const bool forward = near(p[0], q[0]) && near(p[1], q[1]) && near(p[2], q[2]) && near(p[3], q[3]);
        const bool reversed = near(p[0], q[2]) && near(p[1], q[3]) && near(p[2], q[0]) && near(p[3], q[1]);
        return forward || reversed;
    };
    for (const Source& o : sources_) {
        // Equal sizes are needed as well as equal types, since std::equal below reads as many
        // numbers from the new source as the old one has.
        if (o.type != s.type || o.g.size() != s.g.size())
            continue;
        bool same = false;
        if (s.type == 2)
            same = sameEnds(o.g, s.g);
        else if (s.type == 4)
            same = sameEnds(o.g, s.g) && near(o.g[4], s.g[4]) && near(o.g[5], s.g[5]) && near(o.g[6], s.g[6]);
        else
            same = std::equal(o.g.begin(), o.g.end(), s.g.begin(), near);
        if (same)
            return false;
    }
    sources_.push_back(std::move(s));
    return true;
}

bool clsCmdEditCopyOff3::IsInOffsetList(int elm, int count, const std::vector<int>& list)
{
    bool found = false;
    for (int i = 0; i < count && i < int(list.size()); ++i)
        if (list[size_t(i)] == elm)
            found = true;
    return found;
}

// Gives the line to measure against: a line's own ends or, for a polyline, the nearest segment.
// Segments for which GetOnPoint returns a code other than 0 do not count, so the answer can be
// false for a polyline too; nearestOf then treats the figure as out of reach.
bool clsCmdEditCopyOff3::GetLineXY1(PwDocument& doc, int lelm, double dX, double dY, double& dX1, double& dY1,
                                    double& dX2, double& dY2)
{
    dX1 = dY1 = dX2 = dY2 = 0;
    const PwElement e = doc.ElementByNo(lelm);
    if (e.Type() == 2)
        return e.GetLineData(dX1, dY1, dX2, dY2);
    if (e.Type() != 5)
        return false;
    int n = 0;
    std::vector<double> x, y;
    e.GetPolyData(n, 0, x, y);
    if (n < 2)
        return false;
    e.GetPolyData(n, n, x, y);
    double best = 1e8;
    bool found = false;
    for (int i = 0; i + 1 < n; ++i) {
        double fx, fy;
        const size_t a = size_t(i), b = size_t(i + 1);
        if (doc.GetOnPoint(x[a], y[a], x[b], y[b], dX, dY, fx, fy) != 0)
            continue;
        const double d = doc.Get2PDist(dX, dY, fx, fy);
        if (d < best) {
            best = d;
            dX1 = x[a];
            dY1 = y[a];
            dX2 = x[b];
            dY2 = y[b];
            found = true;
        }
    }
    return found;
}

// Offsets one figure that touches no other source. The new figure is built from the source's
// numbers and the source itself stays. Helper lines needed for a polyline are listed in temporary
// and deleted at the end, also when something throws.
bool clsCmdEditCopyOff3::OffsetSingleElement(int elm, double sideX, double sideY)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    doc.PushAttr();
    std::vector<int> temporary;
    bool ok = false;
    try {
        mdlZsh::ApplyElementAttr(&doc, elm);
        int kind = 0;
        mdlZsh::GetElementKind(elm, kind, &doc);
        // Elements of a kind above 18 put their copy on the layer that was current when
        // OffsetSelection began, not on their own.
        if (kind > 18 && !layer_.name.isEmpty())
            doc.SetLayerNameInfo(layer_.name, true, layer_.visible, layer_.selectable);
        double fx, fy;
        // Without a typed value the distance is that from the clicked point to the figure: a click
        // at (3, 7) over a line along y = 0 gives 7.
        if (!typed_) {
            doc.GetOnPointElm(elm, pointX_, pointY_, fx, fy);
            distance_ = doc.Get2PDist(pointX_, pointY_, fx, fy);
        }
        // First round after the side was chosen: the foot of the side point on the figure goes
        // into pointX_ and pointY_, from which offsetStep takes the direction for the following
        // rounds. The distance must be measured before this, as it still needs the clicked point.
        if (!directionSet_) {
            doc.GetOnPointElm(elm, sideX, sideY, fx, fy);
            pointX_ = fx;
            pointY_ = fy;
            typed_ = true;
        }
        const PwElement e = doc.ElementByNo(elm);
        const double d = distance_;
        double cx, cy, r, s, en;
        switch (e.Type()) {
        case 2: {
            double x1, y1, x2, y2;
            e.GetLineData(x1, y1, x2, y2);
            doc.GetOnPoint(x1, y1, x2, y2, sideX, sideY, fx, fy);
            // The angle runs from the foot to the side point, so both ends are moved square to the
            // line and towards the chosen side.
            const double a = doc.GetVectAngle(sideX - fx, sideY - fy);
            double ax, ay, bx, by;
            doc.GetAngPos(x1, y1, a, d, ax, ay);
            doc.GetAngPos(x2, y2, a, d, bx, by);
            ok = doc.AddLine(ax, ay, bx, by) > 0;
            break;
        }
        case 3: {
            e.GetCircleData(cx, cy, r);
            // Towards the inside the radius shrinks: radius 50 and distance 10 give 40 inside and
            // 60 outside. A distance of 60 to the inside would give -10, which is refused below.
            const double nr = doc.PointInElm(sideX, sideY, 1, elm) ? r - d : r + d;
            // A copy with no radius left is no copy: the command says so.
            ok = nr > 0 && doc.AddCircle(cx, cy, nr) > 0;
            break;
        }
        case 4: {
            e.GetArcData(cx, cy, r, s, en);
            // An arc encloses no area, so a full circle is added for the inside test and deleted
            // straight afterwards.
            const int circle = doc.AddCircle(cx, cy, r);
            bool inside = circle > 0 && doc.PointInElm(sideX, sideY, 1, circle);
            if (circle > 0)
                doc.Delete(1, {circle});
            if (!inside && doc.GetOnPointElm(elm, sideX, sideY, fx, fy) == 1)
                inside = true;
            // The angles must rise from start to end: an arc from 300 to 30 becomes -60 to 30, a
            // span of 90.
            if (s > en)
                s -= 360;
            const double nr = inside ? r - d : r + d;
            ok = nr > 0 && doc.AddArc2(cx, cy, nr, s, en) > 0;
            break;
        }
        case 5: {
            int n = 0;
            std::vector<double> x, y;
            e.GetPolyData(n, 0, x, y);
            e.GetPolyData(n, n, x, y);
            if (n < 2)
                break;
            // Remembered from the source, because the moved segments no longer meet where it
            // closed.
            const bool closed = doc.Get2PDist(x[0], y[0], x[size_t(n - 1)], y[size_t(n - 1)]) < kSame;
            double px, py;
            const int code = doc.GetOnPointElm(elm, sideX, sideY, px, py);
            double side = 0;
            // Looks for the segment that carries the foot, within one unit, and takes the angle
            // from the side direction to the direction of the segment's start. For a segment along
            // 0 degrees with the side point above, these are 90 and 180, so side is 90.
            for (int i = 0; i + 1 < n; ++i) {
                double qx, qy;
                doc.GetOnPoint(x[size_t(i)], y[size_t(i)], x[size_t(i + 1)], y[size_t(i + 1)], px, py, qx, qy);
                if (doc.Get2PDist(px, py, qx, qy) < 1) {
                    side = doc.Get2VectAngle(sideX - px, sideY - py, x[size_t(i)] - px, y[size_t(i)] - py);
                    if (code == 1)
                        side = -side;
                    break;
                }
            }
            std::vector<int> moved;
            for (int i = 0; i + 1 < n; ++i) {
                const size_t a = size_t(i), b = size_t(i + 1);
                // Adding the same angle to each segment's own direction keeps the copy on the same
                // hand round all bends.
                const double dir = doc.GetVectAngle(x[b] - x[a], y[b] - y[a]) + side;
                double ax, ay, bx, by;
                doc.GetAngPos(x[a], y[a], dir, d, ax, ay);
                doc.GetAngPos(x[b], y[b], dir, d, bx, by);
                const int t = doc.AddLine(ax, ay, bx, by);
                if (t <= 0)
                    throw std::runtime_error("line");
                // Listed at once, so that a later failure still finds the line among those to
                // delete.
                temporary.push_back(t);
                moved.push_back(t);
            }
            std::vector<double> vx, vy;
            double ax, ay, bx, by;
            // The new vertices are the start of the first moved segment, one point per joint, and
            // the end of the last.
            doc.ElementByNo(moved.front()).GetLineData(ax, ay, bx, by);
            vx.push_back(ax);
            vy.push_back(ay);
            for (size_t i = 0; i + 1 < moved.size(); ++i) {
                int n1 = 0, n2 = 0;
                std::vector<double> x1, y1, x2, y2;
                if (!doc.GetIntersectPoint(moved[i], moved[i + 1], n1, 1, x1, y1, n2, 1, x2, y2))
                    continue;
                doc.ElementByNo(moved[i]).GetLineData(ax, ay, bx, by);
                // A true crossing is the joint on the inner side of a bend; on the outer side the
                // moved segments fall short and their extensions meet. With neither, the end of
                // the earlier segment serves.
                if (n1 > 0) {
                    vx.push_back(x1[0]);
                    vy.push_back(y1[0]);
                } else if (n2 > 0) {
                    vx.push_back(x2[0]);
                    vy.push_back(y2[0]);
                } else {
                    vx.push_back(bx);
                    vy.push_back(by);
                }
            }
            doc.ElementByNo(moved.back()).GetLineData(ax, ay, bx, by);
            vx.push_back(bx);
            vy.push_back(by);
            const size_t m = vx.size();
            // The first and last segments are met with each other like the other joints. They are
            // added again as lines because their ends have been trimmed since they were moved.
            if (closed && m >= 3) {
                const int first = doc.AddLine(vx[0], vy[0], vx[1], vy[1]);
                const int last = doc.AddLine(vx[m - 2], vy[m - 2], vx[m - 1], vy[m - 1]);
                temporary.push_back(first);
                temporary.push_back(last);
                int n1 = 0, n2 = 0;
                std::vector<double> x1, y1, x2, y2;
                if (first > 0 && last > 0 && doc.GetIntersectPoint(first, last, n1, 10, x1, y1, n2, 10, x2, y2)) {
                    if (n1 > 0 || n2 > 0) {
                        const double jx = n1 > 0 ? x1[0] : x2[0], jy = n1 > 0 ? y1[0] : y2[0];
                        // Both ends receive the same point, so the copy of a closed polyline is
                        // closed as well.
                        vx[0] = vx[m - 1] = jx;
                        vy[0] = vy[m - 1] = jy;
                    }
                }
            }
            ok = doc.AddPoly(int(m), vx, vy) > 0;
            break;
        }
        default:
            break;
        }
    } catch (...) {
        ok = false;
    }
    doc.PopAttr();
    // Reached after success and after an exception alike. Numbers of 0 or less come from lines
    // that could not be added and are passed over.
    std::vector<int> live;
    for (int t : temporary)
        if (t > 0 && !doc.IsDeleted(t))
            live.push_back(t);
    if (!live.empty())
        doc.Delete(int(live.size()), live);
    pw->DrawLock(false);
    pw->ReDraw();
    return ok;
}

// Sorts the selection into a chain of touching figures, finds their joints and decides which
// figure the side point refers to; offsetChain does the drawing. The control's selection is used
// as a working tool and ends up empty; offsetStep fills it with the new figures.
bool clsCmdEditCopyOff3::OffsetSelection(double sideX, double sideY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    doc.PushAttr();
    bool result = false;
    try {
        bool current = false, flag3 = false;
        int layerNo = 0;
        layer_ = {};
        // Keeps the current layer before attributes of the sources are applied; both drawing
        // methods need it for kinds above 18.
        mdlZsh2::FindCurrentLayer(layer_.name, current, layer_.visible, flag3, &doc, layerNo);
        layer_.selectable = true;
        // Copied to a list first, because touching clears the control's selection each time it is
        // called.
        std::vector<int> selection;
        const PwElements sel = doc.SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            selection.push_back(sel.Item(i).ElmNo());
        if (selection.empty()) {
            doc.PopAttr();
            return false;
        }
        std::vector<int> members;
        for (int no : selection)
            if (RegisterOffsetSource(no))
                members.push_back(no);
        const int start = selection.front();
        // Lets the control select what crosses the figure and keeps those among the members, so
        // neighbours the user did not choose do not enter the chain.
        auto touching = [&](int elm) {
            doc.ClearSelect();
            doc.ClearElementMask();
            doc.CrossedSelect(false, elm);
            std::vector<int> out;
            const PwElements c = doc.SelectedElements();
            for (int i = 0; i < c.Count(); ++i)
                if (IsInOffsetList(c.Item(i).ElmNo(), int(members.size()), members))
                    out.push_back(c.Item(i).ElmNo());
            doc.ClearSelect();
            return out;
        };
        // A chain can leave its first figure in two directions, so at most two neighbours are
        // followed.
        std::vector<int> around = touching(start);
        if (around.size() > 2)
            around.resize(2);
        // Nothing touches the figure: the attributes are popped first, since OffsetSingleElement
        // pushes and pops its own.
        if (around.empty()) {
            doc.PopAttr();
            return OffsetSingleElement(start, sideX, sideY);
        }
        // The walk along the first neighbour appends, the walk along the second puts figures in
        // front. From B with neighbours C and A this yields B, C and then A, B, C, so the list is
        // in order along the run.
        std::vector<int> chain{start};
        bool closed = false;
        for (size_t dir = 0; dir < around.size() && !closed; ++dir) {
            int previous = start, cur = around[dir];
            for (int added = 0;; ++added) {
                // Back at the start figure: the run is a closed loop, the first walk has collected
                // it whole, and the second direction is not taken.
                if (cur == start) {
                    closed = true;
                    break;
                }
                // A loop that misses the start figure would be walked again and again.
                if (added >= kChainLimit || std::find(chain.begin(), chain.end(), cur) != chain.end())
                    break;
                if (dir == 0)
                    chain.push_back(cur);
                else
                    chain.insert(chain.begin(), cur);
                int next = 0;
                // The way on is the first neighbour that is not the one just left; 0 stands for
                // none and ends the walk.
                for (int c : touching(cur))
                    if (c != previous) {
                        next = c;
                        break;
                    }
                if (next == 0)
                    break;
                previous = cur;
                cur = next;
            }
        }
        // A circle has no ends to be joined by, so a chain containing one is refused as a whole.
        for (int c : chain)
            if (doc.ElementByNo(c).Type() == 3)
                throw std::runtime_error("circle");
        const int k = int(chain.size());
        // Joint i lies between chain figures i and i + 1, so k figures have k - 1 joints. The
        // closing joint of a loop is not among them; offsetChain sees to it at the end.
        std::vector<double> jx(size_t(std::max(0, k - 1))), jy(jx.size());
        for (int i = 0; i + 1 < k; ++i) {
            int n1 = 0, n2 = 0;
            std::vector<double> x1, y1, x2, y2;
            // A joint must be a true crossing; figures that would meet just on their extensions
            // make the chain fail.
            if (!doc.GetIntersectPoint(chain[size_t(i)], chain[size_t(i + 1)], n1, 100, x1, y1, n2, 100, x2, y2) ||
                n1 == 0)
                throw std::runtime_error("joint");
            jx[size_t(i)] = x1[0];
            jy[size_t(i)] = y1[0];
        }
        // The figure nearest the side point decides the side.
        auto nearestOf = [&](bool loose) {
            double best = 1e7;
            int index = -1;
            for (int i = 0; i < k; ++i) {
                const int elm = chain[size_t(i)];
                const int t = doc.ElementByNo(elm).Type();
                // Starts above the 1e7 of best, so a figure that gets no distance below cannot be
                // chosen.
                double d = 1e8, fx, fy;
                if (t == 5) {
                    double x1, y1, x2, y2;
                    if (GetLineXY1(doc, elm, sideX, sideY, x1, y1, x2, y2)) {
                        doc.GetOnPoint(x1, y1, x2, y2, sideX, sideY, fx, fy);
                        d = doc.Get2PDist(sideX, sideY, fx, fy);
                    }
                } else if (t == 4) {
                    const int code = doc.GetOnPointElm(elm, sideX, sideY, fx, fy);
                    // In the first pass an arc counts if GetOnPointElm answers 0; the loose pass
                    // admits the other answers too and runs when the first found nothing.
                    if (code == 0 || loose)
                        d = doc.Get2PDist(sideX, sideY, fx, fy);
                } else {
                    doc.GetOnPointElm(elm, sideX, sideY, fx, fy);
                    d = doc.Get2PDist(sideX, sideY, fx, fy);
                }
                if (d < best) {
                    best = d;
                    index = i;
                }
            }
            return index;
        };
        int nearest = nearestOf(false);
        if (nearest < 0)
            nearest = nearestOf(true);
        if (nearest < 0)
            throw std::runtime_error("side");
        const int nearElm = chain[size_t(nearest)];
        double fx, fy;
        // As for a single figure, but measured to the figure that decides the side: an untyped
        // distance comes from the clicked point, and the foot of the side point is kept for the
        // direction.
        if (!typed_) {
            doc.GetOnPointElm(nearElm, pointX_, pointY_, fx, fy);
            distance_ = doc.Get2PDist(pointX_, pointY_, fx, fy);
        }
        if (!directionSet_) {
            doc.GetOnPointElm(nearElm, sideX, sideY, fx, fy);
            pointX_ = fx;
            pointY_ = fy;
        }
        result = offsetChain(chain, closed, nearest, jx, jy);
    } catch (...) {
        result = false;
    }
    doc.PopAttr();
    return result;
}

// Moves the figures of a chain to one side and trims them against each other. First the side is
// settled as left or right of the chain's direction at figure v. Then each figure is shifted in
// turn, its start is set to the corner with the piece before, and its points go into out. Lines
// and arcs are drawn from out at the very end, so a chain that fails earlier leaves nothing
// behind.
bool clsCmdEditCopyOff3::offsetChain(const std::vector<int>& chain, bool closed, int v,
                                     const std::vector<double>& jx, const std::vector<double>& jy)
{
    PwDocument& doc = control()->Doc();
    const int k = int(chain.size());
    auto J = [&](int i, double& x, double& y) {
        x = jx[size_t(i)];
        y = jy[size_t(i)];
    };
    // The end of a line farther from a joint; the start on a tie.
    auto farEnd = [&](int elm, double x, double y, double& fx, double& fy) {
        // Used for the first and last line of the chain, which have one joint and one free end.
        double x1, y1, x2, y2;
        doc.ElementByNo(elm).GetLineData(x1, y1, x2, y2);
        const bool second = doc.Get2PDist(x2, y2, x, y) > doc.Get2PDist(x1, y1, x, y);
        fx = second ? x2 : x1;
        fy = second ? y2 : y1;
    };
    struct ArcInfo {
        double cx, cy, r, s, e, Sx, Sy, Ex, Ey;
    };
    auto arcOf = [&](int elm) {
        ArcInfo a{};
        doc.ElementByNo(elm).GetArcData(a.cx, a.cy, a.r, a.s, a.e);
        // The end points are worked out beside the angles because the travel test and the arcs at
        // the chain's ends need both.
        doc.GetAngPos(a.cx, a.cy, a.s, a.r, a.Sx, a.Sy);
        doc.GetAngPos(a.cx, a.cy, a.e, a.r, a.Ex, a.Ey);
        return a;
    };
    // Counterclockwise travel along an arc at chain position i.
    auto ccw = [&](const ArcInfo& a, int i) {
        // An arc is stored counterclockwise from S to E, so the question is whether the chain
        // meets S first. For the first figure the joint is where it leaves: a quarter arc from 0
        // to 90 with the joint at 90 has 0 left to E and 90 from S, so travel is counterclockwise.
        // For the last figure the joint is where it enters and the comparison is reversed. In
        // between, the leaving joint must lie farther from S than the entering one.
        double x0, y0, x1, y1;
        if (i == 0) {
            J(0, x0, y0);
            return turn(doc, x0 - a.cx, y0 - a.cy, a.Ex - a.cx, a.Ey - a.cy) <
                   turn(doc, a.Sx - a.cx, a.Sy - a.cy, x0 - a.cx, y0 - a.cy);
        }
        if (i == k - 1) {
            J(k - 2, x0, y0);
            return turn(doc, x0 - a.cx, y0 - a.cy, a.Ex - a.cx, a.Ey - a.cy) >
                   turn(doc, a.Sx - a.cx, a.Sy - a.cy, x0 - a.cx, y0 - a.cy);
        }
        J(i - 1, x0, y0);
        J(i, x1, y1);
        return turn(doc, a.Sx - a.cx, a.Sy - a.cy, x1 - a.cx, y1 - a.cy) >
               turn(doc, a.Sx - a.cx, a.Sy - a.cy, x0 - a.cx, y0 - a.cy);
    };

    // A polyline's vertices between two places on it, in chain order. A place is a segment
    // index plus the share of that segment; a joint is placed on the segment it lies on.
    auto polyPath = [&](int i) {
        int n = 0;
        std::vector<double> x, y;
        const PwElement e = doc.ElementByNo(chain[size_t(i)]);
        e.GetPolyData(n, 0, x, y);
        e.GetPolyData(n, n, x, y);
        std::vector<std::pair<double, double>> path;
        if (n < 2)
            return path;
        auto place = [&](double px, double py) {
            double best = 1e8, at = 0;
            // Place 2.25 means a quarter of the way along the third segment. Segments without
            // length are passed over, as the share divides by the length.
            for (int s = 0; s + 1 < n; ++s) {
                double fx, fy;
                const size_t a = size_t(s), b = size_t(s + 1);
                doc.GetOnPoint(x[a], y[a], x[b], y[b], px, py, fx, fy);
                const double d = doc.Get2PDist(px, py, fx, fy);
                const double len = doc.Get2PDist(x[a], y[a], x[b], y[b]);
                if (d < best && len > 0) {
                    best = d;
                    at = s + std::clamp(doc.Get2PDist(x[a], y[a], fx, fy) / len, 0.0, 1.0);
                }
            }
            return at;
        };
        auto pointAt = [&](double at) {
            // The last vertex, place n - 1, would open a segment that does not exist; it is
            // reached as share 1 of segment n - 2.
            const int s = std::clamp(int(std::floor(at)), 0, n - 2);
            const double t = at - s;
            return std::make_pair(x[size_t(s)] + (x[size_t(s + 1)] - x[size_t(s)]) * t,
                                  y[size_t(s)] + (y[size_t(s + 1)] - y[size_t(s)]) * t);
        };
        double from, to;
        const double last = n - 1;
        if (i == 0 || i == k - 1) {
            double jxv, jyv;
            J(i == 0 ? 0 : k - 2, jxv, jyv);
            // On a polyline of four segments a joint at place 0.4 has 3.6 left to the end, so the
            // free end is 4. As the first figure it then runs from 4 back to 0.4.
            const double joint = place(jxv, jyv);
            // The free end is the one farther along the polyline from the joint, whichever
            // way its vertices were stored.
            const double freeEnd = joint < last - joint ? last : 0;
            from = i == 0 ? freeEnd : joint;
            to = i == 0 ? joint : freeEnd;
        } else {
            double ax, ay, bx, by;
            J(i - 1, ax, ay);
            J(i, bx, by);
            from = place(ax, ay);
            to = place(bx, by);
        }
        path.push_back(pointAt(from));
        // Vertices strictly between the two places are added in the direction of travel: from 4
        // down to 0.4 these are 3, 2 and 1. The places themselves are added by pointAt, so a place
        // that falls on a vertex is not entered twice.
        if (from <= to) {
            for (int vtx = int(std::floor(from)) + 1; vtx < to; ++vtx)
                path.emplace_back(x[size_t(vtx)], y[size_t(vtx)]);
        } else {
            for (int vtx = int(std::ceil(from)) - 1; vtx > to; --vtx)
                path.emplace_back(x[size_t(vtx)], y[size_t(vtx)]);
        }
        path.push_back(pointAt(to));
        // Segments of no length take no part.
        std::vector<std::pair<double, double>> kept;
        for (const auto& q : path)
            if (kept.empty() || doc.Get2PDist(kept.back().first, kept.back().second, q.first, q.second) > kSame)
                kept.push_back(q);
        return kept;
    };

    // The side, left or right of the chain's direction, at the nearest figure.
    bool left = false;
    {
        // Each type compares the side point with its direction of travel at figure v. The result
        // holds for the whole chain, as the later figures are shifted to the same hand.
        const int elm = chain[size_t(v)];
        const int t = doc.ElementByNo(elm).Type();
        double x0, y0, fx, fy;
        if (t == 2 || t == 5) {
            if (t == 5) {
                // The segment of the run nearest the side point, in the chain's direction.
                const auto path = polyPath(v);
                double best = 1e8;
                for (size_t q = 0; q + 1 < path.size(); ++q) {
                    double qx, qy;
                    doc.GetOnPoint(path[q].first, path[q].second, path[q + 1].first, path[q + 1].second, sideX_,
                                   sideY_, qx, qy);
                    const double dist = doc.Get2PDist(sideX_, sideY_, qx, qy);
                    if (dist < best) {
                        best = dist;
                        left = cross(path[q + 1].first - path[q].first, path[q + 1].second - path[q].second,
                                     sideX_ - path[q].first, sideY_ - path[q].second) > 0;
                    }
                }
            } else if (v == 0) {
                // The first line travels from its free end to joint 0; the last one, further down,
                // travels from its joint to its free end. The order in which the ends were stored
                // plays no part.
                J(0, x0, y0);
                farEnd(elm, x0, y0, fx, fy);
                left = cross(x0 - fx, y0 - fy, sideX_ - fx, sideY_ - fy) > 0;
            } else if (v < k - 1) {
                double x1, y1;
                J(v - 1, x0, y0);
                J(v, x1, y1);
                left = cross(x1 - x0, y1 - y0, sideX_ - x0, sideY_ - y0) > 0;
            } else {
                J(k - 2, x0, y0);
                farEnd(elm, x0, y0, fx, fy);
                left = cross(fx - x0, fy - y0, sideX_ - x0, sideY_ - y0) > 0;
            }
        } else if (t == 4) {
            // Inside or outside is read from the distance to the centre compared with the radius.
            // Clockwise travel swaps the meaning, so left is then the outside.
            const ArcInfo a = arcOf(elm);
            const bool outside = a.r < doc.Get2PDist(a.cx, a.cy, sideX_, sideY_);
            // Running counterclockwise, left is the inside of the circle.
            left = ccw(a, v) ? !outside : outside;
        } else {
            return false;
        }
    }

    const double d = distance_;
    auto moved = [&](double x, double y, double a, double& ox, double& oy) {
        // Shifts a point square to the direction a: heading 0, left and distance 5 take (0, 0) to
        // (0, 5).
        doc.GetAngPos(x, y, left ? a + 90 : a - 90, d, ox, oy);
    };
    // Holds the points of the new run in order. A piece adds its start and leaves its end to the
    // start of the next piece, which is the corner of the two; the last one adds its end as well.
    std::vector<OutPoint> out;
    Piece previous, first;
    bool havePrevious = false;
    for (int i = 0; i < k; ++i) {
        const int elm = chain[size_t(i)];
        const int t = doc.ElementByNo(elm).Type();
        if (t == 2) {
            double fx, fy, x0, y0, x1, y1, ax, ay, bx, by;
            Piece p;
            p.type = 2;
            if (i == 0) {
                J(0, x0, y0);
                farEnd(elm, x0, y0, fx, fy);
                // The first line has no piece before it, so its free end is shifted as it stands.
                // It is kept in first for closing a loop.
                const double a = doc.GetVectAngle(x0 - fx, y0 - fy);
                moved(fx, fy, a, ax, ay);
                moved(x0, y0, a, bx, by);
                p.g = {ax, ay, bx, by};
                out.push_back({ax, ay, 0, elm});
                first = p;
            } else {
                J(i - 1, x0, y0);
                if (i < k - 1) {
                    J(i, x1, y1);
                } else {
                    farEnd(elm, x0, y0, fx, fy);
                    x1 = fx;
                    y1 = fy;
                }
                const double a = doc.GetVectAngle(x1 - x0, y1 - y0);
                moved(x0, y0, a, ax, ay);
                moved(x1, y1, a, bx, by);
                p.g = {ax, ay, bx, by};
                // Lines (0, 0) to (10, 0) to (10, 10), left by 2, become (0, 2) to (10, 2) and (8,
                // 0) to (8, 10). Their corner is (8, 2), so out receives (0, 2), (8, 2) and (8,
                // 10).
                double cx = ax, cy = ay;
                if (havePrevious)
                    corner(doc, p, previous, ax, ay, cx, cy);
                // The piece takes over its trimmed start before it becomes previous, so the next
                // corner is sought on the piece as it will be drawn.
                p.g[0] = cx;
                p.g[1] = cy;
                out.push_back({cx, cy, 0, elm});
                if (i == k - 1)
                    out.push_back({bx, by, 0, elm});
            }
            previous = p;
            havePrevious = true;
        } else if (t == 5) {
            // The segments of a polyline go through the same steps as single lines, so corners
            // within it and with its neighbours are found alike. The copy is drawn as separate
            // lines.
            const auto path = polyPath(i);
            for (size_t q = 0; q + 1 < path.size(); ++q) {
                const double a = doc.GetVectAngle(path[q + 1].first - path[q].first, path[q + 1].second - path[q].second);
                double ax, ay, bx, by;
                moved(path[q].first, path[q].second, a, ax, ay);
                moved(path[q + 1].first, path[q + 1].second, a, bx, by);
                Piece p{2, {ax, ay, bx, by}};
                double cx = ax, cy = ay;
                if (havePrevious)
                    corner(doc, p, previous, ax, ay, cx, cy);
                p.g[0] = cx;
                p.g[1] = cy;
                out.push_back({cx, cy, 0, elm});
                if (i == 0 && q == 0)
                    first = p;
                // The last segment of the last figure has no successor to supply its end point.
                if (i == k - 1 && q + 2 == path.size())
                    out.push_back({bx, by, 0, elm});
                previous = p;
                havePrevious = true;
            }
        } else if (t == 4) {
            const ArcInfo a = arcOf(elm);
            const bool counter = ccw(a, i);
            // Left of counterclockwise travel and right of clockwise travel are the inside, where
            // the radius shrinks. Radius 50 and distance 10 give 40 there and 60 on the other
            // side.
            const double nr = counter ? (left ? a.r - d : a.r + d) : (left ? a.r + d : a.r - d);
            if (nr <= 0)
                continue;  // the arc vanishes; its neighbours meet each other
            // Point 0 and point 1 are the ends of the used part in counterclockwise order, not in
            // chain order; for clockwise travel they are therefore swapped. The free end of the
            // chain is taken from the arc's own S or E.
            double px0, py0, px1, py1;
            if (i == 0) {
                J(0, px1, py1);
                if (counter) {
                    px0 = a.Sx;
                    py0 = a.Sy;
                } else {
                    px0 = px1;
                    py0 = py1;
                    px1 = a.Ex;
                    py1 = a.Ey;
                }
            } else if (i < k - 1) {
                J(i - 1, px0, py0);
                J(i, px1, py1);
                if (!counter)
                    std::swap(px0, px1), std::swap(py0, py1);
            } else {
                J(k - 2, px0, py0);
                if (counter) {
                    px1 = a.Ex;
                    py1 = a.Ey;
                } else {
                    px1 = px0;
                    py1 = py0;
                    px0 = a.Sx;
                    py0 = a.Sy;
                }
            }
            double s = doc.GetVectAngle(px0 - a.cx, py0 - a.cy), e = doc.GetVectAngle(px1 - a.cx, py1 - a.cy);
            // Keeps the middle on the arc: from 300 to 30 the start becomes -60 and the middle
            // -15, where the plain average would be 165, on the opposite side.
            if (e < s)
                s -= 360;
            double sxn, syn, exn, eyn, mx, my;
            doc.GetAngPos(a.cx, a.cy, s, nr, sxn, syn);
            doc.GetAngPos(a.cx, a.cy, e, nr, exn, eyn);
            double mid = (s + e) / 2;
            doc.GetAngPos(a.cx, a.cy, mid, nr, mx, my);
            double qx, qy;
            // The middle is checked against the source arc. If the answer is 1, the point across
            // the circle is used, because AddArc draws through this point and it decides which way
            // round the arc goes.
            if (doc.GetOnPointElm(elm, mx, my, qx, qy) == 1)
                doc.GetAngPos(a.cx, a.cy, mid + 180, nr, mx, my);
            Piece p{4, {a.cx, a.cy, nr, s, e}};
            // The point on the side of the chain's start, and the free or far point.
            double nearX, nearY, farX, farY;
            const bool startSide = i == 0 ? !counter : counter;
            if (i == 0) {
                nearX = counter ? exn : sxn;
                nearY = counter ? eyn : syn;
                farX = counter ? sxn : exn;
                farY = counter ? syn : eyn;
                out.push_back({farX, farY, 1, elm});
                out.push_back({mx, my, 0, elm});
                first = p;
            } else {
                // Counterclockwise travel enters the arc at its start angle and leaves at its end
                // angle, clockwise travel the other way round. The near point is the one trimmed
                // against the piece before.
                nearX = startSide ? sxn : exn;
                nearY = startSide ? syn : eyn;
                farX = startSide ? exn : sxn;
                farY = startSide ? eyn : syn;
                double cx = nearX, cy = nearY;
                if (havePrevious)
                    corner(doc, p, previous, nearX, nearY, cx, cy);
                // An arc adds two points, its start with kind 1 and its middle; its end is the
                // next figure's start, or the far point when it is the last.
                out.push_back({cx, cy, 1, elm});
                out.push_back({mx, my, 0, elm});
                if (i == k - 1)
                    out.push_back({farX, farY, 0, elm});
            }
            previous = p;
            havePrevious = true;
        }
    }
    // In a loop the last piece must meet the first too. Their corner replaces both the opening and
    // the closing point of the run, so the copy closes without a gap.
    if (closed && out.size() >= 2 && first.type != 0) {
        double cx = out.back().x, cy = out.back().y;
        corner(doc, first, previous, out.back().x, out.back().y, cx, cy);
        out.front().x = out.back().x = cx;
        out.front().y = out.back().y = cy;
    }
    for (size_t i = 0; i + 1 < out.size();) {
        mdlZsh::ApplyElementAttr(&doc, out[i].elm);
        int kind = 0;
        mdlZsh::GetElementKind(out[i].elm, kind, &doc);
        if (kind > 18 && !layer_.name.isEmpty())
            doc.SetLayerNameInfo(layer_.name, true, layer_.visible, layer_.selectable);
        // An arc uses three points and moves on by two, so the point it ends in is the start of
        // the next piece. The middle point is stepped over and does not begin a line.
        if (out[i].kind == 1 && i + 2 < out.size()) {
            doc.AddArc(out[i].x, out[i].y, out[i + 1].x, out[i + 1].y, out[i + 2].x, out[i + 2].y);
            i += 2;
        } else {
            doc.AddLine(out[i].x, out[i].y, out[i + 1].x, out[i + 1].y);
            i += 1;
        }
    }
    return true;
}

void clsCmdEditCopyOff3::toSide()
{
    mdlManageCommand::SetGuidance(kSide);
    step_ = 3;
    mdlManageCommand::SetInputKeyMode(true);
}

// One round of offsetting: settle the distance, draw, make the new figures the selection and
// record the round. The step stays 4, so the next distance continues from the figures just drawn.
void clsCmdEditCopyOff3::offsetStep(short nButton, double dX, double dY)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    if (!typed_) {
        // A click with the first button must find a snap point; otherwise it beeps and the round
        // does not begin. After a typed distance the point is not looked at.
        if (nButton == ButtonTable::Get(1) && !mdlZshSnap::SnapPoint(dX, dY, false, pw)) {
            psys::Beep();
            return;
        }
        pointX_ = dX;
        pointY_ = dY;
        mdlManageCommand::SetInputKeyMode(false);
    }
    // Emptied for each round, as a source registered earlier would otherwise be refused as a
    // duplicate.
    sources_.clear();
    // Elements with higher numbers belong to this round. The test for deletion below leaves out
    // the helper lines and circles that were removed again.
    const int before = mdlZsh::LastElementNumber(doc);
    const bool ok = OffsetSelection(sideX_, sideY_);
    pw->ResetRubber();
    doc.ClearSelect();
    elements_.clear();
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).ElmNo() > before && !doc.IsDeleted(all.Item(i).ElmNo())) {
            doc.AddSelect(all.Item(i).ElmNo());
            elements_.push_back(all.Item(i).ElmNo());
        }
    // Fixed in the first round, from the foot on the figure to the side point, and used unchanged
    // until a side is chosen anew.
    if (!directionSet_) {
        direction_ = mdlGeometry::GetLineAngle(pointX_, pointY_, sideX_, sideY_);
        directionSet_ = true;
    }
    // The side point moves along with the copy and so stays on the same side of it. With a line at
    // y = 0, a side point at y = 3 and distance 10, the copy lies at 10 and the side point goes to
    // 13.
    doc.GetAngPos(sideX_, sideY_, direction_, distance_, sideX_, sideY_);
    // Recorded after the side point has moved, so takeBack restores the values the following round
    // would start from.
    levels_.push_back({elements_, sideX_, sideY_});
    typed_ = false;
    mdlManageCommand::SetInputKeyMode(true);
    pw->ReDraw();
    if (!ok)
        psys::MessageBox(kFailed, kBadCaption, psys::MB_ICONWARNING);
}

// Undoes the latest round. The first level is the user's own selection, recorded when the side was
// chosen; if no other is left, nothing is deleted and the command returns to the side step.
void clsCmdEditCopyOff3::takeBack()
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    if (levels_.size() < 2) {
        mdlManageCommand::SetInputKeyMode(true);
        mdlManageCommand::SetGuidance(kSide);
        step_ = 3;
        typed_ = false;
        directionSet_ = false;
        return;
    }
    for (int no : levels_.back().elements) {
        // Deleting a group can remove other elements of the same level, so each is tested when its
        // turn comes.
        if (doc.IsDeleted(no))
            continue;
        const PwElement e = doc.ElementByNo(no);
        const QString g = e.GetGroupData();
        if (e.Type() != 16 && !g.isEmpty())
            mdlZsh::DeleteGroupElements(g, true, true, &doc);
        else
            doc.Delete(1, {no});
    }
    levels_.pop_back();
    const OffsetLevel& top = levels_.back();
    elements_ = top.elements;
    // The figures of the round before become the selection again and are the source of the next
    // offset.
    doc.ClearSelect();
    for (int no : elements_)
        doc.AddSelect(no);
    sideX_ = top.sideX;
    sideY_ = top.sideY;
    typed_ = false;
    pw->ReDraw();
}

bool clsCmdEditCopyOff3::EventAction(FrmDraw*, short nEvtID, const QString& cString, double dValue, short nButton,
                                     double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    // Without a control nothing can be drawn, but the end event is still answered with true so
    // that the command can finish.
    if (!pw)
        return nEvtID == EvtEnd;
    PwDocument& doc = pw->Doc();
    const short ok = ButtonTable::Get(3);
    bool restart = false, ended = false;
    try {
        if (step_ == 0 && mdlSystemSettings::Values().SelectPoly != 0 &&
            (nEvtID == EvtButtonDown || (nEvtID == EvtText && cString == CommandKeyword::Restart))) {
            if (nEvtID == EvtText) {
                mdlZshPointRow::PointListBackStep(pw);
                return false;
            }
            // While points of a row are being picked, ordinary clicks are collected by
            // PickPointRow and Restart takes back the last point. The confirm click closes the row
            // through index -1.
            if (nButton != ok) {
                short code = -1;
                mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
                return false;
            }
            short code = -1;
            if (!mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw))
                return false;
            // Set before the event goes on, because further down a confirm click outside step 2 is
            // read as a restart.
            step_ = 2;
            // The row goes on as a confirm click.
        } else if (nEvtID == EvtText && cString == CommandKeyword::SelectModeChanged && step_ <= 2) {
            EndCommand(false);
            return false;
        } else if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
            step_ = 2;
            if (addSel() == 1) {
                mdlManageCommand::SetGuidance(kAddRemove);
                return false;
            }
            // Without the add/remove step the choice is final, so the event is turned into a
            // confirm click and reaches the side step through the step 2 branch.
            nEvtID = EvtButtonDown;
            nButton = ok;
        } else if (nEvtID == EvtText && cString == CommandKeyword::Restart && mdlZshSelect::CandidateCount() >= 2) {
            EndCommand(false);
            return false;
        }

        if (nEvtID == EvtValue && step_ == 4) {
            // A typed distance is passed on as a click so that both ways end in offsetStep. Since
            // typed_ is set, the point (0, 0) given here is not used.
            distance_ = dValue;
            mdlManageCommand::SetGuidance(kDistance);
            mdlManageCommand::SetInputKeyMode(false);
            typed_ = true;
            nEvtID = EvtButtonDown;
            nButton = 0;
            dX = dY = 0;
        }

        if (nEvtID == EvtButtonDown) {
            // A confirm click finishes the selection in step 2; in the other steps, the distance
            // step included, it starts the command over and leaves the copies in the drawing.
            if (nButton == ok && step_ != 2) {
                restart = true;
            } else if (step_ == 0) {
                x1_ = dX;
                y1_ = dY;
                // The same point is given twice, which makes this a pick at the point and not a
                // window. If nothing is hit, the click becomes the first corner.
                if (!ToggleOffsetTargetsAt(false, dX, dY, dX, dY))
                    doc.ClearSelect();
                if (doc.SelectedElements().Count() > 0) {
                    short cycling = 1;
                    mdlZshSelect::SelectCandidate(0, dX, dY, int(elements_.size()), elements_, cycling, pw);
                    // Several figures lie under the click: the step stays 0 until the user has
                    // cycled to one and CandidateOK arrives.
                    if (mdlZshSelect::CandidateCount() >= 2)
                        return false;
                    if (addSel() == 1) {
                        mdlManageCommand::SetGuidance(kAddRemove);
                        step_ = 2;
                    } else {
                        toSide();
                    }
                } else {
                    pw->ResetRubber();
                    pw->SetFixedPoint(1, dX, dY);
                    pw->SetRubber(7);
                    mdlManageCommand::SetGuidance(kSecond);
                    step_ = 1;
                }
            } else if (step_ == 1) {
                // A window smaller than MinWindow beeps and keeps the first corner, so another
                // second corner can be given.
                if (doc.Get2PDist(x1_, y1_, dX, dY) < mdlEditSelect::MinWindow) {
                    psys::Beep();
                } else {
                    pw->ResetRubber();
                    if (!ToggleOffsetTargetsAt(false, x1_, y1_, dX, dY))
                        doc.ClearSelect();
                    if (doc.SelectedElements().Count() == 0) {
                        restart = true;
                    } else if (addSel() == 1) {
                        mdlManageCommand::SetGuidance(kAddRemove);
                        step_ = 2;
                    } else {
                        toSide();
                    }
                }
            } else if (step_ == 2) {
                if (nButton == ok) {
                    if (doc.SelectedElements().Count() == 0)
                        psys::Beep();
                    else
                        toSide();
                } else {
                    // Toggles the figures at the click. elements_ then holds the newly added ones
                    // alone, so cycling does not touch figures chosen before.
                    if (!ToggleOffsetTargetsAt(true, dX, dY, dX, dY))
                        doc.ClearSelect();
                    if (!elements_.empty()) {
                        short cycling = 1;
                        mdlZshSelect::SelectCandidate(-1, dX, dY, int(elements_.size()), elements_, cycling, pw);
                    }
                }
            } else if (step_ == 3) {
                sideX_ = dX;
                sideY_ = dY;
                // A new side makes the next round work out its direction again.
                directionSet_ = false;
                mdlManageCommand::SetGuidance(kDistance);
                step_ = 4;
                mdlManageCommand::SetInputKeyMode(true);
                std::vector<int> sel;
                const PwElements s = doc.SelectedElements();
                for (int i = 0; i < s.Count(); ++i)
                    sel.push_back(s.Item(i).ElmNo());
                // Starts the record afresh with the selection as level 0; rounds from an earlier
                // side are forgotten here.
                levels_.assign(1, {sel, sideX_, sideY_});
            } else if (step_ == 4) {
                offsetStep(nButton, dX, dY);
            }
        } else if (nEvtID == EvtText) {
            if (cString == CommandKeyword::Restart) {
                // Up to the side step a restart begins again with picking; in the distance step it
                // takes back one round at a time.
                if (step_ >= 1 && step_ <= 3)
                    restart = true;
                else if (step_ == 4)
                    takeBack();
            } else if (cString == QStringLiteral("\r")) {
                if (step_ == 2 && doc.SelectedElements().Count() > 0)
                    toSide();
                else if (step_ == 4)
                    restart = true;
            }
        } else if (nEvtID == EvtEnd) {
            // Just noted here and carried out after the try block, so an exception thrown by
            // EndCommand itself is not swallowed by this handler.
            ended = true;
        }
    } catch (...) {
    }
    if (ended)
        EndCommand(true);
    else if (restart)
        EndCommand(false);
    return ended;
}

// Serves both the end and the restart. The copies drawn so far are not touched, and levels_ is
// left as it is, since the side step replaces it before it is read again.
void clsCmdEditCopyOff3::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    // The hook is optional; an empty function is passed over, as calling it would throw.
    if (resetHook())
        resetHook()();
    step_ = 0;
    sources_.clear();
    elements_.clear();
    directionSet_ = false;
    typed_ = false;
    if (bEnd) {
        mdlManageCommand::SetInputKeyMode(false);
        if (pw)
            mdlZsh2::SetGridSuspend(1, pw);
    } else {
        // A restart begins a new command in the document and then sets prompt, point row and key
        // input as the constructor did.
        if (pw)
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kFirst);
        if (mdlSystemSettings::Values().SelectPoly != 0)
            mdlZshPointRow::ResetPointRowSelection(true);
        mdlManageCommand::SetInputKeyMode(true);
    }
    if (pw)
        pw->ReDraw();
}
