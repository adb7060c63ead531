/*
 * Binds the command numbers of the edit menu to factories that build the command objects. One call
 * does the whole set-up: it hands the shared clean-up hook to the command classes that take it,
 * then enters a factory per number into the command table. No command object exists until the
 * table calls its factory, so the hook is held by the classes and not by instances.
 */
#include "mdlEditCommands.h"

#include "clsCmdEditCopy.h"
#include "clsCmdEditDelete.h"
#include "clsCmdEditMovePara.h"
#include "clsCmdEditPlace.h"
#include "core/mdlManageCommand.h"
// Text editing.
#include "clsCmdEditStrAttr.h"
#include "clsCmdEditStrDecomp.h"
#include "clsCmdEditStrDecomp2.h"
#include "clsCmdEditStrRegist.h"
#include "clsCmdEditString.h"

#include "clsCmdEditChgScale.h"
#include "clsCmdEditCopyCtn.h"
#include "clsCmdEditCopyRev.h"
#include "clsCmdEditCopyRot.h"
#include "clsCmdEditMoveRev.h"
#include "clsCmdEditMoveRot.h"

// Offset copy and figure attribute change.
#include "clsCmdEditChgAttr.h"
#include "clsCmdEditCopyOff3.h"
// Clipboard, pictures and pop-in.
#include "clsCmdEditCopyBmp.h"
#include "clsCmdEditCopyClip.h"
#include "clsCmdEditCopyClipPast.h"
#include "clsCmdEditCopyMeta.h"
#include "clsCmdEditPopIn.h"
#include "clsCmdEditPopOut.h"
// Copy across drawing windows.
#include "clsCmdEditCopyOt.h"

#include <memory>

namespace mdlEditCommands {

void RegisterEditCommands(std::function<void()> resetControlState)
{
    // The hook is set through static functions because the factories below take no arguments and
    // could not pass it on. It is handed over by value, so the same std::function can be given to
    // several classes in turn.
    clsCmdEditDelete::SetResetControlState(resetControlState);
    // This class gets the hook but has no number of its own in the table below.
    clsCmdEditPlace::SetResetControlState(resetControlState);
    using mdlManageCommand::RegisterCommand;
    // Each factory returns a fresh object owned by the caller through unique_ptr, so state left in
    // one run's members is not carried into the next. The number is the key: a new command needs
    // one not used here already, and the order of the calls follows the topic, not the number.
    RegisterCommand(310, [] { return std::make_unique<clsCmdEditDelete>(); });
    RegisterCommand(320, [] { return std::make_unique<clsCmdEditMovePara>(); });
    RegisterCommand(330, [] { return std::make_unique<clsCmdEditCopy>(); });

    // Rotate, mirror, continuous copy and scale correction.
    RegisterCommand(321, [] { return std::make_unique<clsCmdEditMoveRot>(); });
    RegisterCommand(333, [] { return std::make_unique<clsCmdEditCopyRot>(); });
    RegisterCommand(322, [] { return std::make_unique<clsCmdEditMoveRev>(); });
    RegisterCommand(331, [] { return std::make_unique<clsCmdEditCopyRev>(); });
    RegisterCommand(334, [] { return std::make_unique<clsCmdEditCopyCtn>(); });
    RegisterCommand(338, [] { return std::make_unique<clsCmdEditChgScale>(); });
    // Text editing.
    RegisterCommand(246, [] { return std::make_unique<clsCmdEditString>(); });
    RegisterCommand(247, [] { return std::make_unique<clsCmdEditStrAttr>(); });
    RegisterCommand(248, [] { return std::make_unique<clsCmdEditStrDecomp>(); });
    RegisterCommand(271, [] { return std::make_unique<clsCmdEditStrRegist>(); });
    RegisterCommand(272, [] { return std::make_unique<clsCmdEditStrDecomp2>(); });
    // Offset copy and figure attribute change.
    clsCmdEditCopyOff3::SetResetControlState(resetControlState);
    RegisterCommand(332, [] { return std::make_unique<clsCmdEditCopyOff3>(); });
    // Set before the factory is entered, as for the offset copy above, so the command cannot be
    // created from the table without its hook.
    clsCmdEditChgAttr::SetResetControlState(resetControlState);
    RegisterCommand(340, [] { return std::make_unique<clsCmdEditChgAttr>(); });
    // Clipboard, pictures and pop-in.
    RegisterCommand(335, [] { return std::make_unique<clsCmdEditCopyClip>(); });
    RegisterCommand(336, [] { return std::make_unique<clsCmdEditCopyClipPast>(); });
    RegisterCommand(341, [] { return std::make_unique<clsCmdEditCopyBmp>(); });
    RegisterCommand(342, [] { return std::make_unique<clsCmdEditCopyMeta>(); });
    RegisterCommand(343, [] { return std::make_unique<clsCmdEditPopIn>(); });
    RegisterCommand(344, [] { return std::make_unique<clsCmdEditPopOut>(); });
    // Copy across drawing windows.
    RegisterCommand(337, [] { return std::make_unique<clsCmdEditCopyOt>(); });
}

}  // namespace mdlEditCommands
