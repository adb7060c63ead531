#include "clsCmdSnapElement.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <cmath>

namespace {

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

// Nearness of a segment to the click: to the foot when it lies on the segment, else to the
// nearer end.
double segmentNearness(PwDocument& doc, double x1, double y1, double x2, double y2, double x, double y,
                       double& fx, double& fy)
{
    if (doc.GetOnPoint(x1, y1, x2, y2, x, y, fx, fy) == 0)
        return doc.Get2PDist(x, y, fx, fy);
    return std::min(doc.Get2PDist(x, y, x1, y1), doc.Get2PDist(x, y, x2, y2));
}

// The quadrant point of a circle by the click's angle.
void quadrantPoint(PwDocument& doc, double cx, double cy, double r, double x, double y, double& ox, double& oy)
{
    const double t = doc.GetVectAngle(x - cx, y - cy);
    ox = cx;
    oy = cy;
    if (t >= 45 && t < 135)
        oy = cy + r;
    else if (t >= 135 && t < 225)
        ox = cx - r;
    else if (t >= 225 && t < 315)
        oy = cy - r;
    else
        ox = cx + r;
}

}  // namespace

clsCmdSnapElement::clsCmdSnapElement(const QString& name, const QString& prompt, bool gridOff)
    : prompt_(prompt), gridOff_(gridOff)
{
    mdlManageCommand::SetCommandName(name);
    mdlManageCommand::SetGuidance(prompt);
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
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

bool clsCmdSnapElement::PickSnapElement(double x, double y)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    doc.ClearElementMask();
    doc.ClearSelect();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, -1, -1);
    candidates_.clear();
    if (ok)
        for (int i = 0; i < found.Count(); ++i) {
            PwElement e = found.Item(i);
            if (Accepts(e)) {
                doc.AddSelect(e.ElmNo());
                candidates_.push_back(e.ElmNo());
            }
        }
    doc.ClearElementMask();
    return ok;
}

bool clsCmdSnapElement::handOver(int element)
{
    ::Plotweaver* pw = control();
    PwElement e = pw->Doc().ElementByNo(element);
    double px = 0, py = 0;
    if (!ComputeSnapPoint(e, clickX_, clickY_, px, py)) {
        pw->Doc().ClearSelect();
        mdlManageCommand::SetGuidance(prompt_);
        return false;
    }
    mdlManageCommand::StoreSnapPoint(px, py);
    EndCommand();
    return true;
}

bool clsCmdSnapElement::EndsOnOpening(short& nEvtID, const QString& cString, short& nButton, short step,
                                      bool& restart)
{
    ::Plotweaver* pw = control();
    if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
        nEvtID = EvtButtonDown;
        nButton = ButtonTable::Get(1);
    }
    restart = nEvtID == EvtText && cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0;
    if (restart && mdlZshSelect::CandidateCount() > 1) {
        EndCommand();
        return true;
    }
    const bool ends = !pw || nEvtID == EvtEnd;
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
        return handOver(chosen);
    }
    clickX_ = dX;
    clickY_ = dY;
    const int best = ChooseAt(dX, dY);
    if (best <= 0)
        return false;
    return handOver(best);
}

int clsCmdSnapElement::ChooseAt(double x, double y)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return 0;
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
    return t != 1 && t != 12 && t != 14;
}

bool clsCmdSnapEdge::ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY)
{
    PwDocument& doc = control()->Doc();
    double ex = x, ey = y;
    doc.EdgePoint(true, x, y, ex, ey);
    outX = ex;
    outY = ey;
    if (doc.Get2PDist(x, y, ex, ey) >= 5e-7)
        return true;
    // The control found no end: a text answers with its last point.
    if (e.Type() == 11) {
        int n = 0;
        std::vector<double> xs, ys;
        QString text;
        if (e.GetTextData(n, 0, xs, ys, text) && n > 0 && e.GetTextData(n, n, xs, ys, text) && !xs.empty()) {
            outX = xs.back();
            outY = ys.back();
        }
    }
    return true;
}

// ---- midpoint ----

clsCmdSnapMid::clsCmdSnapMid()
    : clsCmdSnapElement(QStringLiteral("中点スナップ"), QStringLiteral("中点を求める要素を指定してください"), true)
{
}

bool clsCmdSnapMid::Accepts(PwElement& e) const
{
    const int t = e.Type();
    return t != 1 && t != 8 && t != 12 && t != 14 && t != 18;
}

