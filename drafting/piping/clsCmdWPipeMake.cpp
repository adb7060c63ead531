/*
 * Gathers the points of a water pipe run from mouse clicks and turns them into pipe groups when
 * the run is finished. EventAction sends the first click to startPoint and later ones to
 * passPoint, with phase_ telling the two stages apart; x_ and y_ grow together and preview_ holds
 * the temporary lines. FinishPipeRun applies the panel's offset, lays the run by LayHeaderPipeRun
 * or LayStraightPipeRun according to header_, and then deletes the preview and resets the state.
 * The attribute strip is disabled while points are gathered, because its values are read again
 * when the pipes are laid.
 */
#include "clsCmdWPipeMake.h"

#include "PipingCommon.h"
#include "mdlPipeRound.h"
#include "mdlPipingCommands.h"

#include "bars/frmDrawSpartWt.h"
#include "bars/mdlOCXInfArea.h"
#include "bars/mdlPanelRecords.h"
#include "bars/StripCombo.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeSplit.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlZshSpecialPick.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QStringList>
#include <cmath>

namespace {

const QString kFirst = QStringLiteral("配管の始点を指定してください");
const QString kNext = QStringLiteral("配管の通過点を指定してください(右ｸﾘｯｸ:指定終了)");
constexpr size_t kInitialRoom = 100;
// Shortest leg accepted between two successive points.
constexpr double kMinStep = 0.25;
// How far the locked direction and the reference lines reach for their crossing.
constexpr double kReach = 100;

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

// May be null, so callers test the result before touching a control.
frmDrawSpartWt* strip() { return mdlOCXInfArea::WaterStrip(); }


void redraw()
{
    if (::Plotweaver* pw = control())
        pw->ReDraw();
}

bool numberIn(const QComboBox* box, double& v) { return box && mdlPanelRecords::IsNumber(box->currentText(), v); }

// The text at the top of the box's history, at most ten distinct entries.
void addHistory(QComboBox* box)
{
    if (!box)
        return;
    // An empty text or one already listed changes nothing. MatchFixedString ignores case, so
    // "vp20" counts as a repeat of "VP20", and the existing entry keeps its place.
    const QString text = box->currentText();
    if (text.isEmpty() || box->findText(text, Qt::MatchFixedString) >= 0)
        return;
    box->insertItem(0, text);
    // Drops the oldest entries from the bottom; an eleventh text pushes out the last one.
    while (box->count() > 10)
        box->removeItem(box->count() - 1);
    box->setCurrentIndex(0);
}


}  // namespace

clsCmdWPipeMake::clsCmdWPipeMake()
{
    x_.reserve(kInitialRoom);
    y_.reserve(kInitialRoom);
    preview_.reserve(kInitialRoom);
}

clsCmdWPipeMake::~clsCmdWPipeMake() = default;

// The catalogue entry is taken over before the panel is opened and configured, and readKindFlags
// comes after that because it looks up the name the strip shows. The command title depends on
// hot_, so it is set last.
bool clsCmdWPipeMake::Execute(FrmDraw*)
{
    pipingcmd::TakeCatalogEntryFromCaption();
    mdlOCXInfArea::OpenPipeAttributePanel(2);
    mdlOCXInfArea::ConfigurePipeAttributePanel(2, true, true);
    const mdlOCXInfArea::PanelState& st = mdlOCXInfArea::AttributePanelState();
    if (frmDrawSpartWt* s = strip(); s && st.Hold) {
        // The held index is tested against the present list, which may have fewer entries than
        // when the index was stored.
        if (st.HeldIndex >= 0 && st.HeldIndex < s->cmbWspPut->count())
            s->cmbWspPut->setCurrentIndex(st.HeldIndex);
        s->ckHold->setChecked(true);
    }
    mdlOCXInfArea::CheckPipeAttributePanel();
    mdlManageCommand::SetInputKeyMode(true);
    readKindFlags();
    mdlManageCommand::SetCommandName(hot_ ? QStringLiteral("配管(給湯)作成") : QStringLiteral("配管(給水)作成"));
    mdlManageCommand::SetGuidance(kFirst);
    return false;
}

