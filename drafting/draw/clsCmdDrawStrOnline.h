#pragma once
// Command 241 "線上文字列作成": a text along a picked line (or polyline segment), turned by the
// line and kept the strip's gap from it on the side its base point gives.
#include "clsCmdText.h"

class clsCmdDrawStrOnline : public clsCmdText {
public:
    clsCmdDrawStrOnline();

    // The direction of a line as the text takes it: never towards decreasing x.
    static double LineAngle(const PwDocument& d, double x1, double y1, double x2, double y2);
    // The angle (relative to the line) at which a base point moves off the line, or none.
    static bool GapDirection(int position, int dir, double& relative);

protected:
    void PrepareStrip(frmDrawString& strip) override;
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    bool BuildTextGhost() override;
    void ClearRun() override;

private:
    double gap() const;
    void backToLine();
    double angle_ = 0;
    double px_ = 0, py_ = 0;
    int temp_ = 0;
};
