/*
 * Collects clicked points, then turns them into a row of length dimensions at one clicked
 * position. Step 0 takes the first point, step 1 takes more until the confirm button, and step 2
 * places the row. While placing, preview() settles horizontal or vertical in shown_, and
 * CreateSeriesDimensions() reads that same value, so the band on screen decides the result. With
 * the free angle on, the direction comes from the placing click instead. The entries of xs_, ys_
 * and markers_ belong together by index and must grow and shrink together.
 */
#include "clsCmdDimSeries.h"

#include "mdlDrawCommands.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "sys/MessageService.h"

#include <cmath>
#include <utility>

namespace {
const QString kFirst = QStringLiteral("寸法線作成の開始点(１点目)を指定してください");
const QString kMore = QStringLiteral("寸法線作成の作成点を指定してください (右ｸﾘｯｸ:点設定終了)");
const QString kPlace = QStringLiteral("寸法線の表示位置を指定してください");

// The crossing of the two lines through (p, p + u) and (q, q + v), extended; False when parallel.
bool crossing(double px, double py, double ux, double uy, double qx, double qy, double vx, double vy, double& x,
              double& y)
{
    // The cross product of the directions is 0 for parallel lines. For p (0,0), u (1,0), q (5,-3),
    // v (0,1) it is 1, t becomes 5 and the crossing is (5,0).
    const double den = ux * vy - uy * vx;
    if (std::abs(den) < 1e-12)
        return false;
    const double t = ((qx - px) * vy - (qy - py) * vx) / den;
    x = px + t * ux;
    y = py + t * uy;
    return true;
}
}  // namespace

// The stacked form leaves out the sum box, since its last dimension already spans from the lowest
// to the highest point.
clsCmdDimSeries::clsCmdDimSeries(const QString& title, bool parallel)
    : clsCmdDimBase(title, kFirst, true, false,
                    short((parallel ? 0 : mdlDrawCommands::DimensionStrip::SumBox) |
                          mdlDrawCommands::DimensionStrip::SpacingBox | mdlDrawCommands::DimensionStrip::FreeAngleBox)),
      parallel_(parallel)
{
}

clsCmdDimSer::clsCmdDimSer() : clsCmdDimSeries(QStringLiteral("直列寸法コマンド"), false) {}
clsCmdDimSerPara::clsCmdDimSerPara() : clsCmdDimSeries(QStringLiteral("並列寸法コマンド"), true) {}

bool clsCmdDimSeries::Execute(FrmDraw* Form)
{
    BeginSeriesCommand();
    clsCmdDimBase::Execute(Form);
    // Kept as the state that a later change message from the strip is compared with.
    freeAngle_ = freeAngle();
    return false;
}

// The strip's entry is a callback that may be unset, which counts as free angle off.
bool clsCmdDimSeries::freeAngle() const
{
    const auto& s = mdlDrawCommands::CurrentDimensionStrip();
    return s.FreeAngle && s.FreeAngle();
}

void clsCmdDimSeries::BeginSeriesCommand()
{
    step_ = 0;
    xs_.clear();
    ys_.clear();
    shown_ = 0;
    guidance(kFirst);
    keyInput(true);
}

void clsCmdDimSeries::ClearRun()
{
    // The elements must go before the list is cleared, as their numbers are held nowhere else.
    // Entries of 0 or less are skipped by deleteTemporary().
    for (int& m : markers_)
        deleteTemporary(m);
    markers_.clear();
    xs_.clear();
    ys_.clear();
    shown_ = 0;
}

bool clsCmdDimSeries::AddPointMarker(double x, double y)
{
    PwDocument* d = doc();
    // The attributes are pushed and popped around the marker so that its line type does not stay
    // on for what is drawn next.
    d->PushAttr();
    d->LineType(0);
    const int no = d->AddPoint(x, y);
    d->PopAttr();
    if (no > 0)
        if (::Plotweaver* pw = control())
            pw->DispElement(no, 9, -1, -1);
    // Stored even when the point was refused, so that a step back can drop the last marker and the
    // last point as a pair.
    markers_.push_back(no);
    return no > 0;
}

