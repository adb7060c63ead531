#pragma once
// The quantity take-off of one drawing: its record tables (pipes, symbols, sumps, risers),
// its settings, the record construction, the network preparation and walks, and the run.
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class DRAW2;
class PART;
class TGridCalc;
class TStringGrid;

// One take-off record. Text fields keep at most their fixed width less one character.
struct TKIGU {
    int next = -1;
    int prev = -1;
    int elno = 0;
    QString tagName;    // 100
    QString name;       // 255
    QString title;      // 255
    QString partName;   // 255
    QString remark;     // 100
    QString size;       // 31
    QString material;   // 31
    int joinPipe1 = -1, joinPipe2 = -1;
    int startMasu = -1, endMasu = -1;
    int startKigo = -1, endKigo = -1;
    int route = -1;
    int finalMasu = 0;
    int outPipe = -1;
    std::uint32_t flags = 0;
    int depthIn = 0, depthOut = 0;
    int distance = 0;
    int dropKind = 0;
    QString label;
    int attr = 0;
    float angle = 0;
    int trapKind = 0;
    float partSize = 0;
    double x = 0, y = 0;
    double depth = 0;
    int groundLevel = 0;
    int digDepth = 0;
    int sediment = 0, seal = 0;
    int depthA = 0, depthB = 0;
    int invertHigh = 0, invertLow = 0;
    int drop1 = 0;
    int dropHeight = 0;
    int penNo = 0;
    int walked = 0;
    double x1 = 0, y1 = 0, z1 = 0;
    double x2 = 0, y2 = 0, z2 = 0;
    double length = 0;
    double length2 = 0;
    double planLength = 0;
    double slope = 0;
    int kigoNo = -1;
    int firstIntVar = 0;
    double varPoint1x = 0, varPoint1y = 0, varPoint2x = 0, varPoint2y = 0;
    QString intVars;    // 255
    QString realVars;   // 255
};