// Both flags start as false, so a name that is not in the catalogue gives a plain cold-water run.
// Option 13 must be exactly "1" for hot water; for a header pipe it is enough that option 16 is a
// number, whose value is not used here.
void clsCmdWPipeMake::readKindFlags()
{
    header_ = false;
    hot_ = false;
    frmDrawSpartWt* s = strip();
    mdlToolboxCatalog::CatalogEntry e;
    if (s && mdlToolboxCatalog::FindCatalogEntry(s->imtWspName->text(), e)) {
        double r = 0;
        hot_ = mdlPanelRecords::OptionText(e.Option, 13).trimmed() == QStringLiteral("1");
        header_ = mdlPanelRecords::IsNumber(mdlPanelRecords::OptionText(e.Option, 16), r);
    }
    // The hot-water command lays hot-water pipes whatever its catalogue entry leaves out.
    if (const CommandLevel* lv = mdlManageCommand::CurrentLevel(); lv && lv->CommandNumber == 1101)
        hot_ = true;
    if (s) {
        // Box 3 is where LayHeaderPipeRun reads the corner radius, so it is shown only for header
        // pipes.
        s->lblWsp[3]->setVisible(header_);
        s->imnWsp[3]->setVisible(header_);
    }
}

bool clsCmdWPipeMake::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    psys::HourglassCursor hourglass;
    bool finish = false, end = false;
    try {
        if (nEvtID == EvtEnd) {
            end = true;
        } else if (nEvtID == EvtMove) {
            // Remembered for toggleLock, which takes its direction from the cursor, and for
            // passPoint, which uses it while a direction is locked.
            curX_ = dX;
            curY_ = dY;
        } else if (nEvtID == EvtText) {
            if (cString == CommandKeyword::DialogUp) {
                // Another catalogue entry may have been chosen in the dialog, so the kind is
                // worked out again.
                readKindFlags();
            } else if (cString == CommandKeyword::Restart) {
                ::Plotweaver* pw = control();
                // Each restart goes back one stage: first it releases a locked direction, then it
                // takes back the last point, and with one point or none left it resets the run.
                if (lock_ && !x_.empty()) {
                    mdlManageCommand::RemoveInputPoint();
                    mdlManageCommand::AddInputPoint(-1, x_.back(), y_.back(), 0, false, 0, 0, 0);
                    pw->CursorFree(0);
                    lock_ = false;
                } else if (x_.size() >= 2) {
                    // The line drawn last belongs to the point being removed. It is deleted only
                    // if it has a real number and still exists.
                    if (!preview_.empty()) {
                        const int last = preview_.back();
                        preview_.pop_back();
                        if (last > 0 && !pw->Doc().IsDeleted(last))
                            pw->Doc().Delete(1, {last});
                    }
                    x_.pop_back();
                    y_.pop_back();
                    mdlManageCommand::RemoveInputPoint();
                    // The rubber band has to hang on the new last point: after taking C back from
                    // A, B, C it starts at B.
                    mdlZshRubber::SetRubberBand(pw, 1, x_.back(), y_.back(), 1);
                    mdlManageCommand::SetGuidance(kNext);
                    redraw();
                } else {
                    finish = true;
                }
            }
        } else if (nEvtID == EvtButtonDown) {
            if (phase_ == 0)
                startPoint(nButton, cString, dX, dY);
            else if (nButton == ButtonTable::Get(3)) {
                // A run needs at least two points; with only the start point the button just
                // beeps.
                if (x_.size() >= 2)
                    finish = true;
                else
                    psys::Beep();
            } else if (nButton == ButtonTable::Get(2)) {
                toggleLock();
            } else if (nButton == ButtonTable::Get(1)) {
                passPoint(cString, dX, dY, finish);
            }
        }
    } catch (...) {
        // The restart or end decided so far still runs.
    }
    // Kept apart from the handling above, so that the strip and cursor are given back even if that
    // threw. The end event wins over a finished run.
    try {
        if (end)
            FinishPipeRun(true);
        else if (finish)
            FinishPipeRun(false);
    } catch (...) {
    }
    return end;
}

