#pragma once
// Command 246 "文字列編集": a clicked text's wording (and, through 属性変更, its attributes) in
// the text entry dialog; the text is made again in place, in its group with its user area.
#include "draw/clsCmdDraw.h"

class clsCmdEditString : public clsCmdDraw {
public:
    clsCmdEditString();

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    bool PickTextToEdit(bool keep, const Vd& xs, const Vd& ys);
    bool EditTextElement();
    bool dialogOK_ = false;
    bool inDialog_ = false;
};
