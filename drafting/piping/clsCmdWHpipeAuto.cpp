/*
 * Lays one straight resin pipe from each chosen header outlet to a fixture. EventAction drives it
 * in two steps: the first accepted click fixes the header, each later one pairs a fixture with the
 * outlet numbered nextOutlet_, and nothing in the drawing is piped until the user confirms or the
 * last outlet is paired. LayResinPipes then works through the range from firstOutlet_ up to, but
 * not including, nextOutlet_, using the markers and records that PickHeaderOrFixture stored. When
 * the user chose to redo a header, ClearHeaderPiping must run before it. EndCommand resets this
 * state for the next header or closes the command.
 */
#include "clsCmdWHpipeAuto.h"

#include "PipingCommon.h"
#include "mdlPipingCommands.h"

#include "bars/frmDrawSpartWt.h"
#include "bars/mdlOCXInfArea.h"
#include "bars/StripCombo.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "special/mdlSelmPartWater.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlSelmUpkeep.h"
#include "sys/MessageService.h"

#include <QLabel>
#include <cmath>

using namespace pipingcmd;

namespace {
const QString kHeaderPrompt = QStringLiteral("自動配管元のヘッダーを指定してください");
const QString kFixturePrompt = QStringLiteral("配管接続先の部品を指定してください(右ｸﾘｯｸ:自動配管終了)");
const QString kCaption = QStringLiteral("樹脂配管 確認");
}  // namespace

// Suspends the grid with -1; EndCommand gives the matching +1 only when the command really ends,
// so restarting for another header leaves the grid suspended.
clsCmdWHpipeAuto::clsCmdWHpipeAuto()
{
    mdlManageCommand::SetCommandName(QStringLiteral("樹脂自動配管"));
    mdlManageCommand::SetGuidance(kHeaderPrompt);
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdWHpipeAuto::Execute(FrmDraw*)
{
    TakeCatalogEntryFromCaption();
    mdlOCXInfArea::OpenPipeAttributePanel(3);
    mdlOCXInfArea::ConfigurePipeAttributePanel(3, true, true);
    mdlOCXInfArea::CheckPipeAttributePanel();
    // The strip can be null, so its controls are touched only when it exists.
    if (frmDrawSpartWt* s = mdlOCXInfArea::WaterStrip()) {
        s->imnWsp[3]->hide();
        s->lblWsp[3]->hide();
    }
    return false;
}

// Looks up the outlet's marker circle and returns its centre. Gives false for an outlet outside
// outletMarkers_ or one whose element number is not positive, so callers may pass nextOutlet_
// without checking it.
bool clsCmdWHpipeAuto::outletCentre(short outlet, double& x, double& y) const
{
    ::Plotweaver* pw = control();
    if (outlet < 0 || size_t(outlet) >= outletMarkers_.size() || outletMarkers_[size_t(outlet)] <= 0)
        return false;
    double r = 0;
    return pw->Doc().ElementByNo(outletMarkers_[size_t(outlet)]).GetCircleData(x, y, r);
}

// Returns true only for EvtEnd, which drops any fixtures paired but not yet piped. Laying pipes
// finishes with a restart, so the command stays ready for the next header.
bool clsCmdWHpipeAuto::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                   double& dY)
{
    psys::HourglassCursor hourglass;
    bool restart = false, end = false, failed = false;
    ::Plotweaver* pw = control();
    try {
        if (nEvtID == EvtEnd) {
            end = true;
        } else if (nEvtID == EvtButtonDown && pickStep_ == 0) {
            if (isPick(nButton)) {
                redoHeader_ = false;
                // Work on copies, because PickHeaderOrFixture replaces the coordinates with the
                // centre of the next outlet, where the rubber band has to start. The caller's dX
                // and dY stay as they were.
                double x = dX, y = dY;
                if (PickHeaderOrFixture(x, y)) {
                    mdlZshRubber::SetRubberBand(pw, 1, x, y, 1);
                    mdlManageCommand::SetGuidance(kFixturePrompt);
                    pickStep_ = 1;
                } else {
                    psys::Beep();
                }
            }
        } else if (nEvtID == EvtButtonDown && pickStep_ == 1) {
            if (isConfirm(nButton)) {
                // Equal numbers mean no fixture has been paired yet: the confirm only beeps and
                // the command goes back to choosing a header.
                if (firstOutlet_ < nextOutlet_) {
                    // Old pipes are removed only now, not when the user answers the redo question,
                    // so leaving the command before this point keeps the existing piping.
                    if (redoHeader_)
                        ClearHeaderPiping(headerName_);
                    failed = !LayResinPipes();
                } else {
                    psys::Beep();
                }
                restart = true;
            } else if (isPick(nButton)) {
                double x = dX, y = dY;
                if (!PickHeaderOrFixture(x, y)) {
                    // A missed fixture keeps the step and the outlet, so the user can simply click
                    // again.
                    psys::Beep();
                } else if (nextOutlet_ >= outletCount_) {
                    // The last outlet has its fixture, so the pipes are laid without waiting for a
                    // confirm.
                    if (redoHeader_)
                        ClearHeaderPiping(headerName_);
                    failed = !LayResinPipes();
                    restart = true;
                } else {
                    pw->SetAngleMode(false);
                    mdlZshRubber::SetRubberBand(pw, 1, x, y, 1);
                }
            }
        } else if (nEvtID == EvtText && cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0) {
            // With a fixture paired, Restart takes back just the latest one; with none, it starts
            // over from the header.
            if (pickStep_ == 1 && firstOutlet_ < nextOutlet_) {
                pw->ResetRubber();
                // nextOutlet_ is the outlet still waiting, so the latest pair sits one below it.
                // With outlets 1 and 2 paired it is 3; it drops to 2 and entry 2 is erased.
                --nextOutlet_;
                int count = 0;
                if (auto it = targetNames_.find(nextOutlet_); it != targetNames_.end()) {
                    mdlZsh::SelectGroupElementsByType(it->second, count, -1, 0, &pw->Doc());
                    targetNames_.erase(it);
                    targetRecords_.erase(nextOutlet_);
                }
                if (count > 0)
                    pw->ReDraw();
                double x = 0, y = 0;
                pw->SetAngleMode(false);
                if (outletCentre(nextOutlet_, x, y))
                    mdlZshRubber::SetRubberBand(pw, 1, x, y, 1);
            } else {
                restart = true;
            }
        }
    } catch (...) {
    }
    if (failed)
        psys::MessageBox(QStringLiteral("部品配置に失敗しました。"), QStringLiteral("樹脂配管 不正"),
                         psys::MB_OK | psys::MB_ICONEXCLAMATION);
    // A separate block, so that the reset still runs after an exception in the handling above, and
    // an exception from the reset itself does not escape.
    try {
        if (end)
            EndCommand(true);
        else if (restart)
            EndCommand(false);
    } catch (...) {
    }
    return end;
}

