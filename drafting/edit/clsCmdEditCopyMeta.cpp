/*
 * Copies the selected figures as a metafile by changing the drawing for a moment: line widths go
 * to 0 and the view is fitted to the figures, then CopyMeta runs. The old attributes and the old
 * view are kept outside the try block and put back after it, so a failure midway leaves the
 * drawing as it was. Picking is done by the base class, which calls Action.
 */
#include "clsCmdEditCopyMeta.h"

#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "sys/MessageService.h"

#include <algorithm>

namespace {
const QString kTitle = QStringLiteral("ﾒﾀﾌｧｲﾙｺﾋﾟｰ");
struct SavedAttr {
    int no, color, lineType, width, layer;
};
}  // namespace

clsCmdEditCopyMeta::clsCmdEditCopyMeta()
    : clsCmdSetPick(342, kTitle,
                    {QStringLiteral("メタファイルコピー図形またはメタコピー領域1点目を指定してください"),
                     QStringLiteral("メタファイルコピー領域の2点目(対角点)を指定してください"),
                     QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)")},
                    Figures, true)
{
}

bool clsCmdEditCopyMeta::Execute(FrmDraw*)
{
    // Figures chosen beforehand skip the picking and open the add/remove step, where they can
    // still be changed before confirming.
    if (PwDocument* d = doc(); d && d->SelectedElements().Count() > 0) {
        guidance(prompts_.addRemove);
        step_ = 2;
    }
    return false;
}

bool clsCmdEditCopyMeta::CopyFiguresAsMetafile()
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.PushAttr();
    bool copied = false;
    std::vector<SavedAttr> saved;
    bool viewSaved = false;
    double v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    try {
        if (d.SelectedElements().Count() > 0) {
            // A pipe's hidden-pipe lines travel with it.
            for (int no : d.SelectedElements().numbers()) {
                const QString g = d.ElementByNo(no).GetGroup();
                // A figure without a group has no fellow members to look for.
                if (g.isEmpty())
                    continue;
                const PwElements members = d.ElementsOfGroup(g);
                for (int i = 0; i < members.Count(); ++i)
                    if (members.Item(i).Type() == 17)
                        d.AddSelect(members.Item(i).ElmNo());
            }
            // Read again because the loop above may have added lines to the selection.
            const std::vector<int> list = d.SelectedElements().numbers();
            // The box starts inside out. If no figure yields an area, xmin stays above xmax and
            // the copy is skipped.
            double xmin = 1e7, ymin = 1e7, xmax = -1e7, ymax = -1e7;
            for (int no : list) {
                PwElement e = d.ElementByNo(no);
                SavedAttr a{no, 0, 0, 0, 0};
                double real = 0;
                e.GetAttr(a.color, a.lineType, a.width, real, a.layer);
                // Stored before the width is changed, so a figure that throws in SetAttr is still
                // among those restored.
                saved.push_back(a);
                e.SetAttr(a.color, a.lineType, 0, a.layer);
                // Types 13 and 16 do not widen the box, yet they stay in the list that is copied.
                if (e.Type() != 13 && e.Type() != 16) {
                    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                    if (e.GetArea(x1, y1, x2, y2)) {
                        xmin = std::min({xmin, x1, x2});
                        ymin = std::min({ymin, y1, y2});
                        xmax = std::max({xmax, x1, x2});
                        ymax = std::max({ymax, y1, y2});
                    }
                }
            }
            if (xmin <= xmax && ymin <= ymax) {
                pw->GetViewArea(v1, v2, v3, v4);
                // Set after the view has been read, so the restoring below cannot apply the zeros
                // the variables start with.
                viewSaved = true;
                // A margin in proportion to the figures, so a flat or tiny box still has room.
                const double m = std::max(0.05 * std::max(xmax - xmin, ymax - ymin), 1.0);
                pw->SetViewArea(xmin - m, ymin - m, xmax + m, ymax + m);
                copied = pw->CopyMeta(int(list.size()), list);
            }
        }
    } catch (...) {
        copied = false;
    }
    // Widths and view come back before the message box opens, so the user does not see the changed
    // drawing behind it.
    for (const SavedAttr& a : saved)
        d.ElementByNo(a.no).SetAttr(a.color, a.lineType, a.width, a.layer);
    if (viewSaved)
        pw->SetViewArea(v1, v2, v3, v4);
    if (copied)
        psys::MessageBox(QStringLiteral("ﾒﾀﾌｧｲﾙｺﾋﾟｰが完了しました。"), kTitle + QStringLiteral(" 確認"), psys::MB_OK);
    d.PopAttr();
    pw->ReDraw();
    return copied;
}
