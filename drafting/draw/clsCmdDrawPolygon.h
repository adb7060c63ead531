#pragma once
// Command 216: a regular polygon from its centre and one point, a vertex or the midpoint of an
// edge, with the corner count of the option strip; one closed polyline.
#include "DockedStrip.h"
#include "bars/frmDrawPolygon.h"
#include "clsCmdDraw.h"

class clsCmdDrawPolygon : public clsCmdDraw {
public:
    clsCmdDrawPolygon();
    bool Execute(FrmDraw* Form) override;

    // The vertices, the first repeated at the end; empty for a count below 3.
    static bool PolygonPoints(double cx, double cy, bool edgeMidpoint, double px, double py, int n, Vd& x, Vd& y);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    void setBand();
    bool cornerCount(int& n) const;
    bool edgeMode() const;
    bool addPolygon(double px, double py);
    DockedStrip<frmDrawPolygon> bar_;
    double cx_ = 0, cy_ = 0;
};