// Tries a pick on a special element first and a general snap second. When both miss it returns
// false and leaves x and y as they came in. Slot 0 is the start and slot 1 the later points; the
// name left in picked_ for a slot is what LayHeaderPipeRun uses to take in an existing pipe.
bool clsCmdWPipeMake::resolvePoint(int slot, double& x, double& y)
{
    short partPoint = 0;
    int marker = 0;
    QString part;
    const bool hasRef = !x_.empty() && slot == 1;
    const double rx = hasRef ? x_.back() : 0, ry = hasRef ? y_.back() : 0;
    // Works on copies, so a failed pick cannot shift the point that the snap then starts from.
    double px = x, py = y;
    bool got = mdlZshSpecialPick::PickSpecialElementPoint(px, py, partPoint, 0, rx, ry, rx, ry, 0, picked_[slot],
                                                          marker, part, QString());
    // Set for later points only, when the pick reports -1 together with a part name. passPoint
    // then ends the run at that point.
    if (slot == 1)
        onPart_ = got && partPoint == -1 && !part.isEmpty();
    if (got) {
        x = px, y = py;
        return true;
    }
    double sx = x, sy = y;
    if (mdlZshSnap::SnapPoint(sx, sy, true, control(), 0, lock_ ? 1 : 0)) {
        x = sx, y = sy;
        return true;
    }
    return false;
}

// The start must land on something that can be picked or snapped to; a click that resolves to
// nothing is refused with a beep. passPoint is more lenient and takes the raw position.
void clsCmdWPipeMake::startPoint(short nButton, const QString&, double x, double y)
{
    if (nButton != ButtonTable::Get(1) || !resolvePoint(0, x, y)) {
        psys::Beep();
        return;
    }
    ::Plotweaver* pw = control();
    // Replaces whatever the lists held, so a run begins with exactly one point.
    x_.assign(1, x);
    y_.assign(1, y);
    mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
    mdlZshRubber::SetRubberBand(pw, 1, x, y, 1);
    mdlManageCommand::SetGuidance(kNext);
    phase_ = 1;
    enableStrip(false);
    if (frmDrawSpartWt* s = strip(); s && s->ckGetH->isChecked()) {
        // The height lookup moves the point it is given onto the pipe axis, so it gets copies and
        // the start point stays put.
        double hx = x, hy = y, h = 0;
        if (GetPipeHeightAtPoint(hx, hy, h, pw))
            s->imnWsp[0]->setEditText(QString::number(h, 'g', 12));
    }
    lock_ = false;
    pw->CursorFree(0);
    // Switched off again in FinishPipeRun.
    mdlPipingCommands::SetFreeCursorMode(true);
}

void clsCmdWPipeMake::toggleLock()
{
    if (x_.empty())
        return;
    ::Plotweaver* pw = control();
    // The input point is taken away in both directions of the toggle and added again with or
    // without the angle limit, so it is never registered twice.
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
    // The angle runs from the last point to the cursor, in degrees: a cursor 10 to the right and
    // 10 up gives 45.
    lockAngle_ = pw->Doc().GetVectAngle(cx - lx, cy - ly);
    mdlManageCommand::AddInputPoint(-1, lx, ly, 0, true, lockAngle_, 180, 0);
    pw->CursorFree(1);
    lock_ = true;
}

