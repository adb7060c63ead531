/*
 * Rounds or cuts the corner between two picked figures by drawing shortened copies of them and a
 * joining arc or line. EventAction moves step_ from 0 (first figure) to 1 (second figure) and, if
 * a value box is empty, to 2 (waiting for a value); runOperation then calls Fillet, ChamferByFace
 * or ChamferBySides. A picked polyline segment is handled as a temporary line; after a success
 * explodePickedPolylines breaks up the polyline, and EndCommand removes temporary lines that
 * remain.
 */
#include "clsCmdAdjustCorner.h"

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
#include "settings/mdlSystemSettings.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPipe.h"
#include "sys/MessageService.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString kFirst = QStringLiteral("角丸め1点目を指定して下さい");
const QString kFirstChamfer = QStringLiteral("角処理1点目を指定して下さい");
const QString kSecond = QStringLiteral("角丸め2点目を指定して下さい");
const QString kSecondChamfer = QStringLiteral("角処理2点目を指定して下さい");
const QString kAskRadius = QStringLiteral("角丸め半径を指定して下さい");
const QString kAskLength = QStringLiteral("角処理長さを指定して下さい");
const QString kBadValue = QStringLiteral("値が不正です");
constexpr double kTiny = 5e-5;
constexpr int kLine = 2, kArc = 4, kPoly = 5;

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double len(QPointF a) { return std::hypot(a.x(), a.y()); }

bool number(const StripCombo* box, double& v)
{
    bool ok = false;
    v = box->currentText().trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}
bool empty(const StripCombo* box) { return box->currentText().trimmed().isEmpty(); }

// Matches in either direction, so (0,0)-(5,0) equals (5,0)-(0,0).
bool sameSegment(const double a[4], const double b[4])
{
    auto eq = [](double u, double v) { return std::fabs(u - v) < kTiny; };
    return (eq(a[0], b[0]) && eq(a[1], b[1]) && eq(a[2], b[2]) && eq(a[3], b[3])) ||
           (eq(a[0], b[2]) && eq(a[1], b[3]) && eq(a[2], b[0]) && eq(a[3], b[1]));
}

bool isFloorReferenceLayer(int layer) { return layer >= 23 && layer <= 25; }

bool isPartOrRiser(int kind)
{
    static const int codes[] = {200, 201, 210, 211, 220, 221, 400, 401, 410, 411, 420, 421, 430, 431, 440, 441};
    return std::find(std::begin(codes), std::end(codes), kind) != std::end(codes);
}

// The intersections on both figures, and those on their extensions.
bool intersections(PwDocument& d, int e1, int e2, int room, std::vector<QPointF>& onBoth, std::vector<QPointF>& rest)
{
    int n1 = 0, n2 = 0;
    PwDocument::Vd x1, y1, x2, y2;
    if (!d.GetIntersectPoint(e1, e2, n1, room, x1, y1, n2, room, x2, y2))
        return false;
    for (int i = 0; i < n1 && i < int(x1.size()); ++i)
        onBoth.emplace_back(x1[i], y1[i]);
    for (int i = 0; i < n2 && i < int(x2.size()); ++i)
        rest.emplace_back(x2[i], y2[i]);
    return !onBoth.empty() || !rest.empty();
}

// Entry i comes from offset 2 * i, the same layout putUserArea writes. Fillet needs the values as
// a copy because it may delete the figure before the shortened one is drawn.
std::vector<int> userAreaOf(PwDocument& d, int elmNo)
{
    std::vector<int> v;
    PwElement e = d.ElementByNo(elmNo);
    for (int off = 0; off < e.GetUserAreaSize(); off += 2)
        v.push_back(e.GetUserAreaInt(off));
    return v;
}

void putUserArea(PwDocument& d, int elmNo, const std::vector<int>& v)
{
    PwElement e = d.ElementByNo(elmNo);
    for (int i = 0; i < int(v.size()); ++i)
        e.SetUserAreaInt(i * 2, v[i]);
}

// Restores the attributes and resets tag and group however an operation leaves.
struct AttrScope {
    PwDocument& d;
    explicit AttrScope(PwDocument& doc) : d(doc) { d.PushAttr(); }
    ~AttrScope()
    {
        d.PopAttr();
        d.SetCurrentTag(0);
        d.SetCurrentGroup(QString());
    }
};

