/*
 * Cuts pipes at a point and undoes a rounded corner by drawing replacement pipes rather than
 * editing the old ones. The three entry points share one path: find the pipes at the point, read
 * their records, draw and write changed copies, then delete the old group. Hidden pipes are
 * refreshed around new axes on the way and once over all new groups at the end. An AttrScope
 * covers the work, because layer masks and current attributes change during it. Exceptions are
 * caught and become a false result.
 */
#include "mdlSelmPipeSplit.h"

#include "PickAtPoint.h"
#include "mdlSelmHidePipe.h"
#include "mdlSelmPipe.h"
#include "mdlSelmPipeSewer.h"
#include "mdlSelmPipeWater.h"

#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"

#include <QStringList>
#include <cmath>

namespace mdlSelmPipeSplit {

namespace {

// Restores the element mask and the attributes on every way out.
struct AttrScope {
    PwDocument& d;
    explicit AttrScope(PwDocument& doc) : d(doc)
    {
        d.PushAttr();
        d.ClearElementMask();
    }
    // Runs during unwinding too, so the attributes are already back when a catch block returns
    // false.
    ~AttrScope()
    {
        d.ClearElementMask();
        d.PopAttr();
    }
};

// The one line or arc of the group, 0 when there is not exactly one.
int soleAxis(PwDocument& d, const QString& group)
{
    const PwElements m = d.ElementsOfGroup(group);
    int axis = 0, n = 0;
    for (int i = 0; i < m.Count(); ++i) {
        const PwElement e = m.Item(i);
        if (d.IsDeleted(e.ElmNo()))
            continue;
        // Other element types in the group are ignored. A second line or arc makes n 2 and the
        // result 0, which leaves such a pipe out of the water cut.
        if (e.Type() == mdlZsh::ElmLine || e.Type() == mdlZsh::ElmArc)
            axis = e.ElmNo(), ++n;
    }
    return n == 1 ? axis : 0;
}

// False for an arc, with the outputs untouched; this is what limits both cuts to straight pipes.
bool lineEnds(PwDocument& d, int elm, double& x1, double& y1, double& x2, double& y2)
{
    const PwElement e = d.ElementByNo(elm);
    return e.Type() == mdlZsh::ElmLine && e.GetLineData(x1, y1, x2, y2);
}

// Takes the record by value, so nothing done to it while drawing reaches the caller. On false,
// group may still name elements already drawn, as when no axis is found, and the caller must then
// delete that group.
bool drawPipe(::Plotweaver* c, mdlSelmPipe::PipeRecord rec, short code, QString& group, int& axis)
{
    group.clear();
    axis = 0;
    int count = 0;
    std::vector<int> elms;
    if (!mdlSelmPipe::CreatePipeElement(rec, code, c, group, count, elms) || count <= 0)
        return false;
    mdlSelmPipe::GetPipeAxisElement(group, axis, c);
    return axis > 0;
}

// Works on a copy: the two flags go into the stored record while the caller's record keeps its
// values.
bool writePipe(::Plotweaver* c, const QString& group, short code, mdlSelmPipe::PipeRecord rec)
{
    rec.DispLengthSet = 1;
    rec.LengthFixed = 0;
    return mdlSelmPipe::WritePipeGroup(group, code, rec, c);
}

}  // namespace

bool SplitWaterPipesAt(::Plotweaver* control, double x, double y)
{
    ::Plotweaver* c = pickat::use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    bool ok = true;
    QStringList made;
    try {
        AttrScope scope(d);
        int count = 0;
        QStringList names;
        mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 0, 0, count, names);
        for (const QString& g : names) {
            const int axis = soleAxis(d, g);
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (axis <= 0 || !lineEnds(d, axis, x1, y1, x2, y2))
                continue;
            // The new halves are to take over the old pipe's attributes, so this has to come
            // before drawPipe.
            mdlZsh::ApplyElementAttr(&d, axis);
            double px = 0, py = 0;
            // The point need not lie exactly on the axis: up to 0.25 from the point found on it
            // still counts as on the pipe.
            if (d.GetOnPointElm(axis, x, y, px, py) != 0 || d.Get2PDist(px, py, x, y) > 0.25)
                continue;
            short code = 0;
            mdlSelmPipe::PipeRecord rec;
            if (!mdlSelmPipe::ReadPipeGroup(g, code, rec, c))
                continue;
            // A box test, not a distance: offsets of 0.09 in both x and y count as near, although
            // the points are about 0.127 apart.
            const auto nearEnd = [&](double ex, double ey) {
                return std::fabs(px - ex) < 0.1 && std::fabs(py - ey) < 0.1;
            };
            if (nearEnd(x1, y1) || nearEnd(x2, y2))
                continue;
            mdlSelmPipe::PipeRecord a = rec, b = rec;
            // Both halves end at the requested point, not at px, py, so they share its exact
            // coordinates. A pipe from 0,0 to 100,0 cut at 40,0.2 becomes 0,0 to 40,0.2 and 40,0.2
            // to 100,0.
            a.StartX = x1, a.StartY = y1, a.EndX = x, a.EndY = y;
            b.StartX = x, b.StartY = y, b.EndX = x2, b.EndY = y2;
            QString ga, gb;
            int axA = 0, axB = 0;
            const bool drawnA = drawPipe(c, a, code, ga, axA);
            if (drawnA)
                mdlSelmHidePipe::RefreshHiddenPipesAround(c, axA, false);
            // The second half is not tried once the first has failed; gb then stays empty and the
            // cleanup below has only ga to consider.
            const bool drawnB = drawnA && drawPipe(c, b, code, gb, axB);
            if (drawnA && drawnB) {
                mdlSelmHidePipe::RefreshHiddenPipesAround(c, axB, false);
                if (!writePipe(c, ga, code, a) || !writePipe(c, gb, code, b))
                    ok = false;
                made << ga << gb;
                // The old pipe goes only after both replacements are drawn. It lay over them until
                // now, so the surroundings of both axes are refreshed again once it is gone.
                if (mdlZsh::DeleteGroupElements(g, true, true, &d)) {
                    mdlSelmHidePipe::RefreshHiddenPipesAround(c, axA, false);
                    mdlSelmHidePipe::RefreshHiddenPipesAround(c, axB, false);
                }
            } else {
                // Half a pipe is worse than none: the old pipe stays whole.
                if (!ga.isEmpty())
                    mdlZsh::DeleteGroupWithRecord(&d, ga, true);
                if (!gb.isEmpty())
                    mdlZsh::DeleteGroupWithRecord(&d, gb, true);
            }
        }
        if (!made.isEmpty()) {
            short kind = 0;
            mdlSelmHidePipe::RefreshHiddenPipes(c, int(made.size()), made, kind, true, false);
        }
    } catch (...) {
        return false;
    }
    return ok;
}

