/*
 * Collects clicked points in x_ and y_ and turns the row into lines on confirmation. Dispatch adds
 * and takes back points; confirm then calls finish, which reads the strip, closes the row if
 * asked, and has drawRow draw the optional centre row first and one offset row for each side after
 * it. The elements made are gathered in one list, so a failure on either side can remove them
 * together. The strip has to be open by then, because finish reports Failed without it.
 */
#include "clsCmdDrawLineDoublie.h"

#include "bars/StripCombo.h"
#include "core/mdlManageCommand.h"
#include "data/mdlGeometry.h"
#include "data/mdlZshSnap.h"
#include "mdlDrawCommands.h"
#include "mdlStripLine.h"
#include "piping/mdlPipeRound.h"
#include "plotweaver/Plotweaver.h"

#include <QCheckBox>
#include <cmath>

namespace {
const QString kFirst = QStringLiteral("幅線の始点を指定してください");
const QString kNext = QStringLiteral("幅線の構成点を指定してください(右ｸﾘｯｸ:指定終了)");
constexpr size_t kInitialRoom = 100;

// Only finite numbers pass. With emptyIsZero a blank text counts as 0: the radius is read that
// way, while a blank width is refused.
bool number(const QString& text, double& v, bool emptyIsZero)
{
    const QString t = text.trimmed();
    if (t.isEmpty() && emptyIsZero) {
        v = 0;
        return true;
    }
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}
}  // namespace

clsCmdDrawLineDoublie::clsCmdDrawLineDoublie() : clsCmdDraw(QStringLiteral("幅線作成"), kFirst)
{
    x_.reserve(kInitialRoom);
    y_.reserve(kInitialRoom);
}

bool clsCmdDrawLineDoublie::Execute(FrmDraw*)
{
    bar_.open();
    return false;
}

// Draws the row's segments, each inner corner rounded where an arc fits; made gets every element.
bool clsCmdDrawLineDoublie::drawRow(Vd x, Vd y, bool round, double radius, Side side, double width, Vi& made)
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    const int n = int(x.size());
    const QString current = mdlStripLine::CurrentLayerName(d);
    const bool lock = pw->DrawLock(), flicker = pw->FlickerFree();
    d->PushAttr();
    bool ok = true;
    for (int k = 1; k < n && ok; ++k) {
        bool rounded = false;
        mdlPipeRound::TangentArc arc;
        // A corner needs a neighbour on both sides, so the first and last points of the row are
        // not rounded.
        if (round && k < n - 1) {
            double r = radius;
            // The sign tells which way the row turns, and the radius is adjusted so that the side
            // arcs stay concentric with the centre one. For (0,0), (10,0), (10,10) cross is 10 *
            // 10 - 0 * 10 = 100, so clockwise is false; with radius 5 and width 2 the left row
            // gets 3 and the right row 7.
            const double cross = (x[k] - x[k - 1]) * (y[k + 1] - y[k - 1]) - (y[k] - y[k - 1]) * (x[k + 1] - x[k - 1]);
            const bool clockwise = cross <= 0;
            if (side == Side::Left)
                r = clockwise ? radius + width : radius - width;
            else if (side == Side::Right)
                r = clockwise ? radius - width : radius + width;
            if (!mdlPipeRound::MakeTangentArc({x[k - 1], x[k], x[k + 1]}, {y[k - 1], y[k], y[k + 1]}, r, rounded, arc))
                rounded = false;
        }
        const double ex = rounded ? arc.T1X : x[k], ey = rounded ? arc.T1Y : y[k];
        // Only the centre row takes the strip's layer, line and colour settings; the attribute
        // push and pop keep them away from the side rows.
        if (centreMode_ && bar_)
            mdlStripLine::Apply(d, bar_->gcLayer, current, bar_->gnLine, bar_->gnColor);
        const int line = d->AddLine(x[k - 1], y[k - 1], ex, ey);
        if (line > 0)
            made.push_back(line);
        ok = line > 0;
        if (ok && rounded) {
            const int a = d->AddArc2(arc.CenterX, arc.CenterY, arc.Radius, arc.StartAngle, arc.EndAngle);
            if (a > 0)
                made.push_back(a);
            ok = a > 0;
            // The next segment has to start where the arc ends. x and y are this function's own
            // copies, so the caller's row is not changed.
            x[k] = arc.T2X;
            y[k] = arc.T2Y;
        }
    }
    d->PopAttr();
    pw->FlickerFree(flicker);
    pw->DrawLock(lock);
    return ok;
}

