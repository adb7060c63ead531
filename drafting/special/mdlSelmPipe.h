#pragma once
// The pipe record: a packed sequence of integers, reals and texts at byte offsets of the user
// area of a pipe group's record element. Drawings carry it, so its layout is a file format.
#include <QString>

class PwDocument;

namespace mdlSelmPipe {

struct PipeRecord {
    // Sewer block (codes 300-321 only).
    short SewerKind = 0;       // 0 汚水, 1 雨水
    short RouteNo = 0;
    double Slope = 0;          // per cent
    short SewerReserved = 0;   // carried unchanged
    short EndPointsFlag = 0;
    short BranchFlag = 0;
    int PipeNo = 0;
    double ActualLength = 0;

    short AxisType = 2;        // 2 line, 4 arc
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    double CenterX = 0, CenterY = 0, Radius = 0;
    double StartAngle = 0, EndAngle = 0;  // degrees, counter-clockwise
    short SupplyKind = 0;      // 0 給水, 1 給湯
    short PutKind = 0;         // 0 新設, 1 既設, 2 撤去, 3 本管
    double PipeHeight = 0, PipeGL = 0, Diameter = 0;
    short SlopeFlg = 0;
    double EpntHeight = 0;
    QString PipeName;

    double DispLength = 0;
    short DispLengthSet = 0;
    QString PartName;
    QString TallyName;

    double HeaderValue = 0, RiserTop = 0, RiserBottom = 0;
    short RiserMatch = 0;
    double BaseHeight = 0;
    short RiserFlag = 0, FloorNo = 0;
    double PlanStartX = 0, PlanStartY = 0, PlanEndX = 0, PlanEndY = 0;
    short LengthFixed = 0;

    short ConnPipeFlag = 0;    // sewer only
    short PillarAvoid = 0;
    double DropHeight = 0;     // sewer only
    short DropSumpKind = 0;    // sewer only
    short JointFlag = 0;
    double JointScale = 0;
    QString EndPartName[3];
    QString EndPartDef[3];
    short MainPipeFlag = 0, MirrorFlag = 0;
    double PartScale = 1;

    // Attributes of the axis element; filled by the group reader, not stored.
    short Layer = 0, Color = 0, LineType = 0, LineWidth = 0;
};

bool IsWaterPipeClass(int code);  // 100-111
bool IsSewerPipeClass(int code);  // 300-321

bool ReadPipeRecord(PwDocument* pw, const QString& groupName, short& code, PipeRecord& rec);
// Refreshes DispLength and DispLengthSet in the caller's record unless the length is fixed.
bool WritePipeRecord(PwDocument* pw, const QString& groupName, short code, PipeRecord& rec);

// The length shown for a pipe as its geometry gives it: the arc length of an arc, the
// hypotenuse of a sloped plan pipe, else the distance between the ends; not rounded.
double PipeGeometryLength(short code, const PipeRecord& rec);

// Pipe-length rounding of the current work kind; a rule set by the settings at start-up.
struct PipeLengthRule {
    int Place = 0;       // -1 tens, -2 hundreds, otherwise decimals in the display unit
    int Unit = 0;        // 0 mm, 1 cm, 2 m
    int Method = 1;      // 0 up, 1 half up, 2 down, 3 half steps
};
PipeLengthRule& CurrentPipeLengthRule();
bool RoundPipeLength(double& value);

}  // namespace mdlSelmPipe
