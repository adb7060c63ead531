/*
 * Divides the angle between two clicked straight figures, or the space between their ends, with
 * evenly spaced lines. EventAction stores the first click's figure in slot 0 and the second's in
 * slot 1, then runs DivideByAngle or DivideByInterval, and EndCommand(false) readies the command
 * for another pair. A polyline segment is represented by a temporary line that stays in the
 * drawing until EndCommand deletes it, so the division has to run before that. The docked strip
 * supplies the division mode and the count.
 */
#include "clsCmdAdjustCapLine.h"

#include "bars/StripCombo.h"
#include "bars/frmEditFillet.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

const QString kFirst = QStringLiteral("等分割線の図形1を指定してください");
const QString kSecond = QStringLiteral("等分割線の図形2を指定してください");
constexpr int kLine = 2, kPoly = 5;

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double len(QPointF a) { return std::hypot(a.x(), a.y()); }

bool isPartOrRiser(int kind)
{
    static const int codes[] = {200, 201, 210, 211, 220, 221, 400, 401, 410, 411, 420, 421, 430, 431, 440, 441};
    return std::find(std::begin(codes), std::end(codes), kind) != std::end(codes);
}

// The whole number nearest to n - 2, halves to even, plus one: n - 1 lines for a whole n.
int lineCount(double n) { return int(std::nearbyint(n - 2)) + 1; }

}  // namespace

clsCmdAdjustCapLine::clsCmdAdjustCapLine()
{
    if (::Plotweaver* pw = control())
        pw->Doc().ClearSelect();
    mdlManageCommand::SetCommandName(QStringLiteral("等分割線作成"));
    mdlManageCommand::SetGuidance(kFirst);
    mdlZsh2::SetGridSuspend(-1, control());
}

clsCmdAdjustCapLine::~clsCmdAdjustCapLine()
{
    // bar_ is still set here if the command goes away without EndCommand(true), which deletes the
    // strip and nulls the pointer.
    if (bar_) {
        mdlDialogHost::ReleaseDockedDialog();
        delete bar_;
    }
}

bool clsCmdAdjustCapLine::Execute(FrmDraw*)
{
    bar_ = new frmEditFillet();
    bar_->lblFillet->hide();
    bar_->imtFillet->hide();
    bar_->frmFrame->hide();
    bar_->frmCorner->hide();
    bar_->frmSplit->show();
    mdlDialogHost::DockDialog(bar_, 0);
    return false;
}

// Returns NaN for a missing strip, unreadable text or an infinite value. Ordered comparisons with
// NaN are false, so the tests !(n >= 2) and !(n > 0) in the divide methods reject it too.
double clsCmdAdjustCapLine::count() const
{
    bool ok = false;
    const double n = bar_ ? bar_->txtNumber->currentText().trimmed().toDouble(&ok) : 0;
    return ok && std::isfinite(n) ? n : std::nan("");
}

// Fills picked_ with the lines and polylines at the point. The result is false only without a
// drawing control, so a caller must test picked_ for a miss. With toggle set, figures that were
// already selected are left out of picked_ and stay selected.
bool clsCmdAdjustCapLine::SelectFiguresAt(bool toggle, double x1, double x2, double y1, double y2)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    const std::vector<int> kept = toggle ? d.SelectedElements().numbers() : std::vector<int>{};
    d.ClearSelect();
    picked_.clear();
    int count = 0;
    PwElements found;
    mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, pw, -1);
    for (int no : found.numbers()) {
        PwElement e = d.ElementByNo(no);
        int kind = 0, c, lt, lw, layer;
        double v;
        if (std::find(kept.begin(), kept.end(), no) != kept.end())
            continue;
        if (mdlZsh::GetElementKind(no, kind, &d) && isPartOrRiser(kind))
            continue;
        if ((e.Type() != kLine && e.Type() != kPoly) || !e.GetAttr(c, lt, lw, v, layer) || (layer >= 23 && layer <= 25))
            continue;
        picked_.push_back(no);
    }
    for (int no : kept)
        d.AddSelect(no);
    d.ClearElementMask();
    return true;
}

bool clsCmdAdjustCapLine::take(int n, double x, double y, bool keepSelection)
{
    PwDocument& d = control()->Doc();
    SelectFiguresAt(keepSelection, x, x, y, y);
    if (picked_.empty())
        return false;
    short cycling = 0;
    int elm = mdlZshSelect::SelectCandidate(0, x, y, int(picked_.size()), picked_, cycling, control());
    if (elm <= 0 || (n == 1 && elm == figures[0]))
        return false;
    // The divide methods read both figures with GetLineData, so a temporary line along the clicked
    // segment stands in for a polyline. The selection then holds that line and not the polyline,
    // which lets the second click take another segment of the same polyline.
    if (d.ElementByNo(elm).Type() == kPoly) {
        double x1, y1, x2, y2;
        if (!mdlZsh::GetElementEndPoints(elm, x, y, x1, y1, x2, y2))
            return false;
        const int t = d.AddLine(x1, y1, x2, y2);
        if (t <= 0)
            return false;
        temp_[n] = t;
        poly_[n] = elm;
        elm = t;
    }
    figures[n] = elm;
    if (n == 0)
        d.ClearSelect();
    d.AddSelect(elm);
    return true;
}

