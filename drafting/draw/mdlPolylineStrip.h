#pragma once
// The polyline command's own option strip frmDrawPoly, as the command reaches it.
#include "mdlDrawCommands.h"

namespace mdlPolylineStrip {

mdlDrawCommands::PolylineOffsetStrip Strip();

}  // namespace mdlPolylineStrip
