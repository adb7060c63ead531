#pragma once
// Command 1102 "配管スロープ設定": a water pipe connected at both ends is picked, its ends marked
// (start ○, end ×) and its heights set in the slope dialog; the connections at both ends follow.
#include "core/clsCommand.h"

#include <QPointer>

class frmWPipeSlope;
class Plotweaver;

class clsCmdWPipeSetSlope : public clsCommand {
public:
    clsCmdWPipeSetSlope();
    ~clsCmdWPipeSetSlope() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    bool PickSlopePipe(double x, double y);
    bool EditPipeSlope();
    const QString& PickedPipe() const { return picked_; }
    frmWPipeSlope* Dialog() const;

private:
    void EndCommand(bool bEnd);
    void clearMarks();
    ::Plotweaver* control() const;

    int marks_[3] = {0, 0, 0};
    QString picked_;
    bool ok_ = false;
    QPointer<frmWPipeSlope> dlg_;
};
