#pragma once
// Typed records over the command defaults of NorCmdEnv.vrn, and the services that put the
// current text, dimension and line-scale settings into a drawing control.
//
// The records are the program's working defaults: the defaults dialog edits them,
// StoreCommandDefaultRecords() writes them into the edited copy of the file's records and
// mdlSystemFile::CommitCommandDefaults() saves and commits that copy.
//
// Record layouts (values separated by "#"):
//   DEFTEXTBLOCK  TXTATTR  height, width, character pitch, line pitch, angle, italic, underline,
//                          vertical, base point, font
//                 ARWATTR  leader arrow shape, leader arrow size
//                 FRMATTR  fixed frame height, frame shape, frame height
//                 BSATTR   text, frame and leader (colour, line type, width), pop-in, gap to the
//                          line, leader points, layer, all in text colour, underline of the
//                          underlined leader text, keep last values
//   DEFDIMBLOCK   DATA     the fields of DimDefaultsRecord in declaration order
//   DEFNORCMDBLOCK DATA    the fields of GeneralDefaultsRecord in declaration order
//   DEFFILLETBLOCK DATA    chamfer mode, length 1, length 2, line 1, line 2, radius, line 1, line 2
//   DEFPITCHBLOCK  LINECNT, LINETYPE, LINENAME, LINEPITCH
// A missing, non-numeric or out-of-range value leaves the field at its default.
#include "core/TextSettingsRecord.h"
#include "settings/mdlSystemFile.h"

#include <QString>
#include <QVector>
#include <array>

class PwDocument;

