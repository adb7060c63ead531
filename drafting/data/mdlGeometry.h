#pragma once
// Small geometric routines shared by snapping, special elements, drawing, editing and routing.
// Angles are degrees, counter-clockwise from the x axis; lengths are drawing units. A routine
// given no drawing works on the active one.
#include <vector>

class PwDocument;

namespace mdlGeometry {

using Vd = std::vector<double>;

// Rounded on purpose, not M_PI: the drafting code has always computed with this value, and an
// angle or length that lands on a boundary must land where it always did.
constexpr double Pi = 3.141592654;

void SwapValues(double& a, double& b);
double DegToRad(double degrees);
bool IsRightOfLine(double px, double py, double ax, double ay, double bx, double by);
bool IsAheadOnLine(double px, double py, double ax, double ay, double bx, double by);
bool ReverseRealArray(short count, const Vd& source, Vd& out);
double GetLineAngle(double x1, double y1, double x2, double y2);
// Normalises both angles in place; True when the directions are equal or opposite within 0.25°.
bool IsAngleParallel(double& a, double& b);
// centre, start and end are (x, y) pairs; a zero radius gives 0.
double GetArcLengthFromPoints(const Vd& centre, const Vd& start, const Vd& end);
bool IsSameSegment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
bool GetIntersection(int kind1, const Vd& data1, int kind2, const Vd& data2, double& x, double& y, short extension,
                     PwDocument* pw = nullptr);
bool FindSegmentTouch(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y);
// closed -1 closes the row: its first offset vertex is repeated as its last.
bool OffsetPolylinePoints(short closed, double distance, short count, const Vd& x, const Vd& y, short& outCount,
                          Vd& outX, Vd& outY);
// The new number of the moved element, 0 when the move failed.
int MoveSingleElement(int elmNo, double baseX, double baseY, double angle, double scale, short flip, double targetX,
                      double targetY, PwDocument* pw = nullptr);

double DotProduct3(const Vd& a, const Vd& b);
double RoundHalfAway(double value, short digits);
// Radians; throws std::domain_error outside -1 < x < 1.
double ArcCos(double x);
int GetTurnSign(double ax, double ay, double bx, double by, double cx, double cy);
// order -1 ascending, 0 descending, anything else leaves the identity order.
bool SortIndexByValue(short order, const Vd& values, short count, std::vector<int>& index);
bool GetArcPointAtLength(const Vd& centre, const Vd& start, const Vd& end, short fromStart, double length, double& x,
                         double& y);
// 0 parallel, 1 perpendicular, -1 otherwise.
int GetSegmentRelation(const Vd& x1, const Vd& y1, const Vd& x2, const Vd& y2);
int GetLineRelation(int elm1, int elm2, PwDocument* pw = nullptr);
double GetVectorAngleAt(double ax, double ay, double bx, double by, double cx, double cy);
double GetLineCrossAngle(int elm1, int elm2, PwDocument* pw = nullptr);

// The angle conventions of the drawing control, computed here so they cannot fail.
double VectAngle(double dx, double dy);               // [0, 360), 0 for a zero vector
double TwoVectAngle(double x1, double y1, double x2, double y2);  // signed, (-180, 180]

}  // namespace mdlGeometry
