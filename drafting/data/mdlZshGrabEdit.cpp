/*
 * Runs grab editing when no command is active. Grabbed element numbers and their handles sit in
 * parallel lists in the shared grab state: StartGrabOnElement builds the handles,
 * HandleGrabSelected records which one was taken and where, and HandleGrabPointClick replaces the
 * element using that record. Edits add a new element before deleting the old, so element numbers
 * change and the selection and handles are rebuilt afterwards. Drags finished by the control
 * itself and attribute changes end in the same rebuild.
 */
#include "mdlZshGrabEdit.h"

#include "mdlZsh.h"
#include "mdlZshAreaGrab.h"
#include "mdlZshGrab.h"
#include "mdlZshRubber.h"
#include "mdlZshSnap.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QCoreApplication>

#include <algorithm>

namespace mdlZshGrabEdit {
namespace {

using Vd = std::vector<double>;
using Vi = std::vector<int>;
using mdlZshGrab::Grab;

::Plotweaver* useControl(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// Remembers the control's draw lock and puts it back when the scope ends, on early returns too.
// The control must not be null. Blocks using it close before the ReDraw that follows, which then
// runs under the caller's lock state.
struct LockKeeper {
    ::Plotweaver* c;
    bool was;
    explicit LockKeeper(::Plotweaver* control) : c(control), was(control->DrawLock()) {}
    ~LockKeeper() { c->DrawLock(was); }
};

bool near(const PwDocument& d, double x1, double y1, double x2, double y2, double reach)
{
    return d.Get2PDist(x1, y1, x2, y2) <= reach;
}

// Reads up to 10 vertices in one call and repeats with full-size arrays only when the count is
// larger. The final resize cuts the arrays to the real count, so callers can rely on px.size().
bool polyVertices(const PwElement& e, Vd& px, Vd& py)
{
    int n = 0;
    px.assign(10, 0.0);
    py.assign(10, 0.0);
    if (!e.GetPolyData(n, 10, px, py) || n < 1)
        return false;
    if (n > 10) {
        px.assign(size_t(n), 0.0);
        py.assign(size_t(n), 0.0);
        if (!e.GetPolyData(n, n, px, py))
            return false;
    }
    px.resize(size_t(n));
    py.resize(size_t(n));
    return true;
}

// Gives start, end and middle, in that order. A negative sweep passes through 0 degrees: from 350
// to 20 it is -330 + 360 = 30, so the middle lies at 365, which is 5 degrees.
void arcPoints(const PwDocument& d, double cx, double cy, double r, double s, double en, Vd& px, Vd& py)
{
    double sweep = en - s;
    if (sweep < 0)
        sweep += 360;
    px.assign(3, 0.0);
    py.assign(3, 0.0);
    d.GetAngPos(cx, cy, s, r, px[0], py[0]);
    d.GetAngPos(cx, cy, en, r, px[1], py[1]);
    d.GetAngPos(cx, cy, s + sweep / 2, r, px[2], py[2]);
}

std::vector<int> selected(PwDocument& d) { return d.SelectedElements().numbers(); }

// Callbacks for rectangular frames. Each member may be empty, so it is tested before a call.
InputFrameServices& frames()
{
    static InputFrameServices f;
    return f;
}

}  // namespace

void SetInputFrameServices(InputFrameServices services) { frames() = std::move(services); }

// Index -1 means nothing is taken and gives handle 0 with true; false is kept for an index past
// the end of the list.
bool GetCurrentGrabHandle(int& handle)
{
    handle = 0;
    const auto& g = Grab();
    if (g.CurrentGrabIndex >= int(g.GrabHandles.size()))
        return false;
    if (g.CurrentGrabIndex >= 0)
        handle = g.GrabHandles[size_t(g.CurrentGrabIndex)];
    return true;
}

// Rebuilds selection, handles and property text from the two element lists, which must therefore
// be up to date before the call. Special elements are selected again but get no handles.
bool StartGrabOnElement(::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    {
        LockKeeper keep(c);
        auto& g = Grab();
        d.ClearSelect();
        for (int n : g.GrabbedElements)
            d.AddSelect(n);
        for (int n : g.GrabbedSpecialElements)
            d.AddSelect(n);
        c->ResetGrabPoint(0);
        // One slot for each grabbed element keeps handle index and element index the same, as
        // HandleGrabSelected expects.
        g.GrabHandles.assign(g.GrabbedElements.size(), 0);
        g.AreaGrab.ElementNumber = 0;
        if (!g.GrabbedElements.empty()) {
            const int n = int(g.GrabbedElements.size());
            // A single polyline gets the stretchable rectangle. If that is refused, slot 0 stays 0
            // and the ordinary grab points below take over.
            if (n == 1 && d.ElementByNo(g.GrabbedElements[0]).Type() == mdlZsh::ElmPoly)
                g.GrabHandles[0] = mdlZshAreaGrab::SetPolylineAreaGrab(g.GrabbedElements[0], c);
            // One call covers the whole list, so with several elements only slot 0 receives a
            // handle.
            if (g.GrabHandles[0] == 0)
                g.GrabHandles[0] = short(c->SetGrabPoint(n == 1 ? 0 : 1, n, g.GrabbedElements));
        }
        mdlZshGrab::UpdatePropertyText(c);
    }
    c->ReDraw();
    return true;
}

// Notes the taken handle and the place, prepares rubber band and key input, and decides whether a
// defining point was hit. That decision later makes HandleGrabPointClick reshape the element or
// move it as a whole.
bool HandleGrabSelected(::Plotweaver* control, int handle, double x, double y)
{
    ::Plotweaver* c = useControl(control);
    auto& g = Grab();
    const auto it = std::find(g.GrabHandles.begin(), g.GrabHandles.end(), short(handle));
    // An unknown handle also clears the index, so a later click does not act on an earlier grab.
    if (!c || it == g.GrabHandles.end()) {
        g.CurrentGrabIndex = -1;
        return false;
    }
    g.CurrentGrabIndex = int(it - g.GrabHandles.begin());
    g.GrabOnDefiningPoint = 0;
    if (g.CurrentGrabIndex >= int(g.GrabbedElements.size()))
        return false;
    PwDocument& d = c->Doc();
    const PwElement e = d.ElementByNo(g.GrabbedElements[size_t(g.CurrentGrabIndex)]);
    Vd px, py;
    bool anchor = false, midAnchor = false, keyboard = false, dimension = false;
    double ax = 0, ay = 0;
    switch (e.Type()) {
    case mdlZsh::ElmLine: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!e.GetLineData(x1, y1, x2, y2))
            return false;
        px = {x1, x2}, py = {y1, y2};
        anchor = keyboard = true;
        // The anchor is the end that stays put: on a line from (0,0) to (10,0) a grab at (0.5,0)
        // anchors at (10,0). A grab farther than 1 from both ends anchors at the middle, (5,0).
        if (near(d, x, y, x1, y1, 1)) {
            ax = x2, ay = y2;
        } else if (near(d, x, y, x2, y2, 1)) {
            ax = x1, ay = y1;
        } else {
            d.GetAngPos(x1, y1, d.GetVectAngle(x2 - x1, y2 - y1), d.Get2PDist(x1, y1, x2, y2) / 2, ax, ay);
            px[0] = ax, py[0] = ay;
            midAnchor = true;
        }
        break;
    }
    case mdlZsh::ElmCircle: {
        double cx = 0, cy = 0, r = 0;
        if (!e.GetCircleData(cx, cy, r))
            return false;
        // The four quadrant points, at 0, 90, 180 and 270 degrees, are the defining points of a
        // circle.
        px.assign(4, 0.0), py.assign(4, 0.0);
        for (int q = 0; q < 4; ++q)
            d.GetAngPos(cx, cy, q * 90.0, r, px[size_t(q)], py[size_t(q)]);
        break;
    }
    case mdlZsh::ElmArc: {
        double cx = 0, cy = 0, r = 0, s = 0, en = 0;
        if (!e.GetArcData(cx, cy, r, s, en))
            return false;
        arcPoints(d, cx, cy, r, s, en, px, py);
        break;
    }
    case mdlZsh::ElmPoly:
        if (!polyVertices(e, px, py))
            return false;
        break;
    case mdlZsh::ElmDimension: {
        int type = 0, nDef = 0, nDsp = 0;
        Vd dx(10), dy(10), sx(10), sy(10);
        QString text;
        if (!e.GetLenDimData(type, nDef, dx, dy, 10, nDsp, sx, sy, 10, text) || nDef < 2)
            return false;
        // Only the first two defining points count for grabbing; the other one of the pair becomes
        // the anchor.
        px = {dx[0], dx[1]}, py = {dy[0], dy[1]};
        keyboard = true;
        if (near(d, x, y, dx[0], dy[0], 1))
            anchor = dimension = true, ax = dx[1], ay = dy[1];
        else if (near(d, x, y, dx[1], dy[1], 1))
            anchor = dimension = true, ax = dx[0], ay = dy[0];
        if (dimension) {
            // Ties the angle guide to the direction between the two measured points, starting from
            // the anchor.
            c->SetAngleInfo(ax, ay, d.GetVectAngle(dx[1] - dx[0], dy[1] - dy[0]), 180);
            c->SetAngleMode(true);
        }
        break;
    }
    default:
        break;
    }
    if (anchor) {
        // The rubber band is set once either way: before the input point for a middle anchor,
        // after it for an end.
        if (midAnchor)
            mdlZshRubber::SetRubberBand(c, 1, ax, ay, 0, true);
        mdlManageCommand::AddInputPoint(-1, ax, ay, 0, dimension, 0, 180, 0);
        if (!midAnchor)
            mdlZshRubber::SetRubberBand(c, 1, ax, ay, 0, true);
    }
    if (keyboard) {
        if (ICommandHost* h = mdlManageCommand::CommandHost())
            h->SetInputKeyMode(true);
        // Handles waiting events at once, so other handlers can run here and change the shared
        // grab state before the lines below write to it.
        QCoreApplication::processEvents();
    }
    // Kinds that filled no points, such as text, leave the flag at 0 and are moved as a whole.
    for (size_t i = 0; i < px.size(); ++i)
        if (near(d, x, y, px[i], py[i], DefiningPointReach)) {
            g.GrabOnDefiningPoint = 1;
            break;
        }
    g.GrabPosition[0] = x;
    g.GrabPosition[1] = y;
    return true;
}

