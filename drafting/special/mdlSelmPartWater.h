#pragma once
// Water parts, headers, risers and joint parts at a point.
#include <QString>
#include <QStringList>

class Plotweaver;

namespace mdlSelmPartWater {

// kind 1 or 3 parts (3 joint parts only, -1 no joint parts), 2 risers; subKind 2 headers only;
// circleCheck keeps a circle only when it is centred on the point.
bool FindWaterPartsAt(::Plotweaver* control, double x, double y, bool circleCheck, short kind, short subKind,
                      int& count, QStringList& names, bool includeEndPartParts = true);

}  // namespace mdlSelmPartWater
