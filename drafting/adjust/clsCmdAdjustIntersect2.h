/*
 * Declares a window-driven command whose adjusters for lines, arcs and polylines share one
 * signature: an element number, the window, and a count with x and y vectors, the same kind of
 * vectors that FindMeetPoints takes by reference.
 */
#pragma once
// Makes the loose figures touching a window end exactly at their intersections inside it.
#include "core/clsCommand.h"

#include <vector>

class clsCmdAdjustIntersect2 : public clsCommand {
public:
    clsCmdAdjustIntersect2();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    struct Window {
        double x1, y1, x2, y2;
        // Points on the edges count as inside. The corners must be ordered, x1 <= x2 and y1 <= y2:
        // with x1 = 5 and x2 = 2 no point passes.
        bool inside(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    };
    bool AdjustPass(const Window& w);
    int FindMeetPoints(const std::vector<int>& collection, int elm, const Window& w, std::vector<double>& x,
                       std::vector<double>& y);
    bool AdjustLineAt(int elm, const Window& w, int count, std::vector<double>& x, std::vector<double>& y);
    bool AdjustArcAt(int elm, const Window& w, int count, std::vector<double>& x, std::vector<double>& y);
    bool AdjustPolylineAt(int elm, const Window& w, int count, std::vector<double>& x, std::vector<double>& y);

private:
    void EndCommand(bool bEnd);
    int step_ = 0;
    double first_[2] = {0, 0};
    std::vector<int> done_;
};
