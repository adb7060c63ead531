#pragma once
// Which work's layers the drawings show: both, the water-supply layers alone or the sewer layers
// alone. The choice lasts until the program ends and is written into every open floor drawing.
class Plotweaver;

namespace mdlLayerDisplay {

enum : short { ShowBoth = 0, ShowWater = 1, ShowSewer = 2 };

short& LayerDisplayMode();
// Layers 1-5, 11-15 and 21.
bool IsWaterLayer(int layer);
// Layers 6-10, 16-20 and 22.
bool IsSewerLayer(int layer);

// The mode's layers on one drawing, stored into its drawing record; clearModified drops its
// modified mark afterwards.
void ApplyDisplayLayers(::Plotweaver* control, bool clearModified);
// Every drawing of the floor lists that is open in a tab.
void ApplyDisplayLayersToAll(bool clearModified);

}  // namespace mdlLayerDisplay
