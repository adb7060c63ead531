#pragma once
// Small helpers the piping commands share.
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPipe.h"

#include <QStringList>

namespace pipingcmd {

inline ::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

inline void keyInput(bool on)
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(on);
}

inline void redraw()
{
    if (::Plotweaver* pw = control())
        pw->ReDraw();
}

inline bool isPick(short button) { return button == ButtonTable::Get(1); }
inline bool isPan(short button) { return button == ButtonTable::Get(2); }
inline bool isConfirm(short button) { return button == ButtonTable::Get(3); }

// A toolbox or menu item hands over its caption only: the catalogue entry of that name is the
// item's own, and the pipe records of the command come from it.
inline void TakeCatalogEntryFromCaption()
{
    CommandLevel* lv = mdlManageCommand::CurrentLevel();
    if (!lv || !lv->Start.Catalog.PartName.isEmpty() || lv->Title.isEmpty())
        return;
    mdlToolboxCatalog::CatalogEntry e;
    if (mdlToolboxCatalog::FindCatalogEntry(lv->Title, e)) {
        lv->Start.Catalog.PartName = lv->Title;
        lv->Start.HasCatalogEntry = true;
    }
}

// Draws the pipe and writes its record into the new group; the group's name, empty on failure.
inline QString layPipe(::Plotweaver* pw, mdlSelmPipe::PipeRecord rec, short code)
{
    QString group;
    int count = 0;
    std::vector<int> elms;
    if (!mdlSelmPipe::CreatePipeElement(rec, code, pw, group, count, elms) || count <= 0)
        return {};
    return mdlSelmPipe::WritePipeGroup(group, code, rec, pw) ? group : QString();
}

// The masks around each new pipe's axis.
inline void refreshAround(::Plotweaver* pw, const QStringList& groups)
{
    for (const QString& g : groups) {
        int axis = 0;
        if (mdlSelmPipe::GetPipeAxisElement(g, axis, pw) && axis > 0)
            mdlSelmHidePipe::RefreshHiddenPipesAround(pw, axis, false);
    }
}

// Keeps DrawLock, FlickerFree and the attributes for the life of a layout.
struct SavedState {
    ::Plotweaver* pw;
    bool lock, flicker;
    explicit SavedState(::Plotweaver* c) : pw(c), lock(c->DrawLock()), flicker(c->FlickerFree()) { c->Doc().PushAttr(); }
    ~SavedState()
    {
        pw->Doc().PopAttr();
        pw->FlickerFree(flicker);
        pw->DrawLock(lock);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
};

}  // namespace pipingcmd
