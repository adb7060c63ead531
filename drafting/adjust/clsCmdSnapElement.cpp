/*
 * Finds a point on a clicked figure on behalf of a command that is waiting for one, and passes it
 * on through StoreSnapPoint. In the base class EventAction goes through ChooseAt to
 * PickSnapElement, which gathers the figures that Accepts lets through, and handOver then asks
 * ComputeSnapPoint for the point. The derived snaps supply those two methods; the intersection and
 * parallel snaps also run their own EventAction with a second step. EventAction returns true once
 * the snap is over and false while it waits for more input.
 */
#include "clsCmdSnapElement.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "mdlSnapFigure.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlSelmPart.h"
#include "sys/MessageService.h"

#include <array>
#include <cmath>

namespace {

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

}  // namespace

clsCmdSnapElement::clsCmdSnapElement(const QString& name, const QString& prompt, bool gridOff)
    : prompt_(prompt), gridOff_(gridOff)
{
    mdlManageCommand::SetCommandName(name);
    mdlManageCommand::SetGuidance(prompt);
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
    // EndCommand passes the opposite value under the same flag, so a path that finishes the snap
    // has to go through it.
    if (gridOff_)
        mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdSnapElement::Execute(FrmDraw*)
{
    // Key input was switched on when the snap was made, so that is what comes back at its end.
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
    return false;
}

void clsCmdSnapElement::EndCommand()
{
    candidates_.clear();
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
    if (gridOff_)
        mdlZsh2::SetGridSuspend(1, control());
}

// Returns whether the hit test worked, not whether a figure was accepted; ChooseAt checks
// candidates_ for that. The layer flags are changed for the duration of the test and then put
// back.
bool clsCmdSnapElement::PickSnapElement(double x, double y)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    doc.ClearElementMask();
    // A snap reaches figures on every layer, also one the user made unselectable.
    struct LayerFlags {
        bool read = false, active = false, visible = false, select = false;
        QString name;
    };
    std::array<LayerFlags, 256> layers;
    for (int i = 0; i < int(layers.size()); ++i) {
        LayerFlags& l = layers[size_t(i)];
        // A layer that cannot be read keeps read at false and is left alone both here and when the
        // flags are restored.
        l.read = doc.GetLayerNoInfo(i, l.name, l.active, l.visible, l.select);
        if (l.read)
            doc.SetLayerNoInfo(i, l.name, l.active, l.visible, true);
    }
    doc.ClearSelect();
    int count = 0;
    PwElements found;
    // Has to run between the two layer loops, while the layers are still selectable.
    const bool ok = mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, -1, -1);
    candidates_.clear();
    if (ok)
        for (int i = 0; i < found.Count(); ++i) {
            PwElement e = found.Item(i);
            // The document's selection and candidates_ are filled together and hold the same
            // element numbers.
            if (Accepts(e)) {
                doc.AddSelect(e.ElmNo());
                candidates_.push_back(e.ElmNo());
            }
        }
    doc.ClearElementMask();
    for (int i = 0; i < int(layers.size()); ++i) {
        const LayerFlags& l = layers[size_t(i)];
        if (l.read)
            doc.SetLayerNoInfo(i, l.name, l.active, l.visible, l.select);
    }
    return ok;
}

bool clsCmdSnapElement::handOver(int element)
{
    ::Plotweaver* pw = control();
    PwElement e = pw->Doc().ElementByNo(element);
    double px = 0, py = 0;
    // A figure that yields no point does not end the snap: the prompt comes back and another click
    // is awaited.
    if (!ComputeSnapPoint(e, clickX_, clickY_, px, py)) {
        pw->Doc().ClearSelect();
        mdlManageCommand::SetGuidance(prompt_);
        return false;
    }
    // The point is stored before EndCommand, which is virtual and may do more, such as bringing
    // back an earlier selection.
    mdlManageCommand::StoreSnapPoint(px, py);
    EndCommand();
    return true;
}