void resetRubber()
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->ControlResetRubber();
}

}  // namespace

clsCmdAdjustCorner::clsCmdAdjustCorner()
{
    mdlManageCommand::SetCommandName(QStringLiteral("角丸め"));
    mdlManageCommand::SetGuidance(kFirst);
    mdlZsh2::SetGridSuspend(-1, control());
}

clsCmdAdjustCorner::~clsCmdAdjustCorner()
{
    if (bar_) {
        mdlDialogHost::ReleaseDockedDialog();
        delete bar_;
    }
}

PwDocument* clsCmdAdjustCorner::doc() const
{
    ::Plotweaver* pw = control();
    return pw ? &pw->Doc() : nullptr;
}

bool clsCmdAdjustCorner::Execute(FrmDraw*)
{
    bar_ = new frmEditFillet();
    bar_->optCorner[2]->setVisible(false);
    // The division frame belongs to the equal-division lines, which share this strip.
    bar_->frmSplit->setVisible(false);
    bar_->lblFillet->setVisible(false);
    bar_->imtFillet->setVisible(false);
    mdlDialogHost::DockDialog(bar_, 0);
    return false;
}

// Puts the figure at the point into slot n of picked and the foot of the click on it into pick_.
// Arcs are accepted for a fillet but not for a chamfer, whose methods read both figures with
// GetLineData. On false the slot keeps its earlier contents, though the selection may already be
// cleared.
bool clsCmdAdjustCorner::pickElement(int n, double x, double y)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    const bool fillet = bar_ && bar_->optCorner[0]->isChecked();
    d.ClearSelect();
    int count = 0;
    PwElements found;
    mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw);
    std::vector<int> candidates;
    for (int no : found.numbers()) {
        PwElement e = d.ElementByNo(no);
        const int t = e.Type();
        if (t != kLine && t != kPoly && !(fillet && t == kArc))
            continue;
        int c, lt, lw, layer, kind = 0;
        double v;
        if (!e.GetAttr(c, lt, lw, v, layer) || isFloorReferenceLayer(layer))
            continue;
        if (mdlZsh::GetElementKind(no, kind, &d) && isPartOrRiser(kind))
            continue;
        candidates.push_back(no);
    }
    if (candidates.empty())
        return false;
    short cycling = 0;
    int elm = mdlZshSelect::SelectCandidate(0, x, y, int(candidates.size()), candidates, cycling, pw);
    if (elm <= 0 || (n == 1 && elm == picked[0]))
        return false;
    if (d.ElementByNo(elm).Type() == kPoly) {
        double x1, y1, x2, y2;
        if (!mdlZsh::GetElementEndPoints(elm, x, y, x1, y1, x2, y2))
            return false;
        // The temporary line takes the polyline's attributes because the later steps treat it as
        // the source figure: takeOrigin copies the attributes of the new elements from it.
        d.PushAttr();
        mdlZsh::ApplyElementAttr(&d, elm);
        const int seg = d.AddLine(x1, y1, x2, y2);
        d.PopAttr();
        if (seg <= 0)
            return false;
        segLine_[n] = seg;
        poly_[n] = elm;
        elm = seg;
    }
    d.ClearSelect();
    d.AddSelect(elm);
    // ClearSelect above also dropped the first figure, so it is selected again.
    if (n == 1)
        d.AddSelect(picked[0]);
    picked[n] = elm;
    double px = x, py = y;
    d.GetOnPointElm(elm, x, y, px, py);
    pick_[n] = QPointF(px, py);
    return true;
}

