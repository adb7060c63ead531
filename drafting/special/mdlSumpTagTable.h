#pragma once
// Material output rows and the tag table of sumps in the drawing-data files.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace mdlSumpTagTable {

// One output row; the names are those of the tag-table columns they fill.
struct MaterialOutputRecord {
    int LineId = -1;
    int ElmNo = 0;
    QString Name, PartFileName, IdentName, PartName, PartNumber, FileInfo, TallyName;
    int Diameter = 0;
    double X = 0, Y = 0, EndX = 0, EndY = 0;
    int LevelTop = 0, LevelBottom = 0;
    double Angle = 0, Size = 0;
    short Attr = 0;
    QString SumpNo;
    short TrapKind = 0;
    int GroundLevel = 0, SumpDepth = 0, MudPit = 0, SealDepth = 0, CoverTop1 = 0, CoverTop5 = 0, CoverBottom = 0,
        InvertTop1 = 0, InvertBottom = 0, Drop1 = 0, DropDrop = 0;
    double DispLength = 0, RealLength = 0;
    short PenNo = 0;
};

// A data cell: reals with three decimals, texts quoted with inner quotes doubled, integers plain.
QString TagCell(double v);
QString TagCell(int v);
QString TagCell(const QString& v);

// Writes the sumps' tag table, a header line and one line per row, each row taking the counter
// as its line id; nothing at all for no rows. form 0 is the short form of the drawing file.
int WriteSumpTagTable(QVector<MaterialOutputRecord>& sumps, const std::function<void(const QString&)>& writeLine,
                      int& counter, int form);

} // namespace mdlSumpTagTable
