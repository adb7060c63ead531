/*
 * Hands the numbers of the selected dimensions one by one to the document's CompDecomp and then
 * has the text elements rebuilt, with the current attributes saved before and restored after.
 */
#include "clsCmdDimDecomp.h"

#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

clsCmdDimDecomp::clsCmdDimDecomp()
    : clsCmdSetPick(265, QStringLiteral("寸法線分解"),
                    {QStringLiteral("分解寸法または分解領域1点目を指定してください"),
                     QStringLiteral("分解領域の2点目(対角点)を指定してください"),
                     QStringLiteral("追加または解除する寸法を指定してください(右ｸﾘｯｸ:確定)")},
                    Dimensions, true)
{
}

bool clsCmdDimDecomp::ExplodeDimensions()
{
    PwDocument* d = doc();
    if (!d)
        return false;
    d->PushAttr();
    bool ok = false;
    try {
        // The numbers are copied before the loop, since decomposing changes the drawing under the
        // selection. An empty selection skips the work and returns false.
        const std::vector<int> list = d->SelectedElements().numbers();
        if (!list.empty()) {
            ok = true;
            // A dimension the control does not take apart is told, not passed over.
            for (int no : list)
                if (!d->CompDecomp(no))
                    ok = false;
            mdlZsh::RecreateTextElements(control());
        }
    } catch (...) {
        ok = false;
    }
    d->PopAttr();
    return ok;
}