// Shared opening of the event handlers. True means that the snap has ended and the caller must
// return at once. It may rewrite the event: an accepted candidate is turned into a press of button
// 1, while cString still tells it from a real click.
bool clsCmdSnapElement::EndsOnOpening(short& nEvtID, const QString& cString, short& nButton, short step,
                                      bool& restart)
{
    ::Plotweaver* pw = control();
    if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
        nEvtID = EvtButtonDown;
        nButton = ButtonTable::Get(1);
    }
    restart = nEvtID == EvtText && cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0;
    // While several candidates are on offer, a restart ends the snap altogether. Otherwise the
    // caller decides, and the base EventAction simply ignores it.
    if (restart && mdlZshSelect::CandidateCount() > 1) {
        EndCommand();
        return true;
    }
    const bool ends = !pw || nEvtID == EvtEnd;
    // A rubber band is in question at step 1 only; single-step snaps pass 0 and skip this.
    if (pw && step == 1 && (ends || restart))
        mdlZshRubber::SetRubberBand(pw, 1, 0, 0, 0, true);
    if (ends)
        EndCommand();
    return ends;
}

bool clsCmdSnapElement::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                    double& dX, double& dY)
{
    bool restart = false;
    if (EndsOnOpening(nEvtID, cString, nButton, 0, restart))
        return true;
    if (nEvtID != EvtButtonDown || nButton == ButtonTable::Get(3))
        return false;
    if (cString == CommandKeyword::CandidateOK) {
        const int chosen = mdlZshSelect::AcceptedElement();
        if (chosen <= 0)
            return false;
        // The answer has no position of its own, so handOver works with the click that ChooseAt
        // stored earlier.
        return handOver(chosen);
    }
    const int best = ChooseAt(dX, dY);
    if (best <= 0)
        return false;
    return handOver(best);
}

// Returns the element number, 0 if nothing fits, or -1 while the user still has to choose among
// several figures. Callers treat 0 and below as a reason to wait.
int clsCmdSnapElement::ChooseAt(double x, double y)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return 0;
    // Stored before the search, so that a later candidate answer can still use this click.
    clickX_ = x;
    clickY_ = y;
    if (!PickSnapElement(x, y))
        pw->Doc().ClearSelect();
    if (pw->Doc().SelectedElements().Count() == 0 || candidates_.empty())
        return 0;
    short cycling = -1;
    const int best = mdlZshSelect::SelectCandidate(0, x, y, int(candidates_.size()), candidates_, cycling, pw);
    if (mdlZshSelect::CandidateCount() > 1)
        return -1;
    return best > 0 ? best : 0;
}

// ---- end point ----

clsCmdSnapEdge::clsCmdSnapEdge()
    : clsCmdSnapElement(QStringLiteral("端点スナップ"), QStringLiteral("端点を求める要素を指定してください"), true)
{
}

bool clsCmdSnapEdge::Accepts(PwElement& e) const
{
    const int t = e.Type();
    // The test works by exclusion: a type not listed here is accepted.
    return t != 1 && t != 12 && t != 14;
}

bool clsCmdSnapEdge::ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY)
{
    PwDocument& doc = control()->Doc();
    // Both start at the click, so a result that has not moved from it means that EdgePoint offered
    // no other point. The end of the picked figure is then used, which also covers a click exactly
    // on an end.
    double ex = x, ey = y;
    doc.EdgePoint(true, x, y, ex, ey);
    outX = ex;
    outY = ey;
    // The control's end point wins, whichever figure it belongs to.
    if (doc.Get2PDist(x, y, ex, ey) >= 5e-7)
        return true;
    return mdlSnapFigure::EdgeOfFigure(doc, e, x, y, outX, outY);
}

// ---- midpoint ----

clsCmdSnapMid::clsCmdSnapMid()
    : clsCmdSnapElement(QStringLiteral("中点スナップ"), QStringLiteral("中点を求める要素を指定してください"), true)
{
}

bool clsCmdSnapMid::Accepts(PwElement& e) const
{
    const int t = e.Type();
    // Refuses 8 and 18 in addition to the types the end point snap refuses.
    return t != 1 && t != 8 && t != 12 && t != 14 && t != 18;
}

