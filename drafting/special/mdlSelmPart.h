#pragma once
// The part record (fixtures, sumps, headers) and the riser record, packed like the pipe record
// into the user area of the group's record element.
#include <QList>
#include <QString>
#include <QVector>
#include <vector>

class PwDocument;
class Plotweaver;
namespace mdlZsh { struct DrawAttrRecord; }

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

// ---- part groups (mdlSelmPartGroup.cpp) ----
// A null control means the active drawing control.

// One element of a part figure, in the figure's own coordinates.
struct FigureElement {
    int Type = 0;                    // 1 point, 2 line, 3 circle, 4 arc, 11 text
    int Color = 0, LineType = 0, LineWidth = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;   // line ends; point at X1, Y1
    double Cx = 0, Cy = 0, R = 0, Start = 0, End = 0;
    double TextHeight = 0, TextWidth = 0, TextAngle = 0;
    int TextPosition = 0;
    QString Font, Text;
};
struct FigureView {
    QVector<double> BaseX, BaseY;
    QVector<FigureElement> Elements;
};
struct Definition {
    QString Path;
    QVector<FigureView> Views;
    double FigureSize = 0;           // the plan figure's measure (sumps)
};

bool ReadPartGroup(const QString& groupName, short& code, PartRecord& rec, ::Plotweaver* control = nullptr,
                   bool loadDefinition = false, bool readAttr = true, Definition* def = nullptr);
// A header's name turns 200/201/410/411 into its header code, which the caller sees.
bool WritePartGroup(const QString& groupName, short& code, PartRecord& rec, ::Plotweaver* control = nullptr);
bool ReadPartPlacement(const QString& groupName, short& code, RiserRecord& rec, ::Plotweaver* control = nullptr);
bool StorePartRecord(const QString& groupName, short code, RiserRecord& rec, ::Plotweaver* control = nullptr);
bool InitPartRecordFromCommand(PartRecord& rec, short& code);
bool LoadPartDefinition(short code, const QString& partName, Definition& def, bool measure);
bool GetPartFigureSize(const FigureView& view, double& size);
// mode 2: a joint part (layer 11 water, 16 sewer); modes 2 and 3 take the second code and name
// for the style.
bool CreatePartElement(PartRecord& rec, short& code, double baseX, double baseY, ::Plotweaver* control,
                       QString& groupName, int& count, std::vector<int>& elmNos, short mode = 0, double scale = 1,
                       short secondCode = 0, const QString& secondName = {}, bool* individual = nullptr);
bool ReadPartMarker(::Plotweaver* control, int elmNo, short& index, short readSub = -1, short* subIndex = nullptr);
bool WritePartMarker(int elmNo, short index, ::Plotweaver* control = nullptr, short subIndex = 1);
// markers[i] is the element of marker i (0 when missing); highest is -1 when none.
bool GetPartMarkerElements(::Plotweaver* control, const QString& groupName, int& count, int& highest,
                           std::vector<int>& markers, int lowest = 0);
bool GetGroupElementNumbers(::Plotweaver* control, const QString& groupName, int& count, std::vector<int>& elmNos);
bool MarkJointElement(int elmNo, ::Plotweaver* control = nullptr);
bool IsCopyableElement(int elmNo, ::Plotweaver* control = nullptr);
bool IsSumpKindName(short kind, const QString& name);
void ClearPartOptionList(RiserRecord& rec);
// The index of the first pipe segment; 0 when none.
short FindActiveOption(const RiserRecord& rec);
// The absolute level of the part created last.
double& LastPartLevel();
// Part type code of a command number; 0 for any other command.
short PartCodeOfCommand(int command);
// Fills what later record levels introduced in every pipe, part and riser of a drawing older
// than the current level, and writes the changed records back.
bool UpgradeSpecialRecords(::Plotweaver* control, short kind, int level);

// The pipe and part lines of the property panel; start-up calls it once.
void RegisterSpecialServices();

// ---- figures (mdlSelmPartFigure.cpp) ----

// mode 1: the angle marker only; 2: marks across the pipes at the point; else the full figure.
bool DrawPartFigure(const FigureView& view, double x, double y, const mdlZsh::DrawAttrRecord& style,
                    ::Plotweaver* control, int& count, std::vector<int>& elmNos, short& baseIndex, short mode = 0,
                    double scale = 1);
bool DrawRiserFigure(const RiserRecord& rec, double x, double y, const mdlZsh::DrawAttrRecord& style,
                     ::Plotweaver* control, int& count, std::vector<int>& elmNos);
// A circle (its diameter) or a square (its side) starting at element first; 0 otherwise.
bool MeasureFigureOutline(int first, const FigureView& view, int& count, std::vector<int>& members, double& size);
// Splits the segment holding the level or extends an ordinary riser to it (levels relative to
// the riser's ground level); the record changes only on success.
bool InsertRiserLevel(RiserRecord& rec, double level);
// mode 0 moves the top end, 1 the bottom end, 2 the branch level oldLevel; a riser moved past
// its other end turns over.
bool MoveRiserLevel(RiserRecord& rec, short mode, double level, double oldLevel = 0);
// Drops the end segment at the level or merges the segments meeting there.
bool RemoveRiserLevel(RiserRecord& rec, double level);
// The riser and its record, at the point, with the riser code.
bool CreateRiserElement(RiserRecord& rec, short code, ::Plotweaver* control, QString& groupName);

}  // namespace mdlSelmPart