bool clsCmdAdjustCapLine::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                      double& dX, double& dY)
{
    if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
        nEvtID = EvtButtonDown;
        nButton = ButtonTable::Get(1);
    }
    if (nEvtID == EvtText) {
        if (step_ == 1 && cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0)
            EndCommand(false);
        return false;
    }
    if (nEvtID == EvtEnd) {
        EndCommand(true);
        return true;
    }
    if (nEvtID != EvtButtonDown || nButton == ButtonTable::Get(3) || !control())
        return false;
    if (step_ == 0) {
        if (!take(0, dX, dY, false))
            return false;
        pick_[0] = QPointF(dX, dY);
        mdlManageCommand::SetGuidance(kSecond);
        step_ = 1;
        // The mode is locked between the two clicks and released by EndCommand, while the count is
        // read after the second click.
        for (QRadioButton* b : bar_->optSplit)
            b->setEnabled(false);
        mdlZshRubber::SetRubberBand(control(), 1, dX, dY, 0);
        return false;
    }
    if (len(QPointF(dX, dY) - pick_[0]) < 0.25) {
        psys::Beep();
        return false;
    }
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->ControlResetRubber();
    if (!take(1, dX, dY, true)) {
        psys::Beep();
        return false;
    }
    pick_[1] = QPointF(dX, dY);
    if (std::isnan(count())) {
        psys::MessageBox(QStringLiteral("分割数が不正です"), QStringLiteral("等分割線 不正"),
                         psys::MB_OK | psys::MB_ICONEXCLAMATION);
    } else {
        const bool byAngle = bar_->optSplit[0]->isChecked();
        // After a division, typed text missing from a box's list goes to the top and the list is
        // cut to 10 entries. The text is set again last, because changing the items can change
        // what the box shows.
        if (byAngle ? DivideByAngle(pick_[0], pick_[1]) : DivideByInterval(pick_[0], pick_[1])) {
            for (StripCombo* box : {bar_->txtArc, bar_->txtFace, bar_->txtNumber, bar_->txtSide[0], bar_->txtSide[1]}) {
                const QString t = box->currentText();
                if (t.isEmpty() || box->findText(t) >= 0)
                    continue;
                box->insertItem(0, t);
                while (box->count() > 10)
                    box->removeItem(box->count() - 1);
                box->setCurrentText(t);
            }
        }
    }
    EndCommand(false);
    return false;
}

// Pairs the figures' ends by the shorter total distance and draws lines at k/n of the way across.
// For (0,0)-(10,0) and (10,4)-(0,4) the straight pairing totals about 21.5 and the crossed one 8,
// so the second figure is reversed; n = 4 then gives lines at y = 1, 2 and 3. The click points
// play no part.
bool clsCmdAdjustCapLine::DivideByInterval(QPointF, QPointF)
{
    PwDocument& d = control()->Doc();
    const double n = count();
    double a[4], b[4];
    if (!(n >= 2) || !d.ElementByNo(figures[0]).GetLineData(a[0], a[1], a[2], a[3]) ||
        !d.ElementByNo(figures[1]).GetLineData(b[0], b[1], b[2], b[3]))
        return false;
    const QPointF a0(a[0], a[1]), a1(a[2], a[3]), b0(b[0], b[1]), b1(b[2], b[3]);
    QPointF s1 = a0, e1 = b0, s2 = a1, e2 = b1;
    if (!(len(a0 - b0) + len(a1 - b1) < len(a1 - b0) + len(a0 - b1)))
        e1 = b1, e2 = b0;
    const double l1 = len(e1 - s1), l2 = len(e2 - s2);
    const int lines = lineCount(n);
    for (int k = 1; k <= lines; ++k) {
        // Figures that share an end give a join of almost no length there, and the lines fan out
        // from that point.
        const QPointF q1 = l1 < 5e-4 ? s1 : s1 + (e1 - s1) * (k / n);
        const QPointF q2 = l2 < 5e-4 ? s2 : s2 + (e2 - s2) * (k / n);
        d.AddLine(q1.x(), q1.y(), q2.x(), q2.y());
    }
    return true;
}

