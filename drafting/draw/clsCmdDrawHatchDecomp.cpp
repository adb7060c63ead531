/*
 * Supplies the texts, the element filter and the final action for turning hatchings into plain
 * elements, while the base class runs the steps. pick gathers elements of type 15, and explode
 * hands each selected number to the document's HatchDecomp.
 */
#include "clsCmdDrawHatchDecomp.h"

#include "mdlFillPick.h"
#include "plotweaver/Plotweaver.h"

namespace {
clsCmdDrawPickExplode::Texts texts()
{
    clsCmdDrawPickExplode::Texts t;
    t.first = QStringLiteral("ハッチング分解する図形を指定してください");
    t.second = QStringLiteral("終点を指定してください");
    t.keyInputAtStart = false;
    t.emptyWindowRestarts = false;
    t.restartAtStep0 = true;
    t.enterExplodes = true;
    t.keyInputForWindow = true;
    return t;
}
}  // namespace

clsCmdDrawHatchDecomp::clsCmdDrawHatchDecomp() : clsCmdDrawPickExplode(QStringLiteral("ﾊｯﾁﾝｸﾞ分解"), texts()) {}

bool clsCmdDrawHatchDecomp::pick(bool keep, const Vd& xs, const Vd& ys)
{
    return mdlFillPick::SelectFigureElements(control(), keep, xs, ys, {15}, picked_);
}

void clsCmdDrawHatchDecomp::explode()
{
    PwDocument* d = doc();
    if (!d)
        return;
    // The numbers are copied out first, so the decomposing loop does not depend on a selection
    // whose elements are being replaced.
    Vi hatchings;
    const PwElements sel = d->SelectedElements();
    for (int i = 0; i < sel.Count(); ++i)
        hatchings.push_back(sel.Item(i).ElmNo());
    for (int no : hatchings)
        d->HatchDecomp(no, false, false, 0, 0);
}
