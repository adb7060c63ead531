#pragma once
// How the commands and the special-element code look at the drawing's elements and groups:
// element kinds, special-element kinds, geometry and attributes, extents, new element numbers,
// moving with renumbering and breaking parts, hatches and figured lines into plain elements.
// A routine given no drawing works on the active one; none shows a message.
#include <QString>
#include <QStringList>
#include <vector>

class PwDocument;
class PwElement;
class PwElements;
class Plotweaver;

namespace mdlZsh {

using Vd = std::vector<double>;
using Vi = std::vector<int>;

// Element types of the drawing control.
enum : short {
    ElmPoint = 1, ElmLine = 2, ElmCircle = 3, ElmArc = 4, ElmPoly = 5, ElmEllipse = 6, ElmEllipseArc = 7,
    ElmBezier = 8, ElmDimension = 9, ElmString = 10, ElmText = 11, ElmPart = 12, ElmBitmap = 14, ElmHatch = 15,
    ElmGroupRecord = 16, ElmPaint = 17, ElmSpline = 18,
};
// In the selection mask, the members of special elements.
constexpr short MaskSpecialMembers = 19;
// 16-bit user-area marks at byte 0.
constexpr short PartMarkerMark = -100;
constexpr short OldPartLabelMark = 999;
constexpr short JointElementMark = 1;
inline const QString AnglePointMark = QStringLiteral("PART_ANG_POINT");  // at byte 100
inline const QString PartTextMark = QStringLiteral("PART_TEXT");        // at byte 2

// Group kinds.
enum : short { GroupPipe = 0, GroupPart = 1, GroupRiser = 2, GroupNone = -1 };

struct TextStyleRecord {
    double Height2 = 0, Width2 = 0, Pitch2 = 0, LinePitch2 = 0, Angle = 0;
    bool Italic = false, Underline = false;
    short Position = 0;
    QString Font;
    short ArrowType = 0;
    double ArrowSize2 = 0;
    bool FrameFixed = false;
    short FrameType = 0;
    double FrameSize2 = 0;
    short TextColor = 0, FrameColor = 0, ArrowColor = 0;
};

struct ShapeRecord {
    double X[2] = {0, 0};
    double Y[2] = {0, 0};
    short PolyCount = 0;
    Vd PolyX, PolyY;
    double CenterX = 0, CenterY = 0, Radius = 0;
    double StartAngle = 0, EndAngle = 0;  // degrees
    double MidX = 0, MidY = 0;
    double Reserved[3] = {0, 0, 0};
    double PointX = 0, PointY = 0;
    QString Text;
};

struct ElementGeometry {
    short ElementType = 0, Layer = 0, Color = 0, LineType = 0, LineWidth = 0;
    ShapeRecord Shape;
    TextStyleRecord TextStyle;
};

bool GetElementKind(int elmNo, int& kind, PwDocument* pw = nullptr);
// code -1 reads the code from the group's record element.
short GetGroupKind(const QString& groupName, PwDocument* pw = nullptr, int code = -1);
short GetGroupRecordInt(const QString& groupName, short table, short item, PwDocument* pw = nullptr);
// flag -1: risers count too.
bool IsPartCode(int code, short flag = 0);
bool CollectGroupNames(int count, const Vi& elmNos, int& nameCount, QStringList& names, PwDocument* pw = nullptr);
bool IsPartText(int elmNo, PwDocument* pw = nullptr, bool accept999 = false);
bool ReadElementGeometry(PwDocument* pw, int elmNo, short& elementType, ElementGeometry& geo);
bool GetElementAttrRecord(int elmNo, short& elementType, ElementGeometry& geo, PwDocument* pw = nullptr,
                          bool readAttr = true);
void ApplyElementAttr(PwDocument* pw, int elmNo);
bool GetElementEndPoints(int elmNo, double x, double y, double& x1, double& y1, double& x2, double& y2);
bool FindNearestPolySegment(PwDocument* pw, double x, double y, const PwElement& poly, int& segment);
bool GetArcPipeMidPoint(const ElementGeometry& arc, double& angle, double& x, double& y);
// out: min x, min y, max x, max y.
bool GetGroupExtent(PwDocument* pw, const QString& groupName, Vd& extent);
bool GetPickRectangle(PwDocument* pw, double x, double y, Vd& rect);
bool GetNewElementNumbers(int& count, Vi& elmNos, PwDocument* pw = nullptr);
bool MoveElementsAndRenumber(int count, Vi& elmNos, double baseX, double baseY, double scale, PwDocument* pw,
                             double angle, bool targetGiven, double targetX, double targetY, bool flag);
// add: -1 removes from the selection; filter 0 leaves hidden-pipe covers out, 2 takes only them.
bool SelectGroupElementsByType(const QString& groupName, int& count, short add, short filter,
                              PwDocument* pw = nullptr);
bool DecomposePartCopy(PwDocument* pw, int elmNo, int& count, Vi& elmNos, bool copyFirst);
bool DecomposeHatchCopy(PwDocument* pw, int elmNo, int& count, Vi& elmNos, bool copyFirst);
bool ExplodeLineTypeElement(PwDocument* pw, int elmNo, int mode, int& count, Vi& elmNos, bool copyFirst);

// ---- deleting groups and drawings (mdlZshGroups.cpp) ----

// Every member of the group and, with withRecord, its group record element, in one deletion.
bool DeleteGroupWithRecord(PwDocument* pw, const QString& groupName, bool withRecord);
// allTexts False keeps the group's free texts (texts that are not part labels); freeTextsOnly
// then deletes exactly those and leaves the element mask set to texts.
bool DeleteGroupElements(const QString& groupName, bool allTexts, bool withRecord, PwDocument* pw = nullptr,
                         bool freeTextsOnly = false);
// The elements and the whole special elements any of them belongs to.
void DeleteElementsWithGroups(const PwElements& elements, PwDocument* pw = nullptr);
bool DeleteAllElements(PwDocument* pw = nullptr);
// The highest element number the drawing has given, deleted elements included; 0 when none.
int LastElementNumber(PwDocument& doc);
// Those of the numbers still standing, in one deletion (a gone number would refuse it all).
void DeleteLiveElements(PwDocument& doc, const std::vector<int>& numbers);

// ---- naming and styles of special elements ----

// The current special-element attributes, filled by a creator before the style look-up.
struct SpecialAttrRecord {
    short TypeCode = 0;
    short HotWater = 0;
    QString Name;  // catalogue name of a pipe, part name of a part
    short Kind = 0;  // 0-3
    double Diameter = 0;
    short SewerKind = 0;
    short SumpType = 0;
    short SewerValueB = 0;
};
SpecialAttrRecord& CurrentSpecialAttr();

// A style entry as the look-up hands it out.
struct DrawAttrRecord {
    QString Name;
    short MatchMode = 0;       // 1 by catalogue part name, 0 by special element name
    short ElevationMatch = -1; // -1 any drawing, 0 plan, 1 elevation
    short KindMatch = -1;      // -1 any kind
    short ColorMode = 0, LineTypeMode = 0, WidthMode = 0;  // 1 leave the control's value
    short IndividualApplied = 0;  // -1 when an individual entry was applied
    short Layer = 0;
    short Color = 0, LineType = 0, LineWidth = 0, TextColor = 0;
    short Value18 = 0;         // the entry's eighteenth value (a pipe entry's no-division mark)
};

// "<code>_<name><n>" with n one above every number that ends a group named so.
bool MakeSpecialGroupName(const QString& name, int code, PwDocument* pw, QString& groupName);
bool GetSpecialElementStyle(DrawAttrRecord& style);
// The style's colour, line type and width onto the control's current attributes, each unless
// its mode leaves the control's own.
void ApplyStyleLineAttributes(PwDocument& d, const DrawAttrRecord& style);
bool GetSpecialElementStyleIndex(int& index, bool& individual);

}  // namespace mdlZsh

