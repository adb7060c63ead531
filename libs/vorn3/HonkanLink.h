#pragma once
// Chains the parts of a drawing into pipe routes: the part that continues each part at its end
// point and the one before it at its start point, the direction each part is walked and its
// route number. The links are the text output run's own and are not saved.
#include <QHash>
#include <QList>
#include <QString>

class PART;
class QWidget;

struct PartLink {
    QString routeno;      // "%i" of the route; empty until visited
    int reverse = 0;      // the part's reference points are taken in reverse order
    PART* next = nullptr; // linked at this part's end point
    PART* prev = nullptr; // linked at this part's start point
    bool swapped = false; // the reference points were already turned to the route's order
};
using PartLinks = QHash<PART*, PartLink>;

// Sets PRM.KANHIT to 50 and starts a route at every part that no earlier route reached; plan
// symbols ("平面_…") are never linked. window and pick are accepted and not used.
void HonkanLink(QWidget* window, const QList<PART*>& parts, PART* pick, PartLinks& links);
// Links the neighbours of part within parts and follows each new link.
void linkPartNeighbours(QWidget* window, const QList<PART*>& parts, PART* part, int route, PartLinks& links);
