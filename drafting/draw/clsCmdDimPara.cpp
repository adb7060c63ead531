/*
 * Draws a row of dimensions between neighbouring figures, measured at right angles to the first
 * one picked. Dispatch collects lines and polyline segments in steps 0 and 1; a clicked polyline
 * is represented by a temporary line over its segment, recorded in temps_ and deleted by ClearRun.
 * On confirm, setUp derives the measuring direction and one point per figure. The next click fixes
 * the dimension line, and create sorts the points with orderPoints and dimensions each adjacent
 * pair.
 */
#include "clsCmdDimPara.h"

#include "mdlDrawCommands.h"

#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

#include <cmath>

namespace {
const QString kMore = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
const QString kPosition = QStringLiteral("平行寸法作成点を指定してください。");

// Gives the vertices of a line (type 2) or polyline (type 5); any other type gives false. The
// first GetPolyData call asks only for the count, which sizes the second.
bool figurePoints(const PwElement& e, std::vector<double>& xs, std::vector<double>& ys)
{
    if (e.Type() == 2) {
        double a, b, c, d;
        e.GetLineData(a, b, c, d);
        xs = {a, c};
        ys = {b, d};
        return true;
    }
    if (e.Type() == 5) {
        int n = 0;
        e.GetPolyData(n, 0, xs, ys);
        return e.GetPolyData(n, n, xs, ys) && n >= 2;
    }
    return false;
}
}  // namespace

clsCmdDimPara::clsCmdDimPara()
    : clsCmdDimBase(QStringLiteral("平行寸法作成"), QStringLiteral("平行寸法作成図形を指定してください"), false, true, 0)
{
    if (PwDocument* d = doc())
        d->ClearSelect();
}

void clsCmdDimPara::ClearRun()
{
    px_.clear();
    py_.clear();
    for (int& t : temps_)
        deleteTemporary(t);
    temps_.clear();
    list_.clear();
}

// Lays a temporary line over the clicked segment of a polyline, drawn with the polyline's own
// attributes. Returns 0 when no segment is found; a created line is noted in temps_ so that it can
// be deleted later.
int clsCmdDimPara::segmentLine(int poly, double x, double y)
{
    PwDocument* d = doc();
    double x1, y1, x2, y2;
    if (!mdlZsh::GetElementEndPoints(poly, x, y, x1, y1, x2, y2))
        return 0;
    d->PushAttr();
    mdlZsh::ApplyElementAttr(d, poly);
    const int t = d->AddLine(x1, y1, x2, y2);
    d->PopAttr();
    if (t > 0)
        temps_.push_back(t);
    return t;
}

void clsCmdDimPara::backToFigures()
{
    control()->ResetRubber();
    setAngleMode(false);
    step_ = 1;
    guidance(kMore);
    keyInput(false);
}

void clsCmdDimPara::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                             double& dY)
{
    PwDocument* d = doc();
    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::Restart && choiceOpen()) {
            f.Restart = true;
        } else if (cString == CommandKeyword::Restart) {
            if (step_ == 1) {
                if (list_.size() > 1) {
                    const int last = list_.back();
                    d->RemoveSelect(last);
                    // A temporary line must be deleted as well as unselected; a figure of the
                    // drawing is left in place.
                    if (const auto at = std::find(temps_.begin(), temps_.end(), last); at != temps_.end()) {
                        int t = last;
                        deleteTemporary(t);
                        temps_.erase(at);
                    }
                    list_.pop_back();
                } else {
                    f.Restart = true;
                }
            } else if (step_ == 2) {
                backToFigures();
            }
        }
        redraw();
        return;
    }
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID != EvtButtonDown && !answer)
        return;
    const bool confirm = !answer && isConfirm(nButton);
    if (confirm && step_ == 2)
        return;
    if (confirm && step_ <= 1) {
        if (d->SelectedElements().Count() >= 2) {
            // A failed set-up is told and the figures are asked for again.
            if (!setUp()) {
                f.Result = false;
                f.Restart = true;
                return;
            }
            step_ = 2;
            guidance(kPosition);
            keyInput(true);
        }
        return;
    }
    switch (step_) {
    case 0: {
        // The first click is kept apart from the latest one because setUp needs it to find the
        // base segment. An answer event keeps the stored points.
        if (!answer)
            fx_ = lx_ = dX, fy_ = ly_ = dY;
        int fig = candidatePick(answer, lx_, ly_, [this](double x, double y) { return PickFirstElementOfKind(x, y, {2, 5}); });
        if (fig <= 0)
            return;
        if (d->ElementByNo(fig).Type() == 5) {
            const int t = segmentLine(fig, lx_, ly_);
            if (t <= 0)
                return;
            fig = t;
        }
        list_.push_back(fig);
        d->ClearSelect();
        d->AddSelect(fig);
        guidance(kMore);
        step_ = 1;
        break;
    }
    case 1: {
        if (!answer)
            lx_ = dX, ly_ = dY;
        int fig = 0;
        if (answer) {
            fig = mdlZshSelect::AcceptedElement();
        } else {
            if (!toggleFirst(lx_, ly_))
                d->ClearSelect();
            if (picked_.empty())
                return;
            short cycling = 1;
            fig = mdlZshSelect::SelectCandidate(-1, lx_, ly_, int(picked_.size()), picked_, cycling, control());
            if (cycling)
                return;
        }
        if (fig <= 0)
            return;
        // The polyline itself is unselected and the segment under the click takes its place. The
        // search compares ends in both directions, as the same segment may be stored either way
        // round.
        if (d->ElementByNo(fig).Type() == 5) {
            d->RemoveSelect(fig);
            double x1, y1, x2, y2;
            int existing = 0;
            if (mdlZsh::GetElementEndPoints(fig, lx_, ly_, x1, y1, x2, y2))
                for (int t : temps_) {
                    if (d->IsDeleted(t))
                        continue;
                    double a, b, c, e;
                    d->ElementByNo(t).GetLineData(a, b, c, e);
                    const auto same = [](double p, double q) { return std::fabs(p - q) < 5e-5; };
                    if ((same(a, x1) && same(b, y1) && same(c, x2) && same(e, y2)) ||
                        (same(a, x2) && same(b, y2) && same(c, x1) && same(e, y1))) {
                        existing = t;
                        break;
                    }
                }
            // The same segment clicked again is taken out instead of getting a second line over
            // it.
            if (existing > 0 && d->ElementByNo(existing).Selected()) {
                d->RemoveSelect(existing);
            } else {
                const int t = segmentLine(fig, lx_, ly_);
                if (t > 0) {
                    d->AddSelect(t);
                    fig = t;
                }
            }
            redraw();
        }
        list_.push_back(fig);
        break;
    }
    case 2:
        create(dX, dY);
        setAngleMode(false);
        mdlZshRubber::SetRubberBand(control(), 1, dX, dY, 0, true);
        histories();
        f.Restart = true;
        break;
    default:
        beep();
        f.Restart = true;
    }
}