// ---- texts (mdlZshText.cpp) ----
namespace mdlZsh {
// Every one-line string becomes a text with its attributes at drawing scale 1, keeping its group
// and user area (labels stay in their special elements).
bool RecreateTextElements(::Plotweaver* control = nullptr);
// The corners of the box of a text's last line (entries 0-3: lower left, lower right, upper
// right, upper left in the text's own direction).
bool GetTextFrameCorners(int elmNo, std::vector<double>& xs, std::vector<double>& ys, ::Plotweaver* control = nullptr);
// Moves the label point (entry 1) 150 away from the anchor side until the label's box meets none
// of the listed texts; at most 300 moves.
void PlacePipeLengthText(std::vector<double>& xs, std::vector<double>& ys, const QString& label, int count,
                         const std::vector<int>& keepClear, ::Plotweaver* control = nullptr);
// Where a table of an upper block (t0) and a lower block (t1, t2) stands beside a group's figure:
// mode 0 by the angle, 1 above, 2 below; the blocks' reference point codes come out.
void FitTableInView(short mode, const QString& groupName, double angle, const QString& t0, const QString& t1,
                    const QString& t2, double& x, double& y, short& upperPosition, short& lowerPosition,
                    ::Plotweaver* control = nullptr, bool includeAllTexts = false);
// The centre of every pipe of the drawing; the draw area's centre when it has none.
bool FindTablePosition(double& x, double& y, ::Plotweaver* control = nullptr);
int CountOccurrences(const QString& text, const QString& separator);
}  // namespace mdlZsh
