#pragma once
// The outer wall of a house traced from whatever wall elements the user selected: lines, arcs
// and polylines in any order and direction, crossing or dangling. The result is one closed
// chain with the middle points of arcs flagged.
#include <vector>

class Plotweaver;

namespace mdlOuterWallChain {

struct WallPiece {
    short Kind = 2;  // 2 line, 4 arc
    double StartX = 0, StartY = 0;
    double MidX = 0, MidY = 0;  // arcs only: halfway along the arc
    double EndX = 0, EndY = 0;
};

struct WallLoop {
    std::vector<double> X, Y;
    std::vector<int> Arc;  // 1 on the middle point of an arc
    double CenterX = 0, CenterY = 0;
    int Count() const { return int(X.size()); }
};

using PieceList = std::vector<WallPiece>;

// False (the piece not added) when it is too short; True also when it was already present.
bool AddLinePiece(PieceList& pieces, double x1, double y1, double x2, double y2);
// Angles in degrees, counter-clockwise from the first to the second.
bool AddArcPiece(Plotweaver* control, PieceList& pieces, double cx, double cy, double r, double a1, double a2);

// The selected elements cut at their crossings; temporary lines of exploded polylines are
// removed again whatever happens.
bool CollectWallPieces(Plotweaver* control, PieceList& pieces);

bool MergeWallLoops(Plotweaver* control, const WallLoop& a, const WallLoop& b, WallLoop& merged);

// True with the chain (its last point repeats the first); False with an empty chain when the
// selection holds no closed loop.
bool BuildOuterWallChain(Plotweaver* control, int& nPolyCnt, std::vector<double>& dPolyX,
                         std::vector<double>& dPolyY, std::vector<int>& nArc);

}  // namespace mdlOuterWallChain
