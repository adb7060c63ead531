#include "mdlPipingCommands.h"

#include "core/mdlManageCommand.h"

#include "clsCmdSWStrtc.h"
#include "clsCmdSWStrtcMove.h"

// Slope and main pipes.
#include "clsCmdWPipeSetSlope.h"
#include "clsMinMakeMainPipe.h"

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

    // Slope and main pipes.
    RegisterCommand(1095, [] { return std::make_unique<clsMinMakeMainPipe>(); });
    RegisterCommand(1102, [] { return std::make_unique<clsCmdWPipeSetSlope>(); });
}

}  // namespace mdlPipingCommands
