#pragma once
// The pipe and part attribute panel of the main window: the attribute strip of the running
// placing command, and the part and pipe records its values make.
//
// Panel kinds: 1 water part, 2 water pipe, 3 automatic hot-water pipe (water strip); 4 sewer
// sump, 5 storm-water part, 6 sewer part, 7 sewer pipe with route and slope, 8 sewer pipe
// (sewer strip); 14 main-pipe piece (main-pipe strip).
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

#include <QString>
#include <QStringList>

class QWidget;
class frmDrawSpartWt;
class frmDrawSpartSw;
class frmDrawSpartMn;

namespace mdlOCXInfArea {

struct PanelState {
    short Kind = 0;                   // 0 no strip
    mdlSelmPart::PartRecord Part;
    mdlSelmPipe::PipeRecord Pipe;
    double Radius = 0;                // the bend radius of the pipe kinds
    bool Hold = false;                // the installation kind is kept across commands
    short HeldIndex = 0;
};
PanelState& AttributePanelState();

// Unloads any strip, loads the strip of the kind with its installation kinds, fills the record
// from the running command's catalogue entry and shows it in the strip.
bool OpenPipeAttributePanel(short kind);
// Shows the fields of the kind, enables them by the two flags and docks the strip; kind 0
// closes every strip.
bool ConfigurePipeAttributePanel(short kind, bool valuesEnabled, bool nameEnabled);
// Copies the strip's values into the panel's records and sends the running command a value
// event; False, with nothing sent, when a value field does not hold a number (the fields
// before it are copied) or no strip of the current kind is loaded (every strip closes).
bool CheckPipeAttributePanel();
// -1: unload every strip; 0 water, 1 sewer: back to the bare layout; 2 nothing.
void ResetPipeAttributePanel(short mode);

// The panel's part record with the definition of its code (200; 400 sump, 420 storm-water part,
// 410 sewer part); True when the definition was found.
bool GetPanelPartRecord(mdlSelmPart::PartRecord& rec);
// The panel's pipe record; for kind 3 value is the strip's bend radius.
bool GetPanelPipeRecord(mdlSelmPipe::PipeRecord& rec, double& value);
// Pipe kinds 2, 3, 7, 8: offset 0 none, 1 left, 2 right, and its width (0 when not a number).
bool GetPanelOption(short& option, double& width);

frmDrawSpartWt* WaterStrip();
frmDrawSpartSw* SewerStrip();
frmDrawSpartMn* MainStrip();
QWidget* CurrentStrip();

// The proposed values of catalogue value i (heights 2, diameters 3): its numbers in order.
QStringList CatalogValueList(const mdlToolboxCatalog::CatalogEntry& entry, int i);

}  // namespace mdlOCXInfArea
