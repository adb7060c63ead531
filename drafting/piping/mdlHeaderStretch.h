#pragma once
// A header (manifold) stretched along its axis: its outlets slide in proportion, what hangs on
// each moved outlet follows it, and the pipes parallel to the header on its branches take up
// the shift by being stretched.
#include "mdlPipeReshape.h"

namespace mdlHeaderStretch {

// The straight pipes parallel to the header axis reached from the outlet at (x, y), passing
// through parts and non-parallel pipes; a riser stops the walk.
bool CollectHeaderStretchList(::Plotweaver* control, const QString& header, double x, double y, double height,
                              double axisAngle, QStringList& names);

// Re-creates the header so that its picked end reaches the foot of (x, y) on its axis; the
// marker element numbers are renewed in place.
bool StretchHeader(mdlPipeReshape::ReshapePass& pass, const QString& header, const mdlPipeReshape::ReshapeMember& base,
                   double x, double y, mdlPipeReshape::ReshapeWorkList& work, std::vector<int>& markers);

// The whole header pass towards (x, y); rolled back whole when any step fails.
bool StretchHeaderRun(mdlPipeReshape::ReshapePass& pass, double x, double y);

}  // namespace mdlHeaderStretch
