#pragma once
// Editing plain elements at their grab points while no command runs: the grab points are set,
// a grab point taken and clicked elsewhere rebuilds its element, a drag the control applied is
// taken over, and the main window's line attributes go to the grabbed elements.
#include <QString>
#include <functional>
#include <vector>

class Plotweaver;
class PwElements;

namespace mdlZshGrabEdit {

inline constexpr double DefiningPointReach = 0.25;

bool StartGrabOnElement(::Plotweaver* control);
bool HandleGrabSelected(::Plotweaver* control, int handle, double x, double y);
// (x, y) already snapped. True when an element was rebuilt.
bool HandleGrabPointClick(::Plotweaver* control, int handle, double x, double y);
bool HandleGrabUpdated(::Plotweaver* control, int handle, bool arcReversed);
bool RegrabUpdatedElements(::Plotweaver* control, int handle);
bool ApplyCurrentAttrToGrab(::Plotweaver* control);
bool ApplyCurrentAttrToGrabbed(::Plotweaver* control, const PwElements& collection, int& count,
                               std::vector<int>& elmNos);
// The input-frame services of the pipe and part side, given at start-up: a frame polyline is
// rebuilt as a frame when one of its corners is moved.
struct InputFrameServices {
    std::function<bool(::Plotweaver*, int elm, short& kind, QString& text)> Kind;
    std::function<bool(::Plotweaver*, const std::vector<double>& xs, const std::vector<double>& ys, int& elm)> Make;
    std::function<bool(::Plotweaver*, int elm, const QString& text, int& newElm)> Mark;
};
void SetInputFrameServices(InputFrameServices services);

// False only when the current index lies beyond the handles.
bool GetCurrentGrabHandle(int& handle);

}  // namespace mdlZshGrabEdit
