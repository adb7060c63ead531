/*
 * Holds the state the drafting modules share, mostly as function-local statics handed out by
 * reference, so an assignment through the reference changes the one shared value. The active
 * document is a stored pointer, whereas the active control is looked up in the drawing table at
 * each call.
 */
#include "mdlGlobal.h"

#include "mdlDrawingTable.h"

namespace mdlGlobal {
namespace {
PwDocument* g_active = nullptr;
bool g_ready = false;
}  // namespace

PwDocument* ActiveDocument() { return g_active; }
void SetActiveDocument(PwDocument* doc) { g_active = doc; }
bool& ProgramReady() { return g_ready; }
bool& ProgramClosing()
{
    static bool closing = false;
    return closing;
}

::Plotweaver* ActiveDrawingControl()
{
    ::Plotweaver* pw = nullptr;
    // With no current drawing the index is -1, the lookup fails and pw stays nullptr.
    mdlDrawingTable::GetDrawingControlRef(mdlDrawingTable::GetCurrentDrawingIndex(), pw);
    return pw;
}

DrawingSettings& CurrentDrawingSettings()
{
    static DrawingSettings s;
    return s;
}

short& DrawingKind()
{
    static short k = mdlDrawingTable::KindPlan;
    return k;
}

double& ReferenceAngle()
{
    static double a = 0;
    return a;
}

short& MainWindowColour()
{
    static short c = 0;
    return c;
}

std::array<quint32, 16>& PaletteTable()
{
    static std::array<quint32, 16> t{};
    return t;
}

bool& StandardLineTypesOnly()
{
    static bool b = false;
    return b;
}

short& DefaultEditFilterOption()
{
    static short v = 0;
    return v;
}

bool& DimensionEditFlag()
{
    static bool b = false;
    return b;
}

short& gnSetLType()
{
    // The value for no user line types; two of them would make it 15.
    static short v = 13;
    return v;
}

ViewArea& PreviousViewArea()
{
    static ViewArea v;
    return v;
}

bool AfterViewChange(::Plotweaver*) { return true; }

}  // namespace mdlGlobal
