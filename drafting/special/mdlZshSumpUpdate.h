#pragma once
// The sewer recomputation: the network of sumps and sewer pipes of the current drawing, the
// numbering pass, the depth pass and the level texts of one sump.
#include "mdlSelmPart.h"
#include "mdlZshSump.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace mdlZshSumpUpdate {

struct NetworkLists {
    QStringList SumpNames;
    QVector<mdlSelmPart::PartRecord> Sumps;
    QVector<short> SumpCodes;
    QVector<mdlZshSump::PipeLink> Pipes;
    QVector<int> EndPipes;
};
// Replaced as a whole by each successful collection.
NetworkLists& CurrentNetwork();

// True when at least one sewer pipe was collected; the lists are emptied otherwise.
bool CollectSewerNetwork();
// Appends an automatic point (a minimal sump) at every pipe end that has no sump.
bool AddMissingSumpPoints(int pipeCount, const QVector<mdlZshSump::PipeLink>& pipes, int& sumpCount,
                          QStringList& sumpNames, QVector<mdlSelmPart::PartRecord>& sumps);

// The completion (竣工) drawings are the open phase: depths stay, only levels follow them.
bool CompletionDrawingsActive();

bool NumberSumpsAndPipes();
bool ComputeSumpDepths();
// The depth at the first sump of a run that starts at an intermediate sump.
double GetRunStartDepth(const mdlSelmPart::PartRecord& first, double x1, double y1, double x2, double y2,
                        short routeNo, const QVector<mdlSelmPart::PartRecord>& sumps,
                        QVector<mdlZshSump::PipeLink>& pipes);

// Texts of one sump in the order of the sump information (bore, ground level, ground elevation,
// depth in/out, invert levels in/out and from the datum, shown depth, shown invert, dialog
// depth, step, drop, drop-sump drop, drop and fall, earth covers, mud store, seal water depth).
enum SumpText {
    TxtBore, TxtGround, TxtGroundElevation, TxtDepthIn, TxtDepthOut, TxtInvertIn, TxtInvertOut, TxtInvertInDatum,
    TxtInvertOutDatum, TxtDepthShown, TxtInvertShown, TxtDepthDialog, TxtStep, TxtDrop, TxtDropSumpDrop,
    TxtDropAndFall, TxtCoverShown, TxtCoverIn, TxtCoverOut, TxtMud, TxtSeal, SumpTextCount
};
using SumpLevelTextList = std::array<QString, SumpTextCount>;
SumpLevelTextList& SumpLevelTexts();
void BuildSumpLevelTexts(const mdlSelmPart::PartRecord& sump, bool labelCall);

}  // namespace mdlZshSumpUpdate
