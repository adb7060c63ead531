#include "mdlPipingCommands.h"

#include "core/mdlManageCommand.h"

#include "clsCmdSWStrtc.h"
#include "clsCmdSWStrtcMove.h"

#include <memory>

namespace mdlPipingCommands {

namespace {
HostServices& services()
{
    static HostServices s;
    return s;
}
}  // namespace

void SetHostServices(HostServices s) { services() = std::move(s); }
const HostServices& CurrentHostServices() { return services(); }

void RegisterPipingCommands()
{
    using mdlManageCommand::RegisterCommand;

    RegisterCommand(1046, [] { return std::make_unique<clsCmdSWStrtcMove>(); });
    RegisterCommand(1047, [] { return std::make_unique<clsCmdSWStrtc>(); });
}

}  // namespace mdlPipingCommands
