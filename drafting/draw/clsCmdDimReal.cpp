/*
 * Supplies the last step of the two-point command: it formats the distance between the two stored
 * points, adds the aligned dimension at the clicked position and asks for a restart.
 */
#include "clsCmdDimReal.h"

#include "data/mdlZsh2.h"
#include "plotweaver/PwDocument.h"

clsCmdDimReal::clsCmdDimReal()
    : clsCmdDimTwoPoint(QStringLiteral("2点間寸法線作成"), QStringLiteral("2点間寸法線"), 15, 0)
{
}

void clsCmdDimReal::place(Flags& f, double x, double y)
{
    beginFrame();
    const QString text = mdlZsh2::FormatDimensionValue(mdlZsh2::DimSettings(), 3, x1_, y1_, x2_, y2_, doc());
    const int elm = addAligned(x, y, text);
    endFrame();
    f.Result = elm > 0;
    rubber(1, x, y, 0);
    writeUserArea(elm);
    histories();
    f.Restart = true;
}
