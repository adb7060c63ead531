#pragma once
// Command 243: a text with a leader through two, three or any number of clicked points, the
// arrowhead at the first.
#include "clsCmdText.h"

class clsCmdDrawStrLine3 : public clsCmdText {
public:
    clsCmdDrawStrLine3();

protected:
    void PrepareStrip(frmDrawString& strip) override;
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void ClearRun() override
    {
        x_.clear();
        y_.clear();
    }
    void EndCommand(bool bEnd) override;

private:
    static constexpr int kMaxPoints = 100;
    // Rule A: one more point unless it repeats the last; false after the beep.
    bool addPoint(double x, double y);
    // Rule B: the leader text through the points, then the next leader or a new text.
    void finish(Flags& f);
    void showBand();
    short pointMode() const;

    Vd x_, y_;
};
