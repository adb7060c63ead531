#pragma once
// What other subsystems ask of elevation drawings: the hidden-line and text values an
// elevation keeps in its drawing header, a drawing's area settings copied to another control,
// and where a ray leaves a symbol's outline.
#include <QString>

class Plotweaver;
namespace mdlSelmPart { struct PartRecord; }
namespace mdlSelmPipe { struct PipeRecord; }

namespace mdlSelmElevation {

// Places of the values in a header's elevation settings (the dialog's cell order).
constexpr int TextSizeCell = 2;
constexpr int HideCell = 14;
constexpr int HideWidthCell = 15;
constexpr int HideTypeCell = 16;
constexpr int LenTextColorCell = 19;

// Hide mode 1 and both flags -1 whatever the header says of hidden lines; outputs untouched
// when the header cannot be read.
bool GetElevationHidePipeGap(::Plotweaver* control, short& hideMode, double& gapWidth, short& hideType,
                             short flags[2]);
bool GetElevationTextAttr(::Plotweaver* control, double& textHeight, short& colour);
// The header, the drawing area and scale, the grid area, angle and mode; nothing else when the
// header cannot be read or written.
bool CopyDrawingAreaSettings(::Plotweaver* source, ::Plotweaver* target);
// Where the ray from (x1, y1) towards (x2, y2) last crosses the group's lines, circles, arcs
// and polyline segments; the start itself when it meets none. An empty group name takes the
// element's group. Answers False, as its callers expect.
bool GetGroupOutlineExit(::Plotweaver* control, int elmNo, double x1, double y1, double x2, double y2, double& x,
                         double& y, QString& groupName);

// Until elevation drawings can be built these answer False and change nothing.
bool PutPartInElevation(const QString& groupName, short code, mdlSelmPart::PartRecord& rec, ::Plotweaver* control,
                        int& count, int* elements, bool given, short givenCode, const QString& givenName,
                        bool alwaysScale);
bool GetElevationPipeAxis(::Plotweaver* control, double x, double y, double cx, double cy, const QString& pipeName,
                          const mdlSelmPipe::PipeRecord& rec, double halfLength, double& x1, double& y1, double& x2,
                          double& y2);

}  // namespace mdlSelmElevation
