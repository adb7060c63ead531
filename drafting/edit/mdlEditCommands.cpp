#include "mdlEditCommands.h"

#include "clsCmdEditCopy.h"
#include "clsCmdEditDelete.h"
#include "clsCmdEditMovePara.h"
#include "clsCmdEditPlace.h"
#include "core/mdlManageCommand.h"
// Text editing.
#include "clsCmdEditStrAttr.h"
#include "clsCmdEditStrDecomp.h"
#include "clsCmdEditStrDecomp2.h"
#include "clsCmdEditStrRegist.h"
#include "clsCmdEditString.h"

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
    // Text editing.
    RegisterCommand(246, [] { return std::make_unique<clsCmdEditString>(); });
    RegisterCommand(247, [] { return std::make_unique<clsCmdEditStrAttr>(); });
    RegisterCommand(248, [] { return std::make_unique<clsCmdEditStrDecomp>(); });
    RegisterCommand(271, [] { return std::make_unique<clsCmdEditStrRegist>(); });
    RegisterCommand(272, [] { return std::make_unique<clsCmdEditStrDecomp2>(); });
}

}  // namespace mdlEditCommands
