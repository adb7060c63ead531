#include "mdlPipingCommands.h"

#include "core/mdlManageCommand.h"

#include <memory>

namespace mdlPipingCommands {

void RegisterPipingCommands()
{
    using mdlManageCommand::RegisterCommand;
}

}  // namespace mdlPipingCommands
