#pragma once
// The input of automatic piping: a route from a start point, the fixtures to connect, and the
// fixture that joins the route's start; the piping itself is the core's.
#include "core/clsCommand.h"
#include "mdlPipeAutoSettings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class clsCmdSWPipeAuto : public clsCommand {
public:
    // The automatic piping core and the setting it loaded; set by the code that lays the pipes.
    struct Core {
        std::function<bool(clsCmdSWPipeAuto& command, int joinedFixture)> LayAutomaticPiping;
        QString FirstPipeKind;  // the pipe kind of the setting's first pipe row
        short PutKind = 0;
        double Diameter = 0;
    };
    static void SetCore(Core core);

    clsCmdSWPipeAuto();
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

    short step_ = 0;
    std::vector<double> x_, y_;
    QString routeNames_[2];
    std::vector<int> preview_;
    QStringList fixtures_;
    double cornerX_ = 0, cornerY_ = 0;
    bool lock_ = false;
    double lockAngle_ = 0, curX_ = 0, curY_ = 0;
};
