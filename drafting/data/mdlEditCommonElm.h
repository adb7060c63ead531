#pragma once
// Clearing the drawing inside a closed border: plain elements inside a window, a text's frame or
// a hidden-pipe cover are deleted, those crossing it are cut so that only their parts outside
// remain; grouped elements, texts, parts, hatches and the floor reference layers stay. Also the
// hatches of a window turned into plain elements and the curves of a copy window into polylines.
// A null control means the active drawing control.
#include <vector>

class Plotweaver;

namespace mdlEditCommonElm {

// The user-area values a cut carries from an element to its pieces.
constexpr int SavedOrderOffset = 0;     // 32-bit, the drawing order saved before a decomposition
constexpr int ExplodeMarkOffset = 200;  // 16-bit
constexpr short ExplodeMark = -200;

// The window corners come back ordered. border: a text (its frame), a hidden-pipe cover (its
// outline) or 0 for the window itself. orderThreshold >= 0 leaves elements whose saved order is
// below it alone. False when an error stopped the cut (nothing is lost: what was not yet cut
// stays whole).
bool CutElementsAtWindow(const std::vector<int>& excluded, int excludedCount, double& x1, double& y1, double& x2,
                         double& y2, int border, int orderThreshold, ::Plotweaver* control = nullptr,
                         bool carryMark = false);
void DecomposeHatchesInWindow(double x1, double y1, double x2, double y2);
// The parts of the Bezier curves and splines in the window as polylines (keepInside), or the
// parts outside it.
bool ClipCurvesToWindow(bool keepInside, double x1, double y1, double x2, double y2, int& count,
                        std::vector<int>& elmNos, bool deleteCurves, ::Plotweaver* control = nullptr);
// The runs of the curve's outline points inside (keepInside) or outside the quadrilateral, as
// polylines; without fourCorners the rectangle of the first two corners.
bool CutCurveOutline(bool keepInside, int elmNo, double ax, double ay, double bx, double by, double cx, double cy,
                     double dx, double dy, int& count, std::vector<int>& elmNos, bool deleteElement,
                     ::Plotweaver* control = nullptr, bool fourCorners = false);
// Angles in degrees from the drawing's X axis; an end angle above 360 comes back less 360.
void GetEllipseArcEndPoints(double cx, double cy, double axisAngle, double startAngle, double& endAngle, double a,
                            double b, double& sx, double& sy, double& ex, double& ey);

// Chains of touching lines of one user line type (above 12), colour, width and layer become
// polylines, so that the figure runs on along the chain; the first line's explode mark is kept.
void JoinFigureLines(::Plotweaver* control);
// Every marked line and polyline of a user line type becomes its strokes: the main stroke in its
// colour and the side lines in the line type's figure colour, their free ends brought to the
// lines they abut.
void ExplodeMarkedFigureLines(::Plotweaver* control);

}  // namespace mdlEditCommonElm
