/*
 * Sorts element kinds into pipes and parts or risers, works out the level at a pipe end, and runs
 * the follow-up updates at a point where a pipe end was or now is. It keeps no state of its own:
 * records are read through the control, and the updates are passed to the pipe, sump and
 * hidden-pipe modules.
 */
#include "mdlAdjustPipeRepair.h"

#include "edit/mdlEditRepair.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeSplit.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlSelmUpkeep.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mdlAdjustPipeRepair {

bool IsPipeCode(int k)
{
    static const int codes[] = {100, 101, 110, 111, 300, 301, 310, 311, 320, 321};
    return std::find(std::begin(codes), std::end(codes), k) != std::end(codes);
}

bool IsPartOrRiserCode(int k)
{
    // No code here is also in the pipe list, so a kind never passes both tests.
    static const int codes[] = {200, 201, 210, 211, 220, 221, 400, 401, 410, 411, 420, 421, 430, 431, 440, 441};
    return std::find(std::begin(codes), std::end(codes), k) != std::end(codes);
}

double PipeLevelAt(::Plotweaver* control, const QString& group, double x, double y)
{
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    // The empty name is tested first, so no read is tried for it. A result of 0 can also be a real
    // level.
    if (group.isEmpty() || !mdlSelmPipe::ReadPipeGroup(group, code, rec, control))
        return 0;
    // The tolerance applies to each axis separately. With PipeHeight 500, EpntHeight 450, PipeGL
    // 100 and SlopeFlg 1, the end point gives 550 and any other point 600.
    const bool atEnd = std::abs(rec.EndX - x) <= 0.1 && std::abs(rec.EndY - y) <= 0.1;
    return (rec.SlopeFlg == 1 && atEnd ? rec.EpntHeight : rec.PipeHeight) + rec.PipeGL;
}

void RepairLeftEnd(::Plotweaver* control, int kind, double x, double y, double level)
{
    mdlSelmUpkeep::UpdatePipesAtPoints(control, 1, {short(kind)}, {x}, {y});
    mdlEditRepair::UpdateSumpsAfterEdit(control, x, y, QString());
    mdlSelmPipeWater::RemoveRedundantJointAt(control, x, y, QString());
    const QString t = QString::number(level);
    mdlSelmPipe::UpdatePipeConnections(control, x, y, t, t, false, level, false, false);
    mdlSelmPipe::RebuildPipeJointAt(x, y, control, false, 0);
}

bool RepairReachedEnd(::Plotweaver* control, const QString& group, double x, double y, bool reconnect)
{
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    // Read before anything is changed, so a group without a pipe record returns false and leaves
    // the connections alone.
    if (!mdlSelmPipe::ReadPipeGroup(group, code, rec, control))
        return false;
    if (reconnect)
        mdlSelmPipeSplit::ReconnectWaterPipesAt(control, x, y);
    const double level = rec.PipeHeight + rec.PipeGL;
    const QString t = QString::number(level);
    return mdlSelmPipe::UpdatePipeConnections(control, x, y, t, t, false, level, false, false);
}

void RefreshGroups(::Plotweaver* control, const QStringList& groups)
{
    // Drops empty and repeated names and keeps the first occurrence of each: "a", "", "a", "b"
    // becomes "a", "b" with a count of 2.
    QStringList named;
    for (const QString& g : groups)
        if (!g.isEmpty() && !named.contains(g))
            named << g;
    if (named.isEmpty())
        return;
    short kind = 0;
    mdlSelmHidePipe::RefreshHiddenPipes(control, int(named.size()), named, kind, true, false);
}

}  // namespace mdlAdjustPipeRepair
