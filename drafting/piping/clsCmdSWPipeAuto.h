#pragma once
// Automatic piping: a trunk along a route from a start point, a branch to each chosen fixture
// and, in sewer work, sumps along the trunk.
#include "core/clsCommand.h"
#include "mdlPipeAutoSettings.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class frmDrawPipeAuto;

class clsCmdSWPipeAuto : public clsCommand {
public:
    clsCmdSWPipeAuto();
    ~clsCmdSWPipeAuto() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // Toggles the fixtures at the point (or in the window) in the fixture list; with find, the
    // index in the list of the fixture at the point (-1 when none) and nothing changes.
    bool UpdateFixtureSelection(const std::vector<double>& x, const std::vector<double>& y, bool find,
                                int& foundIndex);

    // Fills Settings from the settings file of the current work kind (told when missing).
    bool LoadAutoPipingSettings();
    mdlPipeAutoSettings::AutoPipingSettings Settings;

    // Lays the trunk, the branches and (sewer work) the sumps; nStartFixture indexes Fixtures().
    // False when something could not be laid; the caller undoes the step.
    bool BuildAutoPiping(int nStartFixture);
    // One straight pipe per segment of the points with pipe row `row` (0 trunk, 1 branch).
    bool LayStraightRun(short row, int n, const std::vector<double>& x, const std::vector<double>& y);
    // The points with rounded corners, taking in a header pipe snapped onto at either end; n, x
    // and y come back as the straight pieces laid, two points a piece.
    bool LayRoundedRun(short row, int& n, std::vector<double>& x, std::vector<double>& y);

    frmDrawPipeAuto* OptionBar() const;
    // What a failed laying tells the user, set by the worker that failed.
    const QString& Failure() const { return failure_; }

    short Step() const { return step_; }
    const std::vector<double>& RouteX() const { return x_; }
    const std::vector<double>& RouteY() const { return y_; }
    const QString& RouteName(int slot) const { return routeNames_[slot]; }
    const QStringList& Fixtures() const { return fixtures_; }
    int PreviewCount() const { return int(preview_.size()); }

private:
    bool resolve(short nButton, const QString& cString, double& x, double& y);
    void toggleLock();
    void drawPreview(double x1, double y1, double x2, double y2);
    void afterSelection(double x, double y);
    void EndCommand(bool bEnd);
    void placeSump(int row, double x, double y, bool& ok);
    bool layBranchOrTrunk(short row, std::vector<double>& x, std::vector<double>& y);

    short step_ = 0;
    std::vector<double> x_, y_;
    QString routeNames_[2];
    std::vector<int> preview_;
    QStringList fixtures_;
    double cornerX_ = 0, cornerY_ = 0;
    bool lock_ = false;
    double lockAngle_ = 0, curX_ = 0, curY_ = 0;
    QPointer<frmDrawPipeAuto> bar_;
    QString failure_;
};
