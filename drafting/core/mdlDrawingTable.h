#pragma once
// The drawings of the open project, in tab order, with their drawing controls. The drawing
// window keeps the table; every module reads the current drawing from it.
#include <QString>
#include <functional>
#include <vector>

class Plotweaver;

namespace mdlDrawingTable {

// Drawing kinds.
enum : short {
    KindOther = -1, KindPlan = 0, KindElevation = 1, KindProfile = 2, KindFlow = 3, KindPrint = 4, KindFrameDef = 5,
};

struct DrawingEntry {
    short Kind = KindPlan;
    short WorkKind = 0;
    short Floor = 0;
    short IndexInFloor = 0;
    QString Name;
    ::Plotweaver* Control = nullptr;
    bool TabVisible = true;
    int Order = 0;
};

std::vector<DrawingEntry>& DrawingTable();

// -1 when no open tab has exactly that name.
short FindDrawingTab(const QString& name);
short FindDrawingByControl(const ::Plotweaver* control);
// Outside the table is an error: std::out_of_range.
::Plotweaver* GetDrawingControl(int index);
bool GetDrawingControlRef(int index, ::Plotweaver*& control);
QString GetDrawingNameByControl(const ::Plotweaver* control);
QString GetDrawingNameAt(int index);
short GetDrawingKindAt(int index);
void GetDrawingKindInto(int index, short& kind);
int GetCurrentDrawingIndex();
QString GetCurrentDrawingName();
void SetCurrentDrawingIndex(int index);
// Makes the entry the current drawing: the active drawing control, the current drawing kind
// and index follow it, and the current drawing settings come from its drawing header. The
// tab text; empty, and nothing changed, outside the table.
QString SetCurrentDrawing(int index);
// The drawing window shows the entry SetCurrentDrawing made current.
void SetCurrentDrawingFollower(std::function<void(int)> follower);
// False, outputs untouched, when there is no current drawing.
bool GetCurrentDrawingInfo(short& kind, short& workKind, short& floor, short& indexInFloor, QString& name);
short CurrentDrawingKind();

// The drawing's modified mark: an integer in the drawing's own user area, 1 when modified.
constexpr int ModifiedMarkOffset = 3004;
bool IsDrawingModified(::Plotweaver* control);
void SetDrawingModified(::Plotweaver* control);
void ClearDrawingModified(::Plotweaver* control);

}  // namespace mdlDrawingTable