namespace {

// The pipe's drawing style entry marks it as one that does not divide the pipes it ends on.
bool styledBranch(short code, const mdlSelmPipe::PipeRecord& rec)
{
    // Pipes of other codes count as unmarked without a style lookup.
    if (code != 310 && code != 311 && code != 320 && code != 321)
        return false;
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    // A copy, not a reference. The style lookup takes no key argument, so the key is placed in
    // this shared record for the call and the former content put back right after.
    const mdlZsh::SpecialAttrRecord saved = a;
    a = mdlZsh::SpecialAttrRecord{};
    a.TypeCode = code;
    a.HotWater = rec.SupplyKind;
    a.Name = rec.PipeName;
    a.Kind = rec.PutKind;
    a.Diameter = rec.Diameter;
    a.SewerKind = rec.SewerKind;
    a.SewerValueB = rec.BranchFlag;
    mdlZsh::DrawAttrRecord style;
    const bool found = mdlZsh::GetSpecialElementStyle(style);
    a = saved;
    return found && style.Value18 == 1;
}

}  // namespace

bool SplitSewerPipesAt(::Plotweaver* control, double x, double y, short selectKind, short codeFilter, bool& endCheck)
{
    ::Plotweaver* c = pickat::use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    bool ok = true;
    QStringList made;
    try {
        AttrScope scope(d);
        int count = 0;
        QStringList names;
        mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 0, selectKind, codeFilter, count, names);
        // The records are gathered before the first cut, because endCheck depends on the whole set
        // of pipes at the point and not on the one being cut.
        struct Listed {
            QString name;
            short code = 0;
            mdlSelmPipe::PipeRecord rec;
        };
        std::vector<Listed> pipes;
        for (const QString& g : names) {
            Listed l{g};
            if (mdlSelmPipe::ReadPipeGroup(g, l.code, l.rec, c))
                pipes.push_back(l);
        }
        // Measures from the ends in the record within a radius of 0.25, where the water cut
        // compares the ends of the axis line within 0.1.
        const auto endsHere = [&](const mdlSelmPipe::PipeRecord& r) {
            return d.Get2PDist(r.StartX, r.StartY, x, y) < 0.25 || d.Get2PDist(r.EndX, r.EndY, x, y) < 0.25;
        };
        // A false value passed in stays false. Otherwise one unmarked pipe ending here decides for
        // true whatever the order: a marked 310 followed by an unmarked 300 gives false, then true
        // and the break. With no pipe ending here the value stays true.
        if (endCheck) {
            for (const Listed& l : pipes) {
                if (!endsHere(l.rec))
                    continue;
                if (styledBranch(l.code, l.rec)) {
                    endCheck = false;
                } else {
                    endCheck = true;
                    break;
                }
            }
        }
        for (const Listed& l : pipes) {
            int axis = 0;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // Unlike the water cut, this does not count the lines and arcs of the group; an arc
            // axis still drops out in lineEnds.
            if (!mdlSelmPipe::GetPipeAxisElement(l.name, axis, c) || axis <= 0 || !lineEnds(d, axis, x1, y1, x2, y2))
                continue;
            if ((l.code == 300 || l.code == 301) && !endCheck)
                continue;
            // A pipe ending 0.2 from the point would otherwise be cut into the pipe and a stub 0.2
            // long.
            if (endsHere(l.rec))
                continue;
            mdlZsh::ApplyElementAttr(&d, axis);
            double px = 0, py = 0;
            if (d.GetOnPointElm(axis, x, y, px, py) != 0 || d.Get2PDist(px, py, x, y) > 0.25)
                continue;
            mdlSelmPipe::PipeRecord a = l.rec, b = l.rec;
            a.StartX = x1, a.StartY = y1, a.EndX = x, a.EndY = y;
            b.StartX = x, b.StartY = y, b.EndX = x2, b.EndY = y2;
            QString ga, gb;
            int axA = 0, axB = 0;
            const bool drawnA = drawPipe(c, a, l.code, ga, axA);
            if (drawnA)
                mdlSelmHidePipe::RefreshHiddenPipesAround(c, axA, false);
            const bool drawnB = drawnA && drawPipe(c, b, l.code, gb, axB);
            // A failed half may have left elements behind, so both names are checked. Here a
            // drawing failure also makes the result false, which the water cut does not do.
            if (!drawnA || !drawnB) {
                if (!ga.isEmpty())
                    mdlZsh::DeleteGroupWithRecord(&d, ga, true);
                if (!gb.isEmpty())
                    mdlZsh::DeleteGroupWithRecord(&d, gb, true);
                ok = false;
                continue;
            }
            mdlSelmHidePipe::RefreshHiddenPipesAround(c, axB, false);
            // The sewer records keep their own length-set flag.
            a.LengthFixed = b.LengthFixed = 0;
            // Written directly, because writePipe would set DispLengthSet to 1. LengthFixed is
            // cleared only after drawing, so the halves were drawn with the old value.
            if (!mdlSelmPipe::WritePipeGroup(ga, l.code, a, c) || !mdlSelmPipe::WritePipeGroup(gb, l.code, b, c))
                ok = false;
            made << ga << gb;
            if (mdlZsh::DeleteGroupElements(l.name, true, true, &d)) {
                mdlSelmHidePipe::RefreshHiddenPipesAround(c, axA, false);
                mdlSelmHidePipe::RefreshHiddenPipesAround(c, axB, false);
            }
        }
        if (!made.isEmpty()) {
            short kind = 0;
            mdlSelmHidePipe::RefreshHiddenPipes(c, int(made.size()), made, kind, true, false);
        }
    } catch (...) {
        return false;
    }
    return ok;
}

