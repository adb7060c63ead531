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
// Floor table, tab and file (.sdr, or .drf for frame drawings); with no old file the drawing is
// saved under the new name. False when the old name is in no floor list.
bool RenameDrawingFile(const QString& oldName, const QString& newName);
// Saves and closes the tab; remove 0 keeps the floor-list entry, marked hidden.
void CloseDrawing(const QString& name, const QString& text, short remove);
// Tab, table entry, file (to the trash) and floor-list entry; later order numbers move down.
bool DeleteDrawing(const QString& name);
// The floor-list drawings marked shown, by order number: mode != 0 adds their missing tabs,
// mode 0 removes their tabs, then selects the named tab.
bool OpenArticleDrawings(short mode, const QString& tabName);
// Kind 4 "印刷" and kind 5 "印刷枠/部品 作成" are kept outside the floors and reused.
bool CreateDrawingEntry(short kind, short workKind, short floor, short index, short flags, const QString& name);
// mode 0 new, 1 copy of source, 2 show again, 3 from the file at path; kind 0 makes a new floor
// with the drawing as its plan, -1 puts it in floor 0's list.
bool AddArticleDrawing(short mode, short kind, QString name, const QString& source, bool registerIt, short& floor,
                       short& entry, bool shown, const QString& path);

// Each drawing-table entry that is the first (basic) drawing of a floor gets that floor's index.
void RelinkDrawingFloors();
// Every drawing control: cursor angle from the base angle of the settings, redrawn.
void ApplyCursorAngleAll();
// Every drawing control: user and system colours, target box size, cursor type and size.
void ApplyDisplaySettingsAll();

}  // namespace mdlDrawingTabs
