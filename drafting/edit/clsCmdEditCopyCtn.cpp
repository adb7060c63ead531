/*
 * Places a row of copies at equal distances: steps 0 to 2 select, step 3 takes the source point,
 * step 4 the target point and step 5 the count. StepEvent handles the events from step 3 on and
 * leaves the selecting to the base class, apart from Enter in step 2. finish then runs
 * CopyRepeated, records the scale and restarts the command. Angle, mirror and scale are shared by
 * the ghost and the copies, so the row looks like the ghost shown in step 4.
 */
#include "clsCmdEditCopyCtn.h"

#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlEditSpecialElm.h"
#include "sys/MessageService.h"

#include <cmath>
#include <limits>

namespace {
const QString kSource = QStringLiteral("コピー元の点を指定してください。");
const QString kTarget = QStringLiteral("コピー先の点、又は距離を指定してください。");
const QString kCount = QStringLiteral("個数を指定して下さい(右ｸﾘｯｸ:1個)");
::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
}  // namespace

clsCmdEditCopyCtn::clsCmdEditCopyCtn()
    : clsCmdEditPlace({QStringLiteral("連続コピー"), QStringLiteral("コピー図形またはコピー領域1点目を指定してください"),
                       QStringLiteral("コピー領域の2点目(対角点)を指定してください"), kSource, kTarget})
{
    // Typed distances belong to the target step only.
    keyInput(false);
}

void clsCmdEditCopyCtn::sourceGhost()
{
    ::Plotweaver* pw = control();
    // Hangs the figures in current_ on the cursor by the source point; called again after each
    // change of angle, mirror or scale in step 4.
    pw->ResetDrag();
    mdlZsh2::ApplyDragLimitOption(int(current_.size()), pw);
    pw->SetDrag(int(current_.size()), current_, sourceX_, sourceY_, angle_, scale_, mirror_);
}

bool clsCmdEditCopyCtn::StepEvent(short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                                  double& dY)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    const short ok = ButtonTable::Get(3);
    const bool enter = nEvtID == EvtText && cString == QStringLiteral("\r");
    // Enter with nothing selected is swallowed, so the user stays in the add/remove step.
    if (step_ == 2 && enter) {
        if (doc.SelectedElements().Count() > 0)
            toPlacement();
        return true;
    }
    // False hands the event on to the base class; true means that it was dealt with here, even if
    // nothing happened.
    if (step_ < 3)
        return false;
    // Read afresh at each event from step 3 on, so a scale changed in the strip is in place before
    // the ghost or the copies use it.
    scale_ = comboScale();

    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::Restart) {
            if (step_ == 3) {
                EndCommand(false);
            } else if (step_ == 4) {
                // Back from the target to the source step: rubber, ghost, typed input and the turn
                // go, but the selection stays.
                pw->ResetRubber();
                pw->ResetDrag();
                keyInput(false);
                angleMode(false);
                mdlManageCommand::ClearInputPoints();
                angle_ = 0;
                mirror_ = false;
                mdlManageCommand::SetGuidance(kSource);
                step_ = 3;
            } else {
                // Back from the count to the target step. Step 4 dropped the ghost when the target
                // was taken, so it is built again, with angle and mirror kept.
                sourceGhost();
                mdlManageCommand::AddInputPoint(-1, sourceX_, sourceY_, 0, false, 0, 0, 0);
                mdlZshRubber::SetRubberBand(pw, 1, sourceX_, sourceY_, 1);
                mdlManageCommand::SetGuidance(kTarget);
                step_ = 4;
            }
        } else if (step_ == 4 && (cString == QStringLiteral("_key_code_rot") || cString == QStringLiteral("_key_code_rev") ||
                                  cString == QStringLiteral("_key_code_lrrev"))) {
            if (cString == QStringLiteral("_key_code_rot")) {
                angle_ += mdlSystemSettings::Values().DragStepAngle;
            } else {
                mirror_ = !mirror_;
                if (cString == QStringLiteral("_key_code_lrrev"))
                    angle_ += 180;
            }
            sourceGhost();
        } else if (cString == CommandKeyword::DialogUp && step_ == 4) {
            // A new scale in the strip: the ghost starts again from the selection at the source.
            current_ = sourceFigures_;
            angle_ = 0;
            mirror_ = false;
            sourceGhost();
        } else if (enter && step_ == 5) {
            finish(1);
        }
        pw->ReDraw();
        return true;
    }
    if (nEvtID == EvtValue) {
        // A value counts in step 5 alone, and zero, negative values and NaN fail the comparison.
        if (step_ != 5 || !(dValue > 0))
            return true;
        // Halves go to the even neighbour; a count past the 16-bit range is refused.
        const double f = std::floor(dValue), rest = dValue - f;
        // 2.5 has an even floor and stays 2, 3.5 has an odd one and becomes 4, and 2.6 becomes 3.
        const double n = rest > 0.5 || (rest == 0.5 && std::fmod(f, 2) != 0) ? f + 1 : f;
        if (n > std::numeric_limits<short>::max()) {
            psys::Beep();
            return true;
        }
        finish(int(n));
        return true;
    }
    if (nEvtID != EvtButtonDown)
        return true;

    switch (step_) {
    case 3:
        // A point that cannot be snapped leaves the step open, as does a confirm click.
        if (nButton == ok || !snapped(nButton, dX, dY))
            break;
        sourceX_ = dX;
        sourceY_ = dY;
        current_ = selection();
        // Kept beside current_ so that a new scale in step 4 can start again from the figures as
        // they were selected.
        sourceFigures_ = current_;
        sourceGhost();
        keyInput(true);
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 1);
        mdlManageCommand::SetGuidance(kTarget);
        step_ = 4;
        break;
    case 4:
        if (nButton == ok || !snapped(nButton, dX, dY))
            break;
        targetX_ = dX;
        targetY_ = dY;
        pw->ResetDrag();
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 0);
        mdlManageCommand::SetGuidance(kCount);
        step_ = 5;
        break;
    case 5:
        if (nButton == ok)
            finish(1);
        break;
    default:
        break;
    }
    return true;
}

