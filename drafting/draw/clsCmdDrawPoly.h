#pragma once
// Command 210: a chain of line segments through clicked points, each added as soon as its end
// is given; when the chain is finished the option strip's offset may replace it. A middle click
// locks the direction of the next segment.
#include "clsCmdDraw.h"

class clsCmdDrawPoly : public clsCmdDraw {
public:
    clsCmdDrawPoly();
    bool Execute(FrmDraw* Form) override;
    static void SetFreeCursorHook(std::function<void(bool)> hook);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    void finish();
    void toggleLock();
    bool lockedVertex(double x, double y, double& vx, double& vy) const;
    static void freeCursor(bool on);
    Vd x_, y_;
    Vi segments_;
    bool lock_ = false;
    double theta_ = 0;
    double curX_ = 0, curY_ = 0;
};
