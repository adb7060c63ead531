#pragma once
// Header runs with rounded corners: the tangent arc at a corner and the run laid as arc pipes
// plus the straight legs between them.
#include <QString>

#include <vector>

class Plotweaver;
namespace mdlSelmPipe { struct PipeRecord; }

namespace mdlPipeRound {

using Vd = std::vector<double>;

struct TangentArc {
    double T1X = 0, T1Y = 0;  // on the leg P0-P1
    double T2X = 0, T2Y = 0;  // on the leg P1-P2
    double CenterX = 0, CenterY = 0, Radius = 0;
    double StartAngle = 0, EndAngle = 0;  // as the control answers them
};

// Points 0, 1, 2 of x and y, the corner being point 1. False when the control finds no
// tangent arc; True with made clear when none lies inside the corner on both legs.
bool MakeTangentArc(const Vd& x, const Vd& y, double& radius, bool& made, TangentArc& arc);
// First lowers a radius longer than a leg to 0.9 of that leg (one decimal, half up).
bool MakeTangentArcClamped(::Plotweaver* control, const Vd& x, const Vd& y, double& radius, bool& made,
                           TangentArc& arc);

// Draws an arc pipe (code 110 unless told, a sewer run's own code) at every corner that takes one
// and hands back the straight legs, two points each, in run order; legCount counts entries (2 a leg).
bool LayRoundedCorners(int n, const Vd& x, const Vd& y, bool round, double radius, int& legCount, Vd& legX,
                       Vd& legY, const mdlSelmPipe::PipeRecord& tmpl, short arcCode = 110);
bool LayRoundedCornersClamped(::Plotweaver* control, int n, const Vd& x, const Vd& y, bool round, double radius,
                              int& legCount, Vd& legX, Vd& legY, const mdlSelmPipe::PipeRecord& tmpl);

// A header pipe (code 110) snapped onto at one end of a run (end 0 its start, 1 its end) at the
// run's level (within 0.1) is taken into the run: the run's points reach on to its far end.
// False, the points untouched, when the named group is no such pipe.
bool TakeInHeaderPipe(const QString& name, int end, double level, Vd& x, Vd& y, mdlSelmPipe::PipeRecord& old,
                      ::Plotweaver* control);
// The header pipes a run took in (empty names skipped) go, with their hidden-pipe masks.
void DropTakenInPipes(const QString (&names)[2], ::Plotweaver* control);

}  // namespace mdlPipeRound
