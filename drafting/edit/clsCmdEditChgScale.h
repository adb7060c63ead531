#pragma once
// Command 338 "図形縮尺補正": the selection rescaled about a picked point (or the drawing origin)
// so that a measured length gets the length typed for it.
#include "clsCmdEditPlace.h"

class clsCmdEditChgScale : public clsCmdEditPlace {
public:
    clsCmdEditChgScale();
    bool Execute(FrmDraw* Form) override;

protected:
    bool Moves() const override { return true; }
    bool StepEvent(short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                   double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    bool ScaleSelectionAbout(double x, double y);
    void scaleAndRestart(double x, double y);

    double startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
    double factor_ = 1;
};
