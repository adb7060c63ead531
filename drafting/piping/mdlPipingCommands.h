#pragma once
// The piping commands, entered into the command table, and what they need of the windows above
// this folder.
#include <functional>

namespace mdlPipingCommands {

void RegisterPipingCommands();

struct HostServices {
    // The clean-up of the control's input state a command runs when it restarts or ends.
    std::function<void(short)> ResetControlState;
    // The drawing window's free-cursor flag: while set, a middle click reaches the command.
    std::function<void(bool)> SetFreeCursorMode;
};
// Set by start-up; unset members fall back to resetting the control here and no free cursor.
void SetHostServices(HostServices services);
void ResetControlState(short flag);
void SetFreeCursorMode(bool on);

}  // namespace mdlPipingCommands