// Ends the grab with a click at (x, y). The element is rebuilt with the grabbed defining point
// moved there, or copied by the distance from the grab place. True only when a replacement was
// made; otherwise the old element stays.
bool HandleGrabPointClick(::Plotweaver* control, int handle, double x, double y)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    auto& g = Grab();
    bool done = false;
    {
        LockKeeper keep(c);
        d.PushAttr();
        c->DrawLock(true);
        const int idx = g.CurrentGrabIndex;
        // Index, both lists and the handle have to agree, since the lists may have changed since
        // the grab was taken.
        if (!g.GrabbedElements.empty() && idx >= 0 && idx < int(g.GrabHandles.size())
            && idx < int(g.GrabbedElements.size()) && g.GrabHandles[size_t(idx)] == handle) {
            const int old = g.GrabbedElements[size_t(idx)];
            const PwElement e = d.ElementByNo(old);
            const double gx = g.GrabPosition[0], gy = g.GrabPosition[1];
            int made = 0;
            if (g.GrabOnDefiningPoint == 1) {
                short type = 0;
                mdlZsh::ElementGeometry geo;
                if (mdlZsh::GetElementAttrRecord(old, type, geo, &d)) {
                    // New elements are drawn with the document's current attributes, so the old
                    // element's are set first; PopAttr brings back the user's.
                    d.LineColor(geo.Color);
                    d.LineType(geo.LineType);
                    d.LineWidth(geo.LineWidth);
                }
                switch (e.Type()) {
                case mdlZsh::ElmLine: {
                    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                    if (!e.GetLineData(x1, y1, x2, y2))
                        break;
                    const bool nearStart = near(d, gx, gy, x1, y1, DefiningPointReach);
                    const bool nearEnd = near(d, gx, gy, x2, y2, DefiningPointReach);
                    // On a line so short that both ends are in reach, the end point wins and the
                    // start stays.
                    if (nearEnd)
                        x2 = x, y2 = y;
                    else if (nearStart)
                        x1 = x, y1 = y;
                    if (nearStart || nearEnd)
                        made = d.AddLine(x1, y1, x2, y2);
                    break;
                }
                case mdlZsh::ElmPoly: {
                    Vd px, py;
                    if (!polyVertices(e, px, py))
                        break;
                    short kind = 0;
                    QString text;
                    const bool frame = frames().Kind && frames().Kind(c, old, kind, text) && (kind == 500 || kind == 501)
                                       && px.size() >= 4 && frames().Make;
                    // Kept because the loop below overwrites the vertices, while the frame needs
                    // the opposite corner as it was.
                    const Vd oldX = px, oldY = py;
                    int moved = -1;
                    // Moves each vertex in reach, so a closed polyline whose first and last
                    // vertices coincide stays closed.
                    for (size_t i = 0; i < px.size(); ++i)
                        if (near(d, gx, gy, px[i], py[i], DefiningPointReach))
                            px[i] = x, py[i] = y, moved = int(i);
                    if (moved < 0)
                        break;
                    if (!frame) {
                        made = d.AddPoly(int(px.size()), px, py);
                        break;
                    }
                    // A frame stays a rectangle: rebuilt from the click and the corner opposite.
                    static constexpr int opposite[4] = {2, 3, 0, 1};
                    // In a closed frame of five vertices the last repeats the first: moved = 4
                    // gives 4 % 4 = 0 and the opposite corner 2.
                    const size_t k = size_t(opposite[moved % 4]);
                    int fresh = 0;
                    if (!frames().Make(c, {x, oldX[k]}, {y, oldY[k]}, fresh))
                        break;
                    if (kind == 501 && frames().Mark) {
                        int marked = 0;
                        // If marking fails, the rectangle just made is removed again and made
                        // stays 0, which keeps the old frame.
                        if (!frames().Mark(c, fresh, text, marked)) {
                            d.Delete(1, {fresh});
                            break;
                        }
                        fresh = marked;
                    }
                    made = fresh;
                    break;
                }
                case mdlZsh::ElmCircle: {
                    double cx = 0, cy = 0, r = 0;
                    // The click sets the new radius. One closer to the centre than
                    // DefiningPointReach is ignored, so the circle cannot shrink to a point.
                    if (e.GetCircleData(cx, cy, r) && d.Get2PDist(cx, cy, x, y) >= DefiningPointReach)
                        made = d.AddCircle(cx, cy, d.Get2PDist(cx, cy, x, y));
                    break;
                }
                case mdlZsh::ElmArc: {
                    double cx = 0, cy = 0, r = 0, s = 0, en = 0;
                    if (!e.GetArcData(cx, cy, r, s, en))
                        break;
                    Vd px, py;
                    arcPoints(d, cx, cy, r, s, en, px, py);
                    for (size_t i = 0; i < 3; ++i)
                        if (near(d, gx, gy, px[i], py[i], DefiningPointReach)) {
                            px[i] = x, py[i] = y;
                            // Index 2 is the middle, so the order handed over is start, middle,
                            // end. The two points not grabbed stay on the new arc.
                            made = d.AddArc(px[0], py[0], px[2], py[2], px[1], py[1]);
                            break;
                        }
                    break;
                }
                // Of the kinds HandleGrabSelected lists points for, only the dimension gets here;
                // the user is told and nothing changes.
                default:
                    psys::MessageBox(QStringLiteral("指定要素のグラブ右クリック処理は行えません。\n左クリックにて位置を指定してください"),
                                     QStringLiteral("処理途中機能"), psys::MB_OK | psys::MB_ICONINFORMATION);
                    break;
                }
            } else {
                const int before = d.lastElmNo();
                // A copy with no turn and scale 1, followed by deleting the original, makes a
                // move. It counts only if exactly one element was added, because the new number is
                // read from lastElmNo.
                if (d.EditCopy(1, {old}, gx, gy, 0, 1, false, x, y) && d.lastElmNo() == before + 1)
                    made = d.lastElmNo();
            }
            // Reached with the replacement already in the document, so deleting the old element
            // cannot lose the drawing's content.
            if (made > 0) {
                const std::vector<int> former = g.GrabbedElements;
                d.ClearSelect();
                c->ResetGrabPoint(0);
                d.Delete(1, {old});
                g.GrabHandles.clear();
                g.GrabbedElements.clear();
                g.AreaGrab.ElementNumber = 0;
                for (int n : former)
                    if (n != old)
                        d.AddSelect(n);
                d.AddSelect(made);
                g.GrabbedElements = selected(d);
                // Numbers held as special elements are taken out, so that no element stands in
                // both lists.
                for (int n : g.GrabbedSpecialElements)
                    g.GrabbedElements.erase(std::remove(g.GrabbedElements.begin(), g.GrabbedElements.end(), n),
                                            g.GrabbedElements.end());
                done = true;
            }
        }
        // The grab is over whether or not it worked.
        g.CurrentGrabIndex = -1;
        d.PopAttr();
    }
    double ax = 0, ay = 0;
    mdlZshSnap::SetAngleGuide(0, ax, ay, c);
    // Runs after the attributes and the draw lock are restored, and makes new handles for the list
    // cleared above.
    if (done)
        StartGrabOnElement(c);
    c->ReDraw();
    return done;
}

