#pragma once
// Command 202: a line from a start point at right angles to a picked element, ending at a click
// on the perpendicular or on the element itself.
#include "clsCmdDraw.h"

class clsCmdDrawLineV : public clsCmdDraw {
public:
    clsCmdDrawLineV();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    bool pickAt(double x, double y);
    void setUpGuide();
    int base_ = 0;
    double p1x_ = 0, p1y_ = 0;
    double gamma_ = 0;
    double footX_ = 0, footY_ = 0;
};
