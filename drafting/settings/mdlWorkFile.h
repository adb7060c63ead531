#pragma once
// The work data of a project (WWorkSys.vrn / SWorkSys.vrn) and of a district (WorkSys.vrn):
// floors, pipe list, attribute lists, menu sets, notation settings and sump numbering.
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

namespace mdlRecordFile { class RecordFile; }

namespace mdlWorkFile {

constexpr int kDefPipeCount = 29;
constexpr int kDefPartCount = 52;
constexpr int kMenuSetCount = 6;  // 0 平面図, 1 立面図, 2 流量図, 3 印刷画面, 4 縦断図; one spare
constexpr int kMenuKindsUsed = 5;
constexpr int kPipeFlagCount = 13; // values after the nine common ones of a pipe entry
constexpr int kPartFlagCount = 17; // … of a part entry
extern const char* const kMenuKeys[kMenuKindsUsed];   // PLAN, ELEV, CAL, PRI, VSEC
extern const char* const kPosKeys[kMenuKindsUsed];    // POSP, POSE, POSCAL, POSPRI, POSVSEC
constexpr double kNoCalibre = -999.0;

// One entry of the pipe or part attribute lists. The nine leading fields are common; the rest
// follow in the order the entry's line holds them (see the accessors).
struct DrawAttrRecord {
    QString Name;
    int Drawing = -1;       // 0 平面, 1 立面, -1 all
    int Placement = -1;     // 0 新設, 1 既設, 2 撤去, 3 本管, -1 all
    int Colour = 16;        // 16 = the initial setting
    int LineType = 13;      // 13 + user line types = the initial setting
    int LineWidth = 13;     // 13 = the initial setting
    double Calibre = kNoCalibre;
    int ColourSource = 0;
    int HideOnElevation = 0;
    std::array<int, kPartFlagCount> Flags{};
    bool operator==(const DrawAttrRecord&) const = default;
};

// Pipe entry accessors (flag positions of a pipe line).
inline int& PipeLengthKind(DrawAttrRecord& r) { return r.Flags[0]; }
inline int& PipeLineTypeSource(DrawAttrRecord& r) { return r.Flags[4]; }
inline int& PipeWidthSource(DrawAttrRecord& r) { return r.Flags[5]; }
inline int& PipeTextColour(DrawAttrRecord& r) { return r.Flags[6]; }
inline int& PipeMainFlag(DrawAttrRecord& r) { return r.Flags[9]; }
inline int& PipeExplodeFigure(DrawAttrRecord& r) { return r.Flags[12]; }
// Part entry accessors.
inline int& PartNoSplit(DrawAttrRecord& r) { return r.Flags[3]; }
inline int& PartRegistrationKey(DrawAttrRecord& r) { return r.Flags[14]; }
inline int& PartLineTypeSource(DrawAttrRecord& r) { return r.Flags[10]; }
inline int& PartWidthSource(DrawAttrRecord& r) { return r.Flags[11]; }
inline int& PartTextColour(DrawAttrRecord& r) { return r.Flags[12]; }
inline int& PartMainFlag(DrawAttrRecord& r) { return r.Flags[16]; }

void ClearAttrRecord(DrawAttrRecord& r);
QStringList AttrRecordValues(const DrawAttrRecord& r, bool part);
DrawAttrRecord AttrRecordFromValues(const QStringList& v, bool part);

struct PipeListEntry {
    QString Name;
    int UseFlag = 0;
    int ResinFlag = 0;
    bool operator==(const PipeListEntry&) const = default;
};

struct MenuSetRecord {
    QString MenuName;
    int BarCount = 0;
    std::array<int, 3> BarSize{{24, 24, 9}};
    QString BarName;
    int BarPosition = 0;
    int BoxCount = 0;
    std::array<int, 3> BoxSize{{24, 24, 9}};
    std::array<int, 10> BoxPos{};       // 3 left edge, 4 right edge
    std::array<QString, 10> BoxNames{};
    bool operator==(const MenuSetRecord&) const = default;
};

struct WorkRecord {
    QVector<PipeListEntry> PipeList;
    QVector<DrawAttrRecord> DefPipe = QVector<DrawAttrRecord>(kDefPipeCount);
    QVector<DrawAttrRecord> DefPart = QVector<DrawAttrRecord>(kDefPartCount);
    QVector<DrawAttrRecord> UniqPipe;   // records with the main-pipe mark 1 follow those with 0
    QVector<DrawAttrRecord> UniqPart;
    std::array<MenuSetRecord, kMenuSetCount> MenuSets{};
    bool operator==(const WorkRecord&) const = default;
};

// COMMARK (three DATA lines of 86, 50, 24 values) and LENEH, value by value. Values are kept as
// their texts so that a file reads and writes back unchanged; Cn(k) counts from 1.
struct NotationSettings {
    QStringList C1 = QStringList(86, QStringLiteral("0"));
    QStringList C2 = QStringList(50, QStringLiteral("0"));
    QStringList C3 = QStringList(24, QStringLiteral("0"));
    int LenehType = 0;                    // 0 伸縮, 1 倍率
    std::array<std::array<double, 8>, 10> Leneh{};
    bool operator==(const NotationSettings&) const = default;

