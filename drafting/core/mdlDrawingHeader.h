#pragma once
// The drawing information record every drawing carries: its kind, scale and paper, projection,
// elevation settings, frame name, the state of its 256 layers and its information text.
#include <QString>
#include <QStringList>
#include <array>

class Plotweaver;

namespace mdlDrawingHeader {

constexpr int CurrentHeaderLevel = 106;
// Where the record lives in the drawing's own user area: clear of the integers at 3000/3004.
constexpr int HeaderOffset = 4000;

struct LayerState {
    QString Name;
    short Visible = 1, Selectable = 1, State = 1, Print = 1;
    bool operator==(const LayerState&) const = default;
};

struct DrawingInfoRecord {
    QString Version = QStringLiteral("Ver-%1").arg(CurrentHeaderLevel, 4, 10, QLatin1Char('0'));
    short Kind = 0;
    double Scale = 100;       // denominator of 1:N
    short Paper = 3;          // paper code 1-23
    short Projection = 0;     // 0 base angle 30, 1: 0, 2 the two stored angles
    double ProjectionAngle1 = 30, ProjectionAngle2 = 30;
    QStringList ElevationSettings;
    QString FreeFloorReference;
    QString FrameName;
    std::array<LayerState, 256> Layers{};
    QString Information;      // 図面情報
    double MeterWaterUse = 0; // L/min
    bool operator==(const DrawingInfoRecord&) const = default;
};

// The number after "Ver-", 0 when there is none.
int HeaderVersionNumber(const DrawingInfoRecord& rec);
// False, and the record not to be used, when the drawing holds no readable record.
bool ReadDrawingHeader(::Plotweaver* control, DrawingInfoRecord& rec, int& count, int& flag);
// The caller saves the drawing afterwards.
bool WriteDrawingHeader(::Plotweaver* control, const DrawingInfoRecord& rec, int& count);
// Brings an older record to the current level; a drawing without one gets one, at the scale of
// its draw area.
void UpgradeDrawingHeader(::Plotweaver* control, short kind);

// 256 texts "1"/"0": printed, and shown.
QStringList& LayerPrintFlags();
QStringList& LayerStateList();

// The record's layers into the control and the program's lists, and back.
bool LoadDrawingLayerState(::Plotweaver* control);
// The record's paper and scale into the current drawing settings. A drawing without a record
// keeps the paper and takes the scale of its draw area.
bool LoadCurrentDrawingSettings(::Plotweaver* control);
bool StoreDrawingLayerState(::Plotweaver* control, short a = 0, short b = 0, bool upgraded = false);

}  // namespace mdlDrawingHeader
