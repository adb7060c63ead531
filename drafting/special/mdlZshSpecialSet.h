#pragma once
// Which pipes, parts and risers of a drawing hang together: one table of every special
// element with its record and connection points, searches over it, and the working lists that
// collect the runs of connected elements (breadth first from a start point). The table and the
// lists are program-wide and belong to one command at a time; ClearSpecialSelection drops them.
#include "core/mdlDrawingHeader.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

#include <QString>
#include <QStringList>
#include <vector>

class Plotweaver;
class PwElements;

namespace mdlZshSpecialSet {

enum : short { KindPipe = 0, KindPart = 1, KindRiser = 2 };

struct EndPointList {
    short PointCount = 0;
    std::vector<double> X, Y;
    std::vector<double> Z;     // always 0; only with a kind filter above 2
    std::vector<bool> Done;    // only with a kind filter above 2
};

struct SpecialElementSet {
    std::vector<bool> Done;
    int Count = 0;
    QStringList Names;
    std::vector<int> ElementNos;    // table only
    std::vector<short> Kinds;
    std::vector<short> Codes;       // the group record's type code
    std::vector<mdlSelmPipe::PipeRecord> Pipes;
    std::vector<mdlSelmPart::PartRecord> Parts;
    std::vector<mdlSelmPart::RiserRecord> Risers;  // table only
    std::vector<EndPointList> EndPoints;
    short IsElevation = 0;          // table only
    mdlDrawingHeader::DrawingInfoRecord Header;  // table only
    double StartX = 0, StartY = 0;  // lists only
    int RiserCount = 0;             // table only
    std::vector<int> RiserIndex;    // table only

    void clear();
    // Appends entry i of another set (its table-only fields left out).
    void appendFrom(const SpecialElementSet& from, int i);
};

SpecialElementSet& SpecialTable();
std::vector<SpecialElementSet>& SpecialLists();
int& SpecialListCount();

// mode 0 builds the table (kind filter 3 main-pipe runs only, 4 and 5 every element with pipe
// ends as points, 2 or less parts only get points); 1 selects the entries of a kind (-1 all)
// at the point or along the stroke to (x2, y2); 2 re-reads the named entry; 3 appends the
// entries not yet found that connect at the point to working list listIndex. found is what
// the selection held; the selection is emptied.
bool SearchSpecialElements(::Plotweaver* control, short mode, double x, double y, double z, int& foundCount,
                           PwElements* found, const QString& groupName, short kindFilter, short listIndex,
                           short riserFlag, bool useSecondPoint, double x2, double y2);

// For each riser of the table at the point, the end (0 top, 1 bottom) lying at the level;
// a water riser's record is written back.
void SelectRiserEndAt(::Plotweaver* control, double x, double y, double level);

void ClearSpecialSelection();

// ---- runs (mdlZshSpecialRuns.cpp) ----

// selectionMode 0 main-pipe runs along whole segments, 1 point to point with levels, 2 point to
// point and, with riserFlag, the riser ends met. built False empties the lists and rebuilds the
// table from the control first.
bool CollectSpecialElementLists(::Plotweaver* control, bool built, double x, double y, const QString& excluded,
                                short selectionMode, double z, short riserFlag, double riserLevel);
// listIndex outside 0 … SpecialListCount - 1 takes every list.
bool CollectLiveSpecialGroups(::Plotweaver* control, int listIndex);

// The switches of the riser-run pass by drawing kind; on unless the settings turn them off.
struct RiserRunSettings {
    bool OnPlan = true;
    bool OnElevation = true;
};
RiserRunSettings& CurrentRiserRunSettings();
// Follows every run from the risers (or the first main pipe) so that the run direction is
// written into the records met; water work only.
void MarkPipeRunDirections(::Plotweaver* control = nullptr);

// The connection points of the special elements the elements belong to, with their levels and
// type codes: pipe ends, part marker centres.
bool CollectSpecialGroups(int count, const std::vector<int>& elmNos, int& pointCount, std::vector<double>& xs,
                          std::vector<double>& ys, std::vector<double>& zs, std::vector<short>& codes,
                          ::Plotweaver* control = nullptr);

// A part whose catalogue item is a fixed-length main-pipe piece (定無, 定有).
bool IsFixedMainPiece(const mdlSelmPart::PartRecord& part);

}  // namespace mdlZshSpecialSet
