#pragma once
// The points the element snaps take from one figure: ends, middles and nearest points of the
// kinds the control has no point of its own for (ellipses, dimensions, hatches, fills, texts).
class PwDocument;
class PwElement;

namespace mdlSnapFigure {

// Nearness of a segment to a point: to the foot when it lies on the segment, else to the
// nearer end. The foot on the carrying line comes back in (fx, fy).
double SegmentNearness(const PwDocument& doc, double x1, double y1, double x2, double y2, double x, double y,
                       double& fx, double& fy);
// The quadrant point of a circle chosen by the click's angle.
void QuadrantPoint(const PwDocument& doc, double cx, double cy, double r, double x, double y, double& ox,
                   double& oy);
// Where the ray from an ellipse's (or elliptic arc's) centre in an absolute direction crosses
// the whole ellipse.
bool EllipseRayPoint(const PwElement& e, double angle, double& ox, double& oy);

// End point when the control found none at the click: a dimension, a text or a fill decides;
// any other kind gives the click.
bool EdgeOfFigure(PwDocument& doc, PwElement& e, double x, double y, double& ox, double& oy);
// Midpoint of the figure by its kind; the click chooses the quadrant, segment or component.
bool MiddleOfFigure(PwDocument& doc, PwElement& e, double x, double y, double& ox, double& oy);
// The point of the figure nearest (rx, ry); the click chooses a polyline's segment and, with
// onLine, which arcs count.
bool NearestPoint(PwDocument& doc, PwElement& e, double rx, double ry, double clickX, double clickY, bool onLine,
                  double& ox, double& oy);

}  // namespace mdlSnapFigure
