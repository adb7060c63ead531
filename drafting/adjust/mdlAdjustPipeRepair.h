#pragma once
// The pipe repairs the stretching commands run after a pipe's axis was replaced: at the end it
// left and at the end it reached.
#include <QString>
#include <QStringList>

class Plotweaver;

namespace mdlAdjustPipeRepair {

bool IsPipeCode(int kind);
bool IsPartOrRiserCode(int kind);
// The level of a pipe end: the end height of a sloped pipe at its end point, else the pipe's
// height, with the ground level added. 0 when the group holds no pipe record.
double PipeLevelAt(::Plotweaver* control, const QString& group, double x, double y);
// The pipes, sumps, joints and connections at the point a pipe end left.
void RepairLeftEnd(::Plotweaver* control, int kind, double x, double y, double level);
// The connections at the point a pipe end reached, at the pipe's own height.
bool RepairReachedEnd(::Plotweaver* control, const QString& group, double x, double y, bool reconnect);
void RefreshGroups(::Plotweaver* control, const QStringList& groups);

}  // namespace mdlAdjustPipeRepair
