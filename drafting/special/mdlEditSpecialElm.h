#pragma once
// Putting special elements right after the drawing control edited them without knowing what
// they are: records of moved, rotated and scaled pipes and parts, remains of trimmed pipes,
// sewer end points, drawing order of covers, broken groups (with the drawing check log), and
// copies regrouped into special elements of their own with upright part labels.
// A null control means the active drawing control; nothing here asks the user anything.
#include <QString>
#include <vector>

class Plotweaver;

namespace mdlEditSpecialElm {

// The drawing check log, "<SystemInf>/図面エラー.log".
inline const QString DrawingCheckLog = QStringLiteral("図面エラー");
inline const QString HiddenFixtureRemoved = QStringLiteral("非表示の配管器具が発生したので自動で削除しました");
inline const QString ProjectOpenCheckpoint = QStringLiteral("プロジェクト開く");

// The scale held in the records of the special elements among the elements, times the factor.
bool ScaleSpecialRecords(int count, const std::vector<int>& elmNos, double factor, ::Plotweaver* control = nullptr);
// Base point and angle (from the angle marker) of the parts among the elements; plan drawings only.
bool UpdateMovedPartRecord(int count, const std::vector<int>& elmNos, ::Plotweaver* control = nullptr);
// Loose points and the remains of pipe groups that lost their axis, on layers 1-10.
bool DeleteOrphanPipeRemains(::Plotweaver* control = nullptr);
// One end point at each axis end of every sewer pipe (code 300); sewer work only.
bool RestoreSewerPipeEndPoints(::Plotweaver* control = nullptr);
// Loose paints, then loose bitmaps, to the back keeping their order; the floor references
// behind them.
bool SendPaintElementsToBack(::Plotweaver* control = nullptr);
// Deletes broken groups of the active drawing; the first hidden piping fixture removed while a
// command other than undo and redo runs is logged. The label is the caller's checkpoint.
void CheckDrawingGroups(const QString& checkpoint);
void DeleteEmptyGroupRecords(::Plotweaver* control = nullptr);
bool DeleteRisersAt(double x, double y, ::Plotweaver* control = nullptr);
// The five selection-mask lists as presets in SpcSettings.ini [マスク設定].
bool SaveMaskPresets();
bool LoadMaskPresets();

// ---- copies (mdlEditSpecialCopy.cpp) ----

// After the control copied elements (every element numbered above lastBefore is a copy):
// each copied pipe, part and riser gets a group of its own with a new name and record
// (rotation, mirror and scale carried in), part labels upright; the list becomes the copies
// as they now are. mirror -1 when the copy mirrors.
bool RegroupCopiedSpecialElements(int& count, std::vector<int>& elmNos, int lastBefore, double rotation,
                                  double scale, short mirror, ::Plotweaver* target = nullptr,
                                  ::Plotweaver* source = nullptr);
// The part labels (text position 4) among the elements re-made upright in the group; the
// renumbered labels replace theirs in the list.
bool CopyPartLabels(int count, std::vector<int>& elmNos, const QString& groupName, ::Plotweaver* control = nullptr);
// With mirrorFix, a mirrored or upside-down part is copied over mirrored in place first.
bool RebuildPartLabels(const QString& groupName, ::Plotweaver* control = nullptr, bool mirrorFix = true);

// ---- decomposition (mdlEditSpecialDecompose.cpp) ----

// Names of the ordinary layers the piping layers move to.
inline const QString PipeLayerName = QStringLiteral("管");
inline const QString FixtureLayerName = QStringLiteral("器具");
inline const QString SumpLayerName = QStringLiteral("桝");

// The special elements become plain figures: records and markers go, the drawing under each
// hidden-pipe cover is cut away by drawing order, piping layers move to "管", "器具" and "桝"
// (namedLayers, which clears toCurrentLayer) or to the current layer, invisible elements go.
void DecomposeSpecialElements(::Plotweaver* control, bool keepGroups, bool& toCurrentLayer, bool joinAndExplode,
                              bool namedLayers);

}  // namespace mdlEditSpecialElm