bool clsCmdAdjustCorner::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                     double& dX, double& dY)
{
    if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
        nEvtID = EvtButtonDown;
        nButton = ButtonTable::Get(1);
    }
    if (nEvtID == EvtEnd) {
        EndCommand(true);
        return true;
    }
    if (nEvtID == EvtButtonDown) {
        if (nButton == ButtonTable::Get(3))
            return false;
        double x = dX, y = dY;
        // Button 1 needs a snap point and beeps without one; other buttons that get this far use
        // the raw position.
        if (nButton == ButtonTable::Get(1)) {
            ::Plotweaver* pw = control();
            if (!pw || !pw->Doc().SnapPoint(false, dX, dY, x, y)) {
                psys::Beep();
                return false;
            }
        }
        if (step_ == 0) {
            if (pickElement(0, x, y)) {
                mdlManageCommand::SetGuidance(kSecond);
                for (QRadioButton* b : bar_->optCorner)
                    b->setEnabled(false);
                mdlZshRubber::SetRubberBand(control(), 1, pick_[0].x(), pick_[0].y(), 1);
                step_ = 1;
            }
        } else if (step_ == 1) {
            if (!pickElement(1, x, y))
                return false;
            resetRubber();
            PwDocument& d = *doc();
            // The coordinates are saved now because the operation may delete the temporary lines,
            // and explodePickedPolylines still has to recognise the picked segments afterwards.
            for (int i = 0; i < 2; ++i)
                if (segLine_[i])
                    d.ElementByNo(segLine_[i]).GetLineData(seg_[i][0], seg_[i][1], seg_[i][2], seg_[i][3]);
            // Two clicks on one polyline segment make two temporary lines with different numbers,
            // so the comparison in pickElement does not catch them. The second pick is dropped and
            // step 1 goes on.
            if (segLine_[0] && segLine_[1] && sameSegment(seg_[0], seg_[1])) {
                dropSecond();
                return false;
            }
            if (!readyOrAsk()) {
                step_ = 2;
                return false;
            }
            runOperation();
            finish();
        }
        return false;
    }
    if (nEvtID == EvtText) {
        const bool restartKey = cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0;
        if (step_ == 1 && restartKey) {
            EndCommand(false);
        } else if (step_ == 2 && !cString.isEmpty() && cString != QString(QChar(27))) {
            // The text is a signal to look again and is not parsed here: the values come from the
            // strip's boxes. An empty text or the escape character (27) does not get this far.
            if (!readyOrAsk())
                return false;
            const bool filletMode = bar_->optCorner[0]->isChecked();
            const Outcome o = runOperation();
            // A fillet does not call refuse(), so after it the command finishes whether or not an
            // arc was made. A refused chamfer starts over from the first figure. A chamfer that
            // made nothing stays in step 2 for another value, unless the restart key gives up the
            // second figure and goes back to step 1.
            if (o == Outcome::Made || (filletMode && o != Outcome::Refused))
                finish();
            else if (o == Outcome::Refused)
                EndCommand(false);
            else if (restartKey) {
                dropSecond();
                step_ = 1;
                mdlManageCommand::SetGuidance(bar_->optCorner[1]->isChecked() ? kSecondChamfer : kSecond);
            }
        }
    }
    return false;
}

void clsCmdAdjustCorner::dropSecond()
{
    PwDocument& d = *doc();
    d.RemoveSelect(picked[1]);
    if (segLine_[1] && !d.IsDeleted(segLine_[1]))
        d.Delete(1, {segLine_[1]});
    segLine_[1] = poly_[1] = 0;
    picked[1] = 0;
    if (::Plotweaver* pw = control())
        pw->ReDraw();
}

// False (after prompting for the empty box) while a value is still missing.
bool clsCmdAdjustCorner::readyOrAsk()
{
    auto ask = [](const QString& prompt, StripCombo* box) {
        mdlManageCommand::SetGuidance(prompt);
        box->setFocus();
        return false;
    };
    if (bar_->optCorner[0]->isChecked())
        return empty(bar_->txtArc) ? ask(kAskRadius, bar_->txtArc) : true;
    if (bar_->optCorner[1]->isChecked()) {
        if (bar_->optCut[0]->isChecked())
            return empty(bar_->txtFace) ? ask(kAskLength, bar_->txtFace) : true;
        if (empty(bar_->txtSide[0]))
            return ask(kAskLength, bar_->txtSide[0]);
        if (empty(bar_->txtSide[1]))
            return ask(kAskLength, bar_->txtSide[1]);
    }
    return true;
}

