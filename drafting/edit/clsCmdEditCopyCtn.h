#pragma once
// Command 334 "連続コピー": a row of copies of the selection at the pitch from the source to the
// target point, as many as typed.
#include "clsCmdEditPlace.h"

class clsCmdEditCopyCtn : public clsCmdEditPlace {
public:
    clsCmdEditCopyCtn();
    // The drawing defaults' scale and cut entry of this kind of placement.
    int DefaultsIndex() const override { return 3; }

protected:
    bool Moves() const override { return false; }
    bool CutFromFirstClick() const override { return false; }
    bool StepEvent(short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                   double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    bool CopyRepeated(short count);
    void finish(int count);
    void sourceGhost();

    double sourceX_ = 0, sourceY_ = 0;
    std::vector<int> sourceFigures_;  // the selection when the source point was given
};
