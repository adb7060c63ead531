#pragma once
// The edit commands entered into the command table.
#include <functional>

namespace mdlEditCommands {

// resetControlState: the clean-up of the control's input state every command runs when it
// restarts or ends; it lives in the windows above this folder.
void RegisterEditCommands(std::function<void()> resetControlState);

}  // namespace mdlEditCommands
