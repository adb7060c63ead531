#pragma once
// Command 332 "図形オフセットコピー": lines, arcs, circles and polylines copied parallel at a
// distance on the side the user shows; a chain of touching figures is copied as one, joined at
// its corners. Every further distance steps outward again, "119" takes the last step back.
#include "core/clsCommand.h"

#include <functional>
#include <vector>

class PwDocument;

class clsCmdEditCopyOff3 : public clsCommand {
public:
    clsCmdEditCopyOff3();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // The segment of a line, or the polyline segment whose foot from the point is nearest.
    static bool GetLineXY1(PwDocument& doc, int lelm, double dX, double dY, double& dX1, double& dY1, double& dX2,
                           double& dY2);

    // The copy of the current selection at the current distance; True when it was drawn.
    bool OffsetSelection(double sideX, double sideY);
    bool OffsetSingleElement(int elm, double sideX, double sideY);

    // Registered when no equal figure (same ends either way round, same circle, same vertices)
    // was registered before.
    bool RegisterOffsetSource(int elm);
    static bool IsInOffsetList(int elm, int count, const std::vector<int>& list);

    static void SetResetControlState(std::function<void()> reset);

    // Test access.
    short Step() const { return step_; }
    double Distance() const { return distance_; }
    void SetDistance(double d, bool typed)
    {
        distance_ = d;
        typed_ = typed;
    }

private:
    struct Source {
        int type = 0;
        std::vector<double> g;
    };
    struct OffsetLevel {
        std::vector<int> elements;
        double sideX = 0, sideY = 0;
    };
    struct CurrentLayer {
        QString name;
        bool visible = true, selectable = true;
    };

    void EndCommand(bool bEnd);
    bool ToggleOffsetTargetsAt(bool add, double x0, double y0, double x1, double y1);
    void toSide();
    void offsetStep(short nButton, double dX, double dY);
    void takeBack();
    bool offsetChain(const std::vector<int>& chain, bool closed, int nearest, const std::vector<double>& jx,
                     const std::vector<double>& jy);

    short step_ = 0;
    double x1_ = 0, y1_ = 0;
    std::vector<int> elements_;
    std::vector<Source> sources_;
    double sideX_ = 0, sideY_ = 0;
    double distance_ = 0;
    bool typed_ = false;
    double pointX_ = 0, pointY_ = 0;
    double direction_ = 0;
    bool directionSet_ = false;
    std::vector<OffsetLevel> levels_;
    CurrentLayer layer_;
};
