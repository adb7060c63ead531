/*
 * Explodes the selected texts one by one and tidies up the pieces. The document's last element
 * number is noted before each explode, and elements numbered above it afterwards are taken as that
 * text's pieces. Each piece leaves its group and is then put on a suitable layer. The static
 * helpers are also used by clsCmdEditStrDecomp2.
 */
#include "clsCmdEditStrDecomp.h"

#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

namespace {
bool lengthTextLayer(int layer) { return layer == 21 || layer == 22; }
}  // namespace

clsCmdEditStrDecomp::clsCmdEditStrDecomp()
    : clsCmdSetPick(248, QStringLiteral("文字列分解"),
                    {QStringLiteral("分解文字列または分解領域1点目を指定してください"),
                     QStringLiteral("分解領域の2点目(対角点)を指定してください"),
                     QStringLiteral("追加または解除する文字列を指定してください(右ｸﾘｯｸ:確定)")},
                    Texts, false)
{
}

int clsCmdEditStrDecomp::LastNumber(PwDocument& d) { return mdlZsh::LastElementNumber(d); }

std::vector<int> clsCmdEditStrDecomp::PiecesAfter(PwDocument& d, int last)
{
    std::vector<int> out;
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).ElmNo() > last)
            out.push_back(all.Item(i).ElmNo());
    return out;
}

// The number is looked up again by the name of the current layer; the number from the first call
// serves only when that lookup fails.
int clsCmdEditStrDecomp::CurrentLayerNumber(PwDocument& d)
{
    QString name;
    bool cur = false, disp = false, f3 = false;
    int no = 0;
    mdlZsh2::FindCurrentLayer(name, cur, disp, f3, &d, no);
    int number = 0;
    bool active = false, visible = false, select = false;
    if (d.GetLayerNameInfo(name, number, active, visible, select))
        return number;
    return no;
}

bool clsCmdEditStrDecomp::ExplodeTexts()
{
    PwDocument* d = doc();
    if (!d)
        return false;
    const std::vector<int> list = d->SelectedElements().numbers();
    if (list.empty())
        return false;
    const int current = CurrentLayerNumber(*d);
    bool all = true;
    for (int t : list) {
        // Pieces are only what the explode appended: a refused explode has none.
        const int last = LastNumber(*d);
        int c = 0, lt = 0, w = 0, textLayer = 0;
        double p = 0;
        d->ElementByNo(t).GetAttr(c, lt, w, p, textLayer);
        // A refused explode makes the result false, but the remaining texts are still handled.
        if (!d->TextDecomp(t))
            all = false;
        for (int piece : PiecesAfter(*d, last)) {
            // Ungrouping may hand back another element number, so that one is used when it is
            // above 0.
            const int no = d->SetGroup(piece, QString());
            PwElement e = d->ElementByNo(no > 0 ? no : piece);
            int pc = 0, pt = 0, pw = 0, layer = 0;
            double pp = 0;
            e.GetAttr(pc, pt, pw, pp, layer);
            // With the text on layer 5, a piece on 21 goes to the current layer and a piece on 7
            // goes to 5. With the text on 21, a piece on 7 stays there.
            if (lengthTextLayer(layer))
                e.SetAttr(pc, pt, pw, current);
            else if (!lengthTextLayer(textLayer))
                e.SetAttr(pc, pt, pw, textLayer);
        }
    }
    return all;
}
