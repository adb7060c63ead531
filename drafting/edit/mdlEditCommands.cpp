#include "mdlEditCommands.h"

#include "clsCmdEditCopy.h"
#include "clsCmdEditDelete.h"
#include "clsCmdEditMovePara.h"
#include "clsCmdEditPlace.h"
#include "core/mdlManageCommand.h"

#include <memory>

namespace mdlEditCommands {

void RegisterEditCommands(std::function<void()> resetControlState)
{
    clsCmdEditDelete::SetResetControlState(resetControlState);
    clsCmdEditPlace::SetResetControlState(resetControlState);
    using mdlManageCommand::RegisterCommand;
    RegisterCommand(310, [] { return std::make_unique<clsCmdEditDelete>(); });
    RegisterCommand(320, [] { return std::make_unique<clsCmdEditMovePara>(); });
    RegisterCommand(330, [] { return std::make_unique<clsCmdEditCopy>(); });
}

}  // namespace mdlEditCommands