bool clsCmdSnapMid::ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY)
{
    return mdlSnapFigure::MiddleOfFigure(control()->Doc(), e, x, y, outX, outY);
}

// ---- centre ----

clsCmdSnapOrg::clsCmdSnapOrg()
    : clsCmdSnapElement(QStringLiteral("中心点スナップ"), QStringLiteral("中心点を求める要素を指定してください"),
                        false)
{
}

bool clsCmdSnapOrg::Execute(FrmDraw* Form)
{
    // Must be saved before the first click, because PickSnapElement clears the selection.
    if (::Plotweaver* pw = control())
        savedSelection_ = pw->Doc().SelectedElements().numbers();
    return clsCmdSnapElement::Execute(Form);
}

// Stands in for the base version without calling it. The grid needs no step here, as this snap is
// built with gridOff false.
void clsCmdSnapOrg::EndCommand()
{
    // The selection the waiting command had comes back.
    if (::Plotweaver* pw = control()) {
        pw->Doc().ClearSelect();
        for (int n : savedSelection_)
            pw->Doc().AddSelect(n);
    }
    savedSelection_.clear();
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
}

bool clsCmdSnapOrg::Accepts(PwElement& e) const
{
    const int t = e.Type();
    // These four types match the cases in ComputeSnapPoint; a type added here without a case there
    // would be accepted and then give no point.
    return t == 3 || t == 4 || t == 6 || t == 7;
}

bool clsCmdSnapOrg::ComputeSnapPoint(PwElement& e, double, double, double& outX, double& outY)
{
    // Receive the values that come with the centre, such as the radius, and are not used
    // afterwards.
    double a, b, c, d, f;
    switch (e.Type()) {
    case 3: return e.GetCircleData(outX, outY, a);
    case 4: return e.GetArcData(outX, outY, a, b, c);
    case 6: return e.GetEllipsData(outX, outY, a, b, c);
    case 7: return e.GetEllipsArcData(outX, outY, a, b, c, d, f);
    default: return false;
    }
}

// ---- text base point ----

clsCmdSnapText::clsCmdSnapText()
    : clsCmdSnapElement(QStringLiteral("文字基準点スナップ"),
                        QStringLiteral("文字基準点を求める要素を指定してください"), true)
{
}

bool clsCmdSnapText::Accepts(PwElement& e) const { return e.Type() == 11; }

bool clsCmdSnapText::ComputeSnapPoint(PwElement& e, double, double, double& outX, double& outY)
{
    if (e.Type() != 11)
        return false;
    int n = 0;
    std::vector<double> xs, ys;
    QString text;
    // The first call asks for the count with room 0 and the second reads that many positions; the
    // last one serves as the base point.
    if (!e.GetTextData(n, 0, xs, ys, text) || n <= 0 || !e.GetTextData(n, n, xs, ys, text) || xs.empty())
        return false;
    outX = xs.back();
    outY = ys.back();
    return true;
}

// ---- part base point ----

clsCmdSnapPart::clsCmdSnapPart()
    : clsCmdSnapElement(QStringLiteral("部品基準点スナップ"),
                        QStringLiteral("部品基準点を求める要素を指定してください"), true)
{
}

namespace {

bool isPartOrRiser(int kind)
{
    switch (kind) {
    case 200: case 201: case 210: case 211: case 220: case 221:
    case 400: case 401: case 410: case 411: case 420: case 421: case 430: case 431: case 440: case 441:
        return true;
    default:
        return false;
    }
}

// A subset of the kinds in isPartOrRiser. It decides which of the two record readers
// ComputeSnapPoint uses.
bool isRiser(int kind) { return kind == 220 || kind == 221 || kind == 440 || kind == 441; }

}  // namespace

bool clsCmdSnapPart::Accepts(PwElement& e) const
{
    int kind = 0;
    // A part or riser kind is enough whatever the element type, so clicking a line or arc that
    // belongs to such a group works too.
    if (::Plotweaver* pw = control(); pw && mdlZsh::GetElementKind(e.ElmNo(), kind, &pw->Doc()) && isPartOrRiser(kind))
        return true;
    return e.Type() == 12;
}

