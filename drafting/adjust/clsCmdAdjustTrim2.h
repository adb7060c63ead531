#pragma once
// Two-point stretch: a picked line, arc or polyline segment is lengthened or shortened so that
// the picked end reaches the given point.
#include "clsCmdAdjustEdit.h"

class clsCmdAdjustTrim2 : public clsCmdAdjustEdit {
public:
    clsCmdAdjustTrim2();
    bool FindStretchCandidates(double x1, double x2, double y1, double y2);
    bool StretchToPoint(double kx, double ky, double tx, double ty);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    int chosen_ = 0;
    double pickX_ = 0, pickY_ = 0;
    double clickX_ = 0, clickY_ = 0;
};