bool clsCmdSnapMid::ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY)
{
    PwDocument& doc = control()->Doc();
    switch (e.Type()) {
    case 2: {
        double x1, y1, x2, y2;
        if (!e.GetLineData(x1, y1, x2, y2))
            return false;
        outX = (x1 + x2) / 2;
        outY = (y1 + y2) / 2;
        return true;
    }
    case 3: {
        double cx, cy, r;
        if (!e.GetCircleData(cx, cy, r))
            return false;
        quadrantPoint(doc, cx, cy, r, x, y, outX, outY);
        return true;
    }
    case 4: {
        double cx, cy, r, s, t;
        if (!e.GetArcData(cx, cy, r, s, t))
            return false;
        if (t < s)
            t += 360;
        doc.GetAngPos(cx, cy, (s + t) / 2, r, outX, outY);
        return true;
    }
    case 5: {
        int n = 0;
        std::vector<double> xs, ys;
        if (!e.GetPolyData(n, 0, xs, ys) || n < 2 || !e.GetPolyData(n, n, xs, ys))
            return false;
        double best = 1e8;
        for (int i = 0; i + 1 < int(xs.size()); ++i) {
            double fx, fy;
            const double d = segmentNearness(doc, xs[i], ys[i], xs[i + 1], ys[i + 1], x, y, fx, fy);
            if (d < best) {
                best = d;
                outX = (xs[i] + xs[i + 1]) / 2;
                outY = (ys[i] + ys[i + 1]) / 2;
            }
        }
        return best < 1e8;
    }
    default:
        outX = x;
        outY = y;
        doc.EdgePoint(true, x, y, outX, outY);
        return true;
    }
}

// ---- centre ----

clsCmdSnapOrg::clsCmdSnapOrg()
    : clsCmdSnapElement(QStringLiteral("中心点スナップ"), QStringLiteral("中心点を求める要素を指定してください"),
                        false)
{
}

bool clsCmdSnapOrg::Execute(FrmDraw* Form)
{
    if (::Plotweaver* pw = control())
        savedSelection_ = pw->Doc().SelectedElements().numbers();
    return clsCmdSnapElement::Execute(Form);
}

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
    return t == 3 || t == 4 || t == 6 || t == 7;
}

bool clsCmdSnapOrg::ComputeSnapPoint(PwElement& e, double, double, double& outX, double& outY)
{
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

bool clsCmdSnapPart::Accepts(PwElement& e) const { return e.Type() == 12; }

bool clsCmdSnapPart::ComputeSnapPoint(PwElement& e, double, double, double& outX, double& outY)
{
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
    outX = xs[size_t(pos)];
    outY = ys[size_t(pos)];
    return true;
}

// ---- intersection ----

namespace {
const QString kCrossFirst = QStringLiteral("交点を求める要素1を指定してください");
const QString kCrossSecond = QStringLiteral("交点を求める要素2を指定してください");
constexpr int kCrossRoom = 100;
}  // namespace

clsCmdSnapCross::clsCmdSnapCross() : clsCmdSnapElement(QStringLiteral("交点スナップ"), kCrossFirst, true) {}

bool clsCmdSnapCross::Accepts(PwElement& e) const
{
    const int t = e.Type();
    return t != 1 && t != 8 && t != 12 && t != 14 && t != 18;
}

void clsCmdSnapCross::backToFirst()
{
    if (::Plotweaver* pw = control())
        pw->Doc().ClearSelect();
    mdlManageCommand::SetGuidance(kCrossFirst);
    step_ = 0;
}

bool clsCmdSnapCross::ComputeCrossPoint(double& outX, double& outY)
{
    PwDocument& doc = control()->Doc();
    int real = 0, virt = 0;
    std::vector<double> rx, ry, vx, vy;
    if (!doc.GetIntersectPoint(elm1_, elm2_, real, kCrossRoom, rx, ry, virt, kCrossRoom, vx, vy))
        return false;
    if (real == 0 && virt == 0)
        return false;
    std::vector<double> xs(rx.begin(), rx.begin() + std::min<size_t>(size_t(real), rx.size()));
    std::vector<double> ys(ry.begin(), ry.begin() + std::min<size_t>(size_t(real), ry.size()));
    xs.insert(xs.end(), vx.begin(), vx.begin() + std::min<size_t>(size_t(virt), vx.size()));
    ys.insert(ys.end(), vy.begin(), vy.begin() + std::min<size_t>(size_t(virt), vy.size()));
    double best = 1e8;
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        const double d = std::min(doc.Get2PDist(x1_, y1_, xs[i], ys[i]), doc.Get2PDist(x2_, y2_, xs[i], ys[i]));
        if (d < best) {
            best = d;
            outX = xs[i];
            outY = ys[i];
        }
    }
    return best < 1e8;
}

