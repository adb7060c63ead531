#pragma once
// Command 203: lines parallel to a picked base line (or polyline segment), spanning a start and
// an end point, added one after another at clicked or typed spacings.
#include "clsCmdDraw.h"

class clsCmdDrawLineH : public clsCmdDraw {
public:
    clsCmdDrawLineH();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    struct Made {
        int elmNo = 0;
        double sx = 0, sy = 0, ex = 0, ey = 0;
    };
    void pickBase(bool answer, double x, double y);
    bool setUpBase(double x, double y);
    void readBase();
    void takeEnd(bool fromBase, double x, double y);
    void addParallel(double x, double y, Flags& f);
    void stepBack();

    int current_ = 0;
    int base_ = 0;
    int segment_ = 0;
    int polyline_ = 0;
    double b1x_ = 0, b1y_ = 0, b2x_ = 0, b2y_ = 0;
    double alpha_ = 0, beta_ = 0;
    double p1x_ = 0, p1y_ = 0, p2x_ = 0, p2y_ = 0;
    double rcx_ = 0, rcy_ = 0;
    double fx_ = 0, fy_ = 0;
    int reference_ = 0;
    int ghost_ = 0;
    std::vector<Made> made_;
};
