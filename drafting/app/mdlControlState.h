#pragma once
#include "plotweaver/PwElement.h"

class Plotweaver;

// The clean-up every command runs when it ends or restarts: the active drawing control's
// transient input state and the program's hand-over state go back to rest.
namespace mdlControlState {

// The flag is not read; callers pass 0.
void ResetControlState(short flag = 0);
// True keeps the control's temporary marks standing through the reset.
void SetMarkKeep(bool keep);
bool MarkKeep();

// Makes the picked elements the control's selection. With bKeep the picks toggle the given
// selection instead: picked elements already selected drop out, the rest of the selection
// stays; with bGroup the toggle takes whole groups by group name. The new selection comes back
// in selection and nCount. bHiddenPipe is taken for the callers' argument order: no caller
// relies on it. False without a control.
bool MergeSelection(::Plotweaver* pw, bool bKeep, const PwElements& picked, int& nCount, PwElements& selection,
                    bool bGroup, bool bHiddenPipe);

}  // namespace mdlControlState
