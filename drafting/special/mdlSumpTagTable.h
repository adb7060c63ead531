#pragma once
// Material output records and the tag table of sumps in the drawing-data files.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace mdlSumpTagTable {

// One output row: a pipe, a riser section, a part or a sump, flattened for the tag tables.
struct OutputRecord {
    short Category = 0;         // 5 water pipe, 1 sewer pipe, 0 otherwise
    int RecordElement = 0;      // the group's record element (pipes, sumps, riser sections)
    QString GroupName, PartName, CatalogName, PartFileName, PartNumber, FileInfo, TallyName;
    int DiameterValue = 0;
    int LineIndex = -1;         // the tag-table line that holds the record, once written
    short BaseMarkerIndex = 0;
    double Extent[4] = {0, 0, 0, 0};
    double CentreX = 0, CentreY = 0;
    double X = 0, Y = 0;
    int Height = 0;
    double EndX = 0, EndY = 0;
    int EndHeight = 0;
    double Angle = 0, Size = 0;
    short Attribute = 0;
    int Level = 0;
    short RouteNo = 0;
    double Slope = 0;
    short IsArc = 0;
    double Length = 0, PlanLength = 0;
    QString NumberText;
    // Sumps only.
    short OutTrapKind = 0;
    int OutGroundLevel = 0, OutSumpDepth = 0, OutSiltDepth = 0, OutTrapSealDepth = 0, OutCoverDepthUp = 0,
        OutCoverDepthDown = 0, OutCoverDepthUp5 = 0, OutInvertLevelUp = 0, OutInvertLevelDown = 0, OutDrop = 0,
        OutDropPipeDrop = 0;
    short Layer = 0, Pen = 0, LineType = 0, LineWidth = 0, Spare = 0;
};

// A data cell: reals with three decimals, texts quoted as the element lines quote them, integers plain.
QString TagCell(double v);
QString TagCell(int v);
QString TagCell(const QString& v);

// Writes the sumps' tag table, a header line and one line per row, each row taking the counter
// as its line index; nothing at all for no rows. form 0 is the short form of the drawing file.
int WriteSumpTagTable(QVector<OutputRecord>& sumps, const std::function<void(const QString&)>& writeLine,
                      int& counter, int form);

} // namespace mdlSumpTagTable
