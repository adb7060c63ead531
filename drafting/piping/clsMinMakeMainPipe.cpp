/*
 * Lays main pipe from point to point, either as pipes or as catalogue pieces set end to end. The
 * mode held by the strip decides: 0 and 1 run through EventActionPipe and LayPipeRun, 2 to 4
 * through EventActionPart and PlacePiece, and LayByPutMode is the fork between them. runPhase_ is
 * 0 until a start point is set; after that, each laying goes on from where the last one ended.
 * What one click lays is one entry in placements_, from which undoLast takes it back and
 * EndCommand refreshes the hidden pipes. For pieces, BuildPieceGhost keeps a dragged preview in
 * step with the panel.
 */
#include "clsMinMakeMainPipe.h"

#include "mdlPipingCommands.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawSpartMn.h"
#include "bars/mdlOCXInfArea.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlZshSpecialPick.h"
#include "special/mdlZshSpecialSet.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

namespace {
const QString kStart = QStringLiteral("始点を指定してください");


frmDrawSpartMn* strip() { return mdlOCXInfArea::MainStrip(); }
// The leading number of a text, 0 when there is none.
double leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int n = 0;
    // A sign counts only in first place. "12.5m" gives 12.5 and "abc" gives 0; "1.2.3" is taken
    // whole, does not convert and gives 0 as well.
    while (n < t.size() && (t[n].isDigit() || t[n] == u'.' || (n == 0 && (t[n] == u'-' || t[n] == u'+'))))
        ++n;
    bool ok = false;
    const double v = t.left(n).toDouble(&ok);
    return ok ? v : 0;
}
bool reverseVector()
{
    frmDrawSpartMn* s = strip();
    return s && s->chkReverseVectror->isChecked();
}
bool reverseSides()
{
    frmDrawSpartMn* s = strip();
    return s && s->chkReverseLR->isChecked();
}

// Elements that carry geometry: the group record is left where it is.
mdlZsh::Vi drawn(PwDocument& d, const std::vector<int>& elms)
{
    mdlZsh::Vi out;
    for (int e : elms)
        if (!d.IsDeleted(e) && d.ElementByNo(e).IsValid() && d.ElementByNo(e).Type() != mdlZsh::ElmGroupRecord)
            out.push_back(e);
    return out;
}

// Moves, turns or mirrors the drawn elements about the base point; with target set, the base point
// lands on tx, ty. The call can give elements new numbers, so elms is replaced and old copies of
// it must not be used afterwards. The group record is no longer in the list then. On false, elms
// is unchanged.
bool moveElms(PwDocument& d, std::vector<int>& elms, double bx, double by, double angle, bool mirror, bool target,
              double tx, double ty)
{
    mdlZsh::Vi v = drawn(d, elms);
    if (v.empty())
        return false;
    if (!mdlZsh::MoveElementsAndRenumber(int(v.size()), v, bx, by, 1, &d, angle, target, tx, ty, mirror))
        return false;
    elms.assign(v.begin(), v.end());
    return true;
}

void deleteGroup(PwDocument& d, const QString& g) { mdlZsh::DeleteGroupElements(g, true, true, &d); }
}  // namespace

clsMinMakeMainPipe::clsMinMakeMainPipe()
{
    // Room set aside in advance, not a limit: the lists still grow beyond 101.
    pointX_.reserve(101);
    pointY_.reserve(101);
    placements_.reserve(101);
}

clsMinMakeMainPipe::~clsMinMakeMainPipe() = default;

::Plotweaver* clsMinMakeMainPipe::control() const { return mdlGlobal::ActiveDrawingControl(); }

// The mode lives in the strip, not in this class, and can change while the command runs. Without a
// strip it counts as 0.
short clsMinMakeMainPipe::putMode() const
{
    frmDrawSpartMn* s = strip();
    return s ? s->g_nPutMode : 0;
}

bool clsMinMakeMainPipe::Execute(FrmDraw*)
{
    // The panel is opened before the strip is filled, and the mode is set before ShowPutModeTitle
    // and SetMainPipePanelState, which both read it.
    mdlOCXInfArea::OpenPipeAttributePanel(14);
    mdlOCXInfArea::ConfigurePipeAttributePanel(14, true, true);
    frmDrawSpartMn* s = strip();
    if (s) {
        s->cmbNum->setEditText(QStringLiteral("1"));
        s->chkReverseVectror->setChecked(false);
        s->chkReverseLR->setChecked(false);
        s->chkDivide->setChecked(false);
        // The mode is the keyword of the entry's kind text, found by the entry's index.
        int index = -1;
        // The first call is made for the index it hands back, the second for the keyword at that
        // index.
        mdlToolboxCatalog::GetCatalogTextKind(s->imtMspName->text(), index);
        const int mode = index >= 0 ? mdlToolboxCatalog::GetCatalogTextKind(s->imtMspName->text(), index) : 0;
        // A keyword outside 0 to 4 falls back to mode 0, the plain pipe.
        s->g_nPutMode = short(mode >= 0 && mode <= 4 ? mode : 0);
    }
    mdlOCXInfArea::CheckPipeAttributePanel();
    mdlManageCommand::SetInputKeyMode(true);
    ShowPutModeTitle();
    mdlManageCommand::SetGuidance(kStart);
    SetMainPipePanelState(1);
    if (s) {
        bool serial = false;
        mdlToolboxCatalog::CatalogEntry e;
        if (const CommandLevel* lv = mdlManageCommand::CurrentLevel();
            lv && mdlToolboxCatalog::FindCatalogEntry(lv->Start.Catalog.PartName, e))
            serial = e.KindText.contains(QStringLiteral("連番"));
        // Showing the field is also what turns numbering on: DrawSerialLabel does nothing while it
        // is hidden.
        s->Label2->setVisible(serial);
        s->TextNum2->setVisible(serial);
    }
    return false;
}

