#pragma once
// The runs both recomputation passes trace through the sewer network; private to them.
#include "mdlZshSumpUpdate.h"

class PwDocument;

namespace mdlZshSumpUpdate::sumpruns {

struct SumpRun {
    short RouteNo = 0, Code = 0, SewerKind = 0;
    int Direction = 0;          // 1 traced from the downstream end
    int StartPipe = -1;         // the end pipe the run was traced from
    QVector<int> Pipes;         // pipe-link indexes in trace order
    QVector<double> Xs, Ys;     // the vertices, one more than the pipes
    QStringList Names;
    QVector<mdlSelmPart::PartRecord> Recs;
    QVector<int> NumW, PipeW;   // one spare 0 after the last sump
    QVector<bool> Written;
};

bool within1(PwDocument& d, double ax, double ay, double bx, double by);
bool inBox(double ax, double ay, double bx, double by, double r);
int sumpNear(PwDocument& d, const QVector<mdlSelmPart::PartRecord>& sumps, double x, double y);
// The run traced from the pipe's free end, its sumps the first within 1 of each vertex.
bool trace(PwDocument& d, const NetworkLists& net, const QVector<mdlZshSump::PipeLink>& pipes, int from,
           SumpRun& run);
inline bool runHas(const SumpRun& r, const QString& name)
{
    for (const QString& n : r.Names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
// Tells the user that a pass stopped part way, and where.
void stopped(const QString& where);

}  // namespace mdlZshSumpUpdate::sumpruns