// Nothing and Refused both mean that the operation returned false; refused_, set by refuse(),
// tells them apart. The flag is cleared first so that an earlier refusal does not count.
clsCmdAdjustCorner::Outcome clsCmdAdjustCorner::runOperation()
{
    refused_ = false;
    bool made = false;
    if (bar_->optCorner[0]->isChecked())
        made = Fillet(pick_[0], pick_[1]);
    else if (bar_->optCorner[1]->isChecked())
        made = bar_->optCut[0]->isChecked() ? ChamferByFace(pick_[0], pick_[1]) : ChamferBySides(pick_[0], pick_[1]);
    if (made) {
        // Polylines are broken up only after a success, so a failed operation leaves them whole.
        explodePickedPolylines();
        return Outcome::Made;
    }
    return refused_ ? Outcome::Refused : Outcome::Nothing;
}

void clsCmdAdjustCorner::finish()
{
    for (StripCombo* box : {bar_->txtArc, bar_->txtFace, bar_->txtSide[0], bar_->txtSide[1]}) {
        const QString t = box->currentText();
        if (t.isEmpty() || box->findText(t) >= 0)
            continue;
        box->insertItem(0, t);
        while (box->count() > 10)
            box->removeItem(box->count() - 1);
        box->setCurrentText(t);
    }
    mdlEditSpecialElm::RestoreSewerPipeEndPoints(control());
    EndCommand(false);
}

void clsCmdAdjustCorner::explodePickedPolylines()
{
    PwDocument& d = *doc();
    const mdlSystemSettings::CornerDefaults defs = bar_->optCorner[0]->isChecked()
                                                       ? mdlSystemSettings::GetFilletDefaults()
                                                       : mdlSystemSettings::GetCornerDefaults();
    for (int i = 0; i < 2; ++i) {
        if (!poly_[i] || (i == 1 && poly_[1] == poly_[0]) || d.IsDeleted(poly_[i]))
            continue;
        // A kept figure stays whole, as a picked line does: the polyline is not broken up.
        const bool keep = (poly_[i] == poly_[0] ? defs.Cut1 : defs.Cut2) != 1 &&
                          (poly_[i] == poly_[1] ? defs.Cut2 : defs.Cut1) != 1;
        // For two different polylines both halves of the test look at the same flag. When both
        // picks lie on one polyline, they look at Cut1 and Cut2, and a single 1 is enough to break
        // it up.
        if (keep)
            continue;
        int n = 0;
        std::vector<double> x, y;
        if (!d.ElementByNo(poly_[i]).GetPolyData(n, 100000, x, y))
            continue;
        n = std::min<int>(n, int(std::min(x.size(), y.size())));
        AttrScope scope(d);
        mdlZsh::ApplyElementAttr(&d, poly_[i]);
        // n points make n - 1 segments, redrawn as single lines except for the picked ones, whose
        // shortened copies the operation has already drawn. With points A, B, C, D and picks on AB
        // and BC, only CD is drawn here.
        for (int k = 0; k + 1 < n; ++k) {
            const double s[4] = {x[k], y[k], x[k + 1], y[k + 1]};
            const bool first = segLine_[0] && poly_[0] == poly_[i] && sameSegment(s, seg_[0]);
            const bool second = segLine_[1] && poly_[1] == poly_[i] && sameSegment(s, seg_[1]);
            if (!first && !second)
                d.AddLine(s[0], s[1], s[2], s[3]);
        }
        d.Delete(1, {poly_[i]});
    }
}

void clsCmdAdjustCorner::EndCommand(bool bEnd)
{
    step_ = 0;
    picked[0] = picked[1] = 0;
    if (PwDocument* d = doc()) {
        // The operation may have deleted a temporary line already, depending on the Cut settings,
        // hence the IsDeleted test.
        for (int s : segLine_)
            if (s && !d->IsDeleted(s))
                d->Delete(1, {s});
        d->ClearSelect();
    }
    segLine_[0] = segLine_[1] = poly_[0] = poly_[1] = 0;
    resetRubber();
    if (bar_)
        for (QRadioButton* b : bar_->optCorner)
            b->setEnabled(true);
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, control());
        if (bar_) {
            mdlDialogHost::ReleaseDockedDialog();
            delete bar_;
            bar_ = nullptr;
        }
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        mdlManageCommand::SetGuidance(bar_ && bar_->optCorner[1]->isChecked() ? kFirstChamfer : kFirst);
    }
    if (::Plotweaver* pw = control())
        pw->ReDraw();
}