// Besides the title it renews the preview, because it is called when the entry or mode may have
// changed. The old drag is dropped first, so modes 0 and 1 are left without one.
void clsMinMakeMainPipe::ShowPutModeTitle()
{
    if (::Plotweaver* c = control())
        c->ResetDrag();
    static const char* const names[5] = {"本管作成(可変長個数なし)", "本管作成(可変長個数あり)", "本管作成(固定長個数なし)",
                                         "本管作成(固定長個数あり)", "本管作成(役物)"};
    const short m = putMode();
    if (m >= 2 && m <= 4)
        BuildPieceGhost(0, 0);
    mdlManageCommand::SetCommandName(QString::fromUtf8(names[m >= 0 && m <= 4 ? m : 0]));
}

// State 0 locks the choice of entry and 1 frees it. Another value, such as the 2 sent after an
// entry change, keeps the lock as it is and only fits the controls to the mode.
void clsMinMakeMainPipe::SetMainPipePanelState(short state)
{
    if (state == 0)
        panelEnabled_ = false;
    else if (state == 1)
        panelEnabled_ = true;
    frmDrawSpartMn* s = strip();
    if (!s)
        return;
    s->imtMspName->setEnabled(panelEnabled_);
    s->cmdMsp->setEnabled(panelEnabled_);
    // Enabled first and then taken away in modes 2 and 4: mode 2 gets its number of pieces from
    // the distance and mode 4 sets one, so neither reads the field.
    s->cmbNum->setEnabled(true);
    switch (putMode()) {
    case 0:
    case 1: s->chkDivide->show(); break;
    case 2:
    case 4:
        s->cmbNum->setEnabled(false);
        s->chkDivide->hide();
        break;
    case 3: s->chkDivide->hide(); break;
    default: break;
    }
}

bool clsMinMakeMainPipe::EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue,
                                     short nButton, double& dX, double& dY)
{
    psys::HourglassCursor hourglass;
    // Asked at each event, so a change of entry in the panel sends the next event down the other
    // path.
    const short m = putMode();
    if (m == 0 || m == 1)
        return EventActionPipe(Form, nEvtID, cString, dValue, nButton, dX, dY);
    return EventActionPart(Form, nEvtID, cString, dValue, nButton, dX, dY);
}

// Finds the point meant by a click. A special element at the place goes first and can name the
// pipe or part to continue from; otherwise the ordinary snap decides. The first try works on
// copies, so a miss hands the untouched click to the snap.
bool clsMinMakeMainPipe::resolve(double& x, double& y, QString& pipeName, QString& partName)
{
    short partPoint = 0;
    int marker = 0;
    double px = x, py = y;
    if (mdlZshSpecialPick::PickSpecialElementPoint(px, py, partPoint, 0, 0, 0, 0, 0, 0, pipeName, marker, partName,
                                                   QString())) {
        x = px, y = py;
        return true;
    }
    // The snap answers a point in any case: the click itself when nothing snaps.
    return mdlZshSnap::SnapPoint(x, y, false, control());
}

// The count as a whole number, with 0 for anything unusable; the callers lay nothing below 1.
// "2.5" gives 2, "3.5" gives 4, while "abc" and "40000" give 0.
int clsMinMakeMainPipe::countNumber() const
{
    frmDrawSpartMn* s = strip();
    if (!s)
        return 0;
    bool ok = false;
    const double v = s->cmbNum->currentText().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v);  // a half to the even one
    if (r < std::numeric_limits<short>::min() || r > std::numeric_limits<short>::max())
        return 0;
    return int(r);
}

// Takes back the last laying whole, with all its groups, and puts the start point, angle and
// rubber band back to where they were before it.
void clsMinMakeMainPipe::undoLast(bool partPath)
{
    ::Plotweaver* c = control();
    if (!c || placements_.empty())
        return;
    // A copy, not a reference: the entry is still read after pop_back has removed it from the
    // list.
    const MainPipePlacement last = placements_.back();
    for (const QString& g : last.groupNames)
        deleteGroup(c->Doc(), g);
    layAngle_ = last.angle;
    mdlManageCommand::AddInputPoint(-1, last.x, last.y, 0, true, layAngle_, 0, 1);
    mdlZshRubber::SetRubberBand(c, 1, last.x, last.y, 1);
    placements_.pop_back();
    // The two paths keep their running point in different members, so only the one in use is put
    // back; pieces also need their preview there.
    if (partPath) {
        startX_ = last.x, startY_ = last.y;
        BuildPieceGhost(startX_, startY_);
    } else {
        pointX_.assign(1, last.x);
        pointY_.assign(1, last.y);
    }
    c->ReDraw();
}