// Takes over elements the control changed by itself. Selected numbers found in neither list are
// the new ones, and they replace the grabbed list. True means the handle was known, even if
// nothing new turned up.
bool RegrabUpdatedElements(::Plotweaver* control, int handle)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    auto& g = Grab();
    bool result = false;
    {
        LockKeeper keep(c);
        if (!g.GrabbedElements.empty()
            && std::find(g.GrabHandles.begin(), g.GrabHandles.end(), short(handle)) != g.GrabHandles.end()) {
            const std::vector<int> sel = selected(d);
            std::vector<int> fresh;
            for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
                const auto has = [&](const std::vector<int>& v) { return std::find(v.begin(), v.end(), *it) != v.end(); };
                if (!has(g.GrabbedElements) && !has(g.GrabbedSpecialElements))
                    fresh.push_back(*it);
            }
            if (!fresh.empty()) {
                c->DrawLock(true);
                d.ClearSelect();
                for (int n : fresh)
                    d.AddSelect(n);
                g.GrabbedElements = selected(d);
            }
            result = true;
        }
    }
    // Runs for an unknown handle too, so handles and property text match the lists again.
    StartGrabOnElement(c);
    return result;
}

bool HandleGrabUpdated(::Plotweaver* control, int handle, bool)
{
    const bool ok = RegrabUpdatedElements(control, handle);
    // Cleared only after the regrab, and also when that failed.
    Grab().CurrentGrabIndex = -1;
    double x = 0, y = 0;
    mdlZshSnap::SetAngleGuide(0, x, y, control);
    return ok;
}

