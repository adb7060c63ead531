#pragma once
// Command 341 "BMPコピー": a window of the drawing goes to the system clipboard as a bitmap of
// the size the window has on the screen at the current zoom.
#include "draw/clsCmdDraw.h"

class clsCmdEditCopyBmp : public clsCmdDraw {
public:
    clsCmdEditCopyBmp();

    // The pixels a window dw × dh takes on a control of W × H pixels showing the view's width and
    // height, halves to the even.
    static void BitmapSize(double dw, double dh, double viewW, double viewH, int W, int H, int& nWidth, int& nHeight);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    bool CopyWindowAsBitmap();
    double x_[2] = {0, 0}, y_[2] = {0, 0};
};