// Runs modes 0 and 1. The first pick sets the start, each later one lays a leg and becomes the
// start of the next. Confirm ends the command when there is no start yet, and otherwise starts it
// over. True is returned only when the command is over.
bool clsMinMakeMainPipe::EventActionPipe(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                         double& dX, double& dY)
{
    ::Plotweaver* c = control();
    bool restart = false;
    try {
        if (nEvtID == EvtButtonDown) {
            if (nButton == ButtonTable::Get(3) && pointX_.empty()) {
                EndCommand(true);
                return true;
            }
            double x = dX, y = dY;
            QString pipeName, partName;
            const bool pick = nButton == ButtonTable::Get(1);
            const bool resolved = pick && resolve(x, y, pipeName, partName);
            if (runPhase_ == 0) {
                if (pick && resolved) {
                    pointX_.assign(1, x);
                    pointY_.assign(1, y);
                    // The reference angle is the fallback. A part at the point goes before a pipe,
                    // and either may replace it with its own direction.
                    layAngle_ = mdlGlobal::ReferenceAngle();
                    if (!partName.isEmpty())
                        TakeAngleFromElement(1, partName, x, y);
                    else if (!pipeName.isEmpty())
                        TakeAngleFromElement(0, pipeName, x, y);
                    mdlManageCommand::AddInputPoint(-1, x, y, 0, true, layAngle_, 0, 1);
                    mdlZshRubber::SetRubberBand(c, 1, x, y, 1);
                    mdlManageCommand::SetGuidance(kStart);
                    runPhase_ = 1;
                    SetMainPipePanelState(0);
                    mdlZshSpecialSet::ClearSpecialSelection();
                } else {
                    psys::Beep();
                }
            } else if (nButton == ButtonTable::Get(3)) {
                restart = true;
            } else if (pick) {
                // Keeps a double click from laying a leg of almost no length.
                if (std::hypot(x - pointX_.back(), y - pointY_.back()) < 0.25) {
                    psys::Beep();
                } else {
                    pointX_.push_back(x);
                    pointY_.push_back(y);
                    LayByPutMode(x, y);
                    // The entry controls are freed for the write to the strip's stored data and
                    // locked again once the next leg is set up.
                    SetMainPipePanelState(1);
                    if (frmDrawSpartMn* s = strip())
                        s->WriteRWDlgPosiAnData();
                    mdlManageCommand::AddInputPoint(-1, x, y, 0, true, layAngle_, 0, 1);
                    mdlZshRubber::SetRubberBand(c, 1, x, y, 1);
                    // Only after laying: LayByPutMode needs both points and in mode 1 fills the
                    // list with the division points. Dropping all but the last one keeps the next
                    // click from laying this leg again.
                    pointX_.assign(1, x);
                    pointY_.assign(1, y);
                    SetMainPipePanelState(0);
                }
            }
        } else if (nEvtID == EvtText) {
            if (cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0) {
                // The keyword first takes back layings one by one; the command starts over only
                // when none is left.
                if (placements_.empty())
                    restart = true;
                else
                    undoLast(false);
            } else if (cString.compare(QStringLiteral("_key_code_rev"), Qt::CaseInsensitive) == 0) {
                // This key flips the side box and the next one the direction box; go by the box,
                // not by the key's name.
                if (frmDrawSpartMn* s = strip())
                    s->chkReverseLR->setChecked(!s->chkReverseLR->isChecked());
            } else if (cString.compare(QStringLiteral("_key_code_lrrev"), Qt::CaseInsensitive) == 0) {
                if (frmDrawSpartMn* s = strip())
                    s->chkReverseVectror->setChecked(!s->chkReverseVectror->isChecked());
            } else if (cString.compare(CommandKeyword::DialogUp, Qt::CaseInsensitive) == 0) {
                // Another entry has other markers and another direction, so neither may carry over
                // from the piece before.
                baseMarkerIndex_ = 0;
                layAngle_ = 0;
                ShowPutModeTitle();
                SetMainPipePanelState(2);
            }
        } else if (nEvtID == EvtMove) {
            lastMouseX_ = dX, lastMouseY_ = dY;
        } else if (nEvtID == EvtEnd) {
            EndCommand(true);
            return true;
        }
    } catch (...) {
    }
    if (restart)
        EndCommand(false);
    return false;
}

