#pragma once
// Command 1047 "配管ストレッチ": the picked end of a base pipe (or header) is carried to a new
// point or to a typed length; the pipes listed with it are stretched too and everything beyond
// the moved end follows.
#include "core/clsCommand.h"
#include "mdlPipeReshape.h"

#include <QPointer>

class frmDrawStretch;
class Plotweaver;

class clsCmdSWStrtc : public clsCommand {
public:
    clsCmdSWStrtc();
    ~clsCmdSWStrtc() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // toggle False picks the base member and returns its picked end in (x, y); True adds the
    // pipe there to the listed members or takes it off.
    virtual bool PickBaseMember(double& x, double& y, bool toggle);

    const mdlPipeReshape::ReshapePass& Pass() const { return pass_; }
    short Step() const { return step_; }

protected:
    struct Texts {
        QString Title, First, Target;
    };
    explicit clsCmdSWStrtc(Texts texts);

    virtual bool RunPass(double x, double y);
    // Where a click in the target step goes in part mode; False leaves the command waiting.
    virtual bool MovePart(double, double, bool&) { return false; }
    virtual QStringList& ListedMembers() { return pass_.StretchList; }
    virtual void EndCommand(bool bEnd);
    virtual void ClearOwnLists() {}

    bool noAngle() const;
    bool multiple() const;
    void enterTarget();
    void startRubber();
    void selectListed();
    bool pickPipeBase(double& x, double& y, bool toggle, bool acceptHeader);
    void addParallelPipes(double px, double py);
    ::Plotweaver* control() const;

    Texts texts_;
    short step_ = 0;
    bool headerMode_ = false;
    bool partMode_ = false;
    double anchorX_ = 0, anchorY_ = 0;
    double pickedX_ = 0, pickedY_ = 0;
    bool lock_ = false;
    double lockAngle_ = 0;
    double lastX_ = 0, lastY_ = 0;
    mdlPipeReshape::ReshapePass pass_;
    QPointer<frmDrawStretch> bar_;

private:
    void lockedPoint(double& x, double& y) const;
    void toggleLock();
    bool runAt(double x, double y, bool& failed);
};
