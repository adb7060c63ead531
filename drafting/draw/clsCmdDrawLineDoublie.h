#pragma once
// Command 204: a pair of lines at the strip's left and right distances from a clicked point row,
// with rounded corners, a closed loop and the centre line itself as the strip chooses.
#include "DockedStrip.h"
#include "bars/frmDrawDline.h"
#include "clsCmdDraw.h"

class clsCmdDrawLineDoublie : public clsCmdDraw {
public:
    clsCmdDrawLineDoublie();
    bool Execute(FrmDraw* Form) override;

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    enum class Finish { Drawn, Failed, Stay };
    enum class Side { None, Left, Right };
    Finish finish();
    bool drawRow(Vd x, Vd y, bool round, double radius, Side side, double width, Vi& made);
    void confirm(Flags& f, bool history);
    DockedStrip<frmDrawDline> bar_;
    Vd x_, y_;
    bool centreMode_ = false;
};
