/*
 * Supplies the prompts, the pick and the explode step to clsCmdDrawPickExplode. The pick admits
 * polylines only, and explode draws each one's segments before deleting it.
 */
#include "clsCmdDrawDmpPoly.h"

#include "data/mdlZsh.h"
#include "plotweaver/PwDocument.h"

namespace {
clsCmdDrawPickExplode::Texts texts()
{
    clsCmdDrawPickExplode::Texts t;
    t.first = QStringLiteral("折線分解する図形または領域1点目を指定して下さい");
    t.second = QStringLiteral("領域2点目を指定して下さい");
    return t;
}
constexpr int kPolyline = 5;
}  // namespace

clsCmdDrawDmpPoly::clsCmdDrawDmpPoly() : clsCmdDrawPickExplode(QStringLiteral("折線分解"), texts()) {}

bool clsCmdDrawDmpPoly::pick(bool keep, const Vd& xs, const Vd& ys)
{
    return PickElementsOfKind(keep, xs, ys, {kPolyline});
}

void clsCmdDrawDmpPoly::explode()
{
    PwDocument* d = doc();
    if (!d)
        return;
    // The numbers are copied first because the loop below adds and deletes elements, and must not
    // depend on the live selection meanwhile.
    Vi polylines;
    const PwElements sel = d->SelectedElements();
    for (int i = 0; i < sel.Count(); ++i)
        if (sel.Item(i).Type() == kPolyline)
            polylines.push_back(sel.Item(i).ElmNo());
    d->PushAttr();
    for (int no : polylines) {
        mdlZsh::ApplyElementAttr(d, no);
        int n = 0;
        Vd x, y;
        const PwElement e = d->ElementByNo(no);
        // The first call asks for 0 points just to learn n, the second fetches them. Four points
        // give three lines.
        e.GetPolyData(n, 0, x, y);
        if (n < 2 || !e.GetPolyData(n, n, x, y))
            continue;
        bool made = true;
        for (int k = 1; k < n && made; ++k)
            made = d->AddLine(x[size_t(k - 1)], y[size_t(k - 1)], x[size_t(k)], y[size_t(k)]) > 0;
        // A polyline whose segments could not all be made is kept.
        if (made)
            d->Delete(1, Vi{no});
    }
    d->PopAttr();
}
