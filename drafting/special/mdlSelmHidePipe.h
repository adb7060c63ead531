#pragma once
// Hidden pipes: the covers that hide a pipe where a part lies over it or where another pipe
// crosses it. They are ordinary paints and polylines on layer 27 with a small record in their
// user area; they are derived data, deleted and drawn again by the refreshes.
#include <QString>
#include <QStringList>
#include <vector>

class Plotweaver;
namespace mdlZsh { struct ElementGeometry; }

namespace mdlSelmHidePipe {

constexpr int HiddenLayer = 27;
constexpr short MarkPartMask = -110;
constexpr short MarkCrossing = -111;  // crossing band or hop line
constexpr short MarkHopHalo = -112;
// A 16-bit flag on a pipe's axis element: 1 while a refresh still has to handle the pipe.
constexpr int InSetOffset = 1000;

struct HiddenPipeRecord {
    short Marker = 0;
    QString OwnerName;
    QString SecondName;
    short NameCount = 0;
    QStringList Names;
};

// Texts advance by two bytes per UTF-16 unit with no terminator; stored drawings rely on it.
bool ReadHiddenPipeRecord(::Plotweaver* control, int elmNo, HiddenPipeRecord& rec);
bool WriteHiddenPipeRecord(::Plotweaver* control, int elmNo, const HiddenPipeRecord& rec);

// The hidden-line width and type an elevation drawing stores, and the drawing's scale; the
// defaults (50, cut, 1/100) when the drawing carries no readable header.
bool ReadHiddenLineSettings(::Plotweaver* control, double& width, short& type, double& scale);

// Layer 27 made current, visible and selectable, its name kept.
void PrepareHiddenLayer(::Plotweaver* control);

// ---- one crossing ----
// The band (and for types 1 and 2 the hop line, for type 2 the halo) on the cut pipe at x, y.
// Returns the band's element number, 0 when none was drawn.
int DrawCrossingMark(::Plotweaver* control, short type, const mdlZsh::ElementGeometry& cutPipe, double x, double y,
                     double w, double h, const QString& ownerName, const QString& otherName, int& hopLine,
                     int& hopHalo);
// The two points of an arc at perpendicular distance d on either side of the radius through
// the point, or the arc's ends where those lines miss it.
bool ArcPointsAtOffset(::Plotweaver* control, const mdlZsh::ElementGeometry& arc, double x, double y, double d,
                       double& x1, double& y1, double& x2, double& y2);

// ---- part masks (mdlSelmHideMask.cpp) ----
// The outline of the stretch of a pipe under a part's elements; count 0 with True when none.
bool PartMaskOnStraightPipe(::Plotweaver* control, int count, const std::vector<int>& elements, int axisElm, double e,
                            int& vertexCount, std::vector<double>& xs, std::vector<double>& ys, short outlineMode,
                            bool scaleFlag);
bool PartMaskOnArcPipe(::Plotweaver* control, int count, const std::vector<int>& elements, int axisElm, double e,
                       int& vertexCount, std::vector<double>& xs, std::vector<double>& ys, short outlineMode,
                       bool scaleFlag);

// ---- masks of groups (mdlSelmHideGroup.cpp) ----
// Deletes the part masks owned by the name (any number of them).
bool DeletePartMasksOf(::Plotweaver* control, const QString& ownerName);
// The crossing elements whose only other pipe is the name, and the hidden elements owned by
// it or lying in its group.
bool DeleteHiddenPipeOf(::Plotweaver* control, const QString& name);
// Re-creates the masks a group makes: a part over the pipes under it, a pipe under its own end
// part symbols. Risers answer False.
bool RefreshGroupHiddenPipe(::Plotweaver* control, const QString& groupName, bool scaleFlag);
// The masks of one covering group on every pipe under its extent: with outline source 0 by
// all its elements, 1 by its hidden polylines one by one, 2 by its part symbols one by one.
bool RefreshPartMasks(::Plotweaver* control, const QString& groupName, bool extend, short outlineSource,
                      bool scaleFlag);
// One mask of one part on one pipe, replacing that part's old mask on the pipe.
bool DrawPartMaskOnPipe(::Plotweaver* control, const QString& ownerName, const std::vector<int>& members,
                        const QString& pipeName, double extension, short outlineSource, bool replaceOld,
                        bool scaleFlag, int& newElement);
// Part masks to the front, then the visible part symbols of layers 1-10 and everything shown
// on layers 11-20, then the texts of groups.
void RebuildHiddenPipeDisplay(::Plotweaver* control);

// ---- refreshes (mdlSelmHideRefresh.cpp) ----
void RefreshHiddenPipes(::Plotweaver* control, int count, const QStringList& names, short& kind, bool deleteFirst,
                        bool scaleByDrawing);

}  // namespace mdlSelmHidePipe
