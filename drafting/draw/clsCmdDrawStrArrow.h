#pragma once
// Command 284: an arrow along clicked points, drawn as a leader text with a blank text; the
// strip is cut down to the arrow settings.
#include "clsCmdDraw.h"

class frmDrawString;

class clsCmdDrawStrArrow : public clsCmdDraw {
public:
    clsCmdDrawStrArrow();
    ~clsCmdDrawStrArrow() override;
    bool Execute(FrmDraw* Form) override;

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    bool AddArrowLeader();
    void closeStrip();

    Vd x_, y_;
    Vi segments_;
    frmDrawString* strip_ = nullptr;
};
