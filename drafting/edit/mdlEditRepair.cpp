/*
 * Puts the network elements around edited points in order again by passing each point through a
 * replaceable set of service calls. RepairAt takes the set from Current() and runs it in a fixed
 * order: point by point first, then all points at once, then the joints. The set is one shared
 * object for the whole program, so a replacement stays in force until ResetToServices is called.
 */
#include "mdlEditRepair.h"

#include "settings/mdlSystemPath.h"
#include "special/mdlSelmPartSewer.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlSelmUpkeep.h"
#include "special/mdlZshSump.h"

namespace mdlEditRepair {

namespace {
Repairs services()
{
    Repairs r;
    r.UpdateSumps = [](::Plotweaver* c, double x, double y) { UpdateSumpsAfterEdit(c, x, y, QString()); };
    r.RemoveRedundantJoint = [](::Plotweaver* c, double x, double y) {
        mdlSelmPipeWater::RemoveRedundantJointAt(c, x, y, QString());
    };
    r.UpdateConnections = [](::Plotweaver* c, double x, double y, double level) {
        // QString::number keeps six significant digits, so the two text arguments may be rounded,
        // 12.345678 becoming 12.3457, while the numeric argument keeps the full value.
        const QString t = QString::number(level);
        mdlSelmPipe::UpdatePipeConnections(c, x, y, t, t, false, level, false, false);
    };
    r.UpdatePipes = [](::Plotweaver* c, const std::vector<short>& codes, const std::vector<double>& xs,
                       const std::vector<double>& ys) {
        mdlSelmUpkeep::UpdatePipesAtPoints(c, int(xs.size()), codes, xs, ys);
    };
    r.RebuildJoint = [](::Plotweaver* c, double x, double y) { mdlSelmPipe::RebuildPipeJointAt(x, y, c, false, 0); };
    return r;
}
}  // namespace

Repairs& Current()
{
    // Built on the first call and returned by reference, so assigning to a member changes what
    // later RepairAt calls run.
    static Repairs r = services();
    return r;
}

void ResetToServices() { Current() = services(); }

bool UpdateSumpsAfterEdit(::Plotweaver* control, double x, double y, const QString&)
{
    if (mdlSystemPath::WorkKind() != mdlSystemPath::WorkSewer)
        return true;
    int count = 0;
    QStringList names;
    if (!mdlSelmPartSewer::FindSumpsAt(control, x, y, true, 0, count, names))
        return false;
    // A sump's depths and numbers follow from its whole network, so the network is recomputed.
    if (count > 0)
        mdlZshSump::RecalculateAllSumps();
    return true;
}

void RepairAt(::Plotweaver* control, const std::vector<double>& xs, const std::vector<double>& ys,
              const std::vector<double>& zs, const std::vector<short>& codes)
{
    Repairs& r = Current();
    for (size_t i = 0; i < xs.size(); ++i) {
        // Only this entry may be left empty; the others are called without a test, and an empty
        // std::function throws. ys must be as long as xs, while a missing level counts as 0.
        if (r.UpdateSumps)
            r.UpdateSumps(control, xs[i], ys[i]);
        r.RemoveRedundantJoint(control, xs[i], ys[i]);
        r.UpdateConnections(control, xs[i], ys[i], i < zs.size() ? zs[i] : 0);
    }
    if (!xs.empty())
        r.UpdatePipes(control, codes, xs, ys);
    // A second pass, so that joints are rebuilt only after the pipes at all the points have been
    // updated.
    for (size_t i = 0; i < xs.size(); ++i)
        r.RebuildJoint(control, xs[i], ys[i]);
}

}  // namespace mdlEditRepair
