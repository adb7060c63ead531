// The laying of automatic piping: the trunk and branch runs, the sumps along the trunk.
#include "clsCmdSWPipeAuto.h"

#include "PipingCommon.h"
#include "mdlAutoPipingPlan.h"
#include "mdlPipeRound.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawPipeAuto.h"
#include "bars/mdlPanelRecords.h"
#include "data/mdlZsh.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipeSplit.h"
#include "special/mdlZshSump.h"

#include <QCheckBox>
#include <cmath>

using namespace pipingcmd;

namespace {

bool sewerWork() { return mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer; }


// The pipe's level as text with twelve significant digits, which hides binary rounding: 0.1 and
// 0.2 give 0.3 and not 0.30000000000000004.
QString levelText(const mdlSelmPipe::PipeRecord& r) { return QString::number(r.PipeHeight + r.PipeGL, 'g', 12); }

// Cuts the pipes passing through the point; false when a cut pipe could not be written.
bool splitAt(::Plotweaver* pw, double x, double y)
{
    if (sewerWork()) {
        bool endCheck = true;
        return mdlSelmPipeSplit::SplitSewerPipesAt(pw, x, y, 0, 0, endCheck);
    }
    return mdlSelmPipeSplit::SplitWaterPipesAt(pw, x, y);
}

bool connectAt(::Plotweaver* pw, double x, double y, const mdlSelmPipe::PipeRecord& rec)
{
    return mdlSelmPipe::UpdatePipeConnections(pw, x, y, QString(), levelText(rec), false, 0, true, false);
}

const QString kNotLaid = QStringLiteral("配管を作図できませんでした。");

}  // namespace

namespace {
// The row's record as every new pipe of a run starts from it, with the strip's joint values.
mdlSelmPipe::PipeRecord runRecord(const mdlSelmPipe::PipeRecord& row, const frmDrawPipeAuto* bar)
{
    // Works on a copy, so the strip's values never get into the settings row.
    mdlSelmPipe::PipeRecord rec = row;
    rec.AxisType = 2;
    rec.JointFlag = bar && bar->ckJointPart->isChecked() ? 1 : 0;
    double scale = 0;
    // Text that is not a number leaves the row's own joint scale in place.
    if (bar && mdlPanelRecords::IsNumber(bar->cmbJointPartScale->currentText().trimmed(), scale))
        rec.JointScale = scale;
    rec.PartScale = 1;
    return rec;
}
}  // namespace

// Lays a separate pipe between neighbouring points, then connects the points, then refreshes the
// masks. After a failed leg it goes on with the rest and reports false at the end, leaving the
// clean-up to the caller's undo.
bool clsCmdSWPipeAuto::LayStraightRun(short row, int n, const std::vector<double>& x, const std::vector<double>& y)
{
    ::Plotweaver* pw = control();
    // n is cut down to the shorter vector, so the indexing below stays in range; fewer than two
    // points make no pipe.
    n = std::min<int>(n, int(std::min(x.size(), y.size())));
    if (!pw || n < 2 || row < 0 || row > 1)
        return false;
    // Restores the attributes and both drawing switches on whichever way the method is left,
    // exceptions included.
    SavedState saved(pw);
    bool ok = true;
    try {
        const bool sewer = sewerWork();
        const mdlSelmPipe::PipeRecord rec = runRecord(Settings.PipeRows[row], bar_);
        // Sewer work tells trunk (300) from branch (310) by code; other work uses 100 for both.
        const short code = sewer ? (row == 0 ? 300 : 310) : 100;
        QStringList made;
        for (int k = 0; k < n; ++k) {
            // Pipes already passing through a point are cut before the leg ending there is laid.
            // Three points mean three cuts and two legs, as the first point has no leg before it.
            if (!splitAt(pw, x[size_t(k)], y[size_t(k)]))
                ok = false;
            if (k == 0)
                continue;
            mdlSelmPipe::PipeRecord leg = rec;
            leg.StartX = x[size_t(k - 1)], leg.StartY = y[size_t(k - 1)];
            leg.EndX = x[size_t(k)], leg.EndY = y[size_t(k)];
            leg.DispLength = 0;
            leg.BaseHeight = leg.PipeHeight;
            const QString g = layPipe(pw, leg, code);
            // A pipe left out would leave the run broken while it is reported laid.
            if (g.isEmpty()) {
                ok = false;
                failure_ = kNotLaid;
            } else {
                made << g;
            }
        }
        pw->DrawLock(false);
        pw->FlickerFree(true);
        pw->ReDraw();
        // Connecting waits until the legs are laid, so that at an inner corner the pipes on both
        // sides exist.
        for (int k = 0; k < n; ++k)
            connectAt(pw, x[size_t(k)], y[size_t(k)], rec);
        for (const QString& g : made)
            mdlSelmHidePipe::RefreshGroupHiddenPipe(pw, g, false);
        refreshAround(pw, made);
        pw->ReDraw();
    } catch (...) {
        ok = false;
    }
    return ok;
}

