#pragma once
// The commands of the adjust, snap and view subsystem, entered into the command table.

namespace mdlAdjustCommands {

void RegisterAdjustCommands();

}  // namespace mdlAdjustCommands
