#pragma once
// Indoor branches from a header's outlets to the fixtures, nested so that they do not run on
// top of each other and led along the inner side of the outer wall where they would cross it.
#include "mdlSelmPipeWaterRoute.h"

#include <vector>

class Plotweaver;

namespace mdlHeaderBranchLayout {

// The outer wall: count points (the last repeats the first) with their arc flags.
struct WallChain {
    int Count = 0;
    std::vector<double> X, Y;
    std::vector<int> Arc;
};

// The header phase of the water automatic piping: the header's outlets, nearest to its marker 0
// first, paired with the fixtures by HeaderType, one indoor branch each.
void LayHeaderBranches(::Plotweaver* control, const QString& header, const QStringList& fixtures,
                       const WallChain& chain, int& detours,
                       const mdlSelmPipeWater::WaterAutoPipingSettings& settings);

// Lays one branch from outlet (hx, hy) to the fixture at (px, py); s1 and s2 are the nesting
// lengths of the header side, detours the number of branches rerouted so far in the run.
void LayHeaderBranch(::Plotweaver* control, double hx, double hy, double a1, double a2, double px, double py,
                     double& s1, double& s2, const WallChain& chain, int& detours,
                     const mdlSelmPipeWater::WaterAutoPipingSettings& settings, const QString& partName);

// True when the branch crossed the wall and its rerouted form was put into the route buffer.
bool DetourBranchAlongWall(::Plotweaver* control, int count, const std::vector<double>& bx,
                           const std::vector<double>& by, double& s1, const WallChain& chain, int& detours);

}  // namespace mdlHeaderBranchLayout
