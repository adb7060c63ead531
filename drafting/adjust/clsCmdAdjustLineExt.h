#pragma once
// Line extend: the chosen lines are lengthened to a target figure or cut at it, keeping the
// side on which they were chosen.
#include "clsCmdAdjustEdit.h"

class clsCmdAdjustLineExt : public clsCmdAdjustEdit {
public:
    clsCmdAdjustLineExt();
    void AddExtendLine(int elmNo, double x, double y);
    bool SelectLinesAt(bool toggle, double x1, double x2, double y1, double y2, bool target);
    bool ExtendLinesTo(int target, double x, double y);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override;

private:
    struct Row {
        Vd X, Y;
    };
    void toTarget();
    void afterSelection(Flags& f, short nButton, double& dX, double& dY, short nEvtID, const QString& cString);
    void atTarget(int chosen);
    Vi list_;
    std::vector<Row> rows_;
    double cornerX_ = 0, cornerY_ = 0;
    double pickX_ = 0, pickY_ = 0;
};