// Makes the figure's attributes, group and tag current, so that the next element drawn joins the
// same group. Call it inside an AttrScope, which undoes all three, and while the figure still
// exists.
void clsCmdAdjustCorner::takeOrigin(int elmNo)
{
    PwDocument& d = *doc();
    PwElement e = d.ElementByNo(elmNo);
    mdlZsh::ApplyElementAttr(&d, elmNo);
    d.SetCurrentGroup(e.GetGroupData());
    d.SetCurrentTag(e.GetTag());
}

void clsCmdAdjustCorner::copyUserArea(int from, int to) { putUserArea(*doc(), to, userAreaOf(*doc(), from)); }

void clsCmdAdjustCorner::refresh(const QStringList& groups)
{
    if (groups.isEmpty())
        return;
    short kind = -1;
    mdlSelmHidePipe::RefreshHiddenPipes(control(), int(groups.size()), groups, kind, true, false);
}

// Draws both figures again up to their tangent points and adds the arc between them. A radius of
// zero or less skips the arc, and the figures are brought to the corner point itself.
bool clsCmdAdjustCorner::Fillet(QPointF p1, QPointF p2)
{
    PwDocument* dp = doc();
    double r = 0;
    if (!dp || !number(bar_->txtArc, r))
        return false;
    PwDocument& d = *dp;
    std::vector<QPointF> a, b;
    if (!intersections(d, picked[0], picked[1], 10, a, b))
        return false;
    // Meeting points on the figures and on their extensions compete equally, and the one with the
    // smallest summed distance to both clicks becomes the corner. This decides between the two
    // points where a line crosses an arc.
    a.insert(a.end(), b.begin(), b.end());
    QPointF c;
    double best = 1e9;
    for (QPointF q : a) {
        const double s = len(q - p1) + len(q - p2);
        if (s < best) {
            best = s;
            c = q;
        }
    }
    QPointF m = (p1 + p2) / 2;
    double arcStart = 0, arcEnd = 0;
    if (r > 0) {
        int n = 0;
        PwDocument::Vd cx, cy, st, en;
        d.GetTangentArc(true, picked[0], picked[1], r, 20, n, cx, cy, st, en);
        n = std::min<int>(n, int(std::min({cx.size(), cy.size(), st.size(), en.size()})));
        // No arc of this radius touches both: there is nothing to round, the figures stay.
        if (n <= 0) {
            psys::Beep();
            return false;
        }
        // The arc centre has to lie inside the angle between the two clicks as seen from the
        // corner, and the nearest such centre wins. With clicks at (10,0) and (0,10) from the
        // corner, a centre at (2,2) gives cross products 20 and -20 and is inside; (-2,2) gives 20
        // and 20 and is not. If none is inside, the first candidate is used.
        const QPointF d1 = p1 - c, d2 = p2 - c;
        int chosen = 0;
        double nearest = 1e10;
        for (int i = 0; i < n; ++i) {
            const QPointF w = QPointF(cx[i], cy[i]) - c;
            const bool inside = cross(d1, d2) > 0 ? (cross(d1, w) > 0 && cross(d2, w) < 0)
                                                  : (cross(d1, w) < 0 && cross(d2, w) > 0);
            if (inside && len(w) < nearest) {
                nearest = len(w);
                chosen = i;
            }
        }
        m = QPointF(cx[chosen], cy[chosen]);
        arcStart = st[chosen];
        arcEnd = en[chosen];
    }
    const mdlSystemSettings::FilletDefaults defs = mdlSystemSettings::GetFilletDefaults();
    QStringList groups;
    int first = 0;
    {
        AttrScope scope(d);
        const QPointF pick[2] = {p1, p2};
        for (int i = 0; i < 2; ++i) {
            const int elm = picked[i];
            PwElement e = d.ElementByNo(elm);
            const int type = e.Type();
            const QString group = e.GetGroupData();
            const std::vector<int> area = userAreaOf(d, elm);
            takeOrigin(elm);
            QPointF t = c;
            // The tangent point is the foot of the arc centre on the figure: a centre at (2,2)
            // over a line along the x axis gives (2,0).
            if (r > 0) {
                double tx = c.x(), ty = c.y();
                d.GetOnPointElm(elm, m.x(), m.y(), tx, ty);
                t = QPointF(tx, ty);
            }
            double sx = 0, sy = 0, ex = 0, ey = 0, ox = 0, oy = 0, rr = 0, as = 0, ae = 0;
            if (type == kLine)
                e.GetLineData(sx, sy, ex, ey);
            else
                e.GetArcData(ox, oy, rr, as, ae);
            if ((i == 0 ? defs.Cut1 : defs.Cut2) == 1)
                d.Delete(1, {elm});
            int made = 0;
            if (type == kLine) {
                const QPointF s(sx, sy), en(ex, ey), dir = m - c;
                const double ds = dot(dir, s - c), de = dot(dir, en - c);
                QPointF keep;
                // If both ends lie on the same side of the corner, the farther one is kept;
                // otherwise it is the end on the arc centre's side. For (0,0)-(10,0) with the
                // corner at (0,0) and the centre at (2,2), ds is 0 and de is 20, so (10,0) stays
                // and the copy runs to (2,0).
                if (ds * de > 0)
                    keep = std::fabs(sx - c.x()) + std::fabs(sy - c.y()) > std::fabs(ex - c.x()) + std::fabs(ey - c.y())
                               ? s
                               : en;
                else
                    keep = ds > 0 ? s : en;
                made = d.AddLine(keep.x(), keep.y(), t.x(), t.y());
            } else {
                const QPointF p = pick[i];
                double ap = d.GetVectAngle(p.x() - ox, p.y() - oy);
                double ac = d.GetVectAngle(c.x() - ox, c.y() - oy);
                const double at = d.GetVectAngle(t.x() - ox, t.y() - oy);
                // The angles are shifted so that the start lies below the end and the click falls
                // in that range. An arc from 300 to 60 becomes -60 to 60, and a click at 310
                // becomes -50.
                if (as > ae)
                    as -= 360;
                if (ap > ae)
                    ap -= 360;
                double ns, ne;
                // The corner splits the arc, and the part with the click is kept. On that arc a
                // corner at 350 passes the second test and becomes -10; the click at -50 lies
                // before it, so the part from the start to the tangent point stays.
                if ((as < ac && ac < ae) || (as < ac - 360 && ae > ac - 360)) {
                    if (ac > ae)
                        ac -= 360;
                    if (ac > ap)
                        ns = as, ne = at;
                    else
                        ns = at, ne = ae;
                } else if (d.Get2VectAngle(p.x() - ox, p.y() - oy, t.x() - ox, t.y() - oy) < 0) {
                    // The corner lies outside the arc here, so the turn from the click to the
                    // tangent point decides: a negative turn puts the tangent point before the
                    // click and the arc's end is kept.
                    ns = at, ne = ae;
                } else {
                    ns = as, ne = at;
                }
                made = d.AddArc2(ox, oy, rr, ns, ne);
            }
            if (!group.isEmpty())
                groups << group;
            if (made > 0)
                putUserArea(d, made, area);
            if (i == 0)
                first = made;
        }
    }
    refresh(groups);
    // The arc takes its attributes and group from the first shortened copy, because picked[0] may
    // be deleted by now.
    if (r > 0 && first > 0) {
        int arc = 0;
        {
            AttrScope scope(d);
            takeOrigin(first);
            arc = d.AddArc2(m.x(), m.y(), r, arcStart, arcEnd);
        }
        if (arc > 0)
            RemakeAsPipe(arc);
    }
    return true;
}

