#pragma once
// Commands 257 and 282: a radius or diameter dimension on a picked circle or arc, at a clicked
// position, with the end of the dimension line clicked or left out.
#include "clsCmdDimBase.h"

class clsCmdDimRadius : public clsCmdDimBase {
public:
    // The end of the dimension line for a click K, kept on the circle's side of the position P.
    static void ClampDimensionLineEnd(double cx, double cy, double r, double px, double py, double kx, double ky,
                                      double& ex, double& ey);

protected:
    clsCmdDimRadius(const QString& title, const QString& firstPrompt, bool diameter);

    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;

private:
    void picked(int elm);
    int add(int defCount, const Vd& xs, const Vd& ys, double kx, double ky);
    void backToPosition();

    const bool diameter_;
    double cx_ = 0, cy_ = 0, r_ = 0, px_ = 0, py_ = 0;
};

class clsCmdDimR : public clsCmdDimRadius {
public:
    clsCmdDimR();
};

class clsCmdDim2R : public clsCmdDimRadius {
public:
    clsCmdDim2R();
};
