#pragma once
// The user's system settings in Settings.ini [SystemSetting], [SysDefaultSetting] and
// [CurrentPrintSetting]. The values System.vrn also holds (snap, base point, angle, backup,
// colours, grid, button sizes) live in mdlSystemFile::System(); Settings.ini overrides them.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace mdlSystemSettings {

struct SystemSettingsValues {
    int SelectPoly = 0;          // 0 通常選択, 1 点列一部, 2 点列全体
    int AddSel = 0;              // 1 add/remove after every first selection
    int SelModeLRReverse = 0;
    int SnapSwitch = 1;
    double DragStepAngle = 15;
    int CursorType = 0;          // 0 crosshair, 1 cross
    int CursorSize = 20;
    double Zoom = 1.2;
    int ViewZoomMode = 0;
    int GridPresetCount = 0, GridSelected = 0;
    double OffSetMoveX = 0, OffSetMoveY = 0;
    int DragSimpleDisp = 0, DragSimpleCount = 100;
    QStringList NorCmd, House, Corner, Fillet;   // [SysDefaultSetting]
    QStringList PrintLineWidth;                  // [CurrentPrintSetting] LineWidth
    QString PreSaveStep;                         // [SystemSetting] SaveBeforeStep
};
using SystemSettingsRecord = SystemSettingsValues;
SystemSettingsValues& Values();
// 1: after a pick further picks add or remove elements until the confirm button; 0: a selection
// goes straight on.
inline int& SelectionAddMode() { return Values().AddSel; }

// The three selection values taken together, as the selecting commands read them.
struct SelectionSettings {
    int SelectPoly = 0;
    int AddSel = 0;
    int SelModeLRReverse = 0;
};
SelectionSettings GetSelectionSettings();

// [SysDefaultSetting] "Corner" (chamfer) and "Fillet" (rounding; the first length is the radius).
struct CornerDefaults {
    int Mode = 0;                 // chamfer: 0 face dimension, 1 side dimensions
    double Length1 = 5, Length2 = 5, Length3 = 5;
    int Cut1 = 1, Value1 = 0;     // 1 cut the first figure, 0 keep it
    int Cut2 = 1, Value2 = 0;
};
using FilletDefaults = CornerDefaults;
CornerDefaults GetCornerDefaults();
FilletDefaults GetFilletDefaults();
void SetCornerDefaults(const CornerDefaults& c);
void SetFilletDefaults(const FilletDefaults& f);

// Reads the keys that are present; a missing or malformed key keeps what System.vrn gave.
void LoadSystemSettings();
// part 6: the grid keys only; any other value: every key.
bool SaveSystemSettings(int part = 0);

// Settings.ini [バックアップ] 通常終了: "0" while running, "1" after an orderly end.
QString ReadNormalEndFlag();
bool WriteNormalEndFlag(const QString& value);

// Keeps the drawing's base point (base mode on) and hands it to the active drawing control.
void SetBasePointApplier(std::function<void(double x, double y)> applier);
void SetBasePoint(double x, double y);
bool& KeepBaseAtPaperOrigin();

QString DwgConverterPath();
bool SetDwgConverterPath(const QString& path);

} // namespace mdlSystemSettings