bool clsCmdSnapCross::second(int element)
{
    if (element == elm1_) {
        psys::MessageBox(QStringLiteral("第一選択図形と同じです｡"), QStringLiteral("交点スナップ"),
                         psys::MB_OK | psys::MB_ICONEXCLAMATION);
        return false;
    }
    elm2_ = element;
    double px = 0, py = 0;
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
        if (step_ == 1)
            backToFirst();
        return false;
    }
    if (nEvtID != EvtButtonDown || nButton == ButtonTable::Get(3))
        return false;
    int chosen = 0;
    if (cString == CommandKeyword::CandidateOK) {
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

namespace {

// The point of an element nearest r; the segment of a polyline is chosen by the click.
bool nearestPoint(PwDocument& doc, PwElement& e, double rx, double ry, double clickX, double clickY, double& nx,
                  double& ny)
{
    switch (e.Type()) {
    case 2: {
        double x1, y1, x2, y2;
        if (!e.GetLineData(x1, y1, x2, y2))
            return false;
        return doc.GetOnPoint(x1, y1, x2, y2, rx, ry, nx, ny) >= 0;
    }
    case 3:
    case 4: {
        double cx, cy, r, s, t;
        if (!(e.Type() == 3 ? e.GetCircleData(cx, cy, r) : e.GetArcData(cx, cy, r, s, t)))
            return false;
        doc.GetAngPos(cx, cy, doc.GetVectAngle(rx - cx, ry - cy), r, nx, ny);
        return true;
    }
    case 5: {
        int n = 0;
        std::vector<double> xs, ys;
        if (!e.GetPolyData(n, 0, xs, ys) || n < 2 || !e.GetPolyData(n, n, xs, ys))
            return false;
        double best = 1e8;
        size_t seg = 0;
        for (size_t i = 0; i + 1 < xs.size() && i + 1 < ys.size(); ++i) {
            double fx, fy;
            if (doc.GetOnPoint(xs[i], ys[i], xs[i + 1], ys[i + 1], clickX, clickY, fx, fy) < 0)
                continue;
            const double d = doc.Get2PDist(clickX, clickY, fx, fy);
            if (d < best) {
                best = d;
                seg = i;
            }
        }
        if (best >= 1e8)
            return false;
        return doc.GetOnPoint(xs[seg], ys[seg], xs[seg + 1], ys[seg + 1], rx, ry, nx, ny) >= 0;
    }
    default:
        // Kinds without a nearest point of their own answer with the control's end point.
        nx = clickX;
        ny = clickY;
        doc.EdgePoint(true, clickX, clickY, nx, ny);
        return true;
    }
}

}  // namespace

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
    PwDocument& doc = control()->Doc();
    return nearestPoint(doc, e, fromBase_ ? baseX_ : x, fromBase_ ? baseY_ : y, x, y, outX, outY);
}

bool clsCmdSnapNearest::EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue,
                                    short nButton, double& dX, double& dY)
{
    // The on-line snap's click goes through the automatic snap first.
    if (!fromBase_ && nEvtID == EvtButtonDown && nButton == ButtonTable::Get(1) &&
        cString != CommandKeyword::CandidateOK) {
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

void clsCmdSnapPara::setUp(int element, double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    PwElement e = doc.ElementByNo(element);
    double nx, ny;
    // Without a nearest point there is no direction to hold: the pick starts over.
    if (!nearestPoint(doc, e, baseX_, baseY_, x, y, nx, ny)) {
        doc.ClearSelect();
        mdlManageCommand::SetGuidance(prompt_);
        return;
    }
    angle_ = doc.GetVectAngle(nx - baseX_, ny - baseY_) + 90;
    // The cursor is held on the line through the base point in the figure's direction, both ways.
    pw->SetAngleInfo(baseX_, baseY_, angle_, 180);
    pw->SetAngleMode(true);
    mdlZshRubber::SetRubberBand(pw, 1, baseX_, baseY_, 1, true);
    mdlManageCommand::SetGuidance(QStringLiteral("点を指定してください"));
    step_ = 1;
}

bool clsCmdSnapPara::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                 double& dY)
{
    ::Plotweaver* pw = control();
    bool restart = false;
    if (EndsOnOpening(nEvtID, cString, nButton, step_, restart))
        return true;
    if (restart) {
        if (step_ == 1) {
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
        if (chosen > 0)
            setUp(chosen, dX, dY);
        return false;
    }
    const int chosen = ChooseAt(dX, dY);
    if (chosen > 0)
        setUp(chosen, dX, dY);
    return false;
}