// On the locked direction, where it meets the reference-angle line or its perpendicular through
// the point, whichever is nearer the last point.
bool clsCmdWPipeMake::lockedPoint(double x, double y, double& vx, double& vy) const
{
    PwDocument& d = control()->Doc();
    double ref = 0, step = 0;
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SettingsAngleGuide(ref, step);
    const double lx = x_.back(), ly = y_.back();
    const double t = mdlGeometry::DegToRad(lockAngle_);
    // With the last point (0,0), a lock at 45 degrees, a reference angle of 0 and a click at
    // (30,10), the line along the reference crosses at (10,10) and the perpendicular at (30,30).
    // The first is nearer to (0,0) and is returned.
    const std::vector<double> dir = {lx, ly, lx + kReach * std::cos(t), ly + kReach * std::sin(t)};
    double b1x = 0, b1y = 0, b2x = 0, b2y = 0;
    d.GetAngPos(x, y, ref, kReach, b1x, b1y);
    d.GetAngPos(x, y, ref + 90, kReach, b2x, b2y);
    double i1x = 0, i1y = 0, i2x = 0, i2y = 0;
    const bool has1 = mdlGeometry::GetIntersection(2, dir, 2, {x, y, b1x, b1y}, i1x, i1y, -1, &d);
    const bool has2 = mdlGeometry::GetIntersection(2, dir, 2, {x, y, b2x, b2y}, i2x, i2y, -1, &d);
    if (has1 && has2) {
        const bool second = d.Get2PDist(lx, ly, i2x, i2y) < d.Get2PDist(lx, ly, i1x, i1y);
        vx = second ? i2x : i1x;
        vy = second ? i2y : i1y;
        return true;
    }
    // Without any crossing the caller keeps the point it had resolved. If one line runs parallel
    // to the locked direction, the other crossing is used alone.
    if (!has1 && !has2)
        return false;
    vx = has1 ? i1x : i2x;
    vy = has1 ? i1y : i2y;
    return true;
}

void clsCmdWPipeMake::passPoint(const QString& cString, double x, double y, bool& finish)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    // A locked direction follows the cursor, unless the point was handed down or typed.
    if (lock_ && cString != CommandKeyword::SnapReplay && cString != CommandKeyword::TypedPoint)
        x = curX_, y = curY_;
    // The result is ignored on purpose of the flow here: when nothing is hit, the point stays at
    // the raw position and is still accepted.
    resolvePoint(1, x, y);
    if (lock_) {
        double vx = x, vy = y;
        if (lockedPoint(x, y, vx, vy)) {
            // Moving the point onto the locked direction can take it off the pipe that was picked.
            // The name is then dropped, or LayHeaderPipeRun would try to take in a pipe the run
            // does not reach.
            if (d.Get2PDist(vx, vy, x, y) > 0.001)
                picked_[1].clear();
            x = vx, y = vy;
        }
        // A lock serves for one point; the next leg is free again.
        pw->CursorFree(0);
        lock_ = false;
    }
    // Measured after the lock has moved the point, because that is the position the leg would
    // really end at.
    if (d.Get2PDist(x_.back(), y_.back(), x, y) < kMinStep) {
        psys::Beep();
        return;
    }
    // The previous point is saved before the new one is appended, as back() would then return the
    // new one.
    const double px = x_.back(), py = y_.back();
    x_.push_back(x);
    y_.push_back(y);
    drawPreview(px, py, x, y);
    // Reaching a part finishes the run, so no further input point or rubber band is set up.
    if (onPart_) {
        finish = true;
        return;
    }
    mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
    mdlZshRubber::SetRubberBand(pw, 1, x, y, 1);
    mdlManageCommand::SetGuidance(kNext);
}

