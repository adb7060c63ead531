/*
 * Brackets either of two element file loaders with a save and restore of the drawing's attributes
 * and current layer, and splits sump attribute codes digit by digit.
 */
#include "mdlDrwFrameSfi.h"

#include "core/mdlDrawingTable.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageDLL.h"
#include "mdlSfiCsv.h"

#include <cmath>

namespace mdlDrwFrame {

bool LoadSfiFile(::Plotweaver* control, const QString& path, int mode)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    d.PushAttr();
    QString layerName;
    bool current = false, display = true, flag3 = true;
    int layer = 0;
    const bool haveLayer = mdlZsh2::FindCurrentLayer(layerName, current, display, flag3, &d, layer);
    bool ok = false;
    if (mode == 0)
        ok = mdlManageDLL::DllLoadSfi(control, path) != 0;
    else if (mode == 1)
        ok = mdlSfiCsv::LoadSfiCsv(&d, path);
    // From here on the steps run whatever ok holds, also for a mode that is neither 0 nor 1.
    mdlDrawingTable::SetDrawingModified(control);
    d.ClearElementMask();
    d.ClearSelect();
    d.PopAttr();
    if (haveLayer)
        d.SetLayerNameInfo(layerName, true, display, flag3);
    control->update();
    return ok;
}

bool LoadSfiFileDirect(::Plotweaver* control, const QString& path) { return LoadSfiFile(control, path, 1); }
bool LoadSfiFileViaLibrary(::Plotweaver* control, const QString& path) { return LoadSfiFile(control, path, 0); }
bool LoadFrameSfiStub(::Plotweaver*, const QString&) { return false; }

bool DecodeSumpAttr(int code, short& kind, short& sumpType, short& sewerKind)
{
    // Each digit is one-based: 123 gives kind 2, sump type 1 and sewer kind 0. Accepted codes end
    // in 1 to 4 and have tens of 1 to 3, so the rounding never carries into the next digit.
    const int k = code % 10 - 1;
    const int t = int(std::nearbyint(double(code % 100) / 10)) - 1;
    const int s = int(std::nearbyint(double(code) / 100)) - 1;
    // Outside the codes the record would hold a kind nothing else knows.
    if (code < 0 || k < 0 || k > 3 || t < 0 || t > 2 || s < 0 || s > 1)
        return false;
    kind = short(k), sumpType = short(t), sewerKind = short(s);
    return true;
}

} // namespace mdlDrwFrame
