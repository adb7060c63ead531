/*
 * Supplies the prompts for copying figures from one point to another; ending refreshes the placed
 * figures before the shared closing step.
 */
#include "clsCmdEditCopy.h"

clsCmdEditCopy::clsCmdEditCopy()
    : clsCmdEditPlace({QStringLiteral("図形コピー"), QStringLiteral("コピー図形またはコピー領域1点目を指定してください"),
                       QStringLiteral("コピー領域の2点目(対角点)を指定してください"),
                       QStringLiteral("コピー元の点を指定してください"),
                       QStringLiteral("コピー先の点を指定してください(右ｸﾘｯｸ:終了)")})
{
}

void clsCmdEditCopy::EndCommand(bool bEnd)
{
    refreshPlaced(1);
    endCommon(bEnd);
}
