// Joint parts and risers that an edit leaves without purpose.
#include "mdlSelmHidePipe.h"
#include "mdlSelmPart.h"
#include "mdlSelmPartSewer.h"
#include "mdlSelmPartWater.h"
#include "mdlSelmPipe.h"
#include "mdlSelmPipeWater.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"

namespace mdlSelmPipeWater {

namespace {

bool sewerWork() { return mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer; }

}  // namespace

// Joint parts are looked up with the finder of the current work kind. The first group that cannot
// be deleted ends the loop with false, and groups already deleted stay deleted. No part at the
// point counts as success.
bool DeleteJointPartsAt(double x, double y, ::Plotweaver* control)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    int count = 0;
    QStringList names;
    if (sewerWork())
        mdlSelmPartSewer::FindSewerPartsAt(c, x, y, true, 0, 4, count, names);
    else
        mdlSelmPartWater::FindWaterPartsAt(c, x, y, true, 3, 0, count, names, false);
    for (const QString& g : names) {
        mdlSelmHidePipe::DeletePartMasksOf(c, g);
        if (!mdlZsh::DeleteGroupElements(g, true, true, &c->Doc()))
            return false;
    }
    return true;
}

// Joint parts go first. The riser check runs only if that worked, while the mask clearing and
// redraw at the end run either way.
bool RemoveRedundantJointAt(::Plotweaver* control, double x, double y, const QString& excludedPipeName)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    bool ok = DeleteJointPartsAt(x, y, c);
    int count = 0;
    QStringList risers;
    if (sewerWork())
        mdlSelmPartSewer::FindSewerPartsAt(c, x, y, false, 0, 3, count, risers);
    else
        mdlSelmPartWater::FindWaterPartsAt(c, x, y, false, 2, 0, count, risers, false);
    // The list only tells that some riser stands here. The group deleted below is the one the
    // level query names in span.RiserName.
    if (ok && !risers.isEmpty()) {
        mdlSelmPipe::LevelSpan span;
        const bool read = sewerWork() ? mdlSelmPipe::GetLevelSpanAtSewerPoint(c, x, y, excludedPipeName, false, span)
                                      : mdlSelmPipe::GetLevelSpanAtWaterPoint(c, x, y, excludedPipeName, false, span);
        if (read && span.State == 1 && !span.RiserName.isEmpty()) {
            short code = 0;
            mdlSelmPart::RiserRecord r;
            if (!mdlSelmPart::ReadPartPlacement(span.RiserName, code, r, c)) {
                ok = false;
            } else if (r.RiserKind == 0 && c->Doc().Get2PDist(r.X, r.Y, x, y) <= 1) {
                int segments = 0;
                // Only entries without PartEntry count: three entries, two of them flagged, give 1
                // segment.
                for (const mdlSelmPart::PartOption& o : r.Entries)
                    segments += o.PartEntry ? 0 : 1;
                // Levels -300 and -300.2 differ by 0.2, under 0.25, so the riser can go. Levels
                // -300 and -600 keep it unless NoPipes is set.
                if (segments < 2 && (std::abs(span.Highest - span.Lowest) < 0.25 || span.NoPipes)) {
                    mdlSelmHidePipe::DeletePartMasksOf(c, span.RiserName);
                    ok = mdlZsh::DeleteGroupElements(span.RiserName, true, true, &c->Doc()) && ok;
                }
            }
        }
    }
    c->Doc().ClearElementMask();
    // The caller's flicker setting is saved here and put back after the redraw.
    const bool flicker = c->FlickerFree();
    c->FlickerFree(true);
    c->ReDraw();
    c->FlickerFree(flicker);
    return ok;
}

bool MergeRiserSectionsAt(mdlSelmPart::RiserRecord& riser, double level)
{
    // A riser without entries has no level to remove.
    if (riser.Entries.isEmpty())
        return false;
    return mdlSelmPart::RemoveRiserLevel(riser, level);
}

}  // namespace mdlSelmPipeWater
