/*
 * Turns two corner clicks into a bitmap copy of the window between them. Step 0 keeps the first
 * corner and starts the rubber box; step 1 takes the opposite corner, has CopyWindowAsBitmap work
 * out the pixel size and copy, and then asks the base class for a restart, whether the copy worked
 * or not.
 */
#include "clsCmdEditCopyBmp.h"

#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "sys/MessageService.h"

#include <cmath>

namespace {
const QString kTitle = QStringLiteral("BMPコピー");
const QString kFirst = QStringLiteral("BMPコピー領域1点目を指定してください");
int nearEven(double v) { return int(std::nearbyint(v)); }  // the default rounding mode: halves to even
}  // namespace

clsCmdEditCopyBmp::clsCmdEditCopyBmp() : clsCmdDraw(kTitle, kFirst, true)
{
    mdlZsh2::SetGridSuspend(-1, control());
}

void clsCmdEditCopyBmp::BitmapSize(double dw, double dh, double viewW, double viewH, int W, int H, int& nWidth,
                                   int& nHeight)
{
    // A window 50 wide in a view 400 wide on a control of 1000 pixels gives 50 * 1000 / 400 = 125
    // pixels. A view without extent gives 0 instead of a division by zero, and CopyWindowAsBitmap
    // refuses a size of 0.
    nWidth = viewW > 0 ? nearEven(dw * W / viewW) : 0;
    nHeight = viewH > 0 ? nearEven(dh * H / viewH) : 0;
}

void clsCmdEditCopyBmp::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                 double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return;
    if (nEvtID == EvtText) {
        if (step_ == 1 && cString == CommandKeyword::Restart)
            f.Restart = true;
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton))
        return;
    if (step_ == 0) {
        x_[0] = dX;
        y_[0] = dY;
        pw->ResetRubber();
        pw->SetFixedPoint(1, dX, dY);
        pw->SetRubber(7);
        guidance(QStringLiteral("BMPコピー領域2点目(対角点)を指定してください"));
        step_ = 1;
        return;
    }
    // A second click closer than kClickSize to the first is ignored; the step stays 1 and the
    // rubber stays up, so the user just clicks again.
    if (pw->Doc().Get2PDist(x_[0], y_[0], dX, dY) < kClickSize)
        return;
    x_[1] = dX;
    y_[1] = dY;
    if (CopyWindowAsBitmap())
        psys::MessageBox(QStringLiteral("BMPコピーが完了しました。"), kTitle + QStringLiteral(" 確認"), psys::MB_OK);
    else
        f.Result = false;
    f.Restart = true;
}

bool clsCmdEditCopyBmp::CopyWindowAsBitmap()
{
    ::Plotweaver* pw = control();
    double vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pw->GetViewArea(vx1, vy1, vx2, vy2);
    int w = 0, h = 0;
    BitmapSize(std::abs(x_[1] - x_[0]), std::abs(y_[1] - y_[0]), vx2 - vx1, vy2 - vy1, pw->width(), pw->height(), w,
               h);
    bool ok = false;
    try {
        ok = w > 0 && h > 0 && pw->CopyBitmap(x_[0], y_[0], x_[1], y_[1], w, h);
    } catch (...) {
        ok = false;
    }
    pw->ReDraw();
    return ok;
}

void clsCmdEditCopyBmp::EndCommand(bool bEnd)
{
    // A failure in the reset is swallowed so that the step, the grid and the prompt below are
    // still put right.
    try {
        ResetControlState();
    } catch (...) {
    }
    step_ = 0;
    if (bEnd) {
        // Answers the -1 given in the constructor; a restart leaves the grid setting as it is.
        mdlZsh2::SetGridSuspend(1, control());
        keyInput(false);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(kFirst);
        keyInput(true);
    }
    redraw();
}
