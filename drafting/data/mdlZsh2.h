#pragma once
// What the program adds to the control's dimensions and hatches: their user-area layouts, the
// current dimension attributes, the dimension text of a measured value, re-creating a dimension
// and its snap point. A routine given no drawing works on the active one.
#include <QString>
#include <QStringList>

class PwDocument;
class Plotweaver;
class QComboBox;
class QIcon;
class QLineEdit;
class QWidget;
namespace pctl { class SpreadGrid; }

namespace mdlZsh2 {

struct DimensionAttrRecord {
    double TextHeight = 0, TextWidth = 0, TextDist = 0, TextPitch = 0;
    QString TextFont;
    short TextItalic = 0;
    QString ToleStr1, ToleStr2;
    QString BeforeStr, AfterStr;
    short Decimals = 0;
    short RndType = 0;      // 0 half up, 1 cut, 2 up
    short TextSepType = 0;  // 0 none, 1 ",", 2 blank
    short ZeroSup = 0;
    short RadiusMark = 0, DiameterMark = 0, FilletMark = 0;
    short AngleMode = 0;
    short Unit = 2;         // 0 m, 1 cm, 2 mm
    short UnitShown = 0;
    short LeadingZeroSup = 0;
    short ArrowType = 0;
    double ArrowSize = 0, SlineDist = 0, SlineOver = 0;
    short SlineS = 0, SlineE = 0;
    short TextColor = 0;
    short ArrowColor = 0, ArrowLnType = 0, ArrowLnWidth = 0;
    short SlineColor = 0, SlineLnType = 0, SlineLnWidth = 0;
    QString LayerName;
    QString ValueText;
    double TextAngle = 0;
};

// The current dimension attributes that the dimension commands format from.
DimensionAttrRecord& DimSettings();

bool WriteDimensionUserArea(int elmNo, const DimensionAttrRecord& rec, PwDocument* pw = nullptr);
bool ReadDimensionUserArea(int elmNo, DimensionAttrRecord& rec, PwDocument* pw = nullptr);
bool WriteHatchUserArea(int elmNo, const QString& patternName, double angle, double scale, PwDocument* pw = nullptr);
bool ReadHatchUserArea(int elmNo, QString& patternName, double& angle, double& scale, PwDocument* pw = nullptr);
void ReadDimensionDefaults(PwDocument* pw, int elmNo);
// kind is the element's dimension kind plus one (a chamfer is formatted as 8).
QString FormatDimensionValue(const DimensionAttrRecord& rec, int kind, double x1, double y1, double x2, double y2,
                             PwDocument* pw = nullptr);
bool ParseDimensionText(int elmNo, short& unit, short& unitShown, QString& valueText, double& x1, double& y1,
                        double& x2, double& y2, short& leadingZero, PwDocument* pw = nullptr);
int RecreateDimension(int elmNo, QString& text, PwDocument* pw, bool replacePoints, double x1, double y1, double x2,
                      double y2, bool ownText);
bool GetDimensionGeometry(int elmNo, double& x, double& y, PwDocument* pw = nullptr);

// ---- grid suspension, layers, Settings.ini values and dialog helpers (mdlZsh2Utility.cpp) ----

// -1 suspends grid snapping, 1 ends the suspension, 2 puts the kept flag back and stays
// suspended, 0 keeps the flag as it is now for the end. Process-wide, whatever the control.
bool SetGridSuspend(short mode, ::Plotweaver* control = nullptr);
bool ApplyDragLimitOption(int count, ::Plotweaver* control = nullptr);

// strict: only layer 0 and layers 50 and above.
bool IsFreeLayer(int layer, bool strict);
// Layers 1, 6 and 11 stand for ranges: their name loses its last character.
bool IsExportLayer(int layer, QString& name);
bool FindCurrentLayer(QString& name, bool& current, bool& display, bool& flag3, PwDocument* pw, int& layer);
// mode 0 starts with "カレント", 1 with an empty entry, 2 with none.
bool FillLayerCombo(QComboBox* combo, short mode, bool lengthLayerToo);
bool ResetSystemLayerNames(PwDocument* pw);

// Settings.ini: mode 0 reads into folder / value, 1 writes it ("" when the write failed).
QString AccessDialogDirectory(short mode, const QString& section, QString& folder);
QString AccessNormalEndFlag(short mode, QString& value);
// Empty keys are passed over (callers leave a spare empty entry at the end).
bool RemoveIniKeys(const QString& path, const QString& section, const QStringList& keys);

// Backspace (8) and Delete (46) in a numeric box next to a leading "-".
bool HandleNumberEditKey(QLineEdit* box, int keyCode);
void SelectComboItem(QComboBox* combo, const QString& text);
// Items "1"-"13" with the pictures of line types 0-12.
void AddLineTypeItems(QComboBox* combo);
// The item of the work settings' chain line type (position -1) or the given 1-based position
// takes the picture; nothing when the work settings name no such type.
void FillLineTypeCombo(QComboBox* combo, int position, const QIcon& picture);
void CloseIme(QWidget* control);
void FocusInputBox();
void HighlightActiveGridRow(pctl::SpreadGrid* grid);
void ClosePopupPanel();
// control nullptr: every drawing control of the drawing window.
void ApplyDrawingDisplayDefaults(::Plotweaver* control, short kind);
void SplitRgb(long long colour, int& red, int& green, int& blue);
bool ReapplySelection(::Plotweaver* control = nullptr);

// ---- number texts and dialog codes ----

// Cuts a number text to n decimals (n -1: whole units, -2: tens) and rounds its last digit to a
// half step; the text is also left in the argument.
QString FormatFixedDecimals(QString& text, short n);
QString GetDecimalFormat(short decimals, bool optionalDigits = false);
QString GetDoubleLineTypeName(short index);
short GetDoubleLineTypeIndex(const QString& name);
// direction 0: stored code to option, 1: option to stored code.
short ConvertTextPositionCode(short direction, short value);

}  // namespace mdlZsh2
