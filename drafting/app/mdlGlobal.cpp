/*
 * Holds the shared active-document pointer, null until set and not owned here, the ready flag and
 * the saved view.
 */
#include "mdlGlobal.h"

namespace mdlGlobal {
namespace {
PwDocument* g_active = nullptr;
bool g_ready = false;
}  // namespace

PwDocument* ActiveDocument() { return g_active; }
void SetActiveDocument(PwDocument* doc) { g_active = doc; }
bool& ProgramReady() { return g_ready; }

ViewArea& PreviousViewArea()
{
    static ViewArea v;
    return v;
}

}  // namespace mdlGlobal
