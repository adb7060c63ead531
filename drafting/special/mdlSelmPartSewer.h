#pragma once
// Sewer parts, sumps and risers at a point.
#include <QString>
#include <QStringList>

class Plotweaver;

namespace mdlSelmPartSewer {

// kind 3 risers, 4 joint parts, -1 no joint parts, 5 the sump layers, other kinds all.
bool FindSewerPartsAt(::Plotweaver* control, double x, double y, bool circleCheck, short sewerKindFilter,
                      short kind, int& count, QStringList& names);
bool FindSumpsAt(::Plotweaver* control, double x, double y, bool circleCheck, short sewerKindFilter, int& count,
                 QStringList& names);

}  // namespace mdlSelmPartSewer