    int i1(int n) const; double d1(int n) const;
    int i2(int n) const; double d2(int n) const;
    int i3(int n) const; double d3(int n) const;
    void set1(int n, double v); void set2(int n, double v); void set3(int n, double v);
};

// Named fields read by the drafting side (value numbers count from 1).
// The label settings: plan text size (mm), leader arrow type and arrow size (tenths of a mm).
inline double PlanLabelTextSize(const NotationSettings& n) { return n.d1(34); }
inline int LeaderArrowType(const NotationSettings& n) { return n.i1(47); }
inline double LeaderArrowSize(const NotationSettings& n) { return n.d1(48); }
inline int ThreeDotChainLineType(const NotationSettings& n) { return n.i1(83); }
inline int PlanHiddenLineType(const NotationSettings& n) { return n.i1(82); }
inline int StretchMultiSelectDefault(const NotationSettings& n) { return n.i1(77); }
inline int SumpDepthUnit(const NotationSettings& n) { return n.i2(1); }
inline int SumpDepthRounding(const NotationSettings& n) { return n.i2(2); }
inline int SumpDepthDecimals(const NotationSettings& n) { return n.i2(4); }
inline int TenMillimetrePreRounding(const NotationSettings& n) { return n.i2(47); }
inline int WholeMillimetre(const NotationSettings& n) { return n.i2(50); }

// The flow calculation constants of the third COMMARK line.
struct FlowCalcConstants {
    double dMainMpa, dVCoefficient, dPo;
    int nIRnd, nIDecimal, nHRnd, nHDecimal, nLengRnd, nLengDecimal, nPLengRnd, nPLengDecimal, nHLengRnd, nHLengDecimal;
    double dHLengPer, dBLOneRoomPer, dManPerHouse;
    std::array<int, 8> nFmtColNo;
};
FlowCalcConstants GetFlowCalcConstants(const NotationSettings& n);

// SEWERBLOCK SUMPNO.
struct SumpSettingsRecord {
    int MainOrder = 0;          // 0 起点桝, 1 接続桝
    int PublicLast = 0;
    int PublicNoNumber = 0;
    int BeforePublicLast = 0;
    int StartAtZero = 0;
    int OneSequence = 0;
    int RoundOrder = 0;         // 0 一括, 1 個別
    double GL = 0;
    int AdjustPos = 0;
    double DL = 0;
    double Datum = 0;
    int BranchOrder = 0;
    int IncludeDepth = 0;
    QVector<std::pair<double, double>> Ratios;   // sump diameter, part scale
    int NumTypeFoul = 0;        // 0 "123", 1 "ABC", 2 "abc", 3 "アイウ", 4 "あいう"
    int NumTypeRain = 0;
    int VertGLType = 0;
    std::array<int, 7> Triggers{};
    bool operator==(const SumpSettingsRecord&) const = default;
};
using SewerNumberingRecord = SumpSettingsRecord;

struct FloorDrawing {
    QString Name;
    int Kind = 0;       // 0 plan, 1 elevation, 2 sewer profile, -1 added without a kind
    int Shown = 1;
    int Order = 1;
    bool operator==(const FloorDrawing&) const = default;
};
struct FloorRecord {
    QString Name;
    double Height = 0;  // mm
    int Kind = 0;       // 0 above ground, 1 foundation, 2 basement
    QVector<FloorDrawing> Drawings;  // at most 301; the first is the floor's plan
    bool operator==(const FloorRecord&) const = default;
};
constexpr int kMaxFloorDrawings = 301;

// The project base record of the work file (BASEBLOCK).
struct SewerWorkSettings {
    double FoundHeight = 0;
    int VertGLType = 0;
    int VCalcDropPos = 0;
    int LevelUnit = 0;          // 0, 1, 2: levels read from texts ×1, ×10, ×1000
    int DrainSumpDepth = 0;     // the drain-sump depth switch
    bool operator==(const SewerWorkSettings&) const = default;
};

// Current, saved and working copies of the work data of both work kinds.
struct WorkData {
    QVector<FloorRecord> Floors;
    SewerWorkSettings Base;
    std::array<WorkRecord, 2> Work{};
    std::array<NotationSettings, 2> Notation{};
    SumpSettingsRecord Sump;
    bool operator==(const WorkData&) const = default;
};
WorkData& Current();
WorkData& Saved();
WorkData& Working();

// Built-in defaults used when no work file can be read.
WorkRecord DefaultWorkRecord(int kind);

// Builds the work file of a kind from the data given; ReadWorkFileInto is its inverse.
void WriteWorkFile(mdlRecordFile::RecordFile& f, const WorkData& d, int kind);
bool ReadWorkFileInto(const mdlRecordFile::RecordFile& f, WorkData& d, int kind, QString* error = nullptr);

// Replaces the file (temporary file and .bak); kind 0/1 only; the written data become the saved copies.
bool WriteWorkFileAt(const QString& path, int kind);
// kind 0, 1 or 5 (both); see the comment in the source for the fallbacks.
bool LoadWorkFile(int kind);
bool SaveWorkFiles(int flag = 0);
bool ReadDefaultWorkBlocks(int mode);
bool RevertWorkData(int kind, int what, int drawingKindIndex);
void ClearWorkData(int unused, bool sumpOnly);

int GetFloorNumber(const QString& drawingName);
int GetFloorDrawingKind(const QString& drawingName);

QString LastWorkFileError();

using NotationRecord = NotationSettings;
using ProjectRecord = NotationSettings;
using WorkSettings = NotationSettings;
// The current work kind's settings.
NotationSettings& CurrentWorkSettings();
// The plan hidden-line width of each work kind (a command may set it for one call).
double& PlanHiddenLineWidth(int kind);

// The drawing kind stored in a control's drawing header; the drawing window provides it.
void SetDrawingHeaderKindReader(std::function<int(void* control)> reader);
void SetDrawingKindByNameReader(std::function<int(const QString& name)> reader);
// kind -1 with noRead 0 takes the header's kind (0 when unreadable); 3 reads as 1 unless keepFlow.
int GetDrawingType(void* control, int kind, int noRead, int keepFlow);
// From the floor lists, else from the drawing's header.
int GetDrawingKindByName(const QString& name);

} // namespace mdlWorkFile
