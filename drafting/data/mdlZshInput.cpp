#include "mdlZshInput.h"

#include "mdlZshRubber.h"
#include "mdlZshSnap.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemFile.h"
#include "sys/MessageService.h"

namespace mdlZshInput {
namespace {

InputBox& box()
{
    static InputBox b;
    return b;
}

QString boxText() { return box().Text ? box().Text() : QString(); }
void clearBox()
{
    if (box().Clear)
        box().Clear();
}
void focusBox()
{
    if (box().Focus)
        box().Focus();
}

// A value text becomes its result when it is an arithmetic expression.
void evaluateInPlace(QString& t)
{
    double v = 0;
    if (mdlNumber::EvaluateExpression(t, v))
        t = QString::number(v, 'g', 17);
}

bool numeric(const QString& t, double& v)
{
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok && !t.trimmed().isEmpty();
}

bool sendPoint(double x, double y)
{
    clearBox();
    // Typed coordinates are exact: the command's own snapping leaves them alone.
    mdlManageCommand::SnapSuppressed = 1;
    mdlManageCommand::SendEventAction(EvtButtonDown, CommandKeyword::TypedPoint, 0, ButtonTable::Get(1), x, y);
    return true;
}

bool sendValue(double v, short button)
{
    mdlManageCommand::SendEventAction(EvtValue, QString(), v, button, 0, 0);
    return true;
}

// The point at distance v from the anchor towards the cursor.
bool towardsCursor(::Plotweaver* c, double ax, double ay, double v, double& px, double& py)
{
    double cx = 0, cy = 0;
    if (!c || !c->GetCurPos(cx, cy))
        return false;
    const PwDocument& d = c->Doc();
    d.GetAngPos(ax, ay, d.GetVectAngle(cx - ax, cy - ay), v, px, py);
    return true;
}

bool invalid()
{
    clearBox();
    psys::MessageBox(InvalidEntryText, QStringLiteral("数値入力"), psys::MB_OK | psys::MB_ICONERROR);
    focusBox();
    return false;
}

}  // namespace

void SetInputBox(InputBox b) { box() = std::move(b); }

bool HandleTypedInput(int keyCode)
{
    if (keyCode != 13)
        return false;
    const QString text = boxText().trimmed();
    if (text.isEmpty())
        return false;

    const bool polar = text.front() == QLatin1Char('a') || text.front() == QLatin1Char('A');
    const int comma = text.indexOf(QLatin1Char(','));
    const bool two = comma >= 1;
    QString first = two ? text.left(comma) : text;
    QString second = two ? text.mid(comma + 1) : QString();
    evaluateInPlace(first);
    if (two)
        evaluateInPlace(second);
    if (polar)
        first.remove(0, 1);

    double v1 = 0, v2 = 0;
    if (!numeric(first, v1))
        return invalid();
    if (two && (second.contains(QLatin1Char(',')) || !numeric(second, v2)))
        return invalid();
    if (polar && !two)
        return invalid();

    clearBox();
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    const auto& sys = mdlSystemFile::System();
    const short rubber = mdlZshRubber::CurrentRubberType();
    const bool running = mdlManageCommand::CommandStackDepth() > 0;
    double ax = 0, ay = 0, ox = 0, oy = 0;
    mdlZshSnap::GetSnapBasePoint(c, ax, ay);
    if (sys.BaseMode == 1) {
        ox = ax, oy = ay;
    } else if (sys.BaseMode == 0) {
        ox = sys.BaseX, oy = sys.BaseY;
        if (rubber == 0 && running)
            ax = ox, ay = oy;
    }

    const short pick = ButtonTable::Get(1);
    bool result = false;
    if (!two) {
        const int command = mdlManageCommand::RunningCommandNumber();
        double px = 0, py = 0;
        if (running && (command == 1046 || command == 1047)) {
            result = sendValue(v1, pick);
        } else if (rubber == 1 || rubber == 7 || rubber == 8 || rubber == 14 || rubber == 46 || rubber == 47) {
            if (towardsCursor(c, ax, ay, v1, px, py))
                result = sendPoint(px, py);
        } else if (rubber == 4) {
            result = sendValue(v1, 0);
        } else if (running) {
            result = sendValue(v1, pick);
        } else if (c && towardsCursor(c, ax, ay, v1, px, py)) {
            if (box().SetGrabUpdate)
                box().SetGrabUpdate();
            c->FixGrabPointPos(px, py);
            result = true;
        }
    } else if (polar) {
        double px = 0, py = 0;
        if (c) {
            c->Doc().GetAngPos(ax, ay, v1, v2, px, py);
            result = sendPoint(px, py);
        }
    } else {
        result = sendPoint(v1 + ox, v2 + oy);
    }
    focusBox();
    return result;
}

}  // namespace mdlZshInput