void clsCmdWPipeMake::drawPreview(double x1, double y1, double x2, double y2)
{
    mdlSelmPipe::PipeRecord rec;
    short code = 0;
    if (!mdlSelmPipe::InitPipeRecordFromCommand(rec, code))
        return;
    double value = 0;
    mdlSelmPipe::PipeRecord bar;
    // The panel's record replaces the command's defaults as a whole when it can be read; otherwise
    // the defaults stand.
    if (mdlOCXInfArea::GetPanelPipeRecord(bar, value))
        rec = bar;
    // This is a reference to a shared record. It is emptied first so that nothing from an earlier
    // element takes part in the style, and filled before GetSpecialElementStyle, which receives no
    // pipe data as an argument.
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    a = mdlZsh::SpecialAttrRecord{};
    a.TypeCode = header_ ? 110 : 100;
    a.HotWater = hot_ ? 1 : 0;
    a.Name = rec.PipeName;
    a.Kind = rec.PutKind;
    a.Diameter = rec.Diameter;
    mdlZsh::DrawAttrRecord style;
    const bool styled = mdlZsh::GetSpecialElementStyle(style);
    PwDocument& d = control()->Doc();
    // Push and pop enclose the style, so that it applies to the preview line alone.
    d.PushAttr();
    if (styled)
        mdlZsh::ApplyStyleLineAttributes(d, style);
    // The number is kept so that a restart can delete this one line and FinishPipeRun all of them.
    preview_.push_back(d.AddLine(x1, y1, x2, y2));
    d.PopAttr();
    redraw();
}

// Called with false at the first point and with true when the run ends. ckNoSnap is not in the
// list and can still be changed during the run; it is read only when the pipes are laid.
void clsCmdWPipeMake::enableStrip(bool on)
{
    frmDrawSpartWt* s = strip();
    if (!s)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{s->imtWspName, s->cmdWsp, s->cmbWspPut, s->ckHold, s->imnWsp[0],
                                                      s->imnWsp[1], s->imnWsp[2], s->imnWsp[3], s->ckJointPart,
                                                      s->imnWsp[5], s->ckGetH})
        if (w)
            w->setEnabled(on);
}

// Ending the command does not discard the points: if preview lines exist, the run is laid for both
// values of bEnd. The difference comes afterwards, when the panel is either closed down or made
// ready for the next run.
void clsCmdWPipeMake::FinishPipeRun(bool bEnd)
{
    enableStrip(true);
    if (::Plotweaver* pw = control())
        pw->CursorFree(0);
    lock_ = false;
    mdlPipingCommands::SetFreeCursorMode(false);
    if (!preview_.empty()) {
        try {
            short option = 0;
            double width = 0;
            // Option 1 shifts the run by the width to one side and option 2 by the same width to
            // the other; with any other value the pipes follow the clicked points.
            if (mdlOCXInfArea::GetPanelOption(option, width) && (option == 1 || option == 2)) {
                short outCount = 0;
                std::vector<double> ox, oy;
                const short n = short(x_.size());
                // The shifted line is used only when it has as many points as were clicked;
                // otherwise the run is laid on the original points.
                if (mdlGeometry::OffsetPolylinePoints(0, option == 1 ? width : -width, n, x_, y_, outCount, ox, oy) &&
                    outCount == n) {
                    // The routine hands back one slot more than it fills.
                    x_.assign(ox.begin(), ox.begin() + n);
                    y_.assign(oy.begin(), oy.begin() + n);
                }
            }
            if (header_)
                LayHeaderPipeRun();
            else
                LayStraightPipeRun();
            if (frmDrawSpartWt* s = strip()) {
                // The texts enter the histories once the laying call has returned, so values from
                // a run that threw are not recorded.
                for (StripCombo* box : s->imnWsp)
                    addHistory(box);
                addHistory(s->imnOffset);
                s->WriteRWDlgPosiAnData();
            }
        } catch (...) {
        }
        // Stands outside the try block, so the temporary lines are removed even when laying the
        // pipes failed with an exception.
        if (::Plotweaver* pw = control()) {
            mdlZsh::DeleteLiveElements(pw->Doc(), preview_);
        }
    }
    preview_.clear();
    mdlPipingCommands::ResetControlState(1);
    phase_ = 0;
    // The same object serves the next run, so points, picked names and the part flag must not
    // survive into it.
    x_.clear();
    y_.clear();
    picked_[0].clear();
    picked_[1].clear();
    onPart_ = false;
    if (bEnd) {
        mdlOCXInfArea::ConfigurePipeAttributePanel(0, true, true);
        mdlManageCommand::SetInputKeyMode(false);
    } else {
        if (::Plotweaver* pw = control())
            pw->Doc().BeginCmd();
        x_.reserve(kInitialRoom);
        y_.reserve(kInitialRoom);
        mdlManageCommand::SetGuidance(kFirst);
        mdlManageCommand::SetInputKeyMode(true);
    }
    redraw();
}

