#pragma once
// Sump numbers, drop-sump kinds and the rounding of sump values by the sewer notation, and the
// helpers that link sewer pipes into runs and trace them.
#include "mdlSelmPipe.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Plotweaver;
namespace mdlSelmPart { struct PartRecord; }

namespace mdlZshSump {

// One sewer pipe of the network as the recomputation passes see it. A link v > 0 meets the end
// point of pipe v - 1, v < 0 the start point of pipe -v - 1, 0 nothing, 1000 another route.
constexpr int kOpenEnd = 1000;
struct PipeLink {
    QString GroupName;
    short Code = 300;
    mdlSelmPipe::PipeRecord Record;
    short SewerKind = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int StartLink = 0, EndLink = 0;
    short RouteNo = 0;
    double Slope = 0, Length = 0, Bore = 0;
    bool Numbered = true;
    bool AtConnectionSump = false;
    bool SumpAtEnd = false;
    bool JoinsOtherRoute = false;
    // Working fields of the passes.
    bool Visited = false;
    short FlowStartEnd = 0;   // 0 the flow enters at the start point, 1 at the end point
};

// Styles 0 decimal, 1 "A".., 2 "a".., 3 katakana, 4 hiragana.
QString FormatSumpNumber(short style, int number);
short ParseSumpNumber(short style, const QString& text);

// direction 0 sets the index from the text ("D-1".."D-6" 1-6, "副管" 7), 1 the text from the index.
short GetSumpKindIndex(short direction, QString& text, short& index);
inline short SumpKindIndexOf(const QString& name)
{
    QString t = name;
    short i = 0;
    return GetSumpKindIndex(0, t, i);
}

// result = level plus the sump's drop-pipe drop by its kind; False only for "D-4".."D-6" in group 0.
bool AddDropPipeDrop(short kindGroup, double level, const mdlSelmPart::PartRecord& sump, double& result);
inline bool AddDropSumpDrop(short mode, double value, const mdlSelmPart::PartRecord& sump, double& result)
{
    return AddDropPipeDrop(mode, value, sump, result);
}

// A depth or level in mm rounded by the sump-depth settings; reverse rounds as seen from
// upstream.
void RoundSumpLevels(double& value, bool reverse);
// kind 0 a sump drop, 1 a drop-sump drop.
void RoundSumpValue(short kind, double& value);
inline void RoundDropValue(short mode, double& value) { RoundSumpValue(mode, value); }

// The deepest outgoing invert of the connection sumps, remembered between calls.
double GetMaxSumpDepth(bool recompute, bool firstFloor);

// SumpKind of the first sump within 1 of the point; -1 when none.
short FindSumpTypeAt(double x, double y, int count, const QVector<mdlSelmPart::PartRecord>& sumps,
                     ::Plotweaver* control = nullptr);
inline short GetPlacementKindAt(double x, double y, int count, const QVector<mdlSelmPart::PartRecord>& sumps)
{
    return FindSumpTypeAt(x, y, count, sumps);
}

// The sump's style row suppresses its number.
bool IsSumpStyleFlagged(const mdlSelmPart::PartRecord& sump);
inline bool IsSumpNumberSuppressed(const mdlSelmPart::PartRecord& sump) { return IsSumpStyleFlagged(sump); }
// The sump's style row suppresses the pipe-number step at it.
bool IsSumpPipeStepSuppressed(const mdlSelmPart::PartRecord& sump);
// The pipe's style row suppresses its pipe number.
bool IsPipeNumberSuppressed(short code, const mdlSelmPipe::PipeRecord& pipe);

void LinkSewerPipeEnds(int count, QVector<PipeLink>& entries);
inline void LinkRoutePipes(int count, QVector<PipeLink>& entries) { LinkSewerPipeEnds(count, entries); }
bool ListRunEndPipes(int count, const QVector<PipeLink>& entries, int& n, QVector<int>& indices);
bool TraceSewerRun(int count, const QVector<PipeLink>& entries, int start, int& pipeCount, QVector<int>& pipes,
                   int& pointCount, QVector<double>& xs, QVector<double>& ys);
inline bool TraceRun(int count, const QVector<PipeLink>& entries, int start, int& pipeCount, QVector<int>& pipes,
                     int& pointCount, QVector<double>& xs, QVector<double>& ys)
{
    return TraceSewerRun(count, entries, start, pipeCount, pipes, pointCount, xs, ys);
}

// mode 0 collects the cleanouts and clears their marks; mode 1 marks the one on the pipe.
void SetCleanoutDrops(short mode, double level, const QString& pipeName, const QString& kindText);
inline void MarkCleanoutDrop(short mode, double drop, const QString& pipeName, const QString& kindName)
{
    SetCleanoutDrops(mode, drop, pipeName, kindName);
}

// Sewer work: the automatic points at the point go unless another sewer pipe still ends there.
bool DeleteFlaggedSumpsAt(::Plotweaver* control, double x, double y, const QString& pipeName);
// The drawing's next sump serial (user-area long 3000), advanced by one.
bool NextSumpSerial(::Plotweaver* control, int& number);
// mode 0 collects the automatic points, 1 deletes the first within 100 of the point, -1 forgets.
void RemoveFlaggedSumpNear(short mode, double x, double y);

// Collect, number, collect again, compute depths; results ignored.
void RecalculateAllSumps();

}  // namespace mdlZshSump
