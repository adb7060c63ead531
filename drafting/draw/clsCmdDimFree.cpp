/*
 * Draws an aligned dimension whose text is asked from the user once the base class hands over the
 * placing point.
 */
#include "clsCmdDimFree.h"

#include "mdlDrawCommands.h"

#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

clsCmdDimFree::clsCmdDimFree()
    : clsCmdDimTwoPoint(QStringLiteral("直接入力寸法線作成"), QStringLiteral("直接入力寸法線"), 15, 0)
{
}

void clsCmdDimFree::backToSecond()
{
    if (::Plotweaver* pw = control())
        pw->ResetRubber();
}

void clsCmdDimFree::ClearRun() { x3_ = y3_ = 0; }

void clsCmdDimFree::place(Flags& f, double x, double y)
{
    x3_ = x;
    y3_ = y;
    const auto& s = mdlDrawCommands::CurrentDimensionStrip();
    const QString typed = s.AskValueText ? s.AskValueText() : QString();
    // An empty answer, or no AskValueText handler, draws nothing and leaves the stored ValueText
    // alone; the run restarts either way.
    if (!typed.isEmpty()) {
        beginFrame();
        const int elm = addAligned(x3_, y3_, typed);
        endFrame();
        f.Result = elm > 0;
        rubber(1, x3_, y3_, 0);
        mdlZsh2::DimSettings().ValueText = typed;
        writeUserArea(elm);
        histories();
    }
    f.Restart = true;
}
