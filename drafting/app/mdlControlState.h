#pragma once
// The clean-up every command runs when it ends or restarts: the active drawing control's
// transient input state and the program's hand-over state go back to rest.
namespace mdlControlState {

// The flag is not read; callers pass 0.
void ResetControlState(short flag = 0);
// True keeps the control's temporary marks standing through the reset.
void SetMarkKeep(bool keep);
bool MarkKeep();

}  // namespace mdlControlState
