#pragma once
// The piping commands, entered into the command table.

namespace mdlPipingCommands {

void RegisterPipingCommands();

}  // namespace mdlPipingCommands
