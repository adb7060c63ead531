#pragma once
// The whole water piping of a house in one run: the meter leg to a ring round the outer wall,
// the trunk along the ring and a branch to every fixture; with the header method the fixtures
// inside are fed from the header.
#include "mdlSelmPipeWaterRoute.h"

#include <vector>

class Plotweaver;

namespace mdlWaterAutoRoute {

bool AutoRouteWaterPipes(::Plotweaver* control, const mdlSelmPipeWater::WaterAutoPipingSettings& settings,
                         const QString& cMeterGroup, int nPolyCnt, const std::vector<double>& dPolyX,
                         const std::vector<double>& dPolyY, const std::vector<int>& nArc);

}  // namespace mdlWaterAutoRoute