void clsCmdEditCopyCtn::finish(int count)
{
    // The copies made before a refused one stay; the user is told the row stopped.
    if (!CopyRepeated(short(count)))
        failed();
    // Runs after a stopped row as well, since the copies made so far carry this scale.
    recordScale();
    EndCommand(false);
}

bool clsCmdEditCopyCtn::CopyRepeated(short count)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    const std::vector<int> figures = selection();
    if (figures.empty())
        return false;
    // With the source at (0, 0) and the target at (30, 40) the pitch is 50, and the third copy
    // lands 150 along the same direction, at (90, 120).
    const double direction = doc.GetVectAngle(targetX_ - sourceX_, targetY_ - sourceY_);
    const double pitch = doc.Get2PDist(sourceX_, sourceY_, targetX_, targetY_);
    for (int k = 1; k <= count; ++k) {
        // Taken anew for each copy, so that the regrouping treats just this copy's figures as new
        // and not those of the earlier ones.
        const int lastBefore = lastElementNo();
        double px = 0, py = 0;
        // Each place is measured from the source and not from the copy before, so rounding does
        // not add up along a long row.
        doc.GetAngPos(sourceX_, sourceY_, direction, k * pitch, px, py);
        if (!doc.EditCopy(int(figures.size()), figures, sourceX_, sourceY_, angle_, scale_, mirror_, px, py))
            return false;
        std::vector<int> made = updatedElements();
        int n = int(made.size());
        mdlEditSpecialElm::RegroupCopiedSpecialElements(n, made, lastBefore, angle_, scale_, mirror_ ? -1 : 0, pw);
        made.resize(size_t(std::max(0, std::min(n, int(made.size())))));
        // One history entry per copy, with its own figures, place and scale.
        history_.push_back({made, px, py, scale_});
    }
    return true;
}

void clsCmdEditCopyCtn::EndCommand(bool bEnd)
{
    // The control can be gone when the command ends, so the rubber is reset only if there is one.
    if (::Plotweaver* pw = control())
        pw->ResetRubber();
    refreshPlaced(0);
    endCommon(bEnd);
    keyInput(false);
}
