#pragma once
// Another floor shown on the floor reference layers in one colour: 23 a free choice (colour 26),
// 24 the floor above (24), 25 the floor below (25); and the small layer utilities beside it.
// A null control means the active drawing control.
#include <vector>

class Plotweaver;

namespace mdlZshFloorRef {

// The colour number everything on a reference layer takes; -1 for other layers.
int ReferenceColour(int layer);

// The plain figures and the risers of floor `floor`'s first drawing onto the layer, replacing
// what it held; a hot-water water riser gets the label "湯".
bool CopyFloorReference(short floor, short layer, ::Plotweaver* control = nullptr);
// Layers 23-25 only.
void ClearReferenceLayer(short layer);
// The text added again with all its anchor points in the current text attributes.
bool RecreateTextInCurrentStyle(int elmNo, ::Plotweaver* control = nullptr);
void CopyLayerNames(::Plotweaver* source, ::Plotweaver* target, bool allLayers);
void ListUnnamedLayerElements(::Plotweaver* control, int& count, std::vector<int>& elmNos);
bool DeleteGroupedHiddenPipeLines(::Plotweaver* control = nullptr);

}  // namespace mdlZshFloorRef
