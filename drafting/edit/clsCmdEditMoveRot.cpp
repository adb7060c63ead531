/*
 * Sets up the rotate command as a move by passing true, with the five common texts and one more
 * prompt for the source point or angle.
 */
#include "clsCmdEditMoveRot.h"

clsCmdEditMoveRot::clsCmdEditMoveRot()
    : clsCmdEditRotate(true, {{QStringLiteral("図形回転移動"),
                               QStringLiteral("回転移動図形または回転移動領域1点目を指定してください｡"),
                               QStringLiteral("回転移動領域の2点目(対角点)を指定してください｡"),
                               QStringLiteral("回転の基準点を指定してください｡"),
                               QStringLiteral("移動先の点または角度を指定して下さい｡(右ｸﾘｯｸ:終了)")},
                              QStringLiteral("移動元の点、または角度を指定して下さい｡")})
{
}
