#pragma once
// Point snapping: every clicked point is moved onto the nearest characteristic point of the
// elements under the cursor by the snap kinds switched on in the settings; the snap base point
// and the control's angle guide.
#include <vector>

class Plotweaver;
class PwElements;

namespace mdlZshSnap {

using Vd = std::vector<double>;

// Kind indexes: 0 end point, 1 intersection, 2 midpoint, 3 centre, 4 on the element,
// 5 perpendicular foot (never offered), 6 text insertion point.
enum : short { SnapEnd = 0, SnapCross = 1, SnapMid = 2, SnapCentre = 3, SnapOnElement = 4, SnapFoot = 5, SnapText = 6 };
constexpr int SnapKindCount = 7;

struct SnapCandidate {
    short Found[SnapKindCount] = {0, 0, 0, 0, 0, 0, 0};  // -1 found
    double X[SnapKindCount] = {0, 0, 0, 0, 0, 0, 0};
    double Y[SnapKindCount] = {0, 0, 0, 0, 0, 0, 0};
};

// The previous and the current snapped input point.
struct SnapPoints {
    double PrevX = 0, PrevY = 0, CurX = 0, CurY = 0;
};
SnapPoints& LastSnapPoints();

// Always True; kind is left alone when nothing snaps.
bool SnapPoint(double& x, double& y, bool unused = false, ::Plotweaver* control = nullptr, short unused2 = 0,
               short noGuide = 0, short* kind = nullptr);
bool CollectElementSnapPoints(::Plotweaver* control, double x, double y, int index, const PwElements& candidates,
                              SnapCandidate& out, int unused = 0, short noGuide = 0);
bool GetNearestShapeIntersection(int kind1, const Vd& data1, int kind2, const Vd& data2, double x, double y,
                                 double& outX, double& outY, double& distance, ::Plotweaver* control = nullptr);

// useSystem -1: the point becomes the system base point (base-point mode) or (0, 0), and its
// cross is drawn.
bool SetSnapBasePoint(::Plotweaver* control, double& x, double& y, short useSystem);
void ResetSnapBasePoint(::Plotweaver* control);
void GetSnapBasePoint(::Plotweaver* control, double& x, double& y);

// mode 0 off, 1 on from (x, y), 2 gives the guide's base back in (x, y).
bool SetAngleGuide(short mode, double& x, double& y, ::Plotweaver* control = nullptr);
bool AngleGuideActive();

}  // namespace mdlZshSnap
