#pragma once
// What an edit calls to put pipes, joints and sumps right at the connection points of the
// special elements it removed. The defaults are the special-element services; a test puts a
// recorder in their place.
#include <QString>
#include <functional>
#include <vector>

class Plotweaver;

namespace mdlEditRepair {

struct Repairs {
    std::function<void(::Plotweaver*, double x, double y)> UpdateSumps;
    std::function<void(::Plotweaver*, double x, double y)> RemoveRedundantJoint;
    std::function<void(::Plotweaver*, double x, double y, double level)> UpdateConnections;
    std::function<void(::Plotweaver*, const std::vector<short>& codes, const std::vector<double>& xs,
                       const std::vector<double>& ys)>
        UpdatePipes;
    std::function<void(::Plotweaver*, double x, double y)> RebuildJoint;
};
Repairs& Current();
void ResetToServices();

// In sewer work the sumps at the point are recomputed (with the sewer network they belong to);
// in water work nothing happens. False when the recomputation could not start.
bool UpdateSumpsAfterEdit(::Plotweaver* control, double x, double y, const QString& name);

// Runs every repair at each point in the order the delete needs them.
void RepairAt(::Plotweaver* control, const std::vector<double>& xs, const std::vector<double>& ys,
              const std::vector<double>& zs, const std::vector<short>& codes);

}  // namespace mdlEditRepair
