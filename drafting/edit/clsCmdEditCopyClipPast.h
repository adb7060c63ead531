#pragma once
// Command 336 "クリップボード貼り付け": the control clipboard's figures, pasted once out of sight
// and hidden, follow the cursor as a ghost that the rotate and mirror keys turn; each click
// copies them there, names unnamed layers from the clipboard's layer table and gives copied
// pipes and parts groups of their own. A right click ends; the hidden source goes with it.
#include "draw/clsCmdDraw.h"

class clsCmdEditCopyClipPast : public clsCmdDraw {
public:
    clsCmdEditCopyClipPast();
    bool Execute(FrmDraw* Form) override;

    // 0 plan, 1 elevation, from the starting item's text.
    static short PasteKindOf(const QString& itemText);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    bool PreparePasteGhost();
    bool PasteAtPoint(double x, double y);
    void showGhost();

    Vi pasted_;
    double baseX_ = 0, baseY_ = 0;
    double angle_ = 0;
    bool mirror_ = false;
    short pasteKind_ = 0;
};
