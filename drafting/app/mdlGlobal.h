#pragma once
// Program-wide state that the drafting modules share: the active drawing and the flags the
// start-up, the windows and the commands read.
class PwDocument;

namespace mdlGlobal {

// The drawing of the active drawing control; routines given no control work on it.
PwDocument* ActiveDocument();
void SetActiveDocument(PwDocument* doc);

// Start-up has finished; until then commands are refused and closing is refused.
bool& ProgramReady();

// The one view saved before the main window's own pans, scrolls and zooms and before the view
// commands; all 0 means none. The view-back command restores and clears it.
struct ViewArea {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool IsNone() const { return X1 == 0 && Y1 == 0 && X2 == 0 && Y2 == 0; }
};
ViewArea& PreviousViewArea();

}  // namespace mdlGlobal
