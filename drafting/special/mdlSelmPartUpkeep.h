#pragma once
// Keeping placed parts and risers in order: a riser drawn from its record, re-made with the part
// standing on it and restyled by its pipe, a part's base point, a floor-reference marker resolved
// to the riser it stands for, and elements passed through a scratch drawing so that their special
// elements come back as plain figures.
#include "special/mdlSelmPart.h"

#include <QString>
#include <QStringList>
#include <vector>

class Plotweaver;

namespace mdlSelmPartUpkeep {

struct RiserItem {
    QString Text;  // not read by the drawing
    mdlSelmPart::RiserRecord Record;
};

// Draws the riser from one entry (its level the riser's bottom level); the caller writes the record.
bool CreateRiserElement(const RiserItem& item, short code, ::Plotweaver* control, QString& groupName, int& count,
                        std::vector<int>& elmNos);
// The riser re-made under a new name from its record, with the part named on it.
bool ReloadPartGroup(const QString& groupName, ::Plotweaver* control, QString& newName, QString& catalogName);
// The riser's figure takes the style of its pipe; codes 220 and 440 only.
bool RestylePartGroup(const QString& groupName, short code, const mdlSelmPart::RiserRecord& rec,
                      ::Plotweaver* control = nullptr);
// The centre of marker 0.
bool GetPartBasePoint(const QString& groupName, double& x, double& y, ::Plotweaver* control = nullptr);
// mode 2 the free reference (layer 23), 1 the floor above (24), -1 the floor below (25).
bool ResolveFloorReference(int markerElm, mdlSelmPart::RiserRecord& rec, int attrs[4], short& mode, double& height);
// The listed elements (and groups) replaced by plain figures made from them, newest first.
bool CopyElementsToDrawing(int& count, std::vector<int>& elmNos, int groupCount, const QStringList& groups,
                           const std::vector<short>& flags, ::Plotweaver* control, ::Plotweaver* areaFrom,
                           short drawingKind);

}  // namespace mdlSelmPartUpkeep
