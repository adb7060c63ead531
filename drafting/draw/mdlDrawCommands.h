#pragma once
// The drawing commands entered into the command table.
#include <functional>

namespace mdlDrawCommands {

// reset: the clean-up of the control's input state that every command runs when it restarts or
// ends; it lives with the windows, above this folder.
void RegisterDrawCommands(std::function<void()> reset);

}  // namespace mdlDrawCommands