// Rejects a chamfer whose cut does not fit on the figures. Setting refused_ makes runOperation
// report Refused instead of Nothing.
void clsCmdAdjustCorner::refuse()
{
    psys::MessageBox(kBadValue, QString(), psys::MB_OK);
    refused_ = true;
    step_ = 0;
    if (PwDocument* d = doc())
        d->ClearSelect();
    resetRubber();
}

// The shortened copies, the refresh, the chamfer line and the deletions both chamfers share.
bool clsCmdAdjustCorner::chamferLines(QPointF k1, QPointF q1, QPointF k2, QPointF q2)
{
    PwDocument& d = *doc();
    QStringList groups;
    {
        AttrScope scope(d);
        const QPointF k[2] = {k1, k2}, q[2] = {q1, q2};
        // k holds the ends that stay and q the cut points. takeOrigin and copyUserArea read from
        // the picked figures, here and for the chamfer line below, so the originals are deleted at
        // the very end.
        for (int i = 0; i < 2; ++i) {
            takeOrigin(picked[i]);
            const int made = d.AddLine(k[i].x(), k[i].y(), q[i].x(), q[i].y());
            if (made > 0)
                copyUserArea(picked[i], made);
            const QString g = d.ElementByNo(picked[i]).GetGroupData();
            if (!g.isEmpty())
                groups << g;
        }
    }
    refresh(groups);
    int line = 0;
    {
        AttrScope scope(d);
        takeOrigin(picked[0]);
        line = d.AddLine(q1.x(), q1.y(), q2.x(), q2.y());
    }
    if (line > 0)
        RemakeAsPipe(line);
    const mdlSystemSettings::CornerDefaults defs = mdlSystemSettings::GetCornerDefaults();
    if (defs.Cut1 == 1)
        d.Delete(1, {picked[0]});
    if (defs.Cut2 == 1)
        d.Delete(1, {picked[1]});
    return true;
}

