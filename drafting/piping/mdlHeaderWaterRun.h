#pragma once
// A computed water route laid as a header run: code-110 legs with rounded corners, the radius
// lowered where a leg is too short, and the connections repaired at both ends.
#include <QString>
#include <vector>

class Plotweaver;

namespace mdlHeaderWaterRun {

// False with fewer than two points, or when a pipe could not be drawn or written or the end's
// connections could not be updated; pipes already laid stay.
bool LayHeaderWaterPipeRun(::Plotweaver* control, int count, const std::vector<double>& x,
                           const std::vector<double>& y, const QString& pipeName, double diameter, double height,
                           bool hotWater, double radius);

}  // namespace mdlHeaderWaterRun
