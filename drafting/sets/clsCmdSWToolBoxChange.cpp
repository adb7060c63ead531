/*
 * Hands the popup name held by the command manager to the toolbox page service when one is set;
 * Execute returns true even if that call throws.
 */
#include "clsCmdSWToolBoxChange.h"

#include "mdlSetsCommands.h"
#include "core/mdlManageCommand.h"

#include <exception>

clsCmdSWToolBoxChange::clsCmdSWToolBoxChange()
{
    mdlManageCommand::SetCommandName(QStringLiteral("ツールボックス改ページ"));
}

bool clsCmdSWToolBoxChange::Execute(FrmDraw*)
{
    try {
        const auto& change = mdlSetsCommands::Services().ChangeToolboxPage;
        if (change)
            change(mdlManageCommand::CommandPopupName());
    } catch (const std::exception&) {
        // The toolbox stays as it was.
    }
    return true;
}
