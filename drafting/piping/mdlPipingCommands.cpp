#include "mdlPipingCommands.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"

#include "clsCmdSWPipeRootEdit.h"
#include "clsCmdSWStrtc.h"
#include "clsCmdSWStrtcMove.h"
#include "clsCmdWHpipeAuto.h"
#include "clsCmdWHpipeRedit.h"
#include "clsCmdWPipeMake.h"

// Slope and main pipes.
#include "clsCmdWPipeSetSlope.h"
#include "clsMinMakeMainPipe.h"

// Automatic piping and its settings.
#include "clsCmdSWPipeAuto.h"
#include "clsCmdSWPipeAutoSet.h"

// Water automatic piping from the meter round the outer wall.
#include "clsCmdWPipeMakeAuto.h"
// Hot-water copy.
#include "clsCmdWHCopy.h"

#include <memory>

namespace mdlPipingCommands {

namespace {
HostServices& services()
{
    static HostServices s;
    return s;
}
}  // namespace

void RegisterPipingCommands()
{
    using mdlManageCommand::RegisterCommand;

    // Water and hot-water pipes.
    RegisterCommand(1100, [] { return std::make_unique<clsCmdWPipeMake>(); });
    RegisterCommand(1101, [] { return std::make_unique<clsCmdWPipeMake>(); });
    // Header runs: resin pipes from the outlets.
    RegisterCommand(1036, [] { return std::make_unique<clsCmdWHpipeAuto>(); });
    RegisterCommand(1038, [] { return std::make_unique<clsCmdWHpipeRedit>(); });
    // Route change.
    RegisterCommand(1037, [] { return std::make_unique<clsCmdSWPipeRootEdit>(); });
    RegisterCommand(1048, [] { return std::make_unique<clsCmdSWPipeRootEdit>(); });
    // Pipe stretch and pipe move.
    RegisterCommand(1046, [] { return std::make_unique<clsCmdSWStrtcMove>(); });
    RegisterCommand(1047, [] { return std::make_unique<clsCmdSWStrtc>(); });

    // Slope and main pipes.
    RegisterCommand(1095, [] { return std::make_unique<clsMinMakeMainPipe>(); });
    RegisterCommand(1102, [] { return std::make_unique<clsCmdWPipeSetSlope>(); });

    // Automatic piping and its settings.
    RegisterCommand(1065, [] { return std::make_unique<clsCmdSWPipeAuto>(); });
    RegisterCommand(1066, [] { return std::make_unique<clsCmdSWPipeAutoSet>(); });

    // Water automatic piping from the meter round the outer wall.
    RegisterCommand(1103, [] { return std::make_unique<clsCmdWPipeMakeAuto>(); });
    // Hot-water copy.
    RegisterCommand(1142, [] { return std::make_unique<clsCmdWHCopy>(); });
}

void SetHostServices(HostServices s) { services() = std::move(s); }

void ResetControlState(short flag)
{
    if (services().ResetControlState) {
        services().ResetControlState(flag);
        return;
    }
    if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl()) {
        pw->ResetRubber();
        pw->Doc().ClearElementMask();
        pw->Doc().ClearSelect();
        pw->SetAngleMode(false);
    }
    if (CommandLevel* lv = mdlManageCommand::CurrentLevel()) {
        lv->Angle = AngleData{};
        lv->InputPoints.clear();
        lv->Rubber = LevelRubber{};
    }
    mdlManageCommand::ClearSnapPoint();
}

void SetFreeCursorMode(bool on)
{
    if (services().SetFreeCursorMode)
        services().SetFreeCursorMode(on);
}

}  // namespace mdlPipingCommands