bool clsCmdDimPara::toggleFirst(double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    // The selection is saved before the hit test and restored after it, so whatever the search
    // leaves selected is dropped and only the toggle below counts.
    const std::vector<int> kept = d.SelectedElements().numbers();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, -1, 0, 0);
    d.ClearSelect();
    for (int no : kept)
        d.AddSelect(no);
    picked_.clear();
    if (ok) {
        d.SetElementMask(1, 2, {2, 5});
        const PwElements masked = found.MaskedItems();
        d.ClearElementMask();
        if (masked.Count() > 0) {
            // Only the first figure at the click is toggled.
            const int no = masked.Item(0).ElmNo();
            // A figure picked again leaves; only a new one is a candidate to add.
            if (std::find(kept.begin(), kept.end(), no) != kept.end()) {
                d.RemoveSelect(no);
            } else {
                d.AddSelect(no);
                picked_.push_back(no);
            }
        }
    }
    d.ClearElementMask();
    return ok;
}

// Finds the base segment under the first click, lays a reference line at right angles to it
// through its nearer end and takes from each selected figure the vertex closest to that line.
// Returns false without a base segment, with a figure that has no usable vertices, or with fewer
// than two points.
bool clsCmdDimPara::setUp()
{
    PwDocument* d = doc();
    if (list_.empty())
        return false;
    std::vector<double> bx, by;
    if (!figurePoints(d->ElementByNo(list_.front()), bx, by))
        return false;
    const size_t n = bx.size();
    bool found = false;
    double sx = 0, sy = 0, ex = 0, ey = 0;
    for (size_t a = 0; a < n && !found; ++a) {
        // A line has one segment; a closed row would come back to its first vertex.
        if (n == 2 && a == 1)
            break;
        const size_t b = (a + 1) % n;
        double fx = 0, fy = 0;
        const int r = d->GetOnPoint(bx[a], by[a], bx[b], by[b], fx_, fy_, fx, fy);
        // A click less than 1 unit away from its foot on the segment still counts, so the pick
        // need not be exact.
        if (r == 0 || std::hypot(fx - fx_, fy - fy_) < 1) {
            sx = bx[a], sy = by[a], ex = bx[b], ey = by[b];
            found = true;
        }
    }
    // Without a base segment there is no direction to dimension across.
    if (!found)
        return false;
    const double g = d->GetVectAngle(ex - sx, ey - sy);
    const bool startNearer = std::hypot(sx - fx_, sy - fy_) <= std::hypot(ex - fx_, ey - fy_);
    rx1_ = startNearer ? sx : ex;
    ry1_ = startNearer ? sy : ey;
    // The 1000 units only give the reference line a second point. orderPoints and create compare
    // its ends with a tolerance of 1, so a tilt below about 0.06 degrees still counts as
    // horizontal or vertical.
    d->GetAngPos(rx1_, ry1_, g + 90, 1000, rx2_, ry2_);
    px_.clear();
    py_.clear();
    const std::vector<int> sel = d->SelectedElements().numbers();
    for (int no : sel) {
        std::vector<double> xs, ys;
        if (!figurePoints(d->ElementByNo(no), xs, ys))
            return false;
        size_t best = 0;
        double bestDist = 0;
        // With the reference along x = 0, a line from (5, 40) to (60, 40) has distances 5 and 60
        // and gives (5, 40). On a tie the earlier vertex stays.
        for (size_t i = 0; i < xs.size(); ++i) {
            double fx = 0, fy = 0;
            d->GetOnPoint(rx1_, ry1_, rx2_, ry2_, xs[i], ys[i], fx, fy);
            const double dist = std::hypot(xs[i] - fx, ys[i] - fy);
            if (i == 0 || dist < bestDist)
                best = i, bestDist = dist;
        }
        px_.push_back(xs[best]);
        py_.push_back(ys[best]);
    }
    if (px_.size() < 2)
        return false;
    auto farthest = [this](double x, double y) {
        size_t at = 0;
        double far = -1;
        for (size_t i = 0; i < px_.size(); ++i) {
            const double dist = std::hypot(px_[i] - x, py_[i] - y);
            if (dist > far)
                far = dist, at = i;
        }
        return at;
    };
    // Two passes find the ends of the row: for points at 30, 0, 60 and 100 the first goes from 30
    // to 100, the second from 100 to 0. Their feet on the reference line anchor the rubber band.
    const size_t ia = farthest(px_[0], py_[0]);
    const size_t ib = farthest(px_[ia], py_[ia]);
    double ax, ay, bxx, byy;
    d->GetOnPoint(rx1_, ry1_, rx2_, ry2_, px_[ia], py_[ia], ax, ay);
    d->GetOnPoint(rx1_, ry1_, rx2_, ry2_, px_[ib], py_[ib], bxx, byy);
    control()->SetAngleInfo((ax + bxx) / 2, (ay + byy) / 2, g, 180);
    setAngleMode(true);
    mdlZshRubber::SetRubberBand(control(), 1, ax, ay, 0, true);
    mdlZshRubber::SetRubberBand(control(), 2, bxx, byy, 15, true);
    return true;
}

