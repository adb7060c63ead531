#include "mdlExchangeCommands.h"

#include "clsCmdFilePrint.h"
#include "clsCmdFilePrinterSet.h"
#include "clsCmdOptRedo.h"
#include "clsCmdOptUndo.h"
#include "core/mdlManageCommand.h"

#include "clsCmdFileExport.h"
#include "clsCmdFileImport.h"

namespace mdlExchangeCommands {

void RegisterExchangeCommands()
{
    mdlManageCommand::RegisterCommand(clsCmdFilePrint::Number, [] { return std::make_unique<clsCmdFilePrint>(); });
    mdlManageCommand::RegisterCommand(clsCmdFilePrinterSet::Number, [] { return std::make_unique<clsCmdFilePrinterSet>(); });
    mdlManageCommand::RegisterCommand(clsCmdOptUndo::Number, [] { return std::make_unique<clsCmdOptUndo>(); });
    mdlManageCommand::RegisterCommand(clsCmdOptRedo::Number, [] { return std::make_unique<clsCmdOptRedo>(); });

    for (int number : clsCmdFileExport::Numbers())
        mdlManageCommand::RegisterCommand(number, [number] { return std::make_unique<clsCmdFileExport>(number); });
    for (int number : clsCmdFileImport::Numbers())
        mdlManageCommand::RegisterCommand(number, [number] { return std::make_unique<clsCmdFileImport>(number); });
}

}  // namespace mdlExchangeCommands
