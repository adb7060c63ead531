#pragma once
// Resin pipes from a header (1036): the header, then one fixture per free outlet in outlet
// order; one straight pipe from each outlet to its fixture.
#include "core/clsCommand.h"
#include "special/mdlSelmPart.h"

#include <QString>
#include <map>
#include <vector>

class clsCmdWHpipeAuto : public clsCommand {
public:
    clsCmdWHpipeAuto();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    short PickStep() const { return pickStep_; }
    short NextOutlet() const { return nextOutlet_; }
    short FirstOutlet() const { return firstOutlet_; }

private:
    bool PickHeaderOrFixture(double& x, double& y);
    bool LayResinPipes();
    void ClearHeaderPiping(const QString& header);
    void EndCommand(bool bEnd);
    bool outletCentre(short outlet, double& x, double& y) const;

    short pickStep_ = 0;
    QString headerName_;
    mdlSelmPart::PartRecord headerRecord_;
    std::vector<int> outletMarkers_;
    short outletCount_ = 0, firstOutlet_ = 0, nextOutlet_ = 0;
    std::map<int, QString> targetNames_;
    std::map<int, mdlSelmPart::PartRecord> targetRecords_;
    bool redoHeader_ = false;
};
