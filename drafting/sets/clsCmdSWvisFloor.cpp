/*
 * Fills or clears one reference layer according to the flags given at construction, after asking
 * the drawing table which floor is current.
 */
#include "clsCmdSWvisFloor.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlZshFloorRef.h"

bool clsCmdSWvisFloor::Execute(FrmDraw*)
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    short kind = 0, workKind = 0, floor = 0, index = 0;
    QString name;
    if (!pw || !mdlDrawingTable::GetCurrentDrawingInfo(kind, workKind, floor, index, name))
        return true;
    const int floors = int(mdlWorkFile::Current().Floors.size());
    const short layer = up_ ? 24 : 25;
    if (show_) {
        pw->DrawLock(true);
        // With 3 floors, floor 2 has nothing above it (2 + 1 < 3 fails), so nothing is copied and
        // only the redraw follows.
        if (up_ && floor + 1 < floors)
            mdlZshFloorRef::CopyFloorReference(short(floor + 1), layer, pw);
        else if (!up_ && floor != 0)
            mdlZshFloorRef::CopyFloorReference(short(floor - 1), layer, pw);
        pw->DrawLock(false);
        pw->ReDraw();
        return true;
    }
    // On the outermost floor the first drawing (index 0) is not cleared; a drawing with another
    // index is.
    const bool edge = up_ ? floor + 1 >= floors : floor == 0;
    if (!(edge && index == 0))
        mdlZshFloorRef::ClearReferenceLayer(layer);
    return true;
}
