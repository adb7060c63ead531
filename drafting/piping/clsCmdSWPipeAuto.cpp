/*
 * Runs the dialogue that gathers everything automatic piping needs and then has it laid.
 * EventAction is driven by step_: 0 takes the start point, 1 the route, 2 and 3 the fixtures by
 * click or window, 4 adds or removes fixtures, and 5 takes the fixture joined to the start. The
 * route lives in x_ and y_, with a preview line in the document for each segment, and the chosen
 * fixtures live in fixtures_ and are shown as the document's selection. The last click removes the
 * previews, opens one undo step and calls BuildAutoPiping. EndCommand clears this state, either to
 * finish or to begin again.
 */
#include "clsCmdSWPipeAuto.h"

#include "PipingCommon.h"
#include "mdlPipingCommands.h"

#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "settings/mdlToolboxCatalog.h"
#include "bars/frmDrawPipeAuto.h"
#include "bars/mdlPanelRecords.h"
#include "envdialogs/mdlDialogHost.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPartSewer.h"
#include "special/mdlSelmPartWater.h"
#include "special/mdlZshSpecialPick.h"
#include "sys/MessageService.h"

#include <algorithm>
#include <cmath>

using namespace pipingcmd;

namespace {
const QString kStart = QStringLiteral("配置始点を指定してください");
const QString kRoute = QStringLiteral("配置終点を指定してください(右ｸﾘｯｸ:指定終了)");
const QString kFixtures = QStringLiteral("接続器具または領域1点目を指定してください");
const QString kWindow = QStringLiteral("領域の2点目を指定してください");
const QString kToggle = QStringLiteral("追加または解除する器具を指定してください");
const QString kJoined = QStringLiteral("配置始点と接続する器具を指定してください");
// Distance at which a second point is set to turn an angle into a line for the intersections of a
// locked pick.
constexpr double kReach = 100;

bool sewerWork() { return mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer; }

bool isFixtureCode(int code)
{
    // Both ends of the sewer range count, so 400 and 431 pass and 432 does not; other work takes
    // 200 and 201 alone.
    return sewerWork() ? (code >= 400 && code <= 431) : (code == 200 || code == 201);
}

}  // namespace

clsCmdSWPipeAuto::clsCmdSWPipeAuto()
{
    // Room for 101 points spares reallocation but is no limit, since push_back still grows the
    // vectors.
    x_.reserve(101);
    y_.reserve(101);
    mdlManageCommand::SetCommandName(QStringLiteral("自動配管"));
    mdlManageCommand::SetGuidance(kStart);
}

clsCmdSWPipeAuto::~clsCmdSWPipeAuto()
{
    // A command dropped from the stack takes its strip with it.
    if (bar_) {
        // The host lets go of the strip before it is deleted. bar_ is a QPointer and turns null if
        // the strip was destroyed elsewhere, so it is not deleted twice.
        mdlDialogHost::ReleaseDockedDialog();
        delete bar_.data();
    }
}

bool clsCmdSWPipeAuto::LoadAutoPipingSettings() { return mdlPipeAutoSettings::LoadAutoPipingSettings(Settings); }

// Returns true when the command is already over and false to go on with events, as EventAction
// does. The settings must load first, because the preview and the laying read their pipe rows.
bool clsCmdSWPipeAuto::Execute(FrmDraw*)
{
    // The loader has told the user what is missing.
    if (!LoadAutoPipingSettings())
        return true;
    keyInput(true);
    bar_ = new frmDrawPipeAuto();
    mdlDialogHost::DockDialog(bar_, 0);
    mdlManageCommand::SetCommandName(QStringLiteral("自動配管"));
    mdlManageCommand::SetGuidance(kStart);
    return false;
}