// Runs modes 2 to 4. It differs from the pipe path in that the running point is startX_, startY_,
// which PlacePiece moves on, and in that the preview has to be rebuilt when the piece or its angle
// changes.
bool clsMinMakeMainPipe::EventActionPart(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                         double& dX, double& dY)
{
    ::Plotweaver* c = control();
    bool restart = false;
    try {
        if (nEvtID == EvtButtonDown) {
            if (runPhase_ == 0 && nButton == ButtonTable::Get(3)) {
                EndCommand(true);
                return true;
            }
            if (runPhase_ == 0 && nButton == ButtonTable::Get(1)) {
                double x = dX, y = dY;
                QString pipeName, partName;
                resolve(x, y, pipeName, partName);
                startX_ = x, startY_ = y;
                mdlManageCommand::SetInputKeyMode(false);
                layAngle_ = mdlGlobal::ReferenceAngle();
                // The preview is rebuilt only when a part or pipe was hit, since only then can its
                // angle differ from the reference angle.
                if (!partName.isEmpty()) {
                    TakeAngleFromElement(1, partName, x, y);
                    BuildPieceGhost(x, y);
                } else if (!pipeName.isEmpty()) {
                    TakeAngleFromElement(0, pipeName, x, y);
                    BuildPieceGhost(x, y);
                }
                mdlManageCommand::AddInputPoint(-1, x, y, 0, true, layAngle_, 0, 1);
                mdlZshRubber::SetRubberBand(c, 1, x, y, 1);
                SetMainPipePanelState(0);
                mdlManageCommand::SetGuidance(kStart);
                runPhase_ = 1;
                mdlZshSpecialSet::ClearSpecialSelection();
            } else if (runPhase_ == 1 && nButton == ButtonTable::Get(3)) {
                restart = true;
            } else if (runPhase_ == 1 && nButton == ButtonTable::Get(1)) {
                // The click goes in unsnapped: in these modes it only gives the direction and, in
                // mode 2, the length to fill.
                LayByPutMode(dX, dY);
                SetMainPipePanelState(1);
                if (frmDrawSpartMn* s = strip())
                    s->WriteRWDlgPosiAnData();
                // The next rubber band starts at the joint the last piece ended in, which need not
                // be where the click was.
                mdlManageCommand::AddInputPoint(-1, startX_, startY_, 0, true, layAngle_, 0, 1);
                mdlZshRubber::SetRubberBand(c, 1, startX_, startY_, 1);
                SetMainPipePanelState(0);
            }
        } else if (nEvtID == EvtValue) {
            BuildPieceGhost(0, 0);
        } else if (nEvtID == EvtText) {
            if (cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0) {
                if (placements_.empty())
                    restart = true;
                else
                    undoLast(true);
            } else if (cString.compare(QStringLiteral("_key_code_rev"), Qt::CaseInsensitive) == 0) {
                if (frmDrawSpartMn* s = strip())
                    s->chkReverseLR->setChecked(!s->chkReverseLR->isChecked());
            } else if (cString.compare(QStringLiteral("_key_code_lrrev"), Qt::CaseInsensitive) == 0) {
                if (frmDrawSpartMn* s = strip())
                    s->chkReverseVectror->setChecked(!s->chkReverseVectror->isChecked());
            } else if (cString.compare(QStringLiteral("_key_code_pchange"), Qt::CaseInsensitive) == 0) {
                if (putMode() == 4) {
                    // Just counts on; ShiftBaseMarker turns it back to 0 once it has passed the
                    // last marker.
                    ++baseMarkerIndex_;
                    BuildPieceGhost(0, 0);
                }
            } else if (cString.compare(CommandKeyword::DialogUp, Qt::CaseInsensitive) == 0) {
                baseMarkerIndex_ = 0;
                layAngle_ = 0;
                ShowPutModeTitle();
                SetMainPipePanelState(2);
            }
        } else if (nEvtID == EvtEnd) {
            EndCommand(true);
            return true;
        }
    } catch (...) {
    }
    if (restart)
        EndCommand(false);
    return false;
}

// Lays what the mode asks for between the running point and x, y. Modes 0 and 1 leave the
// recording to LayPipeRun; modes 2 to 4 gather their pieces in one entry here, so one undo removes
// them together.
void clsMinMakeMainPipe::LayByPutMode(double x, double y)
{
    ::Plotweaver* c = control();
    if (!c)
        return;
    const short mode = putMode();
    if (mode == 0) {
        LayPipeRun();
        return;
    }
    if (mode == 1) {
        const int n = countNumber();
        if (n < 1 || pointX_.size() < 2)
            return;
        const double x0 = pointX_[0], y0 = pointY_[0];
        // Length and angle are worked out before the end point is cut from the list below.
        const double len = std::hypot(pointX_[1] - x0, pointY_[1] - y0);
        const double a = c->Doc().GetVectAngle(pointX_[1] - x0, pointY_[1] - y0);
        pointX_.resize(1);
        pointY_.resize(1);
        for (int k = 1; k <= n; ++k) {
            double px, py;
            // Each point is measured from the start, so rounding does not add up. With 9000 and a
            // count of 3 the points fall at 3000, 6000 and 9000, and the last one is the picked
            // end.
            c->Doc().GetAngPos(x0, y0, a, k * len / n, px, py);
            pointX_.push_back(px);
            pointY_.push_back(py);
        }
        LayPipeRun();
        return;
    }
    const double sx = startX_, sy = startY_;
    MainPipePlacement entry;
    if (mode == 2) {
        // With pieces of 3000, a distance of 10000 takes three and leaves 1000 open, while 9000
        // takes exactly three, as the 0.001 absorbs rounding. The first piece is laid even if it
        // is longer than the distance.
        const double total = std::hypot(x - sx, y - sy);
        double laid = 0, first = 0;
        // Pieces go on while a whole one still fits, an exact remainder included.
        while (laid == 0 ? total > 0 : total - laid >= first - 0.001) {
            const QString g = PlacePiece(x, y);
            if (g.isEmpty())
                break;
            entry.groupNames << g;
            laid = std::hypot(startX_ - sx, startY_ - sy);
            // The first piece's advance is the measure for the rest, as its length is not known
            // before it has been placed.
            if (first == 0)
                first = laid;
            // A piece that does not advance would never end the run.
            if (first <= 0)
                break;
        }
    } else if (mode == 3) {
        const int n = countNumber();
        if (n < 1)
            return;
        double tx = x, ty = y;
        for (int k = 0; k < n; ++k) {
            const QString g = PlacePiece(tx, ty);
            if (g.isEmpty())
                break;
            entry.groupNames << g;
            // The click may lie nearer than the row is long, and pieces past it would turn back.
            // So after the first piece the target moves far ahead on its line: with 4 pieces of
            // 2000 it lies 14000 beyond the first joint, and the other three use only 6000.
            if (k == 0) {
                const double l = std::hypot(startX_ - sx, startY_ - sy);
                const double b = c->Doc().GetVectAngle(startX_ - sx, startY_ - sy);
                c->Doc().GetAngPos(startX_, startY_, b, l * (n + 3), tx, ty);
            }
        }
    } else if (mode == 4) {
        const QString g = PlacePiece(x, y);
        if (!g.isEmpty())
            entry.groupNames << g;
    }
    // A step that made nothing is not recorded, so "119" has nothing of it to take back.
    if (entry.groupNames.isEmpty()) {
        // Nothing was laid, but the preview is renewed so that it stands at the running point
        // again.
        BuildPieceGhost(startX_, startY_);
        return;
    }
    entry.x = sx, entry.y = sy;
    // The angle from before this laying, which undoLast needs; the line that takes the last
    // piece's angle must therefore come later.
    entry.angle = layAngle_;
    placements_.push_back(entry);
    TakeAngleFromElement(1, entry.groupNames.back(), startX_, startY_);
    BuildPieceGhost(startX_, startY_);
}

