/*
 * Runs the base class's placement steps as a move: it supplies the texts, and commits the history
 * before endCommon clears it.
 */
#include "clsCmdEditMovePara.h"

clsCmdEditMovePara::clsCmdEditMovePara()
    : clsCmdEditPlace({QStringLiteral("図形平行移動"), QStringLiteral("平行移動図形または平行移動領域1点目を指定してください"),
                       QStringLiteral("平行移動領域の2点目(対角点)を指定してください"),
                       QStringLiteral("平行移動元の点を指定してください。"),
                       QStringLiteral("平行移動先の点を指定してください。(右ｸﾘｯｸ:終了)")})
{
}

void clsCmdEditMovePara::EndCommand(bool bEnd)
{
    commitMove();
    endCommon(bEnd);
}
