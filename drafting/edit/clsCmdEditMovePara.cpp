#include "clsCmdEditMovePara.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"

clsCmdEditMovePara::clsCmdEditMovePara()
    : clsCmdEditPlace({QStringLiteral("図形平行移動"), QStringLiteral("平行移動図形または平行移動領域1点目を指定してください"),
                       QStringLiteral("平行移動領域の2点目(対角点)を指定してください"),
                       QStringLiteral("平行移動元の点を指定してください。"),
                       QStringLiteral("平行移動先の点を指定してください。(右ｸﾘｯｸ:終了)")})
{
}

// The positions the figures left are deleted now; only the last placement stays.
void clsCmdEditMovePara::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (pw && history_.size() > 1) {
        PwDocument& doc = pw->Doc();
        const PlacementStep& last = history_.back();
        std::vector<int> lastElms = last.Elements;
        mdlEditSpecialElm::UpdateMovedPartRecord(int(lastElms.size()), lastElms, pw);
        if (firstScale_ > -1 && firstScale_ != 1)
            mdlEditSpecialElm::ScaleSpecialRecords(int(lastElms.size()), lastElms, firstScale_, pw);
        int nameCount = 0;
        QStringList names;
        mdlZsh::CollectGroupNames(int(history_[0].Elements.size()), history_[0].Elements, nameCount, names, &doc);
        for (const QString& g : names) {
            const short kind = mdlZsh::GetGroupKind(g, &doc);
            if (kind == 0)
                mdlSelmHidePipe::DeleteHiddenPipeOf(pw, g);
            else if (kind == 1)
                mdlSelmHidePipe::DeletePartMasksOf(pw, g);
        }
        std::vector<int> doomed;
        for (size_t k = 0; k + 1 < history_.size(); ++k)
            for (int no : history_[k].Elements)
                if (!doc.IsDeleted(no))
                    doomed.push_back(no);
        if (!doomed.empty())
            doc.Delete(int(doomed.size()), doomed);
        names.clear();
        nameCount = 0;
        mdlZsh::CollectGroupNames(int(lastElms.size()), lastElms, nameCount, names, &doc);
        short kind = 0;
        if (!names.isEmpty())
            mdlSelmHidePipe::RefreshHiddenPipes(pw, int(names.size()), names, kind, true, false);
        mdlEditSpecialElm::CheckDrawingGroups(QStringLiteral("図形平行移動"));
    }
    endCommon(bEnd);
}
