/*
 * Puts a command's rubber band on the drawing control and marks the base point with a cross of two
 * lines. SetRubberBand resets the old snap base and band, sets the new ones, then passes the same
 * values on to command management. The numbers of the cross's lines are kept in baseMarks, which
 * DrawBasePointMark replaces and RedrawViewMarks zeroes.
 */
#include "mdlZshRubber.h"

#include "mdlZshSnap.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemFile.h"

namespace mdlZshRubber {
namespace {
int baseMarks[2] = {0, 0};
constexpr int CrossColour = 29;
constexpr double CrossArm = 200;  // drawing units, whatever the view scale
}  // namespace

short& CurrentRubberType()
{
    static short type = 0;
    return type;
}

int* BaseMarkNumbers() { return baseMarks; }

bool SetRubberBand(::Plotweaver* control, int fixedPoint, double x, double y, short rubberType, bool baseMark)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    mdlZshSnap::ResetSnapBasePoint(c);
    c->ResetRubber();
    c->SetFixedPoint(fixedPoint, x, y);
    if (rubberType != 0)
        c->SetRubber(rubberType);
    // Stored before the snap base is tried, so a false return from SetSnapBasePoint still leaves
    // the new type recorded.
    CurrentRubberType() = rubberType;
    double bx = x, by = y;
    if (!mdlZshSnap::SetSnapBasePoint(c, bx, by, 0))
        return false;
    if (mdlSystemFile::System().BaseMode == 1 && baseMark)
        DrawBasePointMark(c, x, y);
    mdlManageCommand::ManageLevelRubber(0, rubberType, fixedPoint, x, y);
    return true;
}

bool DrawBasePointMark(::Plotweaver* control, double x, double y)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return true;
    const bool lock = c->DrawLock(), flicker = c->FlickerFree();
    c->DrawLock(true);
    c->Doc().PushAttr();
    // The old cross goes before a new one is added; when BaseMark is 0 the call just removes it.
    if (baseMarks[0] > 0 && baseMarks[1] != 0) {
        c->MarkRemove(std::vector<int>{baseMarks[0], baseMarks[1]});
        baseMarks[0] = baseMarks[1] = 0;
    }
    if (mdlSystemFile::System().BaseMark != 0) {
        // With x = 1000 this arm runs from 800 to 1200.
        baseMarks[0] = c->AddMarkLine(-1, CrossColour, 0, 1, x - CrossArm, y, x + CrossArm, y);
        baseMarks[1] = c->AddMarkLine(-1, CrossColour, 0, 1, x, y - CrossArm, x, y + CrossArm);
    }
    c->Doc().PopAttr();
    c->DrawLock(lock);
    c->FlickerFree(true);
    c->FlickerFree(flicker);
    return true;
}

void RedrawViewMarks(bool markKeep)
{
    if (markKeep)
        return;
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c)
        return;
    c->MarkClear();
    // Zeroed so that DrawBasePointMark does not remove marks by stale numbers.
    baseMarks[0] = baseMarks[1] = 0;
    const auto& sys = mdlSystemFile::System();
    if (sys.BaseMode == 0)
        DrawBasePointMark(c, sys.BaseX, sys.BaseY);
}

}  // namespace mdlZshRubber
