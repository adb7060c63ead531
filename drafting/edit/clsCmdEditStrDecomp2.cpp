/*
 * Takes the selected texts apart with CompDecomp, ungroups the pieces and replaces each piece of
 * type 10 with a plain text. It finds the pieces by element number with the helpers of
 * clsCmdEditStrDecomp. The current attributes are changed on the way, so the whole run lies
 * between PushAttr and PopAttr.
 */
#include "clsCmdEditStrDecomp2.h"

#include "clsCmdEditStrDecomp.h"

#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

clsCmdEditStrDecomp2::clsCmdEditStrDecomp2()
    : clsCmdSetPick(272, QStringLiteral("文字列分解"),
                    {QStringLiteral("分解文字列または分解領域1点目を指定してください"),
                     QStringLiteral("分解領域の2点目(対角点)を指定してください"),
                     QStringLiteral("追加または解除する文字列を指定してください(右ｸﾘｯｸ:確定)")},
                    Texts, true)
{
}

bool clsCmdEditStrDecomp2::ExplodeCompositeTexts()
{
    PwDocument* d = doc();
    if (!d)
        return false;
    d->PushAttr();
    bool result = false;
    try {
        const std::vector<int> list = d->SelectedElements().numbers();
        if (!list.empty()) {
            const int current = clsCmdEditStrDecomp::CurrentLayerNumber(*d);
            for (int t : list) {
                int e = t;
                // The text leaves its group before it is taken apart, and e follows the number
                // SetGroup returns.
                if (!d->ElementByNo(t).GetGroup().isEmpty()) {
                    const int no = d->SetGroup(t, QString());
                    if (no > 0)
                        e = no;
                }
                // Must be read after the ungrouping above: a text given a new number there would
                // otherwise be counted among its own pieces.
                const int last = clsCmdEditStrDecomp::LastNumber(*d);
                d->CompDecomp(e);
                std::vector<int> strings;
                for (int piece : clsCmdEditStrDecomp::PiecesAfter(*d, last)) {
                    const int no = d->SetGroup(piece, QString());
                    PwElement p = d->ElementByNo(no > 0 ? no : piece);
                    int c = 0, lt = 0, w = 0, layer = 0;
                    double v = 0;
                    p.GetAttr(c, lt, w, v, layer);
                    if (layer == 21 || layer == 22)
                        p.SetAttr(c, lt, w, current);
                    // Strings are only collected here and replaced in a second loop, once all
                    // pieces have their final number and layer.
                    if (p.Type() == 10)
                        strings.push_back(p.ElmNo());
                }
                for (int s : strings) {
                    // The new text takes over the piece's attributes, and only then are frame and
                    // underline switched off; in the other order they would be loaded again.
                    mdlZsh::ApplyElementAttr(d, s);
                    d->TextFrameType(0);
                    d->TextUnderLine(false);
                    double x = 0, y = 0;
                    QString text;
                    d->ElementByNo(s).GetStringData(x, y, text);
                    d->AddString(1, {x}, {y}, text);
                    d->Delete(1, {s});
                }
            }
            if (::Plotweaver* pw = control())
                pw->ReDraw();
            result = true;
        }
    } catch (...) {
        result = false;
    }
    // Runs after an exception and for an empty selection too, where the result stays false.
    d->PopAttr();
    return result;
}
