/*
 * Binds the command numbers of the drawing window's adjust, snap and view commands to the classes
 * that carry them out. Each entry pairs a number with a small factory that captures nothing, so
 * registering constructs no command object. A factory builds a new object on every call and hands
 * over its ownership through the returned unique_ptr. A class therefore has to be default
 * constructible and complete here, which is why all the command headers are included.
 */
#include "mdlAdjustCommands.h"

#include "clsCmdAdjustCapLine.h"
#include "clsCmdAdjustCapcut.h"
#include "clsCmdAdjustCorner.h"
#include "clsCmdAdjustIntersect2.h"
#include "clsCmdAdjustLineExt.h"
#include "clsCmdAdjustLineSyn.h"
#include "clsCmdAdjustTrim.h"
#include "clsCmdSnapElement.h"
#include "clsCmdSnapPoints.h"
#include "clsCmdSnapTrack.h"
#include "clsCmdView.h"
#include "core/mdlManageCommand.h"

#include "clsCmdAdjustBatch.h"
#include "clsCmdAdjustPMove.h"
#include "clsCmdAdjustStretchRel.h"
#include "clsCmdAdjustTrim2.h"

#include <memory>

namespace mdlAdjustCommands {

void RegisterAdjustCommands()
{
    using mdlManageCommand::RegisterCommand;
    // A new zoom object has step_ at 0 and its first point at (0, 0), so what this factory builds
    // carries nothing over from an earlier zoom.
    RegisterCommand(400, [] { return std::make_unique<clsCmdViewZoomIn>(); });
    RegisterCommand(410, [] { return std::make_unique<clsCmdViewZoomOut>(); });
    RegisterCommand(420, [] { return std::make_unique<clsCmdViewZoomfit>(); });
    RegisterCommand(421, [] { return std::make_unique<clsCmdViewDrawfit>(); });
    RegisterCommand(430, [] { return std::make_unique<clsCmdViewRedraw>(); });
    RegisterCommand(600, [] { return std::make_unique<clsCmdSnapCross>(); });
    RegisterCommand(601, [] { return std::make_unique<clsCmdSnapEdge>(); });
    RegisterCommand(602, [] { return std::make_unique<clsCmdSnapMid>(); });
    RegisterCommand(603, [] { return std::make_unique<clsCmdSnapOrg>(); });
    RegisterCommand(604, [] { return std::make_unique<clsCmdSnapCenter>(); });
    RegisterCommand(605, [] { return std::make_unique<clsCmdSnapPara>(); });
    RegisterCommand(606, [] { return std::make_unique<clsCmdSnapVert>(); });
    RegisterCommand(607, [] { return std::make_unique<clsCmdSnapOnLine>(); });
    RegisterCommand(608, [] { return std::make_unique<clsCmdSnapRel>(); });
    RegisterCommand(609, [] { return std::make_unique<clsCmdSnapPart>(); });
    RegisterCommand(610, [] { return std::make_unique<clsCmdSnapText>(); });
    RegisterCommand(611, [] { return std::make_unique<clsCmdSnapTrack>(); });
    // Stands apart from the other view entries, but no number in this function occurs twice, so no
    // entry here competes with another.
    RegisterCommand(431, [] { return std::make_unique<clsCmdViewUndo>(); });
    // The adjust numbers from here on are not in ascending order. Before taking a free one, look
    // through the groups below too: 351, 357, 359 and 364 are entered there.
    RegisterCommand(353, [] { return std::make_unique<clsCmdAdjustIntersect2>(); });
    RegisterCommand(355, [] { return std::make_unique<clsCmdAdjustCorner>(); });
    RegisterCommand(360, [] { return std::make_unique<clsCmdAdjustCapcut>(); });
    RegisterCommand(365, [] { return std::make_unique<clsCmdAdjustCapLine>(); });
    RegisterCommand(350, [] { return std::make_unique<clsCmdAdjustTrim>(); });
    RegisterCommand(352, [] { return std::make_unique<clsCmdAdjustLineExt>(); });
    RegisterCommand(358, [] { return std::make_unique<clsCmdAdjustLineSyn>(); });

    // The stretches.
    RegisterCommand(351, [] { return std::make_unique<clsCmdAdjustTrim2>(); });
    RegisterCommand(357, [] { return std::make_unique<clsCmdAdjustStretchRel>(); });
    RegisterCommand(359, [] { return std::make_unique<clsCmdAdjustPMove>(); });

    // Batch adjust.
    RegisterCommand(364, [] { return std::make_unique<clsCmdAdjustBatch>(); });
}

}  // namespace mdlAdjustCommands
