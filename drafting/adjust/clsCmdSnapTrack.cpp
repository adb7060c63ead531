#include "clsCmdSnapTrack.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
const QString kTrackFirst = QStringLiteral("基準点を指定してください");
constexpr double kPi = 3.141592654;
double rad(double deg) { return deg * kPi / 180; }

void guideOff() { mdlManageCommand::AddInputPoint(0, 0, 0, 0, false, 0, 0, 0); }

}  // namespace

clsCmdSnapTrack::clsCmdSnapTrack()
{
    mdlManageCommand::SetCommandName(QStringLiteral("トラッキングスナップ"));
    ::Plotweaver* pw = control();
    mdlZsh2::SetGridSuspend(-1, pw);
    if (ICommandHost* h = mdlManageCommand::CommandHost()) {
        h->SetInputKeyMode(true);
        double step = 0;
        h->SettingsAngleGuide(reference_, step);
    }
    if (pw) {
        savedAngleMode_ = pw->GetAngleMode();
        pw->GetAngleInfo(savedInfo_[0], savedInfo_[1], savedInfo_[2], savedInfo_[3]);
    }
}

bool clsCmdSnapTrack::Execute(FrmDraw*)
{
    mdlManageCommand::SetGuidance(kTrackFirst);
    if (::Plotweaver* pw = control()) {
        double x1, y1, x2, y2;
        pw->GetViewArea(x1, y1, x2, y2);
        // The control's width in twips over the screen's twips per pixel: its width in pixels.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double twipsPerPixel = 1440.0 / std::max(1.0, screen ? screen->logicalDotsPerInchX() : 96.0);
        const double pixels = std::max(1.0, pw->Width() / twipsPerPixel);
        radius_ = pw->Doc().SelectAreaSize() / 2.0 * (x2 - x1) / pixels;
    }
    points_.clear();
    return false;
}

void clsCmdSnapTrack::EndCommand()
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
    if (::Plotweaver* pw = control()) {
        mdlZsh2::SetGridSuspend(1, pw);
        pw->CursorFree(0);
        pw->SetAngleMode(savedAngleMode_);
        pw->SetAngleInfo(savedInfo_[0], savedInfo_[1], savedInfo_[2], savedInfo_[3]);
    }
    mdlManageCommand::ClearAngleGuide();
}

void clsCmdSnapTrack::lock(double cx, double cy)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    TrackPoint& p = points_.back();
    double f1x, f1y, f2x, f2y;
    doc.GetOnPoint(p.x, p.y, p.x + 100 * std::cos(rad(reference_)), p.y + 100 * std::sin(rad(reference_)), cx, cy,
                   f1x, f1y);
    doc.GetOnPoint(p.x, p.y, p.x - 100 * std::sin(rad(reference_)), p.y + 100 * std::cos(rad(reference_)), cx, cy,
                   f2x, f2y);
    const double d1 = doc.Get2PDist(p.x, p.y, f1x, f1y), d2 = doc.Get2PDist(p.x, p.y, f2x, f2y);
    p.dir = d1 > d2 ? reference_ : reference_ + 90;
    unlocked_ = false;
    mdlManageCommand::AddInputPoint(1, p.x, p.y, 0, true, p.dir, 180, 0);
    pw->CursorFree(1);
    mdlZshRubber::SetRubberBand(pw, 1, p.x, p.y, 1, true);
}

void clsCmdSnapTrack::unlock()
{
    ::Plotweaver* pw = control();
    unlocked_ = true;
    guideOff();
    mdlZshRubber::SetRubberBand(pw, 1, 0, 0, 0, true);
    pw->CursorFree(0);
}

bool clsCmdSnapTrack::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw || nEvtID == EvtEnd) {
        if (pw && !points_.empty() && !unlocked_)
            mdlZshRubber::SetRubberBand(pw, 1, 0, 0, 0, true);
        EndCommand();
        return true;
    }
    PwDocument& doc = pw->Doc();
    if (nEvtID == EvtMove) {
        lastX_ = dX;
        lastY_ = dY;
        if (points_.empty())
            return false;
        const TrackPoint& p = points_.back();
        if (doc.Get2PDist(p.x, p.y, dX, dY) < radius_)
            unlock();
        else if (unlocked_)
            lock(dX, dY);
        return false;
    }
    if (nEvtID == EvtText && cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0) {
        if (points_.size() == 1) {
            pw->CursorFree(0);
            mdlZshRubber::SetRubberBand(pw, 1, 0, 0, 0, true);
            mdlManageCommand::SetGuidance(kTrackFirst);
            guideOff();
            points_.clear();
        } else if (points_.size() > 1) {
            mdlZshRubber::SetRubberBand(pw, 1, 0, 0, 0, true);
            points_.pop_back();
            const TrackPoint& p = points_.back();
            mdlManageCommand::AddInputPoint(1, p.x, p.y, 0, true, p.dir, 180, 0);
            pw->CursorFree(1);
            mdlZshRubber::SetRubberBand(pw, 1, p.x, p.y, 1, true);
            unlocked_ = false;
        }
        return false;
    }
    if (nEvtID != EvtButtonDown)
        return false;
    if (nButton == ButtonTable::Get(3)) {
        if (points_.empty())
            return false;
        mdlManageCommand::StoreSnapPoint(points_.back().x, points_.back().y);
        guideOff();
        mdlZshRubber::SetRubberBand(pw, 1, 0, 0, 0, true);
        EndCommand();
        return true;
    }
    if (nButton != ButtonTable::Get(1))
        return false;
    double qx = lastX_, qy = lastY_;
    if (cString == CommandKeyword::TypedPoint && !points_.empty()) {
        const TrackPoint& p = points_.back();
        double gx, gy, fx, fy;
        doc.GetAngPos(p.x, p.y, p.dir, 500, gx, gy);
        doc.GetOnPoint(p.x, p.y, gx, gy, dX, dY, fx, fy);
        doc.GetAngPos(p.x, p.y, doc.GetVectAngle(fx - p.x, fy - p.y), doc.Get2PDist(fx, fy, p.x, p.y), qx, qy);
    } else if (cString == CommandKeyword::TypedPoint || cString == CommandKeyword::SnapReplay) {
        qx = dX;
        qy = dY;
    } else if (!mdlZshSnap::SnapPoint(qx, qy, !points_.empty(), pw)) {
        psys::Beep();
        return false;
    }
    if (points_.empty()) {
        unlocked_ = true;
        points_.push_back({qx, qy, 0});
        mdlManageCommand::SetGuidance(QStringLiteral("距離または移動点を指定してください(右ｸﾘｯｸ:確定)"));
        return false;
    }
    if (unlocked_)
        return false;
    const TrackPoint p = points_.back();
    double fx, fy;
    doc.GetOnPoint(p.x, p.y, p.x + 100 * std::cos(rad(p.dir)), p.y + 100 * std::sin(rad(p.dir)), qx, qy, fx, fy);
    points_.push_back({fx, fy, 0});
    unlocked_ = true;
    pw->CursorFree(0);
    guideOff();
    mdlZshRubber::SetRubberBand(pw, 1, 0, 0, 0, true);
    return false;
}
