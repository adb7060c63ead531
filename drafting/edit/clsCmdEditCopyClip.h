#pragma once
// Command 335 "クリップボードコピー": the collected figures go onto the control clipboard
// relative to a base point, the drawing's layer table beside them; then the command ends.
#include "draw/clsCmdSetPick.h"

class clsCmdEditCopyClip : public clsCmdSetPick {
public:
    clsCmdEditCopyClip();
    bool Execute(FrmDraw* Form) override;

protected:
    bool Action() override;
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    void toBasePoint();
    bool CopyFiguresToClipboard(double bx, double by);
    bool toBase_ = false;
};