namespace Hiroidasi {

constexpr int kTableSize = 1024;

// Record flags the take-off reads and sets.
enum : std::uint32_t {
    kfJoint = 0x1,              // sump: a pipe joint
    kfMarker = 0x10,            // pipe, riser: chain to merge; sump: head of a route
    kfFinal = 0x20,             // sump: final sump
    kfBranch = 0x40,            // pipe, sump: branch
    kfLevel2 = 0x100,           // attribute's hundreds digit 2
    kfOutflow = 0x200,          // pipe: outflow pipe of a final sump
    kfUnits2 = 0x10000000,
    kfUnits3 = 0x20000000,
    kfExcluded = 0x40000000,    // pipe: left out of depths and walks
    kfOmitted = 0x80000000u,    // any: merged, left out or made by a walk
};

// One table of records with its spare record, answered for an index outside the count.
struct KiguTable {
    TKIGU recs[kTableSize];
    int count = 0;
    TKIGU spare;
    TKIGU& at(int i) { return i < 0 || i >= count ? spare : recs[i]; }
    bool has(int i) const { return i >= 0 && i < count; }
};

KiguTable& pipes();
KiguTable& symbols();
KiguTable& sumps();
KiguTable& risers();
TKIGU& kiguAt(int i);
TKIGU& kigoAt(int i);
TKIGU& masuAt(int i);

// The settings of the code settings' [common] section, set anew for every take-off.
struct TSettings {
    int lengthRoundPower = 0;
    int lengthRounding = 0;
    int depthMode = 0;
    int sumpSizeOption = 0;
    int dropDepthOption = 0;
    int jointLevelOption = 0;
    int masuSedimentOption = 0;
    // [common] "special": the output tables, and 1 for the start sump's size taken off pipes.
    int specialMode = 0;
    int specialPipeDeduct = 0;
    // [Dparamet] of the district: lengths less half of each end sump, rounded by kind and place.
    int actualSize = 0;
    int roundTypeKan = 0;
    int roundUnitKan = 0;
};
TSettings& settings();

// Texts describing the part or joint being taken off, read by the placeholders.
struct HiroiTemplateValues {
    QString name, standard, standard1, standard2;   // %nm %sp %sp1 %sp2
    QString material, size;             // %pc %pd
    QString materialPair, sizePair;     // %va %ob
    QString angle, depth;               // %pa %de
    QString quantity;                   // %l
    QString length, overallLength;      // %tl %yl
    QString attribute;                  // %at
    QString sumpNo, symbolName;         // %masuno %kigu
    QString partIndex, route;           // %u %rosen
    QString fileKey;                    // %fn
    QString partQuantity = QStringLiteral("1");
    QString codeQuantity, rowQuantity, failureSumpNo;
    QString kind;   // the part's take-off kind, for the failure report
    int startSumpDeduction = 0; // the start sump's size a pipe was shortened by
};
HiroiTemplateValues& templateValues();

// What the placeholders read besides the template values: the part being counted, the page
// drawing, the material grid and the material row the part code lookup found (-1 none).
struct HiroiCurrent {
    PART* element = nullptr;
    DRAW2* drawing = nullptr;
    TStringGrid* material = nullptr;
    int materialRow = -1;
};
HiroiCurrent& current();

// Expands the placeholders and optional sections of text in place, never past room characters;
// "%c" reads grid. A null text is left alone.
void hiroiPlaceholders(QString* text, TStringGrid* grid = nullptr, int room = 1024);

// Sets name and standard values from r; the material row whose code columns match, -1 none.
int loadPartCodes(const TKIGU& r, TStringGrid* material, const QStringList& codes);

// The code list of a part: [T] K, [T] name, [parts] K, [parts] name, [codes] "T attr", [codes] T.
QString hiroiFindCodeList(const QString& T, const QString& K, const QString& name, int attr,
                          const QStringList& codes);
// Walks a code list for a part of attribute attr: conditions select codes, each code's material
// rows go into out (general mode, merging equal materials). calc may be null: "=" cells stay.
void hiroiCodeList(const QString& list, int attr, TStringGrid* material, TStringGrid* out,
                   TGridCalc* calc = nullptr);

// One row per place where pipe ends (and riser ends) meet: fitting, attributes, materials,
// sizes, angle, depth and two member names.
void detectJoints(TStringGrid* jointGrid);

// Turns every joint row into material rows merged into out, through the code settings; step is
// asked before each row and ends the rows when it answers false.
void hiroiJointRows(TStringGrid* jointGrid, TStringGrid* material, TStringGrid* out, const QStringList& codes,
                    const std::function<bool(int)>& step = {});

// Describes part e of d: type word T and key K, quantity and template values; false when the
// part yields nothing. The information lines' scripts run in calc (skipped when it is null).
bool hiroiDescribePart(DRAW2& d, PART* e, const QStringList& codes, TStringGrid* material, QString& T,
                       QString& K, TGridCalc* calc = nullptr);

// Shared excavation depths by the depth mode: pipe groups (1), sump groups (2), all pipes (4).
// In table mode the steps go into table. The pipe order follows the sump chains.
void kanOrder(QList<int>& list);
// A pipe's length, less half of each end sump's size when the district says so, rounded by its
// kind and place; 0 for no pipe.
double actualKanLength(int i);
void hiroiDepths(int depthMode, bool tableMode, QStringList* table);

// Writes the pipe-laying table into the project folder, laid out in grid.
void writePipeLayingTable(int mode, TStringGrid* grid);

// Header row of a kind (0 to 9) from its kind field on; empty until learned.
QString columnNames(int kind);

// Record construction from the drawing's tagged parts.
void hiroiLoadParts(DRAW2& d);
void hiroiPartRecord(const QString& row, PART* e);

// Parameters: hit distances, the district parameter files and floors, the code settings.
void hiroiHitDistances();
void hiroiParamRead();
void hiroiCodeSettings();

// Network preparation and walks.
void hiroiInit();
int masuDropKind(int i);
void masuDepthSet(int i);
void masuWalkAll();
void masuWalk(int s, int& route);
void masuOrder(QList<int>& list, int mode);
bool nearKan(double ax, double ay, double bx, double by);
void kanChainMerge(int p, int f);
void kigoChainTag(int p, int prev, int tag);

// The run: records, network, material table header into grid; name is not used.
void hiroidasiMain(TGridCalc* calc, TStringGrid* grid, DRAW2* d, const QString& name, int mode);

} // namespace Hiroidasi
