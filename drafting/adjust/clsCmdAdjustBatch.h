#pragma once
// Batch adjust: every selected figure is cut or extended against one or two reference figures
// at once; a direction point marks the side that goes away.
#include "clsCmdAdjustEdit.h"

#include <QString>

class clsCmdAdjustBatch : public clsCmdAdjustEdit {
public:
    clsCmdAdjustBatch();

    struct Pt {
        double x = 0, y = 0;
    };
    // One moved end of an adjusted figure; newElm 0 when the figure went entirely.
    struct AdjustedEnd {
        double ox, oy, nx, ny;
        QString group;
        int elm, newElm;
        double level;  // the pipe's level at the old end, read before anything changed
    };

    bool SelectTargets(double x1, double x2, double y1, double y2, bool toggle);
    bool AdjustAll();
    bool RepairAdjustedPipes();
    bool AdjustLine(int elm, Pt x1, Pt x2, bool has1, bool has2, Pt d);
    bool AdjustArc(int elm, const std::vector<Pt>& p1, const std::vector<Pt>& p2, Pt d);
    bool AdjustPolyline(int elm, bool has1, bool has2, Pt d);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    int pickReference(double x, double y);
    void takeSelection();
    Pt footOn(int ref, Pt x, Pt d) const;
    void restoreLayerForSpecial(int elm);

    double c1x_ = 0, c1y_ = 0;
    Vi targets_;
    int ref1_ = 0, ref2_ = 0;
    Pt dir_;
    std::vector<AdjustedEnd> ends_;
    QString layerName_;
    bool layerCurrent_ = false, layerVisible_ = false, layerSelect_ = false;
};