bool clsCmdAdjustCorner::ChamferByFace(QPointF p1, QPointF p2)
{
    PwDocument* dp = doc();
    double a = 0;
    if (!dp || !number(bar_->txtFace, a))
        return false;
    PwDocument& d = *dp;
    double l[2][4];
    if (!d.ElementByNo(picked[0]).GetLineData(l[0][0], l[0][1], l[0][2], l[0][3]) ||
        !d.ElementByNo(picked[1]).GetLineData(l[1][0], l[1][1], l[1][2], l[1][3]))
        return false;
    std::vector<QPointF> la, lb;
    if (!intersections(d, picked[0], picked[1], 100, la, lb))
        return false;
    const QPointF pick[2] = {p1, p2};
    const QPointF c = la.empty() ? lb.front() : la.front();
    QPointF k[2];
    for (int i = 0; i < 2; ++i) {
        const QPointF s(l[i][0], l[i][1]), e(l[i][2], l[i][3]);
        double fx, fy;
        // With the corner on the extensions, the end facing away from it is kept. For s = (10,0),
        // e = (2,0) and a corner at (0,0) the product is 8 * -2 = -16, so s stays.
        if (la.empty() && d.GetOnPointElm(picked[i], c.x(), c.y(), fx, fy) != 0) {
            k[i] = dot(s - e, c - e) < 0 ? s : e;
            continue;
        }
        const double dd = dot(s - c, pick[i] - c);
        k[i] = std::fabs(dd) < kTiny ? e : (dd > 0 ? s : e);
    }
    const double theta =
        std::fabs(d.Get2VectAngle(k[0].x() - c.x(), k[0].y() - c.y(), k[1].x() - c.x(), k[1].y() - c.y()));
    // The face is the base of a triangle with two equal sides, so half of it over the sine of half
    // the corner angle is the distance from corner to cut point. A face of 10 at 90 degrees gives
    // 5 / 0.707, about 7.07.
    const double dist = a / 2 / std::sin(theta / 2 * 3.14159265358979 / 180);
    QPointF q[2];
    for (int i = 0; i < 2; ++i) {
        // The direction of the cut runs from the click to the kept end; a click on that end gives
        // none, and nothing is drawn.
        const QPointF v = k[i] - pick[i];
        if (len(v) < 5e-4)
            return false;
        q[i] = c + dist * v / len(v);
    }
    // A positive product means that the kept end and the corner lie on the same side of the cut
    // point, so the cut goes past the figure's end. With the end 5 from the corner and a distance
    // of 7.07, the product is -2.07 * -7.07, which is refused. The first test catches an angle of
    // zero, where the distance is infinite.
    if (!std::isfinite(dist) || dot(k[0] - q[0], c - q[0]) > 0 || dot(k[1] - q[1], c - q[1]) > 0) {
        refuse();
        return false;
    }
    return chamferLines(k[0], q[0], k[1], q[1]);
}