// Lays the run with rounded corners. It extends the points by header pipes found at the ends, has
// the corners rounded, writes a pipe for each straight piece and then removes the pipes taken in.
bool clsCmdSWPipeAuto::LayRoundedRun(short row, int& n, std::vector<double>& x, std::vector<double>& y)
{
    ::Plotweaver* pw = control();
    n = std::min<int>(n, int(std::min(x.size(), y.size())));
    if (!pw || n < 2 || row < 0 || row > 1)
        return false;
    SavedState saved(pw);
    PwDocument& d = pw->Doc();
    bool ok = true;
    try {
        const bool sewer = sewerWork();
        const mdlSelmPipe::PipeRecord rec = runRecord(Settings.PipeRows[row], bar_);
        const short code = sewer ? 320 : 110;
        const double level = rec.PipeGL + rec.PipeHeight;
        // The points are changed on copies; x and y are replaced only at the end, so an early
        // return leaves them as they came.
        std::vector<double> rx(x.begin(), x.begin() + n), ry(y.begin(), y.begin() + n);
        // A header pipe snapped onto at an end, at the run's level, becomes part of the run.
        QString absorbed[2];
        mdlSelmPipe::PipeRecord absorbedRec[2];
        for (int e : {0, 1}) {
            QString& name = routeNames_[e];
            if (name.isEmpty())
                continue;
            mdlSelmPipe::PipeRecord old;
            // The same pipe at both ends is taken in once.
            if ((e == 1 && name.compare(absorbed[0], Qt::CaseInsensitive) == 0) ||
                !mdlPipeRound::TakeInHeaderPipe(name, e, level, rx, ry, old, pw)) {
                // A pipe that is not taken in loses its name here, so it is neither replaced nor
                // dropped further down.
                name.clear();
                continue;
            }
            absorbed[e] = name;
            absorbedRec[e] = old;
        }
        // The corner radius is the strip's joint-scale text; a radius that is not a positive
        // number is told rather than laying nothing without a word.
        double radius = 0;
        if (!bar_ || !mdlPanelRecords::IsNumber(bar_->cmbJointPartScale->currentText().trimmed(), radius) ||
            !(radius > 0)) {
            failure_ = QStringLiteral("曲げ半径（継ぎ手倍率）が正の数値ではありません。");
            return false;
        }
        int legCount = 0;
        std::vector<double> lx, ly;
        if (!mdlPipeRound::LayRoundedCorners(int(rx.size()), rx, ry, true, radius, legCount, lx, ly, rec, code)) {
            ok = false;
            failure_ = kNotLaid;
        }
        // legCount counts points, two to a piece: six points are three legs, and leg 1 runs from
        // point 2 to point 3.
        const int legs = legCount / 2;
        QStringList made, replacing;
        for (int k = 0; k < legs; ++k) {
            mdlSelmPipe::PipeRecord leg = rec;
            bool replaces = false;
            // The outer legs stand in for the pipes taken in, so they keep those pipes' records
            // and not the row's. If there is a single leg, the pipe at the start has precedence.
            if (k == 0 && !absorbed[0].isEmpty())
                leg = absorbedRec[0], replaces = true;
            else if (k == legs - 1 && !absorbed[1].isEmpty())
                leg = absorbedRec[1], replaces = true;
            leg.AxisType = 2;
            leg.StartX = lx[size_t(2 * k)], leg.StartY = ly[size_t(2 * k)];
            leg.EndX = lx[size_t(2 * k + 1)], leg.EndY = ly[size_t(2 * k + 1)];
            // The elements are created with the leg's true length, but the record is written with
            // 0. That is why the two calls stand here apart instead of going through layPipe.
            leg.DispLength = d.Get2PDist(leg.StartX, leg.StartY, leg.EndX, leg.EndY);
            QString group;
            int count = 0;
            std::vector<int> elms;
            if (mdlSelmPipe::CreatePipeElement(leg, code, pw, group, count, elms) && count > 0) {
                leg.BaseHeight = leg.PipeHeight;
                leg.DispLength = 0;
                if (mdlSelmPipe::WritePipeGroup(group, code, leg, pw)) {
                    made << group;
                    if (replaces)
                        replacing << group;
                    continue;
                }
            }
            ok = false;
            failure_ = kNotLaid;
        }
        pw->DrawLock(false);
        pw->FlickerFree(true);
        // The old pipes go after their replacements have been laid; if the run failed, the
        // caller's undo brings them back.
        mdlPipeRound::DropTakenInPipes(absorbed, pw);
        if (legs > 0) {
            for (int end : {0, 1}) {
                // Just the two outer ends are cut and connected here: with three legs these are
                // points 0 and 5.
                const size_t i = end == 0 ? 0 : size_t(2 * legs - 1);
                splitAt(pw, lx[i], ly[i]);
                if (!connectAt(pw, lx[i], ly[i], rec) && end == 1)
                    ok = false;
            }
        }
        for (const QString& g : made)
            mdlSelmHidePipe::RefreshGroupHiddenPipe(pw, g, false);
        if (!replacing.isEmpty()) {
            short kind = -1;
            mdlSelmHidePipe::RefreshHiddenPipes(pw, int(replacing.size()), replacing, kind, false, false);
        }
        // Hands back the straight pieces as laid, in pairs of points, which BuildAutoPiping needs
        // to find where branches meet the trunk.
        n = legCount;
        x = lx;
        y = ly;
        pw->ReDraw();
    } catch (...) {
        ok = false;
    }
    return ok;
}