// Gives each element the current colour, line type and width. A negative current value keeps the
// element's own, and the layer is left alone. elmNos receives one number for each element, a new
// one where text was rebuilt, so callers must use it in place of the old numbers.
bool ApplyCurrentAttrToGrabbed(::Plotweaver* control, const PwElements& collection, int& count, std::vector<int>& elmNos)
{
    ::Plotweaver* c = useControl(control);
    count = 0;
    elmNos.clear();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    if (collection.Count() == 0)
        return false;
    d.PushAttr();
    // Read before the loop, because rebuilding a text overwrites the document's current
    // attributes.
    const int colour = d.LineColor(), type = d.LineType(), width = d.LineWidth();
    for (int i = 0; i < collection.Count(); ++i) {
        const PwElement e = collection.Item(i);
        int col = 0, lt = 0, lw = 0, layer = 0;
        double real = 0;
        // An element whose attributes cannot be read stays unchanged but is still listed, so it
        // remains selected afterwards.
        if (!e.GetAttr(col, lt, lw, real, layer)) {
            elmNos.push_back(e.ElmNo());
            continue;
        }
        if (colour >= 0)
            col = colour;
        if (type >= 0)
            lt = type;
        if (width >= 0)
            lw = width;
        if (e.Type() != mdlZsh::ElmText) {
            PwElement(e).ChangeAttr(col, lt, lw, layer);
            elmNos.push_back(e.ElmNo());
            continue;
        }
        // Text is written anew: its own attributes are loaded first, then colour, line type and
        // width are laid over text and frame.
        mdlZsh::ApplyElementAttr(&d, e.ElmNo());
        d.LineColor(col);
        d.TextColor(col);
        d.TextFrameColor(col);
        d.LineType(lt);
        d.TextFrameLnType(lt);
        d.LineWidth(lw);
        d.TextFrameLnWidth(lw);
        int lines = 0;
        double tx = 0, ty = 0;
        QString text;
        int fresh = 0;
        if (e.GetTextData(lines, 0, tx, ty, text)) {
            int one = 0;
            double ix = 0, iy = 0;
            QString first;
            // The content comes from the first call and the position from this one.
            e.GetTextData(one, 1, ix, iy, first);
            fresh = d.AddString(1, {ix}, {iy}, text);
        }
        if (fresh > 0) {
            const int old = e.ElmNo();
            // The old text goes only once the new one exists; otherwise its own number is listed
            // below.
            d.Delete(1, {old});
            elmNos.push_back(fresh);
        } else {
            elmNos.push_back(e.ElmNo());
        }
    }
    count = collection.Count();
    d.PopAttr();
    return true;
}

bool ApplyCurrentAttrToGrab(::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    auto& g = Grab();
    if (!g.GrabbedElements.empty()) {
        PwDocument& d = c->Doc();
        LockKeeper keep(c);
        int count = 0;
        std::vector<int> nos;
        // Selects the returned numbers, since the old ones of rebuilt texts are gone, and reads
        // the grabbed list back from the selection.
        if (ApplyCurrentAttrToGrabbed(c, PwElements(&d, g.GrabbedElements), count, nos)) {
            d.ClearSelect();
            for (int n : nos)
                d.AddSelect(n);
            g.GrabbedElements = selected(d);
        }
    }
    // Also runs with nothing grabbed, which resets the grab points and refreshes the property
    // text.
    StartGrabOnElement(c);
    return true;
}

}  // namespace mdlZshGrabEdit