// Turns a pick into a route point: a special element at the place wins, then the ordinary snap.
// False means another button or no point found, and x and y then hold nothing to use.
bool clsCmdSWPipeAuto::resolve(short nButton, const QString& cString, double& x, double& y)
{
    if (!isPick(nButton))
        return false;
    // While the direction is locked the last mouse position stands in for the event's coordinates;
    // replayed snaps and typed points keep their own.
    if (lock_ && cString != CommandKeyword::SnapReplay && cString != CommandKeyword::TypedPoint)
        x = curX_, y = curY_;
    // The start point names its element in slot 0 and later picks share slot 1. The rounded run
    // reads the two slots as the pipes at the start and end of the route.
    const int slot = x_.empty() ? 0 : 1;
    short partPoint = 0;
    int marker = 0;
    QString part;
    const double rx = x_.empty() ? 0 : x_.back(), ry = y_.empty() ? 0 : y_.back();
    // The search works on copies, so a miss leaves the picked position intact for the snap below.
    double px = x, py = y;
    if (mdlZshSpecialPick::PickSpecialElementPoint(px, py, partPoint, 0, rx, ry, rx, ry, 0, routeNames_[slot], marker,
                                                   part, QString())) {
        x = px, y = py;
        return true;
    }
    double sx = x, sy = y;
    if (!mdlZshSnap::SnapPoint(sx, sy, true, control(), 0, lock_ ? 1 : 0))
        return false;
    x = sx, y = sy;
    return true;
}

// Locks the next segment to the direction from the last route point to the cursor, or frees it
// again. It needs at least one route point, which step 1 guarantees.
void clsCmdSWPipeAuto::toggleLock()
{
    ::Plotweaver* pw = control();
    // The last input point is replaced by one at the same place, with or without the angle limit,
    // so the number of input points stays the same.
    mdlManageCommand::RemoveInputPoint();
    const double lx = x_.back(), ly = y_.back();
    if (lock_) {
        mdlManageCommand::AddInputPoint(-1, lx, ly, 0, false, 0, 0, 0);
        pw->CursorFree(0);
        lock_ = false;
        return;
    }
    double cx = curX_, cy = curY_;
    pw->GetCurPos(cx, cy);
    // The angle is kept in degrees: from (0,0) with the cursor at (10,10) it is 45. The pick in
    // step 1 converts it to radians.
    lockAngle_ = pw->Doc().GetVectAngle(cx - lx, cy - ly);
    mdlManageCommand::AddInputPoint(-1, lx, ly, 0, true, lockAngle_, 180, 0);
    pw->CursorFree(1);
    lock_ = true;
}

// Draws the segment as a real line in the document, in the style the trunk will have. Its number
// is kept so that it can be deleted before laying or at the end.
void clsCmdSWPipeAuto::drawPreview(double x1, double y1, double x2, double y2)
{
    const mdlSelmPipe::PipeRecord& trunk = Settings.PipeRows[0];
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    // This record is shared, so it is reset first to keep values of an earlier use out of the
    // style lookup.
    a = mdlZsh::SpecialAttrRecord{};
    const bool bends = trunk.HeaderValue > 0.1;
    // These are the codes the trunk is laid with: for sewer 320 with rounded corners and 300
    // without, otherwise 110 and 100. The 0.1 threshold is the same as in the laying and must
    // change with it.
    a.TypeCode = sewerWork() ? (bends ? 320 : 300) : (bends ? 110 : 100);
    a.HotWater = trunk.SupplyKind;
    a.Name = trunk.PipeName;
    a.Kind = trunk.PutKind;
    a.Diameter = trunk.Diameter;
    mdlZsh::DrawAttrRecord style;
    const bool styled = mdlZsh::GetSpecialElementStyle(style);
    PwDocument& d = control()->Doc();
    d.PushAttr();
    if (styled)
        mdlZsh::ApplyStyleLineAttributes(d, style);
    // One number per segment, in route order: three points have two previews, and taking back a
    // point drops the last one.
    preview_.push_back(d.AddLine(x1, y1, x2, y2));
    d.PopAttr();
    redraw();
}

