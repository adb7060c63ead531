#include "mdlSelmPipeSewer.h"
#include "mdlSelmPipe.h"
#include "PickAtPoint.h"

namespace mdlSelmPipeSewer {

bool FindSewerPipesAt(::Plotweaver* control, double x, double y, short endMode, short subKind,
                      short sewerKindFilter, int& count, QStringList& names, bool useSecondPoint, double x2,
                      double y2, short attrFilter)
{
    count = 0;
    names.clear();
    ::Plotweaver* c = pickat::use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    mdlZshSelect::SetSpecialLayerMask(0, 1, 0, subKind, &d);
    mdlZshSelect::SetElementFilter(1, 1, mdlZsh::ElmLine, mdlZsh::ElmArc, &d);
    PwElements found;
    if (!pickat::pick(c, x, y, useSecondPoint, x2, y2, found))
        return false;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        const QString g = e.GetGroupData();
        if (sewerKindFilter > 0 && d.GroupRecordElement(g).GetUserAreaInt(10) + 1 != sewerKindFilter)
            continue;
        if (endMode > 0) {
            if (attrFilter >= 0) {
                short code = 0;
                mdlSelmPipe::PipeRecord p;
                if (mdlSelmPipe::ReadPipeGroup(g, code, p, c) && p.MainPipeFlag != attrFilter)
                    continue;
            }
            if (!pickat::endTest(d, e, x, y, endMode))
                continue;
        }
        pickat::addOnce(names, count, g);
    }
    return true;
}

}  // namespace mdlSelmPipeSewer
