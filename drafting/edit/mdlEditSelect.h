#pragma once
// The figure selection every edit command shares: a click or a window through the element
// filter of the command's strip, widened to whole groups, never on the floor reference layers.
#include <vector>

class PwDocument;

namespace mdlEditSelect {

// The strip's filter buttons in their order.
enum Filter : short { Texts = 0, Parts = 1, Figures = 2, All = 3, Fixtures = 4, MainPipes = 5 };

// Picks closer than this are a click, not a window; a second corner this close is refused.
constexpr double MinWindow = 0.25;

// 0 touching, 1 wholly inside: a click always touches; a window dragged to the right takes what
// lies wholly inside, swapped when the user reverses the rule.
int WindowMode(const PwDocument& doc, double x0, double y0, double x1, double y1);

// Selects the window through the filter and widens to groups; the selection is left as found.
// The control's mask, lock and selection mode are as before when it returns.
// mode 0 or 1 instead of the window's own (-1).
std::vector<int> SearchFiltered(PwDocument& doc, short filter, double x0, double y0, double x1, double y1,
                                int mode = -1);

// keep False: the selection becomes the filtered window less the excluded layers. keep True:
// selected figures under the window are deselected, unselected ones go to picks only (the
// caller adds one through the candidate choice). systemLayer also leaves out layer 27.
bool SelectFilteredWindow(PwDocument& doc, short filter, bool keep, double x0, double y0, double x1, double y1,
                          std::vector<int>& picks, bool systemLayer = false, int mode = -1);

}  // namespace mdlEditSelect
