#pragma once
// Picking and selecting as the drafting program thinks of it: whole special elements and tag
// groups instead of single elements, the user's selection mask over every pick, window and
// polygon selections with fixed layer filters, and the choice among overlapping elements at a
// click (candidate cycling). A routine given no control works on the active drawing control.
#include <QString>
#include <QStringList>
#include <vector>

class Plotweaver;
class PwDocument;
class PwElements;

namespace mdlZshSelect {

using Vd = std::vector<double>;
using Vi = std::vector<int>;

// ---- the selection mask ----

// One list: allowed flags (-1 allowed, 0 excluded), values and count.
struct MaskList {
    std::vector<short> Flags;
    std::vector<short> Values;
    short Count = 0;
};
// Lists 0 colours, 1 line types, 2 widths, 3 element kinds (19: special-element members),
// 4 layers (entry 1 stands for 1-5, 11 for 11-15, 6 for 6-10 and 16-20).
struct SelectionMaskRecord {
    MaskList Lists[5];
};
SelectionMaskRecord& SelectionMask();
// Set once the mask has been filled; until then the mask lets everything through.
bool& SelectionMaskReady();
// The names the mask dialog shows for the values of the kinds list, in its order.
const QStringList& SelectionMaskKindNames();

// Fills the mask with every value allowed; start-up calls it once the drawing controls exist.
void LoadLineTypeAndLayerNames();

// ---- element-mask helpers ----

// keep 0 clears the mask first; value2 is used when 0 or more.
void SetElementFilter(short keep, short maskType, short value1, short value2 = -1, PwDocument* pw = nullptr);
void ListSelectableElementTypes(short& count, std::vector<short>& types);
// workKind 0 water, 1 sewer; kind 0 pipes, 1 parts, 2 the sewer third class.
void SetSpecialLayerMask(short keep, short workKind, short kind, short subKind, PwDocument* pw = nullptr);

// ---- widening and filtering ----

// mode 0 completes every group met, 1 keeps only groups lying wholly inside; elmNo >= 1
// widens that one element instead. The collection becomes the selection afterwards.
bool SelectWholeGroup(PwElements& collection, short mode, ::Plotweaver* control = nullptr, int elmNo = 0);
// Filters the selection through the selection mask; collection may be null.
bool ApplySelectionMask(::Plotweaver* control, PwElements* collection, int& count);
// Ungrouped elements in the window, never on the floor reference layers 23-25. crossing > 0
// first takes what crosses that element; minimum >= 0 drops elements whose user value at 0 is
// below it. The count the window selection reported.
int SelectUngroupedInWindow(short append, double x1, double y1, double x2, double y2, ::Plotweaver* control = nullptr,
                            int crossing = 0, int minimum = -1);
// Texts and placed parts in the window, off the piping, part and floor reference layers.
int SelectInWindowFiltered(short append, double x1, double y1, double x2, double y2);
// What lies inside the polylines on the system layer; False (collection untouched) when there
// are none.
bool SelectInsidePolyline(PwElements& collection);

// ---- picking at a point ----

// x and y hold the two corners. widen -1: whole groups; mask -1: through the selection mask;
// masked: with the control's own element mask; layerRefresh: layers selectable as they are
// visible; pointMode: a window picks as at a point. The user's selection and the control's
// pick settings are as before when it returns.
bool SelectAtPoint(const Vd& x, const Vd& y, int& count, PwElements& found, ::Plotweaver* control = nullptr,
                   short widen = 0, short mask = 0, short masked = 0, short layerRefresh = 0, short pointMode = 0);
// Ranks the picked elements by kind and distance from the click; with cycling set and two or
// more ties, starts the choice among them (cycling comes back 0 otherwise). The best element,
// 0 when none.
int SelectCandidate(short keep, double x, double y, int count, const Vi& elements, short& cycling,
                    ::Plotweaver* control = nullptr);
// 1 shows the next candidate, 2 accepts the one shown, -1 cancels. True after an acceptance.
bool CycleCandidateHighlight(short mode);
void MarkCandidateOutline(int elmNo, short colour);

// The open choice.
int CandidateCount();
int CurrentCandidateIndex();
std::vector<Vi> Candidates();
// Set on acceptance: the candidate's only element, else its first line or arc, else -1.
int AcceptedElement();
// Makes the open choice the one the drawing window routes clicks to.
void RegisterCandidateRelay();

inline const QString CandidateGuidance =
    QStringLiteral("候補を選択してください(左クリック：切り替え　右クリック：確定) ");

// Palette colours of the choice.
constexpr short CandidateColour = 13;
constexpr short CurrentCandidateColour = 11;

}  // namespace mdlZshSelect