bool clsCmdSnapPart::ComputeSnapPoint(PwElement& e, double, double, double& outX, double& outY)
{
    ::Plotweaver* pw = control();
    int kind = 0;
    if (!mdlZsh::GetElementKind(e.ElmNo(), kind, &pw->Doc()))
        return false;
    // A special part or riser is placed by the base point its record keeps; one whose record
    // cannot be read hands down nothing.
    if (isPartOrRiser(kind)) {
        const QString group = e.GetGroupData();
        short code = short(kind);
        // Risers and the other special parts have different record types, each with its own
        // reader; both give the base point as X and Y.
        if (isRiser(kind)) {
            mdlSelmPart::RiserRecord rec;
            if (!mdlSelmPart::ReadPartPlacement(group, code, rec, pw))
                return false;
            outX = rec.X;
            outY = rec.Y;
            return true;
        }
        mdlSelmPart::PartRecord rec;
        if (!mdlSelmPart::ReadPartGroup(group, code, rec, pw))
            return false;
        outX = rec.X;
        outY = rec.Y;
        return true;
    }
    QString name;
    int pos = 0, count = 0;
    std::vector<double> xs, ys;
    double angle = 0, scale = 1;
    bool mirror = false;
    if (!e.GetPartData(name, pos, count, xs, ys, angle, scale, mirror))
        return false;
    // A placement number outside the base points read cannot be handed down.
    if (pos < 0 || pos >= int(xs.size()) || pos >= int(ys.size()))
        return false;
    // pos counts from 0: with three base points, 0 to 2 are valid and 2 takes the last.
    outX = xs[size_t(pos)];
    outY = ys[size_t(pos)];
    return true;
}

// ---- intersection ----

namespace {
const QString kCrossFirst = QStringLiteral("交点を求める要素1を指定してください");
const QString kCrossSecond = QStringLiteral("交点を求める要素2を指定してください");
// Room given to each of the two result lists, the real and the virtual intersections.
constexpr int kCrossRoom = 100;
}  // namespace

clsCmdSnapCross::clsCmdSnapCross() : clsCmdSnapElement(QStringLiteral("交点スナップ"), kCrossFirst, true) {}

bool clsCmdSnapCross::Accepts(PwElement& e) const
{
    const int t = e.Type();
    return t != 1 && t != 8 && t != 12 && t != 14 && t != 18;
}

// elm1_ keeps its old value, which does no harm because the next first pick overwrites it before
// it is read.
void clsCmdSnapCross::backToFirst()
{
    if (::Plotweaver* pw = control())
        pw->Doc().ClearSelect();
    mdlManageCommand::SetGuidance(kCrossFirst);
    step_ = 0;
}

// Needs elm1_, elm2_ and both clicks. Real and virtual intersections compete on equal terms, so a
// virtual one closer to a click wins over a real one.
bool clsCmdSnapCross::ComputeCrossPoint(double& outX, double& outY)
{
    PwDocument& doc = control()->Doc();
    int real = 0, virt = 0;
    std::vector<double> rx, ry, vx, vy;
    if (!doc.GetIntersectPoint(elm1_, elm2_, real, kCrossRoom, rx, ry, virt, kCrossRoom, vx, vy))
        return false;
    if (real == 0 && virt == 0)
        return false;
    // The vectors may be longer than the number of points reported, so only the reported entries
    // count, and no more than the vector holds: with real at 2 and 100 entries, two are taken.
    std::vector<double> xs(rx.begin(), rx.begin() + std::min<size_t>(size_t(real), rx.size()));
    std::vector<double> ys(ry.begin(), ry.begin() + std::min<size_t>(size_t(real), ry.size()));
    xs.insert(xs.end(), vx.begin(), vx.begin() + std::min<size_t>(size_t(virt), vx.size()));
    ys.insert(ys.end(), vy.begin(), vy.begin() + std::min<size_t>(size_t(virt), vy.size()));
    double best = 1e8;
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        // An intersection is rated by its distance to the nearer of the two clicks. With clicks at
        // (0, 0) and (50, 0), the point (10, 0) rates 10 and (45, 0) rates 5, so the latter is
        // chosen.
        const double d = std::min(doc.Get2PDist(x1_, y1_, xs[i], ys[i]), doc.Get2PDist(x2_, y2_, xs[i], ys[i]));
        if (d < best) {
            best = d;
            outX = xs[i];
            outY = ys[i];
        }
    }
    // best is still at its starting value if no point was taken, and the outputs are then
    // unchanged.
    return best < 1e8;
}

