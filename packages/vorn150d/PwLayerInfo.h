#pragma once
// The one query the base package makes on the drawing control: a layer's name and flags.
#include <QString>
#include <functional>

// What a drawing control answers for GetLayerNoInfo (layer number in; name and the
// active, visible and selectable flags out).
using PwLayerNoInfoCall =
    std::function<bool(short layerNo, QString& name, short& flag1, short& flag2, short& flag3)>;

// Asks the control; the flags come back as truth values. Without a control the result is
// false and the outputs are cleared. Errors the control throws reach the caller.
bool pw_GetLayerNoInfo(const PwLayerNoInfoCall& control, int layerNo, QString& name, bool& flag1,
                       bool& flag2, bool& flag3);

// Any control object with a member GetLayerNoInfo(layer, name, a, b, c).
template <class Control>
bool pw_GetLayerNoInfo(Control* control, int layerNo, QString& name, bool& flag1, bool& flag2,
                       bool& flag3)
{
    PwLayerNoInfoCall call;
    if (control) {
        call = [control](short n, QString& nm, short& a, short& b, short& c) {
            auto ba = bool(a), bb = bool(b), bc = bool(c);
            const bool r = bool(control->GetLayerNoInfo(n, nm, ba, bb, bc));
            a = ba ? -1 : 0;
            b = bb ? -1 : 0;
            c = bc ? -1 : 0;
            return r;
        };
    }
    return pw_GetLayerNoInfo(call, layerNo, name, flag1, flag2, flag3);
}