// Collects the group names at the point or in the window, keeps those with a fixture code that are
// not joint parts, and then either looks one up or toggles them. False is returned when the window
// selection fails, before the list is touched.
bool clsCmdSWPipeAuto::UpdateFixtureSelection(const std::vector<double>& x, const std::vector<double>& y, bool find,
                                              int& foundIndex)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    foundIndex = -1;
    QStringList found;
    int count = 0;
    // Two equal corners mean a click, which searches for parts at that point; differing corners
    // mean a window. A lookup uses the first point alone.
    if (find || (x.size() >= 2 && std::fabs(x[0] - x[1]) < 1e-9 && std::fabs(y[0] - y[1]) < 1e-9)) {
        if (sewerWork())
            mdlSelmPartSewer::FindSewerPartsAt(pw, x[0], y[0], false, 0, 0, count, found);
        else
            mdlSelmPartWater::FindWaterPartsAt(pw, x[0], y[0], false, 1, 1, count, found);
    } else {
        PwElements picked;
        if (!mdlZshSelect::SelectAtPoint(x, y, count, picked, pw))
            return false;
        for (int i = 0; i < picked.Count(); ++i) {
            const QString g = picked.Item(i).GetGroupData();
            // Several picked elements can belong to one group. Listing the group once matters,
            // because a second entry would toggle it straight back.
            if (!g.isEmpty() && !found.contains(g, Qt::CaseInsensitive))
                found << g;
        }
    }
    QStringList fixtures;
    for (const QString& g : found) {
        if (!isFixtureCode(d.GroupRecordElement(g).GetUserAreaInt(0)))
            continue;
        // Joint parts are never connected.
        short code = 0;
        mdlSelmPart::PartRecord part;
        // A group whose part record cannot be read stays a candidate; it is dropped here only when
        // the record was read and carries the joint mark.
        if (mdlSelmPart::ReadPartGroup(g, code, part, pw) && part.JointPartMark == 1)
            continue;
        fixtures << g;
    }
    if (find) {
        for (const QString& g : fixtures) {
            // The index refers to fixtures_, not to the parts found here, and the first part that
            // is in the list decides.
            const int i = int(fixtures_.indexOf(g));
            if (i >= 0) {
                foundIndex = i;
                break;
            }
        }
        return true;
    }
    // With A and B in the list, a window over B and C leaves A and C. The document selection is
    // changed alongside, because the steps judge by its count whether fixtures are chosen.
    for (const QString& g : fixtures) {
        int n = 0;
        if (fixtures_.contains(g)) {
            fixtures_.removeAll(g);
            mdlZsh::SelectGroupElementsByType(g, n, -1, 0, &d);
        } else {
            fixtures_ << g;
            mdlZsh::SelectGroupElementsByType(g, n, 0, 0, &d);
        }
    }
    return true;
}

// Picks the step after a selection: none left goes back to step 2, add mode goes to 4 for more
// toggling, and otherwise 5 asks for the start fixture at once.
void clsCmdSWPipeAuto::afterSelection(double, double)
{
    ::Plotweaver* pw = control();
    if (pw->Doc().SelectedElements().Count() == 0) {
        pw->ResetRubber();
        mdlManageCommand::SetGuidance(kFixtures);
        step_ = 2;
        return;
    }
    pw->ResetRubber();
    const bool add = mdlSystemSettings::SelectionAddMode() == 1;
    mdlManageCommand::SetGuidance(add ? kToggle : kJoined);
    step_ = add ? 4 : 5;
}

