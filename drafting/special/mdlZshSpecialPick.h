#pragma once
// A clicked point turned into a definite point on the piping: a part's connection point, a
// riser's base point, a floor-reference marker, a pipe's end or the nearest point of its axis;
// and the direction arrows shown beside a picked pipe end.
#include <QString>
#include <QStringList>
#include <array>

class Plotweaver;
namespace mdlSelmPipe { struct PipeRecord; }

namespace mdlZshSpecialPick {

// partPoint -1 when the point came from a part, riser or floor-reference marker; pipeName is
// the pipe only when the point is the end of a straight pipe no other pipe ends at; in
// crossing mode the pipe point is where the axis meets the line (lx1, ly1)-(lx2, ly2).
// excluded is passed over only where more than one element was found.
bool PickSpecialElementPoint(double& x, double& y, short& partPoint, short crossing, double lx1, double ly1,
                             double lx2, double ly2, short unused, QString& pipeName, int& markerElm,
                             QString& partName, const QString& excluded);

// The six lines of the arrows shown, 0 when none.
std::array<int, 6>& GuideLines();
// mode -1 shows the arrows at the pipe end (x, y), any other mode only removes them.
bool DrawPipeEndArrows(const mdlSelmPipe::PipeRecord& pipe, double x, double y, short mode,
                       ::Plotweaver* control = nullptr);
// The group whose nearest line, arc or circle end lies nearest to the point; "" when none.
QString FindNearestGroupEnd(int count, const QStringList& groups, double x, double y, ::Plotweaver* control = nullptr);
// True when (x, y) is the pipe's start; the other end comes out.
bool GetPipeOtherEnd(const mdlSelmPipe::PipeRecord& pipe, double x, double y, double& endX, double& endY);
// Degrees, read left to right (upwards on a vertical); 0 for other elements.
double GetLineAngleAt(int elmNo, double x, double y, ::Plotweaver* control = nullptr);

}  // namespace mdlZshSpecialPick
