#pragma once
// Line join: two lines on one straight line become one, two arcs of one circle one arc, and an
// arc whose second pick is skipped the whole circle.
#include "clsCmdAdjustEdit.h"

class clsCmdAdjustLineSyn : public clsCmdAdjustEdit {
public:
    clsCmdAdjustLineSyn();
    // The click is passed as both corners; True when the pick ran.
    bool SelectJoinCandidates(double x1, double x2, double y1, double y2);
    // True when a new element replaced the picked ones.
    bool JoinElements();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override;

private:
    void take(int elmNo, double x, double y);
    double foot_[2][2] = {};
    int elms_[2] = {};
    double pickX_ = 0, pickY_ = 0;
};
