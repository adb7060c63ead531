#pragma once
// Command 242 "枠内文字列作成": a text spread over the width of a dragged box, along its lower
// edge, at the strip's height; no ghost, a window band shows the box.
#include "clsCmdText.h"

class clsCmdDrawStrInBox : public clsCmdText {
public:
    clsCmdDrawStrInBox();

protected:
    void PrepareStrip(frmDrawString& strip) override;
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    // Takes the text and puts the text settings on the control; no ghost.
    bool BuildTextGhost() override { return PrepareBoxText(); }

private:
    bool PrepareBoxText();
    bool AddBoxText();
    double x_[2] = {}, y_[2] = {};
};