// Builds the record that each new leg starts from: the command's defaults, replaced by the panel's
// values if they can be read, then completed here. Returns false when not even the defaults are
// available, and then no pipe is laid.
bool clsCmdWPipeMake::prepareRecord(mdlSelmPipe::PipeRecord& rec, short code) const
{
    short c = 0;
    if (!mdlSelmPipe::InitPipeRecordFromCommand(rec, c))
        return false;
    double value = 0;
    mdlSelmPipe::PipeRecord bar;
    if (mdlOCXInfArea::GetPanelPipeRecord(bar, value))
        rec = bar;
    // This and the fields below are set after the panel's record has been copied in, because that
    // copy would overwrite them.
    rec.SupplyKind = hot_ ? 1 : 0;
    frmDrawSpartWt* s = strip();
    rec.JointFlag = s && s->ckJointPart->isChecked() ? 1 : 0;
    double scale = 0;
    // Text that is not a number leaves the joint scale the record already has.
    if (s && numberIn(s->imnWsp[5], scale))
        rec.JointScale = scale;
    rec.PartScale = 1;
    rec.AxisType = 2;
    rec.BaseHeight = rec.PipeHeight;
    rec.DispLength = 0;
    Q_UNUSED(code);
    return true;
}

void clsCmdWPipeMake::upkeepAt(double x, double y, const mdlSelmPipe::PipeRecord& rec, bool& ok)
{
    ::Plotweaver* pw = control();
    // Pipes at the point are reconnected before their connections are updated. The level is passed
    // as text and is the sum of both heights: 2500 and 100 give "2600".
    mdlSelmPipeSplit::ReconnectWaterPipesAt(pw, x, y);
    ok = mdlSelmPipe::UpdatePipeConnections(pw, x, y, QString(), QString::number(rec.PipeHeight + rec.PipeGL, 'g', 12),
                                            false, 0, true, false);
}

namespace {

// The masks of each new pipe and of the parts around its axis.
void refreshNewPipes(::Plotweaver* pw, const QStringList& groups)
{
    // Two passes: the new pipes are refreshed first, and only then the surroundings of each axis,
    // so the second pass meets all new pipes in their refreshed state.
    for (const QString& g : groups)
        mdlSelmHidePipe::RefreshGroupHiddenPipe(pw, g, false);
    for (const QString& g : groups) {
        int axis = 0;
        if (mdlSelmPipe::GetPipeAxisElement(g, axis, pw) && axis > 0)
            mdlSelmHidePipe::RefreshHiddenPipesAround(pw, axis, false);
    }
}

}  // namespace