// Any layout other than the expected one returns true with nothing changed. Example: pipes 0,0 to
// 90,0 and 90,0 to 200,0, an arc from 90,0 to 100,10 and a pipe from there to 100,80. The axes
// cross at 100,0, and the pipes become 0,0 to 100,0, then 100,0 to 200,0 and 100,0 to 100,80.
bool ReconnectWaterPipesAt(::Plotweaver* control, double x, double y)
{
    ::Plotweaver* c = pickat::use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    bool ok = true;
    try {
        AttrScope scope(d);
        const auto endsAt = [&](double px, double py, QStringList& out) {
            out.clear();
            int count = 0;
            QStringList names;
            // The last 0 is attrFilter, so pipes read with another main-pipe flag are passed over.
            // The 0.1 test below then narrows the hits to groups with an end at the point.
            mdlSelmPipeWater::FindWaterPipesAt(c, px, py, 2, 0, count, names, false, 0, 0, 0);
            for (const QString& g : names) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (mdlSelmPipe::GetGroupArcEnds(g, x1, y1, x2, y2, c) > 0
                    && (d.Get2PDist(x1, y1, px, py) < 0.1 || d.Get2PDist(x2, y2, px, py) < 0.1))
                    out << g;
            }
        };
        QStringList at;
        endsAt(x, y, at);
        QStringList straight;
        QString arc;
        int arcAxis = 0;
        std::vector<int> straightAxes;
        for (const QString& g : at) {
            int axis = 0;
            if (!mdlSelmPipe::GetPipeAxisElement(g, axis, c) || axis <= 0)
                continue;
            const int type = d.ElementByNo(axis).Type();
            if (type == mdlZsh::ElmLine) {
                // A third straight pipe here, or a second arc below, leaves no single corner to
                // restore.
                if (straight.size() == 2)
                    return true;
                straight << g;
                straightAxes.push_back(axis);
            } else if (type == mdlZsh::ElmArc) {
                if (!arc.isEmpty())
                    return true;
                arc = g, arcAxis = axis;
            }
        }
        if (straight.size() != 2 || arc.isEmpty())
            return true;
        // The far end of an element seen from a point.
        const auto farEnd = [&](const QString& g, double px, double py, double& fx, double& fy) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            mdlSelmPipe::GetGroupArcEnds(g, x1, y1, x2, y2, c);
            if (d.Get2PDist(x2, y2, px, py) >= d.Get2PDist(x1, y1, px, py))
                fx = x2, fy = y2;
            else
                fx = x1, fy = y1;
        };
        double ax = 0, ay = 0, bx = 0, by = 0;
        farEnd(straight[0], x, y, ax, ay);
        farEnd(straight[1], x, y, bx, by);
        // The vectors run from the point to the far ends, so pipes continuing each other give 180
        // or -180, and the inner fabs folds the sign: -179.95 leaves 0.05 and passes.
        if (std::fabs(std::fabs(d.Get2VectAngle(ax - x, ay - y, bx - x, by - y)) - 180) >= 0.1)
            return true;
        double qx = 0, qy = 0;
        farEnd(arc, x, y, qx, qy);
        QStringList atQ;
        endsAt(qx, qy, atQ);
        // Only the arc and one more pipe may end here; a further pipe would lose its connection
        // when the arc goes.
        if (atQ.size() != 2)
            return true;
        const QString other = atQ[0] == arc ? atQ[1] : atQ[0];
        int m = 0;
        if (other == arc || !mdlSelmPipe::GetPipeAxisElement(other, m, c) || m <= 0
            || d.ElementByNo(m).Type() != mdlZsh::ElmLine)
            return true;
        int n1 = 0, n2 = 0;
        std::vector<double> x1(10), y1(10), x2(10), y2(10);
        // Either straight pipe would do, as they continue each other. The corner must be the
        // single point of one result list, the first being preferred; the vectors are sized for
        // the limit of 10 passed per list.
        if (!d.GetIntersectPoint(straightAxes[0], m, n1, 10, x1, y1, n2, 10, x2, y2))
            return true;
        double cx = 0, cy = 0;
        if (n1 == 1)
            cx = x1[0], cy = y1[0];
        else if (n2 == 1)
            cx = x2[0], cy = y2[0];
        else
            return true;
        QStringList made;
        for (const QString& g : {straight[0], straight[1], other}) {
            short code = 0;
            mdlSelmPipe::PipeRecord rec;
            if (!mdlSelmPipe::ReadPipeGroup(g, code, rec, c))
                continue;
            // The end nearer the old meeting point moves to the corner and the other stays. For
            // the third pipe of the example, 100,10 is about 14 away and 100,80 about 81, so the
            // first one moves.
            if (d.Get2PDist(rec.EndX, rec.EndY, x, y) < d.Get2PDist(rec.StartX, rec.StartY, x, y))
                rec.EndX = cx, rec.EndY = cy;
            else
                rec.StartX = cx, rec.StartY = cy;
            QString ng;
            int axis = 0;
            if (!drawPipe(c, rec, code, ng, axis)) {
                ok = false;
                continue;
            }
            if (!writePipe(c, ng, code, rec))
                ok = false;
            made << ng;
            if (mdlZsh::DeleteGroupElements(g, true, true, &d))
                mdlSelmHidePipe::RefreshHiddenPipesAround(c, axis, false);
        }
        (void)arcAxis;
        mdlZsh::DeleteGroupElements(arc, true, true, &d);
        short kind = 0;
        mdlSelmHidePipe::RefreshHiddenPipes(c, int(made.size()), made, kind, true, false);
        // Comes last, when the new pipe ends already lie at the corner and the arc has been
        // removed.
        mdlSelmPipe::UpdatePipeConnections(c, cx, cy, QString(), QString(), false, 0, true, false);
    } catch (...) {
        return false;
    }
    return ok;
}

}  // namespace mdlSelmPipeSplit
