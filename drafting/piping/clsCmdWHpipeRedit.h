#pragma once
// Header pipe bend radius change (1038): the picked corner arcs get a new radius, or at radius 0
// the straight pipes meet at the corner again.
#include "core/clsCommand.h"

#include <QString>
#include <QStringList>
#include <vector>

class clsCmdWHpipeRedit : public clsCommand {
public:
    clsCmdWHpipeRedit();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    short SelectStep() const { return selectStep_; }

private:
    bool SelectHeaderArcs(bool toggle, const std::vector<double>& x, const std::vector<double>& y);
    // False when a corner could not be rebuilt; failed names the corners kept as they were.
    bool ChangeHeaderPipeRadius(QStringList& failed);
    bool RebuildCornerArc(const QString& arcName, const QString (&neighbours)[2], const double (&fx)[2],
                          const double (&fy)[2], double cx, double cy, double r, const QString& pipeName);
    void EndCommand(bool bEnd);
    void change(bool& restart);

    short selectStep_ = 0;
    double cornerX_ = 0, cornerY_ = 0;
};
