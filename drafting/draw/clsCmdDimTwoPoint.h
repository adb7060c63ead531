#pragma once
// The steps the two-point length dimensions share: two measured points, then the position of
// the dimension line.
#include "clsCmdDimBase.h"

class clsCmdDimTwoPoint : public clsCmdDimBase {
protected:
    clsCmdDimTwoPoint(const QString& title, const QString& what, short secondBand, short extras);

    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    virtual void onSecondPoint() {}
    virtual void onMove(double, double) {}
    virtual void place(Flags& f, double x, double y) = 0;
    virtual void backToSecond() {}
    // The aligned dimension of the true distance with the given text; 0 or less when refused.
    int addAligned(double x, double y, const QString& text);

    const QString secondPrompt_;
    const short secondBand_;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// Least distance between the two measured points, in drawing units.
inline constexpr double kDimMinSpan = 0.25;
