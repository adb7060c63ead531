/*
 * Finds groups of sewer elements under a point by setting a layer mask, picking, and filtering
 * each picked group on the integers in its record element. Both searches clear their outputs
 * first. A true result means the pick succeeded, so names may still be empty.
 */
#include "mdlSelmPartSewer.h"
#include "mdlSelmPart.h"
#include "PickAtPoint.h"

namespace mdlSelmPartSewer {

bool FindSewerPartsAt(::Plotweaver* control, double x, double y, bool circleCheck, short sewerKindFilter,
                      short kind, int& count, QStringList& names)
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
    const short state = kind == 3 ? 1 : kind == 4 ? 3 : 0;
    if (kind == 5)
        mdlZshSelect::SetSpecialLayerMask(0, 1, 2, 0, &d);
    else
        mdlZshSelect::SetSpecialLayerMask(0, 1, 1, circleCheck ? 2 : state, &d);
    PwElements found;
    const bool ok = pickat::pick(c, x, y, false, 0, 0, found);
    if (ok)
        pickat::eachPickedGroup(found, circleCheck, x, y, names, count, [&](const QString& g) {
            const PwElement r = d.GroupRecordElement(g);
            const int code = r.GetUserAreaInt(0);
            // Code 440 passes only for states 0 and 1, and any other code needs 400 or more and a
            // state other than 1. Kind 3 therefore yields 440 alone, while kind 4 yields codes
            // such as 410 but never 440.
            if (code == 440 ? !(state == 0 || state == 1) : (code < 400 || state == 1))
                return false;
            if ((kind == 4 || kind == -1) && !pickat::jointMarkPasses(&d, g, kind == 4))
                return false;
            // The filter is one-based against a zero-based stored value: filter 2 matches a stored
            // 1, and 0 or less turns the test off.
            return !(sewerKindFilter > 0 && r.GetUserAreaInt(10) + 1 != sewerKindFilter);
        });
    d.PopAttr();
    c->DrawLock(lock);
    return ok;
}

bool FindSumpsAt(::Plotweaver* control, double x, double y, bool circleCheck, short sewerKindFilter, int& count,
                 QStringList& names)
{
    count = 0;
    names.clear();
    ::Plotweaver* c = pickat::use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    mdlZshSelect::SetSpecialLayerMask(0, 1, 2, circleCheck ? 1 : 0, &d);
    PwElements found;
    if (!pickat::pick(c, x, y, false, 0, 0, found))
        return false;
    pickat::eachPickedGroup(found, circleCheck, x, y, names, count, [&](const QString& g) {
        const PwElement r = d.GroupRecordElement(g);
        const int code = r.GetUserAreaInt(0);
        if (code != 400 && code != 401)
            return false;
        return !(sewerKindFilter > 0 &&
                 (r.GetUserAreaInt(10) + 1 != sewerKindFilter || r.GetUserAreaInt(14) + 1 != sewerKindFilter));
    });
    return true;
}

}  // namespace mdlSelmPartSewer
