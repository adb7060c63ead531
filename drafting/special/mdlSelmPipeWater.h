#pragma once
// Water pipes at a point.
#include <QString>
#include <QStringList>

class Plotweaver;

namespace mdlSelmPipeWater {

// endMode 0 any element, 1 pipes passing the point, 2 pipes ending there; subKind 0 all water pipe
// layers, 1 layers 1 and 6, 2 layer 2; attrFilter -1 none, else the pipes whose main-pipe flag
// equals it; includeEndPartPipes is accepted for the callers and filters nothing here.
bool FindWaterPipesAt(::Plotweaver* control, double x, double y, short endMode, short subKind, int& count,
                      QStringList& names, bool useSecondPoint = false, double x2 = 0, double y2 = 0,
                      short attrFilter = -1, bool includeEndPartPipes = true);

// Friction head loss of a water pipe (diameter mm, flow L/min, length m, Hazen-Williams C) as
// a number text in m, with the velocity in m/s; Weston's formula below 75 mm. A zero diameter,
// flow or length gives "0"; a C or value below zero gives an empty text (nothing computed).
QString CalcPipeHeadLoss(double diameter, double flow, double length, double coefficient, double& velocity);

}  // namespace mdlSelmPipeWater
