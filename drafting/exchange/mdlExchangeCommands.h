#pragma once
// The print, printer set-up, undo and redo commands, registered with the command table at
// start-up.
namespace mdlExchangeCommands {

void RegisterExchangeCommands();

}  // namespace mdlExchangeCommands
