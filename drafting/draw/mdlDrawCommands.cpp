#include "mdlDrawCommands.h"

#include "clsCmdDraw.h"
#include "clsCmdDrawArc.h"
#include "clsCmdDrawArc3.h"
#include "clsCmdDrawCircle.h"
#include "clsCmdDrawCurve.h"
#include "clsCmdDrawEllips.h"
#include "clsCmdDrawLine.h"
#include "clsCmdDrawLineAngle.h"
#include "clsCmdDrawLineH.h"
#include "clsCmdDrawLineV.h"
#include "clsCmdDrawPoint.h"
#include "clsCmdDrawRect.h"
#include "clsCmdDrawRectAngle.h"
#include "core/mdlManageCommand.h"

#include <memory>

namespace mdlDrawCommands {

namespace {
template <typename T>
void reg(int number)
{
    mdlManageCommand::RegisterCommand(number, [] { return std::make_unique<T>(); });
}
}  // namespace

void RegisterDrawCommands(std::function<void()> reset)
{
    clsCmdDraw::SetControlStateReset(std::move(reset));
    reg<clsCmdDrawLine>(200);
    reg<clsCmdDrawLineAngle>(201);
    reg<clsCmdDrawLineV>(202);
    reg<clsCmdDrawLineH>(203);
    reg<clsCmdDrawRect>(211);
    reg<clsCmdDrawRectAngle>(215);
    reg<clsCmdDrawCircle>(220);
    reg<clsCmdDrawEllips>(222);
    reg<clsCmdDrawArc>(230);
    reg<clsCmdDrawArc3>(231);
    reg<clsCmdDrawSpline>(235);
    reg<clsCmdDrawBezier>(236);
    reg<clsCmdDrawPoint>(280);
}

}  // namespace mdlDrawCommands