bool clsCmdAdjustCapLine::DivideByAngle(QPointF p1, QPointF p2)
{
    PwDocument& d = control()->Doc();
    const double n = count();
    double a[4], b[4];
    if (!(n > 0) || !d.ElementByNo(figures[0]).GetLineData(a[0], a[1], a[2], a[3]) ||
        !d.ElementByNo(figures[1]).GetLineData(b[0], b[1], b[2], b[3]))
        return false;
    const QPointF a0(a[0], a[1]), a1(a[2], a[3]), b0(b[0], b[1]), b1(b[2], b[3]);
    int n1 = 0, n2 = 0;
    PwDocument::Vd x1, y1, x2, y2;
    d.GetIntersectPoint(figures[0], figures[1], n1, 100, x1, y1, n2, 100, x2, y2);
    QPointF o, arm1, arm2;
    bool collinear = false;
    if ((n1 > 0 && !x1.empty()) || (n2 > 0 && !x2.empty())) {
        o = n1 > 0 && !x1.empty() ? QPointF(x1[0], y1[0]) : QPointF(x2[0], y2[0]);
        // A pick on the meeting point itself leaves the arm on the figure's farther end.
        const double d1 = dot(a1 - p1, o - p1), d2 = dot(b1 - p2, o - p2);
        // d1 > 0 means a1 and o lie on the same side of the click, so the arm ends at a0. With o
        // and a1 at (0,0), a0 at (10,0) and a click at (4,0), d1 is 16 and the arm ends at (10,0).
        arm1 = d1 > 0 ? a0 : d1 < 0 ? a1 : (len(a0 - o) > len(a1 - o) ? a0 : a1);
        arm2 = d2 > 0 ? b0 : d2 < 0 ? b1 : (len(b0 - o) > len(b1 - o) ? b0 : b1);
    } else {
        double fx, fy;
        // With no meeting point, the figures go on only if a0 lies within 0.005 of figure 2's
        // line; other parallel figures are refused.
        d.GetOnPoint(b[0], b[1], b[2], b[3], a[0], a[1], fx, fy);
        if (len(QPointF(fx, fy) - a0) > 0.005)
            return false;
        collinear = true;
        const QPointF ends1[2] = {a0, a1}, ends2[2] = {b0, b1};
        int bi = 0, bj = 0;
        double best = len(a0 - b0);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                if (len(ends1[i] - ends2[j]) < best)
                    best = len(ends1[i] - ends2[j]), bi = i, bj = j;
        // For figures in one line, the centre is the middle of the gap between their nearest ends
        // and the sweep is a half turn.
        const QPointF mid = (ends1[bi] + ends2[bj]) / 2;
        d.GetOnPointElm(figures[0], mid.x(), mid.y(), fx, fy);
        o = QPointF(fx, fy);
        arm1 = ends1[1 - bi];
        arm2 = ends2[1 - bj];
    }
    const double r = len(arm1 - o), l = len(a1 - a0);
    if (r < 5e-4)
        return false;
    const double start = d.GetVectAngle(arm1.x() - o.x(), arm1.y() - o.y());
    double sweep = 180;
    if (!collinear) {
        double al1 = start;
        const double al2 = d.GetVectAngle(arm2.x() - o.x(), arm2.y() - o.y());
        // The sweep runs towards growing angles from figure 1 to figure 2, so the pick order
        // matters. Arms at 350 and 20 give al1 = -10 and a sweep of 30; picked the other way
        // round, the sweep is 330.
        if (al1 > al2)
            al1 -= 360;
        sweep = al2 - al1;
    }
    const double step = sweep / n;
    const int lines = lineCount(n);
    for (int k = 1; k <= lines; ++k) {
        double qx, qy;
        d.GetAngPos(o.x(), o.y(), start + step * k, r, qx, qy);
        // The line starts r away from o and runs towards it for figure 1's length: r = 10 and l =
        // 6 cover the distances from 10 to 4.
        const QPointF q(qx, qy), end = q + (o - q) / r * l;
        d.AddLine(q.x(), q.y(), end.x(), end.y());
    }
    return true;
}

void clsCmdAdjustCapLine::EndCommand(bool bEnd)
{
    step_ = 0;
    figures[0] = figures[1] = 0;
    picked_.clear();
    if (bar_)
        for (QRadioButton* b : bar_->optSplit)
            b->setEnabled(true);
    if (::Plotweaver* pw = control()) {
        PwDocument& d = pw->Doc();
        // This must come before temp_ is zeroed below, as the numbers are needed to delete the
        // lines.
        for (int t : temp_)
            if (t && !d.IsDeleted(t))
                d.Delete(1, {t});
        d.ClearSelect();
    }
    temp_[0] = temp_[1] = poly_[0] = poly_[1] = 0;
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->ControlResetRubber();
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, control());
        if (bar_) {
            mdlDialogHost::ReleaseDockedDialog();
            delete bar_;
            bar_ = nullptr;
        }
    } else {
        if (::Plotweaver* pw = control())
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kFirst);
    }
    if (::Plotweaver* pw = control())
        pw->ReDraw();
}