// Sorts the points by where their feet fall on the reference line, by x when it is horizontal and
// by y otherwise. create pairs neighbours in the list, so unsorted points would give overlapping
// dimensions.
void clsCmdDimPara::orderPoints()
{
    PwDocument* d = doc();
    const int type = std::fabs(ry1_ - ry2_) < 1 ? 1 : 2;
    const size_t n = px_.size();
    std::vector<double> key(n);
    for (size_t i = 0; i < n; ++i) {
        double fx = 0, fy = 0;
        d->GetOnPoint(rx1_, ry1_, rx2_, ry2_, px_[i], py_[i], fx, fy);
        key[i] = type == 1 ? fx : fy;
    }
    // An index list is sorted so that both coordinates move together: keys 40, 0 and 25 give the
    // order 1, 2, 0.
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i)
        idx[i] = i;
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (key[idx[i]] > key[idx[j]])
                std::swap(idx[i], idx[j]);
    Vd x(n), y(n);
    for (size_t i = 0; i < n; ++i)
        x[i] = px_[idx[i]], y[i] = py_[idx[i]];
    px_ = x;
    py_ = y;
}

bool clsCmdDimPara::create(double cx, double cy)
{
    PwDocument* d = doc();
    if (px_.size() < 2)
        return false;
    beginFrame();
    const int type = std::fabs(ry1_ - ry2_) < 1 ? 1 : std::fabs(rx1_ - rx2_) < 1 ? 2 : 3;
    const double r = d->GetVectAngle(rx2_ - rx1_, ry2_ - ry1_);
    double c2x = 0, c2y = 0;
    // The dimension line runs through the click parallel to the reference line; the second point
    // 100 units on only fixes its direction.
    d->GetAngPos(cx, cy, r, 100, c2x, c2y);
    orderPoints();
    for (size_t i = 0; i + 1 < px_.size(); ++i) {
        const double p1 = px_[i], q1 = py_[i];
        double p2 = px_[i + 1], q2 = py_[i + 1];
        // On a slant the second point is moved on to the line through the first in direction r, so
        // the length is measured along it: from (0, 0) at 45 degrees, (10, 0) moves to (5, 5) and
        // the distance becomes 7.07.
        if (type == 3) {
            double ox = 0, oy = 0;
            d->GetAngPos(p1, q1, r, 100, ox, oy);
            double fx = 0, fy = 0;
            d->GetOnPoint(p1, q1, ox, oy, p2, q2, fx, fy);
            p2 = fx, q2 = fy;
        }
        double dx = 0, dy = 0;
        d->GetOnPoint(cx, cy, c2x, c2y, p2, q2, dx, dy);
        const QString text = mdlZsh2::FormatDimensionValue(mdlZsh2::DimSettings(), type, p1, q1, p2, q2, d);
        const int no = d->AddLenDim(type, 2, {p1, p2}, {q1, q2}, 1, {dx}, {dy}, text);
        writeUserArea(no);
    }
    endFrame();
    return true;
}