// Handles one event according to step_ and returns true once the command is over. Ending and
// restarting are only noted in flags here and carried out after the handling.
bool clsCmdSWPipeAuto::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                   double& dY)
{
    psys::HourglassCursor hourglass;
    bool restart = false, end = false;
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    try {
        if (nEvtID == EvtEnd) {
            end = true;
        } else if (nEvtID == EvtMove) {
            // Kept for the direction lock, which takes its picks from here.
            curX_ = dX, curY_ = dY;
        } else if (nEvtID == EvtText) {
            const bool restartKey = cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0;
            // A new selection mode makes the choice begun under the old one void, so it starts
            // over; the route stays.
            if ((step_ == 2 || step_ == 3) && cString == CommandKeyword::SelectModeChanged) {
                pw->ResetRubber();
                d.ClearSelect();
                fixtures_.clear();
                mdlManageCommand::SetGuidance(kFixtures);
                step_ = 2;
            } else if (restartKey && lock_) {
                mdlManageCommand::RemoveInputPoint();
                mdlManageCommand::AddInputPoint(-1, x_.back(), y_.back(), 0, false, 0, 0, 0);
                pw->CursorFree(0);
                lock_ = false;
            } else if (restartKey && x_.size() >= 2) {
                if (step_ == 1) {
                    if (!preview_.empty()) {
                        const int last = preview_.back();
                        preview_.pop_back();
                        // The line may have been deleted by other means already, so its state is
                        // checked before it is deleted.
                        if (last > 0 && !d.IsDeleted(last))
                            d.Delete(1, {last});
                    }
                    x_.pop_back();
                    y_.pop_back();
                    mdlManageCommand::RemoveInputPoint();
                    mdlZshRubber::SetRubberBand(pw, 1, x_.back(), y_.back(), 1);
                    mdlManageCommand::SetGuidance(kRoute);
                    redraw();
                } else if (step_ == 2) {
                    mdlZshRubber::SetRubberBand(pw, 1, x_.back(), y_.back(), 1);
                    mdlManageCommand::SetGuidance(kRoute);
                    step_ = 1;
                } else {
                    pw->ResetRubber();
                    d.ClearSelect();
                    fixtures_.clear();
                    mdlManageCommand::SetGuidance(kFixtures);
                    step_ = 2;
                }
            } else if (restartKey) {
                restart = true;
            }
        } else if (nEvtID == EvtButtonDown) {
            double x = dX, y = dY;
            if (step_ == 0) {
                if (resolve(nButton, cString, x, y)) {
                    // assign leaves exactly one point whatever was there before, and x_ and y_
                    // stay equally long.
                    x_.assign(1, x);
                    y_.assign(1, y);
                    mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
                    mdlZshRubber::SetRubberBand(pw, 1, x, y, 1);
                    mdlManageCommand::SetGuidance(kRoute);
                    step_ = 1;
                    lock_ = false;
                    mdlPipingCommands::SetFreeCursorMode(true);
                } else {
                    psys::Beep();
                }
            } else if (step_ == 1) {
                if (isPan(nButton)) {
                    toggleLock();
                } else if (isConfirm(nButton)) {
                    // A trunk needs at least one segment, so confirming with the start point alone
                    // only beeps.
                    if (x_.size() >= 2) {
                        mdlManageCommand::AddInputPoint(0, x_.back(), y_.back(), 0, false, 0, 0, 0);
                        pw->ResetRubber();
                        mdlManageCommand::SetGuidance(kFixtures);
                        step_ = 2;
                    } else {
                        psys::Beep();
                    }
                } else if (resolve(nButton, cString, x, y)) {
                    if (lock_) {
                        double ref = 0, stepAngle = 0;
                        if (ICommandHost* h = mdlManageCommand::CommandHost())
                            h->SettingsAngleGuide(ref, stepAngle);
                        // Lines through the pick along the guide angle and at right angles to it
                        // are cut with the locked line, and the cut nearer to the last point wins.
                        // From (0,0) locked at 45 with guide angle 0, a pick at (30,20) has cuts
                        // at (20,20) and (30,30); with both found, (20,20) is taken.
                        const double lx = x_.back(), ly = y_.back(), t = mdlGeometry::DegToRad(lockAngle_);
                        const std::vector<double> dir{lx, ly, lx + kReach * std::cos(t), ly + kReach * std::sin(t)};
                        double b1x, b1y, b2x, b2y, i1x = 0, i1y = 0, i2x = 0, i2y = 0;
                        d.GetAngPos(x, y, ref, kReach, b1x, b1y);
                        d.GetAngPos(x, y, ref + 90, kReach, b2x, b2y);
                        const bool h1 = mdlGeometry::GetIntersection(2, dir, 2, {x, y, b1x, b1y}, i1x, i1y, -1, &d);
                        const bool h2 = mdlGeometry::GetIntersection(2, dir, 2, {x, y, b2x, b2y}, i2x, i2y, -1, &d);
                        // If neither line gives a cut, the pick is used as it is.
                        double vx = x, vy = y;
                        if (h1 && h2) {
                            const bool second = d.Get2PDist(lx, ly, i2x, i2y) < d.Get2PDist(lx, ly, i1x, i1y);
                            vx = second ? i2x : i1x, vy = second ? i2y : i1y;
                        } else if (h1 || h2) {
                            vx = h1 ? i1x : i2x, vy = h1 ? i1y : i2y;
                        }
                        pw->CursorFree(0);
                        lock_ = false;
                        // Once the point has moved off the pick it no longer lies where the named
                        // pipe was snapped, so that pipe must not be joined to the end of the run.
                        if (d.Get2PDist(vx, vy, x, y) > 0.001)
                            routeNames_[1].clear();
                        x = vx, y = vy;
                    }
                    // Points closer than 0.25 to the last one are refused, which keeps segments of
                    // almost no length out of the route.
                    if (d.Get2PDist(x_.back(), y_.back(), x, y) < 0.25) {
                        psys::Beep();
                    } else {
                        const double px = x_.back(), py = y_.back();
                        x_.push_back(x);
                        y_.push_back(y);
                        drawPreview(px, py, x, y);
                        mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
                        mdlZshRubber::SetRubberBand(pw, 1, x, y, 1);
                        mdlManageCommand::SetGuidance(kRoute);
                    }
                }
            } else if (step_ == 2 && isPick(nButton)) {
                // Fixture clicks use the raw position without snapping. It is stored at once,
                // since it becomes the first window corner if no fixture is hit.
                cornerX_ = x, cornerY_ = y;
                int index = -1;
                if (!UpdateFixtureSelection({x, x}, {y, y}, false, index))
                    d.ClearSelect();
                if (d.SelectedElements().Count() > 0) {
                    afterSelection(x, y);
                } else {
                    pw->ResetRubber();
                    pw->SetFixedPoint(1, x, y);
                    pw->SetRubber(7);
                    mdlManageCommand::SetGuidance(kWindow);
                    step_ = 3;
                }
            } else if (step_ == 3 && isPick(nButton)) {
                // A second corner this close would give no usable window; step 3 goes on and waits
                // for another.
                if (d.Get2PDist(cornerX_, cornerY_, x, y) < 0.25) {
                    psys::Beep();
                } else {
                    int index = -1;
                    if (!UpdateFixtureSelection({cornerX_, x}, {cornerY_, y}, false, index))
                        d.ClearSelect();
                    afterSelection(x, y);
                }
            } else if (step_ == 4) {
                if (isConfirm(nButton)) {
                    if (d.SelectedElements().Count() == 0) {
                        psys::Beep();
                    } else {
                        mdlManageCommand::SetGuidance(kJoined);
                        step_ = 5;
                    }
                } else if (isPick(nButton)) {
                    int index = -1;
                    if (!UpdateFixtureSelection({x, x}, {y, y}, false, index))
                        d.ClearSelect();
                }
            } else if (step_ == 5 && isPick(nButton)) {
                int index = -1;
                UpdateFixtureSelection({x, x}, {y, y}, true, index);
                // A click that hits none of the chosen fixtures is ignored and step 5 goes on
                // waiting.
                if (!preview_.empty() && index >= 0) {
                    // The previews go before the step opens, so that undoing it brings none back.
                    mdlZsh::DeleteLiveElements(d, preview_);
                    preview_.clear();
                    d.ClearSelect();
                    // The whole piping is one undo step, taken back when any of it failed.
                    d.BeginCmd();
                    // Cleared so that the message shown on failure cannot come from an earlier
                    // attempt.
                    failure_.clear();
                    bool laid = false;
                    try {
                        laid = BuildAutoPiping(index);
                    } catch (...) {
                        laid = false;
                    }
                    if (!laid) {
                        // Undo removes whatever was laid before the failure, and clearing redo
                        // keeps the half-finished piping from being brought back.
                        d.Undo();
                        d.ClearRedo();
                        psys::MessageBox(failure_.isEmpty() ? QStringLiteral("自動配管に失敗しました。") : failure_,
                                         QStringLiteral("自動配管 不正"), psys::MB_OK | psys::MB_ICONEXCLAMATION);
                    }
                    if (bar_)
                        bar_->AddScaleHistory();
                    // The command ends whether or not the piping was laid.
                    end = true;
                }
            }
        }
    } catch (...) {
    }
    // Kept apart from the handling above, so that an end noted before an exception is still
    // carried out. End wins over restart.
    try {
        if (end)
            EndCommand(true);
        else if (restart)
            EndCommand(false);
    } catch (...) {
    }
    return end;
}

// Puts the command back to its empty state. With bEnd the strip and key input go too; without it
// the strip and the loaded settings stay, and the user is asked for a new start point.
void clsCmdSWPipeAuto::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    if (pw) {
        // Previews are real lines and would remain in the drawing if the command ended without
        // deleting them.
        mdlZsh::DeleteLiveElements(pw->Doc(), preview_);
        pw->CursorFree(0);
    }
    preview_.clear();
    mdlPipingCommands::ResetControlState(1);
    step_ = 0;
    x_.clear();
    y_.clear();
    routeNames_[0].clear();
    routeNames_[1].clear();
    fixtures_.clear();
    lock_ = false;
    mdlPipingCommands::SetFreeCursorMode(false);
    if (bEnd) {
        keyInput(false);
        if (bar_) {
            mdlDialogHost::ReleaseDockedDialog();
            delete bar_.data();
        }
        bar_ = nullptr;
    } else {
        // Opens a fresh undo step for the next round of the command.
        if (pw)
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kStart);
        keyInput(true);
    }
    redraw();
}

frmDrawPipeAuto* clsCmdSWPipeAuto::OptionBar() const { return bar_.data(); }
