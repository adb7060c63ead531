/*
 * Passes false, a title and four prompts to clsCmdEditRotate, whose code runs the command; one
 * further prompt asks for the copy source point or an angle.
 */
#include "clsCmdEditCopyRot.h"

clsCmdEditCopyRot::clsCmdEditCopyRot()
    : clsCmdEditRotate(false, {{QStringLiteral("図形回転コピー"),
                                QStringLiteral("回転コピー図形または回転コピー領域1点目を指定してください"),
                                QStringLiteral("回転コピー領域の2点目(対角点)を指定してください"),
                                QStringLiteral("回転の基準点を指定してください"),
                                QStringLiteral("コピー先の点または角度を指定して下さい。(右ｸﾘｯｸ:終了)")},
                               QStringLiteral("コピー元の点、または角度を指定して下さい")})
{
}