namespace mdlCommandDefaults {

struct DimDefaultsRecord {
    double TextHeight = 2.5, TextWidth = 2.5, TextPitch = 0;
    QString TextFont = QStringLiteral("ＭＳ ゴシック");
    short TextItalic = 0;
    QString ToleStr1, ToleStr2, BeforeStr, AfterStr;
    short Decimals = 0;          // -5 to 5
    short RndType = 0;           // 0 四捨五入, 1 切捨て, 2 切上げ
    short TextSepType = 0;       // 0 無し, 1 カンマ, 2 スペース
    short ZeroSup = 0, RadiusMark = 1, DiameterMark = 1, FilletMark = 1;
    short AngleMode = 0;         // 0-3
    double TextDist = 1;
    short Unit = 2;              // 0 m, 1 cm, 2 mm
    short UnitShown = 0, LeadingZeroSup = 0;
    short ArrowType = 1;         // 0-11
    double ArrowSize = 2;
    short ArrowLnType = 0, ArrowLnWidth = 0;
    double SlineDist = 1, SlineOver = 1;
    short SlineS = 1, SlineE = 1;
    short TextColor = 0, ArrowColor = 0, SlineColor = 0;
    short SlineLnType = 0, SlineLnWidth = 0;
    double ParallelDist = 7;
    QString LayerName;
    short Mode = 0;              // 0 水平, 1 垂直, 2 フリー
    short AllColours = 0;
    double SlineAngle = 0;       // degrees
    short FreeAngle = 0;
    short KeepLastValues = 0;
    bool operator==(const DimDefaultsRecord&) const = default;
};

// The words of the current dimension settings that mdlZsh2::DimensionAttrRecord does not hold.
struct DimSettingsExtra {
    double ParallelDist = 7;
    short Mode = 0;
    short AllColours = 0;
    short FreeAngle = 0;
    short KeepLastValues = 0;
    bool operator==(const DimSettingsExtra&) const = default;
};

struct GeneralDefaultsRecord {
    QString WidthLineName;
    short CentreColour = 0;
    QString CentreLayer;
    short CentreLineType = 0;    // 0-12
    double CentreOvershoot = 0;
    short PolygonCorners = 3;
    short PolygonMode = 0;       // 0 頂点, 1 辺
    QString HatchName;
    double HatchScale = 1, HatchAngle = 0;
    short HatchMode = 0;         // 0 図形, 1 領域, 2 点列
    short HatchColour = 0, PaintColour = 0;
    short PaintMode = 0;
    double PartScale = 1;
    short PartPopIn = 0;
    double LinePartScale = 1;
    short LinePartPopIn = 0;
    short RegionPartPopIn = 0;
    std::array<short, 3> MovePopIn{};                // parallel, mirror, rotating
    std::array<double, 3> MoveScale{{1, 1, 1}};
    std::array<short, 4> CopyPopIn{};                // parallel, mirror, rotating, continuous
    std::array<double, 4> CopyScale{{1, 1, 1, 1}};
    short PopOutPopIn = 0;
    short PopOutMode = 0;        // 0 移動, 1 削除
    double PopOutScale = 1;
    short DivisionMode = 0;      // 0 by angle, 1 by spacing
    short DivisionCount = 2;
    short MaskTrim = 0;
    short MaskKind = 0;          // 0 文字, 1 部品, 2 図形, 3 全て, 4 配管器具
    short CornerStart = 0;       // 0 角丸め, 1 C面取り
    short ShowBasePoints = 0;
    // DWG, DXF, JWW, JWC, JWK, SFC, P21, images, PDF.
    std::array<short, 9> Preview{};
    short DragSimple = 0;
    int DragSimpleCount = 100;
    short KeepLastValues = 0;
    bool operator==(const GeneralDefaultsRecord&) const = default;
};

struct ChamferDefaultsRecord {
    short Mode = 0;              // 0 面寸法, 1 辺寸法
    double Length1 = 5, Length2 = 5;
    short Line1 = 1, Line2 = 1;  // 0 残す, 1 切り取り
    bool operator==(const ChamferDefaultsRecord&) const = default;
};

struct RoundDefaultsRecord {
    double Radius = 5;
    short Line1 = 1, Line2 = 1;
    bool operator==(const RoundDefaultsRecord&) const = default;
};

using LinePitchList = QVector<mdlSystemFile::LinePitchEntry>;

// The program's records.
DimDefaultsRecord& DimDefaults();
DimSettingsExtra& DimExtra();          // with mdlZsh2::DimSettings()
GeneralDefaultsRecord& GeneralDefaults();
ChamferDefaultsRecord& ChamferDefaults();
RoundDefaultsRecord& RoundDefaults();
LinePitchList& LinePitchTable();

// Readers and writers over one copy of the file's records.
TextSettingsRecord ReadTextDefaults(const mdlSystemFile::CommandDefaults& d);
void WriteTextDefaults(mdlSystemFile::CommandDefaults& d, const TextSettingsRecord& r);
DimDefaultsRecord ReadDimDefaults(const mdlSystemFile::CommandDefaults& d);
void WriteDimDefaults(mdlSystemFile::CommandDefaults& d, const DimDefaultsRecord& r);
GeneralDefaultsRecord ReadGeneralDefaults(const mdlSystemFile::CommandDefaults& d);
void WriteGeneralDefaults(mdlSystemFile::CommandDefaults& d, const GeneralDefaultsRecord& r);
void ReadCornerDefaults(const mdlSystemFile::CommandDefaults& d, ChamferDefaultsRecord& chamfer, RoundDefaultsRecord& round);
void WriteCornerDefaults(mdlSystemFile::CommandDefaults& d, const ChamferDefaultsRecord& chamfer,
                         const RoundDefaultsRecord& round);
void WriteLinePitchTable(mdlSystemFile::CommandDefaults& d, const LinePitchList& table);

// Fills the records from the committed command defaults and starts the current text and
// dimension settings from them.
void LoadCommandDefaultRecords();
// Writes the records into the edited command defaults (before CommitCommandDefaults).
void StoreCommandDefaultRecords();

// DimDefaults into mdlZsh2::DimSettings() and DimExtra(), all but the keep-last-values option
// and the user value text.
void CopyDimDefaultsToSettings();

// LineScale := the pitch of the control's LineType in LinePitchTable(); 1 when the type has no
// entry or its pitch is not a positive number.
void ApplyLineScale(PwDocument* pw);
// TextDefaults() into the control's current text properties; none = the active control.
void ApplyTextDefaults(PwDocument* pw = nullptr);
// TextSettings() into the active control's current text properties, frame and leader line type
// and width taken from its line attributes.
void ApplyLineAttrToText();
// The same for a given control.
void ApplyTextCommandSettings(PwDocument* pw);
// mdlZsh2::DimSettings() into the control's current dimension properties.
void ApplyDimDefaults(PwDocument* pw);

} // namespace mdlCommandDefaults
