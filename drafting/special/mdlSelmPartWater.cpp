/*
 * Finds groups of water elements under a point: kind and subKind select both a layer mask and a
 * list of accepted record codes, and a picked group must pass both. The draw lock and attributes
 * are restored whether or not the pick succeeds.
 */
#include "mdlSelmPartWater.h"
#include "mdlSelmPart.h"
#include "PickAtPoint.h"

namespace mdlSelmPartWater {

bool FindWaterPartsAt(::Plotweaver* control, double x, double y, bool circleCheck, short kind, short subKind,
                      int& count, QStringList& names, bool)
{
    count = 0;
    names.clear();
    ::Plotweaver* c = pickat::use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    d.PushAttr();
    short state = 0;
    QList<int> accepted{200, 201, 210, 211, 220};
    // Order matters here: subKind 2 is tested first and overrides kind. Kind 1 or 3 with subKind 0
    // accepts headers too, other subKinds do not. With circleCheck the mask state becomes 5, but
    // the code list still follows kind.
    if (subKind == 2) {
        state = 3;
        accepted = {210, 211};
    } else if ((kind == 1 || kind == 3) && subKind == 0) {
        state = 2;
        accepted = {200, 201, 210, 211};
    } else if (kind == 1 || kind == 3) {
        state = 1;
        accepted = {200, 201};
    } else if (kind == 2) {
        state = 4;
        accepted = {220};
    }
    mdlZshSelect::SetSpecialLayerMask(0, 0, 1, circleCheck ? 5 : state, &d);
    PwElements found;
    const bool ok = pickat::pick(c, x, y, false, 0, 0, found);
    if (ok)
        pickat::eachPickedGroup(found, circleCheck, x, y, names, count, [&](const QString& g) {
            if (!accepted.contains(d.GroupRecordElement(g).GetUserAreaInt(0)))
                return false;
            return !((kind == 3 || kind == -1) && !pickat::jointMarkPasses(&d, g, kind == 3));
        });
    d.PopAttr();
    c->DrawLock(lock);
    return ok;
}

}  // namespace mdlSelmPartWater
