#pragma once
// Sewer pipes at a point.
#include <QString>
#include <QStringList>

class Plotweaver;

namespace mdlSelmPipeSewer {

// subKind 0 layers 6-8, 1 layers 7 and 8, 2 layer 6, 3 layer 8; sewerKindFilter 1 sewage,
// 2 rainwater, 0 or less both.
bool FindSewerPipesAt(::Plotweaver* control, double x, double y, short endMode, short subKind,
                      short sewerKindFilter, int& count, QStringList& names, bool useSecondPoint = false,
                      double x2 = 0, double y2 = 0, short attrFilter = -1);

}  // namespace mdlSelmPipeSewer
