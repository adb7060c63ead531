#pragma once
// Switching the open drawings between the plan (申請) and the completion (竣工) phase, and
// copying the plan drawings into the completion drawings.

namespace mdlDrawingPhase {

// mode 0 opens the other phase's drawings in every tab; mode 1 copies each tab's plan file
// to its completion file and opens the completion drawings. Modified drawings are saved first
// (not for mode 1 while the completion drawings are open, whose files the copy replaces).
// False when the user cancelled, when a save before the switch failed (the phase is left as
// it was) or when a tab could not take its drawing of the new phase (each one is reported).
bool SwitchDrawingVORNe(short mode);

}  // namespace mdlDrawingPhase
