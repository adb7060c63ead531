#pragma once
// What the program adds to the control's dimensions and hatches: their user-area layouts, the
// current dimension attributes, the dimension text of a measured value, re-creating a dimension
// and its snap point. A routine given no drawing works on the active one.
#include <QString>

class PwDocument;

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

}  // namespace mdlZsh2
