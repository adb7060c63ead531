#pragma once
// What the mirror move and mirror copy share after the selection: an axis of two points, each
// axis reflecting the result of the last one again.
#include "clsCmdEditPlace.h"

class clsCmdEditMirror : public clsCmdEditPlace {
public:
    clsCmdEditMirror(bool move, Texts texts);
    // The drawing defaults' scale and cut entry of this kind of placement.
    int DefaultsIndex() const override { return 1; }

protected:
    bool Moves() const override { return move_; }
    bool StepEvent(short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                   double& dY) override;
    void toPlacement() override;
    void EndCommand(bool bEnd) override;

private:
    bool MirrorAboutAxis();
    bool reflected() const { return move_ ? history_.size() > 1 : !history_.empty(); }

    bool move_;
    double startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
    bool placed_ = false;
};
