#pragma once
// Command 1142 "給湯コピー": water fixtures and plain figures copied from a source to a target
// point, every copied fixture turned into its hot-water counterpart, copied risers dropped.
#include "core/clsCommand.h"

#include <vector>

class clsCmdWHCopy : public clsCommand {
public:
    clsCmdWHCopy();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // Selects at a point (both corners the same) or in a window; with toggle, what is hit and
    // was selected is deselected and the rest of the selection stays.
    bool SelectForCopy(bool toggle, const std::vector<double>& x, const std::vector<double>& y);
    bool CopyOnce();
    void ConvertCopiedParts();
    void EndCommand(bool bEnd);

    short Step() const { return selectStep_; }
    double Angle() const { return copyAngle_; }
    bool Mirror() const { return copyMirror_; }

private:
    struct CopyLevel {
        std::vector<int> Elements;
        double X = 0, Y = 0;
    };
    void selected();
    void toSourceStep();
    void ghost();
    void handle(short nEvtID, const QString& cString, short nButton, double& dX, double& dY);

    short selectStep_ = 0;
    double copyAngle_ = 0, copyScale_ = 1;
    bool copyMirror_ = false;
    double firstX_ = 0, firstY_ = 0;
    double sourceX_ = 0, sourceY_ = 0, targetX_ = 0, targetY_ = 0;
    std::vector<int> dragElements_, stepSelection_, pickCandidates_;
    double stepX_ = 0, stepY_ = 0;
    std::vector<CopyLevel> copyLevels_;
};
