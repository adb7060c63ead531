#pragma once
// The common road of the finders: pick through the element mask at a point (or in a window)
// and walk the picked elements once per group, names compared without regard to case.
#include "mdlSelmPart.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

#include <QStringList>
#include <cmath>
#include <functional>

namespace pickat {

inline ::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// The mask is set by the caller; the pick clears it on its way out.
inline bool pick(::Plotweaver* c, double x, double y, bool second, double x2, double y2, PwElements& found)
{
    int count = 0;
    const double ex = second ? x2 : x, ey = second ? y2 : y;
    return mdlZshSelect::SelectAtPoint({x, ex}, {y, ey}, count, found, c, 0, 0, -1, 0, second ? 0 : -1);
}

inline void addOnce(QStringList& names, int& count, const QString& name)
{
    if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive))
        return;
    names << name;
    count = int(names.size());
}

// Both ends of a line or arc element.
inline bool ends(PwDocument& d, const PwElement& e, double& x1, double& y1, double& x2, double& y2)
{
    if (e.Type() == mdlZsh::ElmLine)
        return e.GetLineData(x1, y1, x2, y2);
    double cx, cy, r, s, t;
    if (e.Type() != mdlZsh::ElmArc || !e.GetArcData(cx, cy, r, s, t))
        return false;
    d.GetAngPos(cx, cy, s, r, x1, y1);
    d.GetAngPos(cx, cy, t, r, x2, y2);
    return true;
}

// endMode 1: neither end at the point; 2: an end at the point (the end point counts at exactly 0.1).
inline bool endTest(PwDocument& d, const PwElement& e, double x, double y, short endMode)
{
    double x1, y1, x2, y2;
    if (!ends(d, e, x1, y1, x2, y2))
        return false;
    const double a = d.Get2PDist(x1, y1, x, y), b = d.Get2PDist(x2, y2, x, y);
    if (endMode == 1)
        return !(a < 0.1 || b < 0.1);
    if (endMode == 2)
        return !(a >= 0.1 && b > 0.1);
    return true;
}

inline bool centredOn(const PwElement& e, double x, double y)
{
    double cx, cy, r;
    if (!e.GetCircleData(cx, cy, r))
        return true;
    return std::abs(cx - x) <= 0.1 && std::abs(cy - y) <= 0.1;
}

// Joint parts only (wantJoint) or none of them; a group whose record cannot be read passes.
inline bool jointMarkPasses(PwDocument* d, const QString& g, bool wantJoint)
{
    short code = 0;
    mdlSelmPart::PartRecord p;
    if (!mdlSelmPart::ReadPartRecord(d, g, code, p))
        return true;
    return wantJoint ? p.JointPartMark == 1 : p.JointPartMark != 1;
}

// Each picked group once (group records passed over; with circleCheck only circles centred on
// the point, or elements that are no circle): keep(group) decides whether it is taken.
inline void eachPickedGroup(const PwElements& found, bool circleCheck, double x, double y, QStringList& names,
                            int& count, const std::function<bool(const QString&)>& keep)
{
    QStringList seen;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        if (e.Type() == mdlZsh::ElmGroupRecord || (circleCheck && !centredOn(e, x, y)))
            continue;
        const QString g = e.GetGroupData();
        if (g.isEmpty() || seen.contains(g, Qt::CaseInsensitive))
            continue;
        seen << g;
        if (keep(g))
            addOnce(names, count, g);
    }
}

}  // namespace pickat
