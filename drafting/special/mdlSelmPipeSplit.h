#pragma once
// Cutting pipes at a point so that pipes meet only at their ends, and undoing a rounded corner
// when a straight pipe is continued through it.
class Plotweaver;

namespace mdlSelmPipeSplit {

// Every straight water pipe passing within 0.25 of the point, and not within 0.1 of an end,
// becomes two pipes meeting there. False when a new pipe's record could not be written.
bool SplitWaterPipesAt(::Plotweaver* control, double x, double y);
// Two straight pipes continuing each other through the point and an arc from there to a third
// straight pipe: the arc goes and the three meet at the former corner.
bool ReconnectWaterPipesAt(::Plotweaver* control, double x, double y);

}  // namespace mdlSelmPipeSplit