// Serves both steps, chosen by pickStep_. On entry x and y are the clicked point; on success they
// hold the centre of the next outlet, or stay at the click when no outlet is left.
bool clsCmdWHpipeAuto::PickHeaderOrFixture(double& x, double& y)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    const bool lock = pw->DrawLock();
    d.ClearElementMask();
    // Only a header pick clears the selection; fixtures are added to it, so the header and
    // everything paired so far stay highlighted.
    if (pickStep_ == 0)
        d.ClearSelect();
    bool ok = false, selected = false;
    try {
        // The checks sit in a lambda so that an early return still reaches the code below that
        // restores the draw lock.
        [&] {
            int count = 0;
            QStringList parts;
            const bool header = pickStep_ == 0;
            if (!mdlSelmPartWater::FindWaterPartsAt(pw, x, y, false, header ? 1 : 0, header ? 2 : 1, count, parts) ||
                parts.isEmpty())
                return;
            const QString name = parts.first();
            short code = 0;
            mdlSelmPart::PartRecord rec;
            mdlSelmPart::Definition def;
            if (!mdlSelmPart::ReadPartGroup(name, code, rec, pw, true, true, &def))
                return;
            if (header) {
                int m = 0, highest = -1;
                std::vector<int> markers(256, 0);
                if (!mdlSelmPart::GetPartMarkerElements(pw, name, m, highest, markers))
                    return;
                const int dCount = def.Views.isEmpty() ? 0 : int(def.Views.first().BaseX.size());
                if (m < dCount || dCount <= 0)
                    return;
                short first = 1;
                int counted = 0;
                for (int k = 0; k < m; ++k) {
                    const int no = k < int(markers.size()) ? markers[size_t(k)] : 0;
                    if (no <= 0)
                        return;
                    // An unreadable marker is skipped rather than refused, but it is not counted,
                    // so the comparison with dCount below still rejects a header that lacks one.
                    short index = 0, sub = 0;
                    if (!mdlSelmPart::ReadPartMarker(pw, no, index, 1, &sub))
                        continue;
                    // Marker index and list position must agree, since the position is used as the
                    // outlet number from here on.
                    if (index != k)
                        return;
                    ++counted;
                    // A negative sub value marks an outlet as piped. The search resumes after the
                    // highest such outlet: with 1 and 3 piped, first becomes 4 and outlet 2 is not
                    // offered.
                    if (sub < 0)
                        first = short(std::max<int>(first, index + 1));
                }
                if (counted != dCount)
                    return;
                if (first > 1) {
                    const QString q = first >= dCount
                                          ? QStringLiteral("指定のヘッダは既に全口配管済です。配管をやり直しますか？")
                                          : QStringLiteral("指定のヘッダは途中まで配管されています。配管を1からやり直しますか？");
                    if (psys::MessageBox(q, kCaption, psys::MB_YESNO | psys::MB_ICONQUESTION) == psys::IDYES) {
                        first = 1;
                        redoHeader_ = true;
                    }
                }
                // Outlets run from 1 to dCount - 1, as marker 0 is not used for one. With dCount 5
                // and first 3, outlets 3 and 4 remain; first 5 means none is left, which is also
                // the result when the user declines to redo a full header.
                if (first >= dCount)
                    return;
                outletCount_ = short(dCount);
                firstOutlet_ = first;
                headerName_ = name;
                headerRecord_ = rec;
                nextOutlet_ = first;
                outletMarkers_.assign(markers.begin(), markers.begin() + m);
                targetNames_.clear();
                targetRecords_.clear();
            } else {
                if (code != 200)
                    return;
                targetNames_[nextOutlet_] = name;
                targetRecords_[nextOutlet_] = rec;
                ++nextOutlet_;
            }
            // After the last fixture nextOutlet_ equals outletCount_ and there is no further
            // centre to look up.
            if (nextOutlet_ < outletCount_ && !outletCentre(nextOutlet_, x, y))
                return;
            int count2 = 0;
            mdlZsh::SelectGroupElementsByType(name, count2, 0, 0, &d);
            selected = count2 > 0;
            ok = true;
        }();
    } catch (...) {
        ok = false;
    }
    pw->DrawLock(lock);
    if (selected)
        pw->ReDraw();
    return ok;
}

