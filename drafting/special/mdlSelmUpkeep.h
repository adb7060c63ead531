#pragma once
// Upkeep the pipe and part commands run after they changed the drawing: taking back the special
// element the running placing command put down last (its restart keyword "119"), and joining two
// straight pipes left meeting in line at a point into one.
#include <QString>
#include <QStringList>
#include <vector>

class Plotweaver;

namespace mdlSelmUpkeep {

// The names the running placing command created, oldest first.
QStringList& PlacedList();

// mode 0 empties the placed list, 1 appends the name, 2 answers its count, -1 deletes the
// special element named last with its hidden pipes and record and repairs the pipes and joints
// at its connection points. The drawing is redrawn in every mode.
short DeleteSpecialElement(short mode, const QString& groupName, ::Plotweaver* control = nullptr);

// At each point whose type code is a water or sewer pipe or part code: exactly two straight,
// level pipes of one kind meeting in line there become one pipe from far end to far end. A sump
// or rain gutter at the point keeps them apart. False when a record could not be written.
bool UpdatePipesAtPoints(::Plotweaver* control, int count, const std::vector<short>& codes,
                         const std::vector<double>& xs, const std::vector<double>& ys);

}  // namespace mdlSelmUpkeep
