#pragma once
// The part record (fixtures, sumps, headers) and the riser record, packed like the pipe record
// into the user area of the group's record element.
#include <QList>
#include <QString>

class PwDocument;

namespace mdlSelmPart {

struct PartRecord {
    // Sewer block (codes 400-431 only).
    short SewerKind = 0;        // 0 汚水, 1 雨水
    short PartReserved = 0;     // carried unchanged
    short SumpKind = 0;         // 0 起点, 1 中間, 2 接続
    short TrapKind = 0;
    double SumpDiameter = 0, SumpDepth = 0, SealDepth = 0, DropStep = 0, MudDepth = 0, InvertIn = 0,
           CoverDepth = 0;
    int SumpNo = 0, ShownSumpNo = 0;
    double OutPipeLength = 0;
    QString OutPipeGroup;
    double DropStep2 = 0;

    short SupplyKind = 0;
    short BasePointId = 0;
    double X = 0, Y = 0;
    double Angle = 0;           // degrees, kept in [0, 360)
    double Scale = 1;
    double Diameter = 0;
    short PutKind = 0;
    double Height = 0, GL = 0;
    QString PartName;
    QString CatPartName, TallyName, IdentName;
    short StyleAttr4 = 0;
    QString KindName;
    double DropHeight = 0, DropHeight2 = 0, SumpWork = 0;
    short SumpWorkFlag = 0, AutoFlag = 0, JointPartMark = 0, MainPipeFlag = 0, MirrorFlag = 0;
    double ExtraDepth = 0;

    // Kept in memory only.
    QString DisplayName;        // the part name as read
    short SumpSewerKind = 0;    // the sump's own copy of the sewer kind
    short StyleAttr[3] = {0, 0, 0};
    short Layer = 0, Color = 0, LineType = 0, LineWidth = 0;
};

struct PartOption {
    bool PartEntry = false;     // a part on the riser; otherwise a pipe segment
    double Angle = 0;
    QString EntryPartName;
    short PutKind = 0;
    double Level = 0;
    bool PillarAvoid = false;
    short SupplyKind = 0;
    short SewerPipeKind = 0;    // 0 outdoor, 1 branch, 2 connection pipe
    QString PieceName[5];
    double PieceLength[5] = {0, 0, 0, 0, 0};
    double SegLength = 0;
    double Diameter = 0;
    // Stored after the entries.
    QString EntryText;
    QString EntryCatPartName, EntryTallyName, EntryFilePath;
};

struct RiserRecord {
    bool HeaderPipe = false;
    short PutKind = 0;
    short RiserMark = 0;        // carried
    double TopLevel = 0, BottomLevel = 0;
    short EndMatch = 0;
    double X = 0, Y = 0;
    QList<PartOption> Entries;
    short RiserKind = 0;        // 0 ordinary, 1 止め, 2 上階へ
    short InfoFixed = 0;
    short JointFlag = 0;
    double JointStartAngle = 0, JointEndAngle = 0;
    QString FigureName;
    double FigureScale = 1;
    double RiserGL = 0;
    QString CatPartName;
    double JointScale = 0;
    // Kept in memory only.
    double RiserAngle = 0;
    int BaseAttr = 0;
};

bool IsWaterPartClass(int code);  // 200-211
bool IsSewerPartClass(int code);  // 400-431

// At or above 360 less 360 once, below 0 plus 360 once; within 0.1 of 360 becomes 0.
double NormalizeRecordAngle(double angle);

bool ReadPartRecord(PwDocument* pw, const QString& groupName, short& code, PartRecord& rec);
bool WritePartRecord(PwDocument* pw, const QString& groupName, short code, PartRecord& rec);
bool ReadRiserRecord(PwDocument* pw, const QString& groupName, short& code, RiserRecord& rec);
bool WriteRiserRecord(PwDocument* pw, const QString& groupName, short code, RiserRecord& rec);

}  // namespace mdlSelmPart
