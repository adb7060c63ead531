#pragma once
// The water automatic piping: its settings in PipeAutoSetting.ini of the area folder and the
// helpers it lays routes with (the route buffer, pipes along points, walks on the outline).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class Plotweaver;

namespace mdlSelmPipeWater {

struct AutoPipingPartRow {
    QString Name;
    short FixedOutside = 0;       // 0 工法に従う, 1 宅外固定
    QString PartPipeType;
    double PartPipeCaliber = 0, PartPipeHeight = 0;
    QString HeaderPartPipeType;
    double HeaderPartPipeCaliber = 0, HeaderPartPipeHeight = 0;
    bool operator==(const AutoPipingPartRow&) const = default;
};

struct WaterAutoPipingSettings {
    short HeaderFlg = 0;
    short PipeRoot = 0;           // 0 時計廻り, 1 反時計廻り, 2 分岐
    double WallPipeDist = 0;
    short WallPipeDistAdjust = 0;
    double MeterPipeOutLeng = 0, MeterPipeLRLeng = 0, MeterPipeReturnLeng = 0;
    QString PipeType;
    double PipeCaliber = 0, PipeHeight = 0;
    QString PartPipeType;
    double PartPipeCaliber = 0, PartPipeHeight = 0;
    short HeaderType = 0;         // 0 左側, 1 右側, 2 両側
    short HeaderRType = 0;        // 0 １度曲げ, 1 ２度曲げ
    double HeaderR = 0;
    QString HeaderPartPipeType;
    double HeaderPartPipeCaliber = 0, HeaderPartPipeHeight = 0;
    short SettingPartCnt = 0;
    QVector<AutoPipingPartRow> Rows;   // SettingPartCnt + 1 entries, the last spare
    bool operator==(const WaterAutoPipingSettings&) const = default;
};

QString AutoPipingSettingsPath();
void ReadWaterAutoPipingSettings(WaterAutoPipingSettings& settings);
// The section with the extra keys (the dialog's combo histories) in one replacement of the file;
// False with a Japanese error and the file as it was when anything could not be written.
bool WriteWaterAutoPipingSettings(const WaterAutoPipingSettings& settings,
                                  const QList<QPair<QString, QString>>& extra = {}, QString* error = nullptr);
void InitWaterAutoPipingDefaults();

QString MatchCatalogName(const QString& wanted, int count, const QStringList& names);
QString MatchCatalogNameFrom(const QString& wanted, int end, const QStringList& names, int start, int& next);

// The water route buffer.
void AppendRouteSegment(bool continued, double x1, double y1, double x2, double y2);
const QVector<double>& RouteXs();
const QVector<double>& RouteYs();
void ClearRoute();

// kind 0 main pipe, 1 branch to a fixture, 2 branch from the header.
bool FlushWaterRoute(::Plotweaver* control, short kind, const WaterAutoPipingSettings& settings,
                     const QString& partName);
bool LayWaterRouteSegment(::Plotweaver* control, short kind, double x1, double y1, double x2, double y2,
                          const WaterAutoPipingSettings& settings, const QString& partName);
bool CreateWaterRoutePipes(::Plotweaver* control, short kind, int& count, QVector<double>& xs, QVector<double>& ys,
                           const WaterAutoPipingSettings& settings, const QString& partName);
bool CreateWaterPipesAlong(::Plotweaver* control, int count, const QVector<double>& xs, const QVector<double>& ys,
                           const QString& pipeItem, double diameter, double height, bool hotWater);
// Straight-through interior points (above 179.9°) dropped.
void DropStraightPoints(::Plotweaver* control, int& count, QVector<double>& xs, QVector<double>& ys);

bool WalkOutlineLayWater(::Plotweaver* control, int n, const QVector<double>& xs, const QVector<double>& ys,
                         bool forward, int startVertex, int stopVertex, double targetX, double targetY,
                         const WaterAutoPipingSettings& settings);
bool FindFirstPointOnOutline(::Plotweaver* control, int n, const QVector<double>& xs, const QVector<double>& ys,
                             bool backward, int stopVertex, int startVertex, int m, const QVector<double>& cxs,
                             const QVector<double>& cys, double& x, double& y);
short InsertRoutePoint(int& count, QVector<double>& xs, QVector<double>& ys, int index1, int index2, double x,
                       double y);

// The target on the edge a-b: the foot on the segment within 0.001 of it.
bool TargetOnEdge(::Plotweaver* control, double ax, double ay, double bx, double by, double x, double y);
// The edges of a closed outline of n vertices from startVertex, one round at most; visit(from, to)
// returns true to end the walk on that edge.
enum class OutlineWalk { Visited, ReachedStop, NotReached };
OutlineWalk WalkOutlineEdges(int n, bool forward, int startVertex, int stopVertex,
                             const std::function<bool(int, int)>& visit);

}  // namespace mdlSelmPipeWater
