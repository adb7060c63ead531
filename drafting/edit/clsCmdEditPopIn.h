#pragma once
// Command 343 "領域ポップイン": for every text and part in a window (or point row) the figures
// under it are cut at its extent and the pieces inside removed; then the command restarts.
#include "draw/clsCmdDraw.h"

class clsCmdEditPopIn : public clsCmdDraw {
public:
    clsCmdEditPopIn();

    // The figures under each selected string, text line or part cleared.
    static void PopInSelection(::Plotweaver* pw);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    double x1_ = 0, y1_ = 0;
};
