/*
 * Puts the drawing-set commands into the command table and keeps the services they use to reach
 * the window and tabs above this folder. Start-up calls the registration once its services are
 * filled in; from then on the commands are made by number and find the services through one shared
 * object.
 */
#include "mdlSetsCommands.h"

#include "clsCmdSWFrmDrawPut.h"
#include "clsCmdSWCoverPosi.h"
#include "clsCmdSWFrmEnd.h"
#include "clsCmdWCalcFrmOpen.h"
#include "core/mdlManageCommand.h"

#include "clsCmdSWCurDrawSave.h"
#include "clsCmdSWCurSaveName.h"
#include "clsCmdSWOtFileRef.h"
#include "clsCmdSWOtFloorRef.h"
#include "clsCmdSWvisFloor.h"

#include "clsCmdSWOtFloorCopy.h"
#include "clsHusCompChange.h"
#include "clsHusCompCopy.h"
#include "clsCmdSWOtFrmCopy.h"
#include "clsCmdSWOtVisDrawFrm.h"
#include "clsCmdSWToolBoxChange.h"

namespace mdlSetsCommands {

// The object is built at the first call, so it does not depend on the order in which static
// objects are set up. Until registration its functions are empty, and calling an empty
// std::function throws std::bad_function_call.
SetsServices& Services()
{
    static SetsServices s;
    return s;
}

void RegisterSetsCommands(const SetsServices& services)
{
    // Stored before the first command is registered, so no command can be made without them. This
    // is a copy: later changes to the caller's struct do not arrive here.
    Services() = services;
    // The table gets a function, not an object; each call of it makes a new command, so nothing
    // kept in a command's members carries over to the next.
    mdlManageCommand::RegisterCommand(clsCmdWCalcFrmOpen::Number, [] { return std::make_unique<clsCmdWCalcFrmOpen>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWFrmEnd::Number, [] { return std::make_unique<clsCmdSWFrmEnd>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWCoverPosi::Number, [] { return std::make_unique<clsCmdSWCoverPosi>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWFrmDrawPut::Number, [] { return std::make_unique<clsCmdSWFrmDrawPut>(); });

    mdlManageCommand::RegisterCommand(clsCmdSWCurDrawSave::Number, [] { return std::make_unique<clsCmdSWCurDrawSave>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWCurSaveName::Number, [] { return std::make_unique<clsCmdSWCurSaveName>(); });
    // The Up pair shows and hides the floor above, the Down pair the floor below.
    mdlManageCommand::RegisterCommand(clsCmdSWvisUp::Number, [] { return std::make_unique<clsCmdSWvisUp>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWvisnoUp::Number, [] { return std::make_unique<clsCmdSWvisnoUp>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWvisDown::Number, [] { return std::make_unique<clsCmdSWvisDown>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWvisnoDown::Number, [] { return std::make_unique<clsCmdSWvisnoDown>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWOtFileRef::Number, [] { return std::make_unique<clsCmdSWOtFileRef>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWOtFloorRef::Number, [] { return std::make_unique<clsCmdSWOtFloorRef>(); });

    mdlManageCommand::RegisterCommand(clsCmdSWOtFloorCopy::Number, [] { return std::make_unique<clsCmdSWOtFloorCopy>(); });
    mdlManageCommand::RegisterCommand(clsHusCompChange::Number, [] { return std::make_unique<clsHusCompChange>(); });
    mdlManageCommand::RegisterCommand(clsHusCompCopy::Number, [] { return std::make_unique<clsHusCompCopy>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWOtFrmCopy::Number, [] { return std::make_unique<clsCmdSWOtFrmCopy>(); });
    // Several drawings at once.
    mdlManageCommand::RegisterCommand(clsCmdSWOtVisDrawFrm::Number, [] { return std::make_unique<clsCmdSWOtVisDrawFrm>(); });
    mdlManageCommand::RegisterCommand(clsCmdSWToolBoxChange::Number, [] { return std::make_unique<clsCmdSWToolBoxChange>(); });
}

}  // namespace mdlSetsCommands
