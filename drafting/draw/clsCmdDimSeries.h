#pragma once
// Commands 251 and 264: a row of clicked points dimensioned in one go, chained between
// neighbours or stacked from the first point, horizontal, vertical or along a free direction.
#include "clsCmdDimBase.h"

class clsCmdDimSeries : public clsCmdDimBase {
public:
    bool Execute(FrmDraw* Form) override;

protected:
    clsCmdDimSeries(const QString& title, bool parallel);

    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override;

private:
    void BeginSeriesCommand();
    bool AddPointMarker(double x, double y);
    bool CreateSeriesDimensions(double tx, double ty);
    int AddSeriesDimension(int kind, double xa, double ya, double xb, double yb, double a0, double a1, double dist,
                           double extra);
    void preview(double cx, double cy);
    bool freeAngle() const;

    const bool parallel_;
    Vd xs_, ys_;
    Vi markers_;
    short shown_ = 0;
    double mx_ = 0, my_ = 0;
    bool freeAngle_ = false;
};

class clsCmdDimSer : public clsCmdDimSeries {
public:
    clsCmdDimSer();
};

class clsCmdDimSerPara : public clsCmdDimSeries {
public:
    clsCmdDimSerPara();
};
