#pragma once
// The system files of SystemInf: System.vrn (system settings, colours, layers, keys, scales),
// SystemCmn.vrn (system common record and command names), NorCmdEnv.vrn (command defaults)
// and PipeAutoSystemSetting.ini (automatic piping catalogue).
#include "mdlRecordFile.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace mdlSystemFile {

struct ColorSettings {
    std::array<quint32, 9> SystemColours{};   // background, rubber band, cursor, selected, grid,
                                              // other drawing, paper frame, upper floor, lower floor
    int UserCount = 0;                        // at most 16
    std::array<quint32, 16> UserColours{};    // COLORREF, red in the low byte
    bool operator==(const ColorSettings&) const = default;
};

struct LayerDefault {
    QString Name;   // empty = no default
    int Show = 1, Print = 1, Edit = 1, Active = 1;
    bool operator==(const LayerDefault&) const = default;
};

struct GridPreset {
    int InUse = 0;
    QString Name;
    QString Unused;
    int SpacingX = 0, SpacingY = 0;   // mm
    int DivisionsX = 1, DivisionsY = 1;
    int Angle = 0;
    bool operator==(const GridPreset&) const = default;
};

struct GridSettings {
    int Display = 0, Snap = 0;
    std::array<double, 4> Area{};
    QVector<GridPreset> Presets;
    bool operator==(const GridSettings&) const = default;
};

struct KeyAssign {
    int KeyCode = 0, Command = 0;
    bool operator==(const KeyAssign&) const = default;
};

struct DrawEntry {
    int Paper = 3;       // paper code 1-23
    double Scale = 100;  // denominator
    bool operator==(const DrawEntry&) const = default;
};

