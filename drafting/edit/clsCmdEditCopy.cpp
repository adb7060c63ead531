#include "clsCmdEditCopy.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlSelmHidePipe.h"

clsCmdEditCopy::clsCmdEditCopy()
    : clsCmdEditPlace({QStringLiteral("図形コピー"), QStringLiteral("コピー図形またはコピー領域1点目を指定してください"),
                       QStringLiteral("コピー領域の2点目(対角点)を指定してください"),
                       QStringLiteral("コピー元の点を指定してください"),
                       QStringLiteral("コピー先の点を指定してください(右ｸﾘｯｸ:終了)")})
{
}

void clsCmdEditCopy::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (pw && history_.size() > 1) {
        for (size_t k = 1; k < history_.size(); ++k) {
            int nameCount = 0;
            QStringList names;
            mdlZsh::CollectGroupNames(int(history_[k].Elements.size()), history_[k].Elements, nameCount, names,
                                      &pw->Doc());
            short kind = 0;
            if (!names.isEmpty())
                mdlSelmHidePipe::RefreshHiddenPipes(pw, int(names.size()), names, kind, true, false);
        }
    }
    endCommon(bEnd);
}
