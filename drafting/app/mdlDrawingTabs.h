#pragma once
// Opening, adding, removing, renaming and ordering the drawing tabs of the project, and
// preparing a drawing control the way a drawing tab is prepared.
#include <QString>
#include <QStringList>

class Plotweaver;

namespace mdlDrawingTabs {

// The 256 default layer names of the drafting program.
QStringList& LayerNames();
void InitLayerNames();

// Layers, draw area, palette, sizes, grid and cursor angle of a new or loaded control.
bool InitDrawControl(::Plotweaver* control, short kind, bool takeStateFromActive = false, bool copyLayers = false,
                     bool defaultsCurrentOnly = false, bool copyDrawArea = false, bool markUpgraded = false);

// index < 0: the current drawing. menuMode 1 always rebuilds the menus, 0 only when the
// drawing kind changes, -1 never.
bool ActivateDrawing(int index, short menuMode = 0);
// Kind 1 drawings are named "立面図" and the first free number 1-100 of the lowest floor.
bool AddDrawing(short& errorFlag, short kind, int& newIndex, bool flag = false);
void RemoveDrawing(const QString& tabName, const QString& path, bool save);
bool RenameDrawing(const QString& oldName, const QString& newName);
bool ReorderDrawings(int count, const QStringList& names);

}  // namespace mdlDrawingTabs
