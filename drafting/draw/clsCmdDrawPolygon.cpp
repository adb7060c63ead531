/*
 * Draws a regular polygon as one closed polyline from two clicks. The first click fixes the centre
 * and starts a preview band; the second gives size and rotation, and the outline from
 * PolygonPoints goes to AddPoly. Corner count and vertex or edge mode are not kept in the command
 * but read from the docked strip at each use, so a change on the strip between the clicks still
 * takes effect.
 */
#include "clsCmdDrawPolygon.h"

#include "bars/StripCombo.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"

#include <QRadioButton>
#include <cmath>

namespace {
const QString kFirst = QStringLiteral("多角形の中心点を指定してください");
const QString kSecond = QStringLiteral("多角形周上の１点を指定してください");
constexpr double kPi = 3.14159265358979;
constexpr short kVertexBand = 47, kEdgeBand = 46;
}  // namespace

clsCmdDrawPolygon::clsCmdDrawPolygon() : clsCmdDraw(QStringLiteral("多角形作成"), kFirst) {}

bool clsCmdDrawPolygon::Execute(FrmDraw*)
{
    bar_.open();
    return false;
}

// The result is false without a strip, for text that is no short integer and for 0. A negative
// count passes here and is stopped later, by n > 0 in setBand and n < 3 in PolygonPoints.
bool clsCmdDrawPolygon::cornerCount(int& n) const
{
    if (!bar_ || !bar_->dtNorPolygon)
        return false;
    bool ok = false;
    const short v = bar_->dtNorPolygon->currentText().trimmed().toShort(&ok);
    n = v;
    return ok && v != 0;
}

bool clsCmdDrawPolygon::edgeMode() const
{
    return bar_ && bar_->optNorPolygon[1] && bar_->optNorPolygon[1]->isChecked();
}

void clsCmdDrawPolygon::setBand()
{
    rubber(1, cx_, cy_, 0);
    int n = 0;
    if (cornerCount(n) && n > 0)
        rubber(n, cx_, cy_, edgeMode() ? kEdgeBand : kVertexBand);
}

bool clsCmdDrawPolygon::PolygonPoints(double cx, double cy, bool edgeMidpoint, double px, double py, int n, Vd& x,
                                      Vd& y)
{
    x.clear();
    y.clear();
    // Fewer than three corners draw no polygon (one or two make a point or a doubled line).
    if (n < 3)
        return false;
    const double a = 360.0 / n;
    double vx = px, vy = py;
    if (edgeMidpoint) {
        // Turns the centre-to-midpoint vector by 90 degrees to run along the edge; half the edge
        // is tan(a/2) times d. Centre (0,0), midpoint (10,0) and n = 4 give t = 10 and the vertex
        // (10,-10); the next one, 90 degrees on, is (10,10), so the clicked point lies halfway.
        double ux = py - cy, uy = cx - px;
        const double d = std::hypot(px - cx, py - cy);
        if (d > kMinPointDistance) {
            ux /= d;
            uy /= d;
        }
        const double t = std::tan(a * kPi / 180 / 2) * d;
        vx = px + ux * t;
        vy = py + uy * t;
    }
    const double r = std::hypot(vx - cx, vy - cy);
    double phi = std::atan2(vy - cy, vx - cx) * 180 / kPi;
    x.push_back(vx);
    y.push_back(vy);
    for (int k = 1; k < n; ++k) {
        phi += a;
        x.push_back(cx + r * std::cos(phi * kPi / 180));
        y.push_back(cy + r * std::sin(phi * kPi / 180));
    }
    // Repeats the stored start instead of computing it at 360 degrees, so both ends match exactly
    // without rounding.
    x.push_back(vx);
    y.push_back(vy);
    return true;
}

bool clsCmdDrawPolygon::addPolygon(double px, double py)
{
    if (dist(cx_, cy_, px, py) < kClickSize)
        return false;
    int n = 0;
    if (!cornerCount(n))
        return false;
    Vd x, y;
    if (!PolygonPoints(cx_, cy_, edgeMode(), px, py, n, x, y))
        return false;
    return doc()->AddPoly(int(x.size()), x, y) > 0;
}

void clsCmdDrawPolygon::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                 double& dY)
{
    if (nEvtID == EvtText) {
        if (cString == QStringLiteral("__subDlgUP__") && step_ == 1)
            setBand();
        else if (cString == CommandKeyword::Restart)
            f.Restart = true;
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton))
        return;
    if (!takePoint(nButton, dX, dY))
        return;
    if (step_ == 0) {
        cx_ = dX;
        cy_ = dY;
        setBand();
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        guidance(kSecond);
        step_ = 1;
        return;
    }
    if (step_ == 1) {
        if (dist(cx_, cy_, dX, dY) < kClickSize) {
            beep();
            return;
        }
        f.Result = addPolygon(dX, dY);
        rubber(0, dX, dY, 0);
        f.Restart = true;
        return;
    }
    beep();
    f.Restart = true;
}

void clsCmdDrawPolygon::EndCommand(bool bEnd)
{
    clsCmdDraw::EndCommand(bEnd);
    if (bEnd)
        bar_.close();
}
