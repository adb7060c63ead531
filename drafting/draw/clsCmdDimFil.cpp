/*
 * Draws a chamfer dimension from one line and up to two text positions. Dispatch moves from
 * picking the line, to the first position, to the second, which a confirming click may leave out;
 * CreateChamferDimension then builds the element from the stored ends and positions.
 */
#include "clsCmdDimFil.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "plotweaver/PwDocument.h"

namespace {
const QString kFirst = QStringLiteral("面取り寸法を作成する線分を選択してください");
const QString kPos1 = QStringLiteral("寸法値を作成する位置1を指定してください");
const QString kPos2 = QStringLiteral("寸法値を作成する位置2を指定してください(右ｸﾘｯｸ:省略)");
}  // namespace

clsCmdDimFil::clsCmdDimFil() : clsCmdDimBase(QStringLiteral("面取り寸法線作成"), kFirst, false, true, 0) {}

// The return value is false only after an exception; whether an element came out is told by made,
// which stays false when AddFilDim gives no positive number.
bool clsCmdDimFil::CreateChamferDimension(int n, bool& made)
{
    PwDocument* d = doc();
    bool ok = true;
    beginFrame();
    try {
        const QString text = mdlZsh2::FormatDimensionValue(mdlZsh2::DimSettings(), 8, x1_, y1_, x2_, y2_, d);
        const int elm = d->AddFilDim(x1_, y1_, x2_, y2_, n, {qx_[0], qx_[1]}, {qy_[0], qy_[1]}, text);
        rubber(0, 0, 0, 0);
        writeUserArea(elm);
        made = elm > 0;
    } catch (...) {
        ok = false;
    }
    endFrame();
    return ok;
}

void clsCmdDimFil::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                            double& dY)
{
    if (isRestart(nEvtID, cString)) {
        if (choiceOpen() || step_ >= 1)
            f.Restart = true;
        return;
    }
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID != EvtButtonDown && !answer)
        return;
    if (!answer && !takePoint(nButton, dX, dY))
        return;
    const bool confirm = !answer && isConfirm(nButton);
    switch (step_) {
    case 0: {
        if (confirm)
            return;
        const int elm = candidatePick(answer, dX, dY, [this](double x, double y) {
            return PickElementsOfKind(false, {x, x}, {y, y}, {2});
        });
        // GetLineData both tests the element and fills the stored end points, so a failed read
        // leaves the step at 0.
        if (elm <= 0 || !doc()->ElementByNo(elm).GetLineData(x1_, y1_, x2_, y2_))
            return;
        rubber(1, x1_, y1_, 0);
        rubber(2, x2_, y2_, 23);
        guidance(kPos1);
        step_ = 1;
        keyInput(true);
        break;
    }
    case 1:
        qx_[0] = dX;
        qy_[0] = dY;
        rubber(1, x1_, y1_, 0);
        rubber(2, x2_, y2_, 0);
        rubber(3, dX, dY, 24);
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        guidance(kPos2);
        step_ = 2;
        break;
    default: {
        // A confirm keeps n at 1: both stored positions are passed on, but n says how many of them
        // count.
        int n = 1;
        if (!confirm) {
            qx_[1] = dX;
            qy_[1] = dY;
            n = 2;
        }
        bool made = false;
        // After an exception the step stays at 2 and the user can click again.
        if (CreateChamferDimension(n, made)) {
            f.Result = made;
            histories();
            f.Restart = true;
        }
    }
    }
}