// Lays one separate pipe between each two neighbouring points, so three points give two pipes. The
// work goes in a fixed order: split and draw, join at the points, refresh the hidden parts.
bool clsCmdWPipeMake::LayStraightPipeRun()
{
    ::Plotweaver* pw = control();
    const int n = int(std::min(x_.size(), y_.size()));
    if (!pw || n < 2)
        return false;
    PwDocument& d = pw->Doc();
    // The present display settings are remembered here and put back at the end, also after an
    // exception.
    const bool lock = pw->DrawLock(), flicker = pw->FlickerFree();
    d.PushAttr();
    bool ok = false;
    try {
        mdlSelmPipe::PipeRecord rec;
        if (prepareRecord(rec, 100)) {
            const bool noCut = strip() && strip()->ckNoSnap->isChecked();
            QStringList made;
            for (int i = 0; i < n; ++i) {
                // Existing pipes are split at a point before the new leg that ends there is drawn,
                // so that this leg is not among the pipes being split.
                if (!noCut)
                    mdlSelmPipeSplit::SplitWaterPipesAt(pw, x_[size_t(i)], y_[size_t(i)]);
                // The first point has no leg behind it and is only split.
                if (i == 0)
                    continue;
                mdlSelmPipe::PipeRecord leg = rec;
                leg.StartX = x_[size_t(i - 1)], leg.StartY = y_[size_t(i - 1)];
                leg.EndX = x_[size_t(i)], leg.EndY = y_[size_t(i)];
                QString group;
                int count = 0;
                std::vector<int> elms;
                // Only a leg that was both drawn and recorded enters the list used for the
                // refresh.
                if (mdlSelmPipe::CreatePipeElement(leg, 100, pw, group, count, elms) && count > 0 &&
                    mdlSelmPipe::WritePipeGroup(group, 100, leg, pw))
                    made << group;
            }
            pw->DrawLock(false);
            pw->FlickerFree(true);
            pw->ReDraw();
            // The joining waits until all legs are drawn, since an inner point is shared by two of
            // them.
            for (int i = 0; i < n; ++i) {
                bool joined = true;
                upkeepAt(x_[size_t(i)], y_[size_t(i)], rec, joined);
            }
            refreshNewPipes(pw, made);
            pw->ReDraw();
            ok = true;
        }
    } catch (...) {
        ok = false;
    }
    d.PopAttr();
    pw->FlickerFree(flicker);
    pw->DrawLock(lock);
    return ok;
}

// Lays the run as straight legs with rounded corners between them. Header pipes picked at the ends
// are merged in first, the new legs are then drawn, and only after that are the old pipes removed.
bool clsCmdWPipeMake::LayHeaderPipeRun()
{
    ::Plotweaver* pw = control();
    const int n0 = int(std::min(x_.size(), y_.size()));
    if (!pw || n0 < 2)
        return false;
    PwDocument& d = pw->Doc();
    const bool lock = pw->DrawLock(), flicker = pw->FlickerFree();
    d.PushAttr();
    bool ok = false;
    try {
        mdlSelmPipe::PipeRecord rec;
        if (prepareRecord(rec, 110)) {
            ok = true;
            const double level = rec.PipeHeight + rec.PipeGL;
            // Taking in a pipe changes the point list, so the work is done on copies and x_ and y_
            // stay as clicked.
            std::vector<double> rx = x_, ry = y_;
            // Header pipes at the ends at the run's level are taken into the run.
            QString absorbed[2];
            mdlSelmPipe::PipeRecord absorbedRec[2];
            // The far end is handled first. If both ends were picked on the same pipe, the start
            // is skipped, so that one pipe is not taken in twice.
            for (int slot : {1, 0}) {
                const QString name = picked_[slot];
                if (name.isEmpty() || (slot == 0 && name == absorbed[1]))
                    continue;
                mdlSelmPipe::PipeRecord old;
                // A pipe that cannot be taken in stays in the drawing, and the run simply ends at
                // it.
                if (!mdlPipeRound::TakeInHeaderPipe(name, slot, level, rx, ry, old, pw))
                    continue;
                absorbed[slot] = name;
                absorbedRec[slot] = old;
            }
            // The panel's stored radius is the fallback; a number typed in the strip replaces it.
            double radius = mdlOCXInfArea::AttributePanelState().Radius;
            if (frmDrawSpartWt* s = strip())
                numberIn(s->imnWsp[3], radius);
            int legCount = 0;
            std::vector<double> lx, ly;
            if (!mdlPipeRound::LayRoundedCorners(int(rx.size()), rx, ry, true, radius, legCount, lx, ly, rec))
                ok = false;
            // legCount counts points, two for each leg: a count of 4 means two legs, from point 0
            // to 1 and from point 2 to 3.
            const int legs = legCount / 2;
            QStringList made;
            for (int k = 0; k < legs; ++k) {
                mdlSelmPipe::PipeRecord leg = rec;
                // An outer leg that replaces an existing pipe keeps that pipe's record and gets
                // only new geometry. If the run is one single leg, the pipe at the start has
                // precedence.
                if (k == 0 && !absorbed[0].isEmpty())
                    leg = absorbedRec[0];
                else if (k == legs - 1 && !absorbed[1].isEmpty())
                    leg = absorbedRec[1];
                leg.AxisType = 2;
                leg.StartX = lx[size_t(2 * k)], leg.StartY = ly[size_t(2 * k)];
                leg.EndX = lx[size_t(2 * k + 1)], leg.EndY = ly[size_t(2 * k + 1)];
                leg.BaseHeight = leg.PipeHeight;
                leg.DispLength = 0;
                QString group;
                int count = 0;
                std::vector<int> elms;
                if (mdlSelmPipe::CreatePipeElement(leg, 110, pw, group, count, elms) && count > 0 &&
                    mdlSelmPipe::WritePipeGroup(group, 110, leg, pw))
                    made << group;
                else
                    ok = false;
            }
            pw->DrawLock(false);
            pw->FlickerFree(true);
            // Done after the new legs exist, since these stand in for the pipes that are dropped.
            mdlPipeRound::DropTakenInPipes(absorbed, pw);
            const bool noCut = strip() && strip()->ckNoSnap->isChecked();
            if (!noCut && legs > 0) {
                for (int end : {0, 1}) {
                    // Only the two outer ends can meet other pipes here: index 0 and, with two
                    // legs, index 3.
                    const size_t i = end == 0 ? 0 : size_t(2 * legs - 1);
                    mdlSelmPipeSplit::SplitWaterPipesAt(pw, lx[i], ly[i]);
                    bool joined = true;
                    upkeepAt(lx[i], ly[i], rec, joined);
                    if (end == 1 && !joined)
                        ok = false;
                }
            }
            refreshNewPipes(pw, made);
            short kind = -1;
            mdlSelmHidePipe::RefreshHiddenPipes(pw, int(made.size()), made, kind, false, false);
            pw->ReDraw();
        }
    } catch (...) {
        ok = false;
    }
    d.PopAttr();
    pw->FlickerFree(flicker);
    pw->DrawLock(lock);
    return ok;
}

