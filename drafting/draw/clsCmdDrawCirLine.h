#pragma once
// Command 221: one click on a circle, arc, ellipse, elliptic arc or rectangle draws its two
// centre lines, reaching beyond the figure by the strip's margin, in the strip's colour, line
// type and layer.
#include "DockedStrip.h"
#include "bars/frmEditCirLine.h"
#include "clsCmdDraw.h"

class clsCmdDrawCirLine : public clsCmdDraw {
public:
    clsCmdDrawCirLine();
    bool Execute(FrmDraw* Form) override;

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    bool DrawCentreLines(int elmNo);
    void drawn(double x, double y, Flags& f);
    DockedStrip<frmEditCirLine> bar_;
};
