#pragma once
// The snaps that work on given points instead of picked figures: halfway between two points,
// and a chain of offsets from a base point.
#include "core/clsCommand.h"

class clsCmdSnapCenter : public clsCommand {
public:
    clsCmdSnapCenter();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

private:
    void EndCommand();
    short step_ = 0;
    double firstX_ = 0, firstY_ = 0;
};

class clsCmdSnapRel : public clsCommand {
public:
    clsCmdSnapRel();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

private:
    void EndCommand();
    void chain(double x, double y);
    short step_ = 0;
    double curX_ = 0, curY_ = 0;
};