// Lays each pair independently: a failing one makes the result false, but the remaining outlets
// are still piped.
bool clsCmdWHpipeAuto::LayResinPipes()
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    SavedState saved(pw);
    mdlSelmPipe::PipeRecord rec;
    short code = 0;
    if (!mdlSelmPipe::InitPipeRecordFromCommand(rec, code))
        return false;
    double value = 0;
    mdlSelmPipe::PipeRecord bar;
    // Panel values replace the whole record, so the header's height and supply kind have to be set
    // after this.
    if (mdlOCXInfArea::GetPanelPipeRecord(bar, value))
        rec = bar;
    rec.PipeHeight = headerRecord_.Height;
    rec.SupplyKind = headerRecord_.SupplyKind;
    rec.PartScale = 1;
    rec.AxisType = 2;
    bool ok = true;
    QStringList made;
    std::vector<std::pair<double, double>> starts, ends;
    try {
        for (short i = firstOutlet_; i < nextOutlet_; ++i) {
            double sx = 0, sy = 0;
            if (!outletCentre(i, sx, sy)) {
                ok = false;
                continue;
            }
            const auto t = targetRecords_.find(i);
            if (t == targetRecords_.end()) {
                ok = false;
                continue;
            }
            int mc = 0, highest = -1;
            std::vector<int> markers(256, 0);
            double ex = 0, ey = 0, r = 0;
            // The pipe ends at the fixture's base point, found by using BasePointId as an index
            // into its markers; the range check must come before the lookup.
            const int id = t->second.BasePointId;
            if (!mdlSelmPart::GetPartMarkerElements(pw, targetNames_[i], mc, highest, markers) || id < 0 ||
                id > highest || markers[size_t(id)] <= 0 || !d.ElementByNo(markers[size_t(id)]).GetCircleData(ex, ey, r)) {
                ok = false;
                continue;
            }
            mdlSelmPipe::PipeRecord leg = rec;
            leg.StartX = sx, leg.StartY = sy, leg.EndX = ex, leg.EndY = ey;
            leg.BaseHeight = leg.PipeHeight;
            leg.DispLength = 0;
            const QString g = layPipe(pw, leg, 110);
            if (g.isEmpty()) {
                ok = false;
                continue;
            }
            // made, starts and ends are filled together and only for pipes that exist, so one
            // index fits all three in the loop below.
            made << g;
            starts.push_back({sx, sy});
            ends.push_back({ex, ey});
            short index = 0;
            // Writes the -1 that PickHeaderOrFixture reads as piped, and only after the pipe
            // exists, so an outlet whose pipe failed is still offered next time.
            if (!mdlSelmPart::ReadPartMarker(pw, outletMarkers_[size_t(i)], index) ||
                !mdlSelmPart::WritePartMarker(outletMarkers_[size_t(i)], index, pw, -1))
                ok = false;
        }
        // Every pipe that was laid gets its connections and masks, whatever became of the others.
        pw->DrawLock(false);
        pw->FlickerFree(true);
        pw->ReDraw();
        for (size_t k = 0; k < made.size(); ++k) {
            mdlSelmPipe::UpdatePipeConnections(pw, starts[k].first, starts[k].second, QStringLiteral("True"), QString(),
                                               false, 0, true, false);
            mdlSelmPipe::UpdatePipeConnections(pw, ends[k].first, ends[k].second, QStringLiteral("True"), QString(),
                                               false, 0, true, false);
            pw->ReDraw();
        }
        refreshAround(pw, made);
    } catch (...) {
        ok = false;
    }
    pw->ReDraw();
    return ok;
}

