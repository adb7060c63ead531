#include "mdlEnvDialogCommands.h"

#include "frmGridSetting.h"
#include "core/mdlManageCommand.h"
#include "sys/MessageService.h"

namespace mdlEnvDialogCommands {

namespace {

// Opens the grid presets and defaults, applies the grid, and ends at once.
struct clsCmdGridInitial : clsCommand {
    bool Execute(FrmDraw*) override
    {
        frmGridSetting3 dlg;
        psys::runModal(&dlg);
        return true;
    }
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};

}  // namespace

void RegisterEnvDialogCommands()
{
    mdlManageCommand::RegisterCommand(kGridInitialSettings, [] { return std::make_unique<clsCmdGridInitial>(); });
}

}  // namespace mdlEnvDialogCommands
