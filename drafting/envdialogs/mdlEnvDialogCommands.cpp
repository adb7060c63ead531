#include "mdlEnvDialogCommands.h"

#include "frmGridSetting.h"
#include "mdlDialogHost.h"
#include "clsCmdFileEnvArticle.h"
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
        // The status bar's grid panel shows the switches just set.
        mdlDialogHost::UpdateStatus(false);
        return true;
    }
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};

}  // namespace

void RegisterEnvDialogCommands()
{
    mdlManageCommand::RegisterCommand(kGridInitialSettings, [] { return std::make_unique<clsCmdGridInitial>(); });
    // The project environment.
    mdlManageCommand::RegisterCommand(clsCmdFileEnvArticle::Number, [] { return std::make_unique<clsCmdFileEnvArticle>(); });
}

}  // namespace mdlEnvDialogCommands
