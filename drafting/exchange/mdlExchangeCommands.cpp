/*
 * Connects command numbers with factories that build the matching command object.
 * RegisterExchangeCommands hands each pair to mdlManageCommand, so the command object is made when
 * the factory is called and not at registration. A number has to be registered here before the
 * table can start its command through these classes.
 */
#include "mdlExchangeCommands.h"

#include "clsCmdFilePrint.h"
#include "clsCmdFilePrinterSet.h"
#include "clsCmdOptRedo.h"
#include "clsCmdOptUndo.h"
#include "core/mdlManageCommand.h"

#include "clsCmdOptTabAdd.h"
#include "clsUtilityFoldOpen.h"
#include "clsUtilityStExec.h"
#include "clsCmdFileExport.h"
#include "clsCmdFileImport.h"

namespace mdlExchangeCommands {

void RegisterExchangeCommands()
{
    mdlManageCommand::RegisterCommand(clsCmdFilePrint::Number, [] { return std::make_unique<clsCmdFilePrint>(); });
    mdlManageCommand::RegisterCommand(clsCmdFilePrinterSet::Number, [] { return std::make_unique<clsCmdFilePrinterSet>(); });
    mdlManageCommand::RegisterCommand(clsCmdOptUndo::Number, [] { return std::make_unique<clsCmdOptUndo>(); });
    mdlManageCommand::RegisterCommand(clsCmdOptRedo::Number, [] { return std::make_unique<clsCmdOptRedo>(); });

    // One class serves both numbers, so the number is also passed to the constructor to tell the
    // two uses apart.
    mdlManageCommand::RegisterCommand(clsCmdOptTabAdd::BlankNumber, [] { return std::make_unique<clsCmdOptTabAdd>(clsCmdOptTabAdd::BlankNumber); });
    mdlManageCommand::RegisterCommand(clsCmdOptTabAdd::Number, [] { return std::make_unique<clsCmdOptTabAdd>(clsCmdOptTabAdd::Number); });
    mdlManageCommand::RegisterCommand(clsUtilityWorkFoldOpen::Number, [] { return std::make_unique<clsUtilityWorkFoldOpen>(); });
    mdlManageCommand::RegisterCommand(clsUtilityDataFoldOpen::Number, [] { return std::make_unique<clsUtilityDataFoldOpen>(); });
    mdlManageCommand::RegisterCommand(clsUtilityStExec::PartNumber, [] { return std::make_unique<clsUtilityStExec>(clsUtilityStExec::PartNumber); });
    mdlManageCommand::RegisterCommand(clsUtilityStExec::LineNumber, [] { return std::make_unique<clsUtilityStExec>(clsUtilityStExec::LineNumber); });
    // The class supplies its own list of numbers, so a number added there is registered without a
    // change here. The lambda captures the number by value because the loop variable is gone by
    // the time the factory runs.
    for (int number : clsCmdFileExport::Numbers())
        mdlManageCommand::RegisterCommand(number, [number] { return std::make_unique<clsCmdFileExport>(number); });
    for (int number : clsCmdFileImport::Numbers())
        mdlManageCommand::RegisterCommand(number, [number] { return std::make_unique<clsCmdFileImport>(number); });
}

}  // namespace mdlExchangeCommands