// Picks the band type, 11 for horizontal and 13 for vertical. First and last points at nearly the
// same height or the same x settle it at once; otherwise the cursor's direction from their
// midpoint does. With the midpoint at (50,20), a cursor at (55,60) lies at about 83 degrees, so
// the type is 11; one at (90,25) lies at about 7 degrees and gives 13. At least one point must be
// stored.
void clsCmdDimSeries::preview(double cx, double cy)
{
    const size_t n = xs_.size();
    short type = 11;
    if (std::abs(ys_[0] - ys_[n - 1]) < 0.01) {
        type = 11;
    } else if (std::abs(xs_[0] - xs_[n - 1]) < 0.01) {
        type = 13;
    } else {
        double a = doc()->GetVectAngle(cx - mx_, cy - my_);
        if (a < 0)
            a += 360;
        type = ((a >= 45 && a < 135) || (a >= 225 && a < 315)) ? 11 : 13;
    }
    // Bands are set again only on a change of type, not on each mouse move. Setting shown_ to 0
    // elsewhere forces the next call to set them.
    if (type != shown_) {
        rubber(1, xs_[0], ys_[0], 0);
        rubber(2, xs_[n - 1], ys_[n - 1], type);
        shown_ = type;
    }
}

void clsCmdDimSeries::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                               double& dY)
{
    if (isRestart(nEvtID, cString)) {
        // Restart works as a step back: it drops the last point while more than one is held,
        // starts afresh with one, and returns from placing to collecting with the points kept.
        if (step_ == 1 && xs_.size() > 1) {
            if (!markers_.empty()) {
                deleteTemporary(markers_.back());
                markers_.pop_back();
            }
            xs_.pop_back();
            ys_.pop_back();
        } else if (step_ == 1) {
            f.Restart = true;
        } else if (step_ == 2) {
            control()->ResetRubber();
            rubber(1, xs_[0], ys_[0], 14);
            guidance(kMore);
            mdlManageCommand::AddInputPoint(-1, xs_[0], ys_[0], 0, false, 0, 0, 0);
            step_ = 1;
            shown_ = 0;
        }
        redraw();
        return;
    }
    if (nEvtID == EvtText && cString == QStringLiteral("__subDlgUP__")) {
        const bool now = freeAngle();
        if (now != freeAngle_ && step_ == 2) {
            if (now) {
                mdlManageCommand::AddInputPoint(-1, xs_[0], ys_[0], 0, false, 0, 0, 0);
                rubber(1, xs_[0], ys_[0], 1);
            } else {
                mdlManageCommand::AddInputPoint(0, xs_[0], ys_[0], 0, false, 0, 0, 0);
                // The origin stands in for the cursor here; the next move chooses the type again
                // from the real position.
                shown_ = 0;
                preview(0, 0);
            }
        }
        freeAngle_ = now;
        return;
    }
    if (nEvtID == EvtMove) {
        if (step_ == 2 && !freeAngle_)
            preview(dX, dY);
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    if (isConfirm(nButton)) {
        if (step_ != 1 || xs_.size() < 2)
            return;
        mdlManageCommand::ClearInputPoints();
        guidance(kPlace);
        step_ = 2;
        // preview() measures the cursor's direction from this midpoint, so it has to be set before
        // the call below.
        mx_ = (xs_.front() + xs_.back()) / 2;
        my_ = (ys_.front() + ys_.back()) / 2;
        if (!freeAngle_) {
            preview(dX, dY);
        } else {
            mdlManageCommand::AddInputPoint(-1, xs_[0], ys_[0], 0, false, 0, 0, 0);
            rubber(1, xs_[0], ys_[0], 1);
        }
        return;
    }
    if (!takePoint(nButton, dX, dY))
        return;
    switch (step_) {
    case 0:
        xs_ = {dX};
        ys_ = {dY};
        // The first point gets no marker element; the 0 holds its place so that the indexes match
        // xs_.
        markers_ = {0};
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        rubber(1, dX, dY, 14);
        guidance(kMore);
        step_ = 1;
        break;
    case 1:
        xs_.push_back(dX);
        ys_.push_back(dY);
        AddPointMarker(dX, dY);
        rubber(1, xs_[0], ys_[0], 14);
        break;
    default: {
        const bool ok = CreateSeriesDimensions(dX, dY);
        rubber(1, dX, dY, 0);
        histories(true);
        if (!ok)
            psys::MessageBox(QStringLiteral("指定点間の寸法線を作成することが出来ません"), QStringLiteral("寸法設置 不正"),
                             psys::MB_OK | psys::MB_ICONEXCLAMATION);
        f.Restart = true;
    }
    }
}

// Sorts copies of the points along the measuring direction and adds the dimensions between them.
// The members xs_ and ys_ must keep their clicked order, because AddSeriesDimension() takes its
// base line through xs_[0], the same point that dst and a1 are measured from here. One dimension
// made is enough for true; with none, or after an exception, whatever was added is deleted again.
bool clsCmdDimSeries::CreateSeriesDimensions(double tx, double ty)
{
    PwDocument* d = doc();
    beginFrame();
    const double scale = mdlGlobal::DrawingScaleDenominator();
    const auto& s = mdlDrawCommands::CurrentDimensionStrip();
    // The strip's spacing is multiplied into drawing units: 8 at a denominator of 100 gives 800.
    const double spacing = (s.ParallelSpacing ? s.ParallelSpacing() : 0) * scale;
    Vi made;
    int counted = 0;
    try {
        const size_t n = xs_.size();
        if (n >= 2) {
            Vd px = xs_, py = ys_;
            int kind = 0;
            double a0 = 0, a1 = 0, dst = 0;
            bool ok = true;
            std::vector<double> key(n);
            if (freeAngle_) {
                kind = 3;
                dst = d->Get2PDist(px[0], py[0], tx, ty);
                // The dimension line runs through the click at right angles to the line from the
                // first point. A first point (0,0) and a click (0,10) give a1 = 90, a0 = 0 and dst
                // = 10.
                a1 = d->GetVectAngle(tx - px[0], ty - py[0]);
                a0 = a1 - 90;
                double ninety = 90;
                const bool vertical = mdlGeometry::IsAngleParallel(a0, ninety);
                double qx = 0, qy = 0;
                d->GetAngPos(px[0], py[0], a0, 1.0, qx, qy);
                for (size_t i = 0; i < n; ++i) {
                    double fx = 0, fy = 0;
                    d->GetOnPoint(px[0], py[0], qx, qy, px[i], py[i], fx, fy);
                    // The foot's x orders the points, except on a vertical measuring line, where x
                    // is the same for all of them and y has to serve.
                    key[i] = vertical ? fy : fx;
                }
            } else {
                double bx = px[0], by = py[0], b2x = px[1], b2y = py[1];
                if (shown_ == 13) {
                    b2x = bx;
                    kind = 2;
                } else {
                    b2y = by;
                    kind = 1;
                }
                a0 = d->GetVectAngle(b2x - bx, b2y - by);
                double fx = 0, fy = 0;
                if (d->GetOnPoint(bx, by, b2x, b2y, tx, ty, fx, fy) < 0) {
                    ok = false;
                } else {
                    dst = d->Get2PDist(fx, fy, tx, ty);
                    a1 = d->GetVectAngle(tx - fx, ty - fy);
                }
                for (size_t i = 0; i < n; ++i)
                    key[i] = kind == 1 ? px[i] : py[i];
            }
            if (ok) {
                // Points clicked out of order would give overlapping spans. Keys 0, 30, 10 become
                // 0, 10, 30, so the chain measures 10 and 20. Each key moves with its point; after
                // this px[0] is the lowest point, not necessarily the first clicked.
                for (size_t i = 0; i < n; ++i)
                    for (size_t j = i + 1; j < n; ++j)
                        if (key[i] > key[j]) {
                            std::swap(key[i], key[j]);
                            std::swap(px[i], px[j]);
                            std::swap(py[i], py[j]);
                        }
                auto keep = [&](int elm, bool count) {
                    if (elm != 0)
                        made.push_back(elm);
                    if (elm > 0) {
                        writeUserArea(elm);
                        if (count)
                            ++counted;
                    }
                };
                if (!parallel_) {
                    for (size_t i = 1; i < n; ++i)
                        keep(AddSeriesDimension(kind, px[i - 1], py[i - 1], px[i], py[i], a0, a1, dst, 0), true);
                    if (s.Sum && s.Sum())
                        keep(AddSeriesDimension(kind, px[0], py[0], px[n - 1], py[n - 1], a0, a1, dst, spacing), true);
                } else {
                    // Every dimension starts at px[0], and each lies one spacing further out: with
                    // 800 the offsets are 0, 800, 1600.
                    double extra = 0;
                    for (size_t i = 1; i < n; ++i) {
                        keep(AddSeriesDimension(kind, px[0], py[0], px[i], py[i], a0, a1, dst, extra), true);
                        extra += spacing;
                    }
                }
            }
        }
    } catch (...) {
        // A count of 0 sends a half-finished row into the deletion below.
        counted = 0;
    }
    endFrame();
    if (counted == 0) {
        for (int elm : made)
            if (elm > 0 && !d->IsDeleted(elm))
                d->Delete(1, {elm});
        return false;
    }
    return true;
}

// Projects both ends onto the base line, so the text gives their distance along a0 and not the
// true one. For (0,0) and (10,4) with a0 = 0 the feet are (0,0) and (10,0), and the text measures
// 10. With a1 = 90, dst 20 and extra 8 the position is (5,28).
int clsCmdDimSeries::AddSeriesDimension(int kind, double xa, double ya, double xb, double yb, double a0, double a1,
                                        double dst, double extra)
{
    PwDocument* d = doc();
    const double bx = xs_[0], by = ys_[0];
    double dx = 0, dy = 0;
    d->GetAngPos(bx, by, a0, 1.0, dx, dy);
    double fax = 0, fay = 0, fbx = 0, fby = 0;
    d->GetOnPoint(bx, by, dx, dy, xa, ya, fax, fay);
    d->GetOnPoint(bx, by, dx, dy, xb, yb, fbx, fby);
    const QString text = mdlZsh2::FormatDimensionValue(mdlZsh2::DimSettings(), kind, fax, fay, fbx, fby, d);
    double tx = 0, ty = 0;
    d->GetAngPos((fax + fbx) / 2, (fay + fby) / 2, a1, dst + extra, tx, ty);
    const double slant = mdlZsh2::DimSettings().TextAngle;
    if (std::abs(slant) > 0.001) {
        // The slanted extension line from the pair's midpoint meets the dimension line there.
        const double r0 = a0 * M_PI / 180, r1 = (a1 - slant) * M_PI / 180;
        double x = 0, y = 0;
        // For the pair (0,0) and (10,0) with a0 = 0, a1 = 90, offset 20 and slant 30, the position
        // moves from (5,20) to about (16.5,20). Parallel directions leave it unchanged.
        if (crossing(tx, ty, std::cos(r0), std::sin(r0), (xa + xb) / 2, (ya + yb) / 2, std::cos(r1), std::sin(r1), x, y)) {
            tx = x;
            ty = y;
        }
    }
    if (freeAngle_) {
        double t2x = 0, t2y = 0;
        // A point one unit along a0 hands over the direction of the dimension line, which kinds 1
        // and 2 already imply.
        d->GetAngPos(tx, ty, a0, 1.0, t2x, t2y);
        return d->AddLenDim(kind, 2, {xa, xb}, {ya, yb}, 2, {tx, t2x}, {ty, t2y}, text);
    }
    return d->AddLenDim(kind, 2, {xa, xb}, {ya, yb}, 1, {tx}, {ty}, text);
}
