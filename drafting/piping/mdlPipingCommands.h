#pragma once
// The piping commands, entered into the command table, and what they need of the windows above
// this folder.
#include <functional>

namespace mdlPipingCommands {

struct HostServices {
    // The clean-up of the control's input state every command runs when it restarts or ends.
    std::function<void()> ResetControlState;
    // The drawing window's free-cursor flag: while set, a middle click reaches the command.
    std::function<void(bool)> SetFreeCursorMode;
};
void SetHostServices(HostServices services);
const HostServices& CurrentHostServices();

void RegisterPipingCommands();

}  // namespace mdlPipingCommands