bool clsCmdAdjustCorner::ChamferBySides(QPointF p1, QPointF p2)
{
    PwDocument* dp = doc();
    if (!dp)
        return false;
    PwDocument& d = *dp;
    double l[2][4];
    if (!d.ElementByNo(picked[0]).GetLineData(l[0][0], l[0][1], l[0][2], l[0][3]) ||
        !d.ElementByNo(picked[1]).GetLineData(l[1][0], l[1][1], l[1][2], l[1][3]))
        return false;
    std::vector<QPointF> la, lb;
    if (!intersections(d, picked[0], picked[1], 100, la, lb))
        return false;
    const QPointF pick[2] = {p1, p2};
    const QPointF c = la.empty() ? lb.front() : la.front();
    QPointF k[2];
    double side[2];
    for (int i = 0; i < 2; ++i) {
        const QPointF s(l[i][0], l[i][1]), e(l[i][2], l[i][3]);
        if (la.empty()) {
            k[i] = len(s - c) > len(e - c) ? s : e;
        } else {
            const double dd = dot(s - c, pick[i] - c);
            k[i] = std::fabs(dd) < kTiny ? e : (dd > 0 ? s : e);
        }
        // side is the length that remains, measured from the kept end: 10 from end to corner with
        // a cut of 3 leaves 7. An empty box cuts nothing, and a remainder of exactly 0 is still
        // accepted.
        side[i] = len(k[i] - c);
        double cut = 0;
        if (!empty(bar_->txtSide[i])) {
            if (!number(bar_->txtSide[i], cut))
                return false;
            side[i] -= cut;
        }
    }
    if (side[0] < 0 || side[1] < 0) {
        refuse();
        mdlManageCommand::SetGuidance(kFirstChamfer);
        return false;
    }
    QPointF q[2];
    for (int i = 0; i < 2; ++i) {
        double x, y;
        d.GetAngPos(k[i].x(), k[i].y(), d.GetVectAngle(c.x() - k[i].x(), c.y() - k[i].y()), side[i], x, y);
        q[i] = QPointF(x, y);
    }
    return chamferLines(k[0], q[0], k[1], q[1]);
}

// Replaces a fillet arc or chamfer line by a pipe that has it as its axis. The element inherited
// its source's group, and the pipe record read from there supplies the remaining data. An element
// without a group, or whose group gives no pipe record, stays as it is.
bool clsCmdAdjustCorner::RemakeAsPipe(int elmNo)
{
    PwDocument& d = *doc();
    AttrScope scope(d);
    PwElement e = d.ElementByNo(elmNo);
    const QString group = e.GetGroupData();
    if (group.isEmpty())
        return false;
    mdlZsh::ApplyElementAttr(&d, elmNo);
    int kind = 0;
    mdlZsh::GetElementKind(elmNo, kind, &d);
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    if (!mdlSelmPipe::ReadPipeGroup(group, code, rec, control()))
        return false;
    if (e.Type() == kLine) {
        rec.AxisType = 2;
        e.GetLineData(rec.StartX, rec.StartY, rec.EndX, rec.EndY);
    } else {
        rec.AxisType = 4;
        e.GetArcData(rec.CenterX, rec.CenterY, rec.Radius, rec.StartAngle, rec.EndAngle);
        d.GetAngPos(rec.CenterX, rec.CenterY, rec.StartAngle, rec.Radius, rec.StartX, rec.StartY);
        d.GetAngPos(rec.CenterX, rec.CenterY, rec.EndAngle, rec.Radius, rec.EndX, rec.EndY);
    }
    d.SetCurrentGroup(QString());
    QString name;
    int count = 0;
    std::vector<int> made;
    if (!mdlSelmPipe::CreatePipeElement(rec, code, control(), name, count, made))
        return false;
    // The record is stored under the new pipe's name before refresh is called for that group. The
    // plain axis element is deleted last, so it survives if CreatePipeElement fails.
    mdlSelmPipe::WritePipeGroup(name, code, rec, control());
    refresh({name});
    d.Delete(1, {elmNo});
    return true;
}
