#include "mdlAdjustCommands.h"

#include "clsCmdView.h"
#include "core/mdlManageCommand.h"

#include <memory>

namespace mdlAdjustCommands {

void RegisterAdjustCommands()
{
    using mdlManageCommand::RegisterCommand;
    RegisterCommand(400, [] { return std::make_unique<clsCmdViewZoomIn>(); });
    RegisterCommand(410, [] { return std::make_unique<clsCmdViewZoomOut>(); });
    RegisterCommand(420, [] { return std::make_unique<clsCmdViewZoomfit>(); });
    RegisterCommand(421, [] { return std::make_unique<clsCmdViewDrawfit>(); });
    RegisterCommand(430, [] { return std::make_unique<clsCmdViewRedraw>(); });
    RegisterCommand(431, [] { return std::make_unique<clsCmdViewUndo>(); });
}

}  // namespace mdlAdjustCommands
