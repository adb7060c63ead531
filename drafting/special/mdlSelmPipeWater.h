#pragma once
// Water pipes at a point.
#include <QString>
#include <QStringList>

class Plotweaver;
namespace mdlSelmPart { struct RiserRecord; }

namespace mdlSelmPipeWater {

// endMode 0 any element, 1 pipes passing the point, 2 pipes ending there; subKind 0 all water pipe
// layers, 1 layers 1 and 6, 2 layer 2; attrFilter -1 none, else the pipes whose main-pipe flag
// equals it; includeEndPartPipes is accepted for the callers and filters nothing here.
bool FindWaterPipesAt(::Plotweaver* control, double x, double y, short endMode, short subKind, int& count,
                      QStringList& names, bool useSecondPoint = false, double x2 = 0, double y2 = 0,
                      short attrFilter = -1, bool includeEndPartPipes = true);

// The joint parts at the point, in the current work kind, with their part masks.
bool DeleteJointPartsAt(double x, double y, ::Plotweaver* control);
// After an edit at the point: its joint parts go, and the riser there when it no longer joins
// pipes at different levels (an ordinary riser at the point with fewer than two segments).
bool RemoveRedundantJointAt(::Plotweaver* control, double x, double y, const QString& excludedPipeName);

// Merges the two sections of a riser that meet at the level (the top or bottom two at its
// ends); False, nothing changed, for a riser without sections.
bool MergeRiserSectionsAt(mdlSelmPart::RiserRecord& riser, double level);

// Friction head loss of a water pipe (diameter mm, flow L/min, length m, Hazen-Williams C) as
// a number text in m, with the velocity in m/s; Weston's formula below 75 mm. A zero diameter,
// flow or length gives "0"; a C or value below zero gives an empty text (nothing computed).
QString CalcPipeHeadLoss(double diameter, double flow, double length, double coefficient, double& velocity);

}  // namespace mdlSelmPipeWater
