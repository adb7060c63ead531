#pragma once
// Editing plain elements at their grab points while no command runs: the grab points are set,
// a grab point taken and clicked elsewhere rebuilds its element, a drag the control applied is
// taken over, and the main window's line attributes go to the grabbed elements.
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
// False only when the current index lies beyond the handles.
bool GetCurrentGrabHandle(int& handle);

}  // namespace mdlZshGrabEdit
