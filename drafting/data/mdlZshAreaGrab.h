#pragma once
// The area grab of a single polyline: the rectangle around it, aligned to its first edge, whose
// corners stretch the polyline and whose centre moves it.

class Plotweaver;

namespace mdlZshAreaGrab {

// The area-grab handle, 0 when none was made (fewer than three vertices).
short SetPolylineAreaGrab(int elmNo, ::Plotweaver* control = nullptr);
// (x, y): the snapped place where the drag ended.
bool ApplyPolylineAreaGrab(double x, double y, int handle, ::Plotweaver* control, int& newElmNo);

}  // namespace mdlZshAreaGrab
