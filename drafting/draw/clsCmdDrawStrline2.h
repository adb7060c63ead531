#pragma once
// Command 283 "(下線付き)引出文字列作成": an underlined, always horizontal leader text through a
// start, an elbow and a point on the horizontal that says on which side the text goes.
#include "clsCmdText.h"

class clsCmdDrawStrline2 : public clsCmdText {
public:
    clsCmdDrawStrline2();

protected:
    void PrepareStrip(frmDrawString& strip) override;
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    bool BuildTextGhost() override;
    void ClearRun() override;
    void EndCommand(bool bEnd) override;

private:
    void showBand();
    void finish(Flags& f);

    Vd x_, y_;
    short side_ = 0;  // base point code: 0 左下 (text right of the elbow), 2 右下 (left)
    bool left_ = false;
    double savedBase_ = 0, savedStep_ = 0;
    bool keptVertical_ = false;
    QString keptAngle_;
};