// Makes one pipe for each pair of neighbouring points: one in mode 0, as many as the count in mode
// 1. A leg that cannot be created is passed over and the others stay. All of them share one entry,
// so they are undone together.
void clsMinMakeMainPipe::LayPipeRun()
{
    ::Plotweaver* c = control();
    if (!c || pointX_.size() < 2)
        return;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    d.PushAttr();
    mdlSelmPipe::PipeRecord def;
    short code = 100;
    if (mdlSelmPipe::InitPipeRecordFromCommand(def, code)) {
        mdlSelmPipe::PipeRecord rec;
        double value = 0;
        // The panel's values go first; the command's own defaults step in when the panel gives no
        // record.
        if (!mdlOCXInfArea::GetPanelPipeRecord(rec, value))
            rec = def;
        rec.SupplyKind = 1;
        rec.PartScale = 1;
        rec.MainPipeFlag = 1;
        MainPipePlacement entry;
        entry.x = pointX_[0], entry.y = pointY_[0];
        entry.angle = layAngle_;
        double length = 1;
        if (putMode() == 0) {
            frmDrawSpartMn* s = strip();
            // In mode 0 the number field is the length to display, so "5.5" shows 5.5. In mode 1
            // the same field is the count, and each pipe shows 1.
            length = s ? leadingNumber(s->cmbNum->currentText()) : 0;
        }
        for (size_t i = 1; i < pointX_.size(); ++i) {
            // A fresh copy for each leg, so nothing set for one pipe leaks into the next.
            mdlSelmPipe::PipeRecord r = rec;
            r.AxisType = 2;
            // Reversal swaps the ends of each single pipe; the order of the legs, and the point
            // the next click goes on from, stay the same.
            const bool rev = reverseVector();
            r.StartX = rev ? pointX_[i] : pointX_[i - 1];
            r.StartY = rev ? pointY_[i] : pointY_[i - 1];
            r.EndX = rev ? pointX_[i - 1] : pointX_[i];
            r.EndY = rev ? pointY_[i - 1] : pointY_[i];
            QString g;
            int count = 0;
            std::vector<int> elms;
            if (!mdlSelmPipe::CreatePipeElement(r, 100, c, g, count, elms))
                continue;
            // Written in a second pass, since the group name exists only after the pipe has been
            // created.
            r.BaseHeight = r.PipeHeight;
            r.DispLengthSet = 1;
            r.LengthFixed = 1;
            r.DispLength = length;
            mdlSelmPipe::WritePipeGroup(g, 100, r, c);
            entry.groupNames << g;
        }
        if (!entry.groupNames.isEmpty()) {
            placements_.push_back(entry);
            // The point is left at 0, 0 because for a pipe only the axis line counts. A reversed
            // pipe gives its own, reversed angle.
            TakeAngleFromElement(0, entry.groupNames.back(), 0, 0);
        }
    }
    d.PopAttr();
    c->DrawLock(lock);
    c->ReDraw();
}

// Takes the piece from the panel if that names one, else from the command's entry. The record is
// reset in between, so a half-filled answer of the panel does not mix with the defaults.
bool clsMinMakeMainPipe::partRecord(mdlSelmPart::PartRecord& rec)
{
    rec = mdlSelmPart::PartRecord();
    if (mdlOCXInfArea::GetPanelPartRecord(rec) && !rec.PartName.isEmpty())
        return true;
    short code = 200;
    rec = mdlSelmPart::PartRecord();
    return mdlSelmPart::InitPartRecordFromCommand(rec, code);
}

