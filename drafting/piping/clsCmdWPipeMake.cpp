#include "clsCmdWPipeMake.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeWater.h"

#include <QStringList>
#include <cmath>

bool clsCmdWPipeMake::GetPipeHeightAtPoint(double& x, double& y, double& height, ::Plotweaver* control)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    bool found = false;
    try {
        int count = 0;
        QStringList names;
        mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 0, 0, count, names);
        double lowest = 100000000;
        for (const QString& g : names) {
            int axis = 0;
            if (!mdlSelmPipe::GetPipeAxisElement(g, axis, c) || axis <= 0
                || d.ElementByNo(axis).Type() != mdlZsh::ElmLine)
                continue;
            double px = 0, py = 0;
            if (d.GetOnPointElm(axis, x, y, px, py) < 0)
                break;
            x = px, y = py;
            short code = 0;
            mdlSelmPipe::PipeRecord rec;
            if (!mdlSelmPipe::ReadPipeGroup(g, code, rec, c))
                continue;
            const bool atEnd = std::fabs(x - rec.EndX) < 0.01 && std::fabs(y - rec.EndY) < 0.01;
            const double h = rec.SlopeFlg == 1 && atEnd ? rec.EpntHeight : rec.PipeHeight;
            if (h < lowest) {
                lowest = h;
                height = h;
                found = true;
            }
        }
    } catch (...) {
    }
    d.ClearSelect();
    d.ClearElementMask();
    c->DrawLock(lock);
    return found;
}
