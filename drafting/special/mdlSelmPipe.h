#pragma once
// The pipe record: a packed sequence of integers, reals and texts at byte offsets of the user
// area of a pipe group's record element. Drawings carry it, so its layout is a file format.
#include <QString>
#include <vector>

class PwDocument;
class Plotweaver;
namespace mdlZsh { struct ElementGeometry; }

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

// ---- pipe groups (mdlSelmPipeGroup.cpp) ----
// A null control means the active drawing control.

// The record and the axis element's attributes; unless the length is fixed it follows the axis.
bool ReadPipeGroup(const QString& groupName, short& code, PipeRecord& rec, ::Plotweaver* control = nullptr);
bool WritePipeGroup(const QString& groupName, short code, PipeRecord& rec, ::Plotweaver* control = nullptr);
// Draws the axis, its end points and (straight pipes) the end parts into the group; the name is
// made when none is given. The record is the caller's to write.
bool CreatePipeElement(PipeRecord& rec, short code, ::Plotweaver* control, QString& groupName, int& count,
                       std::vector<int>& elmNos);
// From the running command's catalogue item.
bool InitPipeRecordFromCommand(PipeRecord& rec, short& code);
bool GetPipeAxisElement(const QString& groupName, int& elmNo, ::Plotweaver* control = nullptr);
// The axis element's number, 0 when none.
int GetGroupArcEnds(const QString& groupName, double& x1, double& y1, double& x2, double& y2,
                    ::Plotweaver* control = nullptr);
// axisType 2 line, 4 arc; the angle is turned so that a label reads left to right.
bool GetPipeLabelPosition(::Plotweaver* control, short axisType, const mdlZsh::ElementGeometry& axis, double& angle,
                          double& x, double& y);
// Rounds a pipe length by the current pipe-length rule.
bool RoundPipeSlope(double& value);
// The absolute level of the pipe created last (read by the next pipe command).
double& LastPipeLevel();
// Pipe type code of a command number; 0 for any other command.
short PipeCodeOfCommand(int command);

// The symbols named by EndPartName (or the catalogue's columns 19-21) at the start, middle and
// end of a straight pipe, each one part element of the group; EndPartDef keeps their
// definitions for the next redraw. axisElm 0 is looked up once.
bool DrawPipeEndParts(const QString& groupName, short code, PipeRecord& rec, ::Plotweaver* control, int& axisElm);

// Half the stored length of the arc pipe ending at the point at that absolute level; 0 when none.
double GetArcPipeHalfLength(double x, double y, double level, ::Plotweaver* control = nullptr);

// ---- connections at a point (mdlSelmPipeConnect.cpp) ----

struct LevelSpan {
    short State = 0;            // 0 none needed, 1 a riser is here, -1 a riser is needed
    QString RiserName;
    bool UpperKnown = false, LowerKnown = false;
    double Highest = 0, Lowest = 0;
    PipeRecord LowestPipe;
    short LowestCode = 0;
    bool NoPipes = false;
    bool FixedRiser = false;
};
bool GetLevelSpanAtWaterPoint(::Plotweaver* control, double x, double y, const QString& exclude, bool skipFixed,
                              LevelSpan& span);
bool GetLevelSpanAtSewerPoint(::Plotweaver* control, double x, double y, const QString& exclude, bool skipFixed,
                              LevelSpan& span);
// Level texts as the callers pass them: a number at the start, 0 otherwise; empty = none.
bool UpdatePipeConnections(::Plotweaver* control, double x, double y, const QString& lowerText,
                           const QString& upperText, bool moveExisting, double existingLevel, bool allowInsert,
                           bool forceJoint);
// One pipe per leg of a polyline, drawn as one step: rec carries the kind's fields, PipeName,
// Diameter and PipeHeight; the catalogue's part names are filled from PipeName. The joints at
// every vertex and the hidden pipes around the new ones follow.
bool LayPipesAlong(::Plotweaver* control, int count, const QVector<double>& xs, const QVector<double>& ys, short code,
                   PipeRecord rec);
bool RebuildPipeJointAt(double x, double y, ::Plotweaver* control, bool riserUpdated, short jointPartMode);

}  // namespace mdlSelmPipe
