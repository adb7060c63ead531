#pragma once
// Command 247 "文字属性変更": collected texts in the text style dialog, showing what they share
// and leaving blank what differs; 確定 makes every text again with the attributes set and its
// own values of the blank ones, in its group with its user area.
#include "draw/clsCmdSetPick.h"

#include <vector>

class frmSettingString;

class clsCmdEditStrAttr : public clsCmdSetPick {
public:
    clsCmdEditStrAttr();

    // One text's attributes as the dialog shows them.
    struct TextAttr {
        QString font, height, ratio, angle, pitch, linePitch, frameSize, arrowSize;
        short frameType = 0, frameColor = 0, arrowColor = 0, textColor = 0, arrowType = 0;
        short italic = 0, underline = 0, frameFixed = 0, dir = 0, position = 0;
        QString layer, arrowWidth, frameWidth;
        short arrowLnType = 0, frameLnType = 0;
        bool leader = false;
    };
    void PrepareAttributeDialog(frmSettingString* dialog, const std::vector<int>& elements);
    bool ChangeTextAttributes();

protected:
    bool Action() override { return ChangeTextAttributes(); }
    void BeforeConfirmedAction() override;
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    std::vector<TextAttr> attrs_;
};