// Deletes the pipes that end at the header's outlets, marks those outlets free again, then repairs
// what the deleted pipes were joined to at both ends.
void clsCmdWHpipeAuto::ClearHeaderPiping(const QString& header)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    int m = 0, highest = -1;
    std::vector<int> markers(256, 0);
    if (!mdlSelmPart::GetPartMarkerElements(pw, header, m, highest, markers))
        return;
    // Both ends of each deleted pipe are noted beforehand, because the record is gone once the
    // group is deleted.
    struct End { double x, y, level; short code; };
    std::vector<End> points;
    for (int k = 1; k <= highest; ++k) {
        const int no = markers[size_t(k)];
        double cx = 0, cy = 0, r = 0;
        if (no <= 0 || !d.ElementByNo(no).GetCircleData(cx, cy, r))
            continue;
        int count = 0;
        QStringList pipes;
        mdlSelmPipeWater::FindWaterPipesAt(pw, cx, cy, 2, 0, count, pipes, false, 0, 0, 0);
        for (const QString& p : pipes) {
            short code = 0;
            mdlSelmPipe::PipeRecord rec;
            if (!mdlSelmPipe::ReadPipeGroup(p, code, rec, pw))
                continue;
            // The search may also return pipes that do not end here; only one with an end within
            // 0.1 of the outlet centre on both axes is deleted.
            auto at = [&](double px, double py) { return std::fabs(px - cx) < 0.1 && std::fabs(py - cy) < 0.1; };
            if (!at(rec.StartX, rec.StartY) && !at(rec.EndX, rec.EndY))
                continue;
            points.push_back({rec.StartX, rec.StartY, rec.PipeHeight + rec.PipeGL, code});
            // A sloped pipe has its own end height. With PipeHeight 100, EpntHeight 80 and PipeGL
            // 50, the start level is 150 and the end level 130; without slope both are 150.
            points.push_back(
                {rec.EndX, rec.EndY, (rec.SlopeFlg == 1 ? rec.EpntHeight : rec.PipeHeight) + rec.PipeGL, code});
            mdlZsh::DeleteGroupWithRecord(&d, p, true);
        }
        short index = 0;
        // Done for outlets without a pipe too, so that no negative value remains and all of them
        // count as free.
        if (mdlSelmPart::ReadPartMarker(pw, no, index))
            mdlSelmPart::WritePartMarker(no, index, pw, 1);
    }
    // Runs after all deletions, so joints and connections are worked out from the pipes that
    // remain.
    for (const End& e : points) {
        mdlSelmPipeWater::RemoveRedundantJointAt(pw, e.x, e.y, QString());
        mdlSelmPipe::UpdatePipeConnections(pw, e.x, e.y, QString(), QString(), true, e.level, false, false);
    }
    std::vector<short> codes;
    std::vector<double> xs, ys;
    for (const End& e : points) {
        codes.push_back(e.code);
        xs.push_back(e.x);
        ys.push_back(e.y);
    }
    if (!points.empty())
        mdlSelmUpkeep::UpdatePipesAtPoints(pw, int(points.size()), codes, xs, ys);
    for (const End& e : points)
        mdlSelmPipe::RebuildPipeJointAt(e.x, e.y, pw, false, 1);
}

// Clears the state of both steps. redoHeader_ is left alone, as the next header click resets it
// before use.
void clsCmdWHpipeAuto::EndCommand(bool bEnd)
{
    mdlPipingCommands::ResetControlState(1);
    pickStep_ = nextOutlet_ = outletCount_ = firstOutlet_ = 0;
    headerName_.clear();
    headerRecord_ = {};
    targetNames_.clear();
    targetRecords_.clear();
    outletMarkers_.clear();
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, control());
        mdlOCXInfArea::ConfigurePipeAttributePanel(0, true, true);
    } else {
        // Each header's work begins as a new document command.
        if (::Plotweaver* pw = control())
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kHeaderPrompt);
    }
    redraw();
}
