#pragma once
// Command 240: the text from the dialog is placed with clicks, its ghost following the cursor.
#include "clsCmdText.h"

class clsCmdDrawString : public clsCmdText {
public:
    clsCmdDrawString();

protected:
    void PrepareStrip(frmDrawString& strip) override;
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
};
