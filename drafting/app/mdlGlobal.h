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

}  // namespace mdlGlobal
