/*
 * Holds the data and calls behind automatic sewer routing: one settings value carries a set for
 * drains and a set for rainwater, and the route calls receive it by const reference, with setFlag
 * picking the set. Segments gather in a route buffer shared between calls, since its functions
 * take no buffer argument, so points left from an earlier route stay until ClearRoute. The outline
 * calls work on vertex arrays supplied by the caller instead.
 */
#pragma once
// The sewer automatic piping: its section of PipeAutoSetting.ini and the route helpers that lay
// sewer pipes, put sumps at corners, junctions and ends, and walk the house outline.
#include "mdlSelmPart.h"
#include "mdlSelmPipeWaterRoute.h"

#include <QString>
#include <QVector>

class Plotweaver;

namespace mdlSelmPipeSewer {

// One complete choice of pipes and sumps. SewerAutoPipingSettings holds it twice, so a field added
// here exists for both sets.
struct SewerPipingSet {
    short PipeRoot = 0;
    double WallPipeDist = 0;
    short WallPipeDistAdjust = 0;
    double StartSumpDepth = 0, StartSumpMudStore = 0;
    QString LastSumpSpecailName;
    double LastSumpCaliber = 0, LastSumpDist = 0;
    short LastSumpVect = 0;       // 0 → 0°, 1 → 90°, 2 → 180°, other → 270°
    QString PipeType;
    double PipeCaliber = 0, PipeHeight = 0, PipeSlope = 0;
    QString PartPipeType;
    double PartPipeCaliber = 0, PartPipeHeightOut = 0, PartPipeHeightIn = 0;
    QString SumpNameConer, SumpNameEachT, SumpNameSideT;
    double SumpCaliber = 0;
    // Compares member by member, doubles exactly: a slope computed as 0.1 + 0.2 differs from one
    // of 0.3. New fields join the comparison by themselves.
    bool operator==(const SewerPipingSet&) const = default;
};

struct SewerAutoPipingPartRow {
    QString Name, SumpNameA, SumpNameB, PartPipeType;
    double PartPipeCaliber = 0, PartPipeHeightOut = 0, PartPipeHeightIn = 0;
    bool operator==(const SewerAutoPipingPartRow&) const = default;
};

struct SewerAutoPipingSettings {
    short DrainType = 0;          // 1 the rainwater set
    SewerPipingSet Drain, Rain;
    // Stored apart from Rows: nothing in the struct ties it to Rows.size(), and equality looks at
    // both.
    short SettingPartCnt = 0;
    // Order counts: the same rows in another order make two settings unequal.
    QVector<SewerAutoPipingPartRow> Rows;
    bool operator==(const SewerAutoPipingSettings&) const = default;
};

void ReadSewerAutoPipingSettings(SewerAutoPipingSettings& settings);
void WriteSewerAutoPipingSettings(const SewerAutoPipingSettings& settings);

using mdlSelmPipeWater::InsertRoutePoint;
using mdlSelmPipeWater::MatchCatalogName;
using mdlSelmPipeWater::MatchCatalogNameFrom;
// The sewer route buffer.
void AppendRouteSegment(bool continued, double x1, double y1, double x2, double y2);
// Returned by reference, so a caller that needs the values after ClearRoute or a further append
// must copy them first.
const QVector<double>& RouteXs();
void ClearRoute();

// setFlag nonzero: the rainwater set.
bool FlushSewerRoute(::Plotweaver* control, short kind, short setFlag, const SewerAutoPipingSettings& settings,
                     short routeNo, const QString& partName);
bool LaySewerRouteSegment(::Plotweaver* control, short kind, short setFlag, double x1, double y1, double x2,
                          double y2, const SewerAutoPipingSettings& settings, short routeNo, const QString& partName);
// count, xs and ys are non-const references, so a caller must expect its own arrays to change;
// CreateSewerPipesAlong takes the same data read-only.
bool CreateSewerRoutePipes(::Plotweaver* control, short kind, short setFlag, int& count, QVector<double>& xs,
                           QVector<double>& ys, const SewerAutoPipingSettings& settings, short routeNo,
                           const QString& partName);
// No settings arrive here: the caller has to resolve the item, diameter, height and slope
// beforehand.
bool CreateSewerPipesAlong(::Plotweaver* control, int count, const QVector<double>& xs, const QVector<double>& ys,
                           short kind, short setFlag, short routeNo, const QString& pipeItem, double diameter,
                           double height, double slope);
// mode 0/1 the fixture row's sumps, 2 corner, 3 both-side T, 4 one-side T, 5 the last sump.
bool PlaceSewerRouteSump(::Plotweaver* control, short mode, short setFlag, double x, double y,
                         const SewerAutoPipingSettings& settings, const QString& partName,
                         QString* groupName = nullptr);
// False (nothing filled) when the catalogue has no such item.
bool InitSumpRecordFromCatalog(const QString& item, short code, mdlSelmPart::PartRecord& rec);
double MeasureOutlineDistance(::Plotweaver* control, int n, const QVector<double>& xs, const QVector<double>& ys,
                              bool forward, int startVertex, int stopVertex, double targetX, double targetY);
// The arguments up to targetY match those of MeasureOutlineDistance, so one set of values can
// serve both.
bool WalkOutlineLaySewer(::Plotweaver* control, int n, const QVector<double>& xs, const QVector<double>& ys,
                         bool forward, int startVertex, int stopVertex, double targetX, double targetY,
                         short routeNo, const SewerAutoPipingSettings& settings, bool hasBreak, double breakX,
                         double breakY);
// The argument order differs from the two walks above: the flag is backward instead of forward,
// and stopVertex comes before startVertex. Both vertices are int, so swapping them compiles
// without complaint.
bool FindFirstPointOnOutlineByKind(::Plotweaver* control, int n, const QVector<double>& xs,
                                   const QVector<double>& ys, bool backward, int stopVertex, int startVertex, int m,
                                   const QVector<short>& kinds, const QVector<double>& cxs,
                                   const QVector<double>& cys, double& x, double& y, bool& hasSecond, double& x2,
                                   double& y2);

}  // namespace mdlSelmPipeSewer
