/*
 * Lays a water route as a row of pipe groups, one for each straight leg. One template record is
 * filled from the arguments and the catalog, the rounding step turns the route into leg end
 * points, and each leg is drawn and then written under the group name that drawing returned.
 * Connections and hidden pipes come last, because they need the legs in place. A refused step sets
 * ok to false but does not stop the rest.
 */
#include "mdlHeaderWaterRun.h"

#include "mdlPipeRound.h"

#include "plotweaver/Plotweaver.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeSplit.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace mdlHeaderWaterRun {

bool LayHeaderWaterPipeRun(::Plotweaver* c, int count, const std::vector<double>& x, const std::vector<double>& y,
                           const QString& pipeName, double diameter, double height, bool hotWater, double radius)
{
    // The count is capped by the shorter vector: 5 with four x and three y values gives 3.
    const int n = std::min<int>(count, int(std::min(x.size(), y.size())));
    if (!c || n < 2)
        return false;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock(), flicker = c->FlickerFree();
    d.PushAttr();
    bool ok = true;
    try {
        mdlSelmPipe::PipeRecord rec;
        rec.PipeName = pipeName;
        rec.Diameter = diameter;
        rec.PipeHeight = rec.BaseHeight = height;
        mdlToolboxCatalog::CatalogEntry e;
        if (mdlToolboxCatalog::FindCatalogEntry(pipeName, e)) {
            // An option missing from the catalog entry becomes an empty string.
            auto text = [&](int i) { return e.Option.Present[size_t(i)] ? e.Option.Text[size_t(i)] : QString(); };
            rec.PartName = text(14);
            rec.TallyName = text(15);
            for (int k = 0; k < 3; ++k)
                rec.EndPartName[k] = text(19 + k);
        }
        rec.SupplyKind = hotWater ? 1 : 0;
        rec.JointFlag = 0;
        rec.PartScale = 1;
        rec.AxisType = 2;

        int legCount = 0;
        std::vector<double> lx, ly;
        if (!mdlPipeRound::LayRoundedCornersClamped(c, n, x, y, true, radius, legCount, lx, ly, rec))
            ok = false;
        // The points come in pairs, start and end of each leg: six points are three legs, and leg
        // 1 uses entries 2 and 3.
        const int legs = legCount / 2;
        QStringList made;
        for (int k = 0; k < legs; ++k) {
            mdlSelmPipe::PipeRecord leg = rec;
            leg.StartX = lx[size_t(2 * k)], leg.StartY = ly[size_t(2 * k)];
            leg.EndX = lx[size_t(2 * k + 1)], leg.EndY = ly[size_t(2 * k + 1)];
            leg.DispLength = std::hypot(leg.EndX - leg.StartX, leg.EndY - leg.StartY);
            QString group;
            int drawn = 0;
            std::vector<int> elms;
            if (mdlSelmPipe::CreatePipeElement(leg, 110, c, group, drawn, elms) && drawn > 0) {
                leg.BaseHeight = leg.PipeHeight;
                // The true length serves the drawing step alone; the stored record carries 0.
                leg.DispLength = 0;
                if (mdlSelmPipe::WritePipeGroup(group, 110, leg, c))
                    made << group;
                else
                    ok = false;
            } else {
                ok = false;
            }
        }
        c->DrawLock(false);
        c->FlickerFree(true);
        if (legs > 0) {
            const QString upper = QString::number(rec.PipeHeight + rec.PipeGL, 'g', 12);
            for (int end : {0, 1}) {
                // The outer ends of the run are the first and last points, with three legs entries
                // 0 and 5.
                const size_t i = end == 0 ? 0 : size_t(2 * legs - 1);
                mdlSelmPipeSplit::SplitWaterPipesAt(c, lx[i], ly[i]);
                mdlSelmPipeSplit::ReconnectWaterPipesAt(c, lx[i], ly[i]);
                const bool joined =
                    mdlSelmPipe::UpdatePipeConnections(c, lx[i], ly[i], QString(), upper, false, 0, true, false);
                // Only the far end decides the result; a start that stays unjoined is accepted.
                if (end == 1 && !joined)
                    ok = false;
            }
        }
        // The new pipes are refreshed first, and their surroundings in a second round, when the
        // whole run is up to date.
        for (const QString& g : made)
            mdlSelmHidePipe::RefreshGroupHiddenPipe(c, g, false);
        for (const QString& g : made) {
            int axis = 0;
            if (mdlSelmPipe::GetPipeAxisElement(g, axis, c) && axis > 0)
                mdlSelmHidePipe::RefreshHiddenPipesAround(c, axis, false);
        }
        c->ReDraw();
    } catch (...) {
        ok = false;
    }
    // Placed after the catch, so the caller's settings come back after an exception too.
    d.PopAttr();
    c->FlickerFree(flicker);
    c->DrawLock(lock);
    return ok;
}

}  // namespace mdlHeaderWaterRun
