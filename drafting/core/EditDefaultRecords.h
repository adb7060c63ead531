#pragma once
// The general, chamfer and rounding command defaults that the drawing and edit strips start
// from. Kept below the windows so that the strip folder reaches them; the command defaults
// module fills them from NorCmdEnv.vrn.
#include <QString>
#include <array>

namespace mdlCommandDefaults {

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

GeneralDefaultsRecord& GeneralDefaults();
ChamferDefaultsRecord& ChamferDefaults();
RoundDefaultsRecord& RoundDefaults();

}  // namespace mdlCommandDefaults
