#pragma once
// Cutting pipes at a point so that pipes meet only at their ends, and undoing a rounded corner
// when a straight pipe is continued through it.
class Plotweaver;

namespace mdlSelmPipeSplit {

// Every straight water pipe passing within 0.25 of the point, and not within 0.1 of an end,
// becomes two pipes meeting there. False when a new pipe's record could not be written.
bool SplitWaterPipesAt(::Plotweaver* control, double x, double y);
// Sewer pipes passing the point are cut likewise, unless an end of theirs lies within 0.25 of
// it. endCheck (in and out) ends False when every pipe ending there is a branch pipe (310, 311,
// 320, 321) whose style marks it; a code-300/301 pipe is then left whole.
bool SplitSewerPipesAt(::Plotweaver* control, double x, double y, short selectKind, short codeFilter,
                       bool& endCheck);
// Two straight pipes continuing each other through the point and an arc from there to a third
// straight pipe: the arc goes and the three meet at the former corner.
bool ReconnectWaterPipesAt(::Plotweaver* control, double x, double y);

}  // namespace mdlSelmPipeSplit
