#pragma once
// The figure pick of the fill commands: the elements of the accepted kinds at a click or in a
// window, toggled in the selection, off the floor reference layers.
#include <vector>

class Plotweaver;

namespace mdlFillPick {

using Vd = std::vector<double>;
using Vi = std::vector<int>;

// The outline kinds a fill takes: line, circle, arc, polyline, ellipse, elliptic arc, curve,
// Bezier curve.
inline const Vi FillKinds = {2, 3, 4, 5, 6, 7, 18, 8};

// keep False replaces the selection; keep True deselects what is picked again and adds the
// rest. picked gets the elements newly selected. False when the pick itself failed.
// floorLayersToo takes elements of layers 23 to 25 as well.
bool SelectFigureElements(::Plotweaver* control, bool keep, const Vd& xs, const Vd& ys, const Vi& kinds, Vi& picked,
                          bool floorLayersToo = false);

}  // namespace mdlFillPick

namespace mdlFillPick {

// Sends the paints and then the bitmaps that belong to no group behind every other element,
// each kind keeping its own order.
void ReorderHiddenPipeElements(::Plotweaver* control);

}  // namespace mdlFillPick
