/*
 * Keeps the table of open drawings and the index of the current one, and finds entries by tab
 * name, control or index. SetCurrentDrawing is the full switch: it moves the index, brings the
 * shared kind, active document and drawing settings along, and then calls the follower, while
 * SetCurrentDrawingIndex moves the index alone. The stored index is checked against the table at
 * each read, so after the table shrinks it can read as no current drawing.
 */
#include "mdlDrawingTable.h"

#include "plotweaver/Plotweaver.h"
#include "mdlDrawingHeader.h"
#include "mdlGlobal.h"

#include <stdexcept>

namespace mdlDrawingTable {

namespace {
int g_current = -1;
std::function<void(int)> g_follower;
bool valid(int i) { return i >= 0 && size_t(i) < DrawingTable().size(); }
}  // namespace

std::vector<DrawingEntry>& DrawingTable()
{
    // Built on the first call, so the table exists even for code that runs during static
    // initialisation.
    static std::vector<DrawingEntry> table;
    return table;
}

// With duplicate names the lowest index wins.
short FindDrawingTab(const QString& name)
{
    const auto& t = DrawingTable();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].Name == name)
            return short(i);
    return -1;
}

// A null control finds nothing, although entries may themselves hold a null Control.
short FindDrawingByControl(const ::Plotweaver* control)
{
    const auto& t = DrawingTable();
    for (size_t i = 0; i < t.size(); ++i)
        if (control && t[i].Control == control)
            return short(i);
    return -1;
}

::Plotweaver* GetDrawingControl(int index)
{
    if (!valid(index))
        throw std::out_of_range("drawing index");
    return DrawingTable()[size_t(index)].Control;
}

bool GetDrawingControlRef(int index, ::Plotweaver*& control)
{
    // On failure the caller's pointer keeps its value; ActiveDrawingControl relies on this for its
    // nullptr.
    if (!valid(index))
        return false;
    control = DrawingTable()[size_t(index)].Control;
    return true;
}

QString GetDrawingNameByControl(const ::Plotweaver* control)
{
    const short i = FindDrawingByControl(control);
    return i < 0 ? QString() : DrawingTable()[size_t(i)].Name;
}

QString GetDrawingNameAt(int index) { return valid(index) ? DrawingTable()[size_t(index)].Name : QString(); }

short GetDrawingKindAt(int index) { return valid(index) ? DrawingTable()[size_t(index)].Kind : short(KindOther); }

void GetDrawingKindInto(int index, short& kind)
{
    if (valid(index))
        kind = DrawingTable()[size_t(index)].Kind;
}

int GetCurrentDrawingIndex() { return valid(g_current) ? g_current : -1; }
QString GetCurrentDrawingName() { return GetDrawingNameAt(g_current); }
void SetCurrentDrawingIndex(int index) { g_current = index; }
void SetCurrentDrawingFollower(std::function<void(int)> follower) { g_follower = std::move(follower); }

QString SetCurrentDrawing(int index)
{
    if (!valid(index))
        return QString();
    const DrawingEntry& e = DrawingTable()[size_t(index)];
    // A copy, so the result survives a follower that changes the table and thereby invalidates e.
    const QString name = e.Name;
    g_current = index;
    mdlGlobal::DrawingKind() = e.Kind;
    mdlGlobal::SetActiveDocument(e.Control ? &e.Control->Doc() : nullptr);
    mdlDrawingHeader::LoadCurrentDrawingSettings(e.Control);
    // Called last, so the follower already sees the new index, kind and active document.
    if (g_follower)
        g_follower(index);
    return name;
}

short CurrentDrawingKind() { return GetDrawingKindAt(g_current); }

bool GetCurrentDrawingInfo(short& kind, short& workKind, short& floor, short& indexInFloor, QString& name)
{
    if (!valid(g_current))
        return false;
    const DrawingEntry& e = DrawingTable()[size_t(g_current)];
    kind = e.Kind;
    workKind = e.WorkKind;
    floor = e.Floor;
    indexInFloor = e.IndexInFloor;
    name = e.Name;
    return true;
}

bool IsDrawingModified(::Plotweaver* control)
{
    return control && control->Doc().GetUserAreaInt(ModifiedMarkOffset) == 1;
}

void SetDrawingModified(::Plotweaver* control)
{
    if (control)
        control->Doc().SetUserAreaInt(ModifiedMarkOffset, 1);
}

void ClearDrawingModified(::Plotweaver* control)
{
    if (control)
        control->Doc().SetUserAreaInt(ModifiedMarkOffset, 0);
}

}  // namespace mdlDrawingTable
