#pragma once
// End-point move: the end of a line or arc, the radius of a circle, a polyline vertex, an
// ellipse axis or a curve's control point goes to a new position; the rest of the figure stays.
#include "clsCmdAdjustEdit.h"

class PwElement;

class clsCmdAdjustPMove : public clsCmdAdjustEdit {
public:
    clsCmdAdjustPMove();
    bool FindEndMoveCandidates(double x1, double x2, double y1, double y2);
    bool PrepareEndMove(const PwElement& e, double kx, double ky);
    // False when no figure can be built through the position (an arc end on the line through
    // its fixed end and through point).
    bool MoveEndPoint(double x, double y);
    bool TypedEndMovePoint(double d, double& x, double& y);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    void setLock(bool on);
    void lockOnto(double& x, double& y) const;
    void afterMove(Flags& f, bool moved, double x, double y);

    short type_ = 0;
    Vd bx_, by_;
    int moving_ = 0, twin_ = 0;
    double keptAxis_ = 0;
    short axis_ = 0;
    int elm_ = 0;
    struct Through {
        double x, y;
        int elm;
    };
    std::vector<Through> through_;
    double pickX_ = 0, pickY_ = 0;
    double baseX_ = 0, baseY_ = 0;
    double oldX_ = 0, oldY_ = 0;
    double thruX_ = 0, thruY_ = 0;
    bool lock_ = false;
    double lockAngle_ = 0;
    bool cursorKnown_ = false;
    double curX_ = 0, curY_ = 0;
};
