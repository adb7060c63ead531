/*
 * Fills the command table with the drawing commands and holds the services that the windows above
 * this folder lend to them. Each set of services lives in a function-local static, built on first
 * use, and its setter replaces the whole set at once. The commands reach the sets through the
 * Current functions or through ApplyTextSettings and AddComboHistory, which cope with unset
 * members. RegisterDrawCommands installs its two hooks first and then enters one factory per
 * command number.
 */
#include "mdlDrawCommands.h"

#include "clsCmdDraw.h"
#include "clsCmdDrawArc.h"
#include "clsCmdDrawArc3.h"
#include "clsCmdDrawCircle.h"
#include "clsCmdDrawCurve.h"
#include "clsCmdDrawEllips.h"
#include "clsCmdDrawLine.h"
#include "clsCmdDrawLineAngle.h"
#include "clsCmdDrawLineH.h"
#include "clsCmdDrawLineV.h"
#include "clsCmdDrawPoint.h"
#include "clsCmdDrawPoly.h"
#include "clsCmdDrawRect.h"
#include "clsCmdDrawRectAngle.h"
#include "clsCmdDim.h"
#include "clsCmdDimAngle.h"
#include "clsCmdDimFil.h"
#include "clsCmdDimFree.h"
#include "clsCmdDimPMach.h"
#include "clsCmdDimRadius.h"
#include "clsCmdDimReal.h"
#include "clsCmdDimSeries.h"
#include "core/TextSettingsRecord.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/PwDocument.h"
#include "clsCmdDrawString.h"
#include "clsCmdDrawStrArrow.h"
#include "clsCmdDrawStrLine3.h"
#include "clsCmdDrawStrSetting.h"
// Width lines, polygons, explodes, fills and centre lines.
#include "clsCmdDrawCirLine.h"
#include "clsCmdDrawDmpPoly.h"
#include "clsCmdDrawHatchDecomp.h"
#include "clsCmdDrawHatchElm.h"
#include "clsCmdDrawHoleEdit.h"
#include "clsCmdDrawLineDoublie.h"
#include "clsCmdDrawPaintElm.h"
#include "clsCmdDrawPolygon.h"
#include "mdlPolylineStrip.h"
// Text and dimension editing.
#include "clsCmdDimAttr.h"
#include "clsCmdDimDecomp.h"
#include "clsCmdDimEdit.h"
#include "clsCmdDimPara.h"
#include "clsCmdDrawStrInBox.h"
#include "clsCmdDrawStrOnline.h"
#include "clsCmdDrawStrPartNam.h"
#include "clsCmdDrawStrline2.h"

#include <memory>

