#pragma once
// The water and hot-water pipe command (1100, 1101): a run picked point by point, laid as one
// pipe a leg when it ends; header-pipe kinds get rounded corners.
#include "core/clsCommand.h"

#include <QString>
#include <vector>

class Plotweaver;
class PwDocument;
namespace mdlSelmPipe { struct PipeRecord; }

class clsCmdWPipeMake : public clsCommand {
public:
    clsCmdWPipeMake();
    ~clsCmdWPipeMake() override;

    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // The lowest height of the straight water pipes at the point (a sloped pipe's end height at
    // its end); the point moves onto the last pipe looked at. False when no pipe was found.
    static bool GetPipeHeightAtPoint(double& x, double& y, double& height, ::Plotweaver* control = nullptr);

    // Lays a pending run and starts the next one, or (bEnd) closes the strip.
    void FinishPipeRun(bool bEnd);
    bool LayStraightPipeRun();
    bool LayHeaderPipeRun();

    // The run as picked so far.
    const std::vector<double>& RunX() const { return x_; }
    const std::vector<double>& RunY() const { return y_; }
    short Phase() const { return phase_; }
    bool HeaderKind() const { return header_; }
    bool HotWaterKind() const { return hot_; }

private:
    bool prepareRecord(mdlSelmPipe::PipeRecord& rec, short code) const;
    void readKindFlags();
    void startPoint(short nButton, const QString& cString, double x, double y);
    void passPoint(const QString& cString, double x, double y, bool& finish);
    void toggleLock();
    bool lockedPoint(double x, double y, double& vx, double& vy) const;
    bool resolvePoint(int slot, double& x, double& y);
    void drawPreview(double x1, double y1, double x2, double y2);
    void enableStrip(bool on);
    void upkeepAt(double x, double y, const mdlSelmPipe::PipeRecord& rec, bool& ok);

    short phase_ = 0;
    std::vector<double> x_, y_;
    std::vector<int> preview_;
    QString picked_[2];
    bool header_ = false, hot_ = false;
    bool lock_ = false;
    double lockAngle_ = 0;
    bool onPart_ = false;
    double curX_ = 0, curY_ = 0;
};