// Picks the kind of run from the row's HeaderValue. The caller must know which it was: a rounded
// run replaces x and y with pairs of points, a straight one leaves them alone.
bool clsCmdSWPipeAuto::layBranchOrTrunk(short row, std::vector<double>& x, std::vector<double>& y)
{
    if (Settings.PipeRows[row].HeaderValue > 0.1) {
        int n = int(x.size());
        return LayRoundedRun(row, n, x, y);
    }
    return LayStraightRun(row, int(x.size()), x, y);
}

// Places one sump of the given settings row. ok is only ever set to false, so the caller sets it
// to true beforehand.
void clsCmdSWPipeAuto::placeSump(int row, double x, double y, bool& ok)
{
    ::Plotweaver* pw = control();
    // A copy, since style and position are filled in for this sump and the settings row serves for
    // further ones.
    mdlSelmPart::PartRecord rec = Settings.SumpRows[row];
    const mdlZsh::DrawAttrRecord& style = Settings.SumpStyles[row];
    rec.StyleAttr[0] = style.Color;
    rec.StyleAttr[1] = style.LineType;
    rec.StyleAttr[2] = style.LineWidth;
    rec.StyleAttr4 = style.TextColor;
    rec.X = x, rec.Y = y;
    short code = 400;
    QString group;
    int count = 0;
    std::vector<int> elms;
    if (!mdlSelmPart::CreatePartElement(rec, code, x, y, pw, group, count, elms) || count <= 0) {
        ok = false;
        failure_ = QStringLiteral("桝を配置できませんでした。");
        return;
    }
    for (int no : elms)
        pw->Doc().ElementByNo(no).Visible(true);
    if (!mdlSelmPart::WritePartGroup(group, code, rec, pw)) {
        ok = false;
        failure_ = QStringLiteral("桝を配置できませんでした。");
        return;
    }
    // With 0 here the sewer pipes under the sump are cut at its centre, so the trunk must already
    // be laid.
    if (style.Value18 == 0) {
        bool endCheck = true;
        if (!mdlSelmPipeSplit::SplitSewerPipesAt(pw, x, y, 0, 0, endCheck))
            ok = false;
    }
}

