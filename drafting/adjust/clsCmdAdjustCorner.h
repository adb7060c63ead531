#pragma once
// Rounds, chamfers or sharpens the corner between two picked figures; a picked polyline
// segment stands in as a temporary line and the rest of the polyline becomes lines.
#include "core/clsCommand.h"

#include <QPointF>
#include <QStringList>

class frmEditFillet;
class PwDocument;

class clsCmdAdjustCorner : public clsCommand {
public:
    clsCmdAdjustCorner();
    ~clsCmdAdjustCorner() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // The corner operations on picked elements 1 and 2; True when the corner was made.
    bool Fillet(QPointF p1, QPointF p2);
    bool ChamferByFace(QPointF p1, QPointF p2);
    bool ChamferBySides(QPointF p1, QPointF p2);
    bool RemakeAsPipe(int elmNo);

    int picked[2] = {0, 0};
    frmEditFillet* bar() const { return bar_; }

private:
    enum class Outcome { Made, Refused, Nothing };
    bool pickElement(int n, double x, double y);
    bool readyOrAsk();
    Outcome runOperation();
    void finish();
    void explodePickedPolylines();
    void EndCommand(bool bEnd);
    void dropSecond();
    // Attributes, group and tag of the picked figure become the current ones.
    void takeOrigin(int elmNo);
    void copyUserArea(int from, int to);
    void refresh(const QStringList& groups);
    bool chamferLines(QPointF k1, QPointF q1, QPointF k2, QPointF q2);
    void refuse();
    PwDocument* doc() const;

    int step_ = 0;
    QPointF pick_[2];
    int segLine_[2] = {0, 0};
    int poly_[2] = {0, 0};
    double seg_[2][4] = {};
    frmEditFillet* bar_ = nullptr;
    bool refused_ = false;
};