// Lists the centres of the piece's marker circles by index, up to the first gap: with markers 0, 1
// and 3 the list has two points. It can be empty although the answer is true, so the callers here
// go by its size.
bool clsMinMakeMainPipe::markers(const QString& group, std::vector<double>& xs, std::vector<double>& ys)
{
    xs.clear();
    ys.clear();
    ::Plotweaver* c = control();
    int count = 0, highest = -1;
    std::vector<int> m(64, 0);
    if (!c || !mdlSelmPart::GetPartMarkerElements(c, group, count, highest, m))
        return false;
    for (int i = 0; i <= highest && i < int(m.size()); ++i) {
        double cx = 0, cy = 0, r = 0;
        if (m[size_t(i)] == 0 || !c->Doc().ElementByNo(m[size_t(i)]).GetCircleData(cx, cy, r))
            break;
        xs.push_back(cx);
        ys.push_back(cy);
    }
    return true;
}

// Creates a real piece in the document and makes its elements visible. The caller has it on its
// hands and must delete the group if it is not to stay.
bool clsMinMakeMainPipe::createPiece(mdlSelmPart::PartRecord& rec, double x, double y, QString& group,
                                     std::vector<int>& elms)
{
    ::Plotweaver* c = control();
    short code = 200;
    int count = 0;
    group.clear();
    elms.clear();
    if (!mdlSelmPart::CreatePartElement(rec, code, x, y, c, group, count, elms))
        return false;
    for (int e : elms)
        if (!c->Doc().IsDeleted(e))
            c->Doc().ElementByNo(e).Visible(true);
    return true;
}

// Sets one piece at the running point, turned towards the target, and moves the running point to
// the far end. The name of the new group comes back, or an empty text if nothing was laid; the
// loops in LayByPutMode stop on that.
QString clsMinMakeMainPipe::PlacePiece(double targetX, double targetY)
{
    ::Plotweaver* c = control();
    if (!c)
        return {};
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    QString result;
    try {
        mdlSelmPart::PartRecord rec;
        if (partRecord(rec)) {
            rec.MainPipeFlag = 1;
            rec.SupplyKind = 1;
            rec.BasePointId = 0;
            rec.X = startX_, rec.Y = startY_;
            rec.Angle = d.GetVectAngle(targetX - startX_, targetY - startY_);
            QString g;
            std::vector<int> elms;
            if (createPiece(rec, startX_, startY_, g, elms)) {
                // A reversal brings the piece to its angle itself, so the plain turn is made only
                // when none was applied; doing both would turn it twice.
                if (!ApplyPieceReversal(g, rec, elms))
                    moveElms(d, elms, startX_, startY_, rec.Angle, false, false, 0, 0);
                // Comes after the turn, because the shift carries the chosen marker to the base
                // point without turning.
                ShiftBaseMarker(g, rec, elms, startX_, startY_);
                // This record is shared, so it is emptied before it is filled, and no value of an
                // earlier element stays behind when the style is asked for.
                mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
                a = mdlZsh::SpecialAttrRecord();
                a.TypeCode = 200;
                a.HotWater = rec.SupplyKind;
                a.Name = rec.IdentName.isEmpty() ? rec.PartName : rec.IdentName;
                a.Kind = rec.PutKind;
                a.Diameter = rec.SumpDiameter;
                a.SewerKind = rec.SewerKind;
                a.SumpType = rec.SumpKind;
                mdlZsh::DrawAttrRecord style;
                short code = 200;
                bool stored = false;
                if (mdlZsh::GetSpecialElementStyle(style)) {
                    rec.Layer = style.Layer, rec.Color = style.Color, rec.LineType = style.LineType,
                    rec.LineWidth = style.LineWidth;
                    stored = mdlSelmPart::WritePartGroup(g, code, rec, c);
                    if (stored)
                        mdlEditSpecialElm::RebuildPartLabels(g, c);
                }
                if (!stored) {
                    // A piece that cannot be recorded is not left behind as a bare figure.
                    deleteGroup(d, g);
                } else {
                    // Kept before the running point moves on; the serial label needs both ends of
                    // the piece.
                    const double bx = rec.X, by = rec.Y;
                    // A fallback of 100 in the laying direction, which stands only when the piece
                    // has fewer than two markers.
                    d.GetAngPos(startX_, startY_, rec.Angle, 100, startX_, startY_);
                    std::vector<double> xs, ys;
                    markers(g, xs, ys);
                    const bool rev = reverseVector();
                    // With two markers the ends are 0 and 1; with more they are 0 and 2, and 1
                    // lies between. A reversed piece was entered at the far end, so the run goes
                    // on from marker 0.
                    if (xs.size() == 2) {
                        startX_ = rev ? xs[0] : xs[1];
                        startY_ = rev ? ys[0] : ys[1];
                    } else if (xs.size() > 2) {
                        startX_ = rev ? xs[0] : xs[2];
                        startY_ = rev ? ys[0] : ys[2];
                    }
                    DrawSerialLabel(bx, by, startX_, startY_);
                    result = g;
                }
            }
        }
    } catch (...) {
        result.clear();
    }
    // Outside the try block, so the drawing lock is put back after an exception too.
    c->DrawLock(lock);
    return result;
}

