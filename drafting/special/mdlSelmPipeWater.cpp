/*
 * Collects the group names of water pipe elements picked at a point, after setting the document's
 * layer mask for the wanted kind; the mask is not put back here, so callers restore it.
 */
#include "mdlSelmPipeWater.h"
#include "mdlSelmPipe.h"
#include "PickAtPoint.h"

namespace mdlSelmPipeWater {

bool FindWaterPipesAt(::Plotweaver* control, double x, double y, short endMode, short subKind, int& count,
                      QStringList& names, bool useSecondPoint, double x2, double y2, short attrFilter, bool)
{
    count = 0;
    names.clear();
    ::Plotweaver* c = pickat::use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    mdlZshSelect::SetSpecialLayerMask(0, 0, 0, subKind, &d);
    PwElements found;
    if (!pickat::pick(c, x, y, useSecondPoint, x2, y2, found))
        return false;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        const QString g = e.GetGroupData();
        // The line-or-arc test and attrFilter apply only in this branch: with endMode 0 a filter
        // value has no effect.
        if (endMode > 0) {
            if (e.Type() != mdlZsh::ElmLine && e.Type() != mdlZsh::ElmArc)
                continue;
            if (attrFilter >= 0) {
                short code = 0;
                mdlSelmPipe::PipeRecord p;
                // A group whose record cannot be read passes the filter.
                if (mdlSelmPipe::ReadPipeGroup(g, code, p, c) && p.MainPipeFlag != attrFilter)
                    continue;
            }
            if (!pickat::endTest(d, e, x, y, endMode))
                continue;
        }
        // Several elements of one pipe yield one name.
        pickat::addOnce(names, count, g);
    }
    return true;
}

}  // namespace mdlSelmPipeWater