clsCmdDrawLineDoublie::Finish clsCmdDrawLineDoublie::finish()
{
    if (!bar_)
        return Finish::Failed;
    const bool round = bar_->ckDline[0]->isChecked();
    // Closing needs at least three points; with two the box has no effect and the row stays open.
    const bool closed = bar_->ckDline[1]->isChecked() && x_.size() > 2;
    double wl = 0, wr = 0, radius = 0;
    const bool radiusOk = number(bar_->imtDline[2]->currentText(), radius, true);
    Vd x = x_, y = y_;
    if (closed) {
        x.push_back(x_.front());
        y.push_back(y_.front());
    }
    Vi made;
    bool ok = true;
    if (bar_->ckDline[2]->isChecked()) {
        // With the centre line wanted, an unreadable radius stops before anything is drawn and
        // leaves the clicked row in place, so the text can be corrected. Without the centre line
        // the same text ends in Failed below.
        if (!radiusOk)
            return Finish::Stay;
        centreMode_ = true;
        doc()->PushAttr();
        ok = drawRow(x, y, round, radius, Side::None, 0, made);
        doc()->PopAttr();
        centreMode_ = false;
    }
    // The widths are read after the centre row is drawn, so a bad width can leave elements in made
    // that the cleanup at the end has to delete.
    ok = ok && radiusOk && number(bar_->imtDline[0]->currentText(), wl, false) &&
         number(bar_->imtDline[1]->currentText(), wr, false);
    ::Plotweaver* pw = control();
    const bool lock = pw->DrawLock();
    pw->DrawLock(true);
    for (Side side : {Side::Left, Side::Right}) {
        if (!ok)
            break;
        const double w = side == Side::Left ? wl : wr;
        short count = 0;
        Vd ox, oy;
        // A left offset is passed as a positive distance and a right one as negative. The result
        // must have as many points as the input; a row that loses points counts as failed.
        ok = mdlGeometry::OffsetPolylinePoints(closed ? -1 : 0, side == Side::Left ? w : -w, short(x.size()), x, y,
                                               count, ox, oy) &&
             count == short(x.size());
        if (ok) {
            ox.resize(size_t(count));
            oy.resize(size_t(count));
            ok = drawRow(ox, oy, round, radius, side, w, made);
        }
    }
    pw->DrawLock(lock);
    // A width line that cannot be drawn whole leaves nothing behind.
    if (!ok && !made.empty())
        doc()->Delete(int(made.size()), made);
    return ok ? Finish::Drawn : Finish::Failed;
}

// Fewer than two points make no segment, so it beeps and waits for more. Stay also keeps the row,
// while Drawn and Failed both ask for a restart. history is false for Enter and true for a
// confirming click.
void clsCmdDrawLineDoublie::confirm(Flags& f, bool history)
{
    if (x_.size() < 2) {
        beep();
        return;
    }
    const Finish r = finish();
    if (r == Finish::Stay)
        return;
    f.Result = r == Finish::Drawn;
    if (history && bar_)
        for (StripCombo* c : bar_->imtDline)
            mdlDrawCommands::AddComboHistory(c);
    f.Restart = true;
}

void clsCmdDrawLineDoublie::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton,
                                     double& dX, double& dY)
{
    if (isEnter(nEvtID, cString)) {
        if (step_ == 1)
            confirm(f, false);
        return;
    }
    if (isRestart(nEvtID, cString)) {
        const int n = int(x_.size());
        // Going back removes the last point while more than one is held; with a single point or
        // none the whole command restarts.
        if (n > 1) {
            x_.pop_back();
            y_.pop_back();
            double gx = 0, gy = 0;
            mdlZshSnap::SetAngleGuide(0, gx, gy, control());
            // n is still the count before the removal. With n = 4, k takes 0 and 1 for rubber
            // numbers 1 and 2, and the third point, now the last, follows below as number 3.
            for (int k = 0; k + 1 < n - 1; ++k)
                rubber(k + 1, x_[size_t(k)], y_[size_t(k)], 0, false);
            mdlManageCommand::RemoveInputPoint();
            rubber(n - 1, x_.back(), y_.back(), 8);
            guidance(kNext);
        } else {
            f.Restart = true;
        }
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    if (step_ == 0) {
        if (isConfirm(nButton) || !takePoint(nButton, dX, dY))
            return;
        x_.assign(1, dX);
        y_.assign(1, dY);
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        rubber(1, dX, dY, 1);
        guidance(kNext);
        step_ = 1;
        return;
    }
    if (isConfirm(nButton)) {
        confirm(f, true);
        return;
    }
    if (isPick(nButton)) {
        // Snapping works on copies, so when no snap point is found the clicked position is used as
        // it came.
        double sx = dX, sy = dY;
        if (mdlZshSnap::SnapPoint(sx, sy, true, control())) {
            dX = sx;
            dY = sy;
        }
    }
    if (dist(x_.back(), y_.back(), dX, dY) < kClickSize) {
        beep();
        return;
    }
    x_.push_back(dX);
    y_.push_back(dY);
    const int n = int(x_.size());
    for (int k = 0; k <= n - 2; ++k)
        rubber(k + 1, x_[size_t(k)], y_[size_t(k)], 0, false);
    mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
    rubber(n, dX, dY, 8);
    guidance(kNext);
}

void clsCmdDrawLineDoublie::EndCommand(bool bEnd)
{
    clsCmdDraw::EndCommand(bEnd);
    x_.clear();
    y_.clear();
    // The strip stays open from one width line to the next and closes only when the command ends.
    if (bEnd)
        bar_.close();
    else {
        x_.reserve(kInitialRoom);
        y_.reserve(kInitialRoom);
    }
}