// Shows the piece to be laid as a drag figure by building it for real, handing its elements to the
// drag and deleting it again. True does not promise a preview: it comes back even when no piece
// could be made.
bool clsMinMakeMainPipe::BuildPieceGhost(double x, double y)
{
    ::Plotweaver* c = control();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    try {
        mdlSelmPart::PartRecord rec;
        if (partRecord(rec)) {
            // A scale this near to zero, as in an unset record, would give a vanishing figure.
            if (rec.Scale < 0.05)
                rec.Scale = 1;
            rec.BasePointId = 0;
            rec.X = x, rec.Y = y;
            QString g;
            std::vector<int> elms;
            if (createPiece(rec, x, y, g, elms)) {
                // Unlike in PlacePiece there is no plain turn when this answers false: SetDrag is
                // given the angle.
                ApplyPieceReversal(g, rec, elms);
                ShiftBaseMarker(g, rec, elms, x, y);
                c->ResetDrag();
                mdlZsh::Vi v = drawn(d, elms);
                // Has to come before the group is deleted, as it is given the numbers of living
                // elements.
                c->SetDrag(int(v.size()), v, x, y, layAngle_, rec.Scale, false);
                deleteGroup(d, g);
            }
        }
    } catch (...) {
    }
    c->DrawLock(lock);
    c->ReDraw();
    return true;
}

// Brings the piece into place for the two reverse boxes and answers true when it did. False, with
// both boxes off or too few markers, tells PlacePiece to turn the piece itself. The side box alone
// mirrors about marker 0. The direction box swaps the ends and mirrors as well unless the side box
// is also on.
bool clsMinMakeMainPipe::ApplyPieceReversal(const QString& group, mdlSelmPart::PartRecord& rec,
                                            std::vector<int>& elms)
{
    const bool rv = reverseVector(), lr = reverseSides();
    ::Plotweaver* c = control();
    if (group.isEmpty() || (!rv && !lr) || !c)
        return false;
    PwDocument& d = c->Doc();
    std::vector<double> xs, ys;
    markers(group, xs, ys);
    if (lr && !rv) {
        if (xs.empty())
            return false;
        return moveElms(d, elms, xs[0], ys[0], rec.Angle, true, false, 0, 0);
    }
    if (xs.size() < 2)
        return false;
    // The far end is marker 1 of two, or marker 2 of more; the marker before it gives the
    // direction back into the piece.
    const size_t pivot = xs.size() == 2 ? 1 : 2;
    const size_t from = xs.size() == 2 ? 0 : 1;
    // For markers at 0 and 1000 on a level line and angle 0, f is 180. The piece turns by -180 and
    // its far end lands where marker 0 was, so marker 0 ends up at 1000, ahead in the laying
    // direction.
    const double f = d.GetVectAngle(xs[from] - xs[pivot], ys[from] - ys[pivot]);
    // Kept from before the move: it is the target here and the centre of the mirroring below.
    const double m0x = xs[0], m0y = ys[0];
    if (!moveElms(d, elms, xs[pivot], ys[pivot], rec.Angle - f, false, true, m0x, m0y))
        return false;
    if (!lr)
        moveElms(d, elms, m0x, m0y, (180 - rec.Angle) * -2, true, false, 0, 0);
    // Read anew, since the moves have shifted the circles. The record takes marker 0 as its base
    // and the direction from 0 to 1 as its angle; in the level example that is 1000 and 180.
    markers(group, xs, ys);
    if (xs.size() >= 2) {
        rec.X = xs[0], rec.Y = ys[0];
        rec.Angle = mdlSelmPart::NormalizeRecordAngle(d.GetVectAngle(xs[1] - xs[0], ys[1] - ys[0]));
    }
    return true;
}

// Sets the piece on another of its markers, as chosen by baseMarkerIndex_; 0 means no shift. rec
// follows the move, so the stored base stays with marker 0.
bool clsMinMakeMainPipe::ShiftBaseMarker(const QString& group, mdlSelmPart::PartRecord& rec,
                                         std::vector<int>& elms, double baseX, double baseY)
{
    ::Plotweaver* c = control();
    if (group.isEmpty() || baseMarkerIndex_ <= 0 || !c)
        return false;
    std::vector<double> xs, ys;
    markers(group, xs, ys);
    // Past the last marker the choice goes round: with three markers, index 3 becomes 0 and the
    // piece keeps its normal base.
    if (baseMarkerIndex_ >= short(xs.size())) {
        baseMarkerIndex_ = 0;
        return false;
    }
    PwDocument& d = c->Doc();
    const double mx = xs[size_t(baseMarkerIndex_)], my = ys[size_t(baseMarkerIndex_)];
    if (std::fabs(mx - baseX) > 0.1 || std::fabs(my - baseY) > 0.1) {
        if (!moveElms(d, elms, mx, my, 0, false, true, baseX, baseY))
            return false;
        // Marker 0 stood on the base and moves by the same step as the chosen one. With the base
        // at 0 and the chosen marker at 500, it ends at -500.
        rec.X = baseX + (baseX - mx), rec.Y = baseY + (baseY - my);
    } else {
        // The chosen marker is already on the base, as the far end is after a reversal. Marker 0
        // is moved there instead, so the choice still has an effect.
        if (!moveElms(d, elms, xs[0], ys[0], 0, false, true, mx, my))
            return false;
        rec.X = mx, rec.Y = my;
    }
    return true;
}