namespace mdlDrawCommands {

namespace {
// The table gets a factory, not an object: each call of the lambda makes a new T, so no state
// passes from one run to the next through the object. T needs a default constructor that is
// accessible here.
template <typename T>
void reg(int number)
{
    mdlManageCommand::RegisterCommand(number, [] { return std::make_unique<T>(); });
}
}  // namespace

namespace {
PolylineOffsetStrip& strip()
{
    static PolylineOffsetStrip s;
    return s;
}
}  // namespace

void SetPolylineOffsetStrip(PolylineOffsetStrip s) { strip() = std::move(s); }
// Dock alone decides which strip is used, so a registered strip without Dock is ignored as a whole
// and the two are never mixed member by member. Registering an empty PolylineOffsetStrip therefore
// brings the program's strip back.
const PolylineOffsetStrip& CurrentPolylineOffsetStrip()
{
    // Without one of its own the command docks the program's strip.
    static const PolylineOffsetStrip own = mdlPolylineStrip::Strip();
    return strip().Dock ? strip() : own;
}

namespace {
DimensionStrip& dimStrip()
{
    static DimensionStrip s;
    return s;
}
}  // namespace

// Members left empty in s become unset even if an earlier call had filled them, because the whole
// struct is replaced.
void SetDimensionStrip(DimensionStrip s) { dimStrip() = std::move(s); }
// Any member may be empty, and calling an empty std::function throws std::bad_function_call, so
// callers have to test a member before using it.
const DimensionStrip& CurrentDimensionStrip() { return dimStrip(); }

namespace {
TextServices& textServices()
{
    static TextServices s;
    return s;
}
}  // namespace

void SetTextServices(TextServices s) { textServices() = std::move(s); }

// A registered service takes over completely: the early return keeps the base point and angle
// below from being written over what it has set.
void ApplyTextSettings(PwDocument* d)
{
    if (!d)
        return;
    if (textServices().ApplyTextSettings) {
        textServices().ApplyTextSettings(d);
        return;
    }
    const auto& t = mdlCommandDefaults::TextSettings();
    d->TextPosition(t.BasePoint);
    d->TextAngle(t.Angle);
}

// A null combo is accepted and ignored, which RememberWidth of the polyline strip relies on.
void AddComboHistory(QComboBox* combo)
{
    if (combo && textServices().AddComboHistory)
        textServices().AddComboHistory(combo);
}

// services is taken by value so that its hooks can be moved on. The number given to reg is the key
// under which a command is entered, so a new entry needs one that is not yet in this list.
void RegisterDrawCommands(HostServices services)
{
    clsCmdDraw::SetControlStateReset(std::move(services.ResetControlState));
    clsCmdDrawPoly::SetFreeCursorHook(std::move(services.SetFreeCursorMode));
    reg<clsCmdDrawLine>(200);
    reg<clsCmdDrawLineAngle>(201);
    reg<clsCmdDrawLineV>(202);
    reg<clsCmdDrawLineH>(203);
    reg<clsCmdDrawPoly>(210);
    reg<clsCmdDrawRect>(211);
    reg<clsCmdDrawRectAngle>(215);
    reg<clsCmdDrawCircle>(220);
    reg<clsCmdDrawEllips>(222);
    reg<clsCmdDrawArc>(230);
    reg<clsCmdDrawArc3>(231);
    reg<clsCmdDrawSpline>(235);
    reg<clsCmdDrawBezier>(236);
    reg<clsCmdDrawPoint>(280);
    reg<clsCmdDrawString>(240);
    reg<clsCmdDrawStrLine3>(243);
    reg<clsCmdDrawStrSetting>(245);
    reg<clsCmdDrawStrArrow>(284);
    reg<clsCmdDim>(250);
    reg<clsCmdDimSer>(251);
    reg<clsCmdDimAngle>(252);
    reg<clsCmdDimFil>(254);
    reg<clsCmdDimPMach>(255);
    reg<clsCmdDimR>(257);
    reg<clsCmdDimReal>(259);
    reg<clsCmdDimFree>(261);
    reg<clsCmdDimSerPara>(264);
    reg<clsCmdDim2R>(282);
    // Width lines, polygons, explodes, fills and centre lines.
    reg<clsCmdDrawLineDoublie>(204);
    reg<clsCmdDrawPolygon>(216);
    reg<clsCmdDrawDmpPoly>(217);
    reg<clsCmdDrawCirLine>(221);
    reg<clsCmdDrawHatchElm>(260);
    reg<clsCmdDrawPaintElm>(263);
    reg<clsCmdDrawHatchEdit>(266);
    reg<clsCmdDrawPaintEdit>(268);
    reg<clsCmdDrawHatchDecomp>(270);
    // Dimension editing.
    reg<clsCmdDimEdit>(253);
    reg<clsCmdDimDecomp>(265);
    reg<clsCmdDimAttr>(262);
    reg<clsCmdDimPara>(258);
    // The remaining text commands.
    reg<clsCmdDrawStrOnline>(241);
    reg<clsCmdDrawStrPartNam>(281);
    reg<clsCmdDrawStrInBox>(242);
    reg<clsCmdDrawStrline2>(283);
}

}  // namespace mdlDrawCommands
