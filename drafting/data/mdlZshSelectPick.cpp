// mdlZshSelect, continued: picking at a point and the choice among overlapping candidates.
#include "mdlZshSelect.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"

#include <QPointer>

#include <cmath>

namespace mdlZshSelect {

namespace {

::Plotweaver* useControl(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// The one open choice of the program.
struct CycleState {
    int current = 0;
    std::vector<Vi> candidates;  // each a single element or a whole group
    QString savedGuidance;
    // Outlives the choice: closing it does not reset this, so AcceptedElement can be read
    // afterwards. SelectCandidate sets it back to -1.
    int accepted = -1;
    // QPointer turns null when the control is destroyed, and cycleControl then falls back to the
    // active one.
    QPointer<::Plotweaver> control;  // where the choice is shown
};
CycleState& cycle()
{
    static CycleState s;
    return s;
}

::Plotweaver* cycleControl()
{
    CycleState& s = cycle();
    return s.control ? s.control.data() : mdlGlobal::ActiveDrawingControl();
}

// Holds no state of its own and reads the shared CycleState, so the one static instance serves
// every choice.
class Relay : public mdlManageCommand::CandidateRelay {
public:
    int CandidateCount() const override { return int(cycle().candidates.size()); }
    // The qualified name is needed; a plain call would find this member function and recurse.
    bool CycleCandidateHighlight(int button) override { return mdlZshSelect::CycleCandidateHighlight(short(button)); }
};
Relay g_relay;

double dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

void show(::Plotweaver* c, const Vi& elements, int colour)
{
    for (int n : elements)
        c->DispElement(n, colour, -1, -1);
}

}  // namespace

void RegisterCandidateRelay() { mdlManageCommand::SetCandidateRelay(&g_relay); }

int CandidateCount() { return int(cycle().candidates.size()); }
int CurrentCandidateIndex() { return cycle().current; }
std::vector<Vi> Candidates() { return cycle().candidates; }
int AcceptedElement() { return cycle().accepted; }

// Uses the document's selection as scratch space: it notes the selected numbers, clears, picks,
// filters and widens, then selects the noted numbers again. The result therefore reaches the
// caller only through found and count.
bool SelectAtPoint(const Vd& x, const Vd& y, int& count, PwElements& found, ::Plotweaver* control, short widen,
                   short mask, short masked, short layerRefresh, short pointMode)
{
    count = 0;
    ::Plotweaver* c = useControl(control);
    if (!c || x.size() < 2 || y.size() < 2)
        return false;
    PwDocument& d = c->Doc();
    const bool drawLock = c->DrawLock();
    const int selectMode = d.SelectMode(), cursorSize = d.CursorSize(), areaSize = d.SelectAreaSize();
    d.PushAttr();

    if (layerRefresh != 0)
        for (int i = 0; i < 256; ++i) {
            QString name;
            bool active = false, visible = false, select = false;
            if (d.GetLayerNoInfo(i, name, active, visible, select))
                d.SetLayerNoInfo(i, name, active, visible, visible);
        }

    const std::vector<int> snapshot = d.SelectedElements().numbers();
    c->DrawLock(true);
    d.ClearSelect();

    int mode = 0;
    // Corners less than 0.25 apart count as a point and use mode 0. From (0, 0) to (10, 5) the
    // drag runs left to right and gives mode 1, from (10, 5) to (0, 0) mode 0; SelModeLRReverse
    // swaps the two.
    if (d.Get2PDist(x[0], y[0], x[1], y[1]) >= 0.25 && pointMode == 0) {
        mode = x[0] < x[1] ? 1 : 0;
        if (mdlSystemSettings::Values().SelModeLRReverse == 1)
            mode = 1 - mode;
    }
    d.SelectMode(mode);
    count = masked != 0 ? d.MaskedSelect(false, x[0], y[0], x[1], y[1]) : d.Select(false, x[0], y[0], x[1], y[1]);
    found = d.SelectedElements();
    // Works on the document's selection, which holds nothing but this pick here. It also switches
    // the draw lock off on its way out, so the saved lock state is set again at the end.
    if (mask == -1)
        ApplySelectionMask(c, &found, count);
    d.ClearElementMask();
    // Reads the pick's own select mode: in mode 1 groups not wholly inside are dropped, in mode 0
    // they are completed. count is not updated by this step.
    if (widen == -1 && found.Count() > 0)
        SelectWholeGroup(found, short(d.SelectMode()), c, 0);
    // A pick leaves no element mask behind, whatever the widening set.
    d.ClearElementMask();

    d.CursorSize(cursorSize);
    d.SelectAreaSize(areaSize);
    d.PopAttr();
    d.ClearSelect();
    for (int n : snapshot)
        d.AddSelect(n);
    // Restored only now because the widening above still needed the pick's mode.
    d.SelectMode(selectMode);
    c->DrawLock(drawLock);
    return true;
}

// First finds the best element and its ties, then either opens a choice among them or selects the
// best one with its group. Any choice still open is discarded at the start.
int SelectCandidate(short keep, double x, double y, int count, const Vi& elements, short& cycling,
                    ::Plotweaver* control)
{
    CycleState& s = cycle();
    s.candidates.clear();
    s.current = 0;
    s.accepted = -1;
    RegisterCandidateRelay();
    ::Plotweaver* c = useControl(control);
    if (!c)
        return 0;
    PwDocument* d = &c->Doc();
    const bool drawLock = c->DrawLock();

    int result = 0;
    int bestType = 100;
    double bestDist = 9999999;
    // Guards against a count larger than the list.
    const int n = std::min(count, int(elements.size()));
    for (int i = 0; i < n; ++i) {
        const int no = elements[size_t(i)];
        short type = 0;
        mdlZsh::ElementGeometry geo;
        if (!mdlZsh::GetElementAttrRecord(no, type, geo, d, true))
            continue;
        bool tie = false, best = false;
        double dd = 0;
        if (type >= mdlZsh::ElmPoint && type <= mdlZsh::ElmPoly) {
            double fx = 0, fy = 0;
            if (type == mdlZsh::ElmPoint) {
                fx = geo.Shape.PointX;
                fy = geo.Shape.PointY;
            } else if (type == mdlZsh::ElmPoly) {
                int seg = 0;
                if (!mdlZsh::FindNearestPolySegment(d, x, y, d->ElementByNo(no), seg))
                    seg = 1;
                // Segments are numbered from 1 and run between points seg - 1 and seg, so segment
                // 2 needs indexes 1 and 2 to exist.
                if (seg < 1 || size_t(seg) >= geo.Shape.PolyX.size() || size_t(seg) >= geo.Shape.PolyY.size())
                    continue;
                d->GetOnPoint(geo.Shape.PolyX[size_t(seg - 1)], geo.Shape.PolyY[size_t(seg - 1)],
                              geo.Shape.PolyX[size_t(seg)], geo.Shape.PolyY[size_t(seg)], x, y, fx, fy);
            } else if (d->GetOnPointElm(no, x, y, fx, fy) < 0) {
                continue;
            }
            dd = dist(x, y, fx, fy);
            // A tie needs the same kind and distances less than 0.1 apart. After a line at 1.00, a
            // line at 0.95 ties and does not replace it, while a circle at 0.95 becomes the new
            // best.
            if (type == bestType && std::fabs(dd - bestDist) < 0.1)
                tie = true;
            else if (dd < bestDist)
                best = true;
        } else {
            // Kinds outside point to polyline have no distance and rank by type number. They leave
            // bestDist alone, so a nearby line met later still beats a text found first.
            if (type == bestType)
                tie = true;
            else if (type < bestType)
                best = true;
        }
        if (best) {
            result = no;
            bestType = type;
            if (type >= mdlZsh::ElmPoint && type <= mdlZsh::ElmPoly)
                bestDist = dd;
            // A new best throws away the ties collected for the former one.
            s.candidates = {{no}};
        } else if (tie) {
            s.candidates.push_back({no});
        }
    }

    if (keep == 0)
        d->ClearSelect();
    // Takes all picked elements out of the selection, so that only the one finally chosen goes
    // back in.
    for (int i = 0; i < n; ++i)
        d->RemoveSelect(elements[size_t(i)]);
    if (s.candidates.size() < 2)
        cycling = 0;

    if (cycling != 0) {
        s.control = c;
        // The selection is borrowed to widen each candidate. SelectWholeGroup returns everything
        // selected, so it is emptied before each group and the noted elements are put back after
        // the loop.
        const std::vector<int> noted = d->SelectedElements().numbers();
        d->ClearSelect();
        for (Vi& cand : s.candidates) {
            const PwElement e = d->ElementByNo(cand.front());
            QString g = e.GetGroupData();
            if (e.Type() == mdlZsh::ElmText && !mdlZsh::IsPartText(e.ElmNo(), d))
                g.clear();  // a free text stands alone
            if (!g.isEmpty()) {
                if (d->SelectedElements().Count() > 0)
                    d->ClearSelect();
                PwElements widened;
                SelectWholeGroup(widened, -1, c, e.ElmNo());
                cand = widened.numbers();
                // Keeps the element itself as candidate when widening selected nothing, since the
                // cycling code expects something to show.
                if (cand.empty())
                    cand = {e.ElmNo()};
            } else {
                int col = 0, lt = 0, lw = 0, layer = 0;
                double v = 0;
                e.GetAttr(col, lt, lw, v, layer);
                if (e.GetTag() > 0 && layer == 32)
                    cand = d->ElementsOfTag(e.GetTag()).numbers();
            }
            show(c, cand, CandidateColour);
        }
        if (d->SelectedElements().Count() > 0)
            d->ClearSelect();
        for (int no : noted)
            d->AddSelect(no);
        CommandLevel* lv = mdlManageCommand::CurrentLevel();
        s.savedGuidance = lv ? lv->Guidance : QString();
        mdlManageCommand::SetGuidance(CandidateGuidance);
        // The call below steps forward before it highlights, so starting at the last index shows
        // the first candidate: with three, 2 wraps to 0.
        s.current = int(s.candidates.size()) - 1;
        CycleCandidateHighlight(1);
    } else {
        if (result > 0) {
            d->AddSelect(result);
            PwElements widened;
            // The effect wanted is the enlarged selection; the returned collection is not used.
            SelectWholeGroup(widened, -1, c, result);
        }
        s.candidates.clear();
    }
    c->DrawLock(drawLock);
    return result;
}

bool CycleCandidateHighlight(short mode)
{
    CycleState& s = cycle();
    ::Plotweaver* c = cycleControl();
    if (!c)
        return false;
    const int n = int(s.candidates.size());
    bool result = false;
    // Closes the choice and needs the candidates to redraw them, so it clears them only
    // afterwards. The accepted element is left as set.
    auto finish = [&]() {
        for (const Vi& cand : s.candidates)
            show(c, cand, -1);
        if (!s.savedGuidance.isEmpty())
            mdlManageCommand::SetGuidance(s.savedGuidance);
        s.savedGuidance.clear();
        s.candidates.clear();
        s.current = 0;
        s.control.clear();
        c->MarkClear();
    };
    if (mode == 1 && n > 0) {
        c->MarkClear();
        if (s.current >= 0 && s.current < n)
            show(c, s.candidates[size_t(s.current)], CandidateColour);
        // With three candidates the index runs 0, 1, 2, 0; an index below 0 also starts over at 0.
        s.current = s.current + 1 >= n || s.current < 0 ? 0 : s.current + 1;
        const Vi& now = s.candidates[size_t(s.current)];
        show(c, now, CurrentCandidateColour);
        for (int no : now)
            MarkCandidateOutline(no, CurrentCandidateColour);
    } else if (mode == 2 && n > 0) {
        const Vi chosen = s.candidates[size_t(std::clamp(s.current, 0, n - 1))];
        for (int no : chosen)
            c->Doc().AddSelect(no);
        s.accepted = -1;
        if (chosen.size() < 2) {
            s.accepted = chosen.empty() ? -1 : chosen.front();
        } else {
            // For a group, the first line or arc in its order is reported: a text, an arc and a
            // line give the arc. A group with neither leaves -1, though its members are selected
            // all the same.
            for (int no : chosen) {
                const int t = c->Doc().ElementByNo(no).Type();
                if (t == mdlZsh::ElmLine || t == mdlZsh::ElmArc) {
                    s.accepted = no;
                    break;
                }
            }
        }
        finish();
        result = true;
    } else if (mode == -1) {
        // Cancelling selects nothing and works even without an open choice.
        finish();
    }
    c->ReDraw();
    return result;
}

void MarkCandidateOutline(int elmNo, short colour)
{
    ::Plotweaver* c = cycleControl();
    if (!c)
        return;
    PwDocument& d = c->Doc();
    const PwElement e = d.ElementByNo(elmNo);
    if (!e.IsValid())
        return;
    d.PushAttr();
    // Makes the element's line type and width current so the outline is drawn with them; PopAttr
    // brings the former ones back. Kinds without a case below get no outline.
    mdlZsh::ApplyElementAttr(&d, elmNo);
    const int lt = d.LineType(), lw = d.LineWidth();
    double a = 0, b = 0, cx = 0, cy = 0, r = 0, r2 = 0, ang = 0, s = 0, en = 0;
    switch (e.Type()) {
    case mdlZsh::ElmLine:
        if (e.GetLineData(a, b, cx, cy))
            c->AddMarkLine(-1, colour, lt, lw, a, b, cx, cy);
        break;
    case mdlZsh::ElmCircle:
        if (e.GetCircleData(cx, cy, r))
            c->AddMarkCircle(-1, colour, lt, lw, cx, cy, r);
        break;
    case mdlZsh::ElmArc:
        if (e.GetArcData(cx, cy, r, s, en))
            c->AddMarkArc(-1, colour, lt, lw, cx, cy, r, s, en);
        break;
    case mdlZsh::ElmPoly: {
        int n = 0;
        Vd xs, ys;
        // Four points give three lines; no closing line is added, and a single point gives none.
        if (e.GetPolyData(n, 0, xs, ys) && n > 1 && e.GetPolyData(n, n, xs, ys))
            for (int i = 0; i + 1 < n && size_t(i + 1) < xs.size(); ++i)
                c->AddMarkLine(-1, colour, lt, lw, xs[size_t(i)], ys[size_t(i)], xs[size_t(i + 1)], ys[size_t(i + 1)]);
        break;
    }
    case mdlZsh::ElmEllipse:
        if (e.GetEllipsData(cx, cy, r, r2, ang))
            c->AddMarkEllips(-1, colour, lt, lw, cx, cy, r, r2, ang);
        break;
    case mdlZsh::ElmEllipseArc:
        if (e.GetEllipsArcData(cx, cy, r, r2, ang, s, en))
            c->AddMarkEllipsArc(-1, colour, lt, lw, cx, cy, r, r2, ang, s, en);
        break;
    default:
        break;
    }
    d.PopAttr();
}

}  // namespace mdlZshSelect