bool clsCmdSnapCross::second(int element)
{
    // A figure cannot be crossed with itself. step_ stays 1, so the first figure is kept and
    // another second one can be picked.
    if (element == elm1_) {
        psys::MessageBox(QStringLiteral("第一選択図形と同じです｡"), QStringLiteral("交点スナップ"),
                         psys::MB_OK | psys::MB_ICONEXCLAMATION);
        return false;
    }
    elm2_ = element;
    double px = 0, py = 0;
    // Without an intersection both picks are given up, unlike the case above.
    if (!ComputeCrossPoint(px, py)) {
        backToFirst();
        return false;
    }
    mdlManageCommand::StoreSnapPoint(px, py);
    EndCommand();
    return true;
}

bool clsCmdSnapCross::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                  double& dX, double& dY)
{
    bool restart = false;
    if (EndsOnOpening(nEvtID, cString, nButton, step_, restart))
        return true;
    if (restart) {
        // A restart takes back the first figure; at step 0 there is nothing to take back and the
        // snap keeps waiting.
        if (step_ == 1)
            backToFirst();
        return false;
    }
    if (nEvtID != EvtButtonDown || nButton == ButtonTable::Get(3))
        return false;
    int chosen = 0;
    if (cString == CommandKeyword::CandidateOK) {
        // The click for this step was stored when the cycling began and is left as it is.
        chosen = mdlZshSelect::AcceptedElement();
    } else {
        (step_ == 0 ? x1_ : x2_) = dX;
        (step_ == 0 ? y1_ : y2_) = dY;
        chosen = ChooseAt(dX, dY);
    }
    if (chosen <= 0)
        return false;
    if (step_ == 0) {
        elm1_ = chosen;
        mdlManageCommand::SetGuidance(kCrossSecond);
        step_ = 1;
        return false;
    }
    return second(chosen);
}

// ---- nearest point: on-line, perpendicular, parallel ----

clsCmdSnapNearest::clsCmdSnapNearest(const QString& name, const QString& prompt, bool fromBase)
    : clsCmdSnapElement(name, prompt, true), fromBase_(fromBase)
{
}

bool clsCmdSnapNearest::Accepts(PwElement& e) const
{
    const int t = e.Type();
    return t != 1 && t != 8 && t != 12 && t != 14 && t != 18;
}

bool clsCmdSnapNearest::ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY)
{
    // The point is measured from the stored base point for the perpendicular and parallel snaps
    // and from the click itself for the on-line snap. The click is passed in both cases.
    return mdlSnapFigure::NearestPoint(control()->Doc(), e, fromBase_ ? baseX_ : x, fromBase_ ? baseY_ : y, x, y,
                                       !fromBase_, outX, outY);
}

bool clsCmdSnapNearest::EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue,
                                    short nButton, double& dX, double& dY)
{
    // The on-line snap's click goes through the automatic snap first.
    if (!fromBase_ && nEvtID == EvtButtonDown && nButton == ButtonTable::Get(1) &&
        cString != CommandKeyword::CandidateOK) {
        // Changes dX and dY in place, so the base handler below already works with the snapped
        // position. On failure the snap stays open for another click.
        if (!mdlZshSnap::SnapPoint(dX, dY, false, control())) {
            psys::Beep();
            return false;
        }
    }
    return clsCmdSnapElement::EventAction(Form, nEvtID, cString, dValue, nButton, dX, dY);
}

clsCmdSnapOnLine::clsCmdSnapOnLine()
    : clsCmdSnapNearest(QStringLiteral("線上点スナップ"), QStringLiteral("線上点を求める要素を指定してください"),
                        false)
{
}