// Lays the trunk, then a branch to each fixture that can be read, then the sumps, each stage using
// the geometry of the one before. It returns false at the first stage that fails, and the caller
// takes the whole step back.
bool clsCmdSWPipeAuto::BuildAutoPiping(int nStartFixture)
{
    using namespace mdlAutoPipingPlan;
    ::Plotweaver* pw = control();
    if (!pw || x_.size() < 2 || nStartFixture < 0 || nStartFixture >= fixtures_.size())
        return false;
    PwDocument& d = pw->Doc();
    // Copies, because the start may move and the command's own route should stay as the user gave
    // it.
    std::vector<double> x = x_, y = y_;
    const int mode = bar_ ? bar_->Mode() : 0;
    auto placement = [&](const QString& group, Point& at) {
        short code = 0;
        mdlSelmPart::PartRecord part;
        if (!mdlSelmPart::ReadPartGroup(group, code, part, pw))
            return false;
        at = {part.X, part.Y};
        return true;
    };

    // 直行: the start moves to the foot of the start fixture's perpendicular on the first
    // segment's line, which may lie beyond either of its ends.
    Point start;
    if (mode == 0 && placement(fixtures_[nStartFixture], start)) {
        double fx = x[0], fy = y[0];
        // For a first segment (0,0)-(10,0) and a fixture at (-3,4) the start becomes (-3,0), which
        // lengthens the trunk to meet the fixture squarely.
        d.GetOnPoint(x[0], y[0], x[1], y[1], start.X, start.Y, fx, fy);
        x[0] = fx, y[0] = fy;
    }

    std::vector<Piece> pieces;
    {
        std::vector<double> px = x, py = y;
        const bool rounded = Settings.PipeRows[0].HeaderValue > 0.1;
        if (!layBranchOrTrunk(0, px, py))
            return false;
        if (!rounded) {
            px = x, py = y;
            // Neighbouring segments share a point, so the index goes up by one and three points
            // give two pieces. The rounded run below has pairs and goes up by two: four points
            // give pieces 0-1 and 2-3, without the corner between them.
            for (size_t k = 0; k + 1 < px.size(); ++k)
                pieces.push_back({{px[k], py[k]}, {px[k + 1], py[k + 1]}});
        } else {
            for (size_t k = 0; k + 1 < px.size(); k += 2)
                pieces.push_back({{px[k], py[k]}, {px[k + 1], py[k + 1]}});
        }
    }
    if (pieces.empty())
        return false;

    std::vector<Point> junctions;
    for (int f = 0; f < fixtures_.size(); ++f) {
        Point at;
        // A fixture whose record cannot be read is passed over without failing the piping.
        if (!placement(fixtures_[f], at))
            continue;
        Point foot;
        // In mode 1 the start fixture is joined to the trunk's very start, however far away it is;
        // other branches leave from the nearest foot on the trunk.
        if (f == nStartFixture && mode == 1)
            foot = pieces.front().Start;
        else if (!NearestFoot(pieces, at, foot))
            continue;
        std::vector<double> bx{foot.X, at.X}, by{foot.Y, at.Y};
        // The branch runs from trunk to fixture. Its first point lies on the trunk, and a straight
        // run cuts the trunk there.
        if (!layBranchOrTrunk(1, bx, by))
            return false;
        junctions.push_back(foot);
    }

    if (!sewerWork())
        return true;
    bool ok = true;
    // Sumps are planned once all branches are laid, since the plan needs the complete list of
    // junctions.
    for (const PlannedSump& s : PlanSumps(pieces, junctions)) {
        placeSump(s.Row, s.At.X, s.At.Y, ok);
        if (!ok)
            return false;
    }
    // Recalculation comes after the last sump, so that it takes in all the new ones.
    if (mdlWorkFile::Current().Sump.Triggers[4] != 0)
        mdlZshSump::RecalculateAllSumps();
    return true;
}
