#pragma once
// Command 1095 "本管作成": main pipes laid by the option strip's put mode, as pipes drawn point by
// point (modes 0 and 1) or as fixed-length pieces and fittings placed end to end (modes 2 to 4),
// each piece optionally labelled with the next serial number. "119" takes back the lay steps,
// newest first.
#include "core/clsCommand.h"

#include <QStringList>
#include <vector>

class Plotweaver;
namespace mdlSelmPart { struct PartRecord; }

class clsMinMakeMainPipe : public clsCommand {
public:
    clsMinMakeMainPipe();
    ~clsMinMakeMainPipe() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;
    bool EventActionPipe(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton,
                         double& dX, double& dY);
    bool EventActionPart(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton,
                         double& dX, double& dY);

    struct MainPipePlacement {
        QStringList groupNames;
        double x = 0, y = 0;
        double angle = 0;
    };
    const std::vector<MainPipePlacement>& Placements() const { return placements_; }
    double StartX() const { return startX_; }
    double StartY() const { return startY_; }
    double LayAngle() const { return layAngle_; }
    short BaseMarkerIndex() const { return baseMarkerIndex_; }

    // One piece at the start point turned towards the target; the new group, "" when none.
    QString PlacePiece(double targetX, double targetY);
    bool BuildPieceGhost(double x, double y);
    bool ApplyPieceReversal(const QString& group, mdlSelmPart::PartRecord& rec, std::vector<int>& elms);
    bool ShiftBaseMarker(const QString& group, mdlSelmPart::PartRecord& rec, std::vector<int>& elms, double baseX,
                         double baseY);
    void TakeAngleFromElement(short kind, const QString& group, double x, double y);
    void DrawSerialLabel(double x1, double y1, double x2, double y2);

private:
    short putMode() const;
    void ShowPutModeTitle();
    void SetMainPipePanelState(short state);
    void EndCommand(bool bEnd);
    void LayByPutMode(double x, double y);
    void LayPipeRun();
    bool partRecord(mdlSelmPart::PartRecord& rec);
    bool createPiece(mdlSelmPart::PartRecord& rec, double x, double y, QString& group, std::vector<int>& elms);
    bool markers(const QString& group, std::vector<double>& xs, std::vector<double>& ys);
    bool resolve(double& x, double& y, QString& pipeName, QString& partName);
    void undoLast(bool partPath);
    int countNumber() const;
    ::Plotweaver* control() const;

    short runPhase_ = 0;
    std::vector<double> pointX_, pointY_;
    double startX_ = 0, startY_ = 0;
    double layAngle_ = 0;
    double lastMouseX_ = 0, lastMouseY_ = 0;
    bool panelEnabled_ = true;
    short baseMarkerIndex_ = 0;
    std::vector<MainPipePlacement> placements_;
};
