#pragma once
// The snaps that hand the waiting command one point of a picked element: its end, middle,
// centre, text base point or part base point.
#include "core/clsCommand.h"

#include <vector>

class PwElement;

class clsCmdSnapElement : public clsCommand {
public:
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

protected:
    clsCmdSnapElement(const QString& name, const QString& prompt, bool gridOff);
    virtual bool Accepts(PwElement& e) const = 0;
    virtual bool ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY) = 0;
    virtual void EndCommand();
    // The figure at the click: its number, 0 when none, -1 while the choice among ties is open.
    int ChooseAt(double x, double y);
    bool PickSnapElement(double x, double y);
    // The opening every snap's event shares: an accepted candidate becomes a left click; a restart
    // while a choice is open, the end, or no control ends the snap (taking away the band of
    // step 1). True when the snap was ended; restart tells whether the restart key came.
    bool EndsOnOpening(short& nEvtID, const QString& cString, short& nButton, short step, bool& restart);
    QString prompt_;
    // The click of the last pick; a candidate answer is computed for it.
    double clickX_ = 0, clickY_ = 0;

private:
    bool handOver(int element);
    bool gridOff_;
    short step_ = 0;
    std::vector<int> candidates_;
};

class clsCmdSnapEdge : public clsCmdSnapElement {
public:
    clsCmdSnapEdge();

protected:
    bool Accepts(PwElement& e) const override;
    bool ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY) override;
};

class clsCmdSnapMid : public clsCmdSnapElement {
public:
    clsCmdSnapMid();

protected:
    bool Accepts(PwElement& e) const override;
    bool ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY) override;
};

class clsCmdSnapOrg : public clsCmdSnapElement {
public:
    clsCmdSnapOrg();
    bool Execute(FrmDraw* Form) override;

protected:
    bool Accepts(PwElement& e) const override;
    bool ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY) override;
    void EndCommand() override;

private:
    std::vector<int> savedSelection_;
};

class clsCmdSnapText : public clsCmdSnapElement {
public:
    clsCmdSnapText();

protected:
    bool Accepts(PwElement& e) const override;
    bool ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY) override;
};

class clsCmdSnapPart : public clsCmdSnapElement {
public:
    clsCmdSnapPart();

protected:
    bool Accepts(PwElement& e) const override;
    bool ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY) override;
};

class clsCmdSnapCross : public clsCmdSnapElement {
public:
    clsCmdSnapCross();
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

protected:
    bool Accepts(PwElement& e) const override;
    bool ComputeSnapPoint(PwElement&, double, double, double&, double&) override { return false; }

private:
    bool ComputeCrossPoint(double& outX, double& outY);
    bool second(int element);
    void backToFirst();
    short step_ = 0;
    int elm1_ = 0, elm2_ = 0;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// The point of a picked figure nearest a reference point: the click (on-line) or the snap base
// point (perpendicular).
class clsCmdSnapNearest : public clsCmdSnapElement {
public:
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

protected:
    clsCmdSnapNearest(const QString& name, const QString& prompt, bool fromBase);
    bool Accepts(PwElement& e) const override;
    bool ComputeSnapPoint(PwElement& e, double x, double y, double& outX, double& outY) override;
    bool fromBase_;
    double baseX_ = 0, baseY_ = 0;
};

class clsCmdSnapOnLine : public clsCmdSnapNearest {
public:
    clsCmdSnapOnLine();
};

class clsCmdSnapVert : public clsCmdSnapNearest {
public:
    clsCmdSnapVert();
    bool Execute(FrmDraw* Form) override;
};

class clsCmdSnapPara : public clsCmdSnapNearest {
public:
    clsCmdSnapPara();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

private:
    void setUp(int element, double x, double y);
    short step_ = 0;
    double angle_ = 0;
};
