#pragma once
// Two-point cut: the piece of a figure between two points on it is cut out; what remains
// becomes new elements.
#include "clsCmdAdjustEdit.h"

class PwElement;

class clsCmdAdjustTrim : public clsCmdAdjustEdit {
public:
    clsCmdAdjustTrim();
    bool FindTrimCandidates(double x1, double x2, double y1, double y2);
    bool CutBetweenPoints();
    // Curves are cut at whole segments of their drawn shape.
    bool CutCurveOutline(const PwElement& e);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    void dropMark();
    int chosen_ = 0;
    int mark_ = 0;
    double pickX_ = 0, pickY_ = 0;
    double p1x_ = 0, p1y_ = 0, p2x_ = 0, p2y_ = 0;
};