// Finds the lowest pipe at a point and returns its height, so pipes at 2600 and 2400 give 2400.
// Only pipes with a straight axis count. x and y are moved onto the axis along the way, and height
// is left alone when the result is false.
bool clsCmdWPipeMake::GetPipeHeightAtPoint(double& x, double& y, double& height, ::Plotweaver* control)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    bool found = false;
    try {
        int count = 0;
        QStringList names;
        mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 0, 0, count, names);
        double lowest = 100000000;
        for (const QString& g : names) {
            int axis = 0;
            if (!mdlSelmPipe::GetPipeAxisElement(g, axis, c) || axis <= 0
                || d.ElementByNo(axis).Type() != mdlZsh::ElmLine)
                continue;
            double px = 0, py = 0;
            // A negative result ends the whole search; a height found before that still counts.
            if (d.GetOnPointElm(axis, x, y, px, py) < 0)
                break;
            x = px, y = py;
            short code = 0;
            mdlSelmPipe::PipeRecord rec;
            if (!mdlSelmPipe::ReadPipeGroup(g, code, rec, c))
                continue;
            // A sloped pipe gives its end height only when the point lies within 0.01 of its end;
            // anywhere else along it the start height is used, without interpolation.
            const bool atEnd = std::fabs(x - rec.EndX) < 0.01 && std::fabs(y - rec.EndY) < 0.01;
            const double h = rec.SlopeFlg == 1 && atEnd ? rec.EpntHeight : rec.PipeHeight;
            if (h < lowest) {
                lowest = h;
                height = h;
                found = true;
            }
        }
    } catch (...) {
    }
    // Selection and mask are cleared in each case, also after an exception, so a caller cannot
    // rely on its own selection surviving this call.
    d.ClearSelect();
    d.ClearElementMask();
    c->DrawLock(lock);
    return found;
}
