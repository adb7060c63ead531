#include "PwLayerInfo.h"

bool pw_GetLayerNoInfo(const PwLayerNoInfoCall& control, int layerNo, QString& name, bool& flag1,
                       bool& flag2, bool& flag3)
{
    name.clear();
    flag1 = flag2 = flag3 = false;
    if (!control)
        return false;
    // The control takes 16-bit arguments by reference.
    short n = short(layerNo);
    short a = 0, b = 0, c = 0;
    const bool result = control(n, name, a, b, c);
    flag1 = a != 0;
    flag2 = b != 0;
    flag3 = c != 0;
    return result;
}
