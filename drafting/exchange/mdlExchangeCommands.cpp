#include "mdlExchangeCommands.h"

#include "clsCmdFilePrint.h"
#include "clsCmdFilePrinterSet.h"
#include "clsCmdOptRedo.h"
#include "clsCmdOptUndo.h"
#include "core/mdlManageCommand.h"

#include "clsCmdOptTabAdd.h"

namespace mdlExchangeCommands {

void RegisterExchangeCommands()
{
    mdlManageCommand::RegisterCommand(clsCmdFilePrint::Number, [] { return std::make_unique<clsCmdFilePrint>(); });
    mdlManageCommand::RegisterCommand(clsCmdFilePrinterSet::Number, [] { return std::make_unique<clsCmdFilePrinterSet>(); });
    mdlManageCommand::RegisterCommand(clsCmdOptUndo::Number, [] { return std::make_unique<clsCmdOptUndo>(); });
    mdlManageCommand::RegisterCommand(clsCmdOptRedo::Number, [] { return std::make_unique<clsCmdOptRedo>(); });

    mdlManageCommand::RegisterCommand(clsCmdOptTabAdd::BlankNumber, [] { return std::make_unique<clsCmdOptTabAdd>(clsCmdOptTabAdd::BlankNumber); });
    mdlManageCommand::RegisterCommand(clsCmdOptTabAdd::Number, [] { return std::make_unique<clsCmdOptTabAdd>(clsCmdOptTabAdd::Number); });
}

}  // namespace mdlExchangeCommands
