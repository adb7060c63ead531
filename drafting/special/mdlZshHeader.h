#pragma once
// The pipe-length list the length labels work on, and the runs of pipes laid end to end that
// share one label. Kept beside the pipe records it reads.
#include "mdlSelmPipe.h"
#include "settings/mdlWorkFile.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Plotweaver;
class PwElements;
namespace mdlParamSetLabel { struct LabelRequest; }

namespace mdlZshHeader {

struct PipeLengthList {
    int Count = 0;
    QStringList Names;
    QVector<mdlSelmPipe::PipeRecord> Records;
    QVector<mdlWorkFile::DrawAttrRecord> Attributes;
    int RemovalCount = 0;
    QStringList RemovalNames;
};
PipeLengthList& PipeLengths();

// Style values read here: the length label mode of a pipe row, the pass-through switch of a part row.
inline int LengthLabelMode(const mdlWorkFile::DrawAttrRecord& r) { return r.Flags[0]; }
inline int PassThrough(const mdlWorkFile::DrawAttrRecord& r) { return r.Flags[3]; }

void ResetPipeLengthList();
void AddPipeLengthRecord(const QString& name, const mdlSelmPipe::PipeRecord& rec,
                         const mdlWorkFile::DrawAttrRecord& attr, double x1, double y1, double x2, double y2);

// 1 when the point was the start (the end is given), else 0 (the start is given).
short OtherPipeEnd(const mdlSelmPipe::PipeRecord& rec, double x, double y, double& ox, double& oy);
bool PipesEndingAt(const QVector<mdlSelmPipe::PipeRecord>& records, const QStringList& names, int count, double x,
                   double y, int& outCount, QVector<mdlSelmPipe::PipeRecord>& outRecords, QStringList& outNames);
double PipeRecordLength(const mdlSelmPipe::PipeRecord& rec);

void CollectPipeRun(const mdlSelmPipe::PipeRecord& start, const QString& startName, short code,
                    QVector<mdlSelmPipe::PipeRecord>& records, QStringList& names, int& count, bool excludeVertical,
                    bool stopAtSumps, ::Plotweaver* control = nullptr, bool append = false);
bool GroupPipeRuns(const QVector<mdlSelmPipe::PipeRecord>& records, const QStringList& names, int count,
                   const QVector<double>& joinXs, const QVector<double>& joinYs, int joinCount,
                   QVector<mdlSelmPipe::PipeRecord>& runRecords, QStringList& runNames, QVector<double>& runLengths,
                   int& runCount, ::Plotweaver* control = nullptr, bool joinPointsOnly = false,
                   bool strictJoints = false);
// The caller's list is emptied in any case.
bool CollectPipeLengthRows(QVector<mdlSelmPipe::PipeRecord>& records, QStringList& names, int& count,
                           QVector<mdlSelmPipe::PipeRecord>& runRecords, QStringList& runNames,
                           QVector<double>& runLengths, int& runCount, int& riserCount, QStringList& riserNames,
                           ::Plotweaver* control = nullptr);
// mode -1 orders by position (rows by y, then x); other modes by distance from (x0, y0).
bool OrderSpecialElements(const PwElements& elements, double x0, double y0, int& count, QVector<int>& elmNos,
                          ::Plotweaver* control = nullptr, short mode = -1, double x1 = 0, double y1 = 0);
void DeletePipeLengthLabels(::Plotweaver* control = nullptr);

// Replaces each "$(配管延長表示｢^)head;inner$(｣)" of a part's label template by inner expanded for
// the pipe run the head selects (口径昇順/口径降順, a marker number, 本管, 枝管). The label's other
// settings come from the request handed on, when one is.
void BuildPipeLengthLabel(::Plotweaver* control, const QString& partGroup, short partCode,
                          const QString& catalogName, QString& text,
                          const mdlParamSetLabel::LabelRequest* request = nullptr);

}  // namespace mdlZshHeader