clsCmdSnapVert::clsCmdSnapVert()
    : clsCmdSnapNearest(QStringLiteral("垂直点スナップ"), QStringLiteral("垂直点を求める要素を指定してください"),
                        true)
{
}

bool clsCmdSnapVert::Execute(FrmDraw* Form)
{
    // Fetched at the start, because the perpendicular foot is measured from this point when a
    // figure is clicked later.
    mdlZshSnap::GetSnapBasePoint(control(), baseX_, baseY_);
    return clsCmdSnapNearest::Execute(Form);
}

clsCmdSnapPara::clsCmdSnapPara()
    : clsCmdSnapNearest(QStringLiteral("平行点スナップ"), QStringLiteral("平行点を求める要素を指定してください"),
                        true)
{
}

bool clsCmdSnapPara::Execute(FrmDraw* Form)
{
    mdlZshSnap::GetSnapBasePoint(control(), baseX_, baseY_);
    return clsCmdSnapNearest::Execute(Form);
}

// Turns the picked figure into a direction and moves the snap on to step 1, where the point itself
// is asked for. Needs the base point that Execute has fetched.
void clsCmdSnapPara::setUp(int element, double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    PwElement e = doc.ElementByNo(element);
    double nx, ny;
    // Without a nearest point there is no direction to hold: the pick starts over.
    if (!mdlSnapFigure::NearestPoint(doc, e, baseX_, baseY_, x, y, false, nx, ny)) {
        doc.ClearSelect();
        mdlManageCommand::SetGuidance(prompt_);
        return;
    }
    // The line from the base point to its nearest point meets the figure at a right angle, so
    // adding 90 gives the figure's own direction. For base (0, 0) and a horizontal line at y = 10
    // the nearest point is (0, 10): 90 + 90 = 180, which is horizontal again.
    angle_ = doc.GetVectAngle(nx - baseX_, ny - baseY_) + 90;
    // The cursor is held on the line through the base point in the figure's direction, both ways.
    pw->SetAngleInfo(baseX_, baseY_, angle_, 180);
    pw->SetAngleMode(true);
    mdlZshRubber::SetRubberBand(pw, 1, baseX_, baseY_, 1, true);
    mdlManageCommand::SetGuidance(QStringLiteral("点を指定してください"));
    step_ = 1;
}

// Step 0 picks the figure that gives the direction and step 1 takes the point, so a successful
// pick still returns false.
bool clsCmdSnapPara::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                 double& dY)
{
    ::Plotweaver* pw = control();
    bool restart = false;
    if (EndsOnOpening(nEvtID, cString, nButton, step_, restart))
        return true;
    if (restart) {
        if (step_ == 1) {
            // Without this the cursor would stay held on the old direction while a new figure is
            // being picked.
            pw->SetAngleMode(false);
            pw->Doc().ClearSelect();
            mdlManageCommand::SetGuidance(prompt_);
            step_ = 0;
        }
        return false;
    }
    if (nEvtID != EvtButtonDown)
        return false;
    if (step_ == 1) {
        double px = dX, py = dY;
        // Button 1 goes through the automatic snap; another button passes the cursor position on
        // unchanged. That is why this step comes before the test that ignores button 3.
        if (nButton == ButtonTable::Get(1) && !mdlZshSnap::SnapPoint(px, py, false, pw)) {
            psys::Beep();
            return false;
        }
        mdlManageCommand::StoreSnapPoint(px, py);
        EndCommand();
        return true;
    }
    if (nButton == ButtonTable::Get(3))
        return false;
    if (cString == CommandKeyword::CandidateOK) {
        const int chosen = mdlZshSelect::AcceptedElement();
        // clickX_ and clickY_ still hold the click that opened the choice, as dX and dY of the
        // answer are not a pick position.
        if (chosen > 0)
            setUp(chosen, clickX_, clickY_);
        return false;
    }
    const int chosen = ChooseAt(dX, dY);
    if (chosen > 0)
        setUp(chosen, clickX_, clickY_);
    return false;
}
