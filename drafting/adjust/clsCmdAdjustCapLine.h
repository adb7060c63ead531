#pragma once
// Draws the lines dividing the angle between two straight figures, or the space between their
// ends, into equal parts.
#include "core/clsCommand.h"

#include <QPointF>
#include <vector>

class frmEditFillet;

class clsCmdAdjustCapLine : public clsCommand {
public:
    clsCmdAdjustCapLine();
    ~clsCmdAdjustCapLine() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    bool SelectFiguresAt(bool toggle, double x1, double x2, double y1, double y2);
    bool DivideByAngle(QPointF p1, QPointF p2);
    bool DivideByInterval(QPointF p1, QPointF p2);
    int figures[2] = {0, 0};

private:
    bool take(int n, double x, double y, bool keepSelection);
    void EndCommand(bool bEnd);
    double count() const;
    int step_ = 0;
    QPointF pick_[2];
    std::vector<int> picked_;
    int temp_[2] = {0, 0};
    int poly_[2] = {0, 0};
    frmEditFillet* bar_ = nullptr;
};