// Sets layAngle_ from an existing pipe (kind 0) or part (other kinds). If the element cannot be
// read, the angle stays as it was.
void clsMinMakeMainPipe::TakeAngleFromElement(short kind, const QString& group, double x, double y)
{
    ::Plotweaver* c = control();
    if (group.isEmpty() || !c)
        return;
    PwDocument& d = c->Doc();
    if (kind == 0) {
        int axis = 0;
        if (mdlSelmPipe::GetPipeAxisElement(group, axis, c) && axis > 0 && d.ElementByNo(axis).Type() == mdlZsh::ElmLine) {
            double x1, y1, x2, y2;
            d.ElementByNo(axis).GetLineData(x1, y1, x2, y2);
            layAngle_ = d.GetVectAngle(x2 - x1, y2 - y1);
        }
        return;
    }
    short code = 0;
    mdlSelmPart::PartRecord rec;
    if (!mdlSelmPart::ReadPartGroup(group, code, rec, c))
        return;
    layAngle_ = rec.Angle;
    std::vector<double> xs, ys;
    markers(group, xs, ys);
    // A main-pipe piece with three or more markers can be left in several directions, so the angle
    // runs from marker 1 to the marker nearest to the point. With marker 1 at 0, 0 and the nearest
    // at 0, 500 it is 90. If marker 1 itself is nearest, the record's angle stays.
    if (rec.MainPipeFlag == 1 && xs.size() > 2) {
        double best = 10000000;
        size_t at = 0;
        for (size_t i = 0; i < xs.size(); ++i) {
            const double dd = std::hypot(xs[i] - x, ys[i] - y);
            if (dd < best)
                best = dd, at = i;
        }
        if (at != 1)
            layAngle_ = d.GetVectAngle(xs[at] - xs[1], ys[at] - ys[1]);
    }
}

// Writes the serial number beside the piece and counts the field on. isHidden looks at the field's
// own setting, so a strip that is itself out of sight does not stop the numbering.
void clsMinMakeMainPipe::DrawSerialLabel(double x1, double y1, double x2, double y2)
{
    ::Plotweaver* c = control();
    frmDrawSpartMn* s = strip();
    if (!c || !s || s->TextNum2->isHidden() || s->TextNum2->text().isEmpty())
        return;
    PwDocument& d = c->Doc();
    double a = d.GetVectAngle(x2 - x1, y2 - y1);
    // Opposite directions are folded together before the right angle is taken, so the label keeps
    // to one side whichever way the piece was laid: 30 and 210 both give 120.
    if (a > 180)
        a -= 180;
    a = a > 90 ? a - 90 : a + 90;
    double lx, ly;
    d.GetAngPos((x1 + x2) / 2, (y1 + y2) / 2, a, 400.0, lx, ly);
    const QString text = s->TextNum2->text();
    d.TextHeight2(4);
    // The width of 4 is shared among the characters, so "12" gets 2 for each. The empty text was
    // ruled out above, so this does not divide by zero.
    d.TextWidth2(4.0 / text.size());
    d.TextPitch2(0);
    d.TextLinePitch2(0);
    d.TextAngle(0);
    d.TextColor(0);
    d.TextDir(0);
    d.TextPosition(1);
    d.TextUnderLine(0);
    d.TextFrameType(0);
    d.TextFrameColor(0);
    d.TextFrameLnType(0);
    d.TextFrameLnWidth(1);
    d.TextArrowType(0);
    d.TextArrowSize(0);
    d.TextArrowColor(0);
    d.TextArrowLnType(0);
    d.TextArrowLnWidth(1);
    d.AddString(1, {lx}, {ly}, text);
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // A text that is no number counts as 0, so the next label is "1".
    s->TextNum2->setText(QString::number((ok ? v : 0) + 1, 'g', 15));
}

// Closes a run. With bEnd false, the command stays open with a new undo step and waits for another
// start point.
void clsMinMakeMainPipe::EndCommand(bool bEnd)
{
    ::Plotweaver* c = control();
    try {
        // The entry controls may still be locked from a started run, so they are freed first.
        SetMainPipePanelState(1);
        if (c)
            c->CursorFree(0);
        mdlPipingCommands::SetFreeCursorMode(false);
        if (c) {
            // Needs the groups in placements_, so it must run before that list is cleared. Each
            // group is refreshed first, and the display is rebuilt once for all of them.
            for (const MainPipePlacement& p : placements_)
                for (const QString& g : p.groupNames)
                    mdlSelmHidePipe::RefreshGroupHiddenPipe(c, g, false);
            mdlSelmHidePipe::RebuildHiddenPipeDisplay(c);
        }
        mdlPipingCommands::ResetControlState(0);
        runPhase_ = 0;
        pointX_.clear();
        pointY_.clear();
        placements_.clear();
        if (bEnd) {
            if (c)
                c->ResetDrag();
            mdlOCXInfArea::ConfigurePipeAttributePanel(0, true, true);
            mdlZshSpecialSet::ClearSpecialSelection();
        } else {
            if (c)
                c->Doc().BeginCmd();
            ShowPutModeTitle();
            mdlManageCommand::SetGuidance(kStart);
            mdlManageCommand::SetInputKeyMode(true);
        }
        if (c)
            c->ReDraw();
    } catch (...) {
    }
}
