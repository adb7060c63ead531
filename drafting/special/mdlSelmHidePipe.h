#pragma once
// Hidden pipes: the covers that hide a pipe where a part lies over it or where another pipe
// crosses it. They are ordinary paints and polylines on layer 27 with a small record in their
// user area; they are derived data, deleted and drawn again by the refreshes.
#include <QString>
#include <QStringList>
#include <vector>

#include "data/mdlZsh.h"
#include "special/mdlSelmPipe.h"

class Plotweaver;

namespace mdlSelmHidePipe {

constexpr int HiddenLayer = 27;
constexpr short MarkPartMask = -110;
constexpr short MarkCrossing = -111;  // crossing band or hop line
constexpr short MarkHopHalo = -112;
// A 16-bit flag on a pipe's axis element: 1 while a refresh still has to handle the pipe.
constexpr int InSetOffset = 1000;
// Places of the hidden-line width and type in a drawing header's elevation settings.
constexpr int ElevationHideWidthCell = 15;
constexpr int ElevationHideTypeCell = 16;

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
// The masks of a riser (codes 220 and 440) by its active segment's style.
bool RefreshRiserMasks(::Plotweaver* control, const QString& groupName, bool scaleFlag);
// One mask of one part on one pipe, replacing that part's old mask on the pipe.
bool DrawPartMaskOnPipe(::Plotweaver* control, const QString& ownerName, const std::vector<int>& members,
                        const QString& pipeName, double extension, short outlineSource, bool replaceOld,
                        bool scaleFlag, int& newElement);
// Part masks to the front, then the visible part symbols of layers 1-10 and everything shown
// on layers 11-20, then the texts of groups.
void RebuildHiddenPipeDisplay(::Plotweaver* control);

// ---- crossings of plan pipes (mdlSelmHideCross.cpp) ----
// One pipe taking part in the crossing pass, with up to two crossing points with the pipe
// being processed.
struct CrossingEntry {
    QString PipeName;
    short AxisKind = 2;
    short Code = 0;
    int AxisElement = 0;
    mdlSelmPipe::PipeRecord Record;
    mdlZsh::ElementGeometry Geometry;
    bool PointUsed[2] = {false, false};
    short CrossingCount = 0;
    double CrossX[2] = {0, 0}, CrossY[2] = {0, 0};
};

// The crossing marks of every pipe of the drawing (codes 100, 300, 310; with includeAll also
// 110 and 320), each pair handled once by its later pipe. A pipe that cannot be read is
// passed over and the answer is False.
bool RebuildPipeCrossings(::Plotweaver* control, double width, bool includeAll, bool scaleMode);
// Whether a pipe line or arc truly crosses the pipe's axis (not merely touches an end).
bool PipeCrossesPipe(::Plotweaver* control, const QString& name);
// The crossings of one pipe with the pipes listed before it, marked.
bool CollectPlanCrossings(::Plotweaver* control, short type, double gap, const CrossingEntry& entry,
                          const std::vector<CrossingEntry>& earlier, bool scaleMode);
// At one point: the pipe on top (upper -1 the processed pipe itself, else an index into
// entries) and the pipes passing under it.
bool PickTopPipeAtPoint(::Plotweaver* control, double x, double y, const CrossingEntry& pipe,
                        std::vector<CrossingEntry>& entries, int& upper, QStringList& under, bool scaleMode);
// The marks at every distinct crossing point of the processed pipe; True when all were drawn.
bool MarkPlanCrossingPoints(::Plotweaver* control, short type, double w, const CrossingEntry& pipe,
                            std::vector<CrossingEntry>& entries, bool scaleMode);
bool IsPipeAbove(short codeA, const mdlSelmPipe::PipeRecord& a, const mdlZsh::ElementGeometry& ga, short codeB,
                 const mdlSelmPipe::PipeRecord& b, const mdlZsh::ElementGeometry& gb);
// Every crossing mark (the layer-27 paints and polylines that are not part masks).
bool DeleteCrossingMarks(::Plotweaver* control);

// ---- crossings of elevation pipes (mdlSelmHideElevation.cpp) ----
// 1 when pipe A is to be drawn in front of pipe B (also on an error).
short ComparePipeStacking(::Plotweaver* control, const CrossingEntry& a, const CrossingEntry& b);
// Whether B lies deeper than A in the drawing's projection where their projected axes cross.
bool CompareDepthAtCrossing(::Plotweaver* control, const mdlSelmPipe::PipeRecord& a,
                            const mdlSelmPipe::PipeRecord& b);
// For each listed pipe the pipes crossing it away from their ends: the pipe in front is moved
// in front in the drawing order and the other one is cut (type 0), or the one in front hops
// (types 1 and 2). The in-set flags of the listed pipes are 1 when it starts.
void MarkElevationCrossings(::Plotweaver* control, const std::vector<CrossingEntry>& pipes, short type, double w,
                            double h);

// ---- lists (mdlSelmHideList.cpp) ----
// Layer-27 elements of the kinds (0 or less paints, 2 polylines, else both) in the control's
// order; markFilter 0 leaves part masks out, 2 takes only them; bandFilter 0 leaves halos out,
// 2 takes only them. An element whose record cannot be read is kept.
bool CollectHiddenElements(::Plotweaver* control, short markFilter, short kinds, int& count, std::vector<int>& list,
                           short bandFilter);
// Every hidden-pipe element (all) or every one but the part masks.
void DeleteHiddenElements(::Plotweaver* control, bool all);
// The groups, without repeats, of the layer-27 elements owned by one of the names.
bool ListHiddenOwnerGroups(::Plotweaver* control, const QStringList& owners, QStringList& groups);
// The element's own group and every part group near it get their masks again.
bool RefreshHiddenPipesAround(::Plotweaver* control, int elmNo, bool scaleFlag);
// Every named group of the drawing; header parts only with the plan-header flag (and always on
// an elevation drawing) when skipHeaders is set.
bool ListHiddenRefreshGroups(QStringList& names, bool skipHeaders, ::Plotweaver* control, int kind);

// ---- refreshes (mdlSelmHideRefresh.cpp) ----
void RefreshHiddenPipes(::Plotweaver* control, int count, const QStringList& names, short& kind, bool deleteFirst,
                        bool scaleByDrawing);
// The whole drawing: every group's masks again and, on the print drawing holding a placed
// plan, its crossing marks.
void RefreshDrawingHiddenPipes(::Plotweaver* control, short& kind, bool useGiven, double width, short type,
                               bool drawEndParts, bool scaleByDrawing);

}  // namespace mdlSelmHidePipe
