#include "mdlEditRepair.h"

#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlSelmUpkeep.h"

namespace mdlEditRepair {

namespace {
Repairs services()
{
    Repairs r;
    r.RemoveRedundantJoint = [](::Plotweaver* c, double x, double y) {
        mdlSelmPipeWater::RemoveRedundantJointAt(c, x, y, QString());
    };
    r.UpdateConnections = [](::Plotweaver* c, double x, double y, double level) {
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
    static Repairs r = services();
    return r;
}

void ResetToServices() { Current() = services(); }

void RepairAt(::Plotweaver* control, const std::vector<double>& xs, const std::vector<double>& ys,
              const std::vector<double>& zs, const std::vector<short>& codes)
{
    Repairs& r = Current();
    for (size_t i = 0; i < xs.size(); ++i) {
        r.RemoveRedundantJoint(control, xs[i], ys[i]);
        r.UpdateConnections(control, xs[i], ys[i], i < zs.size() ? zs[i] : 0);
    }
    if (!xs.empty())
        r.UpdatePipes(control, codes, xs, ys);
    for (size_t i = 0; i < xs.size(); ++i)
        r.RebuildJoint(control, xs[i], ys[i]);
}

}  // namespace mdlEditRepair