// System.vrn.
struct SystemSettings {
    int SnapMode = 0;
    QVector<int> SnapFlags = QVector<int>(7, 1);   // 端点, 交点, 中点, 中心点, 線上, 垂直点, text
    int TargetSize = 8;
    QStringList SnapOption{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    int BaseMode = 2;             // 0 基点, 1 相対, 2 絶対
    double BaseX = 0, BaseY = 0;
    int BaseMark = 0;
    int AngleMode = 0;
    double BaseAngle = 0, CorrectionAngle = 15;
    std::array<int, 3> AutoSaveFlags{{1, 1, 1}};
    double AutoSaveInterval = 600;
    int SaveConfirm = 1;
    QVector<DrawEntry> Draws;
    GridSettings Grid;
    ColorSettings Colors;
    QStringList Paint{QStringLiteral("0")};
    QVector<KeyAssign> Keys;
    std::array<LayerDefault, 256> Layers{};
    QStringList DrawScaleList;
    std::array<int, 3> BarSize{{24, 24, 9}}, BoxSize{{32, 32, 9}};
    int PointSize = 3;
    // Blocks kept as read (cursor, add, comparison and view-scale settings).
    QVector<QPair<QString, QVector<QPair<QString, QStringList>>>> Other;
    bool operator==(const SystemSettings&) const = default;
};

struct CommandName {
    int Number = 0;
    QString Name;
    bool operator==(const CommandName&) const = default;
};

// SystemCmn.vrn.
struct SystemCommonRecord {
    int UserLevel = 1;
    QVector<CommandName> CommandNames;
    bool operator==(const SystemCommonRecord&) const = default;
};

// NorCmdEnv.vrn, kept record by record; the typed views below read it.
struct CommandDefaults {
    mdlRecordFile::RecordFile File;
    QStringList values(const QString& block, const QString& key) const;
    void setValues(const QString& block, const QString& key, const QStringList& values);
};

struct LinePitchEntry {
    int LineType = 0;
    QString Name;
    double Pitch = 0;
};
QVector<LinePitchEntry> LinePitchTable(const CommandDefaults& d);

// DEFHOUSECMDBLOCK: six records of fixed length (base line, its text, its dimension, column,
// wall, other). Before reading, text heights and widths are 5 and the rest 0 or empty; a value is
// taken only when present and numeric, font names as they stand.
struct HouseDefaults {
    static constexpr int kRecords = 6;
    static const char* const kKeys[kRecords];
    static const int kSizes[kRecords];     // 6, 7, 16, 5, 5, 4
    std::array<QStringList, kRecords> Values;
    HouseDefaults();
    double number(int record, int index) const;
    QString text(int record, int index) const;
    static bool isFont(int record, int index);
};
// The "House" list of Settings.ini [SysDefaultSetting], in record order, over the values read.
void ApplyHouseOverride(HouseDefaults& h, const QStringList& flat);
HouseDefaults ReadHouseDefaults(const CommandDefaults& d);

// PipeAutoSystemSetting.ini.
struct WaterFixtureGroup {
    QString Name;
    QStringList Identifications;
    int IndoorOutdoor = 0;
    QString OutdoorType; double OutdoorDiameter = 0, OutdoorHeight = 0;
    QString HeaderType; double HeaderDiameter = 0, HeaderHeight = 0;
    bool operator==(const WaterFixtureGroup&) const = default;
};
struct DrainFixtureGroup {
    QString Name;
    QStringList Identifications;
    QString StartSumpGroup, MiddleSumpGroup, BranchType;
    double Diameter = 0, OutdoorHeight = 0, IndoorHeight = 0;
    bool operator==(const DrainFixtureGroup&) const = default;
};
struct SumpGroup {
    QString Name;
    QStringList Identifications;
    bool operator==(const SumpGroup&) const = default;
};
struct PipeAutoCatalogRecord {
    QVector<WaterFixtureGroup> Water;
    QVector<DrainFixtureGroup> Drain;
    QVector<SumpGroup> Sumps;
    std::array<QString, 6> BasicSumpGroups;   // sewage / rain: 90° bend, both-side, one-side junction
    bool operator==(const PipeAutoCatalogRecord&) const = default;
};
extern const char* const kBasicSumpKeys[6];

SystemSettings& System();
// LAYERBLOCK: the 256 layer defaults (an empty name: no default).
inline std::array<LayerDefault, 256>& LayerDefaults() { return System().Layers; }
// The command names of SystemCmn.vrn in stored order.
QVector<CommandName>& CommandNameList();
QString GetCommandNameById(int number);
using KeyboardAssignTable = QVector<KeyAssign>;
SystemCommonRecord& SystemCommon();
CommandDefaults& CommandDefaultsCommitted();
CommandDefaults& CommandDefaultsEdited();
PipeAutoCatalogRecord& PipeAutoCatalog();

// Readers and writers over a RecordFile; the loaders read from SystemInf.
bool ReadSystemSettings(const mdlRecordFile::RecordFile& f, SystemSettings& s, QString* error = nullptr);
void WriteSystemSettings(mdlRecordFile::RecordFile& f, const SystemSettings& s);
bool ReadSystemCommon(const mdlRecordFile::RecordFile& f, SystemCommonRecord& c);
void WriteSystemCommon(mdlRecordFile::RecordFile& f, const SystemCommonRecord& c);
bool LoadPipeAutoCatalog(const QString& iniPath, PipeAutoCatalogRecord& c);
bool SavePipeAutoCatalog(const QString& iniPath, const PipeAutoCatalogRecord& c);

bool LoadSystemFile(QString* error = nullptr);
bool LoadSystemCommonFile(QString* error = nullptr);
bool LoadCommandDefaults(QString* error = nullptr);

// Kind 0 or 1: System.vrn, then the piping catalogue; -1: SystemCmn.vrn with the command names.
// No message on failure.
bool SaveSystemFiles(int kind);
// With save, NorCmdEnv.vrn is written first (False when that fails); then the edited defaults
// become the committed ones.
bool CommitCommandDefaults(bool save);

// The start-up read of the system information: work kind from the start-up record, System.vrn,
// NorCmdEnv.vrn, the project work file and the Settings.ini system settings. False with the
// start-up message in *message.
bool LoadSystemInfo(QString* message = nullptr);
// The box start-up shows before it ends ("内部エラー").
void ShowStartupError(const QString& message);

extern const QString kSystemInfoInvalid;   // "システム情報が不正です。"
extern const QString kPlanpickInvalid;     // "起動情報(Planpick.ini)が不正です。"

} // namespace mdlSystemFile
