#pragma once
// Pipe route change (1037, 1048): the run a picked pipe belongs to is replaced by a new route
// from one of its ends to the other, with the picked pipe's attributes.
#include "core/clsCommand.h"
#include "special/mdlSelmPipe.h"

#include <QString>
#include <QStringList>
#include <vector>

class clsCmdSWPipeRootEdit : public clsCommand {
public:
    clsCmdSWPipeRootEdit();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    short Step() const { return step_; }
    const QStringList& RunPipes() const { return runPipes_; }
    const QStringList& JointParts() const { return jointParts_; }
    double BendRadius() const { return radius_; }
    size_t PointCount() const { return x_.size(); }

private:
    bool traceRun(double& x, double& y);
    void passPoint(const QString& cString, double x, double y);
    void toggleLock();
    void anchorRubber();
    void deleteOldRun();
    bool layStraight();
    bool layRounded();
    void EndCommand(bool bEnd);

    short step_ = 0;
    std::vector<double> x_, y_;
    short pickedCode_ = 0;
    mdlSelmPipe::PipeRecord picked_;
    QStringList runPipes_, jointParts_;
    double endX_[2] = {0, 0}, endY_[2] = {0, 0};
    double radius_ = 0;
    bool lock_ = false;
    double lockAngle_ = 0;
    double curX_ = 0, curY_ = 0;
};
