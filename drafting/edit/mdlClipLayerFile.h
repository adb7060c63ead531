#pragma once
// The layer table that travels beside the control clipboard: the clipboard carries layer
// numbers only, so the copy writes "TmpClipBoard.csv" (one line per layer 0-255:
// number,name,active,visible,selectable) and the paste names unnamed layers from it.
#include <QString>

class PwDocument;

namespace mdlClipLayerFile {

// In the brand folder, the parent of the data root.
QString Path();
// The whole file or none of it (written through a temporary file); False when it could not be.
bool Write(const PwDocument& doc);
// Layers without a name take the file's name with its visible and selectable flags and keep
// their own active flag; named layers stay as they are. A missing file or line changes nothing.
void NameUnnamedLayers(PwDocument& doc);

}  // namespace mdlClipLayerFile
