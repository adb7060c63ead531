#pragma once
// Where automatic piping puts its branches and sumps along the trunk pieces: plain geometry,
// kept apart from the laying so that the order of the sumps can be checked on its own.
#include <vector>

namespace mdlAutoPipingPlan {

struct Point {
    double X = 0, Y = 0;
};
struct Piece {
    Point Start, End;
};
struct PlannedSump {
    Point At;
    int Row = 0;  // 0 起点桝, 1 中間桝, 2 接続桝の手前, 3 接続桝
};

// The foot of the perpendicular from p onto the line through the piece; true when it lies
// within the piece.
bool FootOnPiece(const Piece& piece, const Point& p, Point& foot);

// The nearest foot of p within a piece (the earliest piece among equal distances); false when
// no piece has one.
bool NearestFoot(const std::vector<Piece>& pieces, const Point& p, Point& foot);

// The sumps of a sewer run: each piece's start and the junctions on it in order of distance,
// then the connection sump at the end of the last piece. A junction at a corner or at the end
// adds no sump of its own.
std::vector<PlannedSump> PlanSumps(const std::vector<Piece>& pieces, const std::vector<Point>& junctions);

}  // namespace mdlAutoPipingPlan
