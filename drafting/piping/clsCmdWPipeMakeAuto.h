#pragma once
// Water automatic piping (1103): the meter, then the outer walls (a wall line and all it touches,
// a window or a point row), then the options with their preview; OK lays the whole water piping
// of the house as one undo step.
#include "core/clsCommand.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Plotweaver;

class clsCmdWPipeMakeAuto : public clsCommand {
public:
    clsCmdWPipeMakeAuto();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    short Step() const { return step_; }
    const QStringList& MeterGroups() const { return meterGroups_; }

    // Runs lay as one undo step of the control; when it fails or throws, what it added is taken
    // back and False returned. A failure that added nothing leaves the earlier steps alone.
    static bool LayAsOneUndoStep(::Plotweaver* control, const std::function<bool()>& lay);

private:
    bool PickMeterGroups(double x, double y);
    bool SelectWallElementsAt(double x1, double y1, double x2, double y2, bool toggle);
    void ExpandWallChain(int elmNo);
    bool RunWaterAutoPiping();
    void EndCommand(bool bEnd);
    void showMeters(int colour);
    void afterWallPick(bool& restart, bool& result);

    short step_ = 0;
    double corner1_[2] = {0, 0};
    std::vector<int> candidates_;
    QStringList meterGroups_;
};
